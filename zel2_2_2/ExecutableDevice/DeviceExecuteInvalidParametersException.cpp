// execute of the loaded module with a parameter whose value is no string raises
// InvalidParameters naming that parameter with the value sent.
#include "Core.h"
#include "Device/DeviceStatusTable.h"
#include "Device/DeviceTestBase.h"
#include "ExecutableDevice/ExecutableDeviceStatusTable.h"
#include "LoadableDevice/LoadableDeviceStatusTable.h"
#include "PiloCommon.h"
#include "TestRegistrar.h"

namespace {

using Codes = ExecutableDeviceStatusTable;
using LoadableCodes = LoadableDeviceStatusTable;

const char* const kInvalidParameter = "KIVO_INVALID_PARAMETER";
// The value sent, looked for in what InvalidParameters hands back.
const CORBA::ULong kMarker = 0x4B49564F;

class DeviceExecuteInvalidParametersException : public DeviceTestBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    std::string deviceManagerId;
    std::string deviceId;
    std::string loadTypeId;
    std::string fileName;
    if (const uint32_t status =
            readModuleParameters(params, deviceManagerId, deviceId, loadTypeId, fileName, results))
      return status;
    return deviceExecuteInvalidParametersException(deviceManagerId, deviceId, loadTypeId, fileName,
                                                   results);
  }

  uint32_t deviceExecuteInvalidParametersException(const std::string& deviceManagerId,
                                                   const std::string& deviceId,
                                                   const std::string& loadTypeId,
                                                   const std::string& fileName,
                                                   CResultsString& results) {
    CF::Device::AdminType saved = CF::Device::UNLOCKED;
    uint32_t status = executeWithInvalidParameter(deviceManagerId, deviceId, loadTypeId, fileName,
                                                  saved, results);
    if (loaded_) {
      const uint32_t unloaded = finalUnload(fileName, results);
      if (status == 0) status = unloaded;
    }
    if (saved != CF::Device::UNLOCKED) {
      const uint32_t restored =
          restoreAdminState(saved, "Set the device to the previous state.\n", results);
      if (status == 0) status = restored;
    }
    return status;
  }

 private:
  uint32_t executeWithInvalidParameter(const std::string& deviceManagerId,
                                       const std::string& deviceId, const std::string& loadTypeId,
                                       const std::string& fileName, CF::Device::AdminType& saved,
                                       CResultsString& results) {
    if (const uint32_t status = findDeviceOrAbort(deviceManagerId, deviceId, results))
      return status;
    results << CLogMsg::INF << "Set the device to the UNLOCKED state.\n";
    if (const uint32_t status = changeAdminState(CF::Device::UNLOCKED, saved, results))
      return status;
    CF::LoadableDevice::LoadType loadType = CF::LoadableDevice::EXECUTABLE;
    if (const uint32_t status = determineLoadType(loadTypeId, loadType, results)) return status;
    if (const uint32_t status = unloadUntilRefused(fileName, results)) return status;
    if (const uint32_t status = loadModule(loadType, modulePath(fileName), results)) return status;
    loaded_ = true;

    results << CLogMsg::INF << "Call execute using " << fileName << " as the fileName.\n";
    const CF::Properties parameters = ulongProperties({{kInvalidParameter, kMarker}});
    CF::Properties invalidParameters;
    CF::ExecutableDevice::ProcessID_Type processId = 0;
    CF::ErrorNumberType errorNumber = CF::CF_NOTSET;
    std::string message;
    const uint32_t status = executableDevice.execute(
        fileName, ulongProperties({{"STACK_SIZE", 0}, {"PRIORITY", 0}}), parameters,
        invalidParameters, processId, errorNumber, message, results);
    results << CResultsString::DECIMAL_BASE;
    results << CLogMsg::INF << "Verify the InvalidParameters exception is thrown\n";
    const Expectation expectation = expectException(Codes::kInvalidParameters, status, results);
    reportExpectation(expectation, "OE0453", results);
    if (!expectation.raised()) {
      if (expectation.judged)
        results << CLogMsg::ERR << "The InvalidParameters exception was not thrown as expected.\n";
      if (expectation.status == kCoreNoExceptionThrown)
        terminateStarted(processId,
                         "Terminate the KivoLoadAndExecute application with the state set to "
                         "UNLOCKED.\n",
                         results);
      return expectation.status;
    }
    return judgeInvalidParameters(parameters, invalidParameters, results);
  }

  // The exception hands back exactly what was sent: as many entries, the same ids and values.
  uint32_t judgeInvalidParameters(const CF::Properties& sent, const CF::Properties& returned,
                                  CResultsString& results) {
    results << CLogMsg::DBG << "Verify the exception invalidParms properties.\n";
    bool same = returned.length() == sent.length();
    for (CORBA::ULong i = 0; same && i < sent.length(); ++i) {
      CORBA::ULong value = 0;
      same = std::string(returned[i].id.in()) == sent[i].id.in() && (returned[i].value >>= value) &&
             value == kMarker;
    }
    results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, "OE0453-C105",
                      same ? CLogMsg::PASSED : CLogMsg::FAILED);
    if (same) {
      results << CLogMsg::DBG << "The invalidParms properties matched.\n";
      return 0;
    }
    PiloCommon::instance()->printProperties(returned, results);
    results << CLogMsg::ERR << "The invalidParms properties was not correct.\n";
    LogWarningMessage(Codes::kInvalidParmsIncorrect, results);
    return Codes::kInvalidParmsIncorrect;
  }

  bool loaded_ = false;
};

const TestRegistrar<DeviceExecuteInvalidParametersException> reg("Device execute InvalidParameters",
                                                                 {"OE0453", "OE0453-C105"});

}  // namespace
