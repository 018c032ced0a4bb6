/*
 * Holds the domain's device managers, devices and services in three vectors, all guarded by one
 * mutex that each method takes for its own duration. Lookups and removals hand out copies, so a
 * caller can go on to remote calls with no lock held and no pointer into a vector that may change.
 * A sequence of calls is not atomic by itself; a Claim on the identifier keeps other claimants of
 * it out between them. The put methods keep identifiers unique, while appendDeviceManager
 * deliberately does not.
 */
#include "domain/DomainRegistry.h"

#include <algorithm>

namespace simradio {

namespace {

// _is_equivalent of omniORB compares the references' profiles locally, so it
// is safe under the lock: no remote call is made.
template <class Entry, class Pred>
std::optional<Entry> findIf(const std::vector<Entry>& entries, Pred pred) {
  auto it = std::find_if(entries.begin(), entries.end(), pred);
  if (it == entries.end()) return std::nullopt;
  return *it;
}

// Copies the entry before erasing it, as the erase invalidates the iterator. Takes out the first
// match only; a later entry with the same identifier stays and becomes the one found next.
template <class Entry, class Pred>
std::optional<Entry> removeIf(std::vector<Entry>& entries, Pred pred) {
  auto it = std::find_if(entries.begin(), entries.end(), pred);
  if (it == entries.end()) return std::nullopt;
  Entry removed = *it;
  entries.erase(it);
  return removed;
}

// The stable partition moves the manager's entries to the back while both groups keep their order.
// With managers A, B, A, C and managerId A, the vector becomes B, C and the two A entries are
// returned, oldest first.
template <class Entry>
std::vector<Entry> removeAllOf(std::vector<Entry>& entries, const std::string& managerId) {
  std::vector<Entry> removed;
  auto keep = std::stable_partition(entries.begin(), entries.end(),
                                    [&](const Entry& e) { return e.managerId != managerId; });
  // Copied out before the erase below destroys them.
  removed.assign(keep, entries.end());
  entries.erase(keep, entries.end());
  return removed;
}

}  // namespace

// Waits until nobody holds the key, then takes it. The wait gives up the mutex, so the holder can
// still use the registry and finish. The kind is part of the key: a device and a service of the
// same name do not block each other. A thread must not claim a key it already holds, as it would
// wait for itself.
DomainRegistry::Claim::Claim(DomainRegistry& registry, Kind kind, std::string key)
    : registry_(registry), key_(kind, std::move(key)) {
  std::unique_lock<std::mutex> guard(registry_.lock_);
  registry_.claimReleased_.wait(guard, [&] { return registry_.claimed_.count(key_) == 0; });
  registry_.claimed_.insert(key_);
}

DomainRegistry::Claim::~Claim() {
  {
    std::lock_guard<std::mutex> guard(registry_.lock_);
    registry_.claimed_.erase(key_);
  }
  // All waiters share one condition variable but may wait for different keys, so waking just one
  // could pick a thread whose key is still held and leave the right one asleep.
  registry_.claimReleased_.notify_all();
}

std::vector<DomainRegistry::DeviceManagerEntry> DomainRegistry::deviceManagers() const {
  std::lock_guard<std::mutex> guard(lock_);
  return deviceManagers_;
}

std::optional<DomainRegistry::DeviceManagerEntry> DomainRegistry::deviceManagerById(
    const std::string& identifier) const {
  std::lock_guard<std::mutex> guard(lock_);
  return findIf(deviceManagers_,
                [&](const DeviceManagerEntry& e) { return e.identifier == identifier; });
}

std::optional<DomainRegistry::DeviceManagerEntry> DomainRegistry::deviceManagerByReference(
    CF::DeviceManager_ptr reference) const {
  std::lock_guard<std::mutex> guard(lock_);
  return findIf(deviceManagers_, [&](const DeviceManagerEntry& e) {
    return e.reference->_is_equivalent(reference);
  });
}

void DomainRegistry::putDeviceManager(const DeviceManagerEntry& entry) {
  std::lock_guard<std::mutex> guard(lock_);
  for (auto& existing : deviceManagers_) {
    if (existing.identifier == entry.identifier) {
      // Overwritten in place, so a repeated registration keeps its first position in the list.
      existing = entry;
      return;
    }
  }
  deviceManagers_.push_back(entry);
}

std::optional<DomainRegistry::DeviceManagerEntry> DomainRegistry::removeDeviceManager(
    const std::string& identifier) {
  std::lock_guard<std::mutex> guard(lock_);
  return removeIf(deviceManagers_,
                  [&](const DeviceManagerEntry& e) { return e.identifier == identifier; });
}

void DomainRegistry::appendDeviceManager(const DeviceManagerEntry& entry) {
  std::lock_guard<std::mutex> guard(lock_);
  deviceManagers_.push_back(entry);
}

std::optional<DomainRegistry::DeviceManagerEntry> DomainRegistry::removeRepeatedDeviceManager(
    CF::DeviceManager_ptr reference) {
  std::lock_guard<std::mutex> guard(lock_);
  for (auto it = deviceManagers_.begin(); it != deviceManagers_.end(); ++it) {
    if (!it->reference->_is_equivalent(reference)) continue;
    // Only entries before this one count. With X and then Y both under identifier "dm", passing Y
    // removes Y, whereas passing X returns nothing and leaves both.
    const bool repeated = std::any_of(deviceManagers_.begin(), it, [&](const auto& earlier) {
      return earlier.identifier == it->identifier;
    });
    if (!repeated) return std::nullopt;
    DeviceManagerEntry removed = *it;
    deviceManagers_.erase(it);
    return removed;
  }
  return std::nullopt;
}

std::optional<DomainRegistry::DeviceEntry> DomainRegistry::deviceById(
    const std::string& identifier) const {
  std::lock_guard<std::mutex> guard(lock_);
  return findIf(devices_, [&](const DeviceEntry& e) { return e.identifier == identifier; });
}

std::optional<DomainRegistry::DeviceEntry> DomainRegistry::deviceByReference(
    CF::Device_ptr reference) const {
  std::lock_guard<std::mutex> guard(lock_);
  return findIf(devices_,
                [&](const DeviceEntry& e) { return e.reference->_is_equivalent(reference); });
}

void DomainRegistry::putDevice(const DeviceEntry& entry) {
  std::lock_guard<std::mutex> guard(lock_);
  for (auto& existing : devices_) {
    if (existing.identifier == entry.identifier) {
      existing = entry;
      return;
    }
  }
  devices_.push_back(entry);
}

std::optional<DomainRegistry::DeviceEntry> DomainRegistry::removeDevice(
    const std::string& identifier) {
  std::lock_guard<std::mutex> guard(lock_);
  return removeIf(devices_, [&](const DeviceEntry& e) { return e.identifier == identifier; });
}

std::vector<DomainRegistry::DeviceEntry> DomainRegistry::removeDevicesOf(
    const std::string& managerId) {
  std::lock_guard<std::mutex> guard(lock_);
  return removeAllOf(devices_, managerId);
}

std::vector<DomainRegistry::DeviceEntry> DomainRegistry::devices() const {
  std::lock_guard<std::mutex> guard(lock_);
  return devices_;
}

std::vector<DomainRegistry::ServiceEntry> DomainRegistry::services() const {
  std::lock_guard<std::mutex> guard(lock_);
  return services_;
}

std::optional<DomainRegistry::ServiceEntry> DomainRegistry::serviceByName(
    const std::string& name) const {
  std::lock_guard<std::mutex> guard(lock_);
  return findIf(services_, [&](const ServiceEntry& e) { return e.name == name; });
}

void DomainRegistry::putService(const ServiceEntry& entry) {
  std::lock_guard<std::mutex> guard(lock_);
  for (auto& existing : services_) {
    if (existing.name == entry.name) {
      existing = entry;
      return;
    }
  }
  services_.push_back(entry);
}

std::optional<DomainRegistry::ServiceEntry> DomainRegistry::removeService(const std::string& name) {
  std::lock_guard<std::mutex> guard(lock_);
  return removeIf(services_, [&](const ServiceEntry& e) { return e.name == name; });
}

std::vector<DomainRegistry::ServiceEntry> DomainRegistry::removeServicesOf(
    const std::string& managerId) {
  std::lock_guard<std::mutex> guard(lock_);
  return removeAllOf(services_, managerId);
}

// Leaves claimed_ alone: a Claim still alive keeps its key and releases it in its own destructor.
void DomainRegistry::clear() {
  std::lock_guard<std::mutex> guard(lock_);
  deviceManagers_.clear();
  devices_.clear();
  services_.clear();
}

}  // namespace simradio
