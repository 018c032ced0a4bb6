// unload on a LOCKED device raises InvalidState, before the file name is looked at.
#include "Core.h"
#include "support/DeviceTestBase.h"
#include "wrappers/LoadableDeviceStatusTable.h"
#include "TestRegistrar.h"

namespace {

using Codes = LoadableDeviceStatusTable;

// Locks the device, calls unload once, judges the refusal, then restores the adminState and merges
// both results into one code.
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
    // Declared outside the if below so that it outlives the state change and can still be run
    // after the unload.
    PutBack putBack;
    // A device that did not lock says nothing of what it refuses while LOCKED.
    if (const uint32_t status = changeAdminState(CF::Device::LOCKED, putBack,
                                                 "Restoring the original adminState.\n", results))
      return status;
    results << CLogMsg::INF << "Calling unload on the Device.\n";
    const CommunicationWatch watch;
    // Whether this file exists is not checked, as a LOCKED device has to refuse on its state. One
    // that looks at the name first answers with another exception and fails OE0435.
    const uint32_t unloaded = loadableDevice.unload("KivoLoadAndExecute.exe", results);
    const uint32_t status =
        judgeRefusal(Codes::kInvalidState, unloaded, watch, "OE0435", results).status;
    // Run explicitly, because the outcome of the restore is part of the result.
    const uint32_t restored = putBack.now();
    // The unload's failure wins. When OE0435 passed but the restore was not carried out, the
    // restore's code is returned, 0x16000B in the acceptance rows.
    return status != 0 ? status : restored;
  }
};

const TestRegistrar<DeviceUnloadInvalidStateException> reg("Device unload InvalidState",
                                                           {"OE0435"});

}  // namespace
