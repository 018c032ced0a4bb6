#pragma once
// A CF::Device of the radio: its administrative, operational and usage
// states, with a StateChangeEvent on "IDM_Channel" for every administrative
// change; its capacities, properties and tests from its PRF; its ports from
// its SCD; and its release, which leaves its aggregate and its device manager
// and deactivates it. Locking passes through SHUTTING_DOWN, and a command to
// SHUTTING_DOWN is ignored, as SCA demands of a device.
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "CF.hh"
#include "ServantLifetime.h"
#include "common/ResourceOperations.h"
#include "devices/ComponentProperties.h"
#include "devices/DeviceContext.h"
#include "devices/DevicePort_i.h"
#include "log/LogWriter.h"

namespace simradio {

struct DeviceSettings {
  std::string identifier;
  std::string label;
  std::string softwareProfile;  // the SPD's absolute path on the device manager's file system
  PropertyFile prf;
  std::vector<std::string> providesPorts;
  std::vector<std::pair<std::string, std::string>>
      usesPorts;  // name, repository id it uses ("" any)
};

class Device_i : public virtual POA_CF::Device, public ResourceOperations {
 public:
  Device_i(const DeviceSettings& settings, const DeviceContext& context);
  ~Device_i() override;

  // Where it is active: its reference, and the object its release ends (its ports are active from
  // its construction on, in the context's POA).
  void activated(const sca::Activation& self);
  // Ends the device's object and its ports' without a release: its device manager is going.
  void endObjects();
  // The device manager it unregisters from when released, and the aggregate it belongs to (may be
  // nil).
  void attach(CF::DeviceManager_ptr manager, CF::AggregateDevice_ptr composite);

  // Its release, its tests and properties from its PRF; its ports are offered by name.
  void releaseObject() override;
  void runTest(CORBA::ULong testid, CF::Properties& testValues) override;
  void configure(const CF::Properties& configProperties) override;
  void query(CF::Properties& configProperties) override;
  char* identifier() override;
  CORBA::Object_ptr getPort(const char* name) override;
  // Nothing is started or stopped; a stopped device still answers its properties.
  void start() override;
  void stop() override;

  // Device
  CF::Device::UsageType usageState() override;
  CF::Device::AdminType adminState() override;
  void adminState(CF::Device::AdminType state) override;
  CF::Device::OperationalType operationalState() override;
  char* softwareProfile() override;
  char* label() override;
  CF::AggregateDevice_ptr compositeDevice() override;
  CORBA::Boolean allocateCapacity(const CF::Properties& capacities) override;
  void deallocateCapacity(const CF::Properties& capacities) override;

  PortableServer::POA_ptr _default_POA() override;

  const std::string& id() const { return settings_.identifier; }
  const std::string& usageName() const { return settings_.label; }
  bool released() const;
  // Before it is registered: the device starts LOCKED, as an operator's device may, and that is
  // the adminState its holdings measure against.
  void startLocked();
  // What clients left the device holding, one "kind=<label>:what" each: an adminState other than
  // the one it started with, a stop, capacity in use, log levels other than its PRF's.
  virtual std::vector<std::string> holdings();
  CF::Device_ptr reference() const;

 protected:
  // A device that holds others locks them while it is SHUTTING_DOWN, and
  // releases them with itself.
  virtual bool holdsMembers() const { return false; }
  // A released device whose object the fault keeps active refuses what it is asked.
  void refuseWhenReleased() const;
  virtual void lockMembers() {}
  // Unlocking it unlocks again the members its locking locked.
  virtual void unlockMembers() {}
  virtual void releaseMembers() {}
  // Steps of a release that a test component reports on: the state it was
  // released from, leaving its aggregate, and leaving its device manager.
  virtual void releasing(CF::Device::AdminType /*before*/) {}
  virtual void leftAggregate(bool /*removed*/) {}
  virtual void beforeUnregister() {}
  virtual void unregistered(bool /*done*/) {}
  // The last steps of a release: leaving the device manager and the POA. A
  // device that holds its unregistration back runs them later.
  virtual void finishRelease(CF::Device_ptr self, CF::DeviceManager_ptr manager);
  void publish(CF::Device::AdminType from, CF::Device::AdminType to);
  void refuseUnlessUnlocked(const char* operation);
  void refuseWhenLocked(const char* operation);
  // Both refusals log and raise the same way; they differ only in the admin states they refuse.
  void refuseIn(const char* operation, bool (*refusedAdmin)(CF::Device::AdminType),
                const char* adminText);
  CF::Device::AdminType currentAdminState() const;
  CF::Device::OperationalType currentOperationalState() const;
  void setAdminStateQuietly(CF::Device::AdminType state);
  DevicePort_i* port(const std::string& name) const;

  const DeviceSettings settings_;
  DeviceContext context_;
  LogWriter log_;
  ComponentProperties properties_;

 private:
  mutable std::mutex mutex_;
  CF::Device::AdminType admin_ = CF::Device::UNLOCKED;
  // What the adminState reads answer until shownAfter_ under deviceAdminStateShownLate (and, for a
  // member of an aggregate, memberAdminStateShownLate), which show a new state this long after its
  // event.
  static constexpr std::chrono::milliseconds kAdminStateShownLate{2000};
  // How long after its LOCKED an aggregate locks its members under aggregateLocksMembersLate.
  static constexpr std::chrono::milliseconds kMembersLockedLate{1000};
  CF::Device::AdminType shownBefore_ = CF::Device::UNLOCKED;
  std::chrono::steady_clock::time_point shownAfter_{};
  CF::Device::AdminType startAdmin_ = CF::Device::UNLOCKED;
  CF::Device::OperationalType operational_ = CF::Device::ENABLED;
  bool released_ = false;
  bool stopped_ = false;
  const std::vector<uint16_t> startLevels_;
  sca::Activation activation_;
  CF::Device_var self_;
  CF::DeviceManager_var manager_;
  CF::AggregateDevice_var composite_;
  std::mutex endLock_;  // the ports' handles; never held with mutex_
  std::map<std::string, sca::ActiveServant<DevicePort_i>> ports_;
};

}  // namespace simradio
