#pragma once
// What the sweep runs: the jobs over the tests chosen.
//  - The whole sweep: for each test, its plain run with the rule runs over every call it made and
//    the variations that switch at run time, each alone (shared out among kParts jobs); then the test on radios started with
//    each variation that acts at start, and with all of them at once.
//  - The slice CI runs: the first test of every group with the rule runs over the first and last
//    calls it made, and every test of one group under one variation.
//  - The census: each test's plain run.
//  - The answer sweep: each test's plain run with the answer runs over the calls its verdicts rest
//    on; its slice, every group's first test with one call per change, and a test of its own for
//    each change those meet no answer to act on.
#include <string>
#include <vector>

#include "EngineRun.h"
#include "SweepJob.h"

class SweepSelection {
 public:
  static constexpr const char* kSliceGroup = "DomainManager";
  static constexpr const char* kSliceVariation = "otherEventProducers";
  // The parts a test's rule or answer runs are shared out among (SweepJob::part): enough that
  // the slowest test of the set (many calls held past the time-out) ends well within the others.
  static constexpr unsigned kParts = 8;

  static std::vector<SweepJob> whole(const std::vector<EngineRun::SelectedTest>& tests,
                                     bool variations);
  static std::vector<SweepJob> slice(const std::vector<EngineRun::SelectedTest>& tests);
  // Each test's plain run alone, for the census of what verdicts rest on.
  static std::vector<SweepJob> census(const std::vector<EngineRun::SelectedTest>& tests);
  static std::vector<SweepJob> answers(const std::vector<EngineRun::SelectedTest>& tests);
  // The changes the groups' first tests meet no answer to act on, and a test that does: an
  // enumeration read, a user exception naming the property it is about.
  struct SliceExtra {
    const char* change;
    const char* test;
  };
  static constexpr SliceExtra kAnswerSliceExtras[] = {
      {"value next-member", "Device operationalState Attribute"},
      {"value exception-other-id", "Device query UnknownProperties"},
  };
  static std::vector<SweepJob> answerSlice(const std::vector<EngineRun::SelectedTest>& tests);
};
