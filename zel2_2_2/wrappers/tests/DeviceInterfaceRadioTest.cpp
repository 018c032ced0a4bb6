// DeviceInterface and AggregateDeviceInterface over IIOP against the simulated radio's devices:
// their attributes, the composite device and what it aggregates, capacities allocated and given
// back, and the administrative state set and waited for; the radio's refusals, and the same checks
// under the faults that break them.
#include <gtest/gtest.h>

#include "Core.h"
#include "wrappers/AggregateDeviceInterface.h"
#include "wrappers/DeviceInterface.h"
#include "wrappers/DeviceStatusTable.h"
#include "DeviceManager/tests/RadioDeviceManagers.h"
#include "StationHarness.h"
#include "Utils/tests/WrapperTestSupport.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;

namespace {

using wrappertest::oneProperty;
using Codes = DeviceStatusTable;

// The Antenna's memory, an allocation property of its PRF.
const char* const kMemory = "DCE:7c3e1a52-1d0b-4f6e-8a21-5b9d0c4e2100-0002";

// Starts the radio's ORB, publishes the domain under "DomainManager" and initialises one wrapper
// for a device that stands alone and one for a device inside an aggregate. Each step is asserted,
// so no test runs with a wrapper left unfilled.
class DeviceInterfaceRadioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(harness.initializeOrb().status, 0u);
    ASSERT_EQ(
        DomainManagerInterface().buildNamingContext(harness.radio().domain(), "DomainManager"), 0u);
    CResultsString results;
    ASSERT_EQ(antenna.initializeInterface(
                  radiodevices::findDevice<CF::Device>(radiodevices::kBasicDevMgr,
                                                       radiodevices::kAntenna, results),
                  results),
              0u);
    ASSERT_EQ(gpp.initializeInterface(radiodevices::findDevice<CF::Device>(
                                          radiodevices::kExecDevMgr, radiodevices::kGpp, results),
                                      results),
              0u);
  }

  // Declared before the wrappers, so it is destroyed after them and they release their references
  // while the harness still exists.
  StationHarness harness;
  DeviceInterface antenna;
  DeviceInterface gpp;
};

TEST_F(DeviceInterfaceRadioTest, AttributesAndTheCompositeDevice) {
  CResultsString results;
  // Each state starts from a value other than the one expected, so a call that returned 0 without
  // writing its result would be noticed.
  CF::Device::UsageType usage = CF::Device::BUSY;
  CF::Device::AdminType admin = CF::Device::LOCKED;
  CF::Device::OperationalType operational = CF::Device::DISABLED;
  std::string label, profile;
  EXPECT_EQ(antenna.usageState(usage, results), 0u);
  EXPECT_EQ(usage, CF::Device::IDLE);
  EXPECT_EQ(antenna.adminState(admin, results), 0u);
  EXPECT_EQ(admin, CF::Device::UNLOCKED);
  EXPECT_EQ(antenna.operationalState(operational, results), 0u);
  EXPECT_EQ(operational, CF::Device::ENABLED);
  EXPECT_EQ(antenna.label(label, results), 0u);
  EXPECT_EQ(label, "Antenna");
  EXPECT_EQ(antenna.softwareProfile(profile, results), 0u);
  EXPECT_NE(profile.find("Antenna.spd.xml"), std::string::npos) << profile;

  // The Antenna stands alone; the GPP is part of the Chassis, which aggregates it.
  CF::AggregateDevice_var composite;
  // Having no composite device is a normal answer: the code is 0 and the reference is nil.
  EXPECT_EQ(antenna.compositeDevice(composite, results), 0u);
  EXPECT_TRUE(CORBA::is_nil(composite.in()));
  EXPECT_EQ(gpp.compositeDevice(composite, results), 0u);
  AggregateDeviceInterface chassis;
  // _retn() hands the reference over to the call and leaves composite nil, so it cannot be used
  // after this line.
  ASSERT_EQ(chassis.initializeAggregateDevice(composite._retn(), results), 0u);
  CF::DeviceSequence_var devices;
  EXPECT_EQ(chassis.devices(devices.out(), results), 0u);
  bool holdsGpp = false;
  CF::Device_var held = gpp.getDevice();
  // The references were obtained by different routes, so they are compared as objects and not as
  // pointers. An empty list leaves holdsGpp false and the expectation fails.
  for (CORBA::ULong i = 0; i < devices->length(); ++i)
    holdsGpp = holdsGpp || devices[i]->_is_equivalent(held.in());
  EXPECT_TRUE(holdsGpp);
}

