// The load-and-execute module's whole life on an executable device: loaded with a load type the
// device's PRF lists, executed with the station's naming context, found where it binds itself,
// its own verdicts and process id read, terminated and gone, loaded a second time, unloaded twice
// and refused a third unload, and no longer executable. Whatever a failure leaves is cleared: the
// process, the loads, both naming-service bindings, the adminState.
#include <chrono>
#include <vector>

#include "Core.h"
#include "CoreStatusCodes.h"
#include "wrappers/DeviceStatusTable.h"
#include "support/DeviceTestBase.h"
#include "wrappers/ExecutableDeviceStatusTable.h"
#include "LoadAndExecute.hh"
#include "wrappers/LoadableDeviceStatusTable.h"
#include "PiloCommon.h"
#include "wrappers/PropertySetInterface.h"
#include "TestRegistrar.h"
#include "Utils/ExceptionLadder.h"
#include "Utils/ResultsPrintUtils.h"
#include "Utils/Wait.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = ExecutableDeviceStatusTable;
using LoadableCodes = LoadableDeviceStatusTable;

const unsigned long kMaxDelaySeconds = 10000;
const unsigned long kOutOfBoundsDelaySeconds = 10;
const int kLookups = 10;
// Queries of a terminated module whose connection closes under them, before nothing is known.
const int kGoneQueries = 3;

void report(const char* requirement, bool passed, const VerdictBasis& basis,
            CResultsString& results) {
  CallJudgement::report(results, requirement, CallJudgement::verdictOf(passed).restsOn(basis));
}

VerdictBasis joined(VerdictBasis basis, const CommunicationWatch& more) {
  basis.add(more.calls());
  return basis;
}

// One of the module's own verdicts on OE0446 or OE0447: none, passed, failed.
enum class Mark { None, Passed, Failed };

