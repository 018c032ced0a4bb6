/*
 * Lists services, devices and aggregate devices in the tree and carries out the device commands:
 * state, capacity, load, execute and their counterparts. The constructor registers one handler for
 * each item kind and command with the tree. A listing narrows the node's object, reads from it and
 * appends rows; a command takes the selected item, gathers its input through dialogs and then
 * makes its remote call inside a RemoteStep. A cancelled dialog ends a command before that call.
 * Loading also depends on the item's place in the tree, since that decides which file system is
 * offered.
 */
#include "DeviceNodes.h"

#include <cctype>
#include <cstdlib>

#include "ExpansionSteps.h"
#include "MenuCommand.h"
#include "NodeKind.h"
#include "PropertyEntry.h"
#include "TextFormat.h"

using namespace ExpansionSteps;

namespace {

std::string lower(std::string text) {
  // The cast matters because tolower is undefined for negative values other than EOF, which a
  // plain char above 127 can be.
  for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

DeviceNodes::DeviceNodes(NamingTree& tree) : tree_(tree) {
  using namespace MenuCommand;
  tree.SetExpansion(NodeKind::kServiceSequence,
                    [this](TreeItem* item, CTreeNode& node) { ListServiceSequence(item, node); });
  tree.SetExpansion(NodeKind::kDeviceSequence,
                    [this](TreeItem* item, CTreeNode& node) { ListDeviceSequence(item, node); });
  // The three device kinds share one listing because it uses only the CF::Device interface.
  for (int kind : {NodeKind::kExecutableDevice, NodeKind::kLoadableDevice, NodeKind::kDevice})
    tree.SetExpansion(kind, [this](TreeItem* item, CTreeNode& node) { ListDevice(item, node); });
  tree.SetExpansion(NodeKind::kAggregateDevice,
                    [this](TreeItem* item, CTreeNode& node) { ListAggregateDevice(item, node); });
  tree.SetCommand(kAdminState, [this] { OnAdminState(); });
  tree.SetCommand(kAllocateCapacity, [this] { OnCapacity(true); });
  tree.SetCommand(kDeallocateCapacity, [this] { OnCapacity(false); });
  tree.SetCommand(kLoad, [this] { OnLoad(); });
  tree.SetCommand(kUnload, [this] { OnUnload(); });
  tree.SetCommand(kExecute, [this] { OnExecute(); });
  tree.SetCommand(kTerminate, [this] { OnTerminate(); });
  tree.SetCommand(kRemoveDevice, [this] { OnRemoveDevice(); });
}

// Case is ignored but the whole word must match: "Kernel" gives KERNEL_MODULE, while "kernel "
// with a trailing space gives no value and makes OnLoad ask again.
std::optional<CF::LoadableDevice::LoadType> DeviceNodes::LoadKind(const std::string& answer) {
  const std::string word = lower(answer);
  if (word == "kernel") return CF::LoadableDevice::KERNEL_MODULE;
  if (word == "driver") return CF::LoadableDevice::DRIVER;
  if (word == "shared") return CF::LoadableDevice::SHARED_LIBRARY;
  if (word == "executable") return CF::LoadableDevice::EXECUTABLE;
  return std::nullopt;
}

// Looks at direct children only and returns the first match, so an item whose children are not
// listed yet gives null. The node still belongs to its tree item and must not be used after that
// item goes.
CTreeNode* DeviceNodes::FindFileSystemNode(TreeItem* item) {
  if (!item) return nullptr;
  for (const auto& child : item->children())
    if (child->node() && (child->node()->kind() == NodeKind::kFileManager ||
                          child->node()->kind() == NodeKind::kFileSystem))
      return child->node();
  return nullptr;
}

void DeviceNodes::ListServiceSequence(TreeItem* item, CTreeNode& node) {
  Operator& op = tree_.op();
  CF::DeviceManager_var manager = Narrow<CF::DeviceManager>(op, node.object());
  if (CORBA::is_nil(manager.in())) return;
  CF::DeviceManager::ServiceSequence_var services;
  if (!RemoteStep::Read("Failed to retrieve Services").Run(op, [&] {
        services = manager->registeredServices();
      }))
    return;
  // The service name comes with the sequence, so unlike the device list no label has to be read
  // from each object.
  for (CORBA::ULong i = 0; i < services->length(); ++i)
    tree_.AppendEntry(item, services[i].serviceName.in(), services[i].serviceObject, true, false);
}

void DeviceNodes::ListDeviceSequence(TreeItem* item, CTreeNode& node) {
  Operator& op = tree_.op();
  CF::DeviceManager_var manager = Narrow<CF::DeviceManager>(op, node.object());
  if (CORBA::is_nil(manager.in())) return;
  CF::DeviceSequence_var devices;
  if (!RemoteStep::Read("Failed to retrieve Devices").Run(op, [&] {
        devices = manager->registeredDevices();
      }))
    return;
  for (CORBA::ULong i = 0; i < devices->length(); ++i) {
    CF::Device_ptr device = devices[i];
    const std::string label =
        ReadString(op, "Failed to retrieve label", [&] { return device->label(); });
    // A nil device still gets a row, but with false as the last argument, since there is nothing
    // to list below it.
    tree_.AppendEntry(item, label, device, true, !CORBA::is_nil(device));
  }
}

void DeviceNodes::ListDevice(TreeItem* item, CTreeNode& node) {
  Operator& op = tree_.op();
  CF::Device_var device = Narrow<CF::Device>(op, node.object());
  if (CORBA::is_nil(device.in())) return;
  bool ok = true;
  const std::string label = ReadString(
      op, "Failed to retrieve label", [&] { return device->label(); }, &ok);
  // As for device managers, a failed label read may queue a refresh of the parent, and then no
  // rows are added here.
  if (!ok && tree_.QueueParentRefresh(item, refreshOnce_)) return;
  tree_.AppendLine(item, "Label: " + label, device.in());
  tree_.AppendLine(item,
                   "Profile: " + ReadString(op, "Failed to retrieve profile",
                                            [&] { return device->softwareProfile(); }),
                   device.in());
  tree_.AppendLine(item,
                   "Identifier: " + ReadString(op, "Failed to retrieve identifier",
                                               [&] { return device->identifier(); }),
                   device.in());

  // These values stay when a state read fails, because each read assigns its text only after the
  // remote call has returned.
  std::string usage = "Idle", admin = "Unlocked", operational = "Enabled";
  RemoteStep::Read("Failed to retrieve usage state").Run(op, [&] {
    const CF::Device::UsageType state = device->usageState();
    // The last branch takes whatever remains: a usage state that is neither IDLE nor ACTIVE reads
    // "Busy", just as an admin state that is neither LOCKED nor UNLOCKED reads "Shutting Down".
    usage = state == CF::Device::IDLE ? "Idle" : state == CF::Device::ACTIVE ? "Active" : "Busy";
  });
  RemoteStep::Read("Failed to retrieve admin state").Run(op, [&] {
    const CF::Device::AdminType state = device->adminState();
    admin = state == CF::Device::LOCKED     ? "Locked"
            : state == CF::Device::UNLOCKED ? "Unlocked"
                                            : "Shutting Down";
  });
  RemoteStep::Read("Failed to retrieve operational state").Run(op, [&] {
    operational = device->operationalState() == CF::Device::ENABLED ? "Enabled" : "Disabled";
  });
  tree_.AppendLine(item, "usageState: " + usage, device.in());
  tree_.AppendLine(item, "adminState: " + admin, device.in());
  tree_.AppendLine(item, "operationalState: " + operational, device.in());

  CF::AggregateDevice_var composite;
  RemoteStep::Read("Failed to retrieve compositeDevice").Run(op, [&] {
    composite = device->compositeDevice();
  });
  // A nil composite means the device belongs to no aggregate, so the row is left out instead of
  // being shown empty.
  if (!CORBA::is_nil(composite.in()))
    tree_.AppendEntry(item, "AggregateDevice", composite.in(), false, true);

  CF::Properties properties;
  // Both handlers report and fall through, so the Query row is added even after a failure. The
  // CORBA handler must come first, as it alone can show the repository id.
  try {
    device->query(properties);
  } catch (const CORBA::Exception& e) {
    op.Message(e._rep_id(), "Failed to retrieve query properties");
  } catch (...) {
    op.Message("Failed to retrieve query properties", "Exception");
  }
  tree_.AppendLine(item, "Query", device.in(), NodeKind::kQuery, properties.length() > 0);
}

void DeviceNodes::ListAggregateDevice(TreeItem* item, CTreeNode& node) {
  Operator& op = tree_.op();
  CF::AggregateDevice_var aggregate = Narrow<CF::AggregateDevice>(op, node.object());
  if (CORBA::is_nil(aggregate.in())) return;
  CF::DeviceSequence_var devices;
  if (!RemoteStep::Fixed("Failed to retrieve devices").Run(op, [&] {
        devices = aggregate->devices();
      }))
    return;
  for (CORBA::ULong i = 0; i < devices->length(); ++i) {
    CF::Device_ptr device = devices[i];
    const std::string label =
        ReadString(op, "Failed to retrieve label", [&] { return device->label(); });
    auto entry = tree_.ClassifiedNode(CTreeNode::OneComponent(label), device, false);
    // The kind is copied out before the entry is moved into AppendItem, because arguments are
    // evaluated in no fixed order. It decides both the suffix and the marker: a loadable device
    // gets a marker, whereas a nested aggregate device gets none.
    const int kind = entry->kind();
    const bool marker = kind == NodeKind::kExecutableDevice || kind == NodeKind::kLoadableDevice ||
                        kind == NodeKind::kDevice;
    tree_.AppendItem(item, label + NodeKind::KindSuffix(kind), std::move(entry), marker);
  }
}

void DeviceNodes::OnAdminState() {
  Operator& op = tree_.op();
  CTreeNode* node = tree_.SelectedNode();
  if (!node) return;
  CF::Device_var device = Narrow<CF::Device>(op, node->object());
  if (CORBA::is_nil(device.in())) return;
  // Choice 0 locks the device and any other accepted choice unlocks it, so 1 sends UNLOCKED.
  int choice = -1;
  if (!op.AdminState(choice)) return;
  RemoteStep::Fixed("Failed to set AdminState").Run(op, [&] {
    device->adminState(choice == 0 ? CF::Device::LOCKED : CF::Device::UNLOCKED);
  });
}

void DeviceNodes::OnCapacity(bool allocate) {
  Operator& op = tree_.op();
  CTreeNode* node = tree_.SelectedNode();
  if (!node) return;
  CF::Device_var device = Narrow<CF::Device>(op, node->object(), "Object access CORBA::Exception");
  if (CORBA::is_nil(device.in())) return;
  CF::Properties capacities;
  // One property is entered, at index 0, and the same list then serves either direction of the
  // command.
  if (!PropertyEntry::EnterProperty(capacities, 0, op)) return;
  RemoteStep::Command("Object access CORBA::Exception").Run(op, [&] {
    if (allocate)
      device->allocateCapacity(capacities);
    else
      device->deallocateCapacity(capacities);
  });
}

void DeviceNodes::OnLoad() {
  Operator& op = tree_.op();
  TreeItem* item = tree_.selected();
  if (!item || !item->node()) return;
  CF::LoadableDevice_var device = Narrow<CF::LoadableDevice>(op, item->node()->object());
  if (CORBA::is_nil(device.in())) return;

  TreeItem* parent = item->parent();
  if (!parent || !parent->node()) return;
  // The search starts from the device's position. For DomainManager > DeviceManagerSequence >
  // DeviceManager > DeviceSequence > device, it ends at the domain manager; if the levels above
  // the device manager differ, the device manager itself is used.
  TreeItem* search = nullptr;
  if (parent->node()->kind() == NodeKind::kDeviceSequence) {
    TreeItem* manager = parent->parent();
    if (!manager || !manager->node() || manager->node()->kind() != NodeKind::kDeviceManager) return;
    search = manager;
    TreeItem* sequence = manager->parent();
    TreeItem* domain = sequence ? sequence->parent() : nullptr;
    if (sequence && sequence->node() &&
        sequence->node()->kind() == NodeKind::kDeviceManagerSequence && domain && domain->node() &&
        domain->node()->kind() == NodeKind::kDomainManager)
      search = domain;
  } else if (parent->node()->kind() == NodeKind::kNamingContext) {
    // For a device listed directly in a naming context, the first domain manager among its
    // siblings is preferred, and the context itself is the fallback.
    search = parent;
    for (const auto& child : parent->children())
      if (child->node() && child->node()->kind() == NodeKind::kDomainManager) {
        search = child.get();
        break;
      }
  } else {
    // Any other parent, such as an aggregate device, gives no place to look for files, so the
    // command ends without a message.
    return;
  }
  // Only the children already in the tree are examined, so the item found above must have been
  // expanded for its file system to be seen.
  const CTreeNode* root = FindFileSystemNode(search);
  if (!root) return;
  std::unique_ptr<CTreeNode> chosen;
  if (!op.SelectObject(root, chosen) || !chosen) return;
  if (chosen->kind() != NodeKind::kFile)
    return op.Message("Item selected to load is not a File", "Bad Selection");
  // A file node's object is used as the file system holding it, and its first id is sent below as
  // the path within that file system.
  CF::FileSystem_var fileSystem = Narrow<CF::FileSystem>(op, chosen->object());
  if (CORBA::is_nil(fileSystem.in())) return;
  // The answer must name a load kind: another one has no kind to send, so it is asked again.
  std::string answer;
  std::optional<CF::LoadableDevice::LoadType> kind;
  // The loop ends only with a recognised word, and cancelling leaves the method, so kind holds a
  // value when load dereferences it.
  while (!kind) {
    if (!op.GeneralDialog(
            "Load Type", "What type of file is this?  Enter Executable, Kernel, Shared, or Driver.",
            answer))
      return;
    kind = LoadKind(answer);
  }
  const std::string path = chosen->firstId();
  if (!RemoteStep::Fixed("Failed to load file").Run(op, [&] {
        device->load(fileSystem.in(), path.c_str(), *kind);
      }))
    return;
  // A device without children is listed first, so that the new row follows its ordinary rows
  // instead of standing alone.
  if (item->children().empty()) tree_.ListChildren(item);
  tree_.AppendLine(item, "Loaded: " + path, device.in());
}

void DeviceNodes::OnUnload() {
  Operator& op = tree_.op();
  CTreeNode* node = tree_.SelectedNode();
  if (!node) return;
  CF::LoadableDevice_var device = Narrow<CF::LoadableDevice>(op, node->object());
  if (CORBA::is_nil(device.in())) return;
  std::string answer;
  if (!op.GeneralDialog("File to Unload", "What is the name of the file you wish to unload?",
                        answer))
    return;
  RemoteStep::Fixed("Failed to unload file").Run(op, [&] { device->unload(answer.c_str()); });
}

void DeviceNodes::OnExecute() {
  Operator& op = tree_.op();
  TreeItem* item = tree_.selected();
  if (!item || !item->node()) return;
  CF::ExecutableDevice_var device = Narrow<CF::ExecutableDevice>(op, item->node()->object());
  if (CORBA::is_nil(device.in())) return;
  std::string answer;
  if (!op.GeneralDialog("File or Entry Point to Execute",
                        "What is the filename or entry point you wish to execute?", answer))
    return;
  // The later dialogs write their counts into answer, so the name has to be copied before they
  // run.
  const std::string name = answer;
  CF::Properties options, parameters;
  // The same questions are asked twice, first for options and then for parameters; the pointer
  // selects the list to fill. Cancelling at any point returns with nothing executed.
  for (auto [title, question, list] :
       {std::tuple<const char*, const char*, CF::Properties*>{
            "Execute Options", "How many options would you like to provide?", &options},
        {"Execute Parameters", "How many paramters would you like to provide?", &parameters}}) {
    if (!op.GeneralDialog(title, question, answer)) return;
    // An answer of "2" asks for properties at indexes 0 and 1. Text without a leading number gives
    // 0, and neither 0 nor a negative count enters the loop, so the list stays empty.
    const long count = std::strtol(answer.c_str(), nullptr, 10);
    for (long i = 0; i < count; ++i)
      if (!PropertyEntry::EnterProperty(*list, CORBA::ULong(i), op)) return;
  }
  CF::ExecutableDevice::ProcessID_Type process = -1;
  if (!RemoteStep::Fixed("Failed to execute").Run(op, [&] {
        process = device->execute(name.c_str(), options, parameters);
      }))
    return;
  // An id of -1 is treated as no process, so it adds no row.
  if (process == -1) return;
  if (item->children().empty()) tree_.ListChildren(item);
  // The id is shown in hexadecimal: 255 appears as "Process Id: 0xFF". The cast matches the
  // unsigned argument that %X expects.
  tree_.AppendLine(item, Format("Process Id: 0x%X", unsigned(process)), device.in());
}

void DeviceNodes::OnTerminate() {
  Operator& op = tree_.op();
  CTreeNode* node = tree_.SelectedNode();
  if (!node) return;
  CF::ExecutableDevice_var device = Narrow<CF::ExecutableDevice>(op, node->object());
  if (CORBA::is_nil(device.in())) return;
  std::string answer;
  if (!op.GeneralDialog("Process Id to Terminate",
                        "What is the process id of the task you wish to terminate?", answer))
    return;
  RemoteStep::Fixed("Failed to terminate task").Run(op, [&] {
    // Base 0 lets the prefix choose the radix, so an id can be typed as shown by OnExecute: "0xFF"
    // and "255" both mean 255. A leading zero alone means octal, so "010" is 8.
    device->terminate(
        CF::ExecutableDevice::ProcessID_Type(std::strtol(answer.c_str(), nullptr, 0)));
  });
}

void DeviceNodes::OnRemoveDevice() {
  Operator& op = tree_.op();
  TreeItem* item = tree_.selected();
  if (!item || !item->node()) return;
  std::unique_ptr<CTreeNode> chosen;
  // The aggregate device lists its own devices: the selection is rooted at it.
  const CTreeNode root = *item->node();
  RemoteStep::Command("CORBA::Exception").Run(op, [&] {
    if (!tree_.SelectNode("Select the Device you'd like to remove by double clicking on it.",
                          "removeDevice", &root, chosen) ||
        !chosen)
      return;
    // The aggregate comes from the copied root and the device from the chosen node; both are
    // narrowed before the call, and a choice that is not a device is reported.
    CF::AggregateDevice_var aggregate = CF::AggregateDevice::_narrow(root.object());
    if (CORBA::is_nil(aggregate.in())) return;
    CF::Device_var device = CF::Device::_narrow(chosen->object());
    if (CORBA::is_nil(device.in()))
      return op.Message("Selected item is not a Device", "Bad Choice");
    aggregate->removeDevice(device.in());
    // The refresh follows a removal that returned normally, so the item is listed again from the
    // aggregate's current devices; an exception skips it.
    tree_.RefreshItem(item);
  });
}
