// The tests a headless run names: of those the set selects, the names --tests matches and
// --exclude does not; the tree is narrowed to them, the rest left unselected.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CSectionNode.h"
#include "CTestNode.h"
#include "CTestSession.h"
#include "RunProgress.h"
#include "TestSelection.h"

namespace {

class TestSelectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    session = CTestSession::GetInstance();
    session->DeleteRoot();
    root = session->AddRootSection("Root", "", 1);
    CSectionNode* log = session->AddChildSection(root, nullptr, "Log", "", 1);
    for (const char* name : {"Log ClearLog", "Log WriteRecord", "Log WriteRecords"})
      session->AddChildTest(log, nullptr, name, "lib", "", "()", "", 1);
    CSectionNode* device = session->AddChildSection(root, nullptr, "Device", "", 1);
    session->AddChildTest(device, nullptr, "Device label Attribute", "lib", "", "()", "", 1);
    session->AddChildTest(device, nullptr, "Log Destroy", "lib", "", "()", "", 1)
        ->SetCheckState(CConfigNode::UNSELECTED);
  }
  void TearDown() override { session->DeleteRoot(); }

  std::vector<std::string> Names(const std::vector<const CTestNode*>& tests) {
    std::vector<std::string> names;
    for (const CTestNode* test : tests) names.push_back(test->GetName());
    return names;
  }

  CTestSession* session = nullptr;
  CSectionNode* root = nullptr;
};

TEST_F(TestSelectionTest, KeepsTheSelectedTestsTheNamesMatch) {
  const struct {
    const char* tests;
    const char* exclude;
    std::vector<std::string> kept;
  } rows[] = {
      {"Write", "", {"Log WriteRecord", "Log WriteRecords"}},
      {"^Log", "Records$", {"Log ClearLog", "Log WriteRecord"}},
      {"", "Log", {"Device label Attribute"}},
      // A test the set does not select stays out, named or not; case counts.
      {"Destroy|log", "", {}},
      {"Log ClearLog|Device label Attribute", "", {"Log ClearLog", "Device label Attribute"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.tests) + " / " + row.exclude);
    SetUp();
    const std::vector<const CTestNode*> kept = TestSelection::Apply(*root, row.tests, row.exclude);
    EXPECT_EQ(Names(kept), row.kept);
    // The run's plan is the tests kept, in the tree's order.
    RunProgress progress;
    progress.Plan(root, RunProgress::Clock::time_point{});
    EXPECT_EQ(Names(progress.Remaining()), row.kept);
  }
}

}  // namespace
