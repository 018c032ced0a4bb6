#include "MenuEnabling.h"

namespace {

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

bool MenuEnabling::menuEnabled(Command command, int s, bool testTreeShown) {
  bool enabled = true;
  if (treeSwitch(command, testTreeShown, enabled)) return enabled;
  switch (command) {
    case Command::LoadTestSet:
    case Command::NewTestSet:
    case Command::GeneralInformation:
      return s == 0 || s == 1;
    case Command::SaveTestSetAs:
    case Command::Run:
    case Command::SingleStep:
    case Command::ClearLog:
    case Command::Configure:
      return s == 1 || s == 3;
    case Command::SaveLogResults:
    case Command::SaveRequirementsResults:
      return s >= 1 && s <= 4;
    case Command::Exit:
      return s != 3;
    case Command::Pause:
      return s == 2;
    case Command::Abort:
      return s == 2 || s == 3;
    case Command::Print:
      return false;
    default:
      return true;
  }
}

bool MenuEnabling::commandEnabled(Command command, int s, bool testTreeShown) {
  bool enabled = true;
  if (treeSwitch(command, testTreeShown, enabled)) return enabled;
  switch (command) {
    case Command::Run:
    case Command::SingleStep:
    case Command::SaveTestSetAs:
    case Command::ClearLog:
      return s == 1 || s == 3;
    case Command::Pause:
      return s == 2;
    case Command::Abort:
      return s == 2 || s == 3;
    case Command::NewTestSet:
    case Command::LoadTestSet:
    // F7 and F4 follow the menu: a test set loaded or prompts changed while the worker walks
    // the tree would pull it from under the run.
    case Command::GeneralInformation:
      return s == 0 || s == 1;
    case Command::Configure:
      return s == 1 || s == 3;
    case Command::SaveLogResults:
    case Command::SaveRequirementsResults:
      return s >= 1 && s <= 4;
    case Command::Print:
      return false;
    default:
      return true;
  }
}

std::string MenuEnabling::runItemText(int runState) {
  return runState >= 2 && runState <= 4 ? "Continue\tF5" : "Run\tF5";
}
