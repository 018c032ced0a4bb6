// The run's progress: its plan follows the session's own walk (loops, unselected nodes), its
// estimate comes from the tests' past times, the shipped ones or the mean of those known, scaled
// by the run's pace, and the times survive the settings file and the shipped file's form.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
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
  // A test that overruns its past time counts its overrun once more: the estimate grows with it.
  EXPECT_EQ(progress.Take(start + seconds(10)).left, Clock::duration(seconds(30 + 20)));
  EXPECT_EQ(progress.Take(start + seconds(15)).left, Clock::duration(seconds(5 + 30 + 20)));
  EXPECT_EQ(progress.Take(start + seconds(25)).left, Clock::duration(seconds(15 + 30 + 20)));

  progress.RunEnded(start + seconds(15));
  const RunProgress::Snapshot ended = progress.Take(start + seconds(99));
  EXPECT_FALSE(ended.underWay);
  EXPECT_EQ(ended.elapsed, Clock::duration(seconds(15)));
}

// The times shipped with the station stand for the tests it never timed; its own replace them. A
// test cut short (no status 0 and no verdict) replaces no time, and is kept only for a test no time
// stands for.
TEST_F(RunProgressTest, ShippedTimesStandUntilTheStationsOwnAndShortRunsReplaceNone) {
  CTestNode* a = Test(root, "A");
  CTestNode* b = Test(root, "B");
  CTestNode* c = Test(root, "C");
  TestTimes times;
  times.AddShipped({{TestTimes::KeyOf(*a), seconds(50)}, {TestTimes::KeyOf(*b), seconds(20)}});
  RunProgress progress;
  progress.SetTimes(times);
  progress.Plan(root, start);
  // C, never timed, counts as the mean of A and B.
  EXPECT_EQ(progress.Take(start).left, Clock::duration(seconds(50 + 20 + 35)));

  progress.TestStarted(*a, start);
  progress.TestEnded(*a, start + seconds(1), false);  // a failed precondition
  progress.TestStarted(*b, start + seconds(1));
  progress.TestEnded(*b, start + seconds(31), true);
  progress.TestStarted(*c, start + seconds(31));
  progress.TestEnded(*c, start + seconds(32), false);
  const TestTimes after = progress.Times();
  EXPECT_EQ(after.Find(TestTimes::KeyOf(*a)), Clock::duration(seconds(50)));
  EXPECT_FALSE(after.HasOwn(TestTimes::KeyOf(*a)));
  EXPECT_EQ(after.Find(TestTimes::KeyOf(*b)), Clock::duration(seconds(30)));
  EXPECT_TRUE(after.HasOwn(TestTimes::KeyOf(*b)));
  EXPECT_EQ(after.Find(TestTimes::KeyOf(*c)), Clock::duration(seconds(1)));

  // An own time is not replaced by a test cut short either.
  progress.Plan(root, start);
  progress.TestStarted(*b, start);
  progress.TestEnded(*b, start + seconds(2), false);
  EXPECT_EQ(progress.Times().Find(TestTimes::KeyOf(*b)), Clock::duration(seconds(30)));
}

// The rest is scaled by how this run's tests kept to their times, weighed against a minute of tests
// that kept to them, so that a slower radio is estimated by what it does.
TEST_F(RunProgressTest, TheRestFollowsThePaceOfTheRun) {
  std::vector<CTestNode*> tests;
  TestTimes times;
  std::vector<TestTimes::Timed> shipped;
  for (const char* name : {"A", "B", "C", "D"}) {
    tests.push_back(Test(root, name));
    shipped.emplace_back(TestTimes::KeyOf(*tests.back()), seconds(60));
  }
  times.AddShipped(shipped);
  RunProgress progress;
  progress.SetTimes(times);
  progress.Plan(root, start);
  // A and B take twice their times: (240 + 60) / (120 + 60) of the two left.
  progress.TestStarted(*tests[0], start);
  progress.TestEnded(*tests[0], start + seconds(120));
  progress.TestStarted(*tests[1], start + seconds(120));
  progress.TestEnded(*tests[1], start + seconds(240));
  EXPECT_EQ(progress.Take(start + seconds(240)).left, Clock::duration(seconds(200)));
  // A test cut short says nothing of the pace.
  progress.TestStarted(*tests[2], start + seconds(240));
  progress.TestEnded(*tests[2], start + seconds(241), false);
  EXPECT_EQ(progress.Take(start + seconds(241)).left, Clock::duration(seconds(100)));
}

TEST_F(RunProgressTest, AnEstimateFromFewTimesSaysItIsRough) {
  CTestNode* a = Test(root, "A");
  for (const char* name : {"B", "C", "D"}) Test(root, name);
  RunProgress progress;
  progress.Plan(root, start);
  progress.TestStarted(*a, start);
  progress.TestEnded(*a, start + seconds(10));
  const RunProgress::Snapshot first = progress.Take(start + seconds(10));
  EXPECT_EQ(first.testsLeft, 3u);
  EXPECT_EQ(first.untimedLeft, 3u);
  EXPECT_TRUE(first.rough());
  EXPECT_EQ(RunProgress::Text(first),
            "Test 1 of 4, elapsed 0:00:10, roughly 0:00:30 left (a rough estimate: 3 of the 3 "
            "tests left were never timed)");
  // Once no more than a quarter of the tests left are guessed, the estimate stands as it is.
  RunProgress::Snapshot most = first;
  most.testsLeft = 4;
  most.untimedLeft = 1;
  EXPECT_FALSE(most.rough());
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

// The shipped times' file: written in run order and read back whatever the key holds; lines of
// another form, comments among them, are passed over; every *.times file of the directory counts.
TEST_F(RunProgressTest, TimesFilesReadBackAsWritten) {
  const std::vector<TestTimes::Timed> written = {
      {"Zel2_2_2 - Log ClearLog (VAR_LOG_NAME, 10)", std::chrono::milliseconds(51234)},
      {"lib - Odd\tName ", std::chrono::milliseconds(0)},
  };
  std::stringstream text;
  TestTimes::WriteLines(text, written);
  text << "# a comment\n12x\tnot a number\n\tno number\n7\n";
  EXPECT_EQ(TestTimes::ReadLines(text), written);

  QTemporaryDir directory;
  for (const auto& [name, line] : {std::pair{"a.times", "1000\tone\n2000\ttwo\n"},
                                   std::pair{"b.times", "3000\ttwo\n"},
                                   std::pair{"c.txt", "4000\tthree\n"}}) {
    std::ofstream file(directory.filePath(name).toStdString());
    file << line;
  }
  TestTimes shipped;
  shipped.LoadShipped(directory.path().toStdString());
  EXPECT_EQ(shipped.Find("one"), Clock::duration(seconds(1)));
  EXPECT_EQ(shipped.Find("two"), Clock::duration(seconds(3)));
  EXPECT_FALSE(shipped.Find("three").has_value());
  EXPECT_FALSE(shipped.HasOwn("one"));
}

}  // namespace
