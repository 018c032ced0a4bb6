// The tests a headless run names: of those the set selects, the names --tests matches and
// --exclude does not, with the tests they depend on; the tree is narrowed to them, the rest left
// unselected.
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
    session->AddChildTest(root, nullptr, "Register", "lib", "", "()", "", 1);
    CSectionNode* log = session->AddChildSection(root, nullptr, "Log", "", 1);
    for (const char* name : {"Log ClearLog", "Log WriteRecord", "Log WriteRecords"})
      session->AddChildTest(log, nullptr, name, "lib", "", "()", "", 1);
    // The last depends on the first of the set, as the default set's tests on its registration.
    session->AddChildTest(log, nullptr, "Log Dependent", "lib", "", "()", "Register", 1);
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
  // A test kept only as a dependency is marked "+".
  std::vector<std::string> Names(const std::vector<TestSelection::Kept>& kept) {
    std::vector<std::string> names;
    for (const TestSelection::Kept& test : kept)
      names.push_back((test.named ? "" : "+") + test.test->GetName());
    return names;
  }

  CTestSession* session = nullptr;
  CSectionNode* root = nullptr;
};

TEST_F(TestSelectionTest, KeepsTheSelectedTestsTheNamesMatchWithTheirDependencies) {
  const struct {
    const char* tests;
    const char* exclude;
    bool withDependencies;
    std::vector<std::string> kept;
  } rows[] = {
      {"Write", "", true, {"Log WriteRecord", "Log WriteRecords"}},
      {"^Log", "Records$", false,
       {"Log ClearLog", "Log WriteRecord", "Log Dependent"}},
      {"^Log", "Records$", true,
       {"+Register", "Log ClearLog", "Log WriteRecord", "Log Dependent"}},
      // A dependency --exclude names stays out.
      {"Dependent", "Register", true, {"Log Dependent"}},
      {"", "Log", true, {"Register", "Device label Attribute"}},
      // A test the set does not select stays out, named or not; case counts.
      {"Destroy|log", "", true, {}},
      {"Log ClearLog|Device label Attribute", "", true, {"Log ClearLog", "Device label Attribute"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.tests) + " / " + row.exclude);
    SetUp();
    const std::vector<TestSelection::Kept> kept =
        TestSelection::Apply(*root, row.tests, row.exclude, row.withDependencies);
    EXPECT_EQ(Names(kept), row.kept);
    // The run's plan is the tests kept, in the tree's order.
    RunProgress progress;
    progress.Plan(root, RunProgress::Clock::time_point{});
    std::vector<std::string> planned = Names(progress.Remaining());
    std::vector<std::string> expected;
    for (std::string name : row.kept) expected.push_back(name[0] == '+' ? name.substr(1) : name);
    EXPECT_EQ(planned, expected);
  }
}

}  // namespace
