/*
 * Answers, from the run state and the tree on show, whether a command may be given, and names the
 * Run item to suit. Both tables first hand the two tree commands to a shared helper, which looks
 * only at the tree shown, and then switch on the rest. Nothing is stored here, so callers must ask
 * again after a change of state or tree. The tables are kept separately, so a new rule for both
 * has to be entered twice.
 */
#include "MenuEnabling.h"

namespace {

// True means the command was one of the two tree commands and enabled has been set; otherwise
// enabled is left untouched. Only the tree not on show can be chosen.
bool treeSwitch(Command command, bool testTreeShown, bool& enabled) {
  if (command == Command::TestTree) {
    enabled = !testTreeShown;
    return true;
  }
  if (command == Command::RequirementsTree) {
    enabled = testTreeShown;
    return true;
  }
  return false;
}

}  // namespace

bool MenuEnabling::menuEnabled(Command command, RunState::Value s, bool testTreeShown) {
  bool enabled = true;
  if (treeSwitch(command, testTreeShown, enabled)) return enabled;
  switch (command) {
    case Command::LoadTestSet:
    case Command::NewTestSet:
    case Command::GeneralInformation:
      return s == RunState::NO_TEST_SET || s == RunState::LOADED;
    case Command::SaveTestSetAs:
    case Command::Run:
    case Command::SingleStep:
    case Command::ClearLog:
    case Command::Configure:
      return s == RunState::LOADED || s == RunState::PAUSED;
    case Command::SaveLogResults:
    case Command::SaveRequirementsResults:
      return s != RunState::NO_TEST_SET;
    // Exit is the one command on which the tables differ: here it is disabled in PAUSED, while
    // commandEnabled has no case for it and so leaves it enabled.
    case Command::Exit:
      return s != RunState::PAUSED;
    case Command::AskPrompts:
      return s == RunState::LOADED;
    case Command::Pause:
      return s == RunState::RUNNING;
    case Command::Abort:
      return s == RunState::RUNNING || s == RunState::PAUSED;
    case Command::Print:
      return false;
    // Find, the help commands and the like end here, enabled even with no test set. A command
    // added to the enum without a case does too.
    default:
      return true;
  }
}

bool MenuEnabling::commandEnabled(Command command, RunState::Value s, bool testTreeShown) {
  bool enabled = true;
  if (treeSwitch(command, testTreeShown, enabled)) return enabled;
  switch (command) {
    case Command::Run:
    case Command::SingleStep:
    case Command::SaveTestSetAs:
    case Command::ClearLog:
      return s == RunState::LOADED || s == RunState::PAUSED;
    case Command::Pause:
      return s == RunState::RUNNING;
    case Command::Abort:
      return s == RunState::RUNNING || s == RunState::PAUSED;
    case Command::NewTestSet:
    case Command::LoadTestSet:
    // F7 and F4 follow the menu: a test set loaded or prompts changed while the worker walks
    // the tree would pull it from under the run.
    case Command::GeneralInformation:
      return s == RunState::NO_TEST_SET || s == RunState::LOADED;
    case Command::Configure:
      return s == RunState::LOADED || s == RunState::PAUSED;
    // Before a run only: a run under way or paused holds the prompts it has asked.
    case Command::AskPrompts:
      return s == RunState::LOADED;
    case Command::SaveLogResults:
    case Command::SaveRequirementsResults:
      return s != RunState::NO_TEST_SET;
    case Command::Print:
      return false;
    default:
      return true;
  }
}

// Every state other than NO_TEST_SET and LOADED reads "Continue", RUNNING included, although Run
// itself is disabled then.
std::string MenuEnabling::runItemText(RunState::Value runState) {
  return runState != RunState::NO_TEST_SET && runState != RunState::LOADED ? "Continue\tF5"
                                                                           : "Run\tF5";
}
