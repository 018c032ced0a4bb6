// execute of the loaded module with a parameter whose value is no string raises
// InvalidParameters naming that parameter with the value sent.
#include "Core.h"
#include "wrappers/DeviceStatusTable.h"
#include "support/DeviceTestBase.h"
#include "wrappers/ExecutableDeviceStatusTable.h"
#include "wrappers/LoadableDeviceStatusTable.h"
#include "PiloCommon.h"
#include "TestRegistrar.h"

namespace {

using Codes = ExecutableDeviceStatusTable;
using LoadableCodes = LoadableDeviceStatusTable;

// The id of the single property sent. The check of the exception reads the id from the sent list,
// so a new id needs changing only here.
const char* const kInvalidParameter = "KIVO_INVALID_PARAMETER";
// The value sent, looked for in what InvalidParameters hands back.
const CORBA::ULong kMarker = 0x4B49564F;

// Sends execute one parameter holding an unsigned long and checks first that the call is refused,
// then what the exception carries back. The outer method owns the PutBack and runs it once;
// executeWithInvalidParameter does the steps and adds an undo for the state and for the load as it
// goes. judgeInvalidParameters is reached only when the expected exception was raised, so its
// verdict on the contents never stands in for one on the exception.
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
    // Held at this level so that the inner method may return at any step and whatever it had added
    // by then is still undone by now() below.
    PutBack putBack;
    uint32_t status = executeWithInvalidParameter(deviceManagerId, deviceId, loadTypeId,
                                                  modulePath(fileName), putBack, results);
    const uint32_t restored = putBack.now();
    // The put-back's code is used only if the test gave 0, so a failed cleanup cannot hide the
    // reason the test failed.
    if (status == 0) status = restored;
    return status;
  }

 private:
  // module: the load path, the name the device holds the module by once it is loaded.
  uint32_t executeWithInvalidParameter(const std::string& deviceManagerId,
                                       const std::string& deviceId, const std::string& loadTypeId,
                                       const std::string& module, PutBack& putBack,
                                       CResultsString& results) {
    if (const uint32_t status = findEnabledDeviceOrAbort(deviceManagerId, deviceId, results))
      return status;
    results << CLogMsg::INF << "Set the device to the UNLOCKED state.\n";
    if (const uint32_t status = changeAdminState(
            CF::Device::UNLOCKED, putBack, "Set the device to the previous state.\n", results))
      return status;
    CF::LoadableDevice::LoadType loadType = CF::LoadableDevice::EXECUTABLE;
    // A load type that cannot be determined ends the test here, before anything is unloaded or
    // loaded.
    if (const uint32_t status = determineLoadType(loadTypeId, loadType, results)) return status;
    // Must come before loadModule: the other way round, it would take away the module that execute
    // is about to use.
    if (const uint32_t status = unloadUntilRefused(module, results)) return status;
    if (const uint32_t status = loadModule(loadType, module, results)) return status;
    // Copies module on purpose: the parameter refers to a temporary path in the caller's call
    // expression, which is gone by the time putBack.now() runs this. The code of finalUnload is
    // passed on, so a failed unload can count against the test.
    putBack.add([this, module, &results] { return finalUnload(module, results); });

    results << CLogMsg::INF << "Call execute using " << module << " as the fileName.\n";
    // Kept in a variable because the same list is compared with what the exception returns.
    const CF::Properties parameters = ulongProperties({{kInvalidParameter, kMarker}});
    CF::Properties invalidParameters;
    CF::ExecutableDevice::ProcessID_Type processId = 0;
    CF::ErrorNumberType errorNumber = CF::CF_NOTSET;
    std::string message;
    const CommunicationWatch watch;
    const uint32_t status = executableDevice.execute(
        module, ulongProperties({{"STACK_SIZE", 0}, {"PRIORITY", 0}}), parameters,
        invalidParameters, processId, errorNumber, message, results);
    results << CResultsString::DECIMAL_BASE;
    results << CLogMsg::INF << "Verify the InvalidParameters exception is thrown\n";
    const Refusal refusal =
        judgeRefusal(Codes::kInvalidParameters, status, watch, "OE0453", results);
    // Without the expected exception invalidParameters is not looked at, and OE0453-C105 gets no
    // verdict here.
    if (!refusal.raised()) {
      if (refusal.answeredOtherwise())
        results << CLogMsg::ERR << "The InvalidParameters exception was not thrown as expected.\n";
      // The raw 0 says that the device accepted the parameter and started a process, which has to
      // end before the put-back unloads its module.
      if (status == 0)
        terminateStarted(processId,
                         "Terminate the KivoLoadAndExecute application with the state set to "
                         "UNLOCKED.\n",
                         results);
      return refusal.status;
    }
    return judgeInvalidParameters(parameters, invalidParameters, watch, results);
  }

  // The exception hands back exactly what was sent: as many entries, the same ids and values.
  uint32_t judgeInvalidParameters(const CF::Properties& sent, const CF::Properties& returned,
                                  const CommunicationWatch& refused, CResultsString& results) {
    results << CLogMsg::DBG << "Verify the exception invalidParms properties.\n";
    // Lengths are compared first and the loop tests same before each index, so returned is never
    // read past its end. One entry sent and none returned gives false at once, and the loop body
    // does not run.
    bool same = returned.length() == sent.length();
    for (CORBA::ULong i = 0; same && i < sent.length(); ++i) {
      CORBA::ULong value = 0;
      // The extraction fails if the value came back as another type, so a right id with a string
      // value is a mismatch. Comparing with kMarker works because each property sent carries it;
      // sending a second value would need a comparison with sent[i].value.
      same = std::string(returned[i].id.in()) == sent[i].id.in() && (returned[i].value >>= value) &&
             value == kMarker;
    }
    // Judged apart from OE0453: the right exception with a wrong id passes there and fails here,
    // and the test returns kInvalidParmsIncorrect.
    CallJudgement::report(results, "OE0453-C105", CallJudgement::verdictOf(same).restsOn(refused));
    if (same) {
      results << CLogMsg::DBG << "The invalidParms properties matched.\n";
      return 0;
    }
    // The returned list is printed only on a mismatch, to show the operator what differed.
    PiloCommon::instance()->printProperties(returned, results);
    results << CLogMsg::ERR << "The invalidParms properties was not correct.\n";
    LogWarningMessage(Codes::kInvalidParmsIncorrect, results);
    return Codes::kInvalidParmsIncorrect;
  }
};

const TestRegistrar<DeviceExecuteInvalidParametersException> reg("Device execute InvalidParameters",
                                                                 {"OE0453", "OE0453-C105"});

}  // namespace
