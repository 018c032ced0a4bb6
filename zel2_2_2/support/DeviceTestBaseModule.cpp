// The base's steps around the load-and-execute module: its options, its path, loading it, and
// clearing up after it.
#include "Core.h"
#include "support/DeviceTestBase.h"
#include "wrappers/ExecutableDeviceStatusTable.h"
#include "wrappers/LoadableDeviceStatusTable.h"

namespace {

using LoadableCodes = LoadableDeviceStatusTable;

// A device that takes every unload of a file never loaded would keep the loop going for ever.
const int kMaxUnloads = 10;

}  // namespace

CF::Properties DeviceTestBase::ulongProperties(
    std::initializer_list<std::pair<const char*, CORBA::ULong>> properties) {
  CF::Properties list;
  list.length(static_cast<CORBA::ULong>(properties.size()));
  CORBA::ULong i = 0;
  for (const auto& [id, value] : properties) {
    list[i].id = id;
    list[i].value <<= value;
    ++i;
  }
  return list;
}

CF::Properties DeviceTestBase::moduleOptions() {
  return ulongProperties({{"PRIORITY", 70}, {"STACK_SIZE", 250000}});
}

std::string DeviceTestBase::modulePath(const std::string& fileName) {
  return std::string(kLoadAndExecuteDirectory) + "/" + fileName;
}

uint32_t DeviceTestBase::unloadUntilRefused(const std::string& fileName, CResultsString& results) {
  for (int calls = 0; calls < kMaxUnloads; ++calls) {
    CF::ErrorNumberType errorNumber = CF::CF_NOTSET;
    std::string message;
    const CommunicationWatch watch;
    const uint32_t status = loadableDevice.unload(fileName, errorNumber, message, results);
    // A device that did not answer says nothing of what it holds: the test cannot go on.
    if (status != 0 && !CallJudgement::answered(status, watch)) return status;
    // Only InvalidFileName says the file is not held; another exception leaves that unknown.
    if (status != 0 && status != LoadableCodes::kInvalidFileName) {
      results << CLogMsg::WRN << "The Device refused the unload of " << fileName
              << " with another exception than InvalidFileName: whether it still holds the file "
                 "is not known.\n";
      return 0;
    }
    // Taken, the unload of a file no longer held fails; refused with InvalidFileName, it passes.
    CallJudgement::report(results, "OE0434", CallJudgement::verdictOf(status != 0).restsOn(watch),
                          CLogMsg::SECONDARY_REQUIREMENT);
    if (status != 0) return 0;
  }
  results << CLogMsg::ERR << "The Device kept unloading " << fileName << " after " << kMaxUnloads
          << " calls.\n";
  LogErrorMessage(LoadableCodes::kModuleNotUnloaded, results);
  return LoadableCodes::kModuleNotUnloaded;
}

uint32_t DeviceTestBase::loadModule(CF::LoadableDevice::LoadType& loadType,
                                    const std::string& loadPath, CResultsString& results) {
  results << CLogMsg::INF << "Call load with " << loadPath << " as the filename input parameter.\n";
  const CommunicationWatch watch;
  const uint32_t status = loadWithSupportedLoadType(loadType, loadPath, results);
  if (status != 0) LogErrorMessage(status, results);
  if (status == 0) noteLoaded(watch);
  CallJudgement::report(results, "OE0426", CallJudgement::returnVerdict(status, watch, results),
                        CLogMsg::SECONDARY_REQUIREMENT);
  return status;
}

void DeviceTestBase::terminateStarted(CF::ExecutableDevice::ProcessID_Type processId,
                                      const char* line, CResultsString& results) {
  results << CLogMsg::DBG << line;
  executableDevice.terminate(processId, results);
  results << CResultsString::DECIMAL_BASE;
}

uint32_t DeviceTestBase::readModuleParameters(char* params, std::string& deviceManagerId,
                                              std::string& deviceId, std::string& loadTypeId,
                                              std::string& fileName, CResultsString& results) {
  const struct {
    std::string* value;
    const char* missing;
  } fields[] = {{&deviceManagerId, "Error retrieving DeviceManager Identifier\n"},
                {&deviceId, "Error retrieving Device Identifier\n"},
                {&loadTypeId, "Error retrieving Alocation Load type\n"},
                {&fileName, "Error retrieving Load FileName\n"}};
  uint32_t status = 0;
  char* text = params;
  for (const auto& field : fields) {
    status = getStringParameter(*field.value, text);
    text = nullptr;
    if (status != 0) results << CLogMsg::ERR << field.missing;
  }
  if (status != 0) return status;
  return checkNoMoreParameters("Unexpected parameters\n", results);
}

uint32_t DeviceTestBase::determineLoadType(const std::string& loadTypeId,
                                           CF::LoadableDevice::LoadType& loadType,
                                           CResultsString& results) {
  results << CLogMsg::INF << "Determine the loadType from xml.\n";
  const CommunicationWatch watch;
  const uint32_t status = getLoadType(loadTypeId, loadType, results);
  if (status == LoadableCodes::kNoLoadTypeProperty) {
    LogWarningMessage(status, results);
    return 0;
  }
  if (status != 0) LogErrorMessage(status, results);
  CallJudgement::report(results, "OE0427", loadTypeVerdict(status, watch, results),
                        CLogMsg::SECONDARY_REQUIREMENT);
  return status;
}

