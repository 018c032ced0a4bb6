#pragma once
// Adding, editing and deleting nodes of the test tree from the node dialogs' values. Faults
// are thrown as KivoError with the texts the operator sees after "ERROR:  ".

#include "NodeForms.h"

class CConfigNode;
class CSectionNode;
class CTestNode;
class CPromptNode;

class TestTreeEditor {
 public:
  // Each add puts the new node first in a selected section, else right behind the selected
  // node in its section, and returns it.
  static CConfigNode* addSection(CConfigNode* selected, const SectionDataForm& form);
  static CConfigNode* addTest(CConfigNode* selected, const TestDataForm& form);
  static CConfigNode* addPrompt(CConfigNode* selected, const PromptDataForm& form);
  static CConfigNode* addPause(CConfigNode* selected);

  static SectionDataForm sectionForm(const CSectionNode& node);
  static TestDataForm testForm(const CTestNode& node);
  static PromptDataForm promptForm(const CPromptNode& node);
  // Store what differs; true when anything changed.
  static bool applySection(CSectionNode& node, const SectionDataForm& form);
  static bool applyTest(CTestNode& node, const TestDataForm& form);
  static bool applyPrompt(CPromptNode& node, const PromptDataForm& before,
                          const PromptDataForm& after);

  // Deletes the node with its subtree; the root is never deleted. True when deleted.
  static bool deleteNode(CConfigNode* node);
};
