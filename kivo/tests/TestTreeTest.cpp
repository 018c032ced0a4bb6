// The test tree and the session's walk: loops, looping texts, status roll-up, check states,
// dependency selection and the Add operations' checks.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CPauseNode.h"
#include "CPromptNode.h"
#include "CSectionLoopingData.h"
#include "CSectionNode.h"
#include "CTestMgr.h"
#include "CTestNode.h"
#include "CTestSession.h"
#include "KivoError.h"

namespace {

// Every test works on the one process-wide session and the one looping-data object, so whatever a
// test leaves there would reach the next. SetUp therefore builds a fresh tree holding just a root
// with loop count 1, and TearDown drops it again.
class TestTree : public ::testing::Test {
 protected:
  void SetUp() override {
    session = CTestSession::GetInstance();
    // The old tree has to go first: AddRootSection throws while a root exists, as
    // AddOperationsRefuseWrongParents shows.
    session->DeleteRoot();
    root = session->AddRootSection("Root", "", 1);
    // Without this a looping text left by an earlier test would turn up as the first entry of
    // Walk.
    CSectionLoopingData::GetInstance()->SetChanged(false);
    CSectionLoopingData::GetInstance()->Clear();
  }
  void TearDown() override { session->DeleteRoot(); }

  // The library is fixed to "lib", which is why the key texts in the deletion test read "lib - A",
  // "lib - B" and so on.
  CTestNode* Test(CConfigNode* parent, const std::string& name, unsigned loop = 1,
                  const std::string& deps = "") {
    return session->AddChildTest(parent, nullptr, name, "lib", "", "()", deps, loop);
  }

  // The walk as the runner sees it, with the looping texts in between.
  std::vector<std::string> Walk() {
    std::vector<std::string> seen;
    CConfigNode* node = nullptr;
    // Both GetCurrentNode and AdvanceNode return true at the end of the walk, when there is no
    // node to read.
    bool end = session->GetCurrentNode(node);
    while (!end) {
      CSectionLoopingData* looping = CSectionLoopingData::GetInstance();
      // The flag is looked at once the session already stands on the node, so a text lands before
      // the first node of the pass it announces. Clearing the flag keeps the text from being
      // recorded again at the next node.
      if (looping->IsChanged()) {
        seen.push_back(looping->GetText());
        looping->SetChanged(false);
      }
      seen.push_back(node->GetName());
      end = session->AdvanceNode();
      if (!end) session->GetCurrentNode(node);
    }
    return seen;
  }

