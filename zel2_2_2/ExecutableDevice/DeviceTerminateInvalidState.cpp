// terminate of the running module on a LOCKED device raises InvalidState. The module is started
// bound as KIVO in the station's KIVO context; it is terminated, unloaded and unbound afterwards.
#include "Core.h"
#include "Device/DeviceTestBase.h"
#include "ExecutableDevice/ExecutableDeviceStatusTable.h"
#include "LoadableDevice/LoadableDeviceStatusTable.h"
#include "TestRegistrar.h"

namespace {

using Codes = ExecutableDeviceStatusTable;
using LoadableCodes = LoadableDeviceStatusTable;

// What some devices answer for a process they did not start.
const CF::ExecutableDevice::ProcessID_Type kNoProcess = 0xFFFF;

void secondary(const char* requirement, uint32_t status, CResultsString& results) {
  results.ReportReq(CLogMsg::SECONDARY_REQUIREMENT, requirement,
                    status != 0 ? CLogMsg::FAILED : CLogMsg::PASSED);
}

class DeviceTerminateInvalidState : public DeviceTestBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    std::string deviceManagerId;
    std::string deviceId;
    std::string loadTypeId;
    std::string fileName;
    if (const uint32_t status =
            readModuleParameters(params, deviceManagerId, deviceId, loadTypeId, fileName, results))
      return status;
    return deviceTerminateInvalidState(deviceManagerId, deviceId, loadTypeId, fileName, results);
  }

  uint32_t deviceTerminateInvalidState(const std::string& deviceManagerId,
                                       const std::string& deviceId, const std::string& loadTypeId,
                                       const std::string& fileName, CResultsString& results) {
    const uint32_t status =
        terminateWhileLocked(deviceManagerId, deviceId, loadTypeId, fileName, results);
    return cleanUp(status, fileName, results);
  }

 private:
  uint32_t terminateWhileLocked(const std::string& deviceManagerId, const std::string& deviceId,
                                const std::string& loadTypeId, const std::string& fileName,
                                CResultsString& results) {
    results << CLogMsg::INF << "Finding Test Objects.\n";
    if (const uint32_t status = findDeviceOrAbort(deviceManagerId, deviceId, results))
      return status;
    results << CLogMsg::INF << "Set the device to the UNLOCKED state.\n";
    if (const uint32_t status = changeAdminState(CF::Device::UNLOCKED, saved_, results))
      return status;
    found_ = true;
    last_ = saved_;
    CF::LoadableDevice::LoadType loadType = CF::LoadableDevice::EXECUTABLE;
    if (const uint32_t status = determineLoadType(loadTypeId, loadType, results)) return status;

    results << CLogMsg::INF << "Verify the NameContext does not exist.\n";
    CosNaming::Name name;
    if (createLoadAndExecuteName(name, context_, results) != 0) {
      results << CLogMsg::ERR << "The NameContext name KIVO is already in the NameService.\n";
      return LoadableCodes::kLoadAndExecuteNameBound;
    }
    // The module binds itself as KIVO in the KIVO context.
    moduleName_.length(2);
    moduleName_[0].id = "KIVO";
    moduleName_[1].id = "KIVO";

    if (const uint32_t status = unloadUntilRefused(fileName, results)) return status;
    if (const uint32_t status = loadModule(loadType, modulePath(fileName), results)) return status;
    loaded_ = true;

    results << CLogMsg::INF
            << "Call execute on the Device to start the LoadAndExecute "
               "application\n";
    CF::Properties parameters;
    parameters.length(2);
    parameters[0].id = "LAE_NAME_BINDING";
    parameters[0].value <<= "KIVO";
    parameters[1].id = "LAE_NAMING_CONTEXT_IOR";
    parameters[1].value <<= OrbObjectToString(CORBA::Object::_duplicate(context_)).c_str();
    const uint32_t executed =
        executableDevice.execute(fileName, moduleOptions(), parameters, processId_, results);
    results << CResultsString::DECIMAL_BASE;
    secondary("OE0445", executed, results);
    if (executed != 0) {
      processId_ = 0;
      LogErrorMessage(executed, results);
      results << CLogMsg::ERR << "Failed to execute the LoadAndExecute application.\n";
      return executed;
    }
    results << CLogMsg::DBG
            << "LoadAndExecute application started successfully with a processId of " << processId_
            << ".\n";

    results << CLogMsg::INF << "Set the device to the LOCKED state.\n";
    if (const uint32_t status = changeAdminState(CF::Device::LOCKED, last_, results)) return status;
    last_ = CF::Device::LOCKED;
    results << CLogMsg::INF
            << "Terminate the LoadAndExecute application with the state set to LOCKED.\n";
    CF::ErrorNumberType errorNumber = CF::CF_NOTSET;
    std::string message;
    const uint32_t status = executableDevice.terminate(processId_, errorNumber, message, results);
    results << CResultsString::DECIMAL_BASE;
    const Expectation expectation = expectException(Codes::kInvalidState, status, results);
    reportExpectation(expectation, "OE0457", results);
    if (!expectation.raised() && expectation.judged) {
      LogErrorMessage(expectation.status, results);
      results << CLogMsg::ERR
              << "The terminate on the LOCKED Device did not raise the InvalidState exception.\n";
    }
    return expectation.status;
  }

  uint32_t cleanUp(uint32_t status, const std::string& fileName, CResultsString& results) {
    const bool started = processId_ != 0 && processId_ != kNoProcess;
    if (started || loaded_) {
      results << CLogMsg::INF << "Call adminState(UNLOCKED) to set the adminState to UNLOCKED\n"
              << "and verify the state changed to UNLOCKED\n";
      CF::Device::AdminType before = last_;
      if (executableDevice.setAdminStateAndWait(CF::Device::UNLOCKED, before, results) != 0) {
        results << CLogMsg::ERR
                << "Setting the adminState to UNLOCKED failed.  Unable to "
                   "terminate the LoadAndExecute application.\n";
        if (status == 0) status = LoadableCodes::kAdminStateNotChanged;
      } else {
        last_ = CF::Device::UNLOCKED;
      }
    }
    if (started) {
      results << CLogMsg::INF
              << "Terminate the LoadAndExecute application with the state set to UNLOCKED.\n";
      const uint32_t terminated = executableDevice.terminate(processId_, results);
      results << CResultsString::DECIMAL_BASE;
      if (terminated != 0) {
        LogErrorMessage(terminated, results);
        results << CLogMsg::ERR << "Failed to terminate the LoadAndExecute application.\n";
        if (status == 0) status = Codes::kModuleNotTerminated;
      }
      secondary("OE0456", terminated, results);
    }
    if (loaded_) {
      results << CLogMsg::INF << "Unload the LoadAndExecute application.\n";
      const uint32_t unloaded = loadableDevice.unload(fileName, results);
      if (unloaded != 0) {
        LogErrorMessage(unloaded, results);
        results << CLogMsg::ERR << "Failed to unload the LoadAndExecute application.\n";
        if (status == 0) status = LoadableCodes::kModuleNotUnloaded;
      }
      secondary("OE0434", unloaded, results);
    }
    if (found_ && last_ != saved_) {
      const uint32_t restored =
          restoreAdminState(saved_, "Restoring the original adminState.\n", results);
      if (status == 0) status = restored;
    }
    removeLoadAndExecuteName(moduleName_, context_, results);
    return status;
  }

  bool found_ = false;
  bool loaded_ = false;
  CF::Device::AdminType saved_ = CF::Device::UNLOCKED;
  CF::Device::AdminType last_ = CF::Device::UNLOCKED;
  CF::ExecutableDevice::ProcessID_Type processId_ = 0;
  CosNaming::Name moduleName_;
  CosNaming::NamingContext_var context_;
};

const TestRegistrar<DeviceTerminateInvalidState> reg("Device terminate InvalidState", {"OE0457"});

}  // namespace
