// The prompts a headless run answers before its first test: --set, a kept answer or the default,
// and every reason the run could not go on unattended, listed at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CPromptNode.h"
#include "CSectionNode.h"
#include "CTestNode.h"
#include "CTestSession.h"
#include "PromptAnswers.h"

namespace {

class PromptAnswersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    session = CTestSession::GetInstance();
    session->DeleteRoot();
    root = session->AddRootSection("Root", "", 1);
  }
  void TearDown() override { session->DeleteRoot(); }

  CPromptNode* Prompt(CSectionNode* section, const std::string& variable,
                      const std::string& defaultValue) {
    return session->AddChildPrompt(section, nullptr, variable, variable + "?", defaultValue);
  }
  CTestNode* Test(CSectionNode* section, const std::string& parameters) {
    return session->AddChildTest(section, nullptr, "T" + std::to_string(++tests), "lib", "",
                                 parameters, "", 1);
  }

  CTestSession* session = nullptr;
  CSectionNode* root = nullptr;
  int tests = 0;
};

TEST_F(PromptAnswersTest, EachNeededPromptTakesSetThenKeptAnswerThenDefault) {
  CPromptNode* set = Prompt(root, "VAR_SET", "d1");
  CPromptNode* kept = Prompt(root, "VAR_KEPT", "d2");
  kept->SetValue("answered before");
  kept->SetAnswered(true);
  CPromptNode* byDefault = Prompt(root, "VAR_DEFAULT", "d3");
  CPromptNode* empty = Prompt(root, "VAR_EMPTY", "(Empty String)");
  Test(root, "(VAR_SET, VAR_KEPT, VAR_DEFAULT, VAR_EMPTY)");

  const PromptAnswers::Outcome outcome = PromptAnswers::Apply(*root, {{"VAR_SET", "given"}});
  EXPECT_TRUE(outcome.ready());
  EXPECT_EQ(set->GetValue(), "given");
  EXPECT_EQ(kept->GetValue(), "answered before");
  EXPECT_EQ(byDefault->GetValue(), "d3");
  EXPECT_EQ(empty->GetValue(), "Empty Param");
  for (const CPromptNode* prompt : {set, kept, byDefault, empty})
    EXPECT_TRUE(prompt->GetAnswered());
}

TEST_F(PromptAnswersTest, ListsEveryPromptThatWouldStopTheRun) {
  Prompt(root, "VAR_NONE", "(No Default)");
  Prompt(root, "VAR_BLANK", "");
  CSectionNode* off = session->AddChildSection(root, nullptr, "Off", "", 1);
  Prompt(off, "VAR_UNUSED", "");
  Test(off, "(VAR_UNUSED)");
  off->SetCheckState(CConfigNode::UNSELECTED);
  CTestNode* needing = Test(root, "(VAR_NONE, VAR_BLANK, VAR_NOWHERE)");
  // A prompt after the test is not the test's: the run looks backwards from it.
  CTestNode* early = Test(root, "(VAR_LATER)");
  Prompt(root, "VAR_LATER", "1");

  const PromptAnswers::Outcome outcome =
      PromptAnswers::Apply(*root, {{"VAR_MISSPELT", "1"}, {"VAR_UNUSED", "2"}});
  EXPECT_FALSE(outcome.ready());
  EXPECT_EQ(outcome.unanswered,
            (std::vector<std::string>{"VAR_NONE (VAR_NONE?)", "VAR_BLANK (VAR_BLANK?)"}));
  EXPECT_EQ(outcome.undefined, (std::vector<std::string>{"VAR_NOWHERE in " + needing->GetName(),
                                                         "VAR_LATER in " + early->GetName()}));
  // A prompt of an unselected test may be set; only a name no prompt holds is refused.
  EXPECT_EQ(outcome.unknown, std::vector<std::string>{"VAR_MISSPELT"});
}

// A prompt whose variable names something the tests look up (empty="refused") stops the run when
// its value is empty, however it got it; the same empty value is a run's answer elsewhere.
TEST_F(PromptAnswersTest, APromptThatNamesSomethingStopsTheRunWhenEmpty) {
  const struct {
    const char* how;
    std::string defaultValue;
    std::vector<std::pair<std::string, std::string>> given;
    const char* kept;  // an answer the set keeps, or none
    bool refused;
    bool stops;
  } rows[] = {
      {"blanked with --set", "DomainManager", {{"VAR_NAME", ""}}, nullptr, true, true},
      {"an empty default", "Empty Param", {}, nullptr, true, true},
      {"the set's empty default", "(Empty String)", {}, nullptr, true, true},
      {"a kept empty answer", "DomainManager", {}, "", true, true},
      {"named with --set", "Empty Param", {{"VAR_NAME", "DomainManager"}}, nullptr, true, false},
      {"a kept name", "Empty Param", {}, "DomainManager", true, false},
      {"a name by default", "DomainManager", {}, nullptr, true, false},
      {"empty where empty is allowed", "Empty Param", {{"VAR_NAME", ""}}, nullptr, false, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.how);
    session->DeleteRoot();
    root = session->AddRootSection("Root", "", 1);
    CPromptNode* prompt = Prompt(root, "VAR_NAME", row.defaultValue);
    prompt->SetEmptyRefused(row.refused);
    if (row.kept) {
      prompt->SetValue(row.kept);
      prompt->SetAnswered(true);
    }
    Test(root, "(VAR_NAME)");
    const PromptAnswers::Outcome outcome = PromptAnswers::Apply(*root, row.given);
    EXPECT_EQ(outcome.ready(), !row.stops);
    EXPECT_EQ(outcome.empty, row.stops ? std::vector<std::string>{"VAR_NAME (VAR_NAME?)"}
                                       : std::vector<std::string>{});
    EXPECT_TRUE(outcome.unanswered.empty());
  }
}

}  // namespace
