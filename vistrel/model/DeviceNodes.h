#pragma once
#include <CF.hh>

#include <optional>
#include <string>

class NamingTree;
class TreeItem;
class CTreeNode;

// Devices: a DeviceManager's services (kind 21) and devices (20), a device of any kind (4, 5, 6),
// an aggregate device (7), and the device commands adminState, allocateCapacity,
// deallocateCapacity, load, unload, execute, terminate and removeDevice.
class DeviceNodes {
 public:
  explicit DeviceNodes(NamingTree& tree);

  void ListServiceSequence(TreeItem* item, CTreeNode& node);
  void ListDeviceSequence(TreeItem* item, CTreeNode& node);
  void ListDevice(TreeItem* item, CTreeNode& node);
  void ListAggregateDevice(TreeItem* item, CTreeNode& node);
  void OnAdminState();
  void OnCapacity(bool allocate);
  void OnLoad();
  void OnUnload();
  void OnExecute();
  void OnTerminate();
  void OnRemoveDevice();

  // The load kind the operator's answer names, compared without regard to case; none for any
  // other answer.
  static std::optional<CF::LoadableDevice::LoadType> LoadKind(const std::string& answer);
  // The node of the first child of `item` that is a FileManager or a FileSystem; nullptr when
  // none (the item is not listed for it).
  static CTreeNode* FindFileSystemNode(TreeItem* item);

 private:
  NamingTree& tree_;
  bool refreshOnce_ = false;
};