  CTestSession* session = nullptr;
  CSectionNode* root = nullptr;
};

// B with loop count 2 is seen twice in a row and without a text, while S with loop count 2 repeats
// its child C and announces each pass. The unselected test does not appear at all.
TEST_F(TestTree, WalkRepeatsLoopedTestsAndSectionsWithTheirLoopingTexts) {
  Test(root, "A");
  Test(root, "B", 2);
  CSectionNode* s = session->AddChildSection(root, nullptr, "S", "", 2);
  Test(s, "C");
  Test(root, "Skipped")->SetCheckState(CConfigNode::UNSELECTED);
  Test(root, "D");
  const std::vector<std::string> expected = {
      "A", "B", "B", "Section looping: S 1 of 2\n", "C", "Section looping: S 2 of 2\n", "C", "D"};
  EXPECT_EQ(Walk(), expected);
  // After a reset the same walk, looping texts included, comes again.
  session->ResetNodes();
  EXPECT_EQ(Walk(), expected);
}

// A failure outweighs tests not yet run, and a mix of passed and not run gives PARTLY_RUN. A
// prompt adds nothing: alone it leaves NOTHING_TO_REPORT, and beside tests it does not change
// their result.
TEST_F(TestTree, SectionStatusRollsUpFromItsChildren) {
  struct Case {
    std::vector<int> tests;
    bool withPrompt;
    int expected;
  };
  const Case cases[] = {
      {{}, true, CConfigNode::NOTHING_TO_REPORT},
      {{CConfigNode::PASSED, CConfigNode::NOT_RUN}, false, CConfigNode::PARTLY_RUN},
      {{CConfigNode::NOT_RUN, CConfigNode::NOT_RUN}, true, CConfigNode::NOT_RUN},
      {{CConfigNode::PASSED, CConfigNode::FAILED, CConfigNode::NOT_RUN},
       false,
       CConfigNode::FAILED},
      {{CConfigNode::PASSED, CConfigNode::PASSED}, true, CConfigNode::PASSED},
  };
  for (const Case& c : cases) {
    session->DeleteRoot();
    root = session->AddRootSection("Root", "", 1);
    CSectionNode* s = session->AddChildSection(root, nullptr, "S", "", 1);
    if (c.withPrompt) session->AddChildPrompt(s, nullptr, "VAR_X", "", "");
    std::vector<CTestNode*> tests;
    for (size_t i = 0; i < c.tests.size(); ++i) tests.push_back(Test(s, "T" + std::to_string(i)));
    for (size_t i = 0; i < c.tests.size(); ++i) tests[i]->SetStatus(c.tests[i]);
    // The value passed in is not what comes out: with two PASSED tests the section reports PASSED
    // although NOT_RUN is set here, because its status is worked out from its children.
    s->SetStatus(CConfigNode::NOT_RUN);
    EXPECT_EQ(s->GetStatus(), c.expected) << "case with " << c.tests.size() << " tests";
  }
}

// FAILED sticks: neither a later PASSED nor RUNNING replaces it, so a looped test that failed once
// stays failed. ResetNodes is what brings it back to NOT_RUN.
TEST_F(TestTree, FailedTestKeepsItsStatusUntilReset) {
  CTestNode* t = Test(root, "T");
  t->SetStatus(CConfigNode::FAILED);
  t->SetStatus(CConfigNode::PASSED);
  t->SetStatus(CConfigNode::RUNNING);
  EXPECT_EQ(t->GetStatus(), CConfigNode::FAILED);
  session->ResetNodes();
  EXPECT_EQ(t->GetStatus(), CConfigNode::NOT_RUN);
}

TEST_F(TestTree, SectionCheckStateFollowsItsChildren) {
  CSectionNode* s = session->AddChildSection(root, nullptr, "S", "", 1);
  // Called on the section itself, SetChecksAbove works out that section's own state too, and an
  // empty section has nothing to select.
  s->SetChecksAbove();
  EXPECT_EQ(s->GetCheckState(), CConfigNode::NOTHING_SELECTABLE);
  CTestNode* a = Test(s, "A");
  CTestNode* b = Test(s, "B");
  CPauseNode* pause = session->AddChildPause(s, nullptr);
  s->SetChecksAbove();
  EXPECT_EQ(s->GetCheckState(), CConfigNode::SELECTED);
  // With both tests still selected and just the pause left out, the state is TESTS_ONLY; it takes
  // an unselected test, as b below, to make it PARTLY.
  pause->SetCheckState(CConfigNode::UNSELECTED);
  pause->SetChecksAbove();
  EXPECT_EQ(s->GetCheckState(), CConfigNode::TESTS_ONLY);
  b->SetCheckState(CConfigNode::UNSELECTED);
  // The one call on b must climb the whole way, since the root is expected to be PARTLY as well.
  b->SetChecksAbove();
  EXPECT_EQ(s->GetCheckState(), CConfigNode::PARTLY);
  EXPECT_EQ(root->GetCheckState(), CConfigNode::PARTLY);
  s->SetChecksBelow(CConfigNode::UNSELECTED, false);
  EXPECT_EQ(a->GetCheckState(), CConfigNode::UNSELECTED);
  EXPECT_EQ(s->GetCheckState(), CConfigNode::UNSELECTED);
  // The test node accepts the odd value 3 without an error; the section throws when it tries to
  // combine its children's states.
  a->SetCheckState(3);
  EXPECT_THROW(s->SetChecksAbove(), KivoError);
}

// Commas, semicolons, blanks and line breaks all separate names. In "A, Later, B" the test A is
// selected, then Later stops the search because it stands after the dependent test, so B stays
// unselected.
TEST_F(TestTree, DependenciesSelectEveryEarlierTestNamedUpToTheFirstMissingOne) {
  struct Case {
    std::string dependencies;
    std::vector<bool> selected;  // A, B, C
  };
  const Case cases[] = {
      {"A, B", {true, true, false}},         {"A,B", {true, true, false}},
      {"A;B\nC", {true, true, true}},        {"A, Later, B", {true, false, false}},
      {"Missing, A", {false, false, false}},
  };
  for (const Case& c : cases) {
    session->DeleteRoot();
    root = session->AddRootSection("Root", "", 1);
    // A lies one section deeper than the dependent test, so the search for a name has to look into
    // earlier sections too.
    CSectionNode* inner = session->AddChildSection(root, nullptr, "Inner", "", 1);
    std::vector<CTestNode*> earlier = {Test(inner, "A"), Test(root, "B"), Test(root, "C")};
    CTestNode* dependent = Test(root, "D", 1, c.dependencies);
    Test(root, "Later");
    for (CTestNode* t : earlier) t->SetCheckState(CConfigNode::UNSELECTED);
    dependent->SelectDependencies();
    for (size_t i = 0; i < earlier.size(); ++i)
      EXPECT_EQ(earlier[i]->GetCheckState() == CConfigNode::SELECTED, c.selected[i])
          << "dependencies \"" << c.dependencies << "\", test " << earlier[i]->GetName();
  }
}

TEST_F(TestTree, AddOperationsRefuseWrongParents) {
  CTestNode* t = Test(root, "T");
  struct Case {
    std::function<void()> add;
    std::string text;
  };
  const Case cases[] = {
      {[&] { session->AddRootSection("Again", "", 1); },
       "CTestSession::AddRootSection():  Overwriting the Root Node."},
      {[&] { Test(nullptr, "X"); }, "CTestSession::AddChildTest():  Missing the Parent Node."},
      {[&] { Test(t, "X"); },
       "CTestSession::AddChildTest():  Only a Section Node can be a Parent Node"},
      {[&] { session->AddChildPause(t, nullptr); },
       "CTestSession::AddChildPause():  Only a Section Node can be a Parent Node"},
      {[&] { session->AddChildSection(t, nullptr, "S", "", 1); },
       "CTestSession::AddChildSection():  Only a Section Node can be a Parent Node"},
      {[&] { t->ConnectNode(nullptr, nullptr); }, "CTestNode::ConnectNode(): Not valid call."},
  };
  for (const Case& c : cases) {
    try {
      c.add();
      // Reached when the call throws nothing; without it such a case would pass unnoticed.
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const KivoError& error) {
      EXPECT_EQ(error.what(), c.text);
    }
  }
  // The refused second root must have left the first one in place.
  EXPECT_EQ(session->GetRoot(), root);
  // A section without a parent goes under the root.
  CSectionNode* top = session->AddChildSection(nullptr, nullptr, "Top", "", 0);
  EXPECT_EQ(top->GetParent(), root);
  // A loop count of 0 is raised to 1.
  EXPECT_EQ(top->GetLoopCount(), 1u);
}

TEST_F(TestTree, DeletingASectionOrTheTreeUpdatesTheTestCountChecksAndSummaryWalk) {
  // The count belongs to the class and not to this tree, so the checks compare with its value at
  // the start.
  const int before = CTestNode::Count();
  Test(root, "A");
  CSectionNode* s = session->AddChildSection(root, nullptr, "S", "", 1);
  CTestNode* b = Test(s, "B");
  Test(s, "C");
  EXPECT_EQ(CTestNode::Count(), before + 3);
  // Each call hands out the next test's key, going down into S for B and C, and an empty text
  // marks the end of the walk.
  EXPECT_EQ(root->GetTestKeyText(), "lib - A");
  EXPECT_EQ(root->GetTestKeyText(), "lib - B");
  EXPECT_EQ(root->GetTestKeyText(), "lib - C");
  EXPECT_EQ(root->GetTestKeyText(), "");
  EXPECT_EQ(root->GetTestKeyText(), "lib - A");  // a new walk

  // A section deleted on its own still gives its parent a new check state.
  b->SetCheckState(CConfigNode::UNSELECTED);
  b->SetChecksAbove();
  EXPECT_EQ(root->GetCheckState(), CConfigNode::PARTLY);
  // Deleting S takes B and C along and unhooks S from the root: the count falls from before + 3 to
  // before + 1, and with just the selected A left the root turns from PARTLY to SELECTED.
  delete s;
  EXPECT_EQ(root->GetCheckState(), CConfigNode::SELECTED);
  EXPECT_EQ(root->GetChildCount(), 1);
  EXPECT_EQ(CTestNode::Count(), before + 1);
  session->DeleteRoot();
  EXPECT_EQ(CTestNode::Count(), before);
  // The summary walk must not hold on to a node of the deleted tree.
  EXPECT_EQ(session->GetNextOnce(), nullptr);
}

TEST(FindVariable, ANameEndsAtTheFirstCharacterThatCannotBelongToIt) {
  struct Case {
    std::string text;
    std::string name;
  };
  const Case cases[] = {
      {"(VAR_X)", "VAR_X"},
      {"(1, VAR_CHANNEL_2,x)", "VAR_CHANNEL_2"},
      {"VAR_A\tb", "VAR_A"},
      {"(no variable)", ""},
  };
  for (const Case& c : cases) {
    const VariableSpan span = FindVariable(c.text);
    // substr throws for a position beyond the end of the text, so a text without a variable needs
    // a position inside it along with length 0.
    EXPECT_EQ(c.text.substr(span.position, span.length), c.name) << c.text;
  }
}

}  // namespace
