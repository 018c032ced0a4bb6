// A wait for something to appear goes on as soon as it is there and looks a last time once the
// whole delay has passed; it never waits longer than the delay, nor stops looking sooner.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "Utils/Wait.h"

namespace {

using std::chrono::milliseconds;

TEST(WaitTest, LooksUntilSeenOrTheWholeDelayHasPassed) {
  const struct {
    const char* what;
    milliseconds delay;
    int seenAtLook;  // the look (from 1) that sees it; 0: never
    bool seen;
    milliseconds waited;  // on the fake clock
    int looks;
  } rows[] = {
      {"there at once", milliseconds(10000), 1, true, milliseconds(0), 1},
      {"there after a few intervals", milliseconds(10000), 4, true, milliseconds(600), 4},
      {"never there: the whole delay, then a last look", milliseconds(10000), 0, false,
       milliseconds(10000), 51},
      {"there only at the last look", milliseconds(10000), 51, true, milliseconds(10000), 51},
      {"a delay shorter than an interval", milliseconds(50), 0, false, milliseconds(50), 2},
      {"no delay: one look", milliseconds(0), 0, false, milliseconds(0), 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    Wait::Clock::time_point now{};
    const Wait::Clock::time_point start = now;
    std::vector<Wait::Clock::duration> sleeps;
    const Wait::Timing timing = {[&] { return now; },
                                 [&](Wait::Clock::duration d) {
                                   sleeps.push_back(d);
                                   now += d;
                                 }};
    int looks = 0;
    const bool seen = Wait::until(
        row.delay, [&] { return ++looks == row.seenAtLook; }, timing);
    EXPECT_EQ(row.seen, seen);
    EXPECT_EQ(row.looks, looks);
    EXPECT_EQ(row.waited, now - start);
    for (const auto& sleep : sleeps) EXPECT_LE(sleep, Wait::kInterval);
  }
}
}  // namespace
