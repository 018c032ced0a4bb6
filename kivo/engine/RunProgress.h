#pragma once
// How far a run is: which test of how many runs, the time since the run began, and how long the
// rest will take. The estimate adds, for each test still to run, the time it took when it last
// ran (TestTimes); a test never timed counts as the mean of those that were, so that the first
// run of a set estimates from its own first tests. The run engine tells it when each test begins
// and ends, on the worker thread; the windows and the headless run read it on theirs.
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
  };

  // Every selected test of the tree in the order a run meets it, a looping one once per pass.
  void Plan(const CSectionNode* root, Clock::time_point now);
  void TestStarted(const CTestNode& test, Clock::time_point now);
  // The test's time from its start to now is kept for later estimates.
  void TestEnded(const CTestNode& test, Clock::time_point now);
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

  std::optional<Clock::duration> Estimate(Clock::time_point now) const;

  mutable std::mutex mutex_;
  TestTimes times_;
  std::vector<Planned> plan_;
  bool underWay_ = false;
  // The plan's index of the next test to begin.
  std::size_t next_ = 0;
  const CTestNode* running_ = nullptr;
  std::string runningName_;
  Clock::time_point runStart_{};
  Clock::time_point runEnd_{};
  Clock::time_point testStart_{};
};
