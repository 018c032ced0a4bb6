// A step's status history: codes logged as they fail, the last failing code kept, watched codes
// explained first.
#include <gtest/gtest.h>

#include "Core.h"
#include "MessageCapture.h"
#include "Utils/TestStatus.h"

namespace {

using Line = MessageCapture::Line;

// Each test pushes codes into a TestStatus and compares the lines written with the texts
// registered here. SetUp runs before every test, so the same two codes are added to the shared
// CStatus instance repeatedly.
class TestStatusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CStatus::instance()->add(0x7C0001, "First failure.");
    CStatus::instance()->add(0x7C0002, "Watched failure.");
  }
  MessageCapture capture;
};

TEST_F(TestStatusTest, ZeroIsNotAFailureAndTheLastFailureStays) {
  TestStatus status;
  EXPECT_EQ(status.push(0), 0);
  EXPECT_EQ(status.top(), 0);
  EXPECT_TRUE(0 == status);
  EXPECT_TRUE(capture.lines().empty());

  EXPECT_EQ(status.push(0x7C0001), 0x7C0001);
  // push hands back the code it was given, not the one kept: here it returns 0 while top stays at
  // 0x7C0001.
  EXPECT_EQ(status.push(0), 0);
  EXPECT_EQ(status.top(), 0x7C0001);
  EXPECT_TRUE(status != 0);
  EXPECT_TRUE(0 != status);
  EXPECT_FALSE(0 == status);
  EXPECT_EQ(capture.lines(), (std::vector<Line>{{CLogMsg::ERR, "First failure."}}));
}

TEST_F(TestStatusTest, AWatchedCodeIsExplainedBeforeItsError) {
  TestStatus status;
  status.watchCode(0x7C0002);
  status.push(0x7C0002);  // no watch text yet: the error alone
  status.setWatchMessage("The wait may be too short.\nSecond line.");
  // The text is split at its newline into two WRN lines, both ahead of the ERR line.
  status.push(0x7C0002);
  status.push(0x7C0001);  // not watched
  EXPECT_EQ(capture.lines(), (std::vector<Line>{{CLogMsg::ERR, "Watched failure."},
                                                {CLogMsg::WRN, "The wait may be too short."},
                                                {CLogMsg::WRN, "Second line."},
                                                {CLogMsg::ERR, "Watched failure."},
                                                {CLogMsg::ERR, "First failure."}}));
}

TEST_F(TestStatusTest, AddingAnotherHistoryTakesItsCodesWatchesAndText) {
  TestStatus status;
  status.push(0x7C0001);
  status.setWatchMessage("mine");
  // An empty history has no failure to pass on, so the sum keeps 0x7C0001.
  EXPECT_EQ(status += TestStatus(), 0x7C0001);

  TestStatus other;
  other.watchCode(0x7C0002);
  other.setWatchMessage("theirs");
  other.push(0x7C0002);
  // Drops the lines written by the pushes above, so that the next check sees only what adding
  // writes.
  capture.clear();
  EXPECT_EQ(status += other, 0x7C0002);
  EXPECT_TRUE(capture.lines().empty());  // adding writes nothing
  // status never watched this code itself: the WRN line proves the watch came over from other, and
  // its text that "theirs" replaced "mine".
  status.push(0x7C0002);
  EXPECT_EQ(capture.lines(),
            (std::vector<Line>{{CLogMsg::WRN, "theirs"}, {CLogMsg::ERR, "Watched failure."}}));
}

}  // namespace
