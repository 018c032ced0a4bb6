/*
 * Builds the job lists for each way of sweeping, as plain data: nothing is run here. A job names
 * its test by its place in the list given, so the same list, in the same order, must go with the
 * jobs afterwards. Jobs with many runs are split by addParts; the slices instead keep one test of
 * each group, found by the first insertion of its name in a set.
 */
#include "SweepSelection.h"

#include <set>

#include "SweepTable.h"
#include "common/Variations.h"

namespace {

// The job's runs shared out among the parts, one job each.
void addParts(std::vector<SweepJob>& jobs, SweepJob job) {
  // The job is a copy, pushed once per part with only `part` changed, from 0 to 7 with kParts at
  // 8.
  job.parts = SweepSelection::kParts;
  for (job.part = 0; job.part < job.parts; ++job.part) jobs.push_back(job);
}

}  // namespace

// With variations, 10 tests and 3 variations that act at start, this gives 80 jobs in parts, then
// 4 radios times 10 tests, 120 in all; without variations, the 80 alone.
std::vector<SweepJob> SweepSelection::whole(const std::vector<EngineRun::SelectedTest>& tests,
                                            bool variations) {
  std::vector<std::string> runtime, atStart, every;
  for (const auto& info : simradio::kVariationTable) {
    (info.atStart ? atStart : runtime).push_back(info.name);
    // Holds the run-time variations as well, so the last radio has the whole table switched on
    // from its start.
    every.push_back(info.name);
  }
  std::vector<SweepJob> jobs;
  for (std::size_t test = 0; test < tests.size(); ++test) {
    SweepJob job;
    job.test = test;
    job.rules = true;
    if (variations) job.runtimeVariations = runtime;
    addParts(jobs, job);
  }
  if (!variations) return jobs;
  // Grouped by radio, so that a worker seldom starts another.
  std::vector<std::vector<std::string>> radios;
  for (const auto& name : atStart) radios.push_back({name});
  radios.push_back(every);
  for (const auto& radio : radios)
    for (std::size_t test = 0; test < tests.size(); ++test) {
      SweepJob job;
      job.test = test;
      job.startVariations = radio;
      jobs.push_back(job);
    }
  return jobs;
}

std::vector<SweepJob> SweepSelection::slice(const std::vector<EngineRun::SelectedTest>& tests) {
  std::vector<SweepJob> jobs;
  std::set<std::string> groups;
  for (std::size_t test = 0; test < tests.size(); ++test) {
    const std::string group = SweepTable::groupOf(tests[test]);
    // Comes before the check for a group already seen, so that every test of this group gets its
    // variation job. The group's first test gets a second job, with the rules, below.
    if (group == kSliceGroup) {
      SweepJob job;
      job.test = test;
      job.runtimeVariations = {kSliceVariation};
      jobs.push_back(job);
    }
    if (!groups.insert(group).second) continue;
    SweepJob job;
    job.test = test;
    job.rules = true;
    job.endsOnly = true;
    jobs.push_back(job);
  }
  return jobs;
}

std::vector<SweepJob> SweepSelection::census(const std::vector<EngineRun::SelectedTest>& tests) {
  std::vector<SweepJob> jobs(tests.size());
  for (std::size_t test = 0; test < tests.size(); ++test) jobs[test].test = test;
  return jobs;
}

std::vector<SweepJob> SweepSelection::answers(const std::vector<EngineRun::SelectedTest>& tests) {
  std::vector<SweepJob> jobs;
  for (std::size_t test = 0; test < tests.size(); ++test) {
    SweepJob job;
    job.test = test;
    job.answers = true;
    addParts(jobs, job);
  }
  return jobs;
}

std::vector<SweepJob> SweepSelection::answerSlice(const std::vector<EngineRun::SelectedTest>& tests) {
  std::vector<SweepJob> jobs;
  std::set<std::string> groups;
  for (std::size_t test = 0; test < tests.size(); ++test) {
    if (!groups.insert(SweepTable::groupOf(tests[test])).second) continue;
    SweepJob job;
    job.test = test;
    job.answers = true;
    job.endsOnly = true;
    jobs.push_back(job);
  }
  // Matched by the test's exact name, and only the first match is taken. A selection without that
  // test gets no job for the change, and no error.
  for (const SliceExtra& extra : kAnswerSliceExtras)
    for (std::size_t test = 0; test < tests.size(); ++test)
      if (tests[test].name == extra.test) {
        SweepJob job;
        job.test = test;
        job.answers = true;
        job.endsOnly = true;
        job.answerChanges = {extra.change};
        jobs.push_back(job);
        break;
      }
  return jobs;
}
