// The domain manager logs only the levels its PRODUCER_LOG_LEVEL holds: with FAILURE_ALARM and
// ADMINISTRATIVE_EVENT enabled, a refused unregisterDevice of a nil Device and a read of the
// applications attribute are both logged; with both levels removed neither is. The levels the
// domain manager held are put back whenever they could be read.
#include "Core.h"
#include "DomainManager/DomainManagerStatusTable.h"
#include "DomainManager/TestDomainManager.h"
#include "Log/LogStatusTable.h"
#include "PropertySet/PropertySetStatusTable.h"
#include "TestRegistrar.h"
#include "Utils/RequirementVerdict.h"
#include "wf/Utils/ZelUtils.h"

namespace {

using Codes = DomainManagerStatusTable;
using Levels = CosLwLog::LogLevelSequence;

// What a search for a record answers when it could look through the log: the record was found
// (0, or 0x30023 for a record found without a producer name), or it was not (0x30022, 0x30021).
// Any other code is a search that could not be made.
bool found(uint32_t code) { return code == 0 || code == LogStatusTable::kEmptyProducerName; }

bool notFound(uint32_t code) {
  return code == LogStatusTable::kNoLogRecordProduced ||
         code == LogStatusTable::kNoMatchingLogRecord;
}

bool searched(uint32_t code) { return found(code) || notFound(code); }

class DomainMgrConfigureProducerLogLevel : public TestDomainManager {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    ZelUtils::traceEntry(__FILE__, __LINE__, results);
    LogServiceParameters log;
    uint32_t code = readLogTestParameters(params, log, results);
    if (code == 0)
      code = domainMgrConfigureProducerLogLevel(log.present, log.logName, log.logAdminName,
                                                log.logProducerName, log.logConsumerName, log.delay,
                                                results);
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return code;
  }

  uint32_t domainMgrConfigureProducerLogLevel(bool logServicePresent, const std::string& logName,
                                              const std::string& logAdminName,
                                              const std::string& logProducerName,
                                              const std::string& logConsumerName,
                                              unsigned long logServiceDelay,
                                              CResultsString& results) {
    ZelUtils::traceEntry(__FILE__, __LINE__, results);
    TestStatus status;
    if (!logServicePresent) {
      results << CLogMsg::ERR << "This test cannot be run without a valid LogService present.\n";
      status.push(LogStatusTable::kLogServiceNotPresent);
    }
    status.push(initializeDomainManager(results));

    Levels saved;
    bool wasSaved = false;
    RequirementVerdict levelsHonoured;  // OE0747
    if (0 == status) wasSaved = storeLevels(status, saved, levelsHonoured, results);
    if (0 == status) {
      results << CLogMsg::INF
              << "Enable the ADMINISTRATIVE_EVENT and FAILURE_ALARM for the DomainManager.\n";
      status.push(prepareLogService(logName, logAdminName, logProducerName, logConsumerName,
                                    logServiceDelay, results));
    }
    CosLwLog::RecordId nextRecord = 0;
    if (0 == status) status.push(findNextLogRecord(nextRecord, results));
    if (0 == status) provoke(status, results);
    if (0 == status) checkEnabledLevelsLogged(status, nextRecord, results);
    if (0 == status) {
      results << CLogMsg::INF << "Disable the ADMINISTRATIVE_EVENT for the DomainManager.\n";
      status.push(domainManager.removeProducerLogLevel(kAdministrativeEvent, results));
      results << CLogMsg::INF << "Disable the FAILURE_ALARM for the DomainManager.\n";
      status.push(domainManager.removeProducerLogLevel(kFailureAlarm, results));
    }
    if (0 == status) status.push(findNextLogRecord(nextRecord, results));
    if (0 == status) provoke(status, results);
    if (0 == status) checkDisabledLevelsSilent(status, nextRecord, levelsHonoured, results);
    if (wasSaved) restoreLevels(status, saved, levelsHonoured, results);
    levelsHonoured.report(results, "OE0747");
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return static_cast<uint32_t>(status.top());
  }

 private:
  // The levels the domain manager holds now, kept to be put back; false when they could not be
  // read as a level sequence.
  bool storeLevels(TestStatus& status, Levels& saved, RequirementVerdict& levelsHonoured,
                   CResultsString& results) {
    CF::Properties request;
    request.length(1);
    request[0].id = PropertySetInterface::kProducerLogLevelId;
    request[0].value <<= CORBA::ULong(0);
    status.push(domainManager.query(request, results));
    results.ReportReq(CLogMsg::SECONDARY_REQUIREMENT, "OE0096",
                      0 == status ? CLogMsg::PASSED : CLogMsg::FAILED);
    if (0 != status) return false;
    const Levels* levels = nullptr;
    if (request.length() == 0 || !(request[0].value >>= levels)) {
      levelsHonoured.failed();
      results << CLogMsg::ERR
              << "The query value returned for PRODUCER_LOG_LEVEL was not a LogLevelSequence\n";
      status.push(Codes::kAnyExtractionFailed);
      return false;
    }
    results << CLogMsg::INF << "Storing the DomainManager's orignal PRODUCER_LOG_LEVEL settings.\n";
    saved = *levels;
    levelsHonoured.passed();
    return true;
  }

