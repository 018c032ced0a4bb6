#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One item of the requirements tree: the root, a requirement, one of its two groups, or a test.
struct CReqTreeItem {
  std::string text;
  int image = 0;
  int selectedImage = 0;
  // The item's own address for requirement and group items, 0 for tests and the root (what the sort
  // and the context menu tell them apart by).
  std::uintptr_t data = 0;
  CReqTreeItem* parent = nullptr;
  std::vector<std::unique_ptr<CReqTreeItem>> children;

  bool IsTest() const { return data == 0 && parent != nullptr; }
};
