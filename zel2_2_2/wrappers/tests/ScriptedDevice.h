/*
 * Stands in for CORBA devices whose answers a test sets beforehand and whose received states it
 * reads back afterwards. Setters and operations share members under a mutex, since the test and
 * the ORB may use them from different threads. Operations that use those members call begin before
 * taking the lock, so a call made to raise leaves them as they were. Of the answers kept here,
 * only the admin state changes through the CORBA interface, and a test can delay when the new
 * value shows.
 */
#pragma once
// Devices for the wrapper tests: every operation records its name and plays the servant's
// CallScript first (so it can be made to raise anything), then answers with what the test set.
// Templates over the skeleton, stacked the way the interfaces are on ScriptedResourceOf, so one
// executable device serves the Device, LoadableDevice and ExecutableDevice tests alike.
#include <algorithm>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "CF.hh"
#include "wrappers/tests/ScriptedResource.h"
#include "Utils/tests/WrapperTestSupport.h"

namespace wrappertest {

// The defaults describe an idle, enabled, unlocked device, so a test sets just what it cares
// about. begin is called through this-> because the base depends on Skeleton and the bare name
// would not be found there.
template <class Skeleton>
class ScriptedDeviceOf : public ScriptedResourceOf<Skeleton> {
 public:
  void answer(const std::string& label, const std::string& softwareProfile) {
    std::lock_guard<std::mutex> lock(mutex_);
    label_ = label;
    softwareProfile_ = softwareProfile;
  }
  void answerStates(CF::Device::UsageType usage, CF::Device::OperationalType operational) {
    std::lock_guard<std::mutex> lock(mutex_);
    usage_ = usage;
    operational_ = operational;
  }
  void answerComposite(CF::AggregateDevice_ptr composite) {
    std::lock_guard<std::mutex> lock(mutex_);
    // The _var takes over the reference assigned to it, so it is given a duplicate and the test
    // keeps its own.
    composite_ = CF::AggregateDevice::_duplicate(composite);
  }
  void answerAllocated(bool allocated) {
    std::lock_guard<std::mutex> lock(mutex_);
    allocated_ = allocated;
  }
  // After a set, the adminState still reads as before for this many reads (-1: for ever).
  void lagAdminState(int reads) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Takes effect at the next set, which copies it into pendingLag_; a lag already running is not
    // changed.
    lag_ = reads;
  }
  void setAdminStateNow(CF::Device::AdminType state) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Both values move together, so even a running lag cannot show an older state. The change is
    // not listed by adminStatesSet.
    admin_ = reported_ = state;
  }
  // The states set, in order.
  std::vector<CF::Device::AdminType> adminStatesSet() {
    std::lock_guard<std::mutex> lock(mutex_);
    return set_;
  }

  // CF::Device
  CF::Device::UsageType usageState() override {
    this->begin("usageState");
    std::lock_guard<std::mutex> lock(mutex_);
    return usage_;
  }
  CF::Device::AdminType adminState() override {
    this->begin("adminState");
    std::lock_guard<std::mutex> lock(mutex_);
    // Catches up once the lag has run out. With a lag of 2, a set leaves pendingLag_ at 2, two
    // reads return the old state while it counts down to 0, and the third returns the new one. A
    // lag of -1 never reaches 0, so the old state stays.
    if (pendingLag_ == 0) reported_ = admin_;
    if (pendingLag_ > 0) --pendingLag_;
    return reported_;
  }
  void adminState(CF::Device::AdminType state) override {
    this->begin("setAdminState");
    std::lock_guard<std::mutex> lock(mutex_);
    set_.push_back(state);
    admin_ = state;
    // Restarts the count; reported_ is left alone so that lagging reads still return the previous
    // state.
    pendingLag_ = lag_;
  }
  CF::Device::OperationalType operationalState() override {
    this->begin("operationalState");
    std::lock_guard<std::mutex> lock(mutex_);
    return operational_;
  }
  char* softwareProfile() override {
    this->begin("softwareProfile");
    std::lock_guard<std::mutex> lock(mutex_);
    return CORBA::string_dup(softwareProfile_.c_str());
  }
  char* label() override {
    this->begin("label");
    std::lock_guard<std::mutex> lock(mutex_);
    return CORBA::string_dup(label_.c_str());
  }
  CF::AggregateDevice_ptr compositeDevice() override {
    this->begin("compositeDevice");
    std::lock_guard<std::mutex> lock(mutex_);
    return CF::AggregateDevice::_duplicate(composite_.in());
  }
  CORBA::Boolean allocateCapacity(const CF::Properties&) override {
    this->begin("allocateCapacity");
    std::lock_guard<std::mutex> lock(mutex_);
    return allocated_;
  }
  // Gives nothing back: allocateCapacity goes on answering what answerAllocated set.
  void deallocateCapacity(const CF::Properties&) override { this->begin("deallocateCapacity"); }

 private:
  std::mutex mutex_;
  std::string label_ = "Device";
  std::string softwareProfile_ = "/devices/Device.spd.xml";
  CF::Device::UsageType usage_ = CF::Device::IDLE;
  CF::Device::OperationalType operational_ = CF::Device::ENABLED;
  CF::Device::AdminType admin_ = CF::Device::UNLOCKED;
  CF::Device::AdminType reported_ = CF::Device::UNLOCKED;
  int lag_ = 0;
  int pendingLag_ = 0;
  std::vector<CF::Device::AdminType> set_;
  CF::AggregateDevice_var composite_;
  bool allocated_ = true;
};

template <class Skeleton>
class ScriptedLoadableDeviceOf : public ScriptedDeviceOf<Skeleton> {
 public:
  void load(CF::FileSystem_ptr, const char*, CF::LoadableDevice::LoadType) override {
    this->begin("load");
  }
  void unload(const char*) override { this->begin("unload"); }
};

class ScriptedExecutableDevice : public ScriptedLoadableDeviceOf<POA_CF::ExecutableDevice> {
 public:
  void answerProcessId(CF::ExecutableDevice::ProcessID_Type processId) {
    std::lock_guard<std::mutex> lock(mutex_);
    processId_ = processId;
  }
  CF::ExecutableDevice::ProcessID_Type execute(const char*, const CF::Properties&,
                                               const CF::Properties&) override {
    begin("execute");
    std::lock_guard<std::mutex> lock(mutex_);
    return processId_;
  }
  void terminate(CF::ExecutableDevice::ProcessID_Type) override { begin("terminate"); }

 private:
  // A second mutex, since the base's is private; it guards processId_ alone.
  std::mutex mutex_;
  CF::ExecutableDevice::ProcessID_Type processId_ = 1234;
};

using ScriptedDevice = ScriptedDeviceOf<POA_CF::Device>;
using ScriptedLoadableDevice = ScriptedLoadableDeviceOf<POA_CF::LoadableDevice>;

class ScriptedAggregateDevice : public POA_CF::AggregateDevice, public ScriptedCalls {
 public:
  void answerDevices(const CF::DeviceSequence& devices) {
    std::lock_guard<std::mutex> lock(mutex_);
    devices_ = devices;
  }
  CF::DeviceSequence* devices() override {
    begin("devices");
    std::lock_guard<std::mutex> lock(mutex_);
    // The caller owns the returned sequence, so it gets a copy. addDevice and removeDevice do not
    // alter devices_.
    return new CF::DeviceSequence(devices_);
  }
  void addDevice(CF::Device_ptr) override { begin("addDevice"); }
  void removeDevice(CF::Device_ptr) override { begin("removeDevice"); }

 private:
  std::mutex mutex_;
  CF::DeviceSequence devices_;
};

}  // namespace wrappertest
