#pragma once
// How the station waits for the radio. A delay is the longest a radio may take to show what a test
// waits for. A test that waits for something to appear looks at once and again at short intervals,
// and goes on as soon as it is there, looking a last time when the whole delay has passed; a test
// that checks that something does not appear waits the whole delay. Both go through the station's
// one wait scale.
#include <chrono>
#include <functional>

class Wait {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::milliseconds kInterval{200};

  // True as soon as seen() holds, false when it still does not once the delay has passed.
  static bool until(std::chrono::milliseconds operatorDelay, const std::function<bool()>& seen);
  static void whole(std::chrono::milliseconds operatorDelay);
  // until() and whole() for a wait already scaled.
  static bool untilWithin(Clock::duration wait, const std::function<bool()>& seen);
  static void wholeWithin(Clock::duration wait);

  // The same wait on a clock and a sleep of the caller's, with the delay as given (not scaled).
  struct Timing {
    std::function<Clock::time_point()> now;
    std::function<void(Clock::duration)> sleep;
  };
  static bool until(Clock::duration delay, const std::function<bool()>& seen, const Timing& timing,
                    Clock::duration interval = kInterval);
};
