// The run's progress: its plan follows the session's own walk (loops, unselected nodes), its
// estimate comes from the tests' past times or the mean of those known, and the times survive
// the settings file.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "CSectionNode.h"
#include "CTestNode.h"
#include "CTestSession.h"
#include "RunProgress.h"

namespace {

using std::chrono::seconds;
using Clock = RunProgress::Clock;

class RunProgressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    session = CTestSession::GetInstance();
    session->DeleteRoot();
    root = session->AddRootSection("Root", "", 1);
  }
  void TearDown() override { session->DeleteRoot(); }

  CTestNode* Test(CConfigNode* parent, const std::string& name, unsigned loop = 1) {
    return session->AddChildTest(parent, nullptr, name, "lib", "", "(" + name + ")", "", loop);
  }

  // The tests in the order the engine's walk hands them out.
  std::vector<CTestNode*> Walk() {
    std::vector<CTestNode*> seen;
    CConfigNode* node = nullptr;
    for (bool end = session->GetCurrentNode(node); !end; end = session->AdvanceNode()) {
      session->GetCurrentNode(node);
      if (node->GetNodeType() == CConfigNode::TEST) seen.push_back(static_cast<CTestNode*>(node));
    }
    session->ResetNodes();
    return seen;
  }

  CTestSession* session = nullptr;
  CSectionNode* root = nullptr;
  const Clock::time_point start{};
};

TEST_F(RunProgressTest, ThePlanCountsTheTestsTheWalkRunsInItsOrder) {
  CSectionNode* twice = session->AddChildSection(root, nullptr, "Twice", "", 2);
  Test(twice, "A");
  Test(twice, "B", 3)->SetCheckState(CConfigNode::UNSELECTED);
  session->AddChildPrompt(twice, nullptr, "VAR_X", "x?", "1");
  CSectionNode* inner = session->AddChildSection(twice, nullptr, "Inner", "", 1);
  Test(inner, "C", 2);
  CSectionNode* off = session->AddChildSection(root, nullptr, "Off", "", 1);
  Test(off, "D");
  off->SetCheckState(CConfigNode::UNSELECTED);
  Test(root, "E");

  const std::vector<CTestNode*> walk = Walk();
  ASSERT_EQ(walk.size(), 7u);  // (A, C, C) twice, then E
  RunProgress progress;
  progress.Plan(root, start);
  for (std::size_t i = 0; i < walk.size(); ++i) {
    progress.TestStarted(*walk[i], start);
    const RunProgress::Snapshot snapshot = progress.Take(start);
    EXPECT_EQ(snapshot.number, i + 1);
    EXPECT_EQ(snapshot.total, walk.size());
    EXPECT_EQ(snapshot.test, walk[i]);
    progress.TestEnded(*walk[i], start);
    EXPECT_EQ(progress.Take(start).test, nullptr);
  }
}

TEST_F(RunProgressTest, TheEstimateAddsPastTimesAndTheMeanOfThemForTestsNeverTimed) {
  CTestNode* a = Test(root, "A");
  CTestNode* b = Test(root, "B");
  Test(root, "C");
  RunProgress progress;
  progress.Plan(root, start);
  // Nothing known: no figure rather than a wrong one.
  EXPECT_FALSE(progress.Take(start).left.has_value());

  progress.TestStarted(*a, start);
  EXPECT_FALSE(progress.Take(start + seconds(5)).left.has_value());
  progress.TestEnded(*a, start + seconds(10));
  // B and C count as the mean of what is known: A's 10 s.
  EXPECT_EQ(progress.Take(start + seconds(10)).left, Clock::duration(seconds(20)));

  // A later run knows A and B; C is their mean, and the test under way counts what it has left.
  TestTimes times = progress.Times();
  times.Record(TestTimes::KeyOf(*b), seconds(30));
  progress.SetTimes(times);
  progress.Plan(root, start);
  EXPECT_EQ(progress.Take(start).left, Clock::duration(seconds(10 + 30 + 20)));
  progress.TestStarted(*a, start);
  EXPECT_EQ(progress.Take(start + seconds(4)).left, Clock::duration(seconds(6 + 30 + 20)));
  // A test that overruns its past time adds nothing of its own.
  EXPECT_EQ(progress.Take(start + seconds(15)).left, Clock::duration(seconds(30 + 20)));

  progress.RunEnded(start + seconds(15));
  const RunProgress::Snapshot ended = progress.Take(start + seconds(99));
  EXPECT_FALSE(ended.underWay);
  EXPECT_EQ(ended.elapsed, Clock::duration(seconds(15)));
}

TEST_F(RunProgressTest, TheTextSaysWhereTheRunIs) {
  RunProgress::Snapshot snapshot;
  snapshot.underWay = true;
  snapshot.number = 12;
  snapshot.total = 241;
  snapshot.testName = "Device usageState Attribute";
  snapshot.elapsed = seconds(250);
  snapshot.left = seconds(3600 + 20 * 60 + 15);
  EXPECT_EQ(RunProgress::Text(snapshot),
            "Test 12 of 241 (Device usageState Attribute), elapsed 0:04:10, about 1:20:15 left");
  snapshot.left.reset();
  snapshot.testName.clear();
  EXPECT_EQ(RunProgress::Text(snapshot),
            "Test 12 of 241, elapsed 0:04:10, no estimate before a test has ended");
  snapshot.underWay = false;
  EXPECT_EQ(RunProgress::Text(snapshot), "Test 12 of 241, elapsed 0:04:10, run ended");
}

TEST_F(RunProgressTest, TimesSurviveTheSettingsFileWhateverTheParametersHold) {
  CTestNode* odd = session->AddChildTest(root, nullptr, "Odd / Test", "lib", "",
                                         "(/a/b\\c, x=y; [z], \"q\")", "", 1);
  QTemporaryDir directory;
  const QString path = directory.filePath("Kivo.ini");
  TestTimes written;
  written.Record(TestTimes::KeyOf(*odd), std::chrono::milliseconds(1234));
  written.Record("lib - Other ()", seconds(2));
  {
    QSettings store(path, QSettings::IniFormat);
    store.setValue("Test Features/FilterLevel", "Info");
    written.Save(store);
  }
  QSettings store(path, QSettings::IniFormat);
  TestTimes read;
  read.Load(store);
  EXPECT_EQ(read.Find(TestTimes::KeyOf(*odd)), Clock::duration(std::chrono::milliseconds(1234)));
  EXPECT_EQ(read.Find("lib - Other ()"), Clock::duration(seconds(2)));
  EXPECT_FALSE(read.Find("lib - Odd / Test ()").has_value());
  EXPECT_EQ(store.value("Test Features/FilterLevel").toString(), "Info");

  // A save replaces the list: a test no longer timed is gone.
  TestTimes fewer;
  fewer.Record("lib - Other ()", seconds(3));
  fewer.Save(store);
  TestTimes again;
  again.Load(store);
  EXPECT_FALSE(again.Find(TestTimes::KeyOf(*odd)).has_value());
  EXPECT_EQ(again.Find("lib - Other ()"), Clock::duration(seconds(3)));
}

}  // namespace
