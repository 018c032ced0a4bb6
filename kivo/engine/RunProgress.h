#pragma once
// How far a run is: which test of how many runs, the time since the run began, and how long the
// rest will take. The estimate adds, for each test still to run, the time it took when it last
// ran on this station, else the time the station ships for it (TestTimes); a test timed by
// neither counts as the mean of those that were, and an estimate with many such tests left says
// it is rough. The times are scaled by the pace of this run so far (the tests it ran against the
// times expected of them), so that a radio slower or faster than the one timed is estimated by
// what it does now. A test that runs past its time counts what it has overrun once more, so that
// the estimate grows while it overruns rather than stands still. The run engine tells it when
// each test begins and ends, on the worker thread; the windows and the headless run read it on
// theirs.
#include <chrono>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "TestTimes.h"

class CSectionNode;
class CTestNode;

class RunProgress {
 public:
  using Clock = std::chrono::steady_clock;

  struct Snapshot {
    bool underWay = false;  // from the plan to the run's end
    // The test under way, or the last one begun, counted from 1 (0 before the first).
    std::size_t number = 0;
    std::size_t total = 0;
    // The test under way; none between tests. Only compared, never followed, off the worker.
    const CTestNode* test = nullptr;
    std::string testName;
    Clock::duration elapsed{};
    std::optional<Clock::duration> left;
    // The tests left (the one under way included) and how many of them no time stands for.
    std::size_t testsLeft = 0;
    std::size_t untimedLeft = 0;
    bool rough() const { return untimedLeft * 4 > testsLeft; }
  };

  // Every selected test of the tree in the order a run meets it, a looping one once per pass.
  void Plan(const CSectionNode* root, Clock::time_point now);
  void TestStarted(const CTestNode& test, Clock::time_point now);
  // ranItsCourse: the test ended with status 0 or gave a verdict. Only such a test's time from
  // its start to now replaces a time held for it; one cut short (a failed precondition, an
  // answer missing) is kept only for a test no time stands for yet.
  void TestEnded(const CTestNode& test, Clock::time_point now, bool ranItsCourse = true);
  void RunEnded(Clock::time_point now);
  Snapshot Take(Clock::time_point now) const;
  // The planned tests not yet begun, in run order.
  std::vector<const CTestNode*> Remaining() const;

  TestTimes Times() const;
  void SetTimes(TestTimes times);

  // "Test 12 of 241 (Device usageState Attribute), elapsed 0:04:10, about 0:20:15 left".
  static std::string Text(const Snapshot& snapshot);
  // H:MM:SS.
  static std::string ClockText(Clock::duration duration);

 private:
  struct Planned {
    const CTestNode* test;
    std::string key;
  };

  void Estimate(Clock::time_point now, Snapshot& snapshot) const;

  mutable std::mutex mutex_;
  TestTimes times_;
  std::vector<Planned> plan_;
  bool underWay_ = false;
  // The plan's index of the next test to begin.
  std::size_t next_ = 0;
  const CTestNode* running_ = nullptr;
  std::string runningName_;
  // The time expected of the test under way when it began, if any stood for it.
  std::optional<Clock::duration> runningExpected_;
  // This run's tests that had a time when they began: what they took and what was expected.
  Clock::duration paceTook_{};
  Clock::duration paceExpected_{};
  Clock::time_point runStart_{};
  Clock::time_point runEnd_{};
  Clock::time_point testStart_{};
};
