#include "Log/LogTestFrame.h"

#include "Core.h"
#include "CoreStatusCodes.h"
#include "Utils/CallJudgement.h"
#include "Utils/TestStatus.h"
#include "Utils/TraceScope.h"
#include "Utils/TestTrace.h"

const LogParameterLines LogTestFrame::kRetrievingLines = {
    "Error retrieving Log Service name parameter.\n",
    "Error retrieving LogAdmin Service name parameter.\n",
    "Error retrieving LogProducer Service name parameter.\n",
    "Error retrieving LogConsumer Service name parameter.\n",
    "Error retrieving logServiceDelay parameter.\n",
    "Unexpected parameters in list.\n"};

uint32_t LogTestFrame::readLogServiceNames(char* params, const LogParameterLines& lines,
                                           LogParameters& read, CResultsString& results,
                                           bool& stop) {
  using Missing = LogParameterLines::Missing;
  struct Field {
    std::string* text;
    const char* line;
    bool stops;
  };
  const Field names[] = {
      {&read.log, lines.log, lines.missing != Missing::eachLine},
      {&read.admin, lines.admin, lines.missing != Missing::eachLine},
      {&read.producer, lines.producer, lines.missing == Missing::stopAtOnce},
      {&read.consumer, lines.consumer, lines.missing == Missing::stopAtOnce},
  };
  uint32_t status = 0;
  stop = false;
  bool first = true;
  for (const Field& field : names) {
    const uint32_t got = getStringParameter(*field.text, first ? params : nullptr);
    first = false;
    if (got == 0) continue;
    results << CLogMsg::ERR << field.line;
    status = got;
    stop = field.stops;
    if (stop) break;
  }
  return status;
}

uint32_t LogTestFrame::readLogParameters(char* params, const LogParameterLines& lines,
                                         LogParameters& read, CResultsString& results,
                                         bool moreFollow) {
  bool stop = false;
  const uint32_t status = readLogServiceNames(params, lines, read, results, stop);
  if (stop) return status;
  unsigned long delay = 0;
  if (const uint32_t got = getIntegerParameter(&delay, nullptr)) {
    results << CLogMsg::ERR << lines.delay;
    return got;
  }
  read.delay = delay;
  if (status != 0 || moreFollow) return status;
  return checkNoMoreParameters(lines, results);
}

uint32_t LogTestFrame::checkNoMoreParameters(const LogParameterLines& lines,
                                             CResultsString& results) {
  if (checkParameterEnd(nullptr)) return 0;
  if (lines.extra) results << CLogMsg::ERR << lines.extra;
  return kCoreTooManyParameters;
}

uint32_t LogTestFrame::runBody(const char* operation, char* params, CResultsString& results,
                               const LogParameterLines& lines, const LogBanner* banner,
                               const std::function<uint32_t(const LogParameters&)>& body) {
  const TraceScope trace(std::string(operation) + "::RunTest", __FILE__, __LINE__, results);
  if (banner)
    ZelUtils::printTestBanner("Start", banner->name, banner->version, banner->date, results);
  LogParameters parameters;
  uint32_t status = readLogParameters(params, lines, parameters, results);
  beginCheck();
  if (status == 0) status = body(parameters);
  if (banner)
    ZelUtils::printTestBanner("End", banner->name, banner->version, banner->date, results);
  return status;
}

uint32_t LogTestFrame::findAndPrepareLog(const LogParameters& parameters,
                                         const LogPreparationLines& lines, TestStatus& status,
                                         CResultsString& results) {
  results << CLogMsg::INF << lines.finding;
  if (const int found = status.push(
          static_cast<int>(getLogInterface(parameters.log, parameters.admin, parameters.producer,
                                           parameters.consumer, parameters.delay))))
    return static_cast<uint32_t>(found);
  if (lines.found) results << CLogMsg::INF << lines.found;
  results << CLogMsg::INF << lines.verifying;
  if (const int prepared = status.push(static_cast<int>(initLogService(results))))
    return static_cast<uint32_t>(prepared);
  results << CLogMsg::INF << lines.ready;
  beginCheck();
  return 0;
}

void LogTestFrame::restoreLog() {
  endCheck();
  if (adminReady) resetLogToPretestConditions();
}

bool LogTestFrame::reportCheck(const char* requirement, bool passed, uint32_t status,
                               CResultsString& results) {
  if (!passed && !logAnswered(status)) {
    results << CLogMsg::ERR << "The Log Service no longer answers; " << requirement
            << " cannot be judged.\n";
    return false;
  }
  CallJudgement::report(results, requirement,
                        CallJudgement::verdictOf(passed).restsOn(checkCalls()));
  return true;
}

VerdictBasis LogTestFrame::checkCalls() const {
  VerdictBasis judged;
  const VerdictBasis all = ended_ ? *ended_ : check_.calls();
  for (const RadioCall& call : all.calls) {
    bool informational = false;
    for (const RadioCall& told : notJudged().calls) informational = informational || told == call;
    if (!informational) judged.add(call);
  }
  return judged;
}

void LogTestFrame::reportOnCheck(const char* requirement, CLogMsg::EReqStatus verdict,
                                 CResultsString& results, CLogMsg::EReqType type) {
  if (verdict != CLogMsg::PASSED && verdict != CLogMsg::FAILED) {
    results.ReportReq(type, requirement, verdict);
    return;
  }
  CallJudgement::report(results, requirement,
                        CallJudgement::verdictOf(verdict == CLogMsg::PASSED).restsOn(checkCalls()),
                        type);
}
