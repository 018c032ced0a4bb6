#pragma once
// A CF::DeviceManager of the radio: identity and profile from its DCD, its
// file system, the devices and services registered with it (and, through it,
// with the DomainManager), its PropertySet with PRODUCER_LOG_LEVEL, and a
// shutdown that releases its devices, waits until they have unregistered,
// leaves the domain and deactivates it. Refused calls are logged as
// FAILURE_ALARM, registrations as ADMINISTRATIVE_EVENT.
//
// One template serves the radio's own device managers (POA_CF::DeviceManager)
// and the pseudo device manager (POA_PseudoDeviceMgr::DeviceMgr, a
// DeviceManager with one more operation).
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "CF.hh"
#include "ServantLifetime.h"
#include "devices/ComponentProperties.h"
#include "devices/DevicePort_i.h"
#include "log/LogWriter.h"

namespace simradio {

struct DeviceManagerSettings {
  std::string identifier;
  std::string label;
  std::string profileFileName;  // the DCD's absolute path on fileSys
  PropertyFile prf;
  std::map<std::string, std::string>
      implementationIds;  // component instantiation id -> implementation id
  // How long shutdown waits for released devices to unregister.
  std::chrono::milliseconds unregisterWait{30000};
  // The ports its SCD declares, served by getPort.
  std::vector<std::string> providesPorts;
  std::vector<std::pair<std::string, std::string>> usesPorts;  // name, repository id it uses
};

template <class Skeleton>
class DeviceManagerServant : public virtual Skeleton {
 public:
  DeviceManagerServant(const DeviceManagerSettings& settings, PortableServer::POA_ptr poa,
                       CF::FileSystem_ptr fileSys, std::shared_ptr<LogRecordStore> log);

  void configure(const CF::Properties& configProperties) override;
  void query(CF::Properties& configProperties) override;
  CORBA::Object_ptr getPort(const char* name) override;

  char* deviceConfigurationProfile() override;
  CF::FileSystem_ptr fileSys() override;
  char* identifier() override;
  char* label() override;
  CF::DeviceSequence* registeredDevices() override;
  CF::DeviceManager::ServiceSequence* registeredServices() override;

  void registerDevice(CF::Device_ptr registeringDevice) override;
  void unregisterDevice(CF::Device_ptr registeredDevice) override;
  void shutdown() override;
  void registerService(CORBA::Object_ptr registeringService, const char* name) override;
  void unregisterService(CORBA::Object_ptr unregisteringService, const char* name) override;
  char* getComponentImplementationId(const char* componentInstantiationId) override;

  PortableServer::POA_ptr _default_POA() override;

  // Where it is active: its reference, and the object its shutdown ends.
  void activated(const sca::Activation& self);
  // The domain it registers its devices and services with (nil: none yet).
  void setDomainManager(CF::DomainManager_ptr domainManager);
  // The domain took its registration: from then on devMgrLabelOtherManager acts, so that the
  // manager registers, and is mounted, under its own label.
  void registered();
  CF::DomainManager_ptr domainManager() const;
  // Called once a shutdown has finished, outside any lock.
  void onShutdown(std::function<void()> done);
  bool isShutDown() const;

 protected:
  [[noreturn]] void refuse(const std::string& text);
  // Refuses to unregister a component it never registered; returns only under a fault.
  void refuseUnknown(const std::string& text);
  // A FAILURE_ALARM record of a refused or failed call.
  void alarm(const std::string& text);

  const DeviceManagerSettings settings_;
  PortableServer::POA_var poa_;
  CF::FileSystem_var fileSys_;
  LogWriter log_;
  ComponentProperties properties_;

 private:
  struct DeviceEntry {
    std::string identifier;
    std::string label;
    CF::Device_var reference;
    // When its last registerDevice was taken: under devMgrDevicesListedLate, listed from then on
    // only after the lag.
    std::chrono::steady_clock::time_point registeredAt;
  };

  struct ServiceEntry {
    std::string name;
    CORBA::Object_var reference;
  };

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  sca::Activation activation_;
  CF::DeviceManager_var self_;
  CF::DomainManager_var domainManager_;
  std::vector<DeviceEntry> devices_;
  std::vector<ServiceEntry> services_;
  std::function<void()> onShutdown_;
  bool shutDown_ = false;
  // An unregisterDevice happened since registeredDevices was last read.
  bool unregisteredSinceRead_ = false;
  // Under devMgrDevicesListDead: the one entry whose object does not exist, the same at every read.
  CF::Device_var deadDevice_;
  std::atomic<bool> registered_{false};
  // Its ports live as long as it does; their objects end with it.
  std::mutex endLock_;  // the ports' handles; never held with mutex_
  std::map<std::string, sca::ActiveServant<DevicePort_i>> ports_;
};

using DeviceManager_i = DeviceManagerServant<POA_CF::DeviceManager>;

}  // namespace simradio
