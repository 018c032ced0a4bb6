// How long the default test set takes with the station's own waits (no wait scaling) against the
// compliant radio: the time of each section and of the slowest tests. A figure to read by hand,
// not a check: it runs only when KIVO_TIME_DEFAULT_SET is set, for example
//   KIVO_TIME_DEFAULT_SET=1 KIVO_WAIT_SCALE=1 build/tests/harness/harness_tests
//     --gtest_filter='DefaultTestSetTiming*'   (one command line)
// KIVO_TIMED_SET may name another .tfx (a copy of the set with fewer tests selected);
// KIVO_TRACE_LINES writes each result line as it comes, with the seconds since its test began;
// KIVO_TIMED_FAULTS names radio faults to switch on first, comma-separated (a slow radio:
// logRecordsShownLate,channelEventsLate); KIVO_TIMES_FILE names a file to write each test's time
// to, in run order, in the form of the times the station ships (kivo/engine/TestTimes.h): the
// station's zel2_2_2/XML/SCA_2_2_2.times is such a file, and so is a recorded run for
// kivo_estimate_replay.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "EngineRun.h"
#include "PreparedStation.h"
#include "StationHarness.h"
#include "TestTimes.h"

namespace {

double seconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

TEST(DefaultTestSetTiming, TimesOfSectionsAndSlowestTests) {
  if (!std::getenv("KIVO_TIME_DEFAULT_SET")) GTEST_SKIP() << "set KIVO_TIME_DEFAULT_SET to time";
  const PreparedStation station;
  StationHarness harness;
  ASSERT_EQ("ok", harness.radio().command("waveform"));
  if (const char* faults = std::getenv("KIVO_TIMED_FAULTS")) {
    std::stringstream names(faults);
    for (std::string name; std::getline(names, name, ',');)
      if (!name.empty()) harness.radio().setFault(name, true);
  }
  const char* other = std::getenv("KIVO_TIMED_SET");
  const auto began = std::chrono::steady_clock::now();
  const EngineRun::Result run =
      EngineRun::run(harness, other ? std::string(other) : station.file("XML/SCA_2_2_2.tfx"),
                     std::chrono::hours(4));
  const auto whole = std::chrono::steady_clock::now() - began;
  EXPECT_TRUE(run.completed);

  std::vector<std::string> order;
  std::map<std::string, std::chrono::steady_clock::duration> bySection;
  for (const auto& test : run.tests) {
    if (!bySection.count(test.section)) order.push_back(test.section);
    bySection[test.section] += test.elapsed;
  }
  std::printf("wait scale %s, %zu tests, %.0f s in all\n",
              std::getenv("KIVO_WAIT_SCALE") ? std::getenv("KIVO_WAIT_SCALE") : "(harness)",
              run.tests.size(), seconds(whole));
  for (const auto& section : order)
    std::printf("%8.1f s  %s\n", seconds(bySection[section]),
                section.empty() ? "(ORB start-up)" : section.c_str());
  std::vector<EngineRun::TestResult> slowest = run.tests;
  std::sort(slowest.begin(), slowest.end(),
            [](const auto& a, const auto& b) { return a.elapsed > b.elapsed; });
  slowest.resize(std::min<std::size_t>(slowest.size(), 5));
  std::printf("slowest:\n");
  for (const auto& test : slowest)
    std::printf("%8.1f s  %s (%s) status %u\n", seconds(test.elapsed), test.name.c_str(),
                test.parameters.c_str(), test.status);
  std::printf("every test, in run order:\n");
  for (const auto& test : run.tests)
    std::printf("%8.1f s  %s (%s)\n", seconds(test.elapsed), test.name.c_str(),
                test.parameters.c_str());
  if (const char* timesFile = std::getenv("KIVO_TIMES_FILE")) {
    std::vector<TestTimes::Timed> times;
    for (const auto& test : run.tests)
      if (!test.timesKey.empty()) times.emplace_back(test.timesKey, test.elapsed);
    std::ofstream out(timesFile);
    out << "# Each test's time, in run order, measured on the simulated radio at the operator's\n"
           "# pace (KIVO_WAIT_SCALE "
        << (std::getenv("KIVO_WAIT_SCALE") ? std::getenv("KIVO_WAIT_SCALE") : "of the harness")
        << "): " << run.tests.size() - 1 << " tests, " << static_cast<long>(seconds(whole))
        << " s in all.\n";
    TestTimes::WriteLines(out, times);
    EXPECT_TRUE(out.good()) << "cannot write " << timesFile;
  }
  for (const auto& test : run.tests)
    EXPECT_EQ(0u, test.status) << test.name << " " << test.parameters;
  if (!run.devicesLeft.empty()) std::printf("%s\n", run.devicesLeft.c_str());
  for (const auto& prompt : run.prompts)
    std::printf("prompt %s asked after %zu tests had started\n", prompt.variable.c_str(),
                prompt.testsStarted);
  for (const auto& dialog : run.dialogs) ADD_FAILURE() << "message box: " << dialog;
}

}  // namespace
