#pragma once
// What the DomainManager knows of its domain: the registered device managers,
// devices and services. Plain bookkeeping behind one mutex; the servant makes
// every remote call outside it and hands the results in here.
#include <condition_variable>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "CF.hh"

namespace simradio {

class DomainRegistry {
 public:
  struct DeviceManagerEntry {
    std::string identifier;
    std::string label;
    std::string mountPoint;  // empty when its file system is not mounted
    CF::DeviceManager_var reference;
  };
  struct DeviceEntry {
    std::string identifier;
    std::string label;
    std::string managerId;
    CF::Device_var reference;
  };
  struct ServiceEntry {
    std::string name;
    // What the domain's events name it by: its instantiation id in its manager's DCD, else its
    // name.
    std::string identifier;
    std::string managerId;
    CORBA::Object_var reference;
  };

  enum class Kind { DeviceManager, Device, Service };

  // A registration or unregistration holds the identifier (a service's name) it works on from
  // its first look at the registry to its last change, remote calls included: another one of the
  // same identifier waits for it, so that two registering at once cannot both find the identifier
  // free. The registry's mutex itself is never held across a remote call.
  class Claim {
   public:
    Claim(DomainRegistry& registry, Kind kind, std::string key);
    ~Claim();
    Claim(const Claim&) = delete;
    Claim& operator=(const Claim&) = delete;

   private:
    DomainRegistry& registry_;
    std::pair<Kind, std::string> key_;
  };

  std::vector<DeviceManagerEntry> deviceManagers() const;
  std::optional<DeviceManagerEntry> deviceManagerById(const std::string& identifier) const;
  std::optional<DeviceManagerEntry> deviceManagerByReference(CF::DeviceManager_ptr reference) const;
  // Replaces the entry with the same identifier, or appends.
  void putDeviceManager(const DeviceManagerEntry& entry);
  std::optional<DeviceManagerEntry> removeDeviceManager(const std::string& identifier);
  // Appends even when the identifier is taken: a second entry under it (a fault of the radio).
  void appendDeviceManager(const DeviceManagerEntry& entry);
  // Removes the entry of that object when an earlier entry holds its identifier.
  std::optional<DeviceManagerEntry> removeRepeatedDeviceManager(CF::DeviceManager_ptr reference);

  std::vector<DeviceEntry> devices() const;  // in registration order
  std::optional<DeviceEntry> deviceById(const std::string& identifier) const;
  std::optional<DeviceEntry> deviceByReference(CF::Device_ptr reference) const;
  void putDevice(const DeviceEntry& entry);
  std::optional<DeviceEntry> removeDevice(const std::string& identifier);
  std::vector<DeviceEntry> removeDevicesOf(const std::string& managerId);

  std::vector<ServiceEntry> services() const;  // in registration order
  std::optional<ServiceEntry> serviceByName(const std::string& name) const;
  void putService(const ServiceEntry& entry);
  std::optional<ServiceEntry> removeService(const std::string& name);
  std::vector<ServiceEntry> removeServicesOf(const std::string& managerId);

  void clear();

 private:
  mutable std::mutex lock_;
  std::condition_variable claimReleased_;
  std::set<std::pair<Kind, std::string>> claimed_;
  std::vector<DeviceManagerEntry> deviceManagers_;
  std::vector<DeviceEntry> devices_;
  std::vector<ServiceEntry> services_;
};

}  // namespace simradio
