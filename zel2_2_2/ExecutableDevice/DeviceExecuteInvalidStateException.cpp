// execute of the loaded module on a LOCKED device raises InvalidState.
#include "Core.h"
#include "Device/DeviceTestBase.h"
#include "ExecutableDevice/ExecutableDeviceStatusTable.h"
#include "LoadableDevice/LoadableDeviceStatusTable.h"
#include "TestRegistrar.h"

namespace {

using Codes = ExecutableDeviceStatusTable;

class DeviceExecuteInvalidStateException : public DeviceTestBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    std::string deviceManagerId;
    std::string deviceId;
    std::string loadTypeId;
    std::string fileName;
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
    uint32_t status = executeWhileLocked(deviceManagerId, deviceId, loadTypeId, fileName, results);
    // The state before locking when the device was locked here, else the one found.
    const bool restore = locked_ || (found_ && saved_ != CF::Device::UNLOCKED);
    if (restore) {
      const uint32_t restored = restoreAdminState(
          locked_ ? beforeLocking_ : saved_, "Set the device to the previous state.\n", results);
      if (restored != 0 && status == 0) status = LoadableDeviceStatusTable::kAdminStateNotChanged;
    }
    // A process the LOCKED device started anyway is ended once the device takes commands again.
    if (started_ != 0)
      terminateStarted(started_,
                       "Terminate the KivoLoadAndExecute application with the state set to "
                       "UNLOCKED.\n",
                       results);
    if (loaded_) {
      const uint32_t unloaded = finalUnload(fileName, results);
      if (status == 0) status = unloaded;
    }
    return status;
  }

 private:
  uint32_t executeWhileLocked(const std::string& deviceManagerId, const std::string& deviceId,
                              const std::string& loadTypeId, const std::string& fileName,
                              CResultsString& results) {
    if (const uint32_t status = findDeviceOrAbort(deviceManagerId, deviceId, results))
      return status;
    found_ = true;
    results << CLogMsg::INF << "Testing the Device execute InvalidState Exception.\n"
            << "Set the device to the UNLOCKED state.\n";
    if (const uint32_t status = changeAdminState(CF::Device::UNLOCKED, saved_, results))
      return status;
    CF::LoadableDevice::LoadType loadType = CF::LoadableDevice::EXECUTABLE;
    if (const uint32_t status = determineLoadType(loadTypeId, loadType, results)) return status;
    if (const uint32_t status = unloadUntilRefused(fileName, results)) return status;
    if (const uint32_t status = loadModule(loadType, modulePath(fileName), results)) return status;
    loaded_ = true;

    results << CLogMsg::INF << "Set the device to the LOCKED state.\n";
    if (const uint32_t status = changeAdminState(CF::Device::LOCKED, beforeLocking_, results))
      return status;
    locked_ = true;
    results << CLogMsg::INF << "Call execute using " << fileName << " as the fileName.\n";
    CF::ExecutableDevice::ProcessID_Type processId = 0;
    CF::ErrorNumberType errorNumber = CF::CF_NOTSET;
    std::string message;
    const uint32_t status =
        executableDevice.execute(fileName, ulongProperties({{"STACK_SIZE", 0}, {"PRIORITY", 0}}),
                                 CF::Properties(), processId, errorNumber, message, results);
    results << CResultsString::DECIMAL_BASE;
    results << CLogMsg::INF << "Verify the InvalidState exception is thrown\n";
    const Expectation expectation = expectException(Codes::kInvalidState, status, results);
    reportExpectation(expectation, "OE0450", results);
    if (!expectation.raised() && expectation.judged)
      results << CLogMsg::ERR << "The InvalidState exception was not thrown as expected.\n";
    if (expectation.status == kCoreNoExceptionThrown) started_ = processId;
    return expectation.status;
  }

  bool found_ = false;
  bool loaded_ = false;
  CF::ExecutableDevice::ProcessID_Type started_ = 0;
  bool locked_ = false;
  CF::Device::AdminType saved_ = CF::Device::UNLOCKED;
  CF::Device::AdminType beforeLocking_ = CF::Device::UNLOCKED;
};

const TestRegistrar<DeviceExecuteInvalidStateException> reg("Device execute InvalidState",
                                                            {"OE0450"});

}  // namespace
