#pragma once
// What the sweep runs: the jobs over the tests chosen.
//  - The whole sweep: for each test, its plain run with the rule runs over every call it made and
//    the variations that switch at run time, each alone; then the test on radios started with
//    each variation that acts at start, and with all of them at once.
//  - The slice CI runs: the first test of every group with the rule runs over the first and last
//    calls it made, and every test of one group under one variation.
//  - The census: each test's plain run.
#include <string>
#include <vector>

#include "EngineRun.h"
#include "SweepJob.h"

class SweepSelection {
 public:
  static constexpr const char* kSliceGroup = "DomainManager";
  static constexpr const char* kSliceVariation = "otherEventProducers";

  static std::vector<SweepJob> whole(const std::vector<EngineRun::SelectedTest>& tests,
                                     bool variations);
  static std::vector<SweepJob> slice(const std::vector<EngineRun::SelectedTest>& tests);
  // Each test's plain run alone, for the census of what verdicts rest on.
  static std::vector<SweepJob> census(const std::vector<EngineRun::SelectedTest>& tests);
};
