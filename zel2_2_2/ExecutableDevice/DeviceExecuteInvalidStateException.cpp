// execute of the loaded module on a LOCKED device raises InvalidState.
#include "Core.h"
#include "support/DeviceTestBase.h"
#include "wrappers/ExecutableDeviceStatusTable.h"
#include "wrappers/LoadableDeviceStatusTable.h"
#include "TestRegistrar.h"

namespace {

using Codes = ExecutableDeviceStatusTable;

// Loads a module while the device is UNLOCKED, locks the device, then calls execute and judges the
// answer against InvalidState. RunTest reads the parameters, executeWhileLocked performs the steps
// and registers an undo for what it changes, and deviceExecuteInvalidStateException runs those
// undos whatever the outcome.
class DeviceExecuteInvalidStateException : public DeviceTestBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    std::string deviceManagerId;
    std::string deviceId;
    std::string loadTypeId;
    std::string fileName;
    // A parameter failure returns before the device is touched, so there is nothing to put back.
    if (const uint32_t status =
            readModuleParameters(params, deviceManagerId, deviceId, loadTypeId, fileName, results))
      return status;
    return deviceExecuteInvalidStateException(deviceManagerId, deviceId, loadTypeId, fileName,
                                              results);
  }

  uint32_t deviceExecuteInvalidStateException(const std::string& deviceManagerId,
                                              const std::string& deviceId,
                                              const std::string& loadTypeId,
                                              const std::string& fileName,
                                              CResultsString& results) {
    // Undone last first: the device unlocked again, the process a LOCKED device started anyway
    // ended and the module unloaded, then the adminState the device was found in.
    PutBack putBack;
    // Early returns in executeWhileLocked come back here too, so a run that stops halfway still
    // has its registered undos carried out below.
    uint32_t status = executeWhileLocked(deviceManagerId, deviceId, loadTypeId,
                                         modulePath(fileName), putBack, results);
    const uint32_t restored = putBack.now();
    // The test's own failure outranks the restore's: status 5 with restored 7 gives 5, while
    // status 0 with restored 7 gives 7.
    if (status == 0) status = restored;
    return status;
  }

 private:
  // module: the load path, the name the device holds the module by once it is loaded.
  uint32_t executeWhileLocked(const std::string& deviceManagerId, const std::string& deviceId,
                              const std::string& loadTypeId, const std::string& module,
                              PutBack& putBack, CResultsString& results) {
    if (const uint32_t status = findEnabledDeviceOrAbort(deviceManagerId, deviceId, results))
      return status;
    results << CLogMsg::INF << "Testing the Device execute InvalidState Exception.\n"
            << "Set the device to the UNLOCKED state.\n";
    if (const uint32_t status = changeAdminState(
            CF::Device::UNLOCKED, putBack, "Set the device to the previous state.\n", results))
      return status;
    CF::LoadableDevice::LoadType loadType = CF::LoadableDevice::EXECUTABLE;
    if (const uint32_t status = determineLoadType(loadTypeId, loadType, results)) return status;
    // Follows the load type lookup, so a type that cannot be determined ends the test before the
    // device's loads are changed.
    if (const uint32_t status = unloadUntilRefused(module, results)) return status;
    if (const uint32_t status = loadModule(loadType, module, results)) return status;
    // Registered only after the load succeeded, and before the lock, so the lock's undo runs ahead
    // of it. The module name is captured by copy because the caller's string may be a temporary
    // gone by the time putBack.now() runs; started_ is read through this at that moment, so it
    // holds what execute left.
    putBack.add([this, module, &results] {
      // A process the LOCKED device started anyway is ended once the device takes commands again.
      if (started_ != 0)
        terminateStarted(started_,
                         "Terminate the KivoLoadAndExecute application with the state set to "
                         "UNLOCKED.\n",
                         results);
      return finalUnload(module, results);
    });

    results << CLogMsg::INF << "Set the device to the LOCKED state.\n";
    // Locking has to wait until the module is loaded: execute is then the call that meets the
    // LOCKED state.
    if (const uint32_t status = changeAdminState(
            CF::Device::LOCKED, putBack, "Set the device to the previous state.\n", results))
      return status;
    results << CLogMsg::INF << "Call execute using " << module << " as the fileName.\n";
    CF::ExecutableDevice::ProcessID_Type processId = 0;
    CF::ErrorNumberType errorNumber = CF::CF_NOTSET;
    std::string message;
    // Created right before execute, so that what it records for the judgement belongs to that call
    // and not to the load or the state changes.
    const CommunicationWatch watch;
    const uint32_t status =
        executableDevice.execute(module, ulongProperties({{"STACK_SIZE", 0}, {"PRIORITY", 0}}),
                                 CF::Properties(), processId, errorNumber, message, results);
    results << CResultsString::DECIMAL_BASE;
    results << CLogMsg::INF << "Verify the InvalidState exception is thrown\n";
    // The raw execute status is not what the test returns, since a non-zero one may be the very
    // refusal wanted here.
    const Refusal refusal = judgeRefusal(Codes::kInvalidState, status, watch, "OE0450", results);
    if (refusal.answeredOtherwise())
      results << CLogMsg::ERR << "The InvalidState exception was not thrown as expected.\n";
    // Kept only when execute succeeded; otherwise started_ stays 0 and the undo skips the
    // terminate.
    if (status == 0) started_ = processId;
    return refusal.status;
  }

  // Process id for the undo to terminate, 0 when execute started none.
  CF::ExecutableDevice::ProcessID_Type started_ = 0;
};

// The id listed here is the one executeWhileLocked reports its verdict under; change both
// together.
const TestRegistrar<DeviceExecuteInvalidStateException> reg("Device execute InvalidState",
                                                            {"OE0450"});

}  // namespace
