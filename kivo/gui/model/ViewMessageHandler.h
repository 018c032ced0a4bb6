#pragma once
// What the log pane does with each message the worker posts: log lines, boxes, the run-time
// prompt, requirement records and run-state changes of the document.

#include <chrono>
#include <functional>

#include "RunTimePromptForm.h"
#include "ViewMessage.h"

class CTestCtrlDoc;
class Prompter;

class ViewMessageHandler {
 public:
  struct Ui {
    std::function<void()> refreshTree;
    // Shows the run-time prompt; true on OK (the form then holds the answer), false when the
    // operator confirmed the cancel.
    std::function<bool(RunTimePromptForm&)> runPrompt;
    // The requirements tree changed.
    std::function<void()> requirementsChanged;
    // Waits before the cancelled-prompt lines, letting the user-interface thread work.
    std::function<void(std::chrono::milliseconds)> wait;
  };

  ViewMessageHandler(CTestCtrlDoc& document, Prompter& prompter, Ui ui);

  void Handle(const ViewMessage& message);

  bool undefinedVariableSeen = false;
  bool pausedByFailure = false;
  bool pausedAtPauseNode = false;
  bool promptOpen = false;

 private:
  void OnRunComplete(bool failed, const std::string& devicesLeft);
  void OnPromptRequest(const PromptRequest& request);
  void OnLogMessage(CLogMsg& message);

  CTestCtrlDoc& doc_;
  Prompter& prompter_;
  Ui ui_;
  // A cancelled prompt aborts the run without the operator's Abort: no "Abort Button" line.
  bool abortFromPrompt_ = false;
};
