// LoadableDeviceInterface over IIOP against the simulated radio's LoadableDevice: a file of the
// domain's file system loaded and unloaded, the refusals a compliant radio gives with their data,
// and an unload beyond the loads refused, and taken under the fault that breaks it.
#include <gtest/gtest.h>

#include "Core.h"
#include "DeviceManager/tests/RadioDeviceManagers.h"
#include "wrappers/LoadableDeviceInterface.h"
#include "wrappers/LoadableDeviceStatusTable.h"
#include "StationHarness.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;

namespace {

using Codes = LoadableDeviceStatusTable;

// A file the domain's file system holds under /domain, so that a load of it can succeed. The
// refusals below change one argument at a time against this good call.
const char* const kFile = "/domain/DomainManager.dmd.xml";

class LoadableDeviceInterfaceRadioTest : public ::testing::Test {
 protected:
  // Each step is asserted because the next ones build on it: the ORB first, then the naming
  // context of the domain, and only then the lookups of the device and the file manager.
  void SetUp() override {
    ASSERT_EQ(harness.initializeOrb().status, 0u);
    ASSERT_EQ(
        DomainManagerInterface().buildNamingContext(harness.radio().domain(), "DomainManager"), 0u);
    CResultsString results;
    ASSERT_EQ(
        fpga.initializeInterface(radiodevices::findDevice<CF::LoadableDevice>(
                                     radiodevices::kBasicDevMgr, radiodevices::kFpga, results),
                                 results),
        0u);
    fileSystem = radiodevices::domainFileManager(results);
    ASSERT_FALSE(CORBA::is_nil(fileSystem.in()));
  }

  StationHarness harness;
  LoadableDeviceInterface fpga;
  CF::FileSystem_var fileSystem;  // the domain's FileManager
};

TEST_F(LoadableDeviceInterfaceRadioTest, LoadUnloadAndTheRadiosRefusals) {
  CResultsString results;
  EXPECT_EQ(fpga.load(fileSystem, kFile, CF::LoadableDevice::EXECUTABLE, results), 0u);
  EXPECT_EQ(fpga.unload(kFile, results), 0u);

  CF::ErrorNumberType errorNumber = CF::CF_NOTSET;
  std::string message;
  EXPECT_EQ(fpga.load(fileSystem, kFile, CF::LoadableDevice::DRIVER, errorNumber, message, results),
            Codes::kInvalidLoadKind);
  // This refusal carries no data, so the number keeps its starting value. The next one does, and
  // reports CFENOENT with a message.
  EXPECT_EQ(errorNumber, CF::CF_NOTSET);
  EXPECT_EQ(fpga.load(fileSystem, "/domain/KivoNoSuchFile", CF::LoadableDevice::EXECUTABLE,
                      errorNumber, message, results),
            Codes::kInvalidFileName);
  EXPECT_EQ(errorNumber, CF::CF_ENOENT);
  EXPECT_FALSE(message.empty());
  // The refusal before has left CFENOENT and its text in both variables. Without this reset, the
  // two checks after the next call would pass on those old values.
  errorNumber = CF::CF_NOTSET;
  message.clear();
  // A missing file system is a failed load, not a bad file name. Only the presence of an error
  // number and a message is checked, not their values.
  EXPECT_EQ(fpga.load(CF::FileSystem::_nil(), kFile, CF::LoadableDevice::EXECUTABLE, errorNumber,
                      message, results),
            Codes::kLoadFail);
  EXPECT_NE(errorNumber, CF::CF_NOTSET);
  EXPECT_FALSE(message.empty());

  // The device manager's view of the device is the same object.
  std::string label;
  EXPECT_EQ(fpga.label(label, results), 0u);
  EXPECT_EQ(label, "FPGA");
}

TEST_F(LoadableDeviceInterfaceRadioTest, UnloadBeyondTheLoadsBothWays) {
  // Both radios go through the same steps and differ only in the answer to the last one: the
  // compliant radio refuses it, the one with the fault accepts it with 0.
  const struct {
    const char* fault;  // nullptr: the compliant radio
    uint32_t code;
  } radios[] = {{nullptr, Codes::kInvalidFileName}, {fault::kDeviceUnloadBeyondLoads, 0}};
  for (const auto& radio : radios) {
    SCOPED_TRACE(radio.fault ? radio.fault : "compliant");
    if (radio.fault) harness.radio().setFault(radio.fault, true);
    CResultsString results;
    EXPECT_EQ(fpga.load(fileSystem, kFile, CF::LoadableDevice::EXECUTABLE, results), 0u);
    EXPECT_EQ(fpga.unload(kFile, results), 0u);
    CF::ErrorNumberType errorNumber = CF::CF_NOTSET;
    std::string message;
    // One load and one unload have balanced out by now, so this second unload has no load left to
    // undo.
    EXPECT_EQ(fpga.unload(kFile, errorNumber, message, results), radio.code);
    // An accepted unload raises nothing and has no data to hand out, so the out-parameters are
    // checked only for the refusal.
    if (radio.code != 0) {
      EXPECT_NE(errorNumber, CF::CF_NOTSET);
      EXPECT_FALSE(message.empty());
    }
    if (radio.fault) harness.radio().setFault(radio.fault, false);
  }
}

}  // namespace
