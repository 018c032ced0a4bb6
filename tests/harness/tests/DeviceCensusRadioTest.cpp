// The device census against the simulated radio: it finds the DomainManager in the run's naming
// context and reads every registered device; a device locked between two readings is named; a
// radio that refuses or holds a call leaves the reading unread after one call, never a hang past
// the ORB's call time-out.
#include <gtest/gtest.h>

#include <string>

#include "CF.hh"
#include "Core.h"
#include "DeviceCensus.h"
#include "StationHarness.h"

namespace {

CF::Device_ptr FirstDevice(const std::string& domain) {
  CosNaming::Name name;
  name.length(2);
  name[0].id = CORBA::string_dup(domain.c_str());
  name[1].id = CORBA::string_dup("DomainManager");
  CORBA::Object_var object = NameServiceResolve(name);
  CF::DomainManager_var domainManager = CF::DomainManager::_narrow(object);
  CF::DomainManager::DeviceManagerSequence_var managers = domainManager->deviceManagers();
  CF::DeviceSequence_var devices = managers[0]->registeredDevices();
  return CF::Device::_duplicate(devices[0]);
}

TEST(DeviceCensusRadio, NamesADeviceLockedBetweenTheReadings) {
  StationHarness harness;
  ASSERT_EQ(harness.initializeOrb().status, 0u);
  const DeviceCensus::Reading start = DeviceCensus::Take();
  ASSERT_TRUE(start.read) << start.why;
  ASSERT_FALSE(start.devices.empty());
  EXPECT_EQ(DeviceCensus::Differences(start, DeviceCensus::Take()), "");

  CF::Device_var device = FirstDevice(harness.radio().domain());
  const std::string identifier = CORBA::String_var(device->identifier()).in();
  device->adminState(CF::Device::LOCKED);
  const std::string line = DeviceCensus::Differences(start, DeviceCensus::Take());
  device->adminState(CF::Device::UNLOCKED);
  EXPECT_NE(line.find("(" + identifier + ") adminState UNLOCKED -> LOCKED"), std::string::npos)
      << line;
}

TEST(DeviceCensusRadio, ACallNotAnsweredEndsTheReading) {
  StationHarness harness;
  ASSERT_EQ(harness.initializeOrb(std::string(), 1000).status, 0u);
  const DeviceCensus::Reading start = DeviceCensus::Take();
  ASSERT_TRUE(start.read) << start.why;
  for (const auto& [rule, exception] :
       {std::pair{"CF::DeviceManager _get_registeredDevices every raise TRANSIENT COMPLETED_NO",
                  "TRANSIENT"},
        std::pair{"CF::Device _get_adminState every hold 3000", "TIMEOUT"}}) {
    SCOPED_TRACE(rule);
    harness.radio().addRule(rule);
    const DeviceCensus::Reading end = DeviceCensus::Take();
    harness.radio().clearRules();
    EXPECT_FALSE(end.read);
    EXPECT_NE(end.why.find(exception), std::string::npos) << end.why;
    EXPECT_NE(DeviceCensus::Differences(start, end).find("not at its end"), std::string::npos);
  }
  // The held answers have come back by now; the radio answers again.
  EXPECT_TRUE(DeviceCensus::Take().read);
}

}  // namespace
