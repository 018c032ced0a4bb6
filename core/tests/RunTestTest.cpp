// Runs of tests from a plug-in loaded with dlopen, as the test manager loads a test library.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "Core.h"
#include "MessageCapture.h"
#include "TempDirectory.h"
#include "TestWithoutVerdict.h"

namespace {
using Line = MessageCapture::Line;
using Verdict = MessageCapture::Verdict;

// Loaded once per process, as the test manager loads a library once per test set, and only in
// the processes that run these tests.
struct LoadedPlugin {
  LoadedPlugin() {
    setenv("KIVO_FS_DIRECTORY", fsDirectory.path().c_str(), 1);
    setLibraryName("CorePlugin");
    handle = dlopen(CORE_TEST_PLUGIN, RTLD_NOW | RTLD_LOCAL);
    if (!handle) error = dlerror();
  }
  ~LoadedPlugin() {
    if (handle) dlclose(handle);
  }
  TempDirectory fsDirectory;
  void* handle = nullptr;
  std::string error;
};

const LoadedPlugin& plugin() {
  static const LoadedPlugin loaded;
  return loaded;
}

class RunTestTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_NE(plugin().handle, nullptr) << plugin().error; }

  bool run(const char* name, const char* params) {
    if (name) resetReqUsage(name);
    return runTest(name, "CorePlugin", params, results, status);
  }

  MessageCapture capture;
  CResultsString results;
  uint32_t status = 0xdead;
};

TEST_F(RunTestTest, ATestThatCannotBeFoundOrMadeGivesThreeLinesAndUnknownTest) {
  // A creator that returns nothing is a failed creation, not a test to run.
  ASSERT_TRUE(RegisterTest("Null Creation", []() -> CBaseTest* { return nullptr; }));
  for (const std::string name : {"No Such Test", "Null Creation"}) {
    SCOPED_TRACE(name);
    capture.clear();
    EXPECT_FALSE(run(name.c_str(), "(1)"));
    EXPECT_EQ(status, kCoreUnknownTest);
    EXPECT_EQ(results.StatusCode(), kCoreUnknownTest);
    const std::vector<Line> expected = {
        {CLogMsg::INF, name + " ((1))"},
        {CLogMsg::ERR, "Can not find test \"" + name + "\" in the test factory"},
        {CLogMsg::INF, "Test Failed with status: 0x0001000d"},
    };
    EXPECT_EQ(capture.lines(), expected);
    EXPECT_EQ(currentTestName(), name);
  }
}

struct RunCase {
  const char* name;
  const char* params;
  bool result;
  uint32_t status;
  std::vector<Line> lines;
};

void PrintTo(const RunCase& c, std::ostream* out) { *out << (c.name ? c.name : "(null name)"); }

class RunOutcome : public RunTestTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(RunOutcome, ResultStatusAndLines) {
  const RunCase& c = GetParam();
  EXPECT_EQ(run(c.name, c.params), c.result);
  EXPECT_EQ(status, c.status);
  EXPECT_EQ(capture.lines(), c.lines);
  EXPECT_EQ(results.IntegerBase(), CResultsString::DECIMAL_BASE);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, RunOutcome,
    ::testing::Values(
        RunCase{"Passing Test",
                "( a, b )",
                true,
                0,
                {{CLogMsg::INF, "Passing Test (( a, b ))"},
                 {CLogMsg::INF, "params [( a, b )]"},
                 {CLogMsg::INF, "Test Successful"}}},
        // Null parameters: the line shows "()" and the test still gets a writable empty text.
        RunCase{"Passing Test",
                nullptr,
                true,
                0,
                {{CLogMsg::INF, "Passing Test ()"},
                 {CLogMsg::INF, "params []"},
                 {CLogMsg::INF, "Test Successful"}}},
        RunCase{"Missing Parameter",
                "",
                false,
                kCoreMissingParameter,
                {{CLogMsg::INF, "Missing Parameter ()"},
                 {CLogMsg::INF, "Test Failed with status: 0x00010009"}}},
        RunCase{"Throwing Test",
                "",
                false,
                kCoreTestThrew,
                {{CLogMsg::INF, "Throwing Test ()"},
                 {CLogMsg::ERR, "An exception that occured during test execution was not caught"},
                 {CLogMsg::INF, "Test Failed with status: 0x0001000e"}}},
        // The test passed before its destructor threw: the result stays true, the status does not.
        RunCase{"Throwing Destructor",
                "",
                true,
                kCoreTestDeleteThrew,
                {{CLogMsg::INF, "Throwing Destructor ()"},
                 {CLogMsg::ERR, "An exception that occured during test delete"},
                 {CLogMsg::INF, "Test Failed with status: 0x00010014"}}},
        RunCase{nullptr,
                "x",
                false,
                kCoreNullTestName,
                {{CLogMsg::ERR, "No test name provided to runTest"},
                 {CLogMsg::INF, "Test Failed with status: 0x0001000a"}}}));

