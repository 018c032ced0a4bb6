#pragma once
// Which commands the operator may give in each run state. Two tables, as the frame and
// the document each had one: the frame's is applied while a drop-down menu is open, the
// document's at all other times (tool bar and keys). Commands absent from a table stay
// enabled.

#include <string>

#include "RunState.h"

enum class Command {
  LoadTestSet,
  NewTestSet,
  SaveTestSetAs,
  SaveLogResults,
  SaveRequirementsResults,
  Exit,
  GeneralInformation,
  TestTree,
  RequirementsTree,
  Find,
  FindAgain,
  Run,
  SingleStep,
  Pause,
  Abort,
  ClearLog,
  Configure,
  Print,
  HelpTopics,
  ProblemReport,
  About,
  FindLastTest,
  // Answers the selected tests' prompts before a run, so that the run asks nothing.
  AskPrompts
};

class MenuEnabling {
 public:
  static bool menuEnabled(Command command, RunState::Value runState, bool testTreeShown);
  static bool commandEnabled(Command command, RunState::Value runState, bool testTreeShown);
  // The first item of the Run menu.
  static std::string runItemText(RunState::Value runState);
};
