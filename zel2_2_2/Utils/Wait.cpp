/*
 * Waits a whole delay or polls a condition until it holds. An operatorDelay goes through
 * scaledWait exactly once, while the Within forms take their wait as already scaled; both polling
 * forms end in the loop that runs on a Timing.
 */
#include "Utils/Wait.h"

#include <algorithm>
#include <thread>

#include "WaitScale.h"

namespace {

const Wait::Timing kRealTime = {[] { return Wait::Clock::now(); },
                                [](Wait::Clock::duration d) { std::this_thread::sleep_for(d); }};

}  // namespace

bool Wait::until(std::chrono::milliseconds operatorDelay, const std::function<bool()>& seen) {
  return until(scaledWait(operatorDelay), seen, kRealTime);
}

bool Wait::untilWithin(Clock::duration wait, const std::function<bool()>& seen) {
  return until(wait, seen, kRealTime);
}

void Wait::wholeWithin(Clock::duration wait) { std::this_thread::sleep_for(wait); }

void Wait::whole(std::chrono::milliseconds operatorDelay) {
  std::this_thread::sleep_for(scaledWait(operatorDelay));
}

// With a 500 ms delay and a 200 ms interval, it looks at about 0, 200, 400 and 500 ms, the last
// sleep being cut to the 100 ms left. A zero delay still gets one look.
bool Wait::until(Clock::duration delay, const std::function<bool()>& seen, const Timing& timing,
                 Clock::duration interval) {
  const Clock::time_point end = timing.now() + delay;
  for (;;) {
    if (seen()) return true;
    const Clock::time_point now = timing.now();
    if (now >= end) return false;
    timing.sleep(std::min(interval, end - now));
  }
}
