#pragma once
// One device manager of the radio with everything it started: its file system
// (a sandbox holding its profiles and the DTDs), the DeviceManager servant and
// the devices its DCD places, each chosen by the code file its SPD names, the
// way a real device manager runs a device's code. Starting registers the
// device manager with the DomainManager (which mounts its file system at
// "/<domain>/<label>") and then its devices with both.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "CF.hh"
#include "devices/DeviceContext.h"
#include "devices/DeviceManager_i.h"

namespace simradio {

class Device_i;
class FileManager_i;
class FileSystem_i;

struct NodeOptions {
  std::string name;              // the folder under the data directory, the DCD's base name
  std::string dataDirectory;     // holds <name>/ with the DCD, SPDs, SCDs, PRFs and DPDs
  std::string dtdDirectory;      // the profile DTDs, copied beside the profiles
  std::string stateDirectory;    // the node's sandbox and load directories go below it
  std::string programDirectory;  // where ExecutableDevices find the project's programs
  bool fileSysIsFileManager = false;
  DeviceContext context;
};

class DeviceManagerNode {
 public:
  // Where a node's own FileManager mounts its file system.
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
  DeviceManager_i& servant() { return *manager_; }
  const std::string& identifier() const { return identifier_; }

 private:
  void prepareFileSystem();

  NodeOptions options_;
  std::string identifier_;
  std::string dcdPath_;  // on the device manager's file system
  PortableServer::Servant_var<FileSystem_i> fileSystem_;
  PortableServer::Servant_var<FileManager_i> fileManager_;
  PortableServer::Servant_var<DeviceManager_i> manager_;
  CF::DeviceManager_var reference_;
  std::vector<PortableServer::Servant_var<Device_i>> devices_;
};

}  // namespace simradio
