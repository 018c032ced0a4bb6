#pragma once

class NamingTree;
class TreeItem;
class CTreeNode;

// A DomainManager's device managers (kind 19) and a DeviceManager (kind 3): its label,
// identifier, profile, services, devices, file system and properties; and its commands.
class DeviceManagerNode {
 public:
  explicit DeviceManagerNode(NamingTree& tree);

  void ListSequence(TreeItem* item, CTreeNode& node);
  void List(TreeItem* item, CTreeNode& node);
  void OnShutdown();
  void OnRegisterDevice();
  void OnUnregister(bool service);

 private:
  NamingTree& tree_;
  bool refreshOnce_ = false;
};
