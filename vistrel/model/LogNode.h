#pragma once

class NamingTree;
class TreeItem;
class CTreeNode;

// A log of the SCA log interface (kind 17): its figures and states as attribute lines, and the
// commands clearLog and setAdministrativeState.
class LogNode {
 public:
  explicit LogNode(NamingTree& tree);

  void ListLog(TreeItem* item, CTreeNode& node);
  void OnClearLog();
  void OnSetAdministrativeState();

 private:
  NamingTree& tree_;
  bool refreshOnce_ = false;
};
