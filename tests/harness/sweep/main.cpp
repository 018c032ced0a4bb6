// call_sweep: every call of every test of the default test set made unanswered, refused, or met
// by a compliant variation of the radio, and the rules of verdicts checked on each run. See the
// README ("The call sweep") for how to run it and read its table.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <map>
#include <set>

#include "AnswerPlan.h"
#include "EngineRun.h"
#include "KnownBreaks.h"
#include "SweepJudge.h"
#include "PreparedStation.h"
#include "SweepOptions.h"
#include "SweepPool.h"
#include "SweepSelection.h"
#include "SweepTable.h"
#include "SweepWorker.h"
#include "TempDirectory.h"
#include "VerdictCensus.h"

namespace {

std::string ownProgram() {
  std::error_code error;
  const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : path.string();
}

// The table and totals; the exit status.
int tabulate(const SweepOptions& options, const std::vector<EngineRun::SelectedTest>& tests,
             const std::vector<SweepRun>& runs, std::vector<SweepTable::Unswept> unswept) {
  const KnownBreaks known =
      options.knownBreaks.empty() ? KnownBreaks() : KnownBreaks(options.knownBreaks);
  const AnswerDecisions decisions =
      options.decisions.empty() ? AnswerDecisions() : AnswerDecisions(options.decisions);
  const SweepTable table(tests, runs, known, std::move(unswept), decisions);
  table.write(options.table);
  table.printTotals(std::cout);
  const std::size_t unexpected = table.unexpected();
  if (unexpected != 0)
    std::cout << unexpected
              << " broken or intermittent rules the known breaks do not list, runs not made, or "
                 "tests not swept"
              << std::endl;
  return unexpected == 0 ? 0 : 1;
}

// The census's table and totals; the exit status.
int count(const SweepOptions& options, const std::vector<EngineRun::SelectedTest>& tests,
          const std::vector<SweepRun>& runs, const std::vector<SweepTable::Unswept>& unswept) {
  const VerdictCensus census(tests, runs, VerdictCensus::readList(options.census));
  census.write(options.table);
  census.printTotals(std::cout);
  for (const auto& test : unswept)
    std::cout << tests[test.test].name << " (place " << test.test + 1 << "): not run: " << test.why
              << std::endl;
  const std::size_t unexpected = census.unexpected() + unswept.size();
  if (unexpected != 0)
    std::cout << unexpected << " verdicts on nothing the list does not name, or tests not run"
              << std::endl;
  return unexpected == 0 ? 0 : 1;
}

// The changes no answer run of these acted with.
std::vector<std::string> unmet(const std::vector<SweepRun>& runs) {
  std::set<std::string> met;
  for (const auto& run : runs)
    if (run.kind == SweepRun::Kind::Answer && run.error.empty() && run.notApplicable.empty() &&
        !run.ruled.empty())
      met.insert(run.action);
  std::vector<std::string> changes;
  for (const auto& change : AnswerPlan::changes())
    if (!met.count(change)) changes.push_back(change);
  return changes;
}

int sweep(const SweepOptions& options) {
  const auto start = std::chrono::steady_clock::now();
  std::vector<EngineRun::SelectedTest> tests;
  {
    const PreparedStation station;
    tests = EngineRun::selectedTests(station.file("XML/SCA_2_2_2.tfx"));
  }
  if (!options.tests.empty()) {
    // A test the set holds more than once is swept at each of its places.
    std::vector<EngineRun::SelectedTest> named;
    for (const auto& name : options.tests) {
      const std::size_t before = named.size();
      std::copy_if(tests.begin(), tests.end(), std::back_inserter(named),
                   [&](const auto& test) { return test.name == name; });
      if (named.size() == before) {
        std::cerr << "call_sweep: the default test set selects no test \"" << name << "\"\n";
        return 2;
      }
    }
    tests = named;
  }
  const std::vector<SweepJob> jobs =
      !options.census.empty() ? SweepSelection::census(tests)
      : options.answers       ? (options.slice ? SweepSelection::answerSlice(tests)
                                               : SweepSelection::answers(tests))
      : options.slice         ? SweepSelection::slice(tests)
                              : SweepSelection::whole(tests, options.variations);
  std::cout << tests.size() << " tests, " << jobs.size() << " jobs, " << options.workers
            << " workers" << std::endl;

  std::unique_ptr<TempDirectory> scratch;
  std::string directory = options.work;
  if (directory.empty()) {
    scratch = std::make_unique<TempDirectory>("kivo-sweep");
    directory = scratch->path();
  }
  // The workers inherit it: each starts its radios with the periods it gives.
  ::setenv(SweepWorker::kVariationScale, std::to_string(options.variationScale).c_str(), 1);
  SweepPool::Result result = SweepPool::run(ownProgram(), tests, jobs, options.workers, directory);
  int status = !options.census.empty()
                   ? count(options, tests, result.runs, result.unswept)
                   : tabulate(options, tests, result.runs, std::move(result.unswept));
  // The slice is there to make every change act once at least.
  if (options.answers && options.slice)
    for (const auto& change : unmet(result.runs)) {
      std::cout << "the slice met no call the change " << change << " acted on" << std::endl;
      status = 1;
    }
  // A worker that died after its last run lost nothing of the table, but the sweep did not end
  // as it should.
  for (const auto& ended : result.ended) {
    std::cout << ended << std::endl;
    status = 1;
  }
  std::cout << "the sweep took "
            << std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() -
                                                                start)
                   .count()
            << " s; its table is in " << options.table << std::endl;
  return status;
}

