// DeviceManagerInterface over IIOP against the simulated radio's device managers: their attributes,
// a device found by identifier, a service by name, the mount point and the profile paths in the
// domain, the refusals a compliant radio gives, a nil file system both ways, and a device manager
// that is gone after shutdown.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "Core.h"
#include "wrappers/DeviceInterface.h"
#include "wrappers/DeviceStatusTable.h"
#include "wrappers/DeviceManagerInterface.h"
#include "wrappers/DeviceManagerStatusTable.h"
#include "DeviceManager/tests/RadioDeviceManagers.h"
#include "wrappers/tests/ScriptedFileSystem.h"
#include "ServantLifetime.h"
#include "StationHarness.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;

namespace {

using Codes = DeviceManagerStatusTable;
using Verdict = MessageCapture::Verdict;

// The harness is declared before the wrapper and so outlives it: the reference held in basic is
// released while the harness still exists.
class DeviceManagerInterfaceRadioTest : public ::testing::Test {
 protected:
  // Runs once, before the first test brings up a radio, so the directory is in the environment for
  // all of them.
  static void SetUpTestSuite() {
    ::setenv("KIVO_FS_DIRECTORY", radiodevices::stationDirectory().c_str(), 1);
  }
  void SetUp() override {
    // The order matters: the ORB must be up before the naming context of the radio's domain can be
    // built, and both come before the lookup that fills basic. A failed step ends SetUp and the
    // test body is not run.
    ASSERT_EQ(harness.initializeOrb().status, 0u);
    ASSERT_EQ(
        DomainManagerInterface().buildNamingContext(harness.radio().domain(), "DomainManager"), 0u);
    CResultsString results;
    ASSERT_TRUE(radiodevices::findDeviceManager(radiodevices::kBasicDevMgr, basic, results));
  }

