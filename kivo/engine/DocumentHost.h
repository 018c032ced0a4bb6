#pragma once
#include <string>

// What the document asks of the windows around it. The GUI implements it; tests record the calls.
class DocumentHost {
 public:
  virtual ~DocumentHost() = default;
  // A modal box with the error icon and "ERROR:  " + text.
  virtual void ShowError(const std::string& text) = 0;
  // The tree view redraws the node statuses.
  virtual void RefreshTree() = 0;
  // The tree view drops its test-tree items.
  virtual void ClearTestTree() = 0;
  // Every view redraws from the document (the test tree control refills itself from the tree).
  virtual void UpdateAllViews() = 0;
  // The test set's help entries changed; the frame rebuilds its help items.
  virtual void HelpEntriesChanged() = 0;
};
