#include "RunProgress.h"

#include <algorithm>
#include <cstdio>

#include "CSectionNode.h"
#include "CTestNode.h"

namespace {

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
  runStart_ = runEnd_ = testStart_ = now;
}

void RunProgress::TestStarted(const CTestNode& test, Clock::time_point now) {
  std::lock_guard<std::mutex> lock(mutex_);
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
  testStart_ = now;
}

void RunProgress::TestEnded(const CTestNode& test, Clock::time_point now) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (running_ != &test) return;
  times_.Record(plan_[next_ - 1].key, now - testStart_);
  running_ = nullptr;
  runningName_.clear();
}

void RunProgress::RunEnded(Clock::time_point now) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!underWay_) return;
  underWay_ = false;
  running_ = nullptr;
  runningName_.clear();
  runEnd_ = now;
}

std::optional<RunProgress::Clock::duration> RunProgress::Estimate(Clock::time_point now) const {
  Clock::duration known{};
  long timed = 0;
  for (const Planned& planned : plan_)
    if (const auto took = times_.Find(planned.key)) {
      known += *took;
      ++timed;
    }
  if (timed == 0) return std::nullopt;
  const Clock::duration mean = known / timed;
  Clock::duration left{};
  for (std::size_t i = next_; i < plan_.size(); ++i)
    left += times_.Find(plan_[i].key).value_or(mean);
  if (running_) {
    // The test under way counts with what it has still to take; one that overran counts nothing.
    const Clock::duration expected = times_.Find(plan_[next_ - 1].key).value_or(mean);
    const Clock::duration spent = now - testStart_;
    if (expected > spent) left += expected - spent;
  }
  return left;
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
  snapshot.left = underWay_ ? Estimate(now) : Clock::duration::zero();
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
  if (!snapshot.left) return text + ", no estimate before a test has ended";
  return text + ", about " + ClockText(*snapshot.left) + " left";
}
