// execute of the loaded module with option ids no device defines raises InvalidOptions.
#include "Core.h"
#include "wrappers/DeviceStatusTable.h"
#include "support/DeviceTestBase.h"
#include "wrappers/ExecutableDeviceStatusTable.h"
#include "wrappers/LoadableDeviceStatusTable.h"
#include "TestRegistrar.h"
#include "wf/Utils/ZelUtils.h"

namespace {

using Codes = ExecutableDeviceStatusTable;
using LoadableCodes = LoadableDeviceStatusTable;

// Base name only; modulePath makes from it the one path that load, execute and unload all use.
const char* const kModule = "KivoLoadAndExecute";

// Loads a module, executes it with two made-up option ids and expects the call to be refused. The
// public method finds and unlocks the device, then passes its PutBack to loadAndExecute, which
// adds the unload to it; one call of now() thus undoes both the state change and the load. The
// load type given by the user is only a wish: if it cannot be matched, the test logs that and goes
// on.
class DeviceExecuteInvalidOptionsException : public DeviceTestBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    std::string deviceManagerId;
    std::string deviceId;
    std::string loadTypeId;
    // Only the first read is given the string; the later ones pass nullptr, so the order of the
    // three calls decides which value lands in which variable. A failed read of either identifier
    // is merely logged, while a failed read of the load type ends the test.
    if (getStringParameter(deviceManagerId, params) != 0)
      results << CLogMsg::ERR << "Error retrieving DeviceManager Identifier\n";
    if (getStringParameter(deviceId, nullptr) != 0)
      results << CLogMsg::ERR << "Error retrieving Device Identifier\n";
    if (const uint32_t status = getStringParameter(loadTypeId, nullptr)) {
      results << CLogMsg::ERR << "Error retrieving Alocation Load type\n";
      return status;
    }
    if (deviceManagerId.empty())
      results << CLogMsg::WRN << "User did not enter a DeviceManager ID.\n";
    if (deviceId.empty()) results << CLogMsg::WRN << "User did not enter a Device ID.\n";
    // A blank load type is allowed and only warned about; the default itself is set in
    // loadAndExecute.
    if (loadTypeId.empty() || loadTypeId == ZelUtils::kEmptyParam)
      results << CLogMsg::WRN
              << "Load Type is blank; Therefore, Kivo defaults to EXECUTABLE load type.\n";
    if (const uint32_t status = checkNoMoreParameters("Unexpected parameters\n", results))
      return status;
    return deviceExecuteInvalidOptionsException(deviceManagerId, deviceId, loadTypeId, results);
  }

  uint32_t deviceExecuteInvalidOptionsException(const std::string& deviceManagerId,
                                                const std::string& deviceId,
                                                const std::string& loadTypeId,
                                                CResultsString& results) {
    results << CLogMsg::INF
            << "Kivo will attempt to locate & verify the DeviceManager and Device entered.\n";
    // Any failure to find the objects is logged with its own code but returned as kTestAborted,
    // whereas requireEnabled's code is passed on unchanged.
    if (const uint32_t status = findTestObjects(deviceManagerId, deviceId, results)) {
      LogErrorMessage(status, results);
      results << CLogMsg::ERR
              << "Kivo could not determine the DeviceManager's based upon the DCE ID #.\n"
              << "Kivo could not also determine the Device based upon the DCE ID #.\n";
      return DeviceStatusTable::kTestAborted;
    }
    if (const uint32_t status = requireEnabled(results)) return status;
    results << CLogMsg::INF << "Kivo Located the DeviceManager and respective Device.\n"
            << "Set the State of the device to UNLOCKED.\n";
    // Declared here and not in loadAndExecute, so that the undo steps outlive that method's early
    // returns.
    PutBack putBack;
    uint32_t status = changeAdminState(CF::Device::UNLOCKED, putBack,
                                       "Set the device to the previous state.\n", results);
    if (status != 0) {
      results << CLogMsg::ERR << "Unable to change the state of the Device to UNLOCKED.\n"
              << "Kivo can not continue with this test due to the state of the Device.\n";
    } else {
      status = loadAndExecute(loadTypeId, putBack, results);
    }
    // Runs after a failed unlock as well as after the execute. Its code is returned only if the
    // test itself gave 0.
    const uint32_t restored = putBack.now();
    return status != 0 ? status : restored;
  }

 private:
  uint32_t loadAndExecute(const std::string& loadTypeId, PutBack& putBack,
                          CResultsString& results) {
    results << CLogMsg::INF << "Kivo was able to change the state of the Device to UNLOCKED.\n"
            << "Match the LoadType provided to the LoadType from PRF.XML.\n";
    // Set before the lookup so that the load has a type even when the user named none.
    CF::LoadableDevice::LoadType loadType = CF::LoadableDevice::EXECUTABLE;
    // No case returns. The three known failures are logged, the first two as warnings and the
    // third as an error, and the test then carries on to the load; default takes every other code,
    // 0 included.
    switch (const uint32_t typed = getLoadType(loadTypeId, loadType, results)) {
      case LoadableCodes::kNoLoadTypeProperty:
        results << CLogMsg::ERR << "User did not specify a LOADTYPE.\n";
        LogWarningMessage(typed, results);
        break;
      case LoadableCodes::kLoadTypePropertyNotFound:
        results << CLogMsg::ERR
                << "Kivo confirmed there was not a match for the LoadType "
                   "provided to the LoadType from PRF.XML.\n";
        LogWarningMessage(typed, results);
        break;
      case LoadableCodes::kLoadTypesNotExtracted:
        results << CLogMsg::ERR << "Kivo was not able to parse our the LoadType from PRF.XML.\n";
        LogErrorMessage(typed, results);
        break;
      default:
        results << CLogMsg::INF << "Kivo parsed our the LoadType from PRF.XML.\n";
    }
    // The device holds the module under the name it was loaded by.
    const std::string module = modulePath(kModule);
    // Returns before the unload is added, so a module that failed to load is not unloaded later.
    if (const uint32_t status = loadModule(loadType, module, results)) return status;
    // Captures module by value because it is local to this method, and the lambda runs from the
    // caller's putBack.now() after this method has returned. results may be a reference, as it
    // belongs to the callers.
    putBack.add([this, module, &results] {
      results << CLogMsg::INF << "Unloading of the Kivo LoadAndExecute Module.\n";
      // The test's verdict does not rest on it, but a module left loaded is the operator's to know.
      const CommunicationWatch unloading;
      if (loadableDevice.unload(module, results) != 0)
        results << CLogMsg::WRN
                << "Kivo failed to unload KivoLoadAndExecute. Kivo could not "
                   "cleanup correctly.\n";
      else
        confirmUnloaded(module, unloading.calls(), results);
      // Always 0, so a failed unload is left as a warning in the log and cannot turn a passed test
      // into a failed one.
      return 0u;
    });

    results << CLogMsg::INF << "Call execute using " << module << " as the fileName.\n";
    CF::Properties invalidOptions;
    CF::ExecutableDevice::ProcessID_Type processId = 0;
    CF::ErrorNumberType errorNumber = CF::CF_NOTSET;
    std::string message;
    const CommunicationWatch watch;
    const uint32_t status = executableDevice.execute(
        module,
        ulongProperties({{"KIVO_INVALID_STACK_SIZE_ID", 0}, {"KIVO_INVALID_PRIORITY_ID", 0}}),
        CF::Properties(), invalidOptions, processId, errorNumber, message, results);
    results << CResultsString::DECIMAL_BASE;
    results << CLogMsg::INF << "Verify the InvalidOptions exception is thrown.\n";
    const Refusal refusal = judgeRefusal(Codes::kInvalidOptions, status, watch, "OE0454", results);
    // Printed only for a real answer of the wrong kind; a call left unanswered is not described as
    // a missing exception.
    if (refusal.answeredOtherwise())
      results << CLogMsg::ERR << "The InvalidOptions exception was not thrown as expected.\n";
    // A normal return means a process now runs from the module. It is ended here because the
    // unload follows later, in the caller's putBack.now().
    if (status == 0)
      terminateStarted(processId,
                       "Terminate the KivoLoadAndExecute application with the state set to "
                       "UNLOCKED.\n",
                       results);
    // The judged status, not the raw one: a raw 0 would mean that execute accepted the options,
    // which is not a pass here.
    return refusal.status;
  }
};

const TestRegistrar<DeviceExecuteInvalidOptionsException> reg("Device execute InvalidOptions",
                                                              {"OE0454"});

}  // namespace
