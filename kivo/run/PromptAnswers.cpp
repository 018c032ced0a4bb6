/*
 * Settles the prompts of a test set in two steps. Walk goes through the tree once and collects the
 * prompts that selected tests refer to, the names of all prompts and the variables without a
 * prompt. Apply then picks a value for each needed prompt and writes it into the tree, or lists
 * why it cannot. Problems do not stop the pass, so prompts may already be set when the outcome is
 * not ready.
 */
#include "PromptAnswers.h"

#include <algorithm>
#include <map>
#include <set>

#include "CPromptNode.h"
#include "CSectionNode.h"
#include "CTestMgr.h"
#include "CTestNode.h"

namespace {

struct Walk {
  std::vector<CPromptNode*> needed;
  std::set<std::string> promptNames;
  std::vector<std::string> undefined;

  void Section(CSectionNode& section, bool selected) {
    // An unselected section switches off the tests at every depth below it, but the walk still
    // goes down to collect prompt names. A --set for a prompt in such a section is therefore not
    // reported as unknown.
    selected = selected && section.GetCheckState() != CConfigNode::UNSELECTED;
    for (CConfigNode* child = section.GetFirstChild(); child; child = child->GetNext()) {
      switch (child->GetNodeType()) {
        case CConfigNode::SECTION:
          Section(*static_cast<CSectionNode*>(child), selected);
          break;
        case CConfigNode::PROMPT:
          promptNames.insert(child->GetName());
          break;
        case CConfigNode::TEST:
          if (selected && child->GetCheckState() != CConfigNode::UNSELECTED)
            Test(section, *static_cast<CTestNode*>(child));
          break;
        default:
          break;
      }
    }
  }

  // The prompt is found as the run engine finds it: backwards from the test, then outwards.
  void Test(CSectionNode& section, CTestNode& test) {
    const std::string& parameters = test.GetParameters();
    // Each search resumes behind the variable just found, and a length of 0 means there are no
    // more.
    for (VariableSpan span = FindVariable(parameters); span.length != 0;
         span = FindVariable(parameters, span.position + span.length)) {
      const std::string name = parameters.substr(span.position, span.length);
      CConfigNode* found = section.FindNodeReverse(name, &test);
      if (!found || found->GetNodeType() != CConfigNode::PROMPT) {
        undefined.push_back(name + " in " + test.GetName());
        continue;
      }
      auto* prompt = static_cast<CPromptNode*>(found);
      // Compared by pointer: a prompt that several tests use is settled once, while two prompts of
      // the same name in different sections both count.
      if (std::find(needed.begin(), needed.end(), prompt) == needed.end()) needed.push_back(prompt);
    }
  }
};

}  // namespace

PromptAnswers::Outcome PromptAnswers::Apply(
    CSectionNode& root, const std::vector<std::pair<std::string, std::string>>& answers) {
  Walk walk;
  walk.Section(root, true);
  Outcome outcome;
  outcome.undefined = walk.undefined;
  std::map<std::string, std::string> given;
  for (const auto& [variable, value] : answers) {
    // When a variable is given twice the last value wins, and an unknown name is listed once.
    given[variable] = value;
    if (!walk.promptNames.count(variable) &&
        std::find(outcome.unknown.begin(), outcome.unknown.end(), variable) ==
            outcome.unknown.end())
      outcome.unknown.push_back(variable);
  }
  for (CPromptNode* prompt : walk.needed) {
    std::string value;
    const auto answer = given.find(prompt->GetName());
    std::string fallback = prompt->GetDefault();
    // These two defaults are markers, not values. The first counts as no default; the second
    // becomes a text that is not empty, so it passes the fallback test below.
    if (fallback == "(No Default)") fallback.clear();
    if (fallback == "(Empty String)") fallback = "Empty Param";
    const std::string named = prompt->GetName() + " (" + prompt->GetStatement() + ")";
    if (answer != given.end()) {
      value = answer->second;
    } else if (prompt->GetAnswered()) {
      // An answer the test set keeps is only checked here; its value stays as it is.
      if (prompt->GetEmptyRefused() && CPromptNode::IsEmptyValue(prompt->GetValue()))
        outcome.empty.push_back(named);
      continue;
    } else if (!fallback.empty()) {
      value = fallback;
    } else {
      outcome.unanswered.push_back(named);
      continue;
    }
    if (prompt->GetEmptyRefused() && CPromptNode::IsEmptyValue(value)) {
      outcome.empty.push_back(named);
      continue;
    }
    prompt->SetValue(value);
    prompt->SetAnswered(true);
  }
  return outcome;
}
