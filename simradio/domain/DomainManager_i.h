#pragma once
// The domain's DomainManager: its identity and profile, the PropertySet of
// its PRODUCER_LOG_LEVEL, the registration of device managers, devices and
// services (with their events on the outgoing domain channel and their log
// records), and the event-channel registrations of the domain's clients.
#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "CF.hh"
#include "applications/ApplicationContext.h"
#include "applications/DomainView.h"
#include "domain/DcdConnections.h"
#include "events/DomainEvents.h"
#include "domain/DomainRegistry.h"
#include "events/EventChannelRegistrations.h"
#include "log/LogWriter.h"

namespace simradio {

class ApplicationRegistry;
class DomainEventChannels;

class DomainManager_i : public POA_CF::DomainManager {
 public:
  struct Settings {
    std::string identifier;       // the DMD's domainmanagerconfiguration id
    std::string name;             // its name, also the DomainManager's name in naming
    std::string domain;           // the naming context; device managers mount under "/<domain>/"
    std::string profileFileName;  // the DMD's path on the FileManager
  };

  DomainManager_i(const Settings& settings, PortableServer::POA_ptr poa,
                  CF::FileManager_ptr fileMgr, std::shared_ptr<LogRecordStore> log,
                  std::shared_ptr<EventPublisher> outgoing,
                  EventChannelRegistrations& registrations);
  ~DomainManager_i() override;

  // Gives the domain its applications. The context's view of devices and services is this
  // DomainManager's registry; without components of its own, the waveform components run in
  // the context's POA. Attaching again replaces the applications, which a reset has emptied.
  void attachApplications(ApplicationContext context);
  // Releases the running applications and uninstalls the factories, quietly: what a reset or
  // restart does first, while the devices the applications use still answer.
  void releaseApplications();
  // The profiles of the installed applications, for a restart to install them again.
  std::vector<std::string> installedProfiles() const;
  void restoreApplications(const std::vector<std::string>& profileFileNames);
  // Where the event channels that registering device managers' DCDs name are created and bound;
  // null for a domain without an event service.
  void attachEventChannels(DomainEventChannels* channels, CosNaming::NamingContext_ptr root);

  PortableServer::POA_ptr _default_POA() override;

  void configure(const CF::Properties& configProperties) override;
  void query(CF::Properties& configProperties) override;

  char* domainManagerProfile() override;
  CF::DomainManager::DeviceManagerSequence* deviceManagers() override;
  CF::DomainManager::ApplicationSequence* applications() override;
  CF::DomainManager::ApplicationFactorySequence* applicationFactories() override;
  CF::FileManager_ptr fileMgr() override;
  char* identifier() override;

  void registerDevice(CF::Device_ptr registeringDevice,
                      CF::DeviceManager_ptr registeredDeviceMgr) override;
  void registerDeviceManager(CF::DeviceManager_ptr deviceMgr) override;
  void unregisterDeviceManager(CF::DeviceManager_ptr deviceMgr) override;
  void unregisterDevice(CF::Device_ptr unregisteringDevice) override;
  void installApplication(const char* profileFileName) override;
  void uninstallApplication(const char* applicationId) override;
  void registerService(CORBA::Object_ptr registeringService,
                       CF::DeviceManager_ptr registeredDeviceMgr, const char* name) override;
  void unregisterService(CORBA::Object_ptr unregisteringService, const char* name) override;
  void registerWithEventChannel(CORBA::Object_ptr registeringObject, const char* registeringId,
                                const char* eventChannelName) override;
  void unregisterFromEventChannel(const char* unregisteringId,
                                  const char* eventChannelName) override;

  // Back to the start state: nothing registered or installed, the default log levels.
  void reset();
  // What clients have made the domain hold, one "kind=name" each: device managers, devices,
  // services, the connections of their DCDs, installed applications and running ones.
  std::vector<std::string> holdings();
  // The call that arrives after the next `calls` ends the process unanswered, as a Core Framework
  // that dies does: its client's connection drops, and nothing of the radio answers any more.
  void dieAfter(unsigned long calls);
  // The calls that arrived since the DomainManager started.
  unsigned long calls() const { return calls_.load(); }

