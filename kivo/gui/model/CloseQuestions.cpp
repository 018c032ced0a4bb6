/*
 * Decides whether the program may close by asking up to three questions: about a run in progress,
 * unsaved general information and an unsaved test set. The answers don't weigh the same: refusing
 * the first or cancelling the last ends the questions at once, while trouble with the second is
 * only remembered in mayClose. Saving itself is left to the caller's actions.
 */
#include "CloseQuestions.h"

const char* const CloseQuestions::kRunningWarning =
    "WARNING:\r\n\r\n"
    "Exiting while tests are running can leave test files and directories "
    "under the Kivo or Core Framework FileSystems.  This can cause problems when Kivo "
    "tests are run again.  This should only be used if the Core Framework has quit responding "
    "and Kivo will be waiting permanently on a CORBA response.  Otherwise, you should "
    "use the STOP button, wait for the current test to finish, and then properly exit "
    "Kivo.\r\n\r\n "
    "If you continue, you may have to MANUALLY remove test files and directories before Kivo "
    "will run properly again.\r\n\r\nDO YOU WISH TO EXIT Kivo?";

bool CloseQuestions::ask(const State& state, Prompter& prompter, const Actions& actions) {
  using A = Prompter::Answer;
  // A pause happens between tests, so nothing is mid-call then: only running and busy ask.
  if (RunState::InProgress(state.runState)) {
    // Anything but Yes keeps the program open, before a save is offered.
    if (prompter.ask(Prompter::Icon::Information, "Still Processing Tests", kRunningWarning,
                     Prompter::Buttons::YesNo) != A::Yes)
      return false;
  }
  bool mayClose = true;
  // Changed general information is asked about only when the saveGixPrompt setting is on; the test
  // set below has no such condition here.
  if (state.generalInfoChanged && state.saveGixPrompt) {
    A answer = prompter.ask(Prompter::Icon::Question, "Save General Information XML file",
                            "Do you want to save the changes to the  General Information XML file?",
                            Prompter::Buttons::YesNoCancel);
    if (answer == A::Yes) {
      std::string path;
      Prompter::FileRequest request{state.lastGixPath, "gix",
                                    "General Information XML (*.gix)|*.gix||", true};
      // A write that fails keeps the program open, so that the changes are not lost.
      if (prompter.saveFile(request, path) && actions.writeGeneralInfo &&
          !actions.writeGeneralInfo(path))
        mayClose = false;
    } else if (answer == A::Cancel) {
      mayClose = false;  // the test-set question is still asked
    }
  }
  if (state.testSetChanged) {
    A answer = prompter.ask(Prompter::Icon::Question, "Save Test Set XML file",
                            "Do you want to save the changes to the Test Set XML file?",
                            Prompter::Buttons::YesNoCancel);
    if (answer == A::Cancel) return false;
    // Answering No skips the save and goes on to the result of the earlier question.
    if (answer == A::Yes && actions.saveTestSetAs && !actions.saveTestSetAs()) return false;
  }
  return mayClose;
}
