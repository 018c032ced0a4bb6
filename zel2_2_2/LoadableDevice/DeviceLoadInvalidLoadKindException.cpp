// load with a load kind that is no CF::LoadableDevice::LoadType raises InvalidLoadKind.
#include "Core.h"
#include "Device/DeviceStatusTable.h"
#include "Device/DeviceTestBase.h"
#include "LoadableDevice/LoadableDeviceStatusTable.h"
#include "TestRegistrar.h"

namespace {

using Codes = LoadableDeviceStatusTable;

const CORBA::ULong kNoLoadKind = 100;

class DeviceLoadInvalidLoadKindException : public DeviceTestBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    std::string deviceManagerId;
    std::string deviceId;
    if (const uint32_t status = readDeviceIdentifiers(
            params, deviceManagerId, deviceId, "Error retrieving DeviceManager Identifier\n",
            "Error retrieving Device Identifier\n", results))
      return status;
    if (const uint32_t status = checkNoMoreParameters("Unexpected parameters\n", results))
      return status;
    return deviceLoadInvalidLoadKindException(deviceManagerId, deviceId, results);
  }

  uint32_t deviceLoadInvalidLoadKindException(const std::string& deviceManagerId,
                                              const std::string& deviceId,
                                              CResultsString& results) {
    if (const uint32_t status = findDeviceOrAbort(deviceManagerId, deviceId, results))
      return status;
    results << CLogMsg::INF << "Testing the Device load InvalidLoadKind Exception.\n";
    CF::Device::AdminType saved = CF::Device::UNLOCKED;
    loadableDevice.setAdminStateAndWait(CF::Device::UNLOCKED, saved, results);
    uint32_t status = loadWithInvalidKind(results);
    loadFileSystem.deactivate();
    if (saved != CF::Device::UNLOCKED) {
      const uint32_t restored =
          restoreAdminState(saved, "Restoring the original adminState.\n", results);
      if (status == 0) status = restored;
    }
    return status;
  }

 private:
  uint32_t loadWithInvalidKind(CResultsString& results) {
    CF::FileSystem_var fileSystem = makeLoadFileSystem(results);
    if (CORBA::is_nil(fileSystem)) return DeviceStatusTable::kNoKivoFileSystem;
    results << CLogMsg::INF << "Calling load on the Device with a LoadType set to " << kNoLoadKind
            << ".\n";
    const std::string path = modulePath("KivoLoadAndExecute.exe");
    const uint32_t status = loadableDevice.load(
        fileSystem._retn(), path, static_cast<CF::LoadableDevice::LoadType>(kNoLoadKind), results);
    const Expectation expectation = expectException(Codes::kInvalidLoadKind, status, results);
    reportExpectation(expectation, "OE0430", results);
    // A device that took the file anyway keeps no load of the test's.
    if (status == 0) loadableDevice.unload(path, results);
    return expectation.status;
  }
};

const TestRegistrar<DeviceLoadInvalidLoadKindException> reg("Device load InvalidLoadKind",
                                                            {"OE0430"});

}  // namespace
