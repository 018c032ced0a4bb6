// terminate of the running module on a LOCKED device raises InvalidState. The module is started
// bound as KIVO in the station's KIVO context; it is terminated, unloaded and unbound afterwards.
#include "Core.h"
#include "support/DeviceTestBase.h"
#include "wrappers/ExecutableDeviceStatusTable.h"
#include "wrappers/LoadableDeviceStatusTable.h"
#include "TestRegistrar.h"

namespace {

using Codes = ExecutableDeviceStatusTable;
using LoadableCodes = LoadableDeviceStatusTable;

// What some devices answer for a process they did not start.
const CF::ExecutableDevice::ProcessID_Type kNoProcess = 0xFFFF;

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
    // Undone last first: the device unlocked again, the module terminated and unloaded, the
    // naming-service bindings removed, then the adminState the device was found in.
    PutBack putBack;
    uint32_t status = terminateWhileLocked(deviceManagerId, deviceId, loadTypeId,
                                           modulePath(fileName), putBack, results);
    const uint32_t restored = putBack.now();
    if (status == 0) status = restored;
    return status;
  }

 private:
  // module: the load path, the name the device holds the module by once it is loaded.
  uint32_t terminateWhileLocked(const std::string& deviceManagerId, const std::string& deviceId,
                                const std::string& loadTypeId, const std::string& module,
                                PutBack& putBack, CResultsString& results) {
    results << CLogMsg::INF << "Finding Test Objects.\n";
    if (const uint32_t status = findEnabledDeviceOrAbort(deviceManagerId, deviceId, results))
      return status;
    results << CLogMsg::INF << "Set the device to the UNLOCKED state.\n";
    if (const uint32_t status = changeAdminState(CF::Device::UNLOCKED, putBack,
                                                 "Restoring the original adminState.\n", results))
      return status;
    CF::LoadableDevice::LoadType loadType = CF::LoadableDevice::EXECUTABLE;
    if (const uint32_t status = determineLoadType(loadTypeId, loadType, results)) return status;

    results << CLogMsg::INF << "Verify the NameContext does not exist.\n";
    CosNaming::Name name;
    putBack.add([this, &results] {
      removeLoadAndExecuteName(moduleName_, context_, results);
      return 0u;
    });
    if (createLoadAndExecuteName(name, context_, results) != 0) {
      results << CLogMsg::ERR << "The NameContext name KIVO is already in the NameService.\n";
      return LoadableCodes::kLoadAndExecuteNameBound;
    }
    // The module binds itself as KIVO in the KIVO context.
    moduleName_.length(2);
    moduleName_[0].id = "KIVO";
    moduleName_[1].id = "KIVO";

    if (const uint32_t status = unloadUntilRefused(module, results)) return status;
    if (const uint32_t status = loadModule(loadType, module, results)) return status;
    putBack.add([this, module, &results] { return endModule(module, results); });

    results << CLogMsg::INF
            << "Call execute on the Device to start the LoadAndExecute "
               "application\n";
    CF::Properties parameters;
    parameters.length(2);
    parameters[0].id = "LAE_NAME_BINDING";
    parameters[0].value <<= "KIVO";
    parameters[1].id = "LAE_NAMING_CONTEXT_IOR";
    parameters[1].value <<= OrbObjectToString(CORBA::Object::_duplicate(context_)).c_str();
    const CommunicationWatch executeWatch;
    const uint32_t executed =
        executableDevice.execute(module, moduleOptions(), parameters, processId_, results);
    results << CResultsString::DECIMAL_BASE;
    CallJudgement::report(
        results, "OE0445",
        withLoadWhenFileDenied(CallJudgement::returnVerdict(executed, executeWatch, results),
                               executed, results),
        CLogMsg::SECONDARY_REQUIREMENT);
    executedBy_ = executeWatch.calls();
    if (executed != 0) {
      processId_ = 0;
      executeUnsettled_ = CallJudgement::mayHaveRun(executed, executeWatch);
      LogErrorMessage(executed, results);
      results << CLogMsg::ERR << "Failed to execute the LoadAndExecute application.\n";
      return executed;
    }
    results << CLogMsg::DBG
            << "LoadAndExecute application started successfully with a processId of " << processId_
            << ".\n";

    results << CLogMsg::INF << "Set the device to the LOCKED state.\n";
    if (const uint32_t status = changeAdminState(
            CF::Device::LOCKED, putBack,
            "Call adminState(UNLOCKED) to set the adminState to UNLOCKED\n", results))
      return status;
    results << CLogMsg::INF
            << "Terminate the LoadAndExecute application with the state set to LOCKED.\n";
    CF::ErrorNumberType errorNumber = CF::CF_NOTSET;
    std::string message;
    const CommunicationWatch watch;
    const uint32_t status = executableDevice.terminate(processId_, errorNumber, message, results);
    results << CResultsString::DECIMAL_BASE;
    const Refusal refusal = judgeRefusal(Codes::kInvalidState, status, watch, "OE0457", results);
    if (refusal.answeredOtherwise()) {
      LogErrorMessage(refusal.status, results);
      results << CLogMsg::ERR
              << "The terminate on the LOCKED Device did not raise the InvalidState exception.\n";
    }
    // A LOCKED device that terminated the process anyway leaves nothing to terminate.
    if (status == 0) processId_ = 0;
    return refusal.status;
  }

  // The module's process terminated (OE0456 secondary) and its file unloaded (OE0434 secondary),
  // the device UNLOCKED again by then; the first failure's code.
  uint32_t endModule(const std::string& module, CResultsString& results) {
    uint32_t status = 0;
    // An execute refused after it started the process, or left unanswered, gives no process id
    // to terminate it by.
    if (executeUnsettled_)
      results << CLogMsg::WRN << "The LoadAndExecute application " << module
              << " may still run on the device: execute did not return a process id, so it could "
                 "not be terminated.\n";
    if (processId_ != 0 && processId_ != kNoProcess) {
      results << CLogMsg::INF
              << "Terminate the LoadAndExecute application with the state set to UNLOCKED.\n";
      const CommunicationWatch watch;
      const uint32_t terminated = executableDevice.terminate(processId_, results);
      results << CResultsString::DECIMAL_BASE;
      if (terminated != 0) {
        LogErrorMessage(terminated, results);
        results << CLogMsg::ERR << "Failed to terminate the LoadAndExecute application.\n";
        status = Codes::kModuleNotTerminated;
      }
      // The process id is execute's answer: a terminate refusing it may be refusing a wrong id.
      onUnlockedDevice("OE0456", terminated, Codes::kInvalidState, watch, results,
                       terminated == Codes::kInvalidProcess ? executedBy_ : VerdictBasis());
    }
    results << CLogMsg::INF << "Unload the LoadAndExecute application.\n";
    const CommunicationWatch watch;
    const uint32_t unloaded = loadableDevice.unload(module, results);
    if (unloaded != 0) {
      LogErrorMessage(unloaded, results);
      results << CLogMsg::ERR << "Failed to unload the LoadAndExecute application.\n";
      if (status == 0) status = LoadableCodes::kModuleNotUnloaded;
    }
    // The device took the load: refusing the file now, either call may be the wrong one.
    onUnlockedDevice("OE0434", unloaded, LoadableCodes::kInvalidState, watch, results,
                     unloaded == LoadableCodes::kInvalidFileName ? loadedBy() : VerdictBasis());
    if (unloaded == 0) confirmUnloaded(module, watch.calls(), results);
    return status;
  }

  // A call made once the device should be UNLOCKED again: when setting it back went unanswered or
  // was refused it may still be LOCKED, and InvalidState is then its due answer, not judged.
  // A failure rests on `also` too.
  void onUnlockedDevice(const char* requirement, uint32_t status, uint32_t invalidState,
                        const CommunicationWatch& watch, CResultsString& results,
                        const VerdictBasis& also) {
    if (status == invalidState && adminStateUnsettled()) {
      results << CLogMsg::INF << requirement
              << " is not judged: the Device, maybe still LOCKED, answered InvalidState.\n";
      return;
    }
    CallJudgement::Verdict verdict = CallJudgement::returnVerdict(status, watch, results);
    if (verdict == CallJudgement::Verdict::Failed) verdict = verdict.restsOn(also);
    CallJudgement::report(results, requirement, verdict, CLogMsg::SECONDARY_REQUIREMENT);
  }

  CF::ExecutableDevice::ProcessID_Type processId_ = 0;
  // The radio may have started a process whose id execute did not return.
  bool executeUnsettled_ = false;
  // The execute that answered processId_.
  VerdictBasis executedBy_;
  CosNaming::Name moduleName_;
  CosNaming::NamingContext_var context_;
};

const TestRegistrar<DeviceTerminateInvalidState> reg("Device terminate InvalidState", {"OE0457"});

}  // namespace
