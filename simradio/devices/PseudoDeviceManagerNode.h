#pragma once
// The radio's pseudo device manager with everything it starts: its file
// system (a sandbox holding its DCD, the pseudo components' profiles and the
// DTDs), the PseudoDeviceManager servant bound in naming as
// "PseudoDeviceManager", and, once it registers, the PseudoDevice, the
// PseudoCompositeDevice, the PseudoService and the services of the radio its
// DCD places (the log), each started with SCA's execute parameters.
//
// A shutdown is final for that device manager object; the node then makes a
// fresh, unregistered one under the same name, the way a radio brings a device
// manager back, so that the station can establish it again.
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <COS/CosEventChannelAdmin.hh>
#include <omniORB4/Naming.hh>

#include "CF.hh"
#include "devices/DeviceContext.h"
#include "devices/DeviceFactory.h"

namespace simradio {

class DomainEventChannels;
class EventPublisher;
class FileSystem_i;
class LogRecordStore;
class PseudoDevice_i;
class PseudoDeviceManager_i;
class PseudoService_i;

struct PseudoNodeOptions {
  std::string dataDirectory;   // holds PseudoDevMgr/ with the DCD and the profiles
  std::string dtdDirectory;    // the profile DTDs, copied beside the profiles
  std::string stateDirectory;  // the file system sandboxes go below it
  DeviceContext context;
  CosEventChannelAdmin::EventChannel_var
      incomingChannel;  // for the PseudoDevice's tests; nil: none
  CosNaming::NamingContext_var
      namingContext;                    // where "PseudoDeviceManager" is bound; nil: not bound
  CF::DomainManager_var domainManager;  // the domain it registers with at start
  // Objects of the radio that serve the DCD's other service placements, by usage name.
  std::map<std::string, CORBA::Object_var> services;
  bool registerAtStart = true;
  bool recreateAfterShutdown = true;
  std::chrono::milliseconds unregisterDelay{10000};
  std::chrono::milliseconds deliveryWait{10000};
};

class PseudoDeviceManagerNode {
 public:
  static constexpr const char* kFolder = "PseudoDevMgr";

  explicit PseudoDeviceManagerNode(const PseudoNodeOptions& options);

  // The pseudo device manager of a running radio, started: registered with
  // its domain, bound in its naming root, its devices' state changes pushed
  // through `incoming` and their event tests run on the incoming channel of
  // `channels` (either may be null: a radio without event channels), the
  // radio's log registered as its "Log" service. The profiles come from
  // <dataDirectory>/PseudoDevMgr.
  static std::unique_ptr<PseudoDeviceManagerNode> startInRadio(
      PortableServer::POA_ptr poa, CF::DomainManager_ptr domainManager,
      CosNaming::NamingContext_ptr namingRoot, const DomainEventChannels* channels,
      std::shared_ptr<EventPublisher> incoming, std::shared_ptr<LogRecordStore> log,
      CORBA::Object_ptr logService, const std::string& dataDirectory,
      const std::string& dtdDirectory, const std::string& stateDirectory);
  ~PseudoDeviceManagerNode();
  PseudoDeviceManagerNode(const PseudoDeviceManagerNode&) = delete;
  PseudoDeviceManagerNode& operator=(const PseudoDeviceManagerNode&) = delete;

  // Makes the device manager, binds it, and registers it when asked to.
  // Throws std::runtime_error for a profile of ours that cannot be read.
  void start();
  // Replaces the device manager by a fresh, unregistered one under the same
  // name; the old one is shut down first if it is still up.
  void recreate();
  // Shuts the device manager down unless a client did; deactivates what is left.
  void stop();

  CF::DeviceManager_ptr reference() const;
  // What clients left on, or took from, the current device manager's file system (FileTree).
  std::vector<std::string> fileHoldings() const;
  // The operation modes the station left its pseudo devices in.
  std::vector<std::string> modeHoldings() const;

 private:
  struct Generation;
  enum class Stage { Idle, Starting, Started };

  std::shared_ptr<Generation> makeGeneration();
  CORBA::ULong establish(const std::weak_ptr<Generation>& weak, CF::DomainManager_ptr domain);
  void startComponents(Generation& generation);
  void startDevice(Generation& generation, const PlacedComponent& component,
                   const std::string& managerIor);
  void startService(Generation& generation, const PlacedComponent& component,
                    const std::string& managerIor);
  CORBA::ULong reregister(Generation& generation);
  void shutDown(const std::shared_ptr<Generation>& generation);
  void retire(const std::shared_ptr<Generation>& generation);
  void bind(CF::DeviceManager_ptr reference);

  const PseudoNodeOptions options_;
  mutable std::mutex mutex_;
  std::shared_ptr<Generation> current_;
  unsigned long made_ = 0;
  bool stopping_ = false;
};

}  // namespace simradio
