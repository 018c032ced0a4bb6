// unload of a file the device never loaded raises InvalidFileName, with an error number
// CF::ErrorNumberType knows.
#include "Core.h"
#include "wrappers/ExecutableDeviceStatusTable.h"
#include "wrappers/LoadableDeviceStatusTable.h"
#include "LoadableDevice/MissingFileTest.h"
#include "TestRegistrar.h"
#include "Utils/PosixErrorUtils.h"

namespace {

using Codes = LoadableDeviceStatusTable;

// What the exception the device answered with carried.
void report(const char* requirement, bool passed, const CommunicationWatch& watch,
            CResultsString& results) {
  CallJudgement::report(results, requirement, CallJudgement::verdictOf(passed).restsOn(watch));
}

// Runs prepare, the unload and finish in turn, and judges a single unload call twice: OE0436 for
// which exception came back, OE0599 for the error number it carried.
class DeviceUnloadInvalidFileName : public MissingFileTest {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    std::string deviceManagerId;
    std::string deviceId;
    // The nullptr says this test takes no load type, so a third parameter is refused as
    // unexpected.
    if (const uint32_t status = readParameters(params, deviceManagerId, deviceId, nullptr, results))
      return status;
    return deviceUnloadInvalidFileName(deviceManagerId, deviceId, results);
  }

  uint32_t deviceUnloadInvalidFileName(const std::string& deviceManagerId,
                                       const std::string& deviceId, CResultsString& results) {
    uint32_t status = prepare(deviceManagerId, deviceId, results);
    // The unload is tried only after prepare returned 0, but finish runs either way, since prepare
    // may already have changed the adminState or made the file system before it failed.
    if (status == 0) status = unloadMissingFile(results);
    return finish(status, results);
  }

 private:
  uint32_t unloadMissingFile(CResultsString& results) {
    step("> Call unload using an non-existent fileName: ", results) << missingPath() << "\n";
    CF::ErrorNumberType errorNumber = CF::CF_NOTSET;
    std::string message;
    // Created just before the call and used for the verdicts below, so both requirements are
    // judged on this one unload.
    const CommunicationWatch watch;
    const uint32_t status = loadableDevice.unload(missingPath(), errorNumber, message, results);
    step("> Verify the InvalidFileName exception is thrown (OE0436)\n", results);
    const Refusal refusal = judgeRefusal(Codes::kInvalidFileName, status, watch, "OE0436", results);
    if (refusal.raised()) {
      results << CLogMsg::INF << "Received the InvalidFileName exception.\n";
      step("> Verify errnum is a valid CF::ErrorNumberType value (OE0599)\n", results);
      std::string name;
      // Only the return value counts: 0 means the number has a name. The name itself is not used.
      const bool valid = PosixErrorUtils().getErrorName(errorNumber, name) == 0;
      if (!valid) LogErrorMessage(Codes::kInvalidFileNameErrorNumberInvalid, results);
      results << CLogMsg::INF << "errNum: " << errorNumber << " is " << (valid ? "" : "NOT ")
              << "a valid CF::ErrorNumberType value\n";
      report("OE0599", valid, watch, results);
      return valid ? 0 : Codes::kInvalidFileNameErrorNumberInvalid;
    }
    // An error number out of range ends here: the acceptance row for it expects OE0599 FAILED and
    // OE0436 UNTESTED.
    if (CallJudgement::valueRefused(watch)) {
      // Only the exception's errorNumber can be out of its type here; what the exception was,
      // our ORB could not read.
      step("> Verify errnum is a valid CF::ErrorNumberType value (OE0599)\n", results);
      LogErrorMessage(Codes::kInvalidFileNameErrorNumberInvalid, results);
      results << CLogMsg::INF << "errNum: the Device's is NOT a valid CF::ErrorNumberType value\n";
      report("OE0599", false, watch, results);
      return Codes::kInvalidFileNameErrorNumberInvalid;
    }
    // Neither the expected exception nor another answer: the unload's own status is passed on and
    // OE0599 gets no report.
    if (!refusal.answeredOtherwise()) return status;
    if (status != 0) {
      results << CLogMsg::ERR << "Failed to receive the InvalidFileName exception.\n";
      return status;
    }
    // Status 0 means the unload was served. Returning it would read as a pass, so an error code
    // takes its place.
    results << CLogMsg::DBG << "Unload succeeded with non-existent filename: " << missingPath()
            << ". This should not have occured.\n";
    return ExecutableDeviceStatusTable::kNoExceptionRaised;
  }
};

const TestRegistrar<DeviceUnloadInvalidFileName> reg("Device unload InvalidFileName",
                                                     {"OE0436", "OE0599"});

}  // namespace
