/*
 * Builds, starts and stops one device manager with its sandbox, file system and devices. The
 * constructor fills the sandbox first, because the DCD is then read from it, and activates the
 * servants; start makes the manager known to the domain and then creates, attaches and registers
 * the devices in DCD order; stop shuts the manager down and deactivates what remains. The node
 * holds its servants through ActiveServant handles, yet a device can be released while the node
 * runs, so device and holdings test each handle before they use it.
 */
#include "devices/DeviceManagerNode.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

#include "common/BestEffort.h"
#include "common/Faults.h"

#include "devices/CompositeDevice_i.h"
#include "devices/DeviceFactory.h"
#include "devices/ExecutableDevice_i.h"
#include "files/FileManager_i.h"
#include "files/FileSystem_i.h"
#include "files/FileTree.h"

namespace fs = std::filesystem;

namespace simradio {

namespace {

constexpr CORBA::ULongLong kCapacity = 64ull * 1024 * 1024;

// Copies only the regular files directly in the directory; subdirectories are left out. A source
// directory that does not exist throws from the iterator.
void copyFiles(const fs::path& from, const fs::path& to) {
  fs::create_directories(to);
  for (const auto& entry : fs::directory_iterator(from))
    if (entry.is_regular_file())
      fs::copy_file(entry.path(), to / entry.path().filename(),
                    fs::copy_options::overwrite_existing);
}

// Makes a label usable as one directory name: "GPP 1/a" gives "GPP_1_a". The labels of a node must
// still differ afterwards to get separate load directories.
std::string safeLabel(const std::string& label) {
  std::string out;
  for (char c : label) out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return out;
}

}  // namespace

DeviceManagerNode::DeviceManagerNode(const NodeOptions& options) : options_(options) {
  prepareFileSystem();
  const std::string root = (fs::path(options_.stateDirectory) / options_.name / "fs").string();
  files_ = std::make_unique<FileTree>(root, options_.name + ":");
  // Runs after the profiles are copied and before the FileSystem servant is activated, so no
  // client call can change the tree ahead of it.
  files_->markStart();
  PortableServer::POA_ptr poa = options_.context.poa.in();
  fileSystem_ = sca::activate(poa, new FileSystem_i(poa, root, kCapacity));
  CF::FileSystem_var fileSys = fileSystem_.reference<CF::FileSystem>();
  std::string prefix;
  if (options_.fileSysIsFileManager) {
    fileManager_ = sca::activate(poa, new FileManager_i(poa));
    CF::FileManager_var manager = fileManager_.reference<CF::FileManager>();
    manager->mount(kFileManagerMount, fileSys);
    // Its root is the same file system, so that paths right below the device manager's mount point
    // in the domain's FileManager lead somewhere too, not only those below /files.
    manager->mount("/", fileSys);
    // From here on the device manager is given the FileManager in place of the plain file system,
    // so the DCD's path needs the mount point in front: "/files/dev/N.dcd.xml" instead of
    // "/dev/N.dcd.xml".
    fileSys = CF::FileSystem::_duplicate(manager.in());
    prefix = kFileManagerMount;
  }
  const std::string dcdName = options_.name + ".dcd.xml";
  dcdPath_ = prefix + "/dev/" + dcdName;
  const DeviceConfiguration config = DeviceFactory::read(root + "/dev/" + dcdName, dcdPath_);
  identifier_ = config.manager.identifier;
  manager_ =
      sca::activate(poa, new DeviceManager_i(config.manager, poa, fileSys, options_.context.log));
  manager_.keep();
  reference_ = manager_.reference<CF::DeviceManager>();
}

DeviceManagerNode::~DeviceManagerNode() { stop(); }

void DeviceManagerNode::prepareFileSystem() {
  const fs::path root = fs::path(options_.stateDirectory) / options_.name / "fs";
  // Drops whatever an earlier run left in the sandbox. The load directories lie beside "fs" and
  // are not touched.
  fs::remove_all(root);
  copyFiles(fs::path(options_.dataDirectory) / options_.name, root / "dev");
  copyFiles(options_.dtdDirectory, root / "dtd");
  // Only the copies in the sandbox are edited, never the data directory.
  if (Faults::on(fault::kScdExecutableDeviceType)) nameExecutableDeviceTypes(root / "dev");
}

void DeviceManagerNode::nameExecutableDeviceTypes(const fs::path& directory) {
  const std::string executable = "<componentrepid repid=\"IDL:CF/ExecutableDevice:1.0\"/>";
  const std::string device = "<componenttype>device</componenttype>";
  for (const auto& entry : fs::directory_iterator(directory)) {
    const std::string name = entry.path().filename().string();
    // ".scd.xml" has 8 characters; the size test comes first because size() - 8 would wrap for a
    // shorter name.
    if (name.size() < 8 || name.compare(name.size() - 8, 8, ".scd.xml") != 0) continue;
    std::string text;
    {
      // The block closes the input before the same file is opened again for truncation below.
      std::ifstream in(entry.path(), std::ios::binary);
      text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const auto at = text.find(device);
    // A file is changed only when it holds both texts exactly as spelled above, and then only at
    // the first componenttype.
    if (text.find(executable) == std::string::npos || at == std::string::npos) continue;
    text.replace(at, device.size(), "<componenttype>executabledevice</componenttype>");
    std::ofstream(entry.path(), std::ios::binary | std::ios::trunc) << text;
  }
}

// The servant stays owned by devices_, so the pointer must not be used after the device is
// released or the node stopped.
Device_i* DeviceManagerNode::device(const std::string& label) {
  for (auto& device : devices_)
    if (device.activation().active() && device->usageName() == label) return device.get();
  return nullptr;
}

CF::DeviceManager_ptr DeviceManagerNode::reference() const {
  return CF::DeviceManager::_duplicate(reference_);
}

std::vector<std::string> DeviceManagerNode::holdings() {
  std::vector<std::string> out = files_->holdings();
  // A released device's servant is gone with its object.
  for (auto& device : devices_)
    if (device.activation().active())
      for (auto& held : device->holdings()) out.push_back(std::move(held));
  return out;
}

void DeviceManagerNode::start(CF::DomainManager_ptr domainManager) {
  // Comes before any registration: without a DomainManager the servant only records a device and
  // forwards nothing.
  manager_->setDomainManager(domainManager);
  domainManager->registerDeviceManager(reference_);
  manager_->registered();

  const std::string root = (fs::path(options_.stateDirectory) / options_.name / "fs").string();
  // The constructor does not keep its configuration, so the DCD is read again from the sandbox.
  const DeviceConfiguration config =
      DeviceFactory::read(root + "/dev/" + options_.name + ".dcd.xml", dcdPath_);
  // Composites by their instantiation id. The pointers own nothing; the servants are held by
  // devices_.
  std::map<std::string, CompositeDevice_i*> parents;
  for (const auto& component : config.components) {
    const std::string loadDirectory = (fs::path(options_.stateDirectory) / options_.name / "load" /
                                       safeLabel(component.settings.label))
                                          .string();
    Device_i* made = nullptr;
    CompositeDevice_i* composite = nullptr;
    if (component.kind == "CompositeDevice")
      made = composite = new CompositeDevice_i(component.settings, options_.context);
    else if (component.kind == "Device")
      made = new Device_i(component.settings, options_.context);
    else if (component.kind == "LoadableDevice")
      made = new LoadableDevice_i(component.settings, options_.context, loadDirectory);
    else if (component.kind == "ExecutableDevice")
      made = new ExecutableDevice_i(component.settings, options_.context, loadDirectory,
                                    options_.programDirectory);
    else
      throw std::runtime_error("no device runs the code " + component.kind + " of " +
                               component.settings.label);
    // The lock is set before activation, so no client can reach the device in its unlocked state.
    if (Faults::on(fault::kDevicesStartLocked) ||
        std::find(options_.lockedAtStart.begin(), options_.lockedAtStart.end(),
                  component.settings.label) != options_.lockedAtStart.end())
      made->startLocked();
    sca::ActiveServant<Device_i> device = sca::activate(options_.context.poa.in(), made);
    CF::AggregateDevice_var aggregate;
    CompositeDevice_i* parent = nullptr;
    if (!component.parentId.empty()) {
      // Only composites already started are in the map, so a DCD must place a composite before its
      // parts; a parentId that names another kind of device fails here too.
      auto it = parents.find(component.parentId);
      if (it == parents.end())
        throw std::runtime_error(component.settings.label + " is part of a device placed later");
      parent = it->second;
      CF::Device_var parentRef = parent->reference();
      aggregate = CF::AggregateDevice::_narrow(parentRef);
    }
    // The device gets its manager and its aggregate, nil when it has no parent, before it is
    // registered and others learn of it.
    device->attach(reference_, aggregate);
    CF::Device_var ref = device.reference<CF::Device>();
    if (parent) parent->addDevice(ref);
    if (composite) parents[component.settings.identifier] = composite;
    // Kept before registerDevice is called, so that stop still finds the device if that call
    // throws. The handle is moved from here on; ref stays valid.
    devices_.push_back(std::move(device));
    {
      // The radio registering its own devices is no answer to a client.
      const Faults::Suspended own;
      reference_->registerDevice(ref);
    }
  }
}

void DeviceManagerNode::stop() {
  // The radio stopping its own manager is no client's call: a device that a fault keeps from
  // unregistering would hold the stop for the manager's whole wait.
  const Faults::Suspended own;
  // Skipped when a client has already shut the manager down, and when the destructor runs after an
  // earlier stop.
  if (manager_ && !manager_->isShutDown()) {
    const Faults::Suspended own;
    bestEffort("stopping the device manager " + options_.name, [&] { reference_->shutdown(); });
  }
  // Follows the shutdown, which calls releaseObject on the devices and so needs their objects; the
  // file systems go after the devices.
  for (auto& device : devices_) device.deactivate();
  devices_.clear();
  fileManager_.deactivate();
  fileSystem_.deactivate();
}

}  // namespace simradio
