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
  return start(program, arguments, Launch());
}

pid_t ProcessTable::start(const std::string& program, const std::vector<std::string>& arguments,
                          Launch launch) {
  std::vector<std::string> words;
  words.push_back(program);
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (auto& w : words) argv.push_back(&w[0]);
  argv.push_back(nullptr);
  const std::string prefix = std::string(kDeviceProcessVariable) + "=";
  std::vector<std::string> variables;
  if (launch.announced) variables.push_back(prefix + std::to_string(::getpid()));
  for (char** variable = environ; *variable; ++variable)
    if (std::string(*variable).rfind(prefix, 0) != 0) variables.emplace_back(*variable);
  std::vector<char*> envp;
  for (auto& v : variables) envp.push_back(&v[0]);
  envp.push_back(nullptr);
  // Whether the exec worked comes back through a close-on-exec pipe: an
  // exec'd child closes it silently, a failed one writes its errno. A detached
  // program's pid comes back through a second one from the child that forks it.
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return -1;
  int spawned[2] = {-1, -1};
  if (launch.detached && ::pipe2(spawned, O_CLOEXEC) != 0) {
    ::close(report[0]);
    ::close(report[1]);
    return -1;
  }
  const pid_t parent = ::getpid();
  pid_t pid = ::fork();
  if (pid < 0) {
    for (int fd : {report[0], report[1], spawned[0], spawned[1]})
      if (fd >= 0) ::close(fd);
    return -1;
  }
  if (pid == 0) {
    // Only async-signal-safe calls between fork and exec.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != parent) ::_exit(127);
    if (launch.detached) {
      const pid_t program = ::fork();
      if (program != 0) {
        (void)!::write(spawned[1], &program, sizeof program);
        ::_exit(program < 0 ? 127 : 0);
      }
    }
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
  if (launch.detached) {
    ::close(spawned[1]);
    const pid_t forking = pid;
    pid = -1;
    ssize_t got;
    do {
      got = ::read(spawned[0], &pid, sizeof pid);
    } while (got < 0 && errno == EINTR);
    ::close(spawned[0]);
    ::waitpid(forking, nullptr, 0);
    if (got != static_cast<ssize_t>(sizeof pid) || pid < 0) {
      ::close(report[0]);
      errno = ECHILD;
      return -1;
    }
  }
  int error = 0;
  ssize_t n;
  do {
    n = ::read(report[0], &error, sizeof error);
  } while (n < 0 && errno == EINTR);
  ::close(report[0]);
  if (n == static_cast<ssize_t>(sizeof error)) {
    // A detached program that could not start is its new parent's to reap.
    if (!launch.detached) ::waitpid(pid, nullptr, 0);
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
    if (ended(pid)) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ::kill(pid, SIGKILL);
  // A child is reaped here; a detached program is given as long again to be reaped by its parent.
  const auto killedBy = std::chrono::steady_clock::now() + kGrace;
  while (!ended(pid) && std::chrono::steady_clock::now() < killedBy)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

bool ProcessTable::ended(pid_t pid) {
  const pid_t done = ::waitpid(pid, nullptr, WNOHANG);
  if (done == pid) return true;
  // Not a child: a detached program, which its own parent reaps.
  return done < 0 && errno == ECHILD && ::kill(pid, 0) != 0;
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
    if (!ended) ended = ProcessTable::ended(pid);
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
