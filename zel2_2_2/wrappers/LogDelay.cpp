#include "wrappers/LogDelay.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "CResultsString.h"
#include "wrappers/LogStatusTable.h"
#include "Utils/TestStatus.h"
#include "RadioCalls.h"
#include "Utils/Wait.h"
#include "WaitScale.h"

namespace {
const unsigned long kDefaultSeconds = LogDelay::kDefaultMilliseconds / 1000;
}  // namespace

void LogDelay::set(unsigned long seconds, TestStatus& status) {
  // Its lines reach the log as they complete; the caller's results are not written.
  CResultsString results;
  // Held before the multiplication, so that no delay wraps round to a short one.
  const unsigned long held = std::min(seconds, kLongestSeconds);
  milliseconds_ = static_cast<uint32_t>(held * 1000);
  if (held < seconds) {
    results << CLogMsg::WRN << "The specified time (" << seconds
            << " seconds) for Kivo to wait before "
            << " retrieving Log Records is more than Kivo's longest wait time of "
            << kLongestSeconds << " seconds.  Kivo waits " << kLongestSeconds << " seconds.\n";
    return;
  }
  if (milliseconds_ >= kDefaultMilliseconds) return;
  results << CLogMsg::WRN << "The specified time (" << seconds
          << " seconds) for Kivo to wait before "
          << " retrieving Log Records is less than Kivo's default wait time of " << kDefaultSeconds
          << " seconds.  Test may fail because this delay is inadequate.\n";
  status.watchCode(LogStatusTable::kNoLogRecordProduced);
  status.watchCode(LogStatusTable::kNoMatchingLogRecord);
  status.setWatchMessage("The specified wait time for a Log Record to appear (" +
                         std::to_string(seconds) + " seconds) is less than Kivo's default wait " +
                         "time of " + std::to_string(kDefaultSeconds) +
                         " seconds.\nThe delay may be insufficient for a Log Record to be "
                         "available from the Log Service.");
}

void LogDelay::wait(CResultsString& results) const { waitUntil(results, nullptr); }

bool LogDelay::waitUntil(CResultsString& results, const std::function<bool()>& seen) const {
  if (search_ && search_->waited_) return !seen || seen();
  results << CLogMsg::DBG << "Delay " << milliseconds_ / 1000
          << " seconds in case a log was written.\n";
  if (search_) search_->waited_ = true;
  // The delay runs from the station's last call that may have written a record, not from here.
  const Wait::Clock::duration whole = scaledWait(std::chrono::milliseconds(milliseconds_));
  const Wait::Clock::duration left = RadioCalls::leftOf(whole);
  if (seen) return Wait::untilWithin(left, seen);
  Wait::wholeWithin(left);
  return true;
}

bool LogDelay::Search::waitUntil(CResultsString& results, const std::function<bool()>& seen) {
  if (given_.empty()) return seen();
  // Within an outer search, which may go on to check that something else does not appear.
  if (delays_.size() != given_.size()) {
    given_.front()->wait(results);
    return seen();
  }
  const LogDelay* longest = *std::max_element(
      given_.begin(), given_.end(),
      [](const LogDelay* a, const LogDelay* b) { return a->milliseconds_ < b->milliseconds_; });
  return longest->waitUntil(results, seen);
}

LogDelay::Search::Search(std::initializer_list<LogDelay*> delays) : given_(delays) {
  // A search within a search is part of the outer one.
  for (LogDelay* delay : delays) {
    if (delay->search_) continue;
    delay->search_ = this;
    delays_.push_back(delay);
  }
}

LogDelay::Search::~Search() {
  for (LogDelay* delay : delays_) delay->search_ = nullptr;
}
