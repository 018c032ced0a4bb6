#pragma once
// How long a log-service wrapper waits before a query that reads, counts or measures records: a log
// service may make a record visible some time after it was written. The operator's delay is set in
// seconds; the wait itself goes through the station's one wait scale.
#include <cstdint>
#include <initializer_list>
#include <vector>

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
  // The delay line, then the wait; also when the delay is 0. Within a Search that already waited,
  // neither.
  void wait(CResultsString& results) const;

  // A search of the records written since a mark, through the delays of one or more wrappers: the
  // delay is there so that the radio has written its record before the station reads, so it is
  // waited once, before the search's first query, not before each query that follows.
  class Search {
   public:
    explicit Search(std::initializer_list<LogDelay*> delays);
    ~Search();
    Search(const Search&) = delete;
    Search& operator=(const Search&) = delete;

   private:
    friend class LogDelay;
    std::vector<LogDelay*> delays_;
    bool waited_ = false;
  };

 private:
  uint32_t milliseconds_ = kDefaultMilliseconds;
  Search* search_ = nullptr;
};
