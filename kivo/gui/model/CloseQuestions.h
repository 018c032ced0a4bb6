#pragma once
// The questions asked when the operator closes the test manager, in their order.

#include <functional>
#include <string>

#include "RunState.h"

#include "Prompter.h"

class CloseQuestions {
 public:
  struct State {
    RunState::Value runState = RunState::NO_TEST_SET;
    bool generalInfoChanged = false;
    bool saveGixPrompt = false;
    bool testSetChanged = false;
    std::string lastGixPath;
  };
  struct Actions {
    // Writes the general information to the path; true when the file was written.
    std::function<bool(const std::string& path)> writeGeneralInfo;
    // The document's Save Test Set As; true when the test set no longer has unsaved changes.
    std::function<bool()> saveTestSetAs;
  };

  static const char* const kRunningWarning;

  // True when the program may close.
  static bool ask(const State& state, Prompter& prompter, const Actions& actions);
};
