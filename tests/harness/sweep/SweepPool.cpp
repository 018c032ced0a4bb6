#include "SweepPool.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "SweepWorker.h"

namespace fs = std::filesystem;

namespace {

void writeTests(const std::string& path, const std::vector<EngineRun::SelectedTest>& tests) {
  std::ofstream out(path);
  for (const auto& test : tests)
    out << test.name << '\t' << test.parameters << '\t' << test.section << '\n';
}

std::vector<EngineRun::SelectedTest> readTests(const std::string& path) {
  std::ifstream in(path);
  std::vector<EngineRun::SelectedTest> tests;
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    EngineRun::SelectedTest test;
    std::getline(fields, test.name, '\t');
    std::getline(fields, test.parameters, '\t');
    std::getline(fields, test.section, '\t');
    tests.push_back(test);
  }
  return tests;
}

std::size_t claimed(const std::string& directory) {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(directory + "/claims")) ++count;
  return count;
}

}  // namespace

SweepPool::Result SweepPool::run(const std::string& program,
                                 const std::vector<EngineRun::SelectedTest>& tests,
                                 const std::vector<SweepJob>& jobs, unsigned workers,
                                 const std::string& directory) {
  fs::create_directories(directory + "/claims");
  writeTests(directory + "/tests.tsv", tests);
  {
    std::ofstream out(directory + "/jobs.txt");
    for (const auto& job : jobs) out << job.line() << '\n';
  }
  const auto waiting = static_cast<unsigned>(
      std::count_if(jobs.begin(), jobs.end(), [](const SweepJob& job) { return job.mostlyWaits(); }));
  const unsigned waitingWorkers = std::min(workers, waiting);
  std::vector<pid_t> children;
  std::map<unsigned, std::string> ended;  // the workers that ended otherwise, and how
  for (unsigned index = 0; index < workers + waitingWorkers; ++index) {
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("cannot start a worker");
    if (pid == 0) {
      const std::string log = directory + "/worker-" + std::to_string(index) + ".log";
      const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (fd >= 0) {
        ::dup2(fd, 1);
        ::dup2(fd, 2);
        ::close(fd);
      }
      const std::string number = std::to_string(index);
      if (index < workers)
        ::execl(program.c_str(), program.c_str(), "--worker", directory.c_str(), number.c_str(),
                static_cast<char*>(nullptr));
      else
        ::execl(program.c_str(), program.c_str(), "--worker", directory.c_str(), number.c_str(),
                "--waiting", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    children.push_back(pid);
  }
  const auto start = std::chrono::steady_clock::now();
  auto lastReport = start;
  std::size_t running = children.size();
  while (running > 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    for (unsigned index = 0; index < children.size(); ++index) {
      pid_t& pid = children[index];
      if (pid <= 0) continue;
      int status = 0;
      if (::waitpid(pid, &status, WNOHANG) == pid) {
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
          const std::string how = WIFSIGNALED(status)
                                      ? "signal " + std::to_string(WTERMSIG(status))
                                      : "status " + std::to_string(WEXITSTATUS(status));
          ended[index] = how;
          std::cerr << "worker " << index << " ended with " << how << " (see its log in "
                    << directory << ")\n";
        }
        pid = -1;
        --running;
      }
    }
    const auto now = std::chrono::steady_clock::now();
    if (now - lastReport >= std::chrono::seconds(30)) {
      lastReport = now;
      std::cout << std::chrono::duration_cast<std::chrono::seconds>(now - start).count()
                << " s: " << claimed(directory) << " of " << jobs.size() << " jobs taken"
                << std::endl;
    }
  }
  Result result{runs(directory), unfinished(directory, jobs), {}};
  for (const auto& [index, how] : ended)
    result.ended.push_back("worker " + std::to_string(index) + " ended with " + how);
  for (auto& test : result.unswept) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    const bool numbered = !test.why.empty() && std::all_of(test.why.begin(), test.why.end(), digit);
    const auto how = numbered ? ended.find(static_cast<unsigned>(std::stoul(test.why))) : ended.end();
    test.why = (numbered ? "worker " + test.why : std::string("a worker")) + " ended " +
               (how == ended.end() ? std::string("before its runs") : "with " + how->second) +
               " on it";
  }
  return result;
}

std::vector<SweepTable::Unswept> SweepPool::unfinished(const std::string& directory,
                                                       const std::vector<SweepJob>& jobs) {
  std::vector<SweepTable::Unswept> out;
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    // A claim the worker had no time to write its number into is still its claim.
    std::ifstream in(directory + "/claims/" + std::to_string(i));
    if (!in) continue;
    std::string worker, done;
    in >> worker >> done;
    if (done == "done") continue;
    out.push_back({jobs[i].test, worker});
  }
  return out;
}

std::vector<EngineRun::SelectedTest> SweepPool::tests(const std::string& directory) {
  return readTests(directory + "/tests.tsv");
}

std::vector<SweepRun> SweepPool::runs(const std::string& directory) {
  std::vector<SweepRun> runs;
  for (unsigned index = 0; fs::exists(directory + "/runs-" + std::to_string(index) + ".tsv");
       ++index) {
    std::ifstream in(directory + "/runs-" + std::to_string(index) + ".tsv");
    for (std::string line; std::getline(in, line);)
      if (!line.empty()) runs.push_back(SweepRun::fromLine(line));
  }
  return runs;
}

int SweepPool::work(const std::string& directory, unsigned index, bool waitingOnly) {
  std::vector<SweepJob> jobs;
  {
    std::ifstream in(directory + "/jobs.txt");
    for (std::string line; std::getline(in, line);)
      if (!line.empty()) jobs.push_back(SweepJob::fromLine(line));
  }
  SweepWorker worker(readTests(directory + "/tests.tsv"));
  worker.keepLines(directory + "/lines-" + std::to_string(index) + ".txt");
  std::ofstream out(directory + "/runs-" + std::to_string(index) + ".tsv");
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    if (waitingOnly && !jobs[i].mostlyWaits()) continue;
    const std::string claim = directory + "/claims/" + std::to_string(i);
    const int fd = ::open(claim.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0) continue;
    const std::string mine = std::to_string(index) + "\n";
    const bool claimed = ::write(fd, mine.data(), mine.size()) == static_cast<ssize_t>(mine.size());
    ::close(fd);
    if (!claimed) throw std::runtime_error("cannot write the claim " + claim);
    worker.run(jobs[i], [&out](const SweepRun& run) { out << run.line() << '\n' << std::flush; });
    std::ofstream(claim, std::ios::app) << "done\n";
  }
  return 0;
}
