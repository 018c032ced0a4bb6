// load on a LOCKED device raises InvalidState.
#include "Core.h"
#include "wrappers/DeviceStatusTable.h"
#include "support/DeviceTestBase.h"
#include "wrappers/LoadableDeviceStatusTable.h"
#include "TestRegistrar.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = LoadableDeviceStatusTable;

// Locks the device, tries a load and judges whether InvalidState comes back. The public steps find
// the device, change its adminState and clean up, while loadWhileLocked makes the call and gives
// the verdict. The two share the loaded flag, which tells the cleanup whether the device accepted
// the file. The lock has to succeed before the load is tried, and the adminState is put back
// before any unload.
class DeviceLoadInvalidStateException : public DeviceTestBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    std::string deviceManagerId;
    std::string deviceId;
    std::string loadTypeId;
    uint32_t status = readDeviceIdentifiers(params, deviceManagerId, deviceId,
                                            "Error retrieving DeviceManager Identifier\n",
                                            "Error retrieving Device Identifier\n", results);
    // Read even when the identifiers failed, so that a missing load type is reported too; its code
    // then replaces the earlier one.
    if (getStringParameter(loadTypeId, nullptr) != 0) {
      results << CLogMsg::ERR << "Error retrieving Alocation Load type\n";
      status = kCoreMissingParameter;
    }
    if (status == 0) status = checkNoMoreParameters("Unexpected parameters\n", results);
    if (status != 0) return status;
    return deviceLoadInvalidStateException(deviceManagerId, deviceId, loadTypeId, results);
  }

  uint32_t deviceLoadInvalidStateException(const std::string& deviceManagerId,
                                           const std::string& deviceId,
                                           const std::string& loadTypeId, CResultsString& results) {
    if (const uint32_t status = findDeviceOrAbort(deviceManagerId, deviceId, results))
      return status;
    results << CLogMsg::INF << "Testing the Device load InvalidState Exception.\n";
    PutBack putBack;
    // A device that did not lock says nothing of what it refuses while LOCKED.
    if (const uint32_t status = changeAdminState(CF::Device::LOCKED, putBack,
                                                 "Restoring the original adminState.\n", results))
      return status;
    bool loaded = false;
    uint32_t status = loadWhileLocked(loadTypeId, loaded, results);
    loadFileSystem.deactivate();
    // Restoring comes before the unload below, so that the unload is made in the original
    // adminState and not under the lock set here.
    const uint32_t restored = putBack.now();
    // The test's own failure wins over a failed restore. With status 0 and restored 5 the result
    // is 5; with status 3 and restored 5 it stays 3.
    if (status == 0) status = restored;
    // A device that took the file while LOCKED keeps no load of the test's.
    if (loaded) loadableDevice.unload(path(), results);
    return status;
  }

 private:
  // Load and unload both take the path from here, so the cleanup names the very file that was
  // loaded.
  static std::string path() { return modulePath("KivoLoadAndExecute.exe"); }

  uint32_t loadWhileLocked(const std::string& loadTypeId, bool& loaded, CResultsString& results) {
    CF::FileSystem_var fileSystem = makeLoadFileSystem(results);
    if (CORBA::is_nil(fileSystem)) return DeviceStatusTable::kNoKivoFileSystem;
    CF::LoadableDevice::LoadType loadKind = CF::LoadableDevice::KERNEL_MODULE;
    getLoadType(loadTypeId, loadKind, results);
    results << CLogMsg::INF << "Calling load on the Device.\n";
    CF::ErrorNumberType errorNumber = CF::CF_NOTSET;
    std::string message;
    const CommunicationWatch watch;
    const uint32_t status =
        loadSteppingUp(fileSystem.in(), path(), loadKind, errorNumber, message, results);
    // Leaves before the verdict, with loaded still false, so nothing is unloaded and OE0429 is not
    // judged.
    if (status == Codes::kNoSupportedLoadType) return status;
    // Taken from the load's own status, not from the judged one: an accepted load is a 0 here even
    // though the refusal the test wants did not come.
    loaded = status == 0;
    const Refusal refusal = judgeRefusal(Codes::kInvalidState, status, watch, "OE0429", results);
    // The load was tried only while LOCKED, so even the expected exception leaves SHUTTING_DOWN to
    // be inspected by hand.
    if (refusal.raised()) {
      const std::string dashes(75, '-');
      results << CLogMsg::ERR << dashes << "\n"
              << "Need to perform manual inspection on OE0429 to ensure\n"
              << "InvalidStateException is thrown in SHUTTING_DOWN state.\n"
              << dashes << "\n";
    } else if (refusal.answeredOtherwise()) {
      // An outcome that is neither the expected exception nor another answer skips both branches
      // and is returned without this extra text.
      results << CLogMsg::ERR << "Received an exception message of \"" << message << "\".\n";
      LogErrorMessage(refusal.status, results);
    }
    return refusal.status;
  }
};

const TestRegistrar<DeviceLoadInvalidStateException> reg("Device load InvalidState", {"OE0429"});

}  // namespace
