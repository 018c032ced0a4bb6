/*
 * Flattens the test tree into a list of test starts, follows the run along that list and turns
 * stored test times into an estimate of the time left. Plan comes first, as it resets the
 * position, the pace and the clock marks; TestStarted and TestEnded then take turns until
 * RunEnded. One mutex guards the state they share, so Take and Remaining can read it while the run
 * goes on. A time recorded by TestEnded already serves later estimates of the same run.
 */
#include "RunProgress.h"

#include <algorithm>
#include <cstdio>

#include "CSectionNode.h"
#include "CTestNode.h"

namespace {

// An unselected section hides its whole subtree, whatever the state of the tests in it. Loops
// multiply: a section looping 2 times around a test looping 3 times gives 6 entries with the same
// pointer. A loop count of 0 still gives one pass.
void planSection(const CSectionNode& section, std::vector<const CTestNode*>& into) {
  if (section.GetCheckState() == CConfigNode::UNSELECTED) return;
  for (uint32_t pass = 0; pass < std::max<uint32_t>(section.GetLoopCount(), 1); ++pass)
    for (const CConfigNode* child = section.GetFirstChild(); child; child = child->GetNext()) {
      if (child->GetNodeType() == CConfigNode::SECTION) {
        planSection(*static_cast<const CSectionNode*>(child), into);
      } else if (child->GetNodeType() == CConfigNode::TEST &&
                 child->GetCheckState() != CConfigNode::UNSELECTED) {
        for (uint32_t again = 0; again < std::max<uint32_t>(child->GetLoopCount(), 1); ++again)
          into.push_back(static_cast<const CTestNode*>(child));
      }
    }
}

// What the pace of a run counts before any of its own tests: a minute of tests that took exactly
// their time, so that the first tests of a run move the estimate by what they weigh, not at once.
constexpr std::chrono::seconds kPacePrior{60};
// A pace beyond these says more about a test than about the radio.
constexpr double kSlowestPace = 4.0;
constexpr double kFastestPace = 0.25;

}  // namespace

void RunProgress::Plan(const CSectionNode* root, Clock::time_point now) {
  std::vector<const CTestNode*> tests;
  if (root) planSection(*root, tests);
  std::lock_guard<std::mutex> lock(mutex_);
  plan_.clear();
  for (const CTestNode* test : tests) plan_.push_back({test, TestTimes::KeyOf(*test)});
  underWay_ = true;
  next_ = 0;
  running_ = nullptr;
  runningName_.clear();
  runningExpected_.reset();
  paceTook_ = paceExpected_ = Clock::duration::zero();
  runStart_ = runEnd_ = testStart_ = now;
}

void RunProgress::TestStarted(const CTestNode& test, Clock::time_point now) {
  std::lock_guard<std::mutex> lock(mutex_);
  // The search starts at next_ because a looping test stands in the plan once per pass. Entries
  // passed over count as behind the run: with next_ at 2 and the test found at index 5, next_
  // becomes 6.
  std::size_t at = next_;
  while (at < plan_.size() && plan_[at].test != &test) ++at;
  // A test the plan did not foresee (a tree changed under a paused run) still counts.
  if (at == plan_.size()) {
    at = next_;
    plan_.insert(plan_.begin() + static_cast<std::ptrdiff_t>(at), {&test, TestTimes::KeyOf(test)});
  }
  next_ = at + 1;
  running_ = &test;
  runningName_ = test.GetName();
  // Kept from the start of the test, because TestEnded may overwrite the stored time before it
  // compares the two for the pace.
  runningExpected_ = times_.Find(plan_[at].key);
  testStart_ = now;
}

void RunProgress::TestEnded(const CTestNode& test, Clock::time_point now, bool ranItsCourse) {
  std::lock_guard<std::mutex> lock(mutex_);
  // An end that does not match the running test is ignored. A match also means that next_ is at
  // least 1, so the index below is valid.
  if (running_ != &test) return;
  const Clock::duration took = now - testStart_;
  const std::string& key = plan_[next_ - 1].key;
  if (ranItsCourse || !times_.Find(key)) times_.Record(key, took);
  if (ranItsCourse && runningExpected_) {
    paceTook_ += took;
    paceExpected_ += *runningExpected_;
  }
  running_ = nullptr;
  runningName_.clear();
  runningExpected_.reset();
}

void RunProgress::RunEnded(Clock::time_point now) {
  std::lock_guard<std::mutex> lock(mutex_);
  // A repeated call must not move runEnd_, or the elapsed time of a finished run would grow.
  if (!underWay_) return;
  underWay_ = false;
  running_ = nullptr;
  runningName_.clear();
  runEnd_ = now;
}

