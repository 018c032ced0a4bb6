#include "RadioCalls.h"

#include <gtest/gtest.h>

#include <thread>

#include "LoopbackOrb.h"

namespace {

using namespace std::chrono_literals;

TEST(RadioCallsTest, OnlyTheLogsReadsAndTheOrbsQuestionsLeaveTheClockAlone) {
  struct Case {
    const char* operation;
    bool onlyReads;
  };
  const Case cases[] = {
      {"get_n_records", true},      {"retrieve_records_by_level", true},
      {"get_availability_status", true}, {"_is_a", true},
      {"_non_existent", true},      {"write_records", false},
      {"set_max_size", false},      {"clear_log", false},
      {"_get_identifier", false},   {"_set_label", false},
      {"configure", false},         {"get_n_records_and_more", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.onlyReads, RadioCalls::onlyReads(c.operation)) << c.operation;
  EXPECT_FALSE(RadioCalls::onlyReads(nullptr));
}

// One process per test case (ctest): the watch starts, or not, in each.
TEST(RadioCallsTest, UnwatchedEveryWaitIsWhole) {
  RadioCalls::noteCall("configure");
  EXPECT_FALSE(RadioCalls::started());
  EXPECT_EQ(RadioCalls::Clock::duration(10s), RadioCalls::leftOf(10s));
}

TEST(RadioCallsTest, TheDelayRunsFromTheLastCallThatMayWrite) {
  LoopbackOrb::instance();
  RadioCalls::start();
  ASSERT_TRUE(RadioCalls::started());
  EXPECT_FALSE(RadioCalls::lastThatMayWrite());
  EXPECT_EQ(RadioCalls::Clock::duration::zero(), RadioCalls::leftOf(10s));

  RadioCalls::noteCall("configure");
  const RadioCalls::Clock::time_point called = *RadioCalls::lastThatMayWrite();
  std::this_thread::sleep_for(50ms);
  const RadioCalls::Clock::duration left = RadioCalls::leftOf(10s);
  EXPECT_LE(left, RadioCalls::Clock::duration(10s - 50ms));
  EXPECT_GT(left, RadioCalls::Clock::duration(5s));

  RadioCalls::noteCall("retrieve_records");
  EXPECT_EQ(called, *RadioCalls::lastThatMayWrite());
  EXPECT_EQ(RadioCalls::Clock::duration::zero(), RadioCalls::leftOf(40ms));
}

}  // namespace
