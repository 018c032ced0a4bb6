// call_sweep: every call of every test of the default test set made unanswered, refused, or met
// by a compliant variation of the radio, and the rules of verdicts checked on each run. See the
// README ("The call sweep") for how to run it and read its table.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>

#include "EngineRun.h"
#include "KnownBreaks.h"
#include "PreparedStation.h"
#include "SweepOptions.h"
#include "SweepPool.h"
#include "SweepSelection.h"
#include "SweepTable.h"
#include "TempDirectory.h"

namespace {

std::string ownProgram() {
  std::error_code error;
  const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : path.string();
}

// The table and totals; the exit status.
int tabulate(const SweepOptions& options, const std::vector<EngineRun::SelectedTest>& tests,
             const std::vector<SweepRun>& runs) {
  const KnownBreaks known =
      options.knownBreaks.empty() ? KnownBreaks() : KnownBreaks(options.knownBreaks);
  const SweepTable table(tests, runs, known);
  table.write(options.table);
  table.printTotals(std::cout);
  const std::size_t unexpected = table.unexpected();
  if (unexpected != 0)
    std::cout << unexpected << " broken rules the known breaks do not list, or runs not made"
              << std::endl;
  return unexpected == 0 ? 0 : 1;
}

int sweep(const SweepOptions& options) {
  const auto start = std::chrono::steady_clock::now();
  std::vector<EngineRun::SelectedTest> tests;
  {
    const PreparedStation station;
    tests = EngineRun::selectedTests(station.file("XML/SCA_2_2_2.tfx"));
  }
  if (!options.tests.empty()) {
    std::vector<EngineRun::SelectedTest> named;
    for (const auto& name : options.tests) {
      const auto found = std::find_if(tests.begin(), tests.end(),
                                      [&](const auto& test) { return test.name == name; });
      if (found == tests.end()) {
        std::cerr << "call_sweep: the default test set selects no test \"" << name << "\"\n";
        return 2;
      }
      named.push_back(*found);
    }
    tests = named;
  }
  const std::vector<SweepJob> jobs = options.slice ? SweepSelection::slice(tests)
                                                   : SweepSelection::whole(tests, options.variations);
  std::cout << tests.size() << " tests, " << jobs.size() << " jobs, " << options.workers
            << " workers" << std::endl;

  std::unique_ptr<TempDirectory> scratch;
  std::string directory = options.work;
  if (directory.empty()) {
    scratch = std::make_unique<TempDirectory>("kivo-sweep");
    directory = scratch->path();
  }
  const std::vector<SweepRun> runs =
      SweepPool::run(ownProgram(), tests, jobs, options.workers, directory);
  const int status = tabulate(options, tests, runs);
  std::cout << "the sweep took "
            << std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() -
                                                                start)
                   .count()
            << " s; its table is in " << options.table << std::endl;
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<SweepOptions> options = SweepOptions::parse(argc, argv);
  if (!options) return 2;
  try {
    if (!options->workerDirectory.empty())
      return SweepPool::work(options->workerDirectory, options->workerIndex);
    if (!options->report.empty())
      return tabulate(*options, SweepPool::tests(options->report),
                      SweepPool::runs(options->report));
    return sweep(*options);
  } catch (const std::exception& e) {
    std::cerr << "call_sweep: " << e.what() << "\n";
    return 1;
  }
}
