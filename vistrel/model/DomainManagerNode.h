#pragma once

class NamingTree;
class TreeItem;
class CTreeNode;
class EventMonitors;

// A DomainManager (kind 2): its identifier, profile, device managers, application factories,
// applications, file manager, properties and its two event channels, behind which the tree
// keeps a monitor; and its registration commands.
class DomainManagerNode {
 public:
  DomainManagerNode(NamingTree& tree, EventMonitors& monitors);

  void List(TreeItem* item, CTreeNode& node);
  void OnRegisterDevice();
  void OnRegisterDeviceManager();
  // The selection commands: unregisterDevice, unregisterDeviceManager, uninstallApplication,
  // unregisterService.
  void OnSelectAndCall(int command);

 private:
  NamingTree& tree_;
  EventMonitors& monitors_;
  bool refreshOnce_ = false;
};
