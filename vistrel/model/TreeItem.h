#pragma once
#include <memory>
#include <string>
#include <vector>

#include "CTreeNode.h"

class NamingTree;

// One item of the browser's tree: its text, its node and its children. Only NamingTree changes
// items, so that whoever shows the tree hears of every change.
class TreeItem {
 public:
  const std::string& text() const { return text_; }
  CTreeNode* node() const { return node_.get(); }
  TreeItem* parent() const { return parent_; }
  // The expand button shown before any child exists.
  bool childrenMarker() const { return childrenMarker_; }
  const std::vector<std::unique_ptr<TreeItem>>& children() const { return children_; }
  TreeItem* child(size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
  }
  // The child whose text is that; nullptr when none.
  TreeItem* childWithText(const std::string& text) const;

 private:
  friend class NamingTree;
  std::string text_;
  std::unique_ptr<CTreeNode> node_;
  bool childrenMarker_ = false;
  TreeItem* parent_ = nullptr;
  std::vector<std::unique_ptr<TreeItem>> children_;
};