TEST_F(RunTestTest, ThrowingTestStillGetsNoSweep) {
  // The sweep belongs to the guarded run: a test that throws sends no UNTESTED verdicts.
  run("Throwing Test", "");
  EXPECT_TRUE(capture.verdicts().empty());
}

struct SweepCase {
  const char* params;
  std::vector<Verdict> verdicts;
  bool usageLine;
};

void PrintTo(const SweepCase& c, std::ostream* out) { *out << c.params; }

class Sweep : public RunTestTest, public ::testing::WithParamInterface<SweepCase> {};

TEST_P(Sweep, UnreportedPrimaryRequirementsEndUntested) {
  const SweepCase& c = GetParam();
  EXPECT_TRUE(run("Reporting Test", c.params));
  EXPECT_EQ(capture.verdicts(), c.verdicts);
  const Line usage{CLogMsg::DBG, "AP0072 usage: 2"};
  const auto lines = capture.lines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), usage), c.usageLine ? 1 : 0);
  // One warning names every requirement the sweep sent UNTESTED, before the closing line.
  std::string unjudged;
  for (const auto& verdict : c.verdicts)
    if (verdict.status == CLogMsg::UNTESTED)
      unjudged += (unjudged.empty() ? "" : "; ") + verdict.requirement;
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], (Line{CLogMsg::WRN, kNoVerdictLine + unjudged}));
}

const auto P = CLogMsg::PRIMARY_REQUIREMENT;
const auto S = CLogMsg::SECONDARY_REQUIREMENT;
INSTANTIATE_TEST_SUITE_P(Verdicts, Sweep,
                         ::testing::Values(SweepCase{"(0, false)",
                                                     {{P, "AP0072", CLogMsg::UNTESTED},
                                                      {P, "AP0073", CLogMsg::UNTESTED}},
                                                     false},
                                           SweepCase{"(1, false)",
                                                     {{P, "AP0072", CLogMsg::PASSED},
                                                      {P, "AP0073", CLogMsg::UNTESTED}},
                                                     false},
                                           SweepCase{"(2, false)",
                                                     {{P, "AP0072", CLogMsg::PASSED},
                                                      {P, "AP0072", CLogMsg::PASSED},
                                                      {P, "AP0073", CLogMsg::UNTESTED}},
                                                     true},
                                           // Secondary verdicts are sent but do not count.
                                           SweepCase{"(1, yes)",
                                                     {{S, "AP0072", CLogMsg::PASSED},
                                                      {P, "AP0072", CLogMsg::UNTESTED},
                                                      {P, "AP0073", CLogMsg::UNTESTED}},
                                                     false}));

// The warning at the end of a run gives each requirement with no verdict the first reason the run
// gave it; a verdict given later, a secondary report or another run's reason gives none.
TEST_F(RunTestTest, TheNoVerdictLineGivesTheReasonsOfThisRun) {
  const Verdict untested72{P, "AP0072", CLogMsg::UNTESTED};
  const Verdict untested73{P, "AP0073", CLogMsg::UNTESTED};
  const struct {
    const char* given;
    const char* line;
    std::vector<Verdict> sent;
  } rows[] = {
      {"()", "AP0072; AP0073", {untested72, untested73}},
      {"(U)", "AP0072 (first); AP0073", {untested72, untested73}},
      {"(uU)", "AP0072 (second); AP0073", {untested72, untested73}},
      {"(UP)", "AP0073", {{P, "AP0072", CLogMsg::PASSED}, untested73}},
      // A FAILED given before the step that gave no verdict is the requirement's verdict.
      {"(FU)", "AP0073", {{P, "AP0072", CLogMsg::FAILED}, untested73}},
      {"(PFu)", "AP0073", {{P, "AP0072", CLogMsg::PASSED}, {P, "AP0072", CLogMsg::FAILED},
                           untested73}},
      {"(s)", "AP0072; AP0073", {untested72, untested73}},
      // The reason of the run before is not this run's.
      {"()", "AP0072; AP0073", {untested72, untested73}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.given);
    capture.clear();
    EXPECT_TRUE(run("Untested Reason Test", row.given));
    std::vector<std::string> warnings;
    for (const auto& line : capture.lines())
      if (line.level == CLogMsg::WRN) warnings.push_back(line.text);
    EXPECT_EQ(warnings, std::vector<std::string>{kNoVerdictLine + std::string(row.line)});
    // The reason travels in the line only: the UNTESTED verdicts are still the sweep's.
    EXPECT_EQ(capture.verdicts(), row.sent);
  }
}

