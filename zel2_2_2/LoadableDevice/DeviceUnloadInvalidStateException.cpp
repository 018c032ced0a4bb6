// unload on a LOCKED device raises InvalidState, before the file name is looked at.
#include "Core.h"
#include "Device/DeviceTestBase.h"
#include "LoadableDevice/LoadableDeviceStatusTable.h"
#include "TestRegistrar.h"

namespace {

using Codes = LoadableDeviceStatusTable;

class DeviceUnloadInvalidStateException : public DeviceTestBase {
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
    return deviceUnloadInvalidStateException(deviceManagerId, deviceId, results);
  }

  uint32_t deviceUnloadInvalidStateException(const std::string& deviceManagerId,
                                             const std::string& deviceId, CResultsString& results) {
    if (const uint32_t status = findDeviceOrAbort(deviceManagerId, deviceId, results))
      return status;
    results << CLogMsg::INF << "Testing the Device unload InvalidState Exception.\n";
    CF::Device::AdminType saved = CF::Device::LOCKED;
    // A device that did not lock says nothing of what it refuses while LOCKED.
    if (const uint32_t status = changeAdminState(CF::Device::LOCKED, saved, results)) return status;
    results << CLogMsg::INF << "Calling unload on the Device.\n";
    const uint32_t unloaded = loadableDevice.unload("KivoLoadAndExecute.exe", results);
    const Expectation expectation = expectException(Codes::kInvalidState, unloaded, results);
    reportExpectation(expectation, "OE0435", results);
    if (saved == CF::Device::LOCKED) return expectation.status;
    const uint32_t restored =
        restoreAdminState(saved, "Restoring the original adminState.\n", results);
    return expectation.status != 0 ? expectation.status : restored;
  }
};

const TestRegistrar<DeviceUnloadInvalidStateException> reg("Device unload InvalidState",
                                                           {"OE0435"});

}  // namespace
