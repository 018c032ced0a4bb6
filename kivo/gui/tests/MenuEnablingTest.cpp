/*
 * Checks which commands are enabled in each run state, once for the menu and once for keys and
 * tool bar, together with the texts that change with the state. Most of it is table-driven: a run
 * state's number is the index into a row's digits or into a list of expected texts. The two tree
 * commands depend on the tree shown and have a test of their own.
 */
#include <gtest/gtest.h>

#include "MenuEnabling.h"
#include "StatusPanes.h"

namespace {

// These values also serve as indexes below, so they must stay numbered 0 to 4 in this order.
const RunState::Value kStates[] = {RunState::NO_TEST_SET, RunState::LOADED, RunState::RUNNING,
                                   RunState::PAUSED, RunState::BUSY};

// One row per command: enabled in run states 0..4, for the menu and for keys/tool bar.
struct Row {
  Command command;
  const char* menu;      // "01234" positions: '1' enabled, '0' grayed
  const char* command_;  // the document's table
};

// Exit is the only row whose columns differ: the menu greys it in PAUSED, position 3, while the
// other table keeps it enabled. AskPrompts is on in LOADED alone, unlike Run, which PAUSED allows
// as well.
const Row kRows[] = {
    {Command::LoadTestSet, "11000", "11000"},
    {Command::NewTestSet, "11000", "11000"},
    {Command::SaveTestSetAs, "01010", "01010"},
    {Command::SaveLogResults, "01111", "01111"},
    {Command::SaveRequirementsResults, "01111", "01111"},
    {Command::Exit, "11101", "11111"},
    {Command::GeneralInformation, "11000", "11000"},
    {Command::Run, "01010", "01010"},
    {Command::SingleStep, "01010", "01010"},
    {Command::Pause, "00100", "00100"},
    {Command::Abort, "00110", "00110"},
    {Command::ClearLog, "01010", "01010"},
    {Command::Configure, "01010", "01010"},
    {Command::Print, "00000", "00000"},
    {Command::Find, "11111", "11111"},
    {Command::HelpTopics, "11111", "11111"},
    {Command::About, "11111", "11111"},
    {Command::AskPrompts, "01000", "01000"},
};

TEST(MenuEnabling, EveryCommandInEveryRunState) {
  for (const Row& row : kRows) {
    for (RunState::Value state : kStates) {
      // Neither expectation names the row, so the trace adds the command and the state to a
      // failure.
      SCOPED_TRACE("command " + std::to_string(static_cast<int>(row.command)) + " state " +
                   std::to_string(state));
      EXPECT_EQ(MenuEnabling::menuEnabled(row.command, state, true), row.menu[state] == '1');
      EXPECT_EQ(MenuEnabling::commandEnabled(row.command, state, true), row.command_[state] == '1');
    }
  }
}

// The flag says whether the test tree is the one on screen. The run state makes no difference to
// these two commands.
TEST(MenuEnabling, OnlyTheHiddenTreeCanBeChosen) {
  for (RunState::Value state : kStates) {
    for (bool shown : {true, false}) {
      EXPECT_EQ(MenuEnabling::menuEnabled(Command::TestTree, state, shown), !shown);
      EXPECT_EQ(MenuEnabling::menuEnabled(Command::RequirementsTree, state, shown), shown);
      EXPECT_EQ(MenuEnabling::commandEnabled(Command::TestTree, state, shown), !shown);
    }
  }
}

TEST(MenuEnabling, RunItemReadsContinueOnceARunStarted) {
  const char* expected[] = {"Run\tF5", "Run\tF5", "Continue\tF5", "Continue\tF5", "Continue\tF5"};
  for (RunState::Value state : kStates)
    EXPECT_EQ(MenuEnabling::runItemText(state), expected[state]) << state;
}

TEST(StatusPanes, RunStateTexts) {
  const char* expected[] = {" READY", " READY", " RUNNING", " PAUSED", " BUSY..."};
  for (RunState::Value state : kStates)
    EXPECT_EQ(StatusPanes::runStateText(state), expected[state]) << state;
  // An option's pane is grey while the option is off.
  EXPECT_TRUE(StatusPanes::drawnGrey(false));
  EXPECT_FALSE(StatusPanes::drawnGrey(true));
}

}  // namespace
