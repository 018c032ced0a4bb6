#include "devices/ProcessTable.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace simradio {

namespace {

// How long a program has to end on SIGTERM before it is killed.
constexpr auto kGrace = std::chrono::seconds(2);

}  // namespace

ProcessTable::~ProcessTable() { terminateAll(); }

pid_t ProcessTable::start(const std::string& program, const std::vector<std::string>& arguments) {
  std::vector<std::string> words;
  words.push_back(program);
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (auto& w : words) argv.push_back(&w[0]);
  argv.push_back(nullptr);
  const std::string prefix = std::string(kDeviceProcessVariable) + "=";
  std::vector<std::string> variables = {prefix + std::to_string(::getpid())};
  for (char** variable = environ; *variable; ++variable)
    if (std::string(*variable).rfind(prefix, 0) != 0) variables.emplace_back(*variable);
  std::vector<char*> envp;
  for (auto& v : variables) envp.push_back(&v[0]);
  envp.push_back(nullptr);
  // Whether the exec worked comes back through a close-on-exec pipe: an
  // exec'd child closes it silently, a failed one writes its errno.
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return -1;
  const pid_t parent = ::getpid();
  const pid_t pid = ::fork();
  if (pid < 0) {
    ::close(report[0]);
    ::close(report[1]);
    return -1;
  }
  if (pid == 0) {
    // Only async-signal-safe calls between fork and exec.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != parent) ::_exit(127);
    ::setpgid(0, 0);
    struct rlimit limit;
    const int maxFd = (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < 65536)
                          ? static_cast<int>(limit.rlim_cur)
                          : 65536;
    for (int fd = 3; fd < maxFd; ++fd)
      if (fd != report[1]) ::close(fd);
    ::execve(argv[0], argv.data(), envp.data());
    const int error = errno;
    (void)!::write(report[1], &error, sizeof error);
    ::_exit(127);
  }
  ::close(report[1]);
  int error = 0;
  ssize_t n;
  do {
    n = ::read(report[0], &error, sizeof error);
  } while (n < 0 && errno == EINTR);
  ::close(report[0]);
  if (n == static_cast<ssize_t>(sizeof error)) {
    ::waitpid(pid, nullptr, 0);
    errno = error;
    return -1;
  }
  std::lock_guard<std::mutex> guard(mutex_);
  reapFinished();
  running_[pid] = false;
  return pid;
}

void ProcessTable::stopAndReap(pid_t pid) {
  ::kill(pid, SIGTERM);
  // A stopped process takes its SIGTERM only once it runs again.
  ::kill(pid, SIGCONT);
  const auto deadline = std::chrono::steady_clock::now() + kGrace;
  while (std::chrono::steady_clock::now() < deadline) {
    const pid_t done = ::waitpid(pid, nullptr, WNOHANG);
    if (done == pid || (done < 0 && errno == ECHILD)) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
}

bool ProcessTable::terminate(pid_t pid) {
  bool ended = false;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    reapFinished();
    auto it = running_.find(pid);
    if (it == running_.end()) return false;
    ended = it->second;
    running_.erase(it);
  }
  if (!ended) stopAndReap(pid);
  return true;
}

void ProcessTable::stop(pid_t pid) {
  std::lock_guard<std::mutex> guard(mutex_);
  reapFinished();
  auto it = running_.find(pid);
  if (it != running_.end() && !it->second) ::kill(pid, SIGSTOP);
}

bool ProcessTable::has(pid_t pid) {
  std::lock_guard<std::mutex> guard(mutex_);
  return running_.count(pid) != 0;
}

std::size_t ProcessTable::count() {
  std::lock_guard<std::mutex> guard(mutex_);
  return running_.size();
}

void ProcessTable::reapFinished() {
  // A process that ended by itself stays in the table (it was started here and
  // may still be terminated), but leaves no zombie behind.
  for (auto& [pid, ended] : running_)
    if (!ended && ::waitpid(pid, nullptr, WNOHANG) == pid) ended = true;
}

void ProcessTable::terminateAll() {
  std::map<pid_t, bool> all;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    reapFinished();
    all.swap(running_);
  }
  for (const auto& [pid, ended] : all)
    if (!ended) stopAndReap(pid);
}

}  // namespace simradio
