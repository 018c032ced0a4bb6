// A file that loads but is no program the device can run makes execute raise ExecuteFail, with an
// error number CF::ErrorNumberType knows. The file is unloaded and the adminState put back.
#include "Core.h"
#include "wrappers/DeviceStatusTable.h"
#include "support/DeviceTestBase.h"
#include "wrappers/ExecutableDeviceStatusTable.h"
#include "wrappers/LoadableDeviceStatusTable.h"
#include "TestRegistrar.h"
#include "Utils/PosixErrorUtils.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = ExecutableDeviceStatusTable;

// Walks one device through find, unlock, load, execute, unload and put-back, judging the answer to
// execute on the way. RunTest only reads the two identifiers; executeInvalidExecutable sets the
// order of the steps, with loadInvalidExecutable and executeAndJudge as its two middle stages. A
// stage hands on 0 or a status code, and the first code that is not 0 becomes the result, while
// the unload and the put-back still run after a failed execute.
class DeviceExecuteExecuteFailException : public DeviceTestBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    std::string deviceManagerId;
    std::string deviceId;
    // Each stage runs only while status is 0, so there is a single way out and the closing
    // traceExit is reached whether or not the parameters were good.
    uint32_t status = readDeviceIdentifiers(params, deviceManagerId, deviceId,
                                            "Error retrieving DeviceManager Identifier\n",
                                            "Error retrieving Device Identifier\n", results);
    if (status == 0) status = checkNoMoreParameters("Unexpected parameters\n", results);
    if (status == 0) status = deviceExecuteExecuteFailException(deviceManagerId, deviceId, results);
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return status;
  }

  uint32_t deviceExecuteExecuteFailException(const std::string& deviceManagerId,
                                             const std::string& deviceId, CResultsString& results) {
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    const uint32_t status = executeInvalidExecutable(deviceManagerId, deviceId, results);
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return status;
  }

 private:
  // Returns early while nothing has been loaded. From the load onwards there are no early returns,
  // so that the unload and putBack.now() are reached whatever execute answered.
  uint32_t executeInvalidExecutable(const std::string& deviceManagerId, const std::string& deviceId,
                                    CResultsString& results) {
    results << CLogMsg::INF << "Finding Test Objects.\n";
    if (const uint32_t status = findEnabledDeviceOrAbort(deviceManagerId, deviceId, results))
      return status;
    results << CLogMsg::INF << "Set the device to the UNLOCKED state.\n";
    PutBack putBack;
    if (const uint32_t status =
            changeAdminState(CF::Device::UNLOCKED, putBack,
                             "Restore the adminState to it's original state.\n", results))
      return status;

    const std::string path = modulePath("KivoInvalidExecutable");
    results << CLogMsg::INF << "Load the KivoInvalidExecutable application.\n";
    // Kept apart from status because executeAndJudge overwrites status. After a load of 0 and an
    // execute judged kErrorNumberInvalid, status is not 0 but the file is still on the device, and
    // loaded is what gets it unloaded.
    bool loaded = false;
    uint32_t status = loadInvalidExecutable(path, loaded, results);
    // A failed load, an unsupported load kind included, skips execute, and its code stays the
    // test's result.
    if (status == 0) status = executeAndJudge(path, results);
    if (loaded) {
      results << CLogMsg::DBG << "Unloading the Invalid Executable.\n";
      const CommunicationWatch watch;
      const uint32_t unloaded = loadableDevice.unload(path, results);
      if (unloaded != 0) {
        LogErrorMessage(unloaded, results);
        results << CLogMsg::ERR << "Failed to unload the KivoInvalidExecutable application.\n";
        // The earlier failure wins: if execute gave kErrorNumberInvalid and the unload fails too,
        // kErrorNumberInvalid is returned and the unload's code appears only in the log.
        if (status == 0) status = unloaded;
      }
      CallJudgement::Verdict verdict = CallJudgement::returnVerdict(unloaded, watch, results);
      // The device took the load: refusing the file now, either call may be the wrong one.
      if (unloaded == LoadableDeviceStatusTable::kInvalidFileName) verdict = verdict.restsOn(loadedBy());
      // Reported as secondary: the unload is a means of this test, and OE0434 is not among the
      // requirements it registers.
      CallJudgement::report(results, "OE0434", verdict, CLogMsg::SECONDARY_REQUIREMENT);
      if (unloaded == 0) confirmUnloaded(path, watch.calls(), results);
    }
    // Comes after the unload, so the file is removed while the device is still in the state the
    // test asked for. Its code counts only when all before it returned 0.
    const uint32_t restored = putBack.now();
    return status != 0 ? status : restored;
  }

  // Sets loaded only once load has been called. With a nil file system it returns before that, so
  // the caller's initial false stands and OE0426 gets no verdict here.
  uint32_t loadInvalidExecutable(const std::string& path, bool& loaded, CResultsString& results) {
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    CF::FileSystem_var fileSystem = makeLoadFileSystem(results);
    if (CORBA::is_nil(fileSystem)) return DeviceStatusTable::kNoKivoFileSystem;
    results << CLogMsg::INF << "Attempting a load type of " << CF::LoadableDevice::EXECUTABLE
            << ".\n";
    const CommunicationWatch watch;
    // _retn gives the reference up to the call and leaves fileSystem nil, so fileSystem must not
    // be used below this line.
    const uint32_t status =
        loadableDevice.load(fileSystem._retn(), path, CF::LoadableDevice::EXECUTABLE, results);
    // An unsupported load kind is logged as a warning instead of an error, but its code is still
    // returned, so the caller does not go on to execute.
    if (status == LoadableDeviceStatusTable::kInvalidLoadKind) {
      results << CLogMsg::WRN << "The EXECUTABLE loadType was not supported by the device.\n"
              << "Unable to test the ExecuteFail exception.\n";
    } else if (status != 0) {
      LogErrorMessage(status, results);
      results << CLogMsg::ERR << "An error occurred loading the KivoInvalidExecutable.\n";
    }
    loaded = status == 0;
    if (loaded) noteLoaded(watch);
    CallJudgement::report(results, "OE0426", CallJudgement::returnVerdict(status, watch, results),
                          CLogMsg::SECONDARY_REQUIREMENT);
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return status;
  }

  // Returns 0 only when ExecuteFail was raised with a number that has a name. A number that is out
  // of its type or has no name gives kErrorNumberInvalid; an answer other than ExecuteFail, or no
  // answer, gives the status held by the refusal.
  uint32_t executeAndJudge(const std::string& path, CResultsString& results) {
    results << CLogMsg::INF
            << "Call execute on the Device to start the KivoInvalidExecutable application\n";
    CF::ExecutableDevice::ProcessID_Type processId = 0;
    CF::ErrorNumberType errorNumber = CF::CF_NOTSET;
    std::string message;
    const CommunicationWatch watch;
    const uint32_t status = executableDevice.execute(path, moduleOptions(), CF::Properties(),
                                                     processId, errorNumber, message, results);
    results << CResultsString::DECIMAL_BASE;
    // Judged before the branches below, so OE0455 has been dealt with whichever of them returns.
    // OE0444 is judged separately, since the right exception can still carry a wrong number.
    const Refusal refusal = judgeRefusal(Codes::kExecuteFail, status, watch, "OE0455", results);
    // Has to precede the use of errorNumber: when the value was refused on receipt there is no
    // number to look up, yet the requirement on the number has failed.
    if (CallJudgement::valueRefused(watch)) {
      // Of what execute raises, only an errorNumber can be out of its type.
      results << CLogMsg::ERR << "Failed to return a valid ErrorNumberType "
              << "with the ExecuteFail exception.\n";
      CallJudgement::report(results, "OE0444", CallJudgement::Verdict::Failed.restsOn(watch));
      return Codes::kErrorNumberInvalid;
    }
    if (!refusal.raised()) {
      // Without an answer there is nothing to explain to the operator and no known process to end,
      // so the status goes back as it is.
      if (!refusal.answeredOtherwise()) return refusal.status;
      LogErrorMessage(refusal.status, results);
      results << CLogMsg::ERR
              << "The call to execute() failed to raise the ExecuteFail exception.\n"
              << CLogMsg::WRN
              << "This test is intended for use on Operating Systems that do not perform a Load "
                 "prior to executing.\n"
              << "Operating Systems such as Windows that run an executable should run this test.\n"
              << "Operating Systems such as VxWorks that load a file before calling an entry point "
                 "should not run this test.\n";
      // Tests the raw status, not the refusal's: 0 means execute returned normally and processId
      // names a started process. It is ended here, before the caller unloads the file it was
      // started from.
      if (status == 0)
        terminateStarted(processId,
                         "Terminate the KivoInvalidExecutable application with the state set to "
                         "UNLOCKED.\n",
                         results);
      return refusal.status;
    }
    results << CLogMsg::INF << "Verify the ErrorNumberType is valid for the operation.\n";
    std::string name;
    // Having a name is the measure of validity: a result other than 0 from getErrorName fails
    // OE0444 even though ExecuteFail itself was raised.
    if (PosixErrorUtils().getErrorName(errorNumber, name) != 0) {
      results << CLogMsg::ERR << "Failed to return a valid ErrorNumberType "
              << "with the ExecuteFail exception.\n";
      CallJudgement::report(results, "OE0444", CallJudgement::Verdict::Failed.restsOn(watch));
      return Codes::kErrorNumberInvalid;
    }
    results << CLogMsg::DBG << "The ErrorNumber was:  " << name << "\n";
    CallJudgement::report(results, "OE0444", CallJudgement::Verdict::Passed.restsOn(watch));
    return 0;
  }
};

// Lists only the requirements judged as primary; OE0426 and OE0434, reported along the way, are
// left out.
const TestRegistrar<DeviceExecuteExecuteFailException> reg("Device execute ExecuteFail",
                                                           {"OE0444", "OE0455"});

}  // namespace
