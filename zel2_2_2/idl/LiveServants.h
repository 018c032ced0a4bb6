#pragma once
// How many of the station's servants exist in this process. Every servant class holds one Mark;
// tests read the count to show that nothing they made outlives them.
#include <atomic>

class LiveServants {
 public:
  class Mark {
   public:
    Mark() { ++count_; }
    Mark(const Mark&) { ++count_; }
    Mark& operator=(const Mark&) = default;
    ~Mark() { --count_; }
  };

  static int count() { return count_.load(); }

 private:
  static inline std::atomic<int> count_{0};
};
