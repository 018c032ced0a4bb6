#pragma once

class NamingTree;
class TreeItem;
class CTreeNode;

// A domain's application factories and applications: their sequences (kinds 22, 23), a factory
// (9), an application (8) with its four component lists (24 to 27), create and
// installApplication.
class ApplicationNodes {
 public:
  explicit ApplicationNodes(NamingTree& tree);

  void ListSequence(TreeItem* item, CTreeNode& node, bool factories);
  void ListApplicationFactory(TreeItem* item, CTreeNode& node);
  void ListApplication(TreeItem* item, CTreeNode& node);
  void ListComponents(TreeItem* item, CTreeNode& node, int kind);
  void OnCreateApplication();
  void OnInstallApplication();

 private:
  NamingTree& tree_;
  bool factoryRefreshOnce_ = false;
  bool applicationRefreshOnce_ = false;
};
