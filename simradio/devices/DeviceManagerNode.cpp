#include "devices/DeviceManagerNode.h"

#include <filesystem>
#include <map>
#include <stdexcept>

#include "devices/CompositeDevice_i.h"
#include "devices/DeviceFactory.h"
#include "devices/ExecutableDevice_i.h"
#include "files/FileManager_i.h"
#include "files/FileSystem_i.h"

namespace fs = std::filesystem;

namespace simradio {

namespace {

constexpr CORBA::ULongLong kCapacity = 64ull * 1024 * 1024;

void copyFiles(const fs::path& from, const fs::path& to) {
  fs::create_directories(to);
  for (const auto& entry : fs::directory_iterator(from))
    if (entry.is_regular_file())
      fs::copy_file(entry.path(), to / entry.path().filename(),
                    fs::copy_options::overwrite_existing);
}

std::string safeLabel(const std::string& label) {
  std::string out;
  for (char c : label) out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return out;
}

}  // namespace

DeviceManagerNode::DeviceManagerNode(const NodeOptions& options) : options_(options) {
  prepareFileSystem();
  const std::string root = (fs::path(options_.stateDirectory) / options_.name / "fs").string();
  fileSystem_ = new FileSystem_i(options_.context.poa, root, kCapacity);
  CF::FileSystem_var fileSys = fileSystem_->activate();
  std::string prefix;
  if (options_.fileSysIsFileManager) {
    fileManager_ = new FileManager_i(options_.context.poa);
    CF::FileManager_var manager = fileManager_->activate();
    manager->mount(kFileManagerMount, fileSys);
    fileSys = CF::FileSystem::_duplicate(manager.in());
    prefix = kFileManagerMount;
  }
  const std::string dcdName = options_.name + ".dcd.xml";
  dcdPath_ = prefix + "/dev/" + dcdName;
  const DeviceConfiguration config = DeviceFactory::read(root + "/dev/" + dcdName, dcdPath_);
  identifier_ = config.manager.identifier;
  manager_ =
      new DeviceManager_i(config.manager, options_.context.poa, fileSys, options_.context.log);
  reference_ = manager_->activate();
}

DeviceManagerNode::~DeviceManagerNode() { stop(); }

void DeviceManagerNode::prepareFileSystem() {
  const fs::path root = fs::path(options_.stateDirectory) / options_.name / "fs";
  fs::remove_all(root);
  copyFiles(fs::path(options_.dataDirectory) / options_.name, root / "dev");
  copyFiles(options_.dtdDirectory, root / "dtd");
}

CF::DeviceManager_ptr DeviceManagerNode::reference() const {
  return CF::DeviceManager::_duplicate(reference_);
}

void DeviceManagerNode::start(CF::DomainManager_ptr domainManager) {
  manager_->setDomainManager(domainManager);
  domainManager->registerDeviceManager(reference_);

  const std::string root = (fs::path(options_.stateDirectory) / options_.name / "fs").string();
  const DeviceConfiguration config =
      DeviceFactory::read(root + "/dev/" + options_.name + ".dcd.xml", dcdPath_);
  std::map<std::string, CompositeDevice_i*> parents;
  for (const auto& component : config.components) {
    const std::string loadDirectory = (fs::path(options_.stateDirectory) / options_.name / "load" /
                                       safeLabel(component.settings.label))
                                          .string();
    PortableServer::Servant_var<Device_i> device;
    CompositeDevice_i* composite = nullptr;
    if (component.kind == "CompositeDevice")
      device = composite = new CompositeDevice_i(component.settings, options_.context);
    else if (component.kind == "Device")
      device = new Device_i(component.settings, options_.context);
    else if (component.kind == "LoadableDevice")
      device = new LoadableDevice_i(component.settings, options_.context, loadDirectory);
    else if (component.kind == "ExecutableDevice")
      device = new ExecutableDevice_i(component.settings, options_.context, loadDirectory,
                                      options_.programDirectory);
    else
      throw std::runtime_error("no device runs the code " + component.kind + " of " +
                               component.settings.label);
    CF::AggregateDevice_var aggregate;
    CompositeDevice_i* parent = nullptr;
    if (!component.parentId.empty()) {
      auto it = parents.find(component.parentId);
      if (it == parents.end())
        throw std::runtime_error(component.settings.label + " is part of a device placed later");
      parent = it->second;
      CF::Device_var parentRef = parent->reference();
      aggregate = CF::AggregateDevice::_narrow(parentRef);
    }
    device->attach(reference_, aggregate);
    CF::Device_var ref = device->activate();
    if (parent) parent->addDevice(ref);
    if (composite) parents[component.settings.identifier] = composite;
    devices_.push_back(device);
    reference_->registerDevice(ref);
  }
}

void DeviceManagerNode::stop() {
  if (manager_ && !manager_->isShutDown()) {
    try {
      reference_->shutdown();
    } catch (const CORBA::Exception&) {
    }
  }
  for (auto& device : devices_) device->deactivate();
  devices_.clear();
  if (fileManager_) fileManager_->deactivate();
  if (fileSystem_) fileSystem_->deactivate();
  fileManager_ = nullptr;
  fileSystem_ = nullptr;
}

}  // namespace simradio
