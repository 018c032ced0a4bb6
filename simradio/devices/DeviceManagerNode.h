#pragma once
// One device manager of the radio with everything it started: its file system
// (a sandbox holding its profiles and the DTDs), the DeviceManager servant and
// the devices its DCD places, each chosen by the code file its SPD names, the
// way a real device manager runs a device's code. Starting registers the
// device manager with the DomainManager (which mounts its file system at
// "/<domain>/<label>") and then its devices with both.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CF.hh"
#include "ServantLifetime.h"
#include "devices/DeviceContext.h"
#include "devices/DeviceManager_i.h"

namespace simradio {

class Device_i;
class FileManager_i;
class FileTree;
class FileSystem_i;

struct NodeOptions {
  std::string name;              // the folder under the data directory, the DCD's base name
  std::string dataDirectory;     // holds <name>/ with the DCD, SPDs, SCDs, PRFs and DPDs
  std::string dtdDirectory;      // the profile DTDs, copied beside the profiles
  std::string stateDirectory;    // the node's sandbox and load directories go below it
  std::string programDirectory;  // where ExecutableDevices find the project's programs
  bool fileSysIsFileManager = false;
  DeviceContext context;
  // The labels of the devices that start LOCKED.
  std::vector<std::string> lockedAtStart;
};

class DeviceManagerNode {
 public:
  // Where a node's own FileManager mounts its file system; it mounts it at "/" as well.
  static constexpr const char* kFileManagerMount = "/files";

  explicit DeviceManagerNode(const NodeOptions& options);
  ~DeviceManagerNode();
  DeviceManagerNode(const DeviceManagerNode&) = delete;
  DeviceManagerNode& operator=(const DeviceManagerNode&) = delete;

  // Registers with the domain and starts the devices. Throws std::runtime_error
  // for a profile of ours that cannot be read.
  void start(CF::DomainManager_ptr domainManager);
  // Shuts the device manager down unless a client did; deactivates what is left.
  void stop();

  CF::DeviceManager_ptr reference() const;
  // What clients left its devices holding (Device_i::holdings) and on its file system, or took
  // from it (FileTree::holdings, each path after "<name>:").
  std::vector<std::string> holdings();
  DeviceManager_i& servant() { return *manager_.get(); }
  const std::string& identifier() const { return identifier_; }
  // The started device its DCD names by that usage name, or null.
  Device_i* device(const std::string& label);

 private:
  void prepareFileSystem();
  // The fault's SCDs: an executable device's componenttype says executabledevice.
  static void nameExecutableDeviceTypes(const std::filesystem::path& directory);

  NodeOptions options_;
  std::string identifier_;
  std::string dcdPath_;  // on the device manager's file system
  std::unique_ptr<FileTree> files_;
  sca::ActiveServant<FileSystem_i> fileSystem_;
  sca::ActiveServant<FileManager_i> fileManager_;
  // Kept: a client's shutdown ends the device manager's object, not what the node asks of it.
  sca::ActiveServant<DeviceManager_i> manager_;
  CF::DeviceManager_var reference_;
  std::vector<sca::ActiveServant<Device_i>> devices_;
};

}  // namespace simradio
