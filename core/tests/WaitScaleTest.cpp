/*
 * Checks how KIVO_WAIT_SCALE stretches or shrinks a wait of 100 ms, and that a change after the
 * first use has no effect. Each case sets the variable and starts a child process, which scales
 * the wait twice and hands the result back as its exit status.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "WaitScale.h"

namespace {
struct ScaleCase {
  const char* value;  // null: unset
  // Expected milliseconds, carried by an exit status: it must lie between 0 and 254, as 255
  // reports that the two readings differed.
  int scaledOf100;
};

// Streaming a null char pointer is undefined, so the unset case prints a word of its own.
void PrintTo(const ScaleCase& c, std::ostream* out) { *out << (c.value ? c.value : "(unset)"); }

class Scale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(Scale, ReadFromTheEnvironmentOnce) {
  // The factor is read once per process: each value is tried in a fresh process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const ScaleCase& c = GetParam();
  if (c.value)
    setenv("KIVO_WAIT_SCALE", c.value, 1);
  else
    unsetenv("KIVO_WAIT_SCALE");
  EXPECT_EXIT(
      {
        const auto first = scaledWait(std::chrono::milliseconds(100)).count();
        setenv("KIVO_WAIT_SCALE", "3", 1);
        const auto again = scaledWait(std::chrono::milliseconds(100)).count();
        std::exit(first == again ? static_cast<int>(first) : 255);
      },
      ::testing::ExitedWithCode(c.scaledOf100), "");
}

// Zero is a valid factor and removes the wait, while negative, infinite, hexadecimal or partly
// numeric text leaves it at 100.
INSTANTIATE_TEST_SUITE_P(Values, Scale,
                         ::testing::Values(ScaleCase{nullptr, 100}, ScaleCase{"", 100},
                                           ScaleCase{"0.01", 1}, ScaleCase{"0.5", 50},
                                           ScaleCase{"2", 200}, ScaleCase{"0", 0},
                                           ScaleCase{"-1", 100}, ScaleCase{"abc", 100},
                                           ScaleCase{"1.5x", 100}, ScaleCase{"inf", 100},
                                           ScaleCase{"0x2", 100}, ScaleCase{"1.2.3", 100}));
}  // namespace
