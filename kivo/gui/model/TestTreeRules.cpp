#include "TestTreeRules.h"

#include <cstdio>

#include "CPromptNode.h"
#include "CSectionNode.h"
#include "CTestNode.h"

int TestTreeRules::toggledCheckState(const CConfigNode& node, std::string* error) {
  if (node.GetNodeType() == CConfigNode::PROMPT) return CConfigNode::SELECTED;
  int state = node.GetCheckState();
  switch (state) {
    case 4:
    case 5:
      return CConfigNode::UNSELECTED;
    case 1:
    case 2:
    case 3:
      return CConfigNode::SELECTED;
    default:
      if (error) *error = "CTestTreeCtrl::HandleCheck():  Invalid Node Check State";
      return state;
  }
}

bool TestTreeRules::handleCheck(CConfigNode& node, bool dependenciesDisabled, std::string* error) {
  std::string fault;
  int state = toggledCheckState(node, &fault);
  node.SetCheckState(state);
  node.SetChecksBelow(state, !dependenciesDisabled);
  node.SetChecksAbove();
  if (state == CConfigNode::SELECTED && !dependenciesDisabled &&
      node.GetNodeType() == CConfigNode::TEST)
    static_cast<CTestNode&>(node).SelectDependencies();
  if (!fault.empty() && error) *error = fault;
  return fault.empty();
}

int TestTreeRules::imageIndex(const CConfigNode& node, std::string* error) {
  int status = node.GetStatus();
  switch (node.GetNodeType()) {
    case CConfigNode::SECTION: {
      static const int kSection[] = {0, 1, 2, 3, 11, 12};
      if (status >= 0 && status <= 5) return kSection[status];
      if (error) *error = "CTestTreeCtrl::UpdateNode():  Invalid Section Node Status";
      return -1;
    }
    case CConfigNode::TEST:
      switch (status) {
        case 0:
          return 4;
        case 1:
          return 5;
        case 2:
          return 6;
        case 3:
          return 7;
        case 6:
          return 8;
        default:
          if (error) *error = "CTestTreeCtrl::UpdateNode():  Invalid Test Node Status";
          return -1;
      }
    case CConfigNode::PROMPT:
      return 9;
    case CConfigNode::PAUSE:
      return 10;
    default:
      if (error) *error = "CTestTreeCtrl::UpdateNode():  Invalid Node Type";
      return -1;
  }
}

std::string TestTreeRules::itemText(const CConfigNode& node) {
  if (node.GetNodeType() == CConfigNode::PAUSE || node.GetLoopCount() <= 1) return node.GetName();
  char counts[48];
  if (node.GetLoopIndex() != 0)
    std::snprintf(counts, sizeof counts, " (%lu/%lu)",
                  static_cast<unsigned long>(node.GetLoopIndex()),
                  static_cast<unsigned long>(node.GetLoopCount()));
  else
    std::snprintf(counts, sizeof counts, " (%lu)", static_cast<unsigned long>(node.GetLoopCount()));
  return node.GetName() + counts;
}

std::string TestTreeRules::toolTip(const CConfigNode& node) {
  const std::string* description = nullptr;
  switch (node.GetNodeType()) {
    case CConfigNode::TEST:
      description = &static_cast<const CTestNode&>(node).GetDescription();
      break;
    case CConfigNode::SECTION:
      description = &static_cast<const CSectionNode&>(node).GetDescription();
      break;
    case CConfigNode::PROMPT:
      return static_cast<const CPromptNode&>(node).GetStatement();
    default:
      return "";
  }
  return description->empty() ? node.GetName() : node.GetName() + " - " + *description;
}

bool TestTreeRules::canDrop(const CConfigNode* dragged, const CConfigNode* target) {
  if (!dragged || !target || dragged == target) return false;
  for (const CConfigNode* n = target; n; n = n->GetParent())
    if (n == dragged) return false;
  return true;
}

bool TestTreeRules::moveNode(CConfigNode& dragged, CConfigNode& target) {
  if (!canDrop(&dragged, &target)) return false;
  CSectionNode* oldParent = dragged.GetParent();
  if (!oldParent) return false;
  if (target.GetNodeType() == CConfigNode::SECTION) {
    auto& section = static_cast<CSectionNode&>(target);
    if (section.GetFirstChild() == &dragged) return false;
    oldParent->DisconnectNode(&dragged);
    section.ConnectNode(&dragged, section.GetFirstChild());
    section.SetStatus(0);
    oldParent->SetStatus(0);
  } else {
    CSectionNode* section = target.GetParent();
    if (!section || target.GetNext() == &dragged) return false;
    oldParent->DisconnectNode(&dragged);
    section->ConnectNode(&dragged, target.GetNext());
  }
  oldParent->SetChecksAbove();
  target.SetChecksAbove();
  return true;
}
