/*
 * Finds the prompts a run would ask and stores answers to them beforehand. Both root-level methods
 * walk the leaves in tree order: one follows the variables in each selected test's parameters to
 * their prompts, the other matches prompts by name against the station's answers. StoreAnswer is
 * the single place where an answer is written to a prompt.
 */
#include "PromptsBeforeRun.h"

#include <algorithm>

#include "CPromptNode.h"
#include "CSectionNode.h"
#include "CTestMgr.h"
#include "CTestNode.h"

namespace {

// Every leaf below the section, in tree order: the order a run meets them.
template <class Visit>
void EachLeaf(CSectionNode* section, const Visit& visit) {
  for (CConfigNode* child = section->GetFirstChild(); child; child = child->GetNext()) {
    if (child->GetNodeType() == CConfigNode::SECTION)
      EachLeaf(static_cast<CSectionNode*>(child), visit);
    else
      visit(child);
  }
}

}  // namespace

std::vector<PromptsBeforeRun::Use> PromptsBeforeRun::UsedBySelectedTests(CSectionNode* root) {
  std::vector<Use> uses;
  if (!root) return uses;
  EachLeaf(root, [&uses](CConfigNode* node) {
    if (node->GetNodeType() != CConfigNode::TEST || node->GetCheckState() != CConfigNode::SELECTED)
      return;
    auto* test = static_cast<CTestNode*>(node);
    const std::string& parameters = test->GetParameters();
    // A span of length 0 means no further variable; each search resumes just after the previous
    // one.
    for (VariableSpan span = FindVariable(parameters); span.length != 0;
         span = FindVariable(parameters, span.position + span.length)) {
      CSectionNode* section = test->GetParent();
      CConfigNode* found =
          section ? section->FindNodeReverse(parameters.substr(span.position, span.length), test)
                  : nullptr;
      if (!found || found->GetNodeType() != CConfigNode::PROMPT) continue;
      auto* prompt = static_cast<CPromptNode*>(found);
      // Compared by node, not by name: two prompts for the same variable in different sections are
      // both listed, each with its own first test.
      if (std::none_of(uses.begin(), uses.end(),
                       [prompt](const Use& u) { return u.prompt == prompt; }))
        uses.push_back({prompt, test});
    }
  });
  return uses;
}

bool PromptsBeforeRun::StoreAnswer(CPromptNode& prompt, const std::string& answer, uint32_t flags) {
  prompt.SetValue(answer);
  const bool keep = (flags & CTestMgr::kKeepAsDefault) != 0;
  if (keep) prompt.SetDefault(answer);
  // With the keep bit removed, the rest is the show mode; 0 to 3 are taken as they are, and a
  // larger value becomes SYSTEM_DEFAULT.
  const uint32_t mode = flags & ~CTestMgr::kKeepAsDefault;
  prompt.SetShowMode(mode < 4 ? static_cast<int>(mode) : CPromptNode::SYSTEM_DEFAULT);
  prompt.SetMustAsk(false);
  prompt.SetAnswered(true);
  return keep;
}

int PromptsBeforeRun::ApplyStationAnswers(CSectionNode* root,
                                          const std::map<std::string, std::string>& answers) {
  int applied = 0;
  if (!root || answers.empty()) return applied;
  EachLeaf(root, [&](CConfigNode* node) {
    if (node->GetNodeType() != CConfigNode::PROMPT) return;
    const auto answer = answers.find(node->GetName());
    // A prompt the station has no answer for keeps its value and mode.
    if (answer == answers.end()) return;
    StoreAnswer(*static_cast<CPromptNode*>(node), answer->second, CPromptNode::ONCE_FOR_ALL_RUNS);
    ++applied;
  });
  return applied;
}
