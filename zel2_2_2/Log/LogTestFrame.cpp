/*
 * Reads the common parameters, runs a test's body between its banners and decides which calls each
 * verdict rests on. runBody drives the sequence: parameters, start of the run and of a check, the
 * body, then a last look for a refused call that no verdict covers. A body usually calls
 * findAndPrepareLog first, reports through reportCheck or reportOnCheck, and calls restoreLog when
 * its checks are over. The verdict methods share the record of calls already judged, which keeps
 * judgeStoppingRefusal from failing the same call again.
 */
#include "Log/LogTestFrame.h"

#include <algorithm>
#include <map>

#include "Core.h"
#include "CoreStatusCodes.h"
#include "Utils/CallJudgement.h"
#include "Utils/TestStatus.h"
#include "Utils/TraceScope.h"
#include "Utils/TestTrace.h"

// Leaves missing at its default, eachLine: a list that ends after two names gives the LogProducer,
// LogConsumer and delay lines.
const LogParameterLines LogTestFrame::kRetrievingLines = {
    "Error retrieving Log Service name parameter.\n",
    "Error retrieving LogAdmin Service name parameter.\n",
    "Error retrieving LogProducer Service name parameter.\n",
    "Error retrieving LogConsumer Service name parameter.\n",
    "Error retrieving logServiceDelay parameter.\n",
    "Unexpected parameters in list.\n"};

// Reads the names in list order and returns the status of the last one that failed, or 0. The
// caller must look at stop as well, because a failure alone does not end the reading.
uint32_t LogTestFrame::readLogServiceNames(char* params, const LogParameterLines& lines,
                                           LogParameters& read, CResultsString& results,
                                           bool& stop) {
  using Missing = LogParameterLines::Missing;
  struct Field {
    std::string* text;
    const char* line;
    bool stops;
  };
  // The third column turns the Missing mode into a flag for each name: eachLine sets none,
  // namesFirst sets the first two, stopAtOnce sets all four.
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
    // Only the first call hands over the list; nullptr continues behind the field read last. The
    // delay and the end check rely on the same position, so the order of these reads is the order
    // of the fields.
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
  // Returning here also keeps the delay's line from being written.
  if (stop) return status;
  unsigned long delay = 0;
  // Tried even when a name was missing, so that the delay's line is written too; its status then
  // replaces the name's.
  if (const uint32_t got = getIntegerParameter(&delay, nullptr)) {
    results << CLogMsg::ERR << lines.delay;
    return got;
  }
  read.delay = delay;
  // A failed name still has to be returned here, as the delay's read does not look at it. With
  // moreFollow the end check is left to the caller, who reads further fields first.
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
  // Both are called even when the parameters failed, because judgeStoppingRefusal runs on every
  // path and counts refusals from the mark set here.
  beginRun();
  beginCheck();
  if (status == 0) status = body(parameters);
  // Comes after the body, so all its verdicts are known, and may add a FAILED line but leaves
  // status as it is.
  judgeStoppingRefusal(status, results);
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
  // Moves the calls of the finding and preparing to the earlier checks: later verdicts do not rest
  // on them, yet judgeStoppingRefusal still sees them.
  beginCheck();
  return 0;
}

void LogTestFrame::restoreLog() {
  // Has to come before the reset, whose calls would otherwise join the basis of a verdict reported
  // afterwards.
  endCheck();
  if (adminReady) resetLogToPretestConditions();
}

bool LogTestFrame::reportCheck(const char* requirement, bool passed, uint32_t status,
                               CResultsString& results) {
  // Whether the log answered is asked only for a failed check; a passed one is reported whatever
  // status holds.
  if (!passed && !logAnswered(status)) {
    results << CLogMsg::ERR << "The Log Service no longer answers; " << requirement
            << " cannot be judged.\n";
    return false;
  }
  reportJudged(requirement, CallJudgement::verdictOf(passed).restsOn(checkCalls()), results);
  return true;
}