class DeviceLoadExecuteTerminateUnload : public DeviceTestBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    std::string deviceManagerId;
    std::string deviceId;
    std::string loadTypeId;
    std::string fileName;
    if (getStringParameter(deviceManagerId, params) != 0)
      results << CLogMsg::ERR << "Error retrieving DeviceManager Identifier\n";
    if (getStringParameter(deviceId, nullptr) != 0)
      results << CLogMsg::ERR << "Error retrieving Device Identifier\n";
    if (getStringParameter(loadTypeId, nullptr) != 0)
      results << CLogMsg::ERR << "Error retrieving Alocation Load type\n";
    if (getStringParameter(fileName, nullptr) != 0)
      results << CLogMsg::ERR << "Error retrieving Load FileName\n";
    const uint32_t delayRead = getIntegerParameter(&delaySeconds, nullptr);
    if (delayRead != 0) results << CLogMsg::ERR << "Error retrieving Kivo delay\n";
    if (delaySeconds > kMaxDelaySeconds) {
      delaySeconds = kOutOfBoundsDelaySeconds;
      results << CLogMsg::DBG << "Kivo delay out of bounds. Seting delay value to: " << delaySeconds
              << " seconds." << endl;
    }
    if (delayRead != 0) return delayRead;
    if (const uint32_t status = checkNoMoreParameters("Unexpected parameters\n", results))
      return status;
    return deviceLoadExecuteTerminateUnload(deviceManagerId, deviceId, loadTypeId, fileName,
                                            results);
  }

  uint32_t deviceLoadExecuteTerminateUnload(const std::string& deviceManagerId,
                                            const std::string& deviceId,
                                            const std::string& loadTypeId,
                                            const std::string& fileName, CResultsString& results) {
    // The device holds the module by the name it was loaded by: execute and unload use it too.
    loadPath_ = modulePath(fileName);
    PutBack putBack;
    const uint32_t step = runSteps(deviceManagerId, deviceId, loadTypeId, putBack, results);
    const uint32_t restored = cleanUp(step, putBack, results);
    if (reportStatus_ != 0) return reportStatus_;
    if (restored != 0) return restored;
    if (step == 0) return typesUnjudged_;
    return step;
  }

 private:
  uint32_t runSteps(const std::string& deviceManagerId, const std::string& deviceId,
                    const std::string& loadTypeId, PutBack& putBack, CResultsString& results) {
    if (const uint32_t status = findEnabledDeviceOrAbort(deviceManagerId, deviceId, results))
      return status;
    results << CLogMsg::INF << "Testing the Device load, execute, termiante, and unload methods.\n";
    changeAdminState(CF::Device::UNLOCKED, putBack, "Restoring the original adminState.\n",
                     results);

    results << CLogMsg::INF << "Verify the NameContext does not exist.\n";
    if (createLoadAndExecuteName(name_, context_, results) != 0) {
      results << CLogMsg::ERR << "The NameContext name " << name_
              << " is already in the NameService.\n";
      return LoadableCodes::kLoadAndExecuteNameBound;
    }

    results << CLogMsg::INF << "Determine the loadType from xml.\n";
    const CommunicationWatch typeWatch;
    const uint32_t typed = getLoadType(loadTypeId, loadType_, results);
    if (typed == LoadableCodes::kNoLoadTypeProperty) {
      results << CLogMsg::WRN
              << "The SCA requires a LoadableDevice's software profile to contain a LoadType "
                 "allocation property.\n"
              << "The UUID of this allocation property was not provided as a test parameter, "
                 "therefore it cannot be tested.\n";
      LogWarningMessage(typed, results);
    } else {
      if (typed != 0) LogErrorMessage(typed, results);
      CallJudgement::report(results, "OE0427", loadTypeVerdict(typed, typeWatch, results));
      if (typed != 0) return typed;
      // The load types go unjudged for the radio's silence: the test's status says so, whatever
      // the steps after them show.
      if (placementRead() == PlacementRead::Unanswered) typesUnjudged_ = kCoreSystemException;
    }

    results << CLogMsg::INF << "Call load with " << loadPath_
            << " as the filename input parameter.\n";
    const CommunicationWatch loadWatch;
    if (const uint32_t status = loadWithSupportedLoadType(loadType_, loadPath_, results)) {
      CallJudgement::report(results, "OE0426",
                            CallJudgement::returnVerdict(status, loadWatch, results));
      return status;
    }
    loads_ = 1;
    executed_ = loadWatch.calls();
    firstLoad_ = loadWatch.calls();

    if (const uint32_t status = executeModule(results)) return status;
    if (const uint32_t status = findModule(results)) return status;
    if (const uint32_t status = queryModule(results)) return status;
    if (const uint32_t status = terminateModule(results)) return status;
    return reloadAndUnload(results);
  }

  uint32_t executeModule(CResultsString& results) {
    results << CLogMsg::INF
            << "Call execute on the Device to start the LoadAndExecute "
               "application\n";
    const CommunicationWatch watch;
    const uint32_t status = executableDevice.execute(loadPath_, moduleOptions(), moduleParameters(),
                                                     processId_, results);
    // The module runs, and answers what it saw, because of the load and this execute.
    executed_.add(watch.calls());
    results << CResultsString::DECIMAL_BASE;
    if (status != 0) {
      LogErrorMessage(status, results);
      processId_ = 0;
      executeUnsettled_ = CallJudgement::mayHaveRun(status, watch);
      // The module runs only through its execute: one the device refused leaves it not running.
      CallJudgement::report(results, "OE0426",
                            CallJudgement::returnVerdict(status, watch, results).restsOn(executed_));
    }
    return status;
  }

  CF::Properties moduleParameters() {
    CF::Properties parameters;
    parameters.length(2);
    parameters[0].id = "LAE_NAME_BINDING";
    parameters[0].value <<= name_.length() > 1 ? name_[1].id.in() : "";
    std::string ior;
    if (!CORBA::is_nil(context_)) ior = OrbObjectToString(CORBA::Object::_duplicate(context_));
    parameters[1].id = "LAE_NAMING_CONTEXT_IOR";
    parameters[1].value <<= ior.c_str();
    // The module tells its device's process from a process that took it in (init, a session
    // manager, a container's init) by the device's object, which only the device's process serves.
    CF::Device_var executing = device.getDevice();
    parameters.length(3);
    parameters[2].id = "LAE_DEVICE_IOR";
    parameters[2].value <<=
        CORBA::is_nil(executing) ? "" : OrbObjectToString(CORBA::Object::_duplicate(executing)).c_str();
    return parameters;
  }

  uint32_t findModule(CResultsString& results) {
    results << CLogMsg::INF << "Locate the LoadAndExecute object in the Naming Service\n";
    VerdictBasis found;
    // The last look is made once the whole wait is over: one that does not find the module shows
    // it unbound, the looks before it only waited (and one of them left unanswered judged nothing).
    VerdictBasis lastLook;
    bool lastUnanswered = false;
    for (int attempt = 1; attempt <= kLookups; ++attempt) {
      // The module binds itself once it runs: the attempt is made as soon as it is there.
      lookRefused_.clear();
      Wait::until(std::chrono::seconds(delaySeconds), [&] { return moduleBound(); });
      if (!lookRefused_.empty())
        results << CLogMsg::WRN << "A look for the LoadAndExecute object (resolve) while it was "
                << "awaited ended with " << lookRefused_ << ".\n";
      results << CLogMsg::DBG << "Attempt " << attempt << "\n";
      const CommunicationWatch watch;
      try {
        CORBA::Object_var object = NameServiceResolve(name_);
        CF::PropertySet_var module = CF::PropertySet::_narrow(object);
        if (!CORBA::is_nil(module) && module_.initializeInterface(module._retn(), results) == 0) {
          // The module is shown running by the lookup that found it; the looks before it only
          // waited for it to bind.
          found = watch.calls();
          break;
        }
      } catch (const CORBA::Exception& raised) {
        CommunicationWatch::note(raised);
        // Looked for again; what the naming service or the module answered is said.
        results << CLogMsg::WRN << "The lookup of the LoadAndExecute object (resolve) was "
                << "answered with " << raised._name() << ".\n";
      } catch (...) {
        CommunicationWatch::noteRaised();
      }
      // A lookup left unanswered ends the search: what the module does is then not known.
      lastLook = watch.calls();
      lastUnanswered = watch.unanswered();
      if (lastUnanswered) break;
    }
    CF::PropertySet_var bound = module_.getPropertySet();
    if (CORBA::is_nil(bound) && lastUnanswered) {
      // The naming service, or the module asked whether it is a PropertySet, said nothing.
      results << CLogMsg::INF << "No verdict: the call did not come back with an answer.\n";
      LogErrorMessage(Codes::kModuleNotStarted, results);
      return Codes::kModuleNotStarted;
    }
    if (CORBA::is_nil(bound)) {
      VerdictBasis unbound = executed_;
      unbound.add(lastLook);
      report("OE0426", false, unbound, results);
      report("OE0445", false, unbound, results);
      results << CLogMsg::ERR
              << "The LoadAndExecute object was not found in the Naming Service.  "
                 "This implies it was not started.\n";
      LogErrorMessage(Codes::kModuleNotStarted, results);
      return Codes::kModuleNotStarted;
    }
    VerdictBasis running = executed_;
    running.add(found);
    report("OE0426", true, running, results);
    return 0;
  }

  uint32_t queryModule(CResultsString& results) {
    results << CLogMsg::INF << "Query the LoadAndExecute PropertySet object for all properties\n";
    CF::Properties properties;
    const CommunicationWatch queried;
    if (const uint32_t status = module_.query(properties, results)) {
      LogErrorMessage(status, results);
      return status;
    }
    moduleAnswer_ = joined(executed_, queried);
    bool requirementsSeen = false;
    bool processIdSeen = false;
    uint32_t step = 0;
    for (CORBA::ULong i = 0; i < properties.length(); ++i) {
      const std::string id = properties[i].id.in();
      if (id == "LAE_REQUIREMENTS") {
        requirementsSeen = true;
        judgeModuleRequirements(properties[i].value, results);
      } else if (id == "LAE_PROCESS_ID") {
        processIdSeen = true;
        if (const uint32_t status = judgeProcessId(properties[i].value, results)) step = status;
      } else {
        results << CLogMsg::ERR
                << "An unknown query property was received from LoadAndExecute application.\n";
        reportStatus_ = Codes::kModulePropertiesUnexpected;
      }
    }
    if (!requirementsSeen || !processIdSeen) {
      results << CLogMsg::ERR
              << "The expected Properties were not received from LoadAndExecute application.\n";
      reportStatus_ = Codes::kModulePropertiesUnexpected;
    }
    return step;
  }

  // The module's own verdicts, passed on under its requirement ids.
  void judgeModuleRequirements(const CORBA::Any& value, CResultsString& results) {
    const LoadAndExecute::ReqReportSeq* reports = nullptr;
    if (!(value >>= reports)) {
      results << CLogMsg::ERR
              << "Requirement Sequence from LoadAndExecute application failed exstraction.\n";
      reportStatus_ = Codes::kModulePropertyNotExtracted;
      return;
    }
    Mark oe0446 = Mark::None;
    Mark oe0447 = Mark::None;
    int failures = 0;
    for (CORBA::ULong i = 0; i < reports->length(); ++i) {
      const std::string requirement = (*reports)[i].req.in();
      Mark mark = Mark::None;
      switch ((*reports)[i].state) {
        case LoadAndExecute::FAILED_REQ:
          reportStatus_ = Codes::kModuleRequirementsFailed;
          ++failures;
          results << CLogMsg::ERR << "Requirement " << requirement << " failed.\n";
          report(requirement.c_str(), false, moduleAnswer_, results);
          mark = Mark::Failed;
          break;
        case LoadAndExecute::UNTESTED_REQ:
          reportStatus_ = Codes::kModuleRequirementsFailed;
          ++failures;
          results << CLogMsg::ERR << "Requirement " << requirement << " was not tested.\n";
          break;
        default:
          results << CLogMsg::INF << "Requirement " << requirement << " passed.\n";
          report(requirement.c_str(), true, moduleAnswer_, results);
          mark = Mark::Passed;
          break;
      }
      if (requirement == "OE0446" && mark != Mark::None) oe0446 = mark;
      if (requirement == "OE0447" && mark != Mark::None) oe0447 = mark;
    }
    report("OE0445", failures == 0, moduleAnswer_, results);
    if (oe0446 == Mark::Failed || oe0447 == Mark::Failed)
      report("OE0618", false, moduleAnswer_, results);
    else if (oe0446 == Mark::Passed && oe0447 == Mark::Passed)
      report("OE0618", true, moduleAnswer_, results);
  }

  uint32_t judgeProcessId(const CORBA::Any& value, CResultsString& results) {
    CORBA::ULong actual = 0;
    if (!(value >>= actual)) {
      results << CLogMsg::ERR << "Process Id from LoadAndExecute application failed exstraction.\n";
      reportStatus_ = Codes::kModulePropertyNotExtracted;
      return 0;
    }
    if (actual == static_cast<CORBA::ULong>(processId_)) {
      results << CLogMsg::DBG << "The process ID returned by execute (" << processId_
              << ") is correct.\n";
      report("OE0449", true, moduleAnswer_, results);
      return 0;
    }
    results << CLogMsg::ERR << "The process ID returned by execute (" << processId_
            << ") is not the actual OS process ID (" << actual << ")\n";
    report("OE0449", false, moduleAnswer_, results);
    return Codes::kProcessIdMismatch;
  }

  uint32_t terminateModule(CResultsString& results) {
    results << CLogMsg::INF << "Terminating the processes\n";
    // The terminate, and the module's answers to the query after it.
    const CommunicationWatch terminating;
    const uint32_t terminated = executableDevice.terminate(processId_, results);
    results << CResultsString::DECIMAL_BASE;
    if (terminated != 0) {
      LogErrorMessage(terminated, results);
      CallJudgement::report(results, "OE0456",
                            CallJudgement::returnVerdict(terminated, terminating, results));
      return terminated;
    }
    processId_ = 0;
    // The one look that judges comes once the module no longer answers, or after the whole delay.
    Wait::until(std::chrono::seconds(delaySeconds), [&] { return moduleAway(); });
    switch (moduleGone(results)) {
      case Gone::No:
        LogErrorMessage(Codes::kRunningAfterTerminate, results);
        report("OE0456", false, terminating.calls(), results);
        return Codes::kRunningAfterTerminate;
      case Gone::Yes:
        report("OE0456", true, terminating.calls(), results);
        return 0;
      case Gone::Unknown:
        break;
    }
    // A module that does not answer within the call time-out may be gone or only stopped.
    results << CLogMsg::INF << "No verdict: the call did not come back with an answer.\n";
    return kCoreSystemException;
  }

  // Whether the terminated module is gone, asked with the query it answered before. An answer,
  // whatever it is, comes from the module; OBJECT_NOT_EXIST or TRANSIENT (nothing listens where
  // it was) say it is gone; a call left unanswered tells neither. A connection the module's end
  // closed under the call (COMM_FAILURE) is asked again on a new one, which says which.
  enum class Gone { Yes, No, Unknown };
  // Silent looks for a wait: the bound name resolves to a PropertySet; the module's object is
  // reported not to exist or has nothing listening where it was.
  // What a look raised other than "not bound yet" is kept in lookRefused_ for the test to say.
  bool moduleBound() {
    try {
      CORBA::Object_var object = NameServiceResolve(name_);
      CF::PropertySet_var module = CF::PropertySet::_narrow(object);
      return !CORBA::is_nil(module);
    } catch (const CosNaming::NamingContext::NotFound&) {
      return false;
    } catch (const CORBA::Exception& raised) {
      lookRefused_ = raised._name();
      return false;
    }
  }
  bool moduleAway() {
    CF::PropertySet_var module = module_.getPropertySet();
    if (CORBA::is_nil(module)) return false;
    try {
      return module->_non_existent();
    } catch (const CORBA::OBJECT_NOT_EXIST&) {
      return true;
    } catch (const CORBA::TRANSIENT&) {
      return true;
    } catch (const CORBA::Exception&) {
      return false;
    }
  }
  Gone moduleGone(CResultsString& results) {
    CF::PropertySet_var module = module_.getPropertySet();
    for (int attempt = 0;; ++attempt) {
      results << CLogMsg::DBG << "Query the LoadAndExecute PropertySet object after terminate.\n";
      const CommunicationWatch watch;
      try {
        CF::Properties properties;
        module->query(properties);
        results << CLogMsg::ERR << "The LoadAndExecute object still answers query.\n";
        return Gone::No;
      } catch (const CORBA::Exception& raised) {
        const bool away = CORBA::OBJECT_NOT_EXIST::_downcast(&raised) != nullptr ||
                          CORBA::TRANSIENT::_downcast(&raised) != nullptr;
        const bool closed = CORBA::COMM_FAILURE::_downcast(&raised) != nullptr;
        ExceptionLadder::handleCurrentException(results);
        if (away) return Gone::Yes;
        if (closed && attempt < kGoneQueries - 1) continue;
        return watch.unanswered() ? Gone::Unknown : Gone::No;
      }
    }
  }

  uint32_t reloadAndUnload(CResultsString& results) {
    results << CLogMsg::INF << "Call load a second time with " << loadPath_
            << " as the filename input parameter.\n";
    const CommunicationWatch loadWatch;
    if (const uint32_t status = loadWithSupportedLoadType(loadType_, loadPath_, results)) {
      results << CLogMsg::ERR << "Calling load twice for a file fails.\n";
      LogErrorMessage(status, results);
      CallJudgement::report(results, "OE0731",
                            CallJudgement::returnVerdict(status, loadWatch, results));
      return status;
    }
    loads_ = 2;
    // What the device holds of the file: both loads, less the unloads made since.
    VerdictBasis held = firstLoad_;
    held.add(loadWatch.calls());
    const char* const onceMore[] = {" once.  It was loaded twice, this should succeed.\n",
                                    " a second time.  It was loaded twice, this should also "
                                    "succeed.\n"};
    const char* const failures[] = {"After loading a file twice, the first call to unload fails.\n",
                                    "After loading a file twice, the second call to unload "
                                    "fails.\n"};
    for (int i = 0; i < 2; ++i) {
      results << CLogMsg::INF << "Unload the file " << loadPath_ << onceMore[i];
      const CommunicationWatch watch;
      if (const uint32_t status = loadableDevice.unload(loadPath_, results)) {
        results << CLogMsg::ERR << failures[i];
        LogErrorMessage(status, results);
        CallJudgement::Verdict verdict = CallJudgement::returnVerdict(status, watch, results);
        // A file the device no longer holds: a load not carried out, or an unload carried out
        // more than once, leaves it so as well as this unload.
        if (verdict == CallJudgement::Verdict::Failed) verdict = verdict.restsOn(held);
        CallJudgement::report(results, "OE0731-C132", verdict);
        CallJudgement::report(results, "OE0731", verdict);
        return status;
      }
      held.add(watch.calls());
      --loads_;
    }
    results << CLogMsg::INF << "Unload the file " << loadPath_
            << " a third time.  This should throw an exception.\n";
    uint32_t step = 0;
    const CommunicationWatch thirdWatch;
    if (const uint32_t third = loadableDevice.unload(loadPath_, results)) {
      if (!CallJudgement::answered(third, thirdWatch)) {
        results << CLogMsg::INF << "No verdict: the call did not come back with an answer.\n";
        return third;
      }
      // Only the interface's own exception says the file is no longer loaded.
      if (systemRefusal(thirdWatch)) {
        results << CLogMsg::ERR << "The device refused the unload of a file unloaded as often as "
                << "it was loaded with a CORBA system exception or an answer our ORB refused, not "
                   "an exception of its interface.\n";
        LogErrorMessage(third, results);
        report("OE0731-C132", false, loadWatch.calls(), results);
        report("OE0731", false, loadWatch.calls(), results);
        return third;
      }
      results << CLogMsg::INF
              << "Correctly received an exception when a file was unloaded more "
                 "times than it was loaded.\n";
    } else {
      results << CLogMsg::ERR
              << "No exception was thrown when a file was unloaded more times "
                 "than it was loaded.\n";
      LogErrorMessage(LoadableCodes::kUnloadBeyondLoadsAccepted, results);
      step = LoadableCodes::kUnloadBeyondLoadsAccepted;
    }
    // The second load, the two unloads it allows and the third it does not; a third taken may
    // be a load carried out twice too.
    if (step != 0) {
      held.add(thirdWatch.calls());
      report("OE0731-C132", false, held, results);
      report("OE0731", false, held, results);
      return step;
    }
    report("OE0731-C132", true, loadWatch.calls(), results);
    report("OE0731", true, loadWatch.calls(), results);

    results << CLogMsg::INF
            << "Call execute on the Device to verify its unloaded.  This should "
               "throw an exception.\n";
    const CommunicationWatch executeWatch;
    const uint32_t executed = executableDevice.execute(loadPath_, moduleOptions(),
                                                       moduleParameters(), processId_, results);
    results << CResultsString::DECIMAL_BASE;
    if (executed != 0 && !CallJudgement::answered(executed, executeWatch)) {
      processId_ = 0;
      results << CLogMsg::INF << "No verdict: the call did not come back with an answer.\n";
      return executed;
    }
    if (executed != 0 && systemRefusal(executeWatch)) {
      // The refusal tells nothing of whether the file is still loaded; the execute's own
      // requirements, InvalidFileName or InvalidFunction for a file it cannot run, fail.
      processId_ = 0;
      results << CLogMsg::ERR << "The device refused execute of the unloaded file with a CORBA "
              << "system exception or an answer our ORB refused, not InvalidFileName or "
                 "InvalidFunction: whether the unload left the file is not shown.\n";
      LogErrorMessage(executed, results);
      for (const char* requirement : {"OE0451", "OE0452"})
        CallJudgement::report(results, requirement,
                              CallJudgement::Verdict::Failed.restsOn(executeWatch),
                              CLogMsg::SECONDARY_REQUIREMENT);
      return executed;
    }
    if (executed != 0) {
      processId_ = 0;
      results << CLogMsg::INF
              << "Correctly received an exception when execute was called with "
                 "file that was not loaded.\n";
    } else {
      results << CLogMsg::ERR
              << "Execute did not return an error when it was called with a file "
                 "that was not loaded.\n"
              << "This implies that unload did not properly unload the file.\n";
      LogErrorMessage(LoadableCodes::kExecutedAfterUnload, results);
      step = LoadableCodes::kExecutedAfterUnload;
    }
    // The third unload, and the execute it must leave with nothing to run.
    report("OE0434", step == 0, thirdWatch.calls(), results);
    return step;
  }

  // A system exception, or an answer our ORB could not read: a refusal of the call, not an answer
  // of the operation.
  static bool systemRefusal(const CommunicationWatch& watch) {
    return watch.raisedSystemException() || watch.refusedOnReceipt();
  }

  // Whatever the run left: the process, the loads, both bindings, then the adminState. The
  // restore's failure code, or 0.
  uint32_t cleanUp(uint32_t step, PutBack& putBack, CResultsString& results) {
    results << CLogMsg::DBG << "Clean up started process, loaded files, and Naming Service.\n";
    if (step != 0) {
      results << CLogMsg::INF << "Attempting to clean up after failure, ignore any errors.\n";
      if (processId_ != 0) executableDevice.terminate(processId_, results);
      results << CResultsString::DECIMAL_BASE;
      for (int i = 0; i < loads_; ++i) loadableDevice.unload(loadPath_, results);
    }
    // An execute refused after it started the process, or left unanswered, gives no process id
    // to terminate it by.
    if (executeUnsettled_)
      results << CLogMsg::WRN << "The LoadAndExecute application " << loadPath_
              << " may still run on the device: execute did not return a process id, so it could "
                 "not be terminated.\n";
    removeLoadAndExecuteName(name_, context_, results);
    return putBack.now();
  }

  unsigned long delaySeconds = 0;
  std::string loadPath_;
  CosNaming::Name name_;
  CosNaming::NamingContext_var context_;
  CF::LoadableDevice::LoadType loadType_ = CF::LoadableDevice::EXECUTABLE;
  CF::ExecutableDevice::ProcessID_Type processId_ = 0;
  // The radio may have started a process whose id execute did not return.
  bool executeUnsettled_ = false;
  std::string lookRefused_;
  // Loads of the file not yet unloaded, for the clean-up after a failure.
  int loads_ = 0;
  PropertySetInterface module_;
  // The load and execute that started the module; with the module's query, what its answers rest
  // on.
  VerdictBasis executed_;
  VerdictBasis moduleAnswer_;
  // Set only by the checks of the module's answer.
  uint32_t reportStatus_ = 0;
  // Non-zero when the load types were left unjudged by a call the radio did not answer.
  uint32_t typesUnjudged_ = 0;
  // The first load of the module.
  VerdictBasis firstLoad_;
};

const TestRegistrar<DeviceLoadExecuteTerminateUnload> reg("Device load execute terminate unload",
                                                          {"OE0426", "OE0427", "OE0434", "OE0442",
                                                           "OE0443", "OE0445", "OE0446", "OE0447",
                                                           "OE0448", "OE0449", "OE0456", "OE0618",
                                                           "OE0731", "OE0731-C132"});

}  // namespace
