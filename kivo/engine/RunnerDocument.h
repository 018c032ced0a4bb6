#pragma once

class RunProgress;

// What the run engine reads from and tells the document, on the worker thread.
class RunnerDocument {
 public:
  virtual ~RunnerDocument() = default;
  // The show-prompt mode that prompts in mode 3 (system default) take.
  virtual int DefaultPromptMode() const = 0;
  // An answer was kept as a prompt's default.
  virtual void SetTestSetChanged() = 0;
  // Told when each test begins and ends and when the run ends; none where nobody reads it.
  virtual RunProgress* Progress() { return nullptr; }
};
