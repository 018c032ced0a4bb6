#pragma once
// How long a log-service wrapper waits before a query that reads, counts or measures records: a log
// service may make a record visible some time after it was written. The operator's delay is set in
// seconds, the longest the log may take; the wait itself goes through the station's one wait scale.
// The delay runs from the station's last call that may have had the radio write (RadioCalls): what
// is still to come of it is waited, and nothing once the whole delay has passed since that call.
#include <cstdint>
#include <functional>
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
  // The delay line, then what is left of the delay; the line also when the delay is 0. Within a
  // Search that already waited, neither.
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

    // In place of the wait before the first query, for a search after one record: the delay line,
    // then seen() at once and again at short intervals until it holds, up to the whole delay;
    // what seen() does is not part of the search (it reports nothing). Within an outer search
    // (which may go on to check that something else does not appear) the outer one's whole wait.
    // Whether seen() held at its last look.
    bool waitUntil(CResultsString& results, const std::function<bool()>& seen);
    // For a search with nothing left to wait for: the test already saw in the log every record it
    // wrote and caused no other, or the read needs nothing the radio may still show (whether a
    // log the test did not unlock is off duty, which no record moves). No wait, no line.
    void skipWait() { waited_ = true; }

   private:
    friend class LogDelay;
    std::vector<LogDelay*> given_;
    std::vector<LogDelay*> delays_;
    bool waited_ = false;
  };

 private:
  // The delay line, then the whole delay, or until seen() holds when one is given: whether it held
  // at its last look. Within a Search that already waited, neither: seen() once.
  bool waitUntil(CResultsString& results, const std::function<bool()>& seen) const;

  uint32_t milliseconds_ = kDefaultMilliseconds;
  Search* search_ = nullptr;
};