  StationHarness harness;
  DeviceManagerInterface basic;
};

// Reads each attribute through the wrapper, then uses the lookups built upon them, with one hit
// and one miss for devices and for services.
TEST_F(DeviceManagerInterfaceRadioTest, AttributesAndLookupsOfTheRadiosDeviceManagers) {
  CResultsString results;
  std::string label, profile, implementationId;
  EXPECT_EQ(basic.label(label, results), 0u);
  EXPECT_EQ(label, "BasicDevMgr");
  EXPECT_EQ(basic.deviceConfigurationProfile(profile, results), 0u);
  // Only the file name is looked for, since the attribute holds more than the bare name. The full
  // paths are compared in the next test.
  EXPECT_NE(profile.find("BasicDevMgr.dcd.xml"), std::string::npos) << profile;
  CF::DeviceSequence_var devices;
  EXPECT_EQ(basic.registeredDevices(devices.out(), results), 0u);
  EXPECT_EQ(devices->length(), 2u);
  CF::DeviceManager::ServiceSequence_var services;
  EXPECT_EQ(basic.registeredServices(services.out(), results), 0u);
  EXPECT_EQ(basic.getComponentImplementationId(radiodevices::kAntenna, implementationId, results),
            0u);
  EXPECT_EQ(implementationId, "DCE:7c3e1a52-1d0b-4f6e-8a21-5b9d0c4e2100-0100");

  DeviceInterface antenna;
  EXPECT_EQ(basic.findDevice(radiodevices::kAntenna, antenna, results), 0u);
  // The interface handed back is ready for use: a call through it reaches the device that was
  // asked for.
  EXPECT_EQ(antenna.label(label, results), 0u);
  EXPECT_EQ(label, "Antenna");
  DeviceInterface missing;
  // A device missing from this device manager's list gives a code from the Device table and not
  // from the DeviceManager table that Codes names.
  EXPECT_EQ(basic.findDevice(radiodevices::kGpp, missing, results), DeviceStatusTable::kNotFound);

  std::string mountPoint;
  EXPECT_EQ(basic.getDomainMountPoint(mountPoint, results), 0u);
  // The mount point is the domain name and the device manager's label, each after a slash.
  EXPECT_EQ(mountPoint, "/" + harness.radio().domain() + "/BasicDevMgr");

  // The pseudo device manager carries the domain's log service.
  DeviceManagerInterface pseudo;
  ASSERT_TRUE(
      radiodevices::findDeviceManager("DCE:12345678-3100-1000-8000-00A0C9E780D8", pseudo, results));
  CORBA::Object_var log;
  EXPECT_EQ(pseudo.findService("Log", log, results), 0u);
  EXPECT_FALSE(CORBA::is_nil(log.in()));
  // log still holds the service found just before. The failing search must set it to nil, so that
  // a caller cannot go on with the old object.
  EXPECT_EQ(pseudo.findService("KivoNoSuchService", log, results), Codes::kServiceNotFound);
  EXPECT_TRUE(CORBA::is_nil(log.in()));
}

TEST_F(DeviceManagerInterfaceRadioTest, TheProfilePathsOfTheDeviceManagerInTheDomain) {
  // The files lie in dev below the device manager's mount point, so each expected path is absolute
  // in the domain's file system.
  const std::string directory = "/" + harness.radio().domain() + "/BasicDevMgr/dev/";
  const struct {
    const char* kind;
    std::function<uint32_t(std::string&, CResultsString&)> lookup;
    std::string path;
  } lookups[] = {
      {"DCD", [&](auto& p, auto& r) { return basic.getDCDPathName(p, r); },
       directory + "BasicDevMgr.dcd.xml"},
      {"SPD", [&](auto& p, auto& r) { return basic.getSPDPathName(p, r); },
       directory + "DeviceManager.spd.xml"},
      {"PRF", [&](auto& p, auto& r) { return basic.getPRFPathName(p, r); },
       directory + "DeviceManager.prf.xml"},
      {"SCD", [&](auto& p, auto& r) { return basic.getSCDPathName(p, r); },
       directory + "DeviceManager.scd.xml"},
  };
  CResultsString results;
  CF::FileSystem_var domainFiles = radiodevices::domainFileManager(results);
  ASSERT_FALSE(CORBA::is_nil(domainFiles.in()));
  // The paths are found without the label: one that names another device manager changes none.
  for (const char* fault : {static_cast<const char*>(nullptr), fault::kDevMgrLabelOtherManager}) {
    SCOPED_TRACE(fault ? fault : "compliant");
    if (fault) harness.radio().setFault(fault, true);
    for (const auto& lookup : lookups) {
      SCOPED_TRACE(lookup.kind);
      std::string path;
      EXPECT_EQ(lookup.lookup(path, results), 0u);
      EXPECT_EQ(path, lookup.path);
      // Opening the path is left out; that it exists for the domain's FileManager shows that it is
      // a path of the domain and not one local to the device manager.
      EXPECT_TRUE(domainFiles->exists(path.c_str()));
    }
    std::string mountPoint;
    // The mount point found through the DCD stays right even with the wrong label, whereas
    // getDomainMountPoint builds its answer from the label.
    EXPECT_EQ(basic.getDcdMountPoint(mountPoint, results), 0u);
    EXPECT_EQ(mountPoint, "/" + harness.radio().domain() + "/BasicDevMgr");
    if (fault) harness.radio().setFault(fault, false);
  }
}

// The call itself succeeds on both radios. A nil file system is turned into an error code by the
// wrapper, and the reference is nil exactly when the code is not 0.
TEST_F(DeviceManagerInterfaceRadioTest, AFileSystemThatIsNilBothWays) {
  const struct {
    const char* fault;  // nullptr: the compliant radio
    uint32_t code;
  } radios[] = {{nullptr, 0}, {fault::kDeviceManagerFileSysNil, Codes::kFileSysNil}};
  for (const auto& radio : radios) {
    SCOPED_TRACE(radio.fault ? radio.fault : "compliant");
    if (radio.fault) harness.radio().setFault(radio.fault, true);
    CResultsString results;
    CF::FileSystem_var fileSys;
    EXPECT_EQ(basic.fileSys(fileSys, results), radio.code);
    EXPECT_EQ(CORBA::is_nil(fileSys.in()), radio.code != 0);
    if (radio.fault) harness.radio().setFault(radio.fault, false);
  }
}

// The radio refuses what the scripted device manager of the unit tests accepts, such as a nil
// device, and gives a message with the refusal.
TEST_F(DeviceManagerInterfaceRadioTest, RegistrationsAndRefusals) {
  CResultsString results;
  std::string message;
  EXPECT_EQ(basic.registerDevice(CF::Device::_nil(), message, results),
            Codes::kInvalidObjectReference);
  EXPECT_FALSE(message.empty());
  // Emptied between the two calls, or the message of the first refusal would satisfy the check on
  // the second.
  message.clear();
  EXPECT_EQ(basic.unregisterDevice(CF::Device::_nil(), message, results),
            Codes::kInvalidObjectReference);
  EXPECT_FALSE(message.empty());

  // A service of the station's own, registered, found and unregistered again.
  PortableServer::POA_var poa = COrbSession::instance()->rootPoa();
  // Any CORBA object can be registered as a service; a file system servant is at hand. It stays
  // active to the end of the test, so the reference the radio holds remains valid.
  auto service = sca::activate(poa.in(), new wrappertest::ScriptedFileSystem);
  const char* const name = "KivoWrapperRadioTestService";
  EXPECT_EQ(basic.registerService(service.reference(), name, results), 0u);
  CORBA::Object_var found;
  EXPECT_EQ(basic.findService(name, found, results), 0u);
  CORBA::Object_var served = service.reference();
  EXPECT_TRUE(found->_is_equivalent(served.in()));
  EXPECT_EQ(basic.unregisterService(service.reference(), name, results), 0u);
  message.clear();
  // The name was removed by the call before, so a second removal is refused with the same
  // exception as a nil reference.
  EXPECT_EQ(basic.unregisterService(service.reference(), name, message, results),
            Codes::kInvalidObjectReference);
  EXPECT_FALSE(message.empty());
  EXPECT_EQ(basic.findService(name, found, results), Codes::kServiceNotFound);
}

// What a test of shutdown relies on: the device manager's label tells that it is gone.
TEST_F(DeviceManagerInterfaceRadioTest, ADeviceManagerThatShutDownIsGone) {
  // Either code is accepted below, as an ORB can report a vanished object as OBJECT_NOT_EXIST or
  // as TRANSIENT. After the reset the device manager is looked up afresh into a new wrapper, since
  // basic refers to the one that was shut down.
  CResultsString results;
  EXPECT_EQ(basic.shutdown(results), 0u);
  std::string label;
  const uint32_t gone = basic.label(label, results);
  EXPECT_TRUE(gone == Codes::kObjectNotExist || gone == Codes::kTransient) << std::hex << gone;
  harness.radio().reset();
  DeviceManagerInterface again;
  EXPECT_TRUE(radiodevices::findDeviceManager(radiodevices::kBasicDevMgr, again, results));
}

}  // namespace
