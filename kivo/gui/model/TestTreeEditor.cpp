#include "TestTreeEditor.h"

#include <string>

#include "CPauseNode.h"
#include "CPromptNode.h"
#include "CSectionNode.h"
#include "CTestNode.h"
#include "CTestSession.h"
#include "KivoError.h"

namespace {

struct Place {
  CConfigNode* parent;
  CConfigNode* before;
  bool firstChild;
};

// Where a node added next to the selection goes.
Place placeFor(CConfigNode* selected) {
  if (selected->GetNodeType() == CConfigNode::SECTION)
    return {selected, static_cast<CSectionNode*>(selected)->GetFirstChild(), true};
  return {selected->GetParent(), selected->GetNext(), false};
}

unsigned long loopCountOf(const std::string& text) {
  unsigned long v = 1;
  parseLoopCount(text, v);
  return v;
}

CConfigNode* finish(CConfigNode* selected, CConfigNode* made, const Place& place,
                    const std::string& op) {
  if (!made)
    throw KivoError(
        "CTestTreeCtrl::" + op +
        (place.firstChild ? "():  Invalid Node Pointer(1)" : "():  Invalid Node Pointer(2)"));
  selected->SetChecksAbove();
  return made;
}

}  // namespace

CConfigNode* TestTreeEditor::addSection(CConfigNode* selected, const SectionDataForm& form) {
  if (!selected) throw KivoError("CTestTreeCtrl::OnTreeItemAddSection():  Invalid Node Pointer(3)");
  Place place = placeFor(selected);
  int level = 1;  // of the new section
  for (const CConfigNode* above = place.parent; above; above = above->GetParent()) ++level;
  if (level > CTestSession::kMaxSectionDepth)
    throw KivoError("Sections nest at most " + std::to_string(CTestSession::kMaxSectionDepth) +
                    " levels deep: a test set nested deeper could not be saved or read.");
  CConfigNode* made = CTestSession::GetInstance()->AddChildSection(
      place.parent, place.before, form.name, form.description, loopCountOf(form.loopCount));
  if (!made && !place.firstChild)  // this one text lacks its parentheses
    throw KivoError("CTestTreeCtrl::OnTreeItemAddSection:  Invalid Node Pointer(2)");
  return finish(selected, made, place, "OnTreeItemAddSection");
}

CConfigNode* TestTreeEditor::addTest(CConfigNode* selected, const TestDataForm& form) {
  if (!selected) throw KivoError("CTestTreeCtrl::OnTreeItemAddTest():  Invalid Node Pointer(3)");
  Place place = placeFor(selected);
  CTestNode* made = CTestSession::GetInstance()->AddChildTest(
      place.parent, place.before, form.testName, form.libraryName, form.description,
      form.parameters, form.dependencies, loopCountOf(form.loopCount));
  return finish(selected, made, place, "OnTreeItemAddTest");
}

CConfigNode* TestTreeEditor::addPrompt(CConfigNode* selected, const PromptDataForm& form) {
  if (!selected) throw KivoError("CTestTreeCtrl::OnTreeItemAddPrompt():  Invalid Node Pointer(4)");
  Place place = placeFor(selected);
  if (!place.parent)
    throw KivoError("CTestTreeCtrl::OnTreeItemAddPrompt():  Invalid Parent Node Pointer");
  CPromptNode* made = CTestSession::GetInstance()->AddChildPrompt(
      place.parent, place.before, form.variable, form.statement, form.nodeDefault());
  if (!made) throw KivoError("CTestTreeCtrl::OnTreeItemAddPrompt():  Invalid Node Pointer(3)");
  return finish(selected, made, place, "OnTreeItemAddPrompt");
}

CConfigNode* TestTreeEditor::addPause(CConfigNode* selected) {
  if (!selected) throw KivoError("CTestTreeCtrl::OnTreeItemAddPause():  Invalid Node Pointer(3)");
  Place place = placeFor(selected);
  if (!place.parent)
    throw KivoError("CTestTreeCtrl::OnTreeItemAddPause():  Invalid Parent Node Pointer");
  CPauseNode* made = CTestSession::GetInstance()->AddChildPause(place.parent, place.before);
  return finish(selected, made, place, "OnTreeItemAddPause");
}

SectionDataForm TestTreeEditor::sectionForm(const CSectionNode& node) {
  SectionDataForm f;
  f.name = node.GetName();
  f.description = node.GetDescription();
  f.loopCount = std::to_string(node.GetLoopCount());
  return f;
}

TestDataForm TestTreeEditor::testForm(const CTestNode& node) {
  TestDataForm f;
  f.testName = node.GetName();
  f.libraryName = node.GetLibraryName();
  f.loopCount = std::to_string(node.GetLoopCount());
  f.parameters = node.GetParameters();
  f.dependencies = node.GetDependencies();
  f.description = node.GetDescription();
  return f;
}

PromptDataForm TestTreeEditor::promptForm(const CPromptNode& node) {
  PromptDataForm f;
  f.variable = node.GetName();
  f.statement = node.GetStatement();
  f.showPromptMode = node.GetShowMode();
  f.setFromNodeDefault(node.GetDefault());
  return f;
}

namespace {
bool storeLoopCount(CConfigNode& node, const std::string& text) {
  unsigned long count = loopCountOf(text);
  if (count == 0) count = 1;
  if (count == node.GetLoopCount()) return false;
  node.SetLoopCount(static_cast<uint32_t>(count));
  return true;
}
}  // namespace

bool TestTreeEditor::applySection(CSectionNode& node, const SectionDataForm& form) {
  bool changed = false;
  if (node.GetName() != form.name) {
    node.SetName(form.name);
    changed = true;
  }
  if (node.GetDescription() != form.description) {
    node.SetDescription(form.description);
    changed = true;
  }
  changed |= storeLoopCount(node, form.loopCount);
  return changed;
}

bool TestTreeEditor::applyTest(CTestNode& node, const TestDataForm& form) {
  bool changed = false;
  if (node.GetName() != form.testName) {
    node.SetName(form.testName);
    changed = true;
  }
  if (node.GetLibraryName() != form.libraryName) {
    node.SetLibraryName(form.libraryName);
    changed = true;
  }
  if (node.GetParameters() != form.parameters) {
    node.SetParameters(form.parameters);
    changed = true;
  }
  if (node.GetDependencies() != form.dependencies) {
    node.SetDependencies(form.dependencies);
    changed = true;
  }
  if (node.GetDescription() != form.description) {
    node.SetDescription(form.description);
    changed = true;
  }
  changed |= storeLoopCount(node, form.loopCount);
  return changed;
}

bool TestTreeEditor::applyPrompt(CPromptNode& node, const PromptDataForm& before,
                                 const PromptDataForm& after) {
  bool changed = false;
  if (node.GetName() != after.variable) {
    node.SetName(after.variable);
    changed = true;
  }
  if (node.GetStatement() != after.statement) {
    node.SetStatement(after.statement);
    changed = true;
  }
  if (before.defaultValue != after.defaultValue || before.noDefault != after.noDefault) {
    node.SetDefault(after.nodeDefault());
    changed = true;
  }
  if (before.showPromptMode != after.showPromptMode) {
    node.SetShowMode(after.showPromptMode);
    changed = true;
  }
  return changed;
}

bool TestTreeEditor::deleteNode(CConfigNode* node) {
  if (!node) throw KivoError("CTestTreeCtrl::OnTreeItemDelete():  Invalid Node Pointer.");
  if (!node->GetParent()) return false;
  delete node;  // unlinks itself and recomputes the parent's check state
  return true;
}