int recheck(const SweepOptions& options) {
  const std::vector<EngineRun::SelectedTest> tests = SweepPool::tests(options.recheck);
  std::vector<SweepRun> runs = SweepPool::runs(options.recheck);
  const auto plain = SweepTable::plainRuns(runs);
  std::vector<std::size_t> broken;
  std::vector<SweepJob> jobs;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const auto found = plain.find(runs[i].test);
    if (runs[i].kind == SweepRun::Kind::Plain || found == plain.end()) continue;
    if (SweepJudge::judge(*found->second, runs[i]).outcome != SweepJudge::Outcome::Broken) continue;
    broken.push_back(i);
    SweepJob job;
    job.test = runs[i].test;
    job.again = runs[i];
    jobs.push_back(job);
  }
  std::cout << jobs.size() << " runs to make again" << std::endl;
  const std::string directory = options.recheck + "/again";
  std::filesystem::remove_all(directory);
  SweepPool::Result again = SweepPool::run(ownProgram(), tests, jobs, options.workers, directory);
  // Each worker wrote its runs in the order it took the jobs: match them by what they are.
  auto key = [](const SweepRun& run) {
    return std::to_string(run.test) + "\t" + SweepRun::kindName(run.kind) + "\t" + run.interface +
           "\t" + run.operation + "\t" + run.which + "\t" + run.action;
  };
  std::map<std::string, SweepRun> made;
  for (const auto& run : again.runs) made[key(run)] = run;
  for (const std::size_t i : broken) {
    const auto found = made.find(key(runs[i]));
    if (found != made.end()) runs[i] = found->second;
  }
  return tabulate(options, tests, runs, std::move(again.unswept));
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<SweepOptions> options = SweepOptions::parse(argc, argv);
  if (!options) return 2;
  try {
    if (!options->workerDirectory.empty())
      return SweepPool::work(options->workerDirectory, options->workerIndex,
                             options->workerWaiting);
    if (!options->recheck.empty()) return recheck(*options);
    if (!options->report.empty())
      return tabulate(*options, SweepPool::tests(options->report),
                      SweepPool::runs(options->report), {});
    return sweep(*options);
  } catch (const std::exception& e) {
    std::cerr << "call_sweep: " << e.what() << "\n";
    return 1;
  }
}