TEST_F(DeviceInterfaceRadioTest, CapacitiesAndTheirRefusalBothWays) {
  CResultsString results;
  CORBA::Boolean allocated = false;
  CF::Properties invalid;
  std::string message;
  EXPECT_EQ(antenna.allocateCapacity(oneProperty(kMemory, CORBA::ULong(1024)), allocated, invalid,
                                     message, results),
            0u);
  EXPECT_TRUE(allocated);
  // Gives back the same 1024 that were allocated, so the device ends with the capacity it had
  // before.
  EXPECT_EQ(antenna.deallocateCapacity(oneProperty(kMemory, CORBA::ULong(1024)), invalid, message,
                                       results),
            0u);

  // The same unknown capacity is tried on both radios: the compliant one must refuse it with
  // kInvalidCapacity, and under the fault it is accepted with 0.
  const struct {
    const char* fault;  // nullptr: the compliant radio
    uint32_t code;
  } radios[] = {{nullptr, Codes::kInvalidCapacity}, {fault::kDeviceInvalidCapacityAccepted, 0}};
  for (const auto& radio : radios) {
    SCOPED_TRACE(radio.fault ? radio.fault : "compliant");
    if (radio.fault) harness.radio().setFault(radio.fault, true);
    // Cleared on each pass, so that what is checked below was written by this pass and not left
    // from an earlier call.
    invalid.length(0);
    message.clear();
    EXPECT_EQ(antenna.allocateCapacity(oneProperty("KIVO_NO_SUCH_CAPACITY", CORBA::ULong(1)),
                                       allocated, invalid, message, results),
              radio.code);
    // Only a refusal has details to check. The length is asserted first because the next line
    // reads the first entry.
    if (radio.code != 0) {
      ASSERT_EQ(invalid.length(), 1u);
      EXPECT_STREQ(invalid[0].id.in(), "KIVO_NO_SUCH_CAPACITY");
      EXPECT_FALSE(message.empty());
    }
    EXPECT_EQ(antenna.deallocateCapacity(oneProperty("KIVO_NO_SUCH_CAPACITY", CORBA::ULong(1)),
                                         invalid, message, results),
              radio.code);
    // The fault is switched off again, so it does not stay on in the radio after this pass.
    if (radio.fault) harness.radio().setFault(radio.fault, false);
  }
}

TEST_F(DeviceInterfaceRadioTest, AdministrativeStateSetAndWaitedForBothWays) {
  CResultsString results;
  // Starts from a state the first call is not expected to report, so that reading UNLOCKED below
  // proves it was written.
  CF::Device::AdminType previous = CF::Device::SHUTTING_DOWN;
  EXPECT_EQ(antenna.setAdminStateAndWait(CF::Device::LOCKED, previous, results), 0u);
  // previous is the state found before the command, not the one asked for: locking reports
  // UNLOCKED, and unlocking afterwards reports LOCKED.
  EXPECT_EQ(previous, CF::Device::UNLOCKED);
  EXPECT_EQ(antenna.setAdminStateAndWait(CF::Device::UNLOCKED, previous, results), 0u);
  EXPECT_EQ(previous, CF::Device::LOCKED);

  // A device ignores a command to SHUTTING_DOWN: waiting for it runs out. One that takes it is
  // seen to take it, and is brought back.
  EXPECT_EQ(antenna.setAdminStateAndWait(CF::Device::SHUTTING_DOWN, previous, results),
            Codes::kAdminStateTimeout);
  // The earlier state is reported even when the wait runs out.
  EXPECT_EQ(previous, CF::Device::UNLOCKED);
  harness.radio().setFault(fault::kDeviceShuttingDownAccepted, true);
  EXPECT_EQ(antenna.setAdminStateAndWait(CF::Device::SHUTTING_DOWN, previous, results), 0u);
  // Switched off before the device is brought back. The state it took stays, which is why the next
  // call reports SHUTTING_DOWN as the previous one.
  harness.radio().setFault(fault::kDeviceShuttingDownAccepted, false);
  EXPECT_EQ(antenna.setAdminStateAndWait(CF::Device::UNLOCKED, previous, results), 0u);
  EXPECT_EQ(previous, CF::Device::SHUTTING_DOWN);
  // Read afresh from the device, starting from the opposite value, to show that it is left
  // UNLOCKED.
  CF::Device::AdminType now = CF::Device::LOCKED;
  EXPECT_EQ(antenna.adminState(now, results), 0u);
  EXPECT_EQ(now, CF::Device::UNLOCKED);
}

}  // namespace
