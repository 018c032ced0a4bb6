/*
 * Makes one call with a nil reference, given by the Member, and judges the answer. RunTest reads
 * the parameters and body does the rest: it marks the log, makes the call under a watch, judges
 * the refusal, and looks at the message and the log record only if the refusal came. The mark must
 * precede the call, as the search starts from it.
 */
#include "DomainManager/NilReferenceTest.h"

#include "CoreStatusCodes.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "Utils/TestStatus.h"

uint32_t NilReferenceTest::RunTest(char* params, CResultsString& results) {
  LogServiceParameters log;
  const uint32_t code = readLogServiceParameters(params, log, results, member_.presentMissing);
  // A field too many outranks a failed read: its code is returned even when code is nonzero as
  // well.
  if (!checkParameterEnd(nullptr)) {
    results << CLogMsg::ERR << "Unexpected parameters in list.\n";
    return kCoreTooManyParameters;
  }
  if (code != 0) return code;
  return body(log, results);
}

uint32_t NilReferenceTest::body(const LogServiceParameters& log, CResultsString& results) {
  TestStatus stepStatus;
  TestStatus logStatus;
  if (stepStatus.push(initializeDomainManager(results)) != 0) return stepStatus.top();
  if (log.present) logStatus.push(prepareLogService(log, results));

  results << CLogMsg::INF << member_.announcement;
  CosLwLog::RecordId nextRecord = 0;
  if (log.present && 0 == logStatus) logStatus.push(findNextLogRecord(nextRecord, results));
  CF::ErrorNumberType errorNumber = CF::CF_NOTSET;
  std::string message;
  const CommunicationWatch watch;
  const uint32_t received = member_.call(domainManager, errorNumber, message, results);
  // The refused call the record is written for; the search's own reads come with its verdict.
  const VerdictBasis provoked = watch.calls();

  const uint32_t refused = judgeRefusal({member_.exceptionRequirement},
                                        DomainManagerStatusTable::kInvalidObjectReference, received,
                                        watch, member_.notRaised, member_.otherException, results);
  if (refused == 0) {
    checkExceptionMessage(member_.messageAnnouncement, message, results,
                          member_.emptyMessageWarning);
    if (log.present && 0 == logStatus) {
      results << CLogMsg::INF << member_.logAnnouncement;
      logStatus.push(reportLogSearch(
          results, member_.logRequirement,
          validateDomainManagerLogRecord(nextRecord, member_.logKeywords, kFailureAlarm),
          provoked));
    }
  }
  stepStatus.push(refused);
  // Only a call that returned normally gives notRaised, so a refusal or an unanswered call undoes
  // nothing here. The second condition keeps an empty function from being called, which would
  // throw std::bad_function_call.
  if (refused == member_.notRaised && member_.undoAccepted)
    member_.undoAccepted(domainManager, results);
  stepStatus += logStatus;
  return static_cast<uint32_t>(stepStatus.top());
}
