/*
 * Fills in a DomainManager's branch of the tree and carries out its registration commands. The
 * constructor hands the tree one handler for the expansion and one for each menu command. An
 * expansion narrows the node's object once and then reads each attribute in a step of its own, so
 * one failed read costs only its own line or flag. The sequence lines carry the DomainManager's
 * own reference, and the selection commands rely on this to get back from a sequence node to the
 * DomainManager.
 */
#include "DomainManagerNode.h"

#include <CF.hh>

#include "EventMonitors.h"
#include "ExpansionSteps.h"
#include "MenuCommand.h"
#include "NodeKind.h"

using namespace ExpansionSteps;

// The handlers capture this object's address, so it must neither move nor go while the tree can
// still call them.
DomainManagerNode::DomainManagerNode(NamingTree& tree, EventMonitors& monitors)
    : tree_(tree), monitors_(monitors) {
  using namespace MenuCommand;
  tree.SetExpansion(NodeKind::kDomainManager,
                    [this](TreeItem* item, CTreeNode& node) { List(item, node); });
  tree.SetCommand(kDomainRegisterDevice, [this] { OnRegisterDevice(); });
  tree.SetCommand(kRegisterDeviceManager, [this] { OnRegisterDeviceManager(); });
  // The command number is captured by value, so each of the four handlers keeps its own and
  // OnSelectAndCall can find its row by it.
  for (int command : {kDomainUnregisterDevice, kUnregisterDeviceManager, kUninstallApplication,
                      kDomainUnregisterService})
    tree.SetCommand(command, [this, command] { OnSelectAndCall(command); });
}

void DomainManagerNode::List(TreeItem* item, CTreeNode& node) {
  Operator& op = tree_.op();
  CF::DomainManager_var dm =
      Narrow<CF::DomainManager>(op, node.object(), "Domain Manager narrow CORBA::Exception");
  // Nil covers both a failed narrow and an object that is no DomainManager; either way the item
  // gets no lines.
  if (CORBA::is_nil(dm.in())) return;
  bool ok = true;
  const std::string identifier = ReadString(
      op, "Failed to retrieve identifier", [&] { return dm->identifier(); }, &ok);
  // Without an identifier the listing stops here if the tree takes on a refresh of the parent;
  // otherwise it goes on with "Unknown".
  if (!ok && tree_.QueueParentRefresh(item, refreshOnce_)) return;
  tree_.AppendLine(item, "Identifier: " + identifier, dm.in());
  tree_.AppendLine(item,
                   "Profile: " + ReadString(op, "Failed to retrieve profile",
                                            [&] { return dm->domainManagerProfile(); }),
                   dm.in());

  // These stay false when a read fails, so the sequence line is still added, with false as its
  // last argument.
  bool managers = false, factories = false, applications = false;
  RemoteStep::Read("Failed to retrieve DeviceManagers").Run(op, [&] {
    // Only the length matters here; the _var frees the sequence when the step ends.
    CF::DomainManager::DeviceManagerSequence_var list = dm->deviceManagers();
    managers = list->length() > 0;
  });
  tree_.AppendLine(item, "DeviceManagerSequence", dm.in(), NodeKind::kDeviceManagerSequence,
                   managers);
  RemoteStep::Read("Failed to retrieve ApplicationFactories").Run(op, [&] {
    CF::DomainManager::ApplicationFactorySequence_var list = dm->applicationFactories();
    factories = list->length() > 0;
  });
  tree_.AppendLine(item, "ApplicationFactoriesSequence", dm.in(),
                   NodeKind::kApplicationFactorySequence, factories);
  RemoteStep::Captioned("Failed to retrieve Application", "Failed to retrieve Applications")
      .Run(op, [&] {
        CF::DomainManager::ApplicationSequence_var list = dm->applications();
        applications = list->length() > 0;
      });
  tree_.AppendLine(item, "ApplicationSequence", dm.in(), NodeKind::kApplicationSequence,
                   applications);

  // Declared outside the step so that the reference outlives it. After a failed read it is nil,
  // and the item is added with false as its last argument.
  CF::FileManager_var files;
  RemoteStep::Read("Failed to retrieve FileManager").Run(op, [&] { files = dm->fileMgr(); });
  tree_.AppendItem(item, "FileManager",
                   tree_.ClassifiedNode(CTreeNode::OneComponent("FileManager"), files.in(), false),
                   !CORBA::is_nil(files.in()));

  bool properties = false;
  RemoteStep::Read("Failed to retrieve query properties").Run(op, [&] {
    // An empty list asks a Core Framework property set for all its properties, so a length of 0
    // afterwards means there are none.
    CF::Properties list;
    dm->query(list);
    properties = list.length() > 0;
  });
  tree_.AppendLine(item, "Query", dm.in(), NodeKind::kQuery, properties);

  for (const char* channel : {"IDM_Channel", "ODM_Channel"}) {
    // FindOrCreate returns a reference the caller owns, which the _var releases on each pass. The
    // identifier and channel are the key ListEvents looks up later, so both must be formed alike
    // there; it also falls back to "Unknown".
    CORBA::Object_var monitor = monitors_.FindOrCreate(identifier, channel, dm.in());
    tree_.AppendLine(item, channel, monitor.in(), NodeKind::kEventMonitor, true);
  }
}

