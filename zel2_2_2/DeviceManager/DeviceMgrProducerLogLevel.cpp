// The device manager logs a refused registerDevice of a nil device as a FAILURE_ALARM while its
// PRODUCER_LOG_LEVEL holds that level, and stops once the level is taken out; the level is put
// back afterwards.
#include <vector>

#include "Core.h"
#include "wrappers/DeviceManagerStatusTable.h"
#include "DeviceManager/DeviceManagerTestBase.h"
#include "wrappers/LogStatusTable.h"
#include "wrappers/PropertySetStatusTable.h"
#include "TestRegistrar.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/RequirementVerdict.h"
#include "Utils/TestStatus.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = DeviceManagerStatusTable;

const DeviceManagerTestBase::LogParameterTexts kTexts = {
    "Error retrieving DeviceManager Id parameter\n",
    "Error retrieving logServicePresent parameter.\n",
    "Error retrieving Log Service Delay parameter.\n",
    nullptr,
    false,
};

class TestDeviceMgrProducerLogLevel : public DeviceManagerTestBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    LogTestParameters parameters;
    uint32_t status = readLogTestParameters(params, parameters, kTexts, results);
    if (status == 0) status = deviceMgrProducerLogLevel(parameters, results);
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return status;
  }

 private:
  uint32_t deviceMgrProducerLogLevel(const LogTestParameters& log, CResultsString& results) {
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    TestStatus status;
    RequirementVerdict levelsHonoured;  // OE0747
    bool disabled = false;
    if (!log.logServicePresent) {
      results << CLogMsg::ERR << "This test cannot be run without a valid LogService present."
              << endl;
      status.push(LogStatusTable::kLogServiceNotPresent);
    }
    if (0 == status) {
      results << CLogMsg::INF << "Finding DeviceManager '" << log.deviceManagerId << "'." << endl;
      if (status.push(findDeviceManagerTestObjects(log.deviceManagerId, results)) != 0) {
        status.push(Codes::kTestAborted);
        results << CLogMsg::ERR << "Unable to find DeviceManager '" << log.deviceManagerId << "'."
                << endl;
      }
    }
    if (0 == status)
      status.push(initializeTestLogService(log.logName, log.logAdminName, log.logProducerName,
                                           log.logConsumerName, log.logServiceDelay, results));
    CosLwLog::RecordId nextRecord = 0;
    if (0 == status) status.push(findNextLogRecord(nextRecord, results));
    if (0 == status) checkAlarmLogged(nextRecord, status, results);
    VerdictBasis disabledBy;
    if (0 == status) {
      results << CLogMsg::INF << "Disable the FAILURE_ALARM for the DeviceManager.\n";
      const CommunicationWatch disabling;
      status.push(deviceManager.removeProducerLogLevel(kFailureAlarm, results));
      levelsHonoured.restsOn(disabling);
      disabledBy = disabling.calls();
    }
    if (0 == status) {
      disabled = true;
      status.push(findNextLogRecord(nextRecord, results));
    }
    if (0 == status) checkAlarmSilent(nextRecord, disabledBy, status, levelsHonoured, results);
    if (disabled) {
      results << CLogMsg::INF << "Reenable the FAILURE_ALARM for the DeviceManager.\n";
      const CommunicationWatch reenabling;
      const uint32_t code = deviceManager.addProducerLogLevel(kFailureAlarm, results);
      levelsHonoured.restsOn(reenabling);
      status.push(code);
      // A device manager that refuses its own levels back does not honour them.
      if (code == PropertySetStatusTable::kInvalidConfiguration ||
          code == PropertySetStatusTable::kPartialConfiguration)
        levelsHonoured.failed();
      else if (0 == status)
        levelsHonoured.passed();
      levelsHonoured.report(results, "OE0747");
    }
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return static_cast<uint32_t>(status.top());
  }

  // False when the registerDevice went unanswered, its code then in status: a call that may
  // never have reached the device manager gives it nothing to log, or to keep from the log. False
  // too when it returned, or was refused otherwise than with InvalidObjectReference: either fails
  // the refusal owed, and a record found after a wrong answer would pass the level on it.
  bool provoke(TestStatus& status, CResultsString& results) {
    results << CLogMsg::INF
            << "Call registerDevice() with a nil CORBA object to force a log to be written.\n";
    const CommunicationWatch watch;
    const uint32_t refusal = deviceManager.registerDevice(CF::Device::_nil(), results);
    if (watch.unanswered()) {
      status.push(refusal);
      return false;
    }
    if (refusal == Codes::kInvalidObjectReference) return true;
    if (refusal != 0) {
      results << CLogMsg::ERR << "registerDevice() of a nil Device was answered otherwise than "
              << "with InvalidObjectReference: no record of it is looked for.\n";
      CallJudgement::report(results, "OE0488", CallJudgement::Verdict::Failed.restsOn(watch),
                            CLogMsg::SECONDARY_REQUIREMENT);
      status.push(refusal);
      return false;
    }
    results << CLogMsg::ERR << "registerDevice() of a nil Device returned without raising "
            << "InvalidObjectReference: the DeviceManager refused nothing it could log.\n";
    CallJudgement::report(results, "OE0488", CallJudgement::Verdict::Failed.restsOn(watch),
                          CLogMsg::SECONDARY_REQUIREMENT);
    status.push(Codes::kInvalidObjectReferenceNotThrown);
    return false;
  }

  void checkAlarmLogged(CosLwLog::RecordId nextRecord, TestStatus& status,
                        CResultsString& results) {
    // The call that provokes the record, and the log's reads that look for it.
    const CommunicationWatch logged;
    if (!provoke(status, results)) return;
    results << CLogMsg::INF << "Verify a FAILURE_ALARM was logged.\n";
    const uint32_t code = validateLogRecordGeneric(nextRecord, logData_, kFailureAlarm);
    // The alarm is there under another producerId (the search's line names it): the producerId
    // fails, and whether the levels hold is left unjudged, as the DomainManager's test leaves it.
    if (noRecordFound(code) && recordUnderOtherProducerId()) {
      status.push(LogStatusTable::kRecordUnderOtherProducerId);
      CallJudgement::report(results, "OE0012",
                            CallJudgement::Verdict::Failed.restsOn(judgedCalls(logged)));
      return;
    }
    status.push(code);
    if (!searchMade(code)) return;
    for (const char* requirement : {"OE0011", "OE0012"})
      CallJudgement::report(results, requirement,
                            CallJudgement::verdictOf(code == 0).restsOn(judgedCalls(logged)));
  }

  // The records after the level was taken out rest on the calls that took it out too: a record
  // there shows the level still in force, or not honoured, which nothing here tells apart.
  void checkAlarmSilent(CosLwLog::RecordId nextRecord, const VerdictBasis& disabledBy,
                        TestStatus& status, RequirementVerdict& levelsHonoured,
                        CResultsString& results) {
    const CommunicationWatch silent;
    if (!provoke(status, results)) return;
    results << CLogMsg::INF << "Resetting log wait time to the default period of " << 10
            << " for testing that a log is not produced." << endl;
    setDelay(10, status);
    results << CLogMsg::INF << "Verify no FAILURE_ALARM was logged.\n";
    const uint32_t code = validateLogRecordGeneric(nextRecord, logData_, kFailureAlarm);
    if (!searchMade(code)) {
      status.push(code);
      return;
    }
    if (recordFound(code)) {
      status.push(Codes::kLogRecordForDisabledLevel);
      CallJudgement::report(
          results, "OE0747-C136",
          CallJudgement::Verdict::Failed.restsOn(disabledBy).restsOn(judgedCalls(silent)));
      levelsHonoured.failed();
      levelsHonoured.restsOn(judgedCalls(silent));
      return;
    }
    results << CLogMsg::INF << "Passed the negative test case." << endl;
    CallJudgement::report(
        results, "OE0747-C136",
        CallJudgement::Verdict::Passed.restsOn(disabledBy).restsOn(judgedCalls(silent)));
    ZelUtils::printManualTestNotice("OE0747-C136", results);
  }

  const std::vector<std::string> logData_ = {"register", "device"};
};

const TestRegistrar<TestDeviceMgrProducerLogLevel> reg("DeviceManager PRODUCER_LOG_LEVEL",
                                                       {"OE0747", "OE0747-C136", "OE0011",
                                                        "OE0012"});

}  // namespace
