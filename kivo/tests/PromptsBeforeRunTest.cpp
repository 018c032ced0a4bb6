// Which prompts a run will need, found before it starts the way the runner finds them: only the
// selected tests count, the nearest prompt before a test defines its variable, each prompt comes
// once, in the order the run first needs it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "CPromptNode.h"
#include "CSectionNode.h"
#include "CTestNode.h"
#include "CTestSession.h"
#include "PromptsBeforeRun.h"

namespace {

TEST(PromptsBeforeRun, TheSelectedTestsPromptsInTheOrderARunNeedsThem) {
  CTestSession* session = CTestSession::GetInstance();
  session->DeleteRoot();
  CSectionNode* root = session->AddRootSection("Root", "", 1);
  const auto prompt = [session](CConfigNode* parent, const std::string& variable) {
    return session->AddChildPrompt(parent, nullptr, variable, "?", "1");
  };
  const auto test = [session](CConfigNode* parent, const std::string& name,
                              const std::string& parameters, bool selected = true) {
    CTestNode* node = session->AddChildTest(parent, nullptr, name, "lib", "", parameters, "", 1);
    node->SetCheckState(selected ? CConfigNode::SELECTED : CConfigNode::UNSELECTED);
    return node;
  };
  prompt(root, "VAR_A");
  CPromptNode* rootB = prompt(root, "VAR_B");
  CPromptNode* rootC = prompt(root, "VAR_C");
  CSectionNode* first = session->AddChildSection(root, nullptr, "First", "", 1);
  CPromptNode* firstA = prompt(first, "VAR_A");  // nearer than the root's for the tests below
  CTestNode* t1 = test(first, "T1", "(VAR_B, VAR_A)");
  test(first, "T2", "(VAR_C)", false);          // not selected: its prompt is not needed
  test(first, "T3", "(VAR_A, VAR_UNDEFINED)");  // left to the run, which reports it
  CSectionNode* second = session->AddChildSection(root, nullptr, "Second", "", 1);
  // A search back from here looks inside the section before too: VAR_A is First's, VAR_B the
  // root's, and only VAR_C is new.
  CTestNode* t4 = test(second, "T4", "(VAR_A VAR_B, VAR_C)");
  CPromptNode* secondD = prompt(second, "VAR_D");
  test(second, "T5", "(VAR_E)");
  prompt(second, "VAR_E");                      // after its test: the run does not find it
  CTestNode* t6 = test(root, "T6", "(VAR_D)");  // found inside the section before it

  std::vector<std::pair<CPromptNode*, CTestNode*>> found;
  for (const PromptsBeforeRun::Use& use : PromptsBeforeRun::UsedBySelectedTests(root))
    found.emplace_back(use.prompt, use.firstTest);
  const std::vector<std::pair<CPromptNode*, CTestNode*>> expected = {
      {rootB, t1}, {firstA, t1}, {rootC, t4}, {secondD, t6}};
  EXPECT_EQ(found, expected);
  session->DeleteRoot();
}

}  // namespace
