/*
 * Pins down the questions asked before the program closes: which ones appear, in what order, and
 * which answers keep it open. A table of cases feeds one parameterised test, where the scripted
 * prompter supplies the answers and records the captions shown. Two further tests follow a Yes
 * through to the chosen file and check that a save returning false refuses the close.
 */
#include <gtest/gtest.h>

#include "CloseQuestions.h"
#include "ScriptedPrompter.h"

namespace {

using A = Prompter::Answer;
const char* kRunning = "Still Processing Tests";
const char* kGix = "Save General Information XML file";
const char* kTfx = "Save Test Set XML file";

struct Case {
  const char* name;
  RunState::Value runState;
  // The general information question needs both gixChanged and gixPrompt, while the test set
  // question depends on tfxChanged alone.
  bool gixChanged, gixPrompt, tfxChanged;
  // Answers stand in asking order, one for each expected caption, so the two lists of a row must
  // have the same length.
  std::vector<A> answers;
  std::vector<std::string> expectedCaptions;
  bool closes;
};

class CloseQuestionsCase : public ::testing::TestWithParam<Case> {};

TEST_P(CloseQuestionsCase, AsksInOrderAndDecides) {
  const Case& c = GetParam();
  ScriptedPrompter prompter;
  prompter.answers.assign(c.answers.begin(), c.answers.end());
  // Filled by position: the three flags must follow the order of State's members, since two
  // swapped flags would still compile.
  CloseQuestions::State state{c.runState, c.gixChanged, c.gixPrompt, c.tfxChanged, "/x/*.gix"};
  int testSetSaves = 0;
  CloseQuestions::Actions actions{[](const std::string&) { return true; },
                                  [&] {
                                    ++testSetSaves;
                                    return true;
                                  }};
  EXPECT_EQ(CloseQuestions::ask(state, prompter, actions), c.closes);
  EXPECT_EQ(prompter.captions(), c.expectedCaptions);
}

// RunningNo stops after one question although both files have changed, while the Yes in
// BusyYesThenAll goes on to both save questions. The last argument names each instance after its
// row, and GoogleTest needs those names to be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Close, CloseQuestionsCase,
    ::testing::Values(
        Case{"Idle", RunState::LOADED, false, false, false, {}, {}, true},
        Case{"RunningNo", RunState::RUNNING, true, true, true, {A::No}, {kRunning}, false},
        Case{"BusyYesThenAll",
             RunState::BUSY,
             true,
             true,
             true,
             {A::Yes, A::No, A::No},
             {kRunning, kGix, kTfx},
             true},
        // A pause happens between tests: no warning.
        Case{"PausedNoWarning", RunState::PAUSED, false, false, true, {A::No}, {kTfx}, true},
        Case{"GixWithoutPromptSetting", RunState::LOADED, true, false, false, {}, {}, true},
        // Cancel on the first question still asks the second and keeps the program open.
        Case{"GixCancelStillAsksTfx",
             RunState::LOADED,
             true,
             true,
             true,
             {A::Cancel, A::No},
             {kGix, kTfx},
             false},
        Case{"TfxCancel", RunState::LOADED, false, false, true, {A::Cancel}, {kTfx}, false}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(CloseQuestions, GixYesWritesTheChosenFile) {
  ScriptedPrompter prompter;
  prompter.answers = {A::Yes};
  prompter.files = {"/tmp/out.gix"};
  std::string written;
  CloseQuestions::State state{RunState::LOADED, true, true, false, "/station/XML/*.gix"};
  // tfxChanged is false, so the test set save is not reached and can be null.
  CloseQuestions::Actions actions{[&](const std::string& p) {
                                    written = p;
                                    return true;
                                  },
                                  nullptr};
  EXPECT_TRUE(CloseQuestions::ask(state, prompter, actions));
  EXPECT_EQ(written, "/tmp/out.gix");
  ASSERT_EQ(prompter.fileRequests.size(), 1u);
  EXPECT_EQ(prompter.fileRequests[0].initialName, "/station/XML/*.gix");
  EXPECT_EQ(prompter.fileRequests[0].filter, "General Information XML (*.gix)|*.gix||");
  // The two spaces before "General" belong to the expected text.
  EXPECT_EQ(prompter.asked[0].text,
            "Do you want to save the changes to the  General Information XML file?");
}

// Each half marks one file as changed, answers Yes and lets that file's save return false; the
// other save can be null because its flag is false.
TEST(CloseQuestions, AFailedSaveKeepsTheProgramOpen) {
  ScriptedPrompter gix;
  gix.answers = {A::Yes};
  gix.files = {"/nowhere/out.gix"};
  CloseQuestions::State state{RunState::LOADED, true, true, false, ""};
  EXPECT_FALSE(
      CloseQuestions::ask(state, gix, {[](const std::string&) { return false; }, nullptr}));

  ScriptedPrompter tfx;
  tfx.answers = {A::Yes};
  state = {RunState::LOADED, false, false, true, ""};
  EXPECT_FALSE(CloseQuestions::ask(state, tfx, {nullptr, [] { return false; }}));
}

}  // namespace
