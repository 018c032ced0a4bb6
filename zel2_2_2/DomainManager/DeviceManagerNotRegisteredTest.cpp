/*
 * Offers the domain manager a component whose device manager was made but left unregistered, and
 * judges the refusal. Parameters are read first, then each step runs only while the main status is
 * still zero, so an early failure skips to the clean-up at the end. The log check depends on the
 * refusal having been judged correct.
 */
#include "DomainManager/DeviceManagerNotRegisteredTest.h"

#include "wrappers/DomainManagerStatusTable.h"
#include "Utils/TestStatus.h"

uint32_t DeviceManagerNotRegisteredTest::RunTest(char* params, CResultsString& results) {
  LogServiceParameters log;
  if (const uint32_t code = readLogTestParameters(params, log, results)) return code;
  return body(log, results);
}

uint32_t DeviceManagerNotRegisteredTest::body(const LogServiceParameters& log,
                                              CResultsString& results) {
  TestStatus status;
  // Log failures are kept apart so that a log service that cannot be prepared skips the record
  // search but not the registration check.
  TestStatus logStatus;
  status.push(initializeDomainManager(results));
  if (0 == status && log.present) logStatus.push(prepareLogService(log, results));
  CF::DeviceManager_var manager;
  if (0 == status) {
    results << CLogMsg::INF << member_.managerLine;
    status.push(registerKivoTestDeviceManager(manager, false, "", results));
  }
  CORBA::Object_var component;
  if (0 == status) {
    if (member_.componentLine) results << CLogMsg::INF << member_.componentLine;
    status.push(component_->make(component, results));
  }

  if (0 == status) {
    results << CLogMsg::INF << member_.registeringLine;
    CosLwLog::RecordId nextRecord = 0;
    // Taken before the registration, so that the search starts at the records written from then
    // on.
    if (log.present && 0 == logStatus) logStatus.push(findNextLogRecord(nextRecord, results));
    CF::ErrorNumberType errorNumber = CF::CF_NOTSET;
    std::string message;
    const CommunicationWatch watch;
    const uint32_t received =
        component_->registerWith(domainManager, component.in(), manager.in(), member_.serviceName,
                                 errorNumber, message, results);
    // The refused call the record is written for; the search's own reads come with its verdict.
    const VerdictBasis provoked = watch.calls();
    const uint32_t refused = judgeRefusal(
        member_.exceptionRequirements, DomainManagerStatusTable::kDeviceManagerNotRegistered,
        received, watch, member_.notRaised, member_.otherException, results);
    status.push(refused);
    // Only a registration that raised nothing is undone. The undo's outcome is not pushed, so the
    // test still returns the notRaised code.
    if (refused == member_.notRaised) {
      results << member_.undoLevel << member_.undoLine;
      component_->unregisterFrom(domainManager, component.in(), member_.serviceName, results);
    }
    // After a wrong or absent exception no record is looked for, and the log requirement gets no
    // verdict here.
    if (refused == 0 && log.present && 0 == logStatus) {
      results << CLogMsg::INF << member_.logLine;
      logStatus.push(reportLogSearch(
          results, member_.logRequirement,
          validateDomainManagerLogRecord(nextRecord, member_.logKeywords, kFailureAlarm),
          provoked));
    }
  }
  status += logStatus;
  // The test device manager was never registered: it is ended without an unregistration, which
  // the domain could only refuse.
  withdrawTestDeviceManager(results);
  return static_cast<uint32_t>(status.top());
}
