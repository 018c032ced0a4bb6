#pragma once
// How long a log-service wrapper waits before a query that reads, counts or measures records: a log
// service may make a record visible some time after it was written. The operator's delay is set in
// seconds; the wait itself goes through the station's one wait scale.
#include <cstdint>

class CResultsString;
class TestStatus;

class LogDelay {
 public:
  static constexpr uint32_t kDefaultMilliseconds = 10000;
  // A wait longer than this would hold the station for hours on a typing slip.
  static constexpr unsigned long kLongestSeconds = 600;

  // A delay under the default warns, and arms status so that a missing record later names the
  // short delay as a likely cause. A delay over the longest is held to the longest, with a warning.
  void set(unsigned long seconds, TestStatus& status);
  // The delay line, then the wait; also when the delay is 0.
  void wait(CResultsString& results) const;

 private:
  uint32_t milliseconds_ = kDefaultMilliseconds;
};
