#pragma once
// The processes one device started: each a program of the project run with an
// argument vector (never a shell), in a process group of its own and ended
// with the radio. Terminating one asks it to stop, then kills it, and reaps it
// either way; processes that ended on their own are reaped on the next call.
#include <sys/types.h>

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace simradio {

class ProcessTable {
 public:
  // Set in each child's environment to the process id of the device that started it: a program
  // cannot tell its device from its parent alone, since a device that runs as process 1 (in a
  // container) is every orphan's parent too.
  static constexpr const char* kDeviceProcessVariable = "SIMRADIO_DEVICE_PROCESS";

  ProcessTable() = default;
  ~ProcessTable();
  ProcessTable(const ProcessTable&) = delete;
  ProcessTable& operator=(const ProcessTable&) = delete;

  // How a program is started: its environment names the device's process (announced), and it is
  // the device's child or, detached, a grandchild whose parent ended at once.
  struct Launch {
    bool announced = true;
    bool detached = false;
  };

  // The program's pid; -1 with errno set when it could not be started.
  pid_t start(const std::string& program, const std::vector<std::string>& arguments, Launch launch);
  pid_t start(const std::string& program, const std::vector<std::string>& arguments);
  // False when the pid is not one of ours (or was terminated already).
  bool terminate(pid_t pid);
  // Stops the process where it is (SIGSTOP); it stays in the table, and terminating it still ends
  // it.
  void stop(pid_t pid);
  bool has(pid_t pid);
  // The processes started and not yet terminated, those that ended by themselves included.
  std::size_t count();
  void terminateAll();

 private:
  void reapFinished();
  static void stopAndReap(pid_t pid);
  // Whether the process has ended, reaped here when it is a child.
  static bool ended(pid_t pid);

  std::mutex mutex_;
  // true once the process has ended and been reaped: its pid may belong to
  // another process by now and is never signalled again.
  std::map<pid_t, bool> running_;
};

}  // namespace simradio
