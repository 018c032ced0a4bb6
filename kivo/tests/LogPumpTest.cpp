/*
 * Checks which log entries each level lets through and how the pump carries them from the store to
 * the window. The pump reads entries from the store's cursor onwards, drops those the level hides,
 * gathers the rest into a batch and hands each batch to the append callback. A batch leaves when
 * it holds 30 entries or, if shorter, when no further log message is pending. The cursor and the
 * unfinished batch outlive a call, so showing the log again under another level means setting the
 * cursor back and discarding what still waits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CLogLevelFilter.h"
#include "CLogMsgs.h"
#include "CLogPump.h"

namespace {
struct FilterCase {
  const char* level;
  const char* entry;
  bool shown;
};

class LevelFilterTest : public ::testing::TestWithParam<FilterCase> {};

// Each step from "FS Debug" to "Error" hides more: first FSD, then DBG, then INF and the secondary
// requirements. The filter looks for words to hide, not for words to let through, so text without
// a level word is shown even at the strictest level.
INSTANTIATE_TEST_SUITE_P(
    Levels, LevelFilterTest,
    ::testing::Values(
        FilterCase{"FS Debug", "(1) FSD: open\n", true},
        FilterCase{"FS Debug", "(1) DBG: x\n", true}, FilterCase{"Debug", "(1) FSD: open\n", false},
        FilterCase{"Debug", "(1) DBG: x\n", true}, FilterCase{"Info", "(1) DBG: x\n", false},
        FilterCase{"Info", "(1) INF: step\n", true},
        FilterCase{"Info", "REQ: SECONDARY_REQUIREMENT: OE1 PASSED\n", true},
        FilterCase{"Error", "(1) INF: step\n", false},
        FilterCase{"Error", "REQ: SECONDARY_REQUIREMENT: OE1 PASSED\n", false},
        FilterCase{"Error", "REQ: PRIMARY_REQUIREMENT: OE1 PASSED\n", true},
        FilterCase{"Error", "(1) WRN: w\n", true}, FilterCase{"Error", "(1) ERR: e\n", true},
        // An entry is tested as a whole: one hidden word anywhere hides all its lines.
        FilterCase{"Error", "(1) ERR: e\n(2) DBG: d\n", false},
        // Any other level, the empty one included, acts as "Error".
        FilterCase{"", "(1) INF: step\n", false}, FilterCase{"debug", "(1) DBG: x\n", false},
        FilterCase{"", "Log text without a level\n", true}));

TEST_P(LevelFilterTest, ShowsWhatTheLevelAllows) {
  const FilterCase& c = GetParam();
  EXPECT_EQ(CLogLevelFilter::Shows(c.level, c.entry), c.shown);
}

// Indexes 0 to 3 must survive the way to a name and back. A name that is no level gets 3 instead
// of an error.
TEST(LevelFilter, ComboIndexAndNameAgree) {
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(CLogLevelFilter::LevelIndex(CLogLevelFilter::LevelName(i)), i);
  EXPECT_EQ(CLogLevelFilter::LevelIndex("Anything"), 3);
}

class LogPumpTest : public ::testing::Test {
 protected:
  CLogMsgs store;
  CLogPump pump;
  std::vector<std::string> appended;
  // Each call adds one element, so the size of appended is the number of batches sent and not of
  // entries.
  CLogPump::Append append = [this](const std::string& text) { appended.push_back(text); };

  // Numbering starts at 0 on every call, so entries of two calls can carry the same number.
  void AddEntries(int n, const char* level) {
    for (int i = 0; i < n; ++i)
      store.Add(std::string("(") + std::to_string(i) + ") " + level + ": e\n");
  }
  // Counts entries as well as lines here, since AddEntries ends each entry with its only newline.
  static int Lines(const std::string& s) {
    return static_cast<int>(std::count(s.begin(), s.end(), '\n'));
  }
};

TEST_F(LogPumpTest, BurstGoesOutThirtyAtATimeAndTheTailWaitsForTheQueueToEmpty) {
  AddEntries(65, "INF");
  // 65 entries make two full batches, and the last 5 are held because another message is said to
  // be pending.
  pump.PumpLog(store, "Info", /*logMessagePending=*/true, append);
  ASSERT_EQ(appended.size(), 2u);
  EXPECT_EQ(Lines(appended[0]), 30);
  EXPECT_EQ(Lines(appended[1]), 30);
  EXPECT_EQ(Lines(pump.PendingBatch()), 5);

  // The counter carries over: 25 more complete the next batch of 30.
  AddEntries(26, "INF");
  // The 5 held and the 26 new ones make 31: one batch of 30 goes out and the last entry, number 25
  // of the second call, waits.
  pump.PumpLog(store, "Info", true, append);
  ASSERT_EQ(appended.size(), 3u);
  EXPECT_EQ(Lines(appended[2]), 30);

  // The store has nothing new, but with no message pending the waiting entry is sent.
  pump.PumpLog(store, "Info", false, append);
  ASSERT_EQ(appended.size(), 4u);
  EXPECT_EQ(appended[3], "(25) INF: e\n");
  EXPECT_TRUE(pump.PendingBatch().empty());
}

TEST_F(LogPumpTest, FilteredEntriesAreNotCountedAndRefilterShowsTheStoreAgain) {
  AddEntries(40, "DBG");
  AddEntries(2, "ERR");
  pump.PumpLog(store, "Error", false, append);
  ASSERT_EQ(appended.size(), 1u);
  EXPECT_EQ(appended[0], "(0) ERR: e\n(1) ERR: e\n");

  // Reading starts over at the first entry, so the 40 DBG entries skipped before are now shown
  // with the 2 ERR ones, 42 lines in two batches.
  store.SetCursor(0);
  pump.PumpLog(store, "Debug", false, append);
  ASSERT_EQ(appended.size(), 3u);
  EXPECT_LE(Lines(appended[1]), 30);
  EXPECT_EQ(Lines(appended[1]) + Lines(appended[2]), 42);

  // Nothing new: nothing appended.
  pump.PumpLog(store, "Debug", false, append);
  EXPECT_EQ(appended.size(), 3u);
}

TEST_F(LogPumpTest, RefilterAfterDiscardShowsAWaitingTailOnce) {
  AddEntries(3, "ERR");
  pump.PumpLog(store, "Error", true, append);
  EXPECT_TRUE(appended.empty());
  // Without this the 3 held entries would go out beside the same 3 read again from the store.
  pump.DiscardBatch();
  store.SetCursor(0);
  pump.PumpLog(store, "Info", false, append);
  ASSERT_EQ(appended.size(), 1u);
  EXPECT_EQ(Lines(appended[0]), 3);
}

TEST(LogMsgs, CursorWalksTheEntriesAndClearStartsOver) {
  CLogMsgs store;
  store.Add("a\nb\n");
  store.Add(std::string("c"));
  std::string entry;
  ASSERT_TRUE(store.GetNext(entry));
  EXPECT_EQ(entry, "a\nb\n");
  ASSERT_TRUE(store.GetNext(entry));
  EXPECT_EQ(entry, "c");
  EXPECT_FALSE(store.GetNext(entry));
  // A failed GetNext leaves the caller's string as it was.
  EXPECT_EQ(entry, "c");
  store.Clear();
  EXPECT_EQ(store.GetCursor(), 0);
  EXPECT_FALSE(store.GetNext(entry));
}
}  // namespace
