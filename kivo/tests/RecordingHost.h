#pragma once
// The windows around the document, for the engine's tests: errors shown and tree clears counted.
#include <string>
#include <vector>

#include "DocumentHost.h"

class RecordingHost : public DocumentHost {
 public:
  void ShowError(const std::string& text) override { errors.push_back(text); }
  void RefreshTree() override {}
  void ClearTestTree() override { ++treeClears; }
  void UpdateAllViews() override {}
  void HelpEntriesChanged() override {}

  std::vector<std::string> errors;
  int treeClears = 0;
};