void DomainManagerNode::OnRegisterDeviceManager() {
  Operator& op = tree_.op();
  CTreeNode* node = tree_.SelectedNode();
  if (!node) return;
  std::string answer;
  if (!op.GeneralDialog(
          "Enter IOR",
          "Enter the IOR of the DeviceManager to register with the DomainManager:", answer))
    return;
  // Text that is no valid IOR makes string_to_object throw, so it ends this step just as a refused
  // registration does.
  RemoteStep::Command("CORBA::Exception").Run(op, [&] {
    CF::DomainManager_var dm = CF::DomainManager::_narrow(node->object());
    if (CORBA::is_nil(dm.in())) return;
    CORBA::Object_var object = tree_.orb()->string_to_object(answer.c_str());
    CF::DeviceManager_var manager = CF::DeviceManager::_narrow(object.in());
    dm->registerDeviceManager(manager.in());
  });
}

void DomainManagerNode::OnRegisterDevice() {
  Operator& op = tree_.op();
  CTreeNode* node = tree_.SelectedNode();
  if (!node) return;
  std::string device;
  if (!op.GeneralDialog("Enter IOR",
                        "Enter the IOR of the Device to register with the DomainManager:", device))
    return;
  // The second dialog is handed the device's IOR as its starting value, not an empty string.
  std::string manager = device;
  if (!op.GeneralDialog("Enter IOR",
                        "Enter the IOR of the DeviceManager which owns the Device:", manager))
    return;
  // Both IORs are turned into references and narrowed before the one call that changes anything,
  // so a malformed one throws with nothing registered.
  RemoteStep::Command("CORBA::Exception").Run(op, [&] {
    CF::DomainManager_var dm = CF::DomainManager::_narrow(node->object());
    if (CORBA::is_nil(dm.in())) return;
    CORBA::Object_var deviceObject = tree_.orb()->string_to_object(device.c_str());
    CORBA::Object_var managerObject = tree_.orb()->string_to_object(manager.c_str());
    CF::Device_var narrowedDevice = CF::Device::_narrow(deviceObject.in());
    CF::DeviceManager_var narrowedManager = CF::DeviceManager::_narrow(managerObject.in());
    dm->registerDevice(narrowedDevice.in(), narrowedManager.in());
  });
}

// Finds the command's row, lets the operator choose below a sequence node, narrows the choice to
// the type the command needs, makes the call and lists the item afresh.
void DomainManagerNode::OnSelectAndCall(int command) {
  using namespace MenuCommand;
  struct Row {
    int command;
    const char* caption;
    const char* instruction;
    int rootKind;
  };
  // Devices and services are chosen below the device managers, hence the same root kind in three
  // rows.
  static const Row rows[] = {
      {kUnregisterDeviceManager, "unregisterDeviceManager",
       "Select the DeviceManager you'd like to unregister by double clicking on it.",
       NodeKind::kDeviceManagerSequence},
      {kDomainUnregisterDevice, "unregisterDevice",
       "Select the Device you'd like to unregister by double clicking on it.",
       NodeKind::kDeviceManagerSequence},
      {kUninstallApplication, "uninstallApplication",
       "Select the ApplicationFactory you'd like to uninstall by double clicking on it.",
       NodeKind::kApplicationFactorySequence},
      {kDomainUnregisterService, "unregisterService",
       "Select the Service you'd like to unregister by double clicking on it.",
       NodeKind::kDeviceManagerSequence},
  };
  // Stays null for a command without a row, which then ends before a dialog opens.
  const Row* row = nullptr;
  for (const Row& r : rows)
    if (r.command == command) row = &r;
  TreeItem* item = tree_.selected();
  if (!row || !item) return;
  Operator& op = tree_.op();
  std::unique_ptr<CTreeNode> root, chosen;
  RemoteStep::Command("CORBA::Exception").Run(op, [&] {
    if (!tree_.SelectFromChild(row->instruction, row->caption, row->rootKind, root, chosen)) return;
    if (!root || !chosen) return;
    // This narrow works because List gave the sequence nodes the DomainManager's reference, not
    // one of their own.
    CF::DomainManager_var dm = CF::DomainManager::_narrow(root->object());
    if (CORBA::is_nil(dm.in())) return;
    switch (command) {
      case kUnregisterDeviceManager: {
        CF::DeviceManager_var manager = CF::DeviceManager::_narrow(chosen->object());
        // The dialog lets the operator pick a node of another type, so the narrow is the check.
        // This return also skips the refresh, as nothing has changed.
        if (CORBA::is_nil(manager.in()))
          return op.Message("Selected item is not a DeviceManager", "Bad Choice");
        dm->unregisterDeviceManager(manager.in());
        break;
      }
      case kDomainUnregisterDevice: {
        CF::Device_var device = CF::Device::_narrow(chosen->object());
        if (CORBA::is_nil(device.in()))
          return op.Message("Selected item is not a Device", "Bad Choice");
        dm->unregisterDevice(device.in());
        break;
      }
      case kUninstallApplication: {
        CF::ApplicationFactory_var factory = CF::ApplicationFactory::_narrow(chosen->object());
        if (CORBA::is_nil(factory.in()))
          return op.Message("Selected item is not an ApplicationFactory", "Bad Choice");
        // The DomainManager uninstalls by identifier, not by reference, so the factory is asked
        // for it first.
        CORBA::String_var id = factory->identifier();
        dm->uninstallApplication(id.in());
        break;
      }
      // Only unregisterService gets here, since the row lookup has turned away unlisted commands.
      // A service has no common interface to narrow to, so its plain reference goes out with the
      // node's first id as its name.
      default:
        dm->unregisterService(chosen->object(), chosen->firstId().c_str());
        break;
    }
    // Reached only when the call did not throw, so a failed command leaves the branch as it was.
    tree_.RefreshItem(item);
  });
}