  // Every operation of the interface passes here first.
  CORBA::Boolean _dispatch(omniCallHandle& handle) override;

 private:
  [[noreturn]] void refuseInvalidObject(const std::string& text);
  // Refuses a component whose DeviceManager reference is nil; returns only when a fault takes it.
  void refuseNilParent(const std::string& text);
  // Refuses a nil Device or Service; returns only when a fault takes it.
  void refuseNilRegistrant(const std::string& text);
  // PRODUCER_LOG_LEVEL loses the last level it holds.
  void dropLastLevel();
  // Under dmLogLevelsReenableRefused: the levels would enable one the producer lacks.
  bool enablesLevel(const CORBA::Any& value);
  [[noreturn]] void refuseInvalidProfile(const std::string& text);
  std::optional<DomainRegistry::DeviceManagerEntry> registeredManager(
      CF::DeviceManager_ptr manager);
  // The entry as the registry holds it now: nullopt once that manager has gone from it.
  std::optional<DomainRegistry::DeviceManagerEntry> stillRegistered(
      const DomainRegistry::DeviceManagerEntry& entry);
  void removeManagerComponents(const std::string& managerId);
  // The services applications are connected to: the registered ones.
  std::vector<DomainService> offeredServices();
  // A service gone from the registry: applications are disconnected from it.
  void serviceGone(const DomainRegistry::ServiceEntry& service);
  // Registers the manager; false when nothing new was registered (it was already, or a second
  // manager under its identifier was refused without an exception).
  bool admitDeviceManager(CF::DeviceManager_ptr deviceMgr);
  // The devices and services the manager holds registered become the domain's as well.
  void registerManagerComponents(CF::DeviceManager_ptr deviceMgr);
  void unmountManagerFileSystem(const std::string& mountPoint);
  // True when the file system mounted there no longer answers.
  bool staleMount(const std::string& mountPoint);
  // The FileManager the first registered DeviceManager that serves one answers as its fileSys;
  // nil when none does.
  CF::FileManager_ptr deviceManagerFileManager();
  // The file system the FileManager mounts at "/"; nil when none.
  CF::FileSystem_ptr rootFileSystem();
  // The refused properties as the exceptions of configure name them.
  static CF::Properties refusedAsAnswered(CF::Properties refused);
  // The registered managers as deviceManagers shows them, with the lags of the faults that show
  // registrations and unregistrations late.
  std::vector<DomainRegistry::DeviceManagerEntry> listedDeviceManagers();

  const Settings settings_;
  PortableServer::POA_var poa_;
  CF::FileManager_var fileMgr_;
  LogWriter log_;
  DomainEvents events_;
  EventChannelRegistrations& registrations_;
  DomainRegistry registry_;
  std::unique_ptr<ApplicationRegistry> applications_;
  DcdConnections connections_;
  // Devices and services unregistered since the start: what a domain that forgets to withdraw
  // them still offers to applications.
  std::mutex formerLock_;
  std::vector<DomainDevice> formerDevices_;
  std::vector<DomainService> formerServices_;
  // Second objects offered under a registered Service's name, which a domain that keeps them
  // beside the first offers too.
  std::vector<DomainService> rivalServices_;
  // What deviceManagers shows apart from the registry (faults): managers listed only from a time
  // on, and unregistered ones still listed until a time.
  std::mutex listingLock_;
  std::map<std::string, std::chrono::steady_clock::time_point> managerListedFrom_;
  std::vector<std::pair<DomainRegistry::DeviceManagerEntry, std::chrono::steady_clock::time_point>>
      managerListedUntil_;
  // Calls left before the process ends; negative while it lives on.
  // A DeviceManager unregistered under deviceManagersUnansweredAfterUnregister since the last one
  // registered.
  std::atomic<bool> managerUnregistered_{false};
  std::atomic<long> callsLeft_{-1};
  std::atomic<unsigned long> calls_{0};
};

}  // namespace simradio
