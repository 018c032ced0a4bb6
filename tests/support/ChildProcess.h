#pragma once
// Starts a helper program and, when asked, reads what it prints; the owner always reaps it.
#include <sys/types.h>

#include <string>
#include <vector>

class ChildProcess {
 public:
  // stdout goes to a pipe when captureOutput, else to /dev/null; stderr to /dev/null.
  ChildProcess(const std::vector<std::string>& argv, bool captureOutput);
  // A child still running is sent SIGTERM and reaped.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool started() const { return m_pid > 0; }
  pid_t pid() const { return m_pid; }
  // True once the child has ended (it is reaped then); false while it runs.
  bool exited();

  // Reads the output to its end, then reaps the child; returns its exit code (-1 when killed).
  int finish(std::string& output);

 private:
  int wait();

  pid_t m_pid = -1;
  int m_output = -1;
};
