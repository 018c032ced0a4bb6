// load of a file its file system cannot open or read raises LoadFail, with a message and an error
// number CF::ErrorNumberType knows.
#include "Core.h"
#include "wrappers/DeviceStatusTable.h"
#include "support/DeviceTestBase.h"
#include "wrappers/kivoFileSystemInterface.h"
#include "KivoFileSystem.hh"
#include "wrappers/LoadableDeviceStatusTable.h"
#include "TestRegistrar.h"
#include "Utils/PosixErrorUtils.h"
#include "Utils/ResultsPrintUtils.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = LoadableDeviceStatusTable;

// What the exception the device answered with carried.
void report(const char* requirement, bool passed, const CommunicationWatch& watch,
            CResultsString& results) {
  // The verdict is tied to the watch that covered the load, because the message and the error
  // number judged here came with that call's answer.
  CallJudgement::report(results, requirement, CallJudgement::verdictOf(passed).restsOn(watch));
}

// Switches the test's file system into an error mode, has the device load from it, and judges the
// LoadFail that should follow. The refusal is judged first, then the exception's content: its
// message, and after that its error number. Each later check depends on the earlier one having
// passed. The loaded flag goes back to the caller, which unloads an accepted file and then
// restores the adminState.
class DeviceLoadLoadFailException : public DeviceTestBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    const uint32_t status = readParametersAndRun(params, results);
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return status;
  }

  uint32_t deviceLoadLoadFailException(const std::string& deviceManagerId,
                                       const std::string& deviceId, const std::string& loadTypeId,
                                       const std::string& fileName, CResultsString& results) {
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    if (const uint32_t status = findEnabledDeviceOrAbort(deviceManagerId, deviceId, results))
      return status;
    results << CLogMsg::INF << "Testing the Device load LoadFail Exception.\n";
    PutBack putBack;
    // The result is not checked, so the load is tried even if the unlock reports a failure.
    changeAdminState(CF::Device::UNLOCKED, putBack, "Restoring the original adminState.\n",
                     results);
    bool loaded = false;
    uint32_t status = loadFromFailingFileSystem(loadTypeId, modulePath(fileName), loaded, results);
    // A device that loaded what it could not read keeps no load of the test's.
    if (loaded) loadableDevice.unload(modulePath(fileName), results);
    // Runs after the unload, so that the unload is still made in the adminState the load was made
    // in.
    const uint32_t restored = putBack.now();
    // A failed restore is returned only if the test itself gave 0; otherwise the first failure is
    // kept.
    if (status == 0) status = restored;
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return status;
  }

 private:
  uint32_t readParametersAndRun(char* params, CResultsString& results) {
    std::string deviceManagerId;
    std::string deviceId;
    std::string loadTypeId;
    std::string fileName;
    if (const uint32_t status =
            readModuleParameters(params, deviceManagerId, deviceId, loadTypeId, fileName, results))
      return status;
    return deviceLoadLoadFailException(deviceManagerId, deviceId, loadTypeId, fileName, results);
  }

  uint32_t loadFromFailingFileSystem(const std::string& loadTypeId, const std::string& path,
                                     bool& loaded, CResultsString& results) {
    CF::FileSystem_var fileSystem = makeLoadFileSystem(results);
    if (CORBA::is_nil(fileSystem)) return DeviceStatusTable::kNoKivoFileSystem;
    // The test's own handle on loadFileSystem, through its KivoFileSystem interface. The device is
    // given the plain CF::FileSystem reference, while the mode is set through this one.
    kivoFileSystemInterface station;
    if (const uint32_t status = station.initializeInterface(
            loadFileSystem.reference<KivoFileSystem::FileSystem>(), results))
      return status;
    CF::Properties mode;
    // A CORBA sequence starts empty, so its length must be set before element 0 is written.
    mode.length(1);
    mode[0].id = "FS_OPERATION_MODE";
    mode[0].value <<= KivoFileSystem::FS_FILE_ERROR_MODE;
    // Has to succeed before the load: without the error mode the device could read the file, and
    // its answer would say nothing about LoadFail.
    if (const uint32_t status = station.configure(mode, results)) return status;

    CF::LoadableDevice::LoadType loadKind = CF::LoadableDevice::KERNEL_MODULE;
    // The PRF's load types only spare the steps up; a read of them the radio left unanswered
    // still leaves the test nothing to go on with.
    const CommunicationWatch loadTypeRead;
    const uint32_t loadTypes = getLoadType(loadTypeId, loadKind, results);
    // Both conditions are needed. A lookup that failed but was answered goes on to the load, where
    // loadSteppingUp can still find a type.
    if (loadTypes != 0 && loadTypeRead.unanswered()) return loadTypes;
    results << CLogMsg::INF << "Call load with " << path << " as the filename input parameter.\n"
            << "Calling load on the Device with a Kivo FileSystem object.\n";
    CF::ErrorNumberType errorNumber = CF::CF_NOTSET;
    std::string message;
    // A separate watch from loadTypeRead, so that the verdicts below rest on the load and not on
    // the lookup before it.
    const CommunicationWatch watch;
    const uint32_t status =
        loadSteppingUp(fileSystem.in(), path, loadKind, errorNumber, message, results);
    if (status == Codes::kNoSupportedLoadType) return status;
    // Set before any verdict, so every return below still lets the caller unload a file the device
    // accepted.
    loaded = status == 0;
    const Refusal refusal = judgeRefusal(Codes::kLoadFail, status, watch, "OE0432", results);
    // Tested before the refusal is looked at, since an errorNumber outside its type leaves no
    // usable value for the checks further down. OE0424 then fails without OE0424-C100 being
    // judged.
    if (CallJudgement::valueRefused(watch)) {
      // Of what load raises, only an errorNumber can be out of its type.
      results << CLogMsg::ERR << "The errorNumber the Device sent is no CF::ErrorNumberType "
              << "value.\n";
      report("OE0424", false, watch, results);
      LogErrorMessage(Codes::kErrorNumberInvalid, results);
      return Codes::kErrorNumberInvalid;
    }
    if (!refusal.raised()) {
      // With no other answer from the device, the hint about operating systems below would not
      // apply, so only the status is returned.
      if (!refusal.answeredOtherwise()) return refusal.status;
      LogErrorMessage(refusal.status, results);
      results << CLogMsg::WRN
              << "This test is intended for use on Operating Systems that will Load a file prior "
                 "to executing.\n"
              << "Operating Systems such as VxWorks that load a file before calling an entry point "
                 "should run this test.\n"
              << "Operating Systems such as Windows that run an executable should not run this "
                 "test.\n";
      return refusal.status;
    }
    results << CLogMsg::INF << "Received an errorNumber of " << errorNumber << ".\n"
            << "Received a message of \"" << message << "\".\n";
    // An empty message fails both OE0424-C100 and OE0424, and the error number is then not looked
    // up.
    if (message.empty()) {
      report("OE0424-C100", false, watch, results);
      LogErrorMessage(Codes::kLoadFailWithoutMessage, results);
      report("OE0424", false, watch, results);
      return Codes::kLoadFailWithoutMessage;
    }
    // Passed on the message alone. A LoadFail with the text "read error" and an unknown number
    // passes OE0424-C100, fails OE0424 and returns the code from getErrorName.
    report("OE0424-C100", true, watch, results);
    std::string name;
    // The lookup serves as the range check: a result of 0 means the number has a name, and the
    // name itself is not used further.
    const uint32_t named = PosixErrorUtils().getErrorName(errorNumber, name);
    report("OE0424", named == 0, watch, results);
    if (named != 0) {
      LogErrorMessage(named, results);
      return named;
    }
    // Reached only when the exception, its message and its number have all been accepted; OE0424
    // still asks for a manual look.
    ZelUtils::printManualTestNotice("OE0424", results);
    return 0;
  }
};

// Lists the three requirements that the code above gives verdicts on.
const TestRegistrar<DeviceLoadLoadFailException> reg("Device load LoadFail",
                                                     {"OE0424", "OE0432", "OE0424-C100"});

}  // namespace
