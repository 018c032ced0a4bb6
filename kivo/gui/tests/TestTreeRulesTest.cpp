/*
 * Checks the rules of the test tree on a small session built in memory, with no tree widget. Each
 * test starts from the same nodes, made by SetUp, and passes them to TestTreeRules for clicks,
 * drops, moves, texts and images, or to TestTreeEditor for adding, editing and deleting. Results
 * are read back from the nodes themselves, since both change the session's tree in place. A rule
 * that refuses an action returns false, and the cases then check that the order of the nodes
 * stayed as it was where that matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CPromptNode.h"
#include "CSectionNode.h"
#include "CTestNode.h"
#include "CTestSession.h"
#include "KivoError.h"
#include "TestTreeEditor.h"
#include "TestTreeRules.h"

namespace {

// Root
//   Section S:  A, B (depends on "A, X"), P (prompt), X
//   Section E:  (empty)
//   T
class TreeFixture : public ::testing::Test {
 protected:
  // Builds the tree drawn above. Destroying the session first keeps nodes from an earlier test out
  // of it, because GetInstance hands out a shared one.
  void SetUp() override {
    CTestSession::DestroyInstance();
    session = CTestSession::GetInstance();
    root = session->AddRootSection("Root", "", 1);
    s = session->AddChildSection(root, nullptr, "S", "section s", 1);
    a = session->AddChildTest(s, nullptr, "A", "lib", "", "", "", 1);
    b = session->AddChildTest(s, nullptr, "B", "lib", "", "", "A, X", 1);
    p = session->AddChildPrompt(s, nullptr, "VAR_P", "Say", "1");
    x = session->AddChildTest(s, nullptr, "X", "lib", "", "", "", 1);
    e = session->AddChildSection(root, nullptr, "E", "", 1);
    t = session->AddChildTest(root, nullptr, "T", "lib", "desc", "", "", 3);
    // P is left out of this list on purpose of the cases below: a prompt stays selected, which is
    // why S can read partly selected with all its tests off.
    for (CConfigNode* n : {static_cast<CConfigNode*>(a), static_cast<CConfigNode*>(b),
                           static_cast<CConfigNode*>(x), static_cast<CConfigNode*>(t)}) {
      n->SetCheckState(CConfigNode::UNSELECTED);
      // Brings the sections above into line with the state just set on the test.
      n->SetChecksAbove();
    }
  }
  void TearDown() override { CTestSession::DestroyInstance(); }

  // Lists the direct children in order; the content of a nested section does not appear.
  static std::vector<std::string> names(const CSectionNode* section) {
    std::vector<std::string> out;
    for (CConfigNode* n = section->GetFirstChild(); n; n = n->GetNext())
      out.push_back(n->GetName());
    return out;
  }

  // The fixture never deletes these pointers. They come from the session's Add calls, and TearDown
  // destroys the session.
  CTestSession* session = nullptr;
  CSectionNode* root = nullptr;
  CSectionNode* s = nullptr;
  CSectionNode* e = nullptr;
  CTestNode *a = nullptr, *b = nullptr, *x = nullptr, *t = nullptr;
  CPromptNode* p = nullptr;
};

TEST_F(TreeFixture, ToggledStates) {
  struct Case {
    int type;
    int from;
    int to;
  };
  // A test flips between 1 and 5. A section goes to 5 from 2 or 3 and to 1 only from 4, so a click
  // on a mixed section selects the rest first. A prompt stays at 5.
  const Case cases[] = {{CConfigNode::TEST, 1, 5},    {CConfigNode::TEST, 5, 1},
                        {CConfigNode::SECTION, 2, 5}, {CConfigNode::SECTION, 3, 5},
                        {CConfigNode::SECTION, 4, 1}, {CConfigNode::PROMPT, 5, 5}};
  for (const Case& c : cases) {
    CConfigNode* node = c.type == CConfigNode::TEST      ? static_cast<CConfigNode*>(a)
                        : c.type == CConfigNode::SECTION ? static_cast<CConfigNode*>(s)
                                                         : static_cast<CConfigNode*>(p);
    node->SetCheckState(c.from);
    EXPECT_EQ(TestTreeRules::toggledCheckState(*node), c.to) << c.type << " " << c.from;
  }
  std::string error;
  // 9 is no valid state: it must come back unchanged, with the reason in the optional error
  // string.
  a->SetCheckState(9);
  EXPECT_EQ(TestTreeRules::toggledCheckState(*a, &error), 9);
  EXPECT_EQ(error, "CTestTreeCtrl::HandleCheck():  Invalid Node Check State");
}

TEST_F(TreeFixture, SectionClickSelectsAndDeselectsEverythingBelow) {
  a->SetCheckState(CConfigNode::SELECTED);
  a->SetChecksAbove();
  ASSERT_EQ(s->GetCheckState(), CConfigNode::PARTLY);
  ASSERT_TRUE(TestTreeRules::handleCheck(*s, false));
  for (CConfigNode* n :
       {static_cast<CConfigNode*>(a), static_cast<CConfigNode*>(b), static_cast<CConfigNode*>(x)})
    EXPECT_EQ(n->GetCheckState(), CConfigNode::SELECTED) << n->GetName();
  EXPECT_EQ(s->GetCheckState(), CConfigNode::SELECTED);
  EXPECT_EQ(root->GetCheckState(), CConfigNode::PARTLY);  // T is still unselected

  // S is now fully selected, so the same click goes the other way.
  ASSERT_TRUE(TestTreeRules::handleCheck(*s, false));
  EXPECT_EQ(a->GetCheckState(), CConfigNode::UNSELECTED);
  EXPECT_EQ(p->GetCheckState(), CConfigNode::SELECTED);  // prompts stay selected...
  EXPECT_EQ(s->GetCheckState(), CConfigNode::PARTLY);    // ...so the section reads partly selected
  EXPECT_EQ(root->GetCheckState(), CConfigNode::PARTLY);

  // A section without tests reads "nothing selectable" when deselected.
  ASSERT_TRUE(TestTreeRules::handleCheck(*e, false));
  ASSERT_TRUE(TestTreeRules::handleCheck(*e, false));
  EXPECT_EQ(e->GetCheckState(), CConfigNode::NOTHING_SELECTABLE);
}

TEST_F(TreeFixture, TestClickSelectsItsDependenciesUnlessDisabled) {
  // With true as second argument the dependencies are left alone, so A stays off.
  ASSERT_TRUE(TestTreeRules::handleCheck(*b, true));
  EXPECT_EQ(a->GetCheckState(), CConfigNode::UNSELECTED);
  ASSERT_TRUE(TestTreeRules::handleCheck(*b, true));  // off again

  // B names "A, X", but only A stands before it and is selected along with it.
  ASSERT_TRUE(TestTreeRules::handleCheck(*b, false));
  EXPECT_EQ(b->GetCheckState(), CConfigNode::SELECTED);
  EXPECT_EQ(a->GetCheckState(), CConfigNode::SELECTED);
  EXPECT_EQ(x->GetCheckState(), CConfigNode::UNSELECTED);  // X stands after B
  EXPECT_EQ(s->GetCheckState(), CConfigNode::PARTLY);
}

TEST_F(TreeFixture, DropRules) {
  struct Case {
    CConfigNode* dragged;
    CConfigNode* target;
    bool allowed;
  };
  // A node cannot be dropped on itself, on something below it or on no target, and the root cannot
  // be dragged. A section may go onto its own parent, and a test onto another test.
  const Case cases[] = {{s, a, false}, {s, s, false}, {a, a, false},    {s, root, true},
                        {a, e, true},  {t, b, true},  {root, s, false}, {a, nullptr, false}};
  for (const Case& c : cases)
    EXPECT_EQ(TestTreeRules::canDrop(c.dragged, c.target), c.allowed)
        << c.dragged->GetName() << " -> " << (c.target ? c.target->GetName() : "none");
}

TEST_F(TreeFixture, MovesToFrontOfSectionOrBehindTarget) {
  EXPECT_TRUE(TestTreeRules::moveNode(*x, *s));
  EXPECT_EQ(names(s), (std::vector<std::string>{"X", "A", "B", "VAR_P"}));
  EXPECT_FALSE(TestTreeRules::moveNode(*x, *s));  // already first

  // A test as target means "right behind it", even across sections: T leaves the root and lands
  // between A and B.
  EXPECT_TRUE(TestTreeRules::moveNode(*t, *a));
  EXPECT_EQ(names(s), (std::vector<std::string>{"X", "A", "T", "B", "VAR_P"}));
  EXPECT_EQ(names(root), (std::vector<std::string>{"S", "E"}));
  EXPECT_FALSE(TestTreeRules::moveNode(*t, *a));  // already behind it

  EXPECT_FALSE(TestTreeRules::moveNode(*s, *a));  // into its own subtree
  EXPECT_EQ(names(root), (std::vector<std::string>{"S", "E"}));
}

TEST_F(TreeFixture, ItemTextsImagesAndTips) {
  EXPECT_EQ(TestTreeRules::itemText(*t), "T (3)");
  // The loop index shows only once it is set: "T (3)" becomes "T (2/3)". A has a loop count of 1
  // and gets no suffix.
  t->SetLoopIndex(2);
  EXPECT_EQ(TestTreeRules::itemText(*t), "T (2/3)");
  EXPECT_EQ(TestTreeRules::itemText(*a), "A");
  EXPECT_EQ(TestTreeRules::toolTip(*t), "T - desc");
  EXPECT_EQ(TestTreeRules::toolTip(*a), "A");
  EXPECT_EQ(TestTreeRules::toolTip(*p), "Say");

  struct Case {
    CConfigNode* node;
    int status;
    int image;
  };
  // Images do not follow the status order: status 3 gives 7, yet 6 gives 8. The node type counts
  // too, as status 1 gives 5 for a test and 9 for a prompt.
  const Case cases[] = {{a, 0, 4}, {a, 3, 7}, {a, 6, 8}, {a, 1, 5}, {a, 2, 6}, {p, 1, 9}};
  for (const Case& c : cases) {
    // A serves five rows in turn, so it is reset before each status.
    c.node->ResetNode();
    c.node->SetStatus(c.status);
    EXPECT_EQ(TestTreeRules::imageIndex(*c.node), c.image) << c.status;
  }
  a->ResetNode();
  a->SetStatus(4);
  std::string error;
  EXPECT_EQ(TestTreeRules::imageIndex(*a, &error), -1);
  EXPECT_EQ(error, "CTestTreeCtrl::UpdateNode():  Invalid Test Node Status");
}

TEST_F(TreeFixture, AddsGoFirstInASectionOrBehindTheSelection) {
  TestDataForm test;
  test.testName = "N";
  test.libraryName = "lib";
  TestTreeEditor::addTest(s, test);
  EXPECT_EQ(names(s).front(), "N");
  test.testName = "M";
  TestTreeEditor::addTest(a, test);
  EXPECT_EQ(names(s), (std::vector<std::string>{"N", "A", "M", "B", "VAR_P", "X"}));

  PromptDataForm prompt;
  prompt.variable = "VAR_Q";
  prompt.statement = "q";
  // The default was left empty without noDefault, so it is stored as "Empty Param", which keeps it
  // apart from having no default.
  auto* q = static_cast<CPromptNode*>(TestTreeEditor::addPrompt(x, prompt));
  EXPECT_EQ(q->GetDefault(), "Empty Param");
  prompt.noDefault = true;
  // noDefault wins over any text in the default field, so the stored default is "".
  prompt.defaultValue = "ignored";
  auto* r = static_cast<CPromptNode*>(TestTreeEditor::addPrompt(x, prompt));
  EXPECT_EQ(r->GetDefault(), "");

  try {
    TestTreeEditor::addPause(nullptr);
    // Reached only if no exception came.
    FAIL();
  } catch (const KivoError& error) {
    EXPECT_STREQ(error.what(), "CTestTreeCtrl::OnTreeItemAddPause():  Invalid Node Pointer(3)");
  }
}

TEST_F(TreeFixture, EditStoresOnlyWhatChangedAndDeleteSparesTheRoot) {
  TestDataForm form = TestTreeEditor::testForm(*a);
  EXPECT_FALSE(TestTreeEditor::applyTest(*a, form));
  form.loopCount = "0";
  EXPECT_FALSE(TestTreeEditor::applyTest(*a, form));  // 0 is stored as 1, which it already is
  form.parameters = "(1,2)";
  EXPECT_TRUE(TestTreeEditor::applyTest(*a, form));
  EXPECT_EQ(a->GetParameters(), "(1,2)");

  PromptDataForm before = TestTreeEditor::promptForm(*p);
  PromptDataForm after = before;
  // Emptying the field does not mean "no default"; that takes noDefault, as when adding a prompt.
  after.defaultValue.clear();
  EXPECT_TRUE(TestTreeEditor::applyPrompt(*p, before, after));
  EXPECT_EQ(p->GetDefault(), "Empty Param");

  EXPECT_FALSE(TestTreeEditor::deleteNode(root));
  EXPECT_TRUE(TestTreeEditor::deleteNode(s));
  EXPECT_EQ(names(root), (std::vector<std::string>{"E", "T"}));
}

}  // namespace
