// The worker and the ORB's threads report through Core at the same moment; nothing may be lost.
#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "Core.h"
#include "MessageCapture.h"

namespace {
// Both threads run the same lambda against one capture, so the expected totals are exact: 2 x 2000
// = 4000 lines, as many verdicts, and a usage count of 4000.
TEST(Threads, TwoThreadsReportAtOnce) {
  const int perThread = 2000;
  addReqTestPair("AP0072", "Threaded Test");
  setTestName("Threaded Test");
  MessageCapture capture;
  auto report = [&](const char* who) {
    // Each thread builds its own stream object, so they meet only in what lies behind it.
    CResultsString results;
    for (int i = 0; i < perThread; ++i) {
      results << CLogMsg::INF << who << " line " << i << "\n";
      results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, "AP0072", CLogMsg::PASSED);
      // Both threads add the same 2000 codes, 0x200000 to 0x2007CF, each with its own text.
      CStatus::instance()->add(0x200000u + static_cast<uint32_t>(i), who);
    }
  };
  ::testing::internal::CaptureStdout();  // the second thread's duplicate rows
  std::thread worker(report, "worker");
  std::thread orb(report, "orb");
  // Both threads must have ended before stdout is restored and the totals are read.
  worker.join();
  orb.join();
  ::testing::internal::GetCapturedStdout();

  EXPECT_EQ(capture.lines().size(), 2u * perThread);
  EXPECT_EQ(capture.verdicts().size(), 2u * perThread);
  const auto numbers = capture.sequenceNumbers();
  // A set drops repeats, so equal sizes mean that no sequence number was given twice.
  EXPECT_EQ(std::set<int32_t>(numbers.begin(), numbers.end()).size(), numbers.size());
  int usage = 0;
  ASSERT_TRUE(testReqGetUsageByName("Threaded Test", "AP0072", usage));
  EXPECT_EQ(usage, 2 * perThread);
  // Either thread may win the code, but the text must be one whole name, not a mixture.
  const std::string text = getStatusString(0x200000u);
  EXPECT_TRUE(text == "worker" || text == "orb") << text;
}
}  // namespace