  // A refused unregisterDevice (a FAILURE_ALARM) and a read of applications (an
  // ADMINISTRATIVE_EVENT). Only the read counts: the refusal is the radio's to make.
  void provoke(TestStatus& status, CResultsString& results) {
    results << CLogMsg::INF << "Unregistering a CORBA::nil() object as a Device.\n";
    domainManager.unregisterDevice(CF::Device::_nil(), results);
    results << CLogMsg::INF << "Access the DomainManager's application sequence.\n";
    CF::DomainManager::ApplicationSequence_var applications;
    status.push(domainManager.applications(applications.out(), results));
  }

  // Each search starts at the id taken before the actions, so neither hides the other's record.
  uint32_t searchFailureAlarm(CosLwLog::RecordId from) {
    return validateDomainManagerLogRecord(from, std::vector<std::string>{"unregister", "Device"},
                                          kFailureAlarm);
  }
  uint32_t searchAdministrativeEvent(CosLwLog::RecordId from) {
    return validateDomainManagerLogRecord(from, "applications");
  }

  void checkEnabledLevelsLogged(TestStatus& status, CosLwLog::RecordId nextRecord,
                                CResultsString& results) {
    results << CLogMsg::INF << "Verify a FAILURE_ALARM was logged.\n";
    const uint32_t alarm = searchFailureAlarm(nextRecord);
    results << CLogMsg::INF << "Verify an ADMINISTRATIVE_EVENT was logged.\n";
    const uint32_t event = searchAdministrativeEvent(nextRecord);
    if (!searched(alarm)) status.push(alarm);
    status.push(event);
    const bool missing = (searched(alarm) && alarm != 0) || (searched(event) && event != 0);
    // A search that could not read the log judges nothing.
    if (!missing && 0 != status) return;
    if (missing) status.push(Codes::kLogRecordForDisabledLevel);
    results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, "OE0012",
                      missing ? CLogMsg::FAILED : CLogMsg::PASSED);
  }

  void checkDisabledLevelsSilent(TestStatus& status, CosLwLog::RecordId nextRecord,
                                 RequirementVerdict& levelsHonoured, CResultsString& results) {
    setDelay(10, status);
    results << CLogMsg::INF << "Verify no FAILURE_ALARM was logged.\n";
    const uint32_t alarm = searchFailureAlarm(nextRecord);
    results << CLogMsg::INF << "Verify no ADMINISTRATIVE_EVENT was logged.\n";
    const uint32_t event = searchAdministrativeEvent(nextRecord);
    const char* const requirements[] = {"OE0011", "OE0747-C135", "OE0747-C136"};
    if (found(alarm) || found(event)) {
      status.push(Codes::kLogRecordForDisabledLevel);
      for (const char* requirement : requirements)
        results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, requirement, CLogMsg::FAILED);
      levelsHonoured.failed();
    } else if (notFound(alarm) && notFound(event)) {
      for (const char* requirement : requirements)
        results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, requirement, CLogMsg::PASSED);
      ZelUtils::printManualTestNotice("OE0747-C136", results);
    } else {
      // A search that could not read the log judges nothing.
      if (!searched(alarm)) status.push(alarm);
      if (!searched(event)) status.push(event);
    }
  }

  // Puts the saved levels back. A domain manager that refuses them breaks OE0747; one that could
  // not be reached judges nothing.
  void restoreLevels(TestStatus& status, const Levels& saved, RequirementVerdict& levelsHonoured,
                     CResultsString& results) {
    results << CLogMsg::INF
            << "Resetting the DomainManager's orignal PRODUCER_LOG_LEVEL settings.\n";
    CF::Properties restore;
    restore.length(1);
    restore[0].id = PropertySetInterface::kProducerLogLevelId;
    restore[0].value <<= saved;
    const uint32_t code =
        static_cast<uint32_t>(status.push(domainManager.configure(restore, results)));
    const bool refused = code == PropertySetStatusTable::kPartialConfiguration ||
                         code == PropertySetStatusTable::kInvalidConfiguration;
    if (code == 0 || refused)
      results.ReportReq(CLogMsg::SECONDARY_REQUIREMENT, "OE0091",
                        code == 0 ? CLogMsg::PASSED : CLogMsg::FAILED);
    if (refused) levelsHonoured.failed();
  }
};

const TestRegistrar<DomainMgrConfigureProducerLogLevel> reg("DomainManager PRODUCER_LOG_LEVEL",
                                                            {"OE0011", "OE0012", "OE0747",
                                                             "OE0747-C135", "OE0747-C136"});

}  // namespace
