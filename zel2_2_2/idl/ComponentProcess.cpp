#include "ComponentProcess.h"

#include <fcntl.h>
#include <linux/close_range.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

extern char** environ;

namespace {

void writeErrorAndEnd(int pipe, int error) {
  while (::write(pipe, &error, sizeof error) < 0 && errno == EINTR) {
  }
  ::_exit(127);
}

}  // namespace

pid_t ComponentProcess::start(int programFd, const std::vector<std::string>& arguments,
                              const std::string& workingDirectory, int& error) {
  // Everything the child needs is made before the fork: after it, in a process with other
  // threads, the child may only make system calls.
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) {
    error = errno;
    return -1;
  }
  const pid_t child = ::fork();
  if (child < 0) {
    error = errno;
    ::close(report[0]);
    ::close(report[1]);
    return -1;
  }
  if (child == 0) {
    ::setsid();
    const int null = ::open("/dev/null", O_RDWR);
    if (null < 0) writeErrorAndEnd(report[1], errno);
    for (int fd = 0; fd <= 2; ++fd)
      if (::dup2(null, fd) < 0) writeErrorAndEnd(report[1], errno);
    // Every other descriptor, the report pipe included, closes at the exec.
    if (::syscall(SYS_close_range, 3u, ~0u, CLOSE_RANGE_CLOEXEC) != 0)
      writeErrorAndEnd(report[1], errno);
    if (::chdir(workingDirectory.c_str()) != 0) writeErrorAndEnd(report[1], errno);
    ::fexecve(programFd, argv.data(), environ);
    writeErrorAndEnd(report[1], errno);
  }
  ::close(report[1]);
  int childError = 0;
  ssize_t got;
  while ((got = ::read(report[0], &childError, sizeof childError)) < 0 && errno == EINTR) {
  }
  ::close(report[0]);
  if (got == static_cast<ssize_t>(sizeof childError)) {
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    error = childError;
    return -1;
  }
  error = 0;
  return child;
}

bool ComponentProcess::reapIfEnded(pid_t child) {
  pid_t ended;
  while ((ended = ::waitpid(child, nullptr, WNOHANG)) < 0 && errno == EINTR) {
  }
  return ended == child || (ended < 0 && errno == ECHILD);
}

void ComponentProcess::terminate(pid_t child) {
  ::kill(child, SIGTERM);
  // A moment to end by itself (a component cleans up on SIGTERM), then no choice.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (std::chrono::steady_clock::now() < giveUp) {
    if (reapIfEnded(child)) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ::kill(child, SIGKILL);
  while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
}
