/*
 * Checks the state behind the run-time prompt without opening a window. A Request goes through
 * fromRequest, and the resulting form is read, changed by the radio and typing calls, and asked
 * for its flags or its cancel decision. valueSource tells where the answer came from: 1 for the
 * default, 0 for the last value, -1 for neither. ScriptedPrompter answers the message boxes and
 * records them, so a case can also prove that nothing was asked.
 */
#include <gtest/gtest.h>

#include "RunTimePromptForm.h"
#include "ScriptedPrompter.h"

namespace {

RunTimePromptForm::Request request(const char* defaultValue, bool answered = false) {
  RunTimePromptForm::Request r;
  r.runningNodeName = "Speed Test";
  r.variable = "VAR_SPEED";
  // The doubled backslash leaves a literal backslash and n in the statement; fromRequest is
  // expected to turn the pair into CR LF.
  r.statement = "Enter the speed.\\nIn knots.";
  r.defaultValue = defaultValue;
  r.value = "12";
  r.answeredBefore = answered;
  r.showPromptMode = 1;
  return r;
}

TEST(RunTimePromptForm, FilledFromTheRequest) {
  auto f = RunTimePromptForm::fromRequest(request("7"));
  EXPECT_EQ(f.statementText, "Running Test: Speed Test\r\n\r\nEnter the speed.\r\nIn knots.");
  EXPECT_EQ(f.promptName, "VAR_SPEED");
  EXPECT_EQ(f.defaultShown, "7");
  EXPECT_EQ(f.answer, "7");
  EXPECT_EQ(f.valueSource, 1);
  EXPECT_EQ(f.lastValue, "12");
  EXPECT_EQ(f.showPromptMode, 1);
}

TEST(RunTimePromptForm, DefaultsShownAndStartingAnswers) {
  struct Case {
    const char* defaultValue;
    bool answered;
    const char* shown;
    const char* answer;
    int source;
    bool choosable;
  };
  // "Empty Param" stands for a default that is an empty string, so it can be chosen and gives
  // source 1; "" means no default at all and gives -1. Once answered, the last value wins: default
  // "7" is still shown, but the answer starts as "12" with source 0.
  const Case cases[] = {
      {"", false, "(No Default)", "", -1, false},
      {"Empty Param", false, "(Empty String)", "", 1, true},
      {"7", true, "7", "12", 0, true},
      {"", true, "(No Default)", "12", 0, false},
  };
  for (const Case& c : cases) {
    auto f = RunTimePromptForm::fromRequest(request(c.defaultValue, c.answered));
    EXPECT_EQ(f.defaultShown, c.shown) << c.defaultValue;
    EXPECT_EQ(f.answer, c.answer) << c.defaultValue;
    EXPECT_EQ(f.valueSource, c.source) << c.defaultValue;
    EXPECT_EQ(f.defaultChoosable(), c.choosable) << c.defaultValue;
  }
}

TEST(RunTimePromptForm, EmptyStatementShowsNothing) {
  auto r = request("7");
  r.statement.clear();
  r.variable.clear();
  auto f = RunTimePromptForm::fromRequest(r);
  // The node name is still "Speed Test", so an empty statement drops the heading line too.
  EXPECT_EQ(f.statementText, "");
  EXPECT_EQ(f.promptName, "Prompt Name");
}

TEST(RunTimePromptForm, RadioButtonsAndTyping) {
  auto f = RunTimePromptForm::fromRequest(request("Empty Param", true));
  f.useDefaultValue();
  EXPECT_EQ(f.answer, "");
  EXPECT_EQ(f.valueSource, 1);
  f.useLastValue();
  EXPECT_EQ(f.answer, "12");
  EXPECT_EQ(f.valueSource, 0);
  f.typed("13");
  EXPECT_EQ(f.answer, "13");
  EXPECT_EQ(f.valueSource, -1);
}

TEST(RunTimePromptForm, FlagsCarryModeAndKeep) {
  auto f = RunTimePromptForm::fromRequest(request("7"));
  f.showPromptMode = 2;
  EXPECT_EQ(f.answerFlags(), 2u);
  f.saveAsDefault = true;
  // The mode stays in the low bits and saveAsDefault adds one high bit: 0x10000000 + 2.
  EXPECT_EQ(f.answerFlags(), 0x10000002u);
}

TEST(RunTimePromptForm, PromptingDisabledGroupText) {
  auto r = request("7");
  r.promptingDisabled = true;
  EXPECT_EQ(RunTimePromptForm::fromRequest(r).showPromptGroupText(),
            "Prompting disabled, only prompting for items with no default");
  r.promptingDisabled = false;
  EXPECT_EQ(RunTimePromptForm::fromRequest(r).showPromptGroupText(), "Show Prompt:");
}

TEST(RunTimePromptForm, AnAnswerAFileCannotKeepIsRefused) {
  ScriptedPrompter p;
  RunTimePromptForm form;
  form.answer = "two\nlines";
  EXPECT_TRUE(form.answerAllowed(p));
  form.answer = "\x1b";
  EXPECT_FALSE(form.answerAllowed(p));
  // One message after two calls: the answer with a line break passed silently.
  ASSERT_EQ(p.asked.size(), 1u);
  EXPECT_EQ(p.asked[0].text.rfind("The answer holds the control character 0x1B", 0), 0u);
}

TEST(RunTimePromptForm, CancelAsksBeforeAborting) {
  ScriptedPrompter p;
  p.answers = {Prompter::Answer::No, Prompter::Answer::Yes};
  EXPECT_FALSE(RunTimePromptForm::confirmCancel(p));
  EXPECT_TRUE(RunTimePromptForm::confirmCancel(p));
  ASSERT_EQ(p.asked.size(), 2u);
  EXPECT_EQ(p.asked[0].caption, "Exit running test");
  EXPECT_EQ(
      p.asked[0].text,
      "Selecting cancel will abort the current test run.  Do you want to proceed with the abort?");
}

}  // namespace

namespace {

// Asked before a run, the prompt names the test that will need it, and Cancel only stops the
// asking: there is no run to abort, so nothing is asked.
TEST(RunTimePromptForm, BeforeARunCancelAbortsNothing) {
  RunTimePromptForm::Request r = request("7");
  r.beforeRun = true;
  const auto before = RunTimePromptForm::fromRequest(r);
  EXPECT_EQ(before.statementText, "Used by Test: Speed Test\r\n\r\nEnter the speed.\r\nIn knots.");
  ScriptedPrompter p;
  p.answers = {Prompter::Answer::No};
  EXPECT_TRUE(before.cancelConfirmed(p));
  EXPECT_TRUE(p.asked.empty());
  // The cancel before the run left the scripted No in the queue, so this call takes it and returns
  // false.
  EXPECT_FALSE(RunTimePromptForm::fromRequest(request("7")).cancelConfirmed(p));
  EXPECT_EQ(p.asked.size(), 1u);
}

}  // namespace
