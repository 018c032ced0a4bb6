#pragma once
// The test manager's run state and every way it changes. The document, the handler of the worker's
// messages, the main frame and the menu tables all read it; only these transitions write it.
class RunState {
 public:
  enum Value {
    NO_TEST_SET = 0,
    LOADED = 1,  // a test set is loaded and not running (or its run has finished)
    RUNNING = 2,
    PAUSED = 3,
    BUSY = 4,  // a pause, an abort or a prompt answer is awaited
  };

  Value Get() const { return m_value; }
  operator Value() const { return m_value; }
  // A run is under way and has not stopped: closing asks first.
  static bool InProgress(Value value) { return value == RUNNING || value == BUSY; }

  // ---- The document's commands
  void TestSetLoaded() { m_value = LOADED; }  // a load succeeded, or a new tree was made
  void TestSetCleared() { m_value = NO_TEST_SET; }
  void RunPosted() { m_value = RUNNING; }  // Run, Single Step or a prompt's answer
  void StopPosted() { m_value = BUSY; }    // a Pause, or an Abort the operator confirmed
  void AbortDeclined(Value before) { m_value = before; }

  // ---- The worker's messages
  void PromptShown() { m_value = BUSY; }
  void WorkerPaused() { m_value = PAUSED; }
  void RunCompleted() { m_value = LOADED; }

 private:
  Value m_value = NO_TEST_SET;
};
