#include "DomainManager/InvalidObjectRegistrationTest.h"

#include "CoreStatusCodes.h"
#include "DomainManager/DomainManagerStatusTable.h"
#include "Utils/TestStatus.h"

uint32_t InvalidObjectRegistrationTest::RunTest(char* params, CResultsString& results) {
  LogServiceParameters log;
  uint32_t code = member_.delaySecond ? readDelayFirst(params, log, results)
                                      : readLogServiceParameters(params, log, results);
  if (!checkParameterEnd(nullptr)) {
    results << CLogMsg::ERR << "Unexpected parameters in list.\n";
    return kCoreTooManyParameters;
  }
  if (code != 0) return code;
  return body(log, results);
}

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

  // One registration that must be refused: the code of its outcome, the message and record checked
  // when it was refused, and what was taken undone.
  bool emptyMessageSeen = false;
  const auto refused = [&](const Call& call, CORBA::Object_ptr component,
                           CF::DeviceManager_ptr parent,
                           const std::vector<const char*>& requirements) {
    results << CLogMsg::INF << call.announcement;
    CosLwLog::RecordId nextRecord = 0;
    if (log.present && 0 == logStatus) logStatus.push(findNextLogRecord(nextRecord, results));
    CF::ErrorNumberType errorNumber = CF::CF_NOTSET;
    std::string message;
    const CommunicationWatch watch;
    const uint32_t received = component_->registerWith(domainManager, component, parent, call.name,
                                                       errorNumber, message, results);
    const uint32_t code =
        judgeRefusal(requirements, DomainManagerStatusTable::kInvalidObjectReference, received,
                     watch, call.notRaised, call.otherException, results);
    if (code == call.notRaised)
      component_->unregisterFrom(domainManager, component, call.name, results);
    if (code != 0) return stepStatus.push(code);
    if (!(member_.oneEmptyMessageWarning && emptyMessageSeen))
      emptyMessageSeen =
          checkExceptionMessage(member_.messageAnnouncement, message, results) || emptyMessageSeen;
    if (log.present && 0 == logStatus) {
      results << CLogMsg::INF << "Verify a FAILURE_ALARM was logged.\n";
      const uint32_t searched = logStatus.push(
          validateDomainManagerLogRecord(nextRecord, call.logKeywords, kFailureAlarm));
      if (!requirements.empty()) reportLogSearch(results, member_.logRequirement, searched);
    }
    return 0;
  };

  if (0 == stepStatus) refused(member_.nilComponent, CORBA::Object::_nil(), manager.in(), {});
  CORBA::Object_var component;
  if (0 == stepStatus) stepStatus.push(component_->make(component, results));
  if (0 == stepStatus)
    refused(member_.nilManager, component.in(), CF::DeviceManager::_nil(),
            member_.exceptionRequirements);
  stepStatus += logStatus;
  unregisterKivoTestDeviceManager(manager, results);
  return static_cast<uint32_t>(stepStatus.top());
}
