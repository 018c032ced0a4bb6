/*
 * Keeps an aggregate's member devices, passes locking, unlocking and releasing on to them, and
 * lets one servant answer for two CORBA interfaces. Both member lists share one mutex, while the
 * calls that change a member's state run on copies after it is let go. lockMembers() notes which
 * members it locked, and unlockMembers() unlocks just those.
 */
#include "devices/CompositeDevice_i.h"

#include <omniORB4/callHandle.h>

#include "common/BestEffort.h"
#include "common/Faults.h"

namespace simradio {

CF::DeviceSequence* CompositeDevice_i::devices() {
  auto list = Faults::on(fault::kAggregateKeepsNoMembers) ? std::vector<CF::Device_var>()
                                                          : members();
  if (Faults::on(fault::kAggregateListsItself)) list.push_back(reference());
  CF::DeviceSequence_var result = new CF::DeviceSequence;
  result->length(static_cast<CORBA::ULong>(list.size()));
  // The sequence releases its references when it is destroyed, so each entry needs one of its own.
  for (CORBA::ULong i = 0; i < result->length(); ++i) result[i] = CF::Device::_duplicate(list[i]);
  return result._retn();
}

void CompositeDevice_i::addDevice(CF::Device_ptr associatedDevice) {
  if (CORBA::is_nil(associatedDevice)) throw CF::InvalidObjectReference("addDevice: a nil Device");
  std::lock_guard<std::mutex> guard(membersMutex_);
  // Adding a member again succeeds and changes nothing, so one removeDevice() is enough to take it
  // out.
  for (const auto& member : members_)
    if (member->_is_equivalent(associatedDevice)) return;
  members_.push_back(CF::Device::_duplicate(associatedDevice));
}

void CompositeDevice_i::removeDevice(CF::Device_ptr associatedDevice) {
  if (CORBA::is_nil(associatedDevice))
    throw CF::InvalidObjectReference("removeDevice: a nil Device");
  std::lock_guard<std::mutex> guard(membersMutex_);
  for (auto it = members_.begin(); it != members_.end(); ++it) {
    if ((*it)->_is_equivalent(associatedDevice)) {
      members_.erase(it);
      return;
    }
  }
  throw CF::InvalidObjectReference("removeDevice: the Device is not a member of this aggregate");
}

std::vector<CF::Device_var> CompositeDevice_i::members() const {
  std::lock_guard<std::mutex> guard(membersMutex_);
  std::vector<CF::Device_var> copy;
  for (const auto& member : members_) copy.push_back(CF::Device::_duplicate(member));
  return copy;
}

void CompositeDevice_i::lockMembers() {
  if (Faults::on(fault::kAggregateLockLeavesMembers) || Faults::on(fault::kAggregateKeepsNoMembers))
    return;
  // A member that cannot be reached is not kept from being locked by us.
  std::vector<CF::Device_var> locked;
  for (auto& member : members())
    bestEffort("locking a member device", [&] {
      // A member that is not UNLOCKED is left alone and not noted, so a member that was LOCKED
      // beforehand stays LOCKED after unlockMembers(). Noting comes after the lock call, so a call
      // that throws leaves the member off the list.
      if (member->adminState() != CF::Device::UNLOCKED) return;
      member->adminState(CF::Device::LOCKED);
      locked.push_back(CF::Device::_duplicate(member));
    });
  std::lock_guard<std::mutex> guard(membersMutex_);
  lockedByUs_ = std::move(locked);
}

void CompositeDevice_i::unlockMembers() {
  std::vector<CF::Device_var> locked;
  {
    std::lock_guard<std::mutex> guard(membersMutex_);
    // The swap empties the list in one step, so a second unlock finds nothing to do.
    locked.swap(lockedByUs_);
  }
  for (auto& member : locked)
    bestEffort("unlocking a member device", [&] { member->adminState(CF::Device::UNLOCKED); });
}

void CompositeDevice_i::releaseMembers() {
  if (Faults::on(fault::kReleasedCompositeKeepsMembers)) return;
  // The loop runs over a copy, so a member that calls removeDevice() while it is being released
  // neither blocks on the mutex nor disturbs the loop.
  for (auto& member : members())
    bestEffort("releasing a member device", [&] { member->releaseObject(); });
}

CORBA::Boolean CompositeDevice_i::_dispatch(omniCallHandle& handle) {
  // A false result means the device side does not have the operation, and the same call is then
  // offered to the aggregate side.
  if (POA_CF::Device::_dispatch(handle)) return true;
  return CF::_impl_AggregateDevice::_dispatch(handle);
}

void* CompositeDevice_i::_ptrToInterface(const char* repoId) {
  // Each base class can sit at its own address inside the object, so the cast must match the id
  // asked for before the pointer becomes a void*.
  if (omni::strMatch(repoId, CF::Device::_PD_repoId)) return static_cast<CF::_impl_Device*>(this);
  if (omni::strMatch(repoId, CF::AggregateDevice::_PD_repoId))
    return static_cast<CF::_impl_AggregateDevice*>(this);
  if (omni::strMatch(repoId, CF::Resource::_PD_repoId))
    return static_cast<CF::_impl_Resource*>(this);
  if (omni::strMatch(repoId, CF::LifeCycle::_PD_repoId))
    return static_cast<CF::_impl_LifeCycle*>(this);
  if (omni::strMatch(repoId, CF::TestableObject::_PD_repoId))
    return static_cast<CF::_impl_TestableObject*>(this);
  if (omni::strMatch(repoId, CF::PropertySet::_PD_repoId))
    return static_cast<CF::_impl_PropertySet*>(this);
  if (omni::strMatch(repoId, CF::PortSupplier::_PD_repoId))
    return static_cast<CF::_impl_PortSupplier*>(this);
  // Not an address, only a non-null yes: every CORBA object supports this interface.
  if (omni::strMatch(repoId, CORBA::Object::_PD_repoId)) return reinterpret_cast<void*>(1);
  return nullptr;
}

const char* CompositeDevice_i::_mostDerivedRepoId() { return CF::Device::_PD_repoId; }

}  // namespace simradio
