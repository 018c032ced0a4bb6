// The domain manager logs only the levels its PRODUCER_LOG_LEVEL holds: with FAILURE_ALARM and
// ADMINISTRATIVE_EVENT enabled, a refused unregisterDevice of a nil Device and a read of the
// applications attribute are both logged; with both levels removed neither is. The levels the
// domain manager held are put back whenever they could be read.
//
// Each action has a mark of its own, taken just before it, and its record is looked for right
// after it: the record of the other action can stand in for none of them.
#include "Core.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "DomainManager/TestDomainManager.h"
#include "wrappers/LogStatusTable.h"
#include "wrappers/PropertySetInterface.h"
#include "wrappers/PropertySetStatusTable.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/RefusedStep.h"
#include "TestRegistrar.h"
#include "Utils/RequirementVerdict.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = DomainManagerStatusTable;
using Levels = CosLwLog::LogLevelSequence;

class DomainMgrConfigureProducerLogLevel : public TestDomainManager {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    ZelUtils::traceEntry(__FILE__, __LINE__, results);
    LogServiceParameters log;
    uint32_t code =
        readLogTestParameters(params, log, results, nullptr, kLogServicePresentParameterMissing);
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
    Searches enabled;
    if (0 == status)
      provokeAndSearch(status, enabled, "Verify a FAILURE_ALARM was logged.\n",
                       "Verify an ADMINISTRATIVE_EVENT was logged.\n", results);
    if (0 == status) checkEnabledLevelsLogged(status, enabled, results);
    const CommunicationWatch disabling;
    if (0 == status) {
      results << CLogMsg::INF << "Disable the ADMINISTRATIVE_EVENT for the DomainManager.\n";
      status.push(domainManager.removeProducerLogLevel(kAdministrativeEvent, results));
      results << CLogMsg::INF << "Disable the FAILURE_ALARM for the DomainManager.\n";
      status.push(domainManager.removeProducerLogLevel(kFailureAlarm, results));
    }
    Searches disabled;
    if (0 == status) {
      // The second phase looks for records that must not come: a longer wait before it reads.
      setDelay(10, status);
      provokeAndSearch(status, disabled, "Verify no FAILURE_ALARM was logged.\n",
                       "Verify no ADMINISTRATIVE_EVENT was logged.\n", results);
    }
    if (0 == status)
      checkDisabledLevelsSilent(status, disabled, judgedCalls(disabling), levelsHonoured, results);
    if (wasSaved) restoreLevels(status, saved, levelsHonoured, results);
    levelsHonoured.report(results, "OE0747");
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return static_cast<uint32_t>(status.top());
  }

 private:
  // The codes of the two searches of a phase.
  struct Searches {
    uint32_t failureAlarm = 0;
    uint32_t administrativeEvent = 0;
    // The search met the DomainManager's record under another producerId.
    bool failureAlarmUnderOtherId = false;
    bool administrativeEventUnderOtherId = false;
    VerdictBasis basis;  // the provoking calls and the log's reads
  };

  // The levels the domain manager holds now, kept to be put back; false when they could not be
  // read as a level sequence.
  bool storeLevels(TestStatus& status, Levels& saved, RequirementVerdict& levelsHonoured,
                   CResultsString& results) {
    CF::Properties request = PropertySetInterface::producerLogLevelRequest();
    const CommunicationWatch watch;
    status.push(domainManager.query(request, results));
    // A query that got no answer judges nothing; UnknownProperties is no answer of the property.
    if (!watch.unanswered())
      CallJudgement::report(results, "OE0096",
                            CallJudgement::verdictOf(0 == status).restsOn(watch),
                            CLogMsg::SECONDARY_REQUIREMENT);
    levelsHonoured.restsOn(watch);
    if (0 != status) return false;
    if (!PropertySetInterface::extractProducerLogLevels(request, saved)) {
      levelsHonoured.failed();
      results << CLogMsg::ERR
              << "The query value returned for PRODUCER_LOG_LEVEL was not a LogLevelSequence\n";
      status.push(Codes::kAnyExtractionFailed);
      return false;
    }
    results << CLogMsg::INF << "Storing the DomainManager's orignal PRODUCER_LOG_LEVEL settings.\n";
    levelsHonoured.passed();
    return true;
  }

  // A refused unregisterDevice (a FAILURE_ALARM) and a read of applications (an
  // ADMINISTRATIVE_EVENT), each between its mark and its search. Only the read counts: the
  // refusal is the radio's to make.
  void provokeAndSearch(TestStatus& status, Searches& found, const char* alarmCheck,
                        const char* eventCheck, CResultsString& results) {
    const CommunicationWatch searching;
    provokeAndSearchLog(status, found, alarmCheck, eventCheck, results);
    found.basis = judgedCalls(searching);
  }

  void provokeAndSearchLog(TestStatus& status, Searches& found, const char* alarmCheck,
                           const char* eventCheck, CResultsString& results) {
    CosLwLog::RecordId mark = 0;
    if (status.push(findNextLogRecord(mark, results)) != 0) return;
    results << CLogMsg::INF << "Unregistering a CORBA::nil() object as a Device.\n";
    const CommunicationWatch watch;
    const uint32_t refusal = domainManager.unregisterDevice(CF::Device::_nil(), results);
    // A call the domain manager never answered may never have reached it: nothing to log.
    if (watch.unanswered()) {
      status.push(refusal);
      return;
    }
    // Refused otherwise than with InvalidObjectReference: the refusal owed is failed, and a record
    // found after it would pass the level on an answer that was wrong.
    if (refusal != 0 && refusal != Codes::kInvalidObjectReference) {
      results << CLogMsg::ERR << "unregisterDevice of a nil Device was answered otherwise than "
              << "with InvalidObjectReference: no record of it is looked for.\n";
      CallJudgement::report(results, "OE0296", CallJudgement::Verdict::Failed.restsOn(watch),
                            CLogMsg::SECONDARY_REQUIREMENT);
      status.push(refusal);
      return;
    }
    results << CLogMsg::INF << alarmCheck;
    found.failureAlarm = validateDomainManagerLogRecord(
        mark, std::vector<std::string>{"unregister", "Device"}, kFailureAlarm);
    found.failureAlarmUnderOtherId = recordUnderOtherProducerId();
    if (status.push(findNextLogRecord(mark, results)) != 0) return;
    results << CLogMsg::INF << "Access the DomainManager's application sequence.\n";
    CF::DomainManager::ApplicationSequence_var applications;
    const CommunicationWatch reading;
    if (const uint32_t read = domainManager.applications(applications.out(), results)) {
      // The read only provokes the record: its refusal fails the attribute, and the search it
      // was for is not made.
      CallJudgement::failRefusedStep(results, "OE0206", read, reading);
      status.push(read);
      return;
    }
    results << CLogMsg::INF << eventCheck;
    found.administrativeEvent = validateDomainManagerLogRecord(mark, "applications");
    found.administrativeEventUnderOtherId = recordUnderOtherProducerId();
  }

  void checkEnabledLevelsLogged(TestStatus& status, const Searches& found,
                                CResultsString& results) {
    // A search that could not read the log judges nothing.
    for (const uint32_t code : {found.failureAlarm, found.administrativeEvent})
      if (!searchMade(code)) status.push(code);
    if (0 != status) return;
    // Any record short of a fitting one fails, one found without a producerName too; each search
    // that failed says why, and a level whose record was not found is named with the call that
    // should have produced it.
    const bool failed = found.failureAlarm != 0 || found.administrativeEvent != 0;
    notFound(found.failureAlarm, "FAILURE_ALARM", "unregisterDevice of a nil Device", results);
    notFound(found.administrativeEvent, "ADMINISTRATIVE_EVENT", "the read of applications",
             results);
    // A record there under another producerId is said to be so, not to be missing.
    status.push(found.failureAlarmUnderOtherId ? LogStatusTable::kRecordUnderOtherProducerId
                                               : found.failureAlarm);
    status.push(found.administrativeEventUnderOtherId ? LogStatusTable::kRecordUnderOtherProducerId
                                                      : found.administrativeEvent);
    if (noRecordFound(found.failureAlarm) || noRecordFound(found.administrativeEvent))
      status.push(Codes::kEnabledLevelRecordNotFound);
    CallJudgement::report(results, "OE0012",
                          CallJudgement::verdictOf(!failed).restsOn(found.basis));
  }

  static void notFound(uint32_t code, const char* level, const char* action,
                       CResultsString& results) {
    if (!noRecordFound(code)) return;
    results << CLogMsg::ERR << "With " << level << " enabled, no " << level
            << " record whose producerId is the DomainManager's identifier followed " << action
            << ".\n";
  }

  // The levels' removal and the searches after it.
  void checkDisabledLevelsSilent(TestStatus& status, const Searches& found,
                                 const VerdictBasis& disabling, RequirementVerdict& levelsHonoured,
                                 CResultsString& results) {
    const char* const requirements[] = {"OE0011", "OE0747-C135", "OE0747-C136"};
    VerdictBasis basis = disabling;
    basis.add(found.basis);
    if (recordFound(found.failureAlarm) || recordFound(found.administrativeEvent)) {
      status.push(Codes::kLogRecordForDisabledLevel);
      for (const char* requirement : requirements)
        CallJudgement::report(results, requirement, CallJudgement::Verdict::Failed.restsOn(basis));
      levelsHonoured.add(CallJudgement::Verdict::Failed.restsOn(basis));
    } else if (noRecordFound(found.failureAlarm) && noRecordFound(found.administrativeEvent)) {
      for (const char* requirement : requirements)
        CallJudgement::report(results, requirement, CallJudgement::Verdict::Passed.restsOn(basis));
      ZelUtils::printManualTestNotice("OE0747-C136", results);
    } else {
      // A search that could not read the log judges nothing.
      for (const uint32_t code : {found.failureAlarm, found.administrativeEvent})
        if (!searchMade(code)) status.push(code);
    }
  }

  // Puts the saved levels back. A domain manager that refuses them breaks OE0747; one that could
  // not be reached judges nothing.
  void restoreLevels(TestStatus& status, const Levels& saved, RequirementVerdict& levelsHonoured,
                     CResultsString& results) {
    results << CLogMsg::INF
            << "Resetting the DomainManager's orignal PRODUCER_LOG_LEVEL settings.\n";
    const CommunicationWatch watch;
    const uint32_t code = static_cast<uint32_t>(status.push(
        domainManager.configure(PropertySetInterface::producerLogLevelProperty(saved), results)));
    const bool refused = code == PropertySetStatusTable::kPartialConfiguration ||
                         code == PropertySetStatusTable::kInvalidConfiguration;
    if (code == 0 || refused)
      CallJudgement::report(results, "OE0091", CallJudgement::verdictOf(code == 0).restsOn(watch),
                            CLogMsg::SECONDARY_REQUIREMENT);
    if (refused) levelsHonoured.restsOn(watch);
    if (refused) levelsHonoured.failed();
  }
};

const TestRegistrar<DomainMgrConfigureProducerLogLevel> reg("DomainManager PRODUCER_LOG_LEVEL",
                                                            {"OE0011", "OE0012", "OE0747",
                                                             "OE0747-C135", "OE0747-C136"});

}  // namespace
