#pragma once
// The radio-side PseudoDevice that the station's device manager and event
// tests steer. Besides being a device (and the aggregate of the
// PseudoCompositeDevice), it records how its device manager started it
// (PD_STARTUP_STATUS, the options, the initialize and configure calls), counts
// its releaseObject calls and the connections made to its port, keeps the
// capacity behind PD_COUNTS, runs event-channel tests on request, and on its
// release holds its unregistration back for a while and then reports the
// release on "PD_KIVO_PORT" as a string message.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <COS/CosEventChannelAdmin.hh>

#include "devices/CompositeDevice_i.h"
#include "devices/PseudoStartupStatus.h"

namespace simradio {

struct PseudoDeviceSetup {
  ExecParameters parameters;                        // what its device manager started it with
  std::optional<CORBA::ULong> stackSize, priority;  // the execute options, as received
  CosEventChannelAdmin::EventChannel_var incomingChannel;  // for runTest 4, 6 and 7; nil: none
  // How long a release holds the unregistration back: the station checks that
  // its device manager's shutdown waits for it.
  std::chrono::milliseconds unregisterDelay{10000};
  // How long the push test waits for its event to come back.
  std::chrono::milliseconds deliveryWait{10000};
};

class PseudoDevice_i : public CompositeDevice_i {
 public:
  enum class Role { Device, CompositeDevice };

  PseudoDevice_i(const DeviceSettings& settings, const DeviceContext& context,
                 const PseudoDeviceSetup& setup, Role role = Role::Device);
  ~PseudoDevice_i() override;

  void initialize() override;
  void configure(const CF::Properties& configProperties) override;
  void runTest(CORBA::ULong testid, CF::Properties& testValues) override;
  void releaseObject() override;
  CORBA::Boolean allocateCapacity(const CF::Properties& capacities) override;
  void deallocateCapacity(const CF::Properties& capacities) override;

  // "operationMode=<label>:<mode>" while the station left its switch in a mode other than
  // normal; empty otherwise.
  std::vector<std::string> modeHoldings() const;
  // Ends a held-back unregistration now (the radio is stopping).
  void cancelDelay();
  // Waits until a release has finished unregistering and reporting.
  void awaitRelease();

 protected:
  void releasing(CF::Device::AdminType before) override;
  void leftAggregate(bool removed) override;
  void unregistered(bool done) override;
  void finishRelease(CF::Device_ptr self, CF::DeviceManager_ptr manager) override;

 private:
  void count(const char* id);
  void refreshCounts();
  void report(CORBA::ULong status);

  const PseudoDeviceSetup setup_;
  const Role role_;
  std::mutex countMutex_;  // makes each counter's read and rise one step
  std::mutex mutex_;
  std::condition_variable cancelled_;
  bool cancel_ = false;
  CORBA::ULong releaseStatus_ = 0;
  std::thread finisher_;
};

}  // namespace simradio
