/*
 * Fills the tree below a domain's device managers and runs the commands of a single manager. The
 * constructor gives the tree one handler for each item kind and command; the listing handlers
 * receive their item, while the commands work from the tree's current selection. Each handler
 * narrows a node's object and stops on nil before it calls the manager. The service, device and
 * query rows carry the manager's own reference, so expanding a sequence row asks the manager again
 * instead of using an earlier answer.
 */
#include "DeviceManagerNode.h"

#include <CF.hh>

#include "ExpansionSteps.h"
#include "MenuCommand.h"
#include "NodeKind.h"

using namespace ExpansionSteps;

DeviceManagerNode::DeviceManagerNode(NamingTree& tree) : tree_(tree) {
  using namespace MenuCommand;
  // The handlers capture this, so the object must stay at its address for as long as the tree may
  // call them.
  tree.SetExpansion(NodeKind::kDeviceManagerSequence,
                    [this](TreeItem* item, CTreeNode& node) { ListSequence(item, node); });
  tree.SetExpansion(NodeKind::kDeviceManager,
                    [this](TreeItem* item, CTreeNode& node) { List(item, node); });
  tree.SetCommand(kManagerShutdown, [this] { OnShutdown(); });
  tree.SetCommand(kManagerRegisterDevice, [this] { OnRegisterDevice(); });
  tree.SetCommand(kManagerUnregisterDevice, [this] { OnUnregister(false); });
  tree.SetCommand(kManagerUnregisterService, [this] { OnUnregister(true); });
}

void DeviceManagerNode::ListSequence(TreeItem* item, CTreeNode& node) {
  Operator& op = tree_.op();
  CF::DomainManager_var dm = Narrow<CF::DomainManager>(op, node.object());
  if (CORBA::is_nil(dm.in())) return;
  CF::DomainManager::DeviceManagerSequence_var managers;
  if (!RemoteStep::Read("Failed to retrieve DeviceManagers").Run(op, [&] {
        managers = dm->deviceManagers();
      }))
    return;
  for (CORBA::ULong i = 0; i < managers->length(); ++i) {
    // The pointer is borrowed from the sequence, which owns the references until this method
    // returns.
    CF::DeviceManager_ptr manager = managers[i];
    const std::string label =
        ReadString(op, "Failed to retrieve label", [&] { return manager->label(); });
    tree_.AppendEntry(item, label, manager, false, true);
  }
}

void DeviceManagerNode::List(TreeItem* item, CTreeNode& node) {
  Operator& op = tree_.op();
  CF::DeviceManager_var manager = Narrow<CF::DeviceManager>(op, node.object());
  if (CORBA::is_nil(manager.in())) return;
  bool ok = true;
  const std::string label = ReadString(
      op, "Failed to retrieve label", [&] { return manager->label(); }, &ok);
  // The parent refresh is tried only after a failed label read. When it is queued, this listing
  // stops before adding a row; otherwise the rows follow with whatever label ReadString gave. All
  // device manager items share the one refreshOnce_ flag.
  if (!ok && tree_.QueueParentRefresh(item, refreshOnce_)) return;
  tree_.AppendLine(item, "Label: " + label, manager.in());
  tree_.AppendLine(item,
                   "Identifier: " + ReadString(op, "Failed to retrieve identifier",
                                               [&] { return manager->identifier(); }),
                   manager.in());
  tree_.AppendLine(item,
                   "Profile: " + ReadString(op, "Failed to retrieve profile",
                                            [&] { return manager->deviceConfigurationProfile(); }),
                   manager.in());

  // Both lists are fetched only to learn whether they have entries. A failed read leaves its flag
  // false, and the row is still added.
  bool services = false, devices = false;
  RemoteStep::Read("Failed to retrieve Services").Run(op, [&] {
    CF::DeviceManager::ServiceSequence_var list = manager->registeredServices();
    services = list->length() > 0;
  });
  tree_.AppendLine(item, "ServiceSequence", manager.in(), NodeKind::kServiceSequence, services);
  RemoteStep::Read("Failed to retrieve Devices").Run(op, [&] {
    CF::DeviceSequence_var list = manager->registeredDevices();
    devices = list->length() > 0;
  });
  tree_.AppendLine(item, "DeviceSequence", manager.in(), NodeKind::kDeviceSequence, devices);

  CF::FileSystem_var fileSys;
  RemoteStep::Read("Failed to retrieve FileSystem").Run(op, [&] { fileSys = manager->fileSys(); });
  // The row is named by what the object supports: one that narrows to FileManager reads
  // "FileManager", another reads "FileSystem". A nil object also gives "FileSystem", with false as
  // the last argument. The text doubles as the id of the node's name.
  std::string text = "FileSystem";
  if (!CORBA::is_nil(fileSys.in())) {
    CF::FileManager_var files = Narrow<CF::FileManager>(op, fileSys.in());
    if (!CORBA::is_nil(files.in())) text = "FileManager";
  }
  tree_.AppendItem(item, text,
                   tree_.ClassifiedNode(CTreeNode::OneComponent(text), fileSys.in(), false),
                   !CORBA::is_nil(fileSys.in()));

  bool properties = false;
  RemoteStep::Read("Failed to retrieve query properties").Run(op, [&] {
    // By the SCA convention for query, an empty list asks for all properties, so the length
    // afterwards tells whether there are any.
    CF::Properties list;
    manager->query(list);
    properties = list.length() > 0;
  });
  tree_.AppendLine(item, "Query", manager.in(), NodeKind::kQuery, properties);
}