// Takes the calls frozen by endCheck, or those made up to now while the check is open, and drops
// the ones set apart. With calls A, B and C and B set apart, the basis is A and C.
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
  // Any other verdict is written without a basis and does not mark its calls as judged.
  if (verdict != CLogMsg::PASSED && verdict != CLogMsg::FAILED) {
    results.ReportReq(type, requirement, verdict);
    return;
  }
  reportJudged(requirement,
               CallJudgement::verdictOf(verdict == CLogMsg::PASSED).restsOn(checkCalls()), results,
               type);
}

void LogTestFrame::reportJudged(const char* requirement, const CallJudgement::Verdict& verdict,
                                CResultsString& results, CLogMsg::EReqType type) {
  // Verdicts have to pass through here: a call missing from judgedOn_ could get a second,
  // secondary FAILED at the end of the run.
  judgedOn_.add(verdict.basis());
  CallJudgement::report(results, requirement, verdict, type);
}

// Looks for the last refused call among those of all checks. If set_max_size and then
// get_current_size were refused and write_record was accepted, the search from the back stops at
// get_current_size, and OE0700-C183 fails unless a verdict already rests on that call.
void LogTestFrame::judgeStoppingRefusal(uint32_t status, CResultsString& results) {
  if (status == 0 || !logAnswered(status)) return;
  // What was only read to be shown, or looked at in a wait, is no call of the check's; a call
  // some verdict rests on was judged there (an allowed refusal passed).
  VerdictBasis checks = earlierChecks_;
  checks.add(checkCalls());
  const std::vector<RadioCall> checked = checks.calls;
  const std::vector<RadioCall> refused = RefusedCalls::since(refusedFrom_).calls;
  const auto judged = [&](const RadioCall& call) {
    return std::find(judgedOn_.calls.begin(), judgedOn_.calls.end(), call) !=
           judgedOn_.calls.end();
  };
  const auto stopping =
      std::find_if(checked.rbegin(), checked.rend(), [&](const RadioCall& call) {
        return std::find(refused.begin(), refused.end(), call) != refused.end();
      });
  // Only the last refused call counts: when it is already judged, earlier refusals are not looked
  // at.
  if (stopping == checked.rend() || judged(*stopping)) return;
  const RadioCall last = *stopping;
  const char* const requirement = requirementOf(last.operation);
  if (requirement == nullptr) return;
  results << CLogMsg::ERR << "The log refused " << last.operation << ", on which the test's "
          << "checks rest: " << requirement << " fails, the checks left get no verdict.\n";
  // The basis holds this one call, so the other calls of the check do not weigh on the verdict.
  VerdictBasis basis;
  basis.add(last);
  reportJudged(requirement, CallJudgement::Verdict::Failed.restsOn(basis), results,
               CLogMsg::SECONDARY_REQUIREMENT);
}

const char* LogTestFrame::requirementOf(const std::string& operation) {
  // Keys must match the operation name of the recorded call exactly; an operation without a row
  // gets no secondary verdict.
  static const std::map<std::string, const char*> kRequirements = {
      {"get_max_size", "OE0700-C182"},
      {"get_current_size", "OE0700-C183"},
      {"set_max_size", "OE0700-C185"},
      {"get_n_records", "OE0700-C186"},
      {"get_log_full_action", "OE0700-C187"},
      {"set_log_full_action", "OE0700-C189"},
      {"get_availability_status", "OE0700-C192"},
      {"get_administrative_state", "OE0700-C193"},
      {"set_administrative_state", "OE0700-C195"},
      {"get_operational_state", "OE0700-C199"},
      {"get_record_id_from_time", "OE0700-C201"},
      {"retrieve_records", "OE0700-C203"},
      {"retrieve_records_by_level", "OE0700-C208"},
      {"retrieve_records_by_producer_id", "OE0700-C214"},
      {"retrieve_records_by_producer_name", "OE0700-C220"},
      {"write_records", "OE0700-C226"},
      {"write_record", "OE0700-C231"},
      {"clear_log", "OE0700-C236"},
      {"destroy", "OE0700-C238"},
  };
  const auto found = kRequirements.find(operation);
  return found == kRequirements.end() ? nullptr : found->second;
}