CallJudgement::Verdict DeviceTestBase::loadTypeVerdict(uint32_t status,
                                                       const CommunicationWatch& watch,
                                                       CResultsString& results) const {
  // The DCD's placement of the device's SPD, passed over when the radio refused or left unanswered
  // a call of its read, leaves the PRF reached through the device's own softwareProfile not known
  // to be the device's: its types are not judged. The refusal is said as a refusal.
  if (status == 0 && placementRead_ != PlacementRead::Read) {
    results << CLogMsg::INF << "No verdict: "
            << (placementRead_ == PlacementRead::Unanswered
                    ? "a read of the DCD's placement of the Device did not come back with an answer"
                    : "the radio refused a read of the DCD's placement of the Device")
            << ", so the property file reached is not known to be the Device's.\n";
    return CallJudgement::Verdict::None;
  }
  // The profiles' content was fetched by their reads; a close after it shows nothing of it, nor
  // do the mounts looked through and the files asked for on the way, which only led to them.
  if (status == 0)
    return CallJudgement::Verdict::Passed.restsOn(
        watch.calls().without("close").without("getMounts").without("exists"));
  // The profile is read through the device: one it did not hand over tells nothing of it.
  if (watch.unanswered()) {
    results << CLogMsg::INF << "No verdict: the call did not come back with an answer.\n";
    return CallJudgement::Verdict::None;
  }
  if (!prfReached_ && (watch.raised() || watch.refusedOnReceipt())) {
    results << CLogMsg::INF << "No verdict: the radio refused a call on the way to the Device's "
            << "property file.\n";
    return CallJudgement::Verdict::None;
  }
  return CallJudgement::Verdict::Failed.restsOn(watch);
}

uint32_t DeviceTestBase::finalUnload(const std::string& fileName, CResultsString& results) {
  results << CLogMsg::INF << "Unloading of the Kivo LoadAndExecute Module.\n";
  const CommunicationWatch watch;
  const uint32_t status = loadableDevice.unload(fileName, results);
  if (status == 0) {
    confirmUnloaded(fileName, watch.calls(), results);
    return 0;
  }
  LogErrorMessage(status, results);
  results << CLogMsg::ERR << "Unloading of the Kivo LoadAndExecute Module failed.\n";
  if (status == LoadableCodes::kInvalidFileName && loadedBy_.named()) {
    // The device took the load, then says it holds no such file: the load or this unload is wrong.
    results << CLogMsg::ERR << "The Device refused the unload of " << fileName
            << " with InvalidFileName, yet it took its load without an exception.\n";
    VerdictBasis basis = loadedBy_;
    basis.add(watch.calls());
    CallJudgement::report(results, "OE0434", CallJudgement::Verdict::Failed.restsOn(basis),
                          CLogMsg::SECONDARY_REQUIREMENT);
  }
  return LoadableCodes::kModuleNotUnloaded;
}

CallJudgement::Verdict DeviceTestBase::withLoadWhenFileDenied(
    const CallJudgement::Verdict& verdict, uint32_t executed, CResultsString& results) const {
  if (verdict != CallJudgement::Verdict::Failed || !loadedBy_.named() ||
      executed != ExecutableDeviceStatusTable::kInvalidFileName)
    return verdict;
  results << CLogMsg::ERR << "execute raised InvalidFileName for the file whose load the Device "
          << "took without an exception: either the load did not load it or execute does not "
             "find it.\n";
  return verdict.restsOn(loadedBy_);
}

void DeviceTestBase::confirmUnloaded(const std::string& fileName, const VerdictBasis& unloadedBy,
                                     CResultsString& results) {
  if (!loadedBy_.named()) return;
  results << CLogMsg::INF << "Verify the Device no longer holds " << fileName << ".\n";
  CF::ErrorNumberType errorNumber = CF::CF_NOTSET;
  std::string message;
  const CommunicationWatch watch;
  const uint32_t status = loadableDevice.unload(fileName, errorNumber, message, results);
  if (status == LoadableCodes::kInvalidFileName) return;
  if (status != 0) {
    // Unanswered or refused otherwise, it tells nothing of what the device holds.
    results << CLogMsg::WRN << "The unload that checks " << fileName << " is gone was "
            << (CallJudgement::answered(status, watch) ? "refused with another exception than "
                                                         "InvalidFileName"
                                                       : "not answered")
            << ": whether the Device still holds the file is not known.\n";
    return;
  }
  results << CLogMsg::ERR << "The Device took another unload of " << fileName
          << ", which the test loaded once and unloaded: it held the file more than once.\n";
  VerdictBasis basis = loadedBy_;
  basis.add(unloadedBy);
  basis.add(watch.calls());
  CallJudgement::report(results, "OE0434", CallJudgement::Verdict::Failed.restsOn(basis),
                        CLogMsg::SECONDARY_REQUIREMENT);
}
