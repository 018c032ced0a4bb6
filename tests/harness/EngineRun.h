#pragma once
// A test set run the way the operator's Kivo runs it, without its windows: the document loads the
// .tfx and the libraries it names, the worker starts Core's ORB against the harness's radio and
// runs every selected test. Its settings are those run.sh prepares, the radio's prompt answers
// among them; a prompt still asked takes its default, pause nodes are skipped and a test's message
// box is closed at once. KIVO_FS_DIRECTORY must name the station directory first.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "StationHarness.h"

class EngineRun {
 public:
  struct TestResult {
    std::string name;
    std::string parameters;
    uint32_t status = 0;
    // The sections that hold the test, outermost first, joined by "/".
    std::string section;
    std::chrono::steady_clock::duration elapsed{};
    // As the station keeps the test's time (TestTimes::KeyOf); empty for the ORB start-up.
    std::string timesKey;
  };
  struct Prompt {
    std::string variable;
    // How many tests (orbInit included) had started when it was asked.
    std::size_t testsStarted = 0;
  };
  struct Result {
    // The error boxes the document and the worker showed.
    std::vector<std::string> errors;
    // Tests the libraries registered that the test set does not hold (the "Phantoms" section).
    std::vector<std::string> phantoms;
    // The run ended (run complete or paused) within the time allowed.
    bool completed = false;
    // The run-complete message said a test or the ORB start-up failed.
    bool failed = false;
    // Its line naming the devices the run left otherwise than it found them (DeviceCensus).
    std::string devicesLeft;
    // In run order; the ORB start-up comes first as "orbInit".
    std::vector<TestResult> tests;
    std::vector<Prompt> prompts;
    // The captions of the message boxes the tests showed.
    std::vector<std::string> dialogs;
    std::vector<StationHarness::Verdict> verdicts;
    std::vector<StationHarness::Line> lines;
  };

  static Result run(StationHarness& harness, const std::string& testSet,
                    std::chrono::seconds limit);

  // A test the set selects, as its run would call it.
  struct SelectedTest {
    std::string name;
    // With each prompt variable given its prompt's default, as the operator's run with the
    // settings run.sh prepares passes them.
    std::string parameters;
    // The sections that hold the test, outermost first, joined by "/".
    std::string section;
  };
  // The tests the set selects, in its order; throws std::runtime_error when it does not load.
  static std::vector<SelectedTest> selectedTests(const std::string& testSet);
};
