/*
 * Makes two registrations with an invalid reference through one shared lambda and gathers their
 * verdicts, so that a requirement is reported once for both. RunTest reads the parameters in the
 * order the Member asks for and hands them to body. body needs the domain manager and the
 * registered test device manager before the calls, and the log service only on a radio that has
 * one. The log is marked before each call because the search afterwards starts from that mark. Log
 * trouble has a status of its own, so it does not stop the registrations, and is merged into the
 * result at the end.
 */
#include "DomainManager/InvalidObjectRegistrationTest.h"

#include "CoreStatusCodes.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "Utils/RequirementVerdict.h"
#include "Utils/TestStatus.h"

uint32_t InvalidObjectRegistrationTest::RunTest(char* params, CResultsString& results) {
  LogServiceParameters log;
  uint32_t code = member_.delaySecond ? readDelayFirst(params, log, results)
                                      : readLogServiceParameters(params, log, results);
  // The check for leftover fields comes before the reading's code is looked at, so a list with a
  // field too many gives kCoreTooManyParameters even when a parameter also failed to read.
  if (!checkParameterEnd(nullptr)) {
    results << CLogMsg::ERR << "Unexpected parameters in list.\n";
    return kCoreTooManyParameters;
  }
  if (code != 0) return code;
  return body(log, results);
}

// The first read gets params and the later ones nullptr, which goes on in the same list, so the
// order of the reads is the order of the fields: present, delay, then the four names.
uint32_t InvalidObjectRegistrationTest::readDelayFirst(char* params, LogServiceParameters& log,
                                                       CResultsString& results) {
  if (getBoolParameter(log.present, params) != 0)
    results << CLogMsg::ERR << "Error retrieving LogService Present parameter.\n";
  else if (getIntegerParameter(&log.delay, nullptr) != 0)
    results << CLogMsg::ERR << "Error retrieving logServiceDelay parameter.\n";
  const struct {
    std::string* value;
    const char* missing;
  } names[] = {
      {&log.logName, "Error retrieving Log Service name parameter.\n"},
      {&log.logAdminName, "Error retrieving LogAdmin Service name parameter.\n"},
      {&log.logProducerName, "Error retrieving LogProducer Service name parameter.\n"},
      {&log.logConsumerName, "Error retrieving LogConsumer Service name parameter.\n"},
  };
  uint32_t code = 0;
  for (const auto& name : names)
    if ((code = getStringParameter(*name.value, nullptr)) != 0)
      results << CLogMsg::ERR << name.missing;
  return code;
}

uint32_t InvalidObjectRegistrationTest::body(const LogServiceParameters& log,
                                             CResultsString& results) {
  TestStatus stepStatus;
  TestStatus logStatus;
  CF::DeviceManager_var manager;
  stepStatus.push(initializeDomainManager(results));
  if (0 == stepStatus) {
    if (member_.managerLine) results << CLogMsg::INF << member_.managerLine;
    stepStatus.push(registerKivoTestDeviceManager(manager, true, "", results));
  }
  if (0 == stepStatus && log.present) logStatus.push(prepareLogService(log, results));

  // Both registrations must be refused: each is judged under the same requirements, the refusal
  // and its log record, whatever the other one answered.
  RequirementVerdict refusals;
  RequirementVerdict logged;
  bool logSearched = false;
  bool emptyMessageSeen = false;
  const auto refused = [&](const Call& call, CORBA::Object_ptr component,
                           CF::DeviceManager_ptr parent) {
    results << CLogMsg::INF << call.announcement;
    CosLwLog::RecordId nextRecord = 0;
    if (log.present && 0 == logStatus) logStatus.push(findNextLogRecord(nextRecord, results));
    CF::ErrorNumberType errorNumber = CF::CF_NOTSET;
    std::string message;
    const CommunicationWatch watch;
    const uint32_t received = component_->registerWith(domainManager, component, parent, call.name,
                                                       errorNumber, message, results);
    // The refused call the record is written for; the search's own reads come with its verdict.
    const VerdictBasis provoked = watch.calls();
    const Refusal refusal = refusalOf(DomainManagerStatusTable::kInvalidObjectReference, received,
                                      watch, call.notRaised, call.otherException, results);
    refusals.judged(refusal.verdict);
    // The code is notRaised when the call returned normally, so the component is now registered
    // and is taken back before the next registration is tried.
    if (refusal.code == call.notRaised)
      component_->unregisterFrom(domainManager, component, call.name, results);
    // This leaves the lambda, not the test: the message and the log record belong to a refusal and
    // are not looked at without one, while the other registration is still tried.
    if (stepStatus.push(refusal.code) != 0) return;
    // checkExceptionMessage stands first in the "or" so that it runs even after an earlier empty
    // message; with the operands swapped, the second message would be skipped whatever
    // oneEmptyMessageWarning says.
    if (!(member_.oneEmptyMessageWarning && emptyMessageSeen))
      emptyMessageSeen =
          checkExceptionMessage(member_.messageAnnouncement, message, results) || emptyMessageSeen;
    if (log.present && 0 == logStatus) {
      results << CLogMsg::INF << "Verify a FAILURE_ALARM was logged.\n";
      const uint32_t searched = logStatus.push(
          keptLogSearch(validateDomainManagerLogRecord(nextRecord, call.logKeywords, kFailureAlarm)));
      logSearched = true;
      if (searchMade(searched)) {
        logged.add(
            CallJudgement::verdictOf(searched == 0).restsOn(provoked).restsOn(lastLogSearch_));
      } else {
        reportOtherProducerId(results, searched, provoked);
        logged.unanswered();
      }
    }
  };

  if (0 == stepStatus) {
    refused(member_.nilComponent, CORBA::Object::_nil(), manager.in());
    CORBA::Object_var component;
    if (stepStatus.push(component_->make(component, results)) == 0)
      refused(member_.nilManager, component.in(), CF::DeviceManager::_nil());
  }
  for (const char* requirement : member_.exceptionRequirements)
    refusals.report(results, requirement);
  // Without a search there is nothing to judge, as on a radio without a log service or when
  // neither call was refused, and the log requirement is then left out of the results.
  if (logSearched) logged.report(results, member_.logRequirement);
  stepStatus += logStatus;
  unregisterKivoTestDeviceManager(manager, results);
  return static_cast<uint32_t>(stepStatus.top());
}
