#pragma once
// A device that is also the CF::AggregateDevice of the devices that belong to
// it: their COMPOSITE_DEVICE_IOR and compositeDevice name this one object, so
// it narrows to CF::Device as well as to CF::AggregateDevice. Locking it locks
// its members while it is SHUTTING_DOWN; releasing it releases them first.
//
// omniidl has no skeleton for an object of two unrelated interfaces, so this
// servant joins the two: it dispatches to the device's operations and then to
// the aggregate's, and answers for the repository ids of both.
#include <mutex>
#include <vector>

#include "devices/Device_i.h"

namespace simradio {

class CompositeDevice_i : public Device_i, public virtual CF::_impl_AggregateDevice {
 public:
  using Device_i::Device_i;

  CF::DeviceSequence* devices() override;
  void addDevice(CF::Device_ptr associatedDevice) override;
  void removeDevice(CF::Device_ptr associatedDevice) override;

  CORBA::Boolean _dispatch(omniCallHandle& handle) override;

 protected:
  bool holdsMembers() const override { return true; }
  void lockMembers() override;
  void unlockMembers() override;
  void releaseMembers() override;
  std::vector<CF::Device_var> members() const;

 private:
  void* _ptrToInterface(const char* repoId) override;
  const char* _mostDerivedRepoId() override;

  mutable std::mutex membersMutex_;
  std::vector<CF::Device_var> members_;
  std::vector<CF::Device_var> lockedByUs_;  // members UNLOCKED until its locking locked them
};

}  // namespace simradio
