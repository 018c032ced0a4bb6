// terminate of a process id the device never started raises InvalidProcess, with an error number
// CF::ErrorNumberType knows.
#include "Core.h"
#include "support/DeviceTestBase.h"
#include "wrappers/ExecutableDeviceStatusTable.h"
#include "TestRegistrar.h"
#include "Utils/PosixErrorUtils.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = ExecutableDeviceStatusTable;

// The test relies on the device having no process with this id, and does not check first. The
// value is above 0x7FFFFFFF, so in a signed 32-bit type it is negative.
const CF::ExecutableDevice::ProcessID_Type kNoSuchProcess =
    static_cast<CF::ExecutableDevice::ProcessID_Type>(0xDEADBEEF);

// Unlocks the device, asks it to terminate an id it never started, and judges the answer on two
// separate requirements: OE0458 for the exception raised, OE0438 for the errorNumber it carries.
// One can fail while the other stays untested.
class DeviceTerminateInvalidProcessException : public DeviceTestBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    std::string deviceManagerId;
    std::string deviceId;
    if (const uint32_t status = readDeviceIdentifiers(
            params, deviceManagerId, deviceId, "Error retrieving DeviceManager Identifier\n",
            "Error retrieving Device Identifier\n", results))
      return status;
    if (const uint32_t status = checkNoMoreParameters("Unexpected parameters\n", results))
      return status;
    return deviceTerminateInvalidProcessException(deviceManagerId, deviceId, results);
  }

  uint32_t deviceTerminateInvalidProcessException(const std::string& deviceManagerId,
                                                  const std::string& deviceId,
                                                  CResultsString& results) {
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    uint32_t status = 0;
    results << CLogMsg::INF << "Finding Test Objects.\n";
    if ((status = findEnabledDeviceOrAbort(deviceManagerId, deviceId, results)) == 0) {
      results << CLogMsg::INF << "Set the device to the UNLOCKED state.\n";
      // The unlock matters because a LOCKED device answers terminate with InvalidState, which
      // would hide the refusal under test.
      PutBack putBack;
      if ((status =
               changeAdminState(CF::Device::UNLOCKED, putBack,
                                "Restore the adminState to it's original state.\n", results)) == 0)
        status = terminateAndJudge(results);
      // Runs even when the unlock or the check failed. Its code counts only if nothing failed
      // before: 0x10011 from the check is returned even if restoring also fails.
      const uint32_t restored = putBack.now();
      if (status == 0) status = restored;
    }
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return status;
  }

 private:
  uint32_t terminateAndJudge(CResultsString& results) {
    results << CLogMsg::INF << "Call teminate() using \"" << CResultsString::HEX_BASE
            << kNoSuchProcess << CResultsString::DECIMAL_BASE
            << "\" as the processId input parameter.\n";
    CF::ErrorNumberType errorNumber = CF::CF_NOTSET;
    std::string message;
    // Created just before terminate, since the judgements below read from it how that call went.
    const CommunicationWatch watch;
    const uint32_t status =
        executableDevice.terminate(kNoSuchProcess, errorNumber, message, results);
    results << CResultsString::DECIMAL_BASE;
    const Refusal refusal = judgeRefusal(Codes::kInvalidProcess, status, watch, "OE0458", results);
    // Has to come before the raised() test: an out-of-range errorNumber keeps the ORB from reading
    // the exception, so it would otherwise pass for a missing one. OE0438 then fails and OE0458
    // stays untested.
    if (CallJudgement::valueRefused(watch)) {
      // Of what terminate raises, only InvalidProcess's errorNumber can be out of its type.
      results << CLogMsg::ERR << "Failed to return a valid ErrorNumberType "
              << "with the InvalidProcess exception.\n";
      CallJudgement::report(results, "OE0438", CallJudgement::Verdict::Failed.restsOn(watch));
      return Codes::kErrorNumberInvalid;
    }
    // Without the exception there is no errorNumber to judge, so OE0438 is not reported. An
    // accepted terminate is logged as an error and gives 0x10011; a refusal after the call
    // time-out gives 0x10007 and no verdict.
    if (!refusal.raised()) {
      if (refusal.answeredOtherwise()) {
        LogErrorMessage(refusal.status, results);
        results << CLogMsg::ERR
                << "The call to terminate() failed to raise the InvalidProcess exception.\n";
      }
      return refusal.status;
    }
    results << CLogMsg::INF << "Verify the ErrorNumberType is valid for the operation.\n";
    std::string name;
    uint32_t result = 0;
    if (PosixErrorUtils().getErrorName(errorNumber, name) != 0) {
      results << CLogMsg::ERR << "Failed to return a valid ErrorNumberType "
              << "with the InvalidProcess exception.\n";
      result = Codes::kErrorNumberInvalid;
    } else {
      results << CLogMsg::DBG << "The ErrorNumber was:  " << name << "\n";
    }
    CallJudgement::report(results, "OE0438", CallJudgement::verdictOf(result == 0).restsOn(watch));
    results << CLogMsg::INF << "Verify there is data in the msg returned from the call.\n";
    // An empty message only warns; the result still depends on the errorNumber alone.
    if (!message.empty())
      results << CLogMsg::DBG << "msg received: " << message << "\n";
    else
      results << CLogMsg::WRN << "The InvalidProcess exception carried no message.\n";
    return result;
  }
};

// The acceptance rows use this same name and requirement pair, so change them together.
const TestRegistrar<DeviceTerminateInvalidProcessException> reg("Device terminate InvalidProcess",
                                                                {"OE0438", "OE0458"});

}  // namespace