void DeviceManagerNode::OnShutdown() {
  Operator& op = tree_.op();
  CTreeNode* node = tree_.SelectedNode();
  if (!node) return;
  RemoteStep::Command("CORBA::Exception").Run(op, [&] {
    CF::DeviceManager_var manager = CF::DeviceManager::_narrow(node->object());
    if (CORBA::is_nil(manager.in())) return;
    // The id is read before the question, so an exception here ends the step with neither a
    // question nor a shutdown.
    CORBA::String_var id = manager->identifier();
    if (op.Ask(
            std::string("Are you sure you want to shutdown the DeviceManager with ID ") + id.in(),
            "Are you sure?", Operator::Buttons::YesNo))
      manager->shutdown();
  });
}

void DeviceManagerNode::OnRegisterDevice() {
  Operator& op = tree_.op();
  CTreeNode* node = tree_.SelectedNode();
  if (!node) return;
  std::string answer;
  if (!op.GeneralDialog("Enter IOR",
                        "Enter the IOR of the Device to register with the DeviceManager:", answer))
    return;
  // A malformed reference string makes string_to_object throw, which leaves the step before
  // registerDevice is reached.
  RemoteStep::Command("CORBA::Exception").Run(op, [&] {
    CF::DeviceManager_var manager = CF::DeviceManager::_narrow(node->object());
    if (CORBA::is_nil(manager.in())) return;
    CORBA::Object_var object = tree_.orb()->string_to_object(answer.c_str());
    CF::Device_var device = CF::Device::_narrow(object.in());
    manager->registerDevice(device.in());
  });
}

void DeviceManagerNode::OnUnregister(bool service) {
  Operator& op = tree_.op();
  TreeItem* item = tree_.selected();
  if (!item) return;
  // The selection fills these with nodes owned by this method: root stands for the manager to call
  // and chosen for the entry to remove.
  std::unique_ptr<CTreeNode> root, chosen;
  RemoteStep::Command("CORBA::Exception").Run(op, [&] {
    const bool selected =
        service ? tree_.SelectFromChild(
                      "Select the Service you'd like to unregister by double clicking on it.",
                      "unregisterService", NodeKind::kServiceSequence, root, chosen)
                : tree_.SelectFromChild(
                      "Select the Device you'd like to unregister by double clicking on it.",
                      "unregisterDevice", NodeKind::kDeviceSequence, root, chosen);
    if (!selected || !root || !chosen) return;
    CF::DeviceManager_var manager = CF::DeviceManager::_narrow(root->object());
    if (CORBA::is_nil(manager.in())) return;
    if (service) {
      // A service is identified by its object together with its name, which is the first id of the
      // chosen node; a device needs only its reference.
      manager->unregisterService(chosen->object(), chosen->firstId().c_str());
    } else {
      CF::Device_var device = CF::Device::_narrow(chosen->object());
      if (CORBA::is_nil(device.in()))
        return op.Message("Selected item is not a Device", "Bad Choice");
      manager->unregisterDevice(device.in());
    }
    // Reached only when the unregister call returned normally; a cancelled selection, a wrong
    // choice or an exception leaves the tree as it was.
    tree_.RefreshItem(item);
  });
}
