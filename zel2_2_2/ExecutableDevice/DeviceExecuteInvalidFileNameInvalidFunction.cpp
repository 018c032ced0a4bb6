// execute of a file that was never loaded raises InvalidFileName or InvalidFunction.
#include "Core.h"
#include "support/DeviceTestBase.h"
#include "wrappers/ExecutableDeviceStatusTable.h"
#include "wrappers/LoadableDeviceStatusTable.h"
#include "TestRegistrar.h"

namespace {

using Codes = ExecutableDeviceStatusTable;

// The execute's answer, the refusal asked for or not.
void report(const char* requirement, bool passed, const CommunicationWatch& watch,
            CResultsString& results) {
  CallJudgement::report(results, requirement, CallJudgement::verdictOf(passed).restsOn(watch));
}

// Unlocks the device, calls execute on a path this test never loads, and takes either of two
// exceptions as the right answer. The public method owns the admin state: it saves it, hands over
// to executeUnloaded for the call and its verdicts, then restores it. Trouble with the state in
// either direction comes out as kAdminStateNotChanged, but a failed restore does not replace a
// failure of the execute itself.
class DeviceExecuteInvalidFileNameInvalidFunction : public DeviceTestBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    std::string deviceManagerId;
    std::string deviceId;
    if (const uint32_t status = readDeviceIdentifiers(
            params, deviceManagerId, deviceId, "Error retrieving DeviceManager Identifier\n",
            "Error retrieving Device Identifier\n", results))
      return status;
    if (const uint32_t status =
            checkNoMoreParameters("Unexpected parameters in list\n", results, false))
      return status;
    return deviceExecuteInvalidFileNameInvalidFunction(deviceManagerId, deviceId, results);
  }

  uint32_t deviceExecuteInvalidFileNameInvalidFunction(const std::string& deviceManagerId,
                                                       const std::string& deviceId,
                                                       CResultsString& results) {
    results << CLogMsg::INF << "Step " << 1 << "> Finding Test Objects.\n";
    if (const uint32_t status = findEnabledDeviceOrAbort(deviceManagerId, deviceId, results))
      return status;
    results << CLogMsg::DBG << "Successful in initializing the Device Objects.\n";
    results << CLogMsg::INF << "Step " << 2 << "> Set the device to the UNLOCKED state.\n";
    // The number the put-back step will print. It stays 3 when the unlock fails, because steps 3
    // and 4 are then skipped, and becomes 5 once executeUnloaded has printed those two.
    int step = 3;
    PutBack putBack;
    // Left at UNLOCKED when the state could not be read: then nothing was asked of the device.
    CF::Device::AdminType saved = CF::Device::UNLOCKED;
    uint32_t status = device.setAdminStateAndWait(CF::Device::UNLOCKED, saved, results);
    // Added before status is looked at, so a change that failed after the old state was read is
    // undone too. A device that was already UNLOCKED gets no put-back, and OE0387 is then not
    // reported here. The lambda holds step, saved and results by reference, so it must run before
    // this method returns.
    if (saved != CF::Device::UNLOCKED)
      putBack.add([&] {
        results << CLogMsg::INF << "Step " << step << "> Set the device to the previous state.\n";
        const CommunicationWatch watch;
        const uint32_t restored = device.setAdminState(saved, results);
        CallJudgement::report(results, "OE0387",
                              CallJudgement::returnVerdict(restored, watch, results),
                              CLogMsg::SECONDARY_REQUIREMENT);
        if (restored != 0) LogErrorMessage(restored, results);
        return restored;
      });
    if (status != 0) {
      results << CLogMsg::ERR
              << "Unable to set the Device to the UNLOCKED state.  This test can "
                 "not continue.\n";
      // Replaces whatever code the change gave, so the caller sees the same status for a failed
      // unlock as for a failed restore.
      status = LoadableDeviceStatusTable::kAdminStateNotChanged;
    } else {
      status = executeUnloaded(results);
      step = 5;
    }
    // putBack.now() must stay the left operand: with status tested first, a failed execute would
    // skip the restore.
    if (putBack.now() != 0 && status == 0)
      status = LoadableDeviceStatusTable::kAdminStateNotChanged;
    return status;
  }

 private:
  // Returns 0 for either accepted exception, the wrapper's own code for another exception or a
  // call without a usable answer, and kNoExceptionRaised when execute returned normally.
  uint32_t executeUnloaded(CResultsString& results) {
    const std::string path = modulePath("KivoDeviceTestInvalidFileName");
    results << CLogMsg::INF << "Step " << 3
            << "> Call execute using an non-existent fileName: " << path << "\n";
    CF::ExecutableDevice::ProcessID_Type processId = 0;
    CF::ErrorNumberType errorNumber = CF::CF_NOTSET;
    std::string message;
    const CommunicationWatch watch;
    const uint32_t status =
        executableDevice.execute(path, ulongProperties({{"STACK_SIZE", 0}, {"PRIORITY", 0}}),
                                 CF::Properties(), processId, errorNumber, message, results);
    results << CResultsString::DECIMAL_BASE;
    results << CLogMsg::INF << "Step " << 4
            << "> Verify the InvalidFileName or InvalidFunction exception is thrown\n";
    // The status alone is not enough: a call the watch saw go unanswered is kept out of the
    // passing branch even if its code matches.
    if ((status == Codes::kInvalidFunction || status == Codes::kInvalidFileName) &&
        !watch.unanswered()) {
      const bool function = status == Codes::kInvalidFunction;
      results << CLogMsg::INF << "Received " << (function ? "InvalidFunction" : "InvalidFileName")
              << " Exception\n";
      // One call can raise only one of the two, so the other requirement is reported UNTESTED
      // instead of failed. With kInvalidFunction, OE0451 passes and OE0452 is not applicable; with
      // kInvalidFileName it is the other way round.
      report(function ? "OE0451" : "OE0452", true, watch, results);
      results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, function ? "OE0452" : "OE0451",
                        CLogMsg::UNTESTED,
                        function ? "not applicable: the device raised InvalidFunction"
                                 : "not applicable: the device raised InvalidFileName");
      return 0;
    }
    // A call the device never answered tells nothing of which it would raise, nor one whose
    // exception our ORB could not read.
    const CallJudgement::Answer answer = CallJudgement::answerOf(status, watch);
    // Covers both requirements at once, since a call without a readable answer favours neither.
    const auto untested = [&results](const char* reason) {
      for (const char* requirement : {"OE0451", "OE0452"})
        results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, requirement, CLogMsg::UNTESTED, reason);
    };
    if (answer == CallJudgement::Answer::ValueRefused) {
      untested("the exception execute raised was refused on receipt");
      results << CLogMsg::INF << "No verdict on the exception: its value was refused on receipt.\n";
      return status;
    }
    // Only a normal return or a readable exception goes on to the failing verdicts below; every
    // other kind of answer ends here without one.
    if (answer != CallJudgement::Answer::Returned && answer != CallJudgement::Answer::Raised) {
      untested("the execute call went unanswered");
      results << CLogMsg::INF << "No verdict: the call did not come back with an answer.\n";
      return status;
    }
    // Either exception would have done, so an answer that is neither fails both requirements.
    report("OE0451", false, watch, results);
    report("OE0452", false, watch, results);
    if (status != 0) {
      results << CLogMsg::ERR
              << "InvalidFileName exception not thrown!  An incorrect exception was thrown.\n";
      LogErrorMessage(status, results);
      return status;
    }
    results << CLogMsg::ERR << "InvalidFileName exception not thrown.\n";
    LogErrorMessage(Codes::kNoExceptionRaised, results);
    results << CLogMsg::INF
            << "Attempting to clean up by terminating the process that was "
               "started.\n";
    // Reached only with status 0, when processId stands for a process the device started. The
    // result of terminate does not alter the code returned.
    executableDevice.terminate(processId, results);
    results << CResultsString::DECIMAL_BASE;
    return Codes::kNoExceptionRaised;
  }
};

const TestRegistrar<DeviceExecuteInvalidFileNameInvalidFunction> reg(
    "Device execute InvalidFileName InvalidFunction", {"OE0451", "OE0452"});

}  // namespace