// A requirement the test's map holds twice is one requirement: once judged, it is not among those
// with no verdict, and once not, it is named once.
TEST_F(RunTestTest, ARequirementListedTwiceIsSweptOnce) {
  const Verdict untested72{P, "AP0072", CLogMsg::UNTESTED};
  const struct {
    const char* given;
    const char* line;
    std::vector<Verdict> sent;
  } rows[] = {
      {"(F)", "AP0073", {{P, "AP0072", CLogMsg::FAILED}, {P, "AP0073", CLogMsg::UNTESTED}}},
      {"(P)", "AP0073", {{P, "AP0072", CLogMsg::PASSED}, {P, "AP0073", CLogMsg::UNTESTED}}},
      {"(U)", "AP0072 (first); AP0073", {untested72, {P, "AP0073", CLogMsg::UNTESTED}}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.given);
    capture.clear();
    EXPECT_TRUE(run("Requirement Listed Twice Test", row.given));
    std::vector<std::string> warnings;
    for (const auto& line : capture.lines())
      if (line.level == CLogMsg::WRN) warnings.push_back(line.text);
    EXPECT_EQ(warnings, std::vector<std::string>{kNoVerdictLine + std::string(row.line)});
    EXPECT_EQ(capture.verdicts(), row.sent);
  }
}

// A test the test manager does not run (a name it needs was answered empty) ends as a run without a
// verdict ends: its requirements UNTESTED, the reason at ERR, the status of a missing parameter.
TEST_F(RunTestTest, ATestEndedWithoutRunningGivesNoVerdict) {
  resetReqUsage("Reporting Test");
  endTestWithoutVerdict("Reporting Test", "(Empty Param)", "The prompt VAR_X was answered empty.",
                        results, status);
  EXPECT_EQ(status, kCoreMissingParameter);
  const std::vector<Line> expected = {
      {CLogMsg::INF, "Reporting Test ((Empty Param))"},
      {CLogMsg::ERR, "The prompt VAR_X was answered empty."},
      {CLogMsg::WRN, kNoVerdictLine + std::string("AP0072 (the test was not run); AP0073 (the "
                                                  "test was not run)")},
      {CLogMsg::INF, "Test Failed with status: 0x00010009"},
  };
  EXPECT_EQ(capture.lines(), expected);
  EXPECT_EQ(capture.verdicts(), (std::vector<Verdict>{{P, "AP0072", CLogMsg::UNTESTED},
                                                      {P, "AP0073", CLogMsg::UNTESTED}}));
  EXPECT_EQ(currentTestName(), "Reporting Test");
}

// A requirement found FAILED in a run is never reported PASSED later in it; each run starts afresh.
TEST_F(RunTestTest, NoPassedAfterAFailedInOneRun) {
  const auto F = CLogMsg::FAILED;
  const auto Ok = CLogMsg::PASSED;
  const struct {
    const char* given;
    std::vector<Verdict> sent;
  } rows[] = {
      {"(PP)", {{P, "AP0072", Ok}, {P, "AP0072", Ok}}},
      {"(PF)", {{P, "AP0072", Ok}, {P, "AP0072", F}}},
      {"(FP)", {{P, "AP0072", F}}},
      {"(FPF)", {{P, "AP0072", F}, {P, "AP0072", F}}},
      {"(P)", {{P, "AP0072", Ok}}},  // the FAILED of the run before is not this run's
      {"(fP)", {{S, "AP0072", F}, {P, "AP0072", Ok}}},
      {"(Fp)", {{P, "AP0072", F}, {S, "AP0072", Ok}}},
      {"(fp)", {{S, "AP0072", F}, {P, "AP0072", CLogMsg::UNTESTED}}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.given);
    capture.clear();
    EXPECT_TRUE(run("Verdict Sequence Test", row.given));
    EXPECT_EQ(capture.verdicts(), row.sent);
  }
}

TEST_F(RunTestTest, DuplicateRegistrationKeepsFirstCreatorAndLogsOnce) {
  EXPECT_TRUE(factoryTestNameCheck("CorePlugin - Passing Test"));
  EXPECT_FALSE(factoryTestNameCheck("Passing Test"));
  EXPECT_TRUE(run("Passing Test", ""));
  EXPECT_EQ(status, 0u);

  std::ifstream file(plugin().fsDirectory.path() + "/Err.txt");
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_EQ(text.str(), "Failed to insert CorePlugin - Passing Test\n");
}

TEST_F(RunTestTest, ResetsTheCallersResultsFirst) {
  results.SetStatusCode(0x42);
  results << CLogMsg::WRN << "unfinished line";
  run("Passing Test", "");
  const auto lines = capture.lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), (Line{CLogMsg::INF, "Passing Test ()"}));
  EXPECT_EQ(results.StatusCode(), 0u);
}
}  // namespace
