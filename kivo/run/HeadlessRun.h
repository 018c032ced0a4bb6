#pragma once
// A run of a test set without a window, on the test manager's own document, worker and view
// handler, so that log.txt and the reports are those Kivo writes. It prints a line per test as it
// ends and the progress at least every 10 s, answers every prompt before the first test, writes
// the JUnit report beside the RTF ones, and ends with one line saying what its exit status means.
#include <atomic>
#include <ostream>
#include <string>

#include "RunArguments.h"

class HeadlessRun {
 public:
  // out: the lines per test and the progress; err: why the run could not start.
  HeadlessRun(RunArguments arguments, std::ostream& out, std::ostream& err);
  // The exit status (RunRecord::ExitStatus).
  int Execute();

  // Safe in a signal handler: the run stops as Kivo's Abort stops it, after the test under way.
  static void RequestStop(int signal) { s_stopSignal = signal; }

 private:
  int NotStarted(const std::string& why);

  RunArguments arguments_;
  std::ostream& out_;
  std::ostream& err_;
  static std::atomic<int> s_stopSignal;
};