// The caller must hold mutex_, as Take does; locking it again here on the same thread is not
// allowed for a std::mutex.
void RunProgress::Estimate(Clock::time_point now, Snapshot& snapshot) const {
  Clock::duration known{};
  long timed = 0;
  // The mean covers the whole plan, tests already run included, and a looping test weighs in once
  // per pass.
  for (const Planned& planned : plan_)
    if (const auto took = times_.Find(planned.key)) {
      known += *took;
      ++timed;
    }
  // The running test sits just before next_: with 5 planned, next_ at 3 and a test running, first
  // is 2 and 3 tests are left.
  const std::size_t first = running_ ? next_ - 1 : next_;
  snapshot.testsLeft = plan_.size() - first;
  for (std::size_t i = first; i < plan_.size(); ++i)
    if (!times_.Find(plan_[i].key)) ++snapshot.untimedLeft;
  if (timed == 0) return;
  const Clock::duration mean = known / timed;
  Clock::duration rest{};
  for (std::size_t i = next_; i < plan_.size(); ++i)
    rest += times_.Find(plan_[i].key).value_or(mean);
  if (running_) {
    // The test under way counts what it has still to take; once past its time, what it has
    // overrun, once more.
    const Clock::duration expected = runningExpected_.value_or(mean);
    // With 30 s expected, 10 s spent leaves 20 s to go, while 45 s spent adds the 15 s overrun.
    const Clock::duration spent = now - testStart_;
    rest += expected > spent ? expected - spent : spent - expected;
  }
  // If tests expected to take 60 s took 120 s, the pace is (120 + 60) / (60 + 60) = 1.5. The prior
  // also keeps the divisor above zero and gives a pace of 1 before any test has counted.
  const double pace = std::clamp(
      std::chrono::duration<double>(paceTook_ + kPacePrior).count() /
          std::chrono::duration<double>(paceExpected_ + kPacePrior).count(),
      kFastestPace, kSlowestPace);
  snapshot.left = std::chrono::duration_cast<Clock::duration>(rest * pace);
}

RunProgress::Snapshot RunProgress::Take(Clock::time_point now) const {
  std::lock_guard<std::mutex> lock(mutex_);
  Snapshot snapshot;
  snapshot.underWay = underWay_;
  snapshot.number = next_;
  snapshot.total = plan_.size();
  snapshot.test = running_;
  snapshot.testName = runningName_;
  snapshot.elapsed = (underWay_ ? now : runEnd_) - runStart_;
  if (underWay_)
    Estimate(now, snapshot);
  else
    snapshot.left = Clock::duration::zero();
  return snapshot;
}

std::vector<const CTestNode*> RunProgress::Remaining() const {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<const CTestNode*> remaining;
  for (std::size_t i = next_; i < plan_.size(); ++i) remaining.push_back(plan_[i].test);
  return remaining;
}

TestTimes RunProgress::Times() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return times_;
}

void RunProgress::SetTimes(TestTimes times) {
  std::lock_guard<std::mutex> lock(mutex_);
  times_ = std::move(times);
}

std::string RunProgress::ClockText(Clock::duration duration) {
  const long long seconds = std::chrono::duration_cast<std::chrono::seconds>(duration).count();
  char text[32];
  // Fractions of a second are dropped and hours are not wrapped into days: 3725 s gives 1:02:05.
  std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60,
                seconds % 60);
  return text;
}

std::string RunProgress::Text(const Snapshot& snapshot) {
  std::string text =
      "Test " + std::to_string(snapshot.number) + " of " + std::to_string(snapshot.total);
  if (!snapshot.testName.empty()) text += " (" + snapshot.testName + ")";
  text += ", elapsed " + ClockText(snapshot.elapsed);
  if (!snapshot.underWay) return text + ", run ended";
  // Estimate leaves this empty when no planned test has a time, which differs from the zero Take
  // sets after a run.
  if (!snapshot.left) return text + ", no estimate before a test has ended";
  if (!snapshot.rough()) return text + ", about " + ClockText(*snapshot.left) + " left";
  return text + ", roughly " + ClockText(*snapshot.left) + " left (a rough estimate: " +
         std::to_string(snapshot.untimedLeft) + " of the " + std::to_string(snapshot.testsLeft) +
         " tests left " + (snapshot.untimedLeft == 1 ? "was" : "were") + " never timed)";
}
