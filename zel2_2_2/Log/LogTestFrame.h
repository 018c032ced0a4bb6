#pragma once
// What the log tests share beyond NewLogBase: their common parameters (the Log, LogAdmin,
// LogProducer and LogConsumer service names and the delay), the frame of a RunTest that reads them
// and calls the test's body between its banners, and the finding and preparing of the log that
// opens most bodies. Each test gives its own texts; the frame gives the order.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "support/NewLogBase.h"
#include "Utils/CallJudgement.h"
#include "Utils/RefusedCalls.h"

class TestStatus;

struct LogParameters {
  std::string log;
  std::string admin;
  std::string producer;
  std::string consumer;
  unsigned long delay = 0;
};

// The lines a test writes at ERR for a missing field, and for fields beyond its last.
struct LogParameterLines {
  enum class Missing {
    eachLine,    // every missing field writes its line (a missing field leaves all later missing)
    namesFirst,  // a missing Log or LogAdmin name stops the reading at once; the others do not
    stopAtOnce,  // the first missing field stops the reading
  };
  const char* log;
  const char* admin;
  const char* producer;
  const char* consumer;
  const char* delay;  // the fifth field's line (the enable flag's in Log Destroy)
  const char* extra;  // nullptr: fields beyond the last are refused without a line
  Missing missing = Missing::eachLine;
};

struct LogBanner {
  const char* name;
  const char* version;
  const char* date;
};

// The lines of finding the log and making it ready.
struct LogPreparationLines {
  const char* finding;
  const char* found;  // nullptr: none
  const char* verifying;
  const char* ready;
};

class LogTestFrame : public NewLogBase {
 protected:
  // "Error retrieving ... parameter." of the plain and banner forms, "Unexpected parameters in
  // list." for fields beyond the last.
  static const LogParameterLines kRetrievingLines;

  // The four names; stop tells that a missing one ends the reading.
  uint32_t readLogServiceNames(char* params, const LogParameterLines& lines, LogParameters& read,
                               CResultsString& results, bool& stop);
  // The four names and the delay. 0x10009 when a field is missing, 0x1000B when more follow
  // (moreFollow false: the caller reads further fields).
  uint32_t readLogParameters(char* params, const LogParameterLines& lines, LogParameters& read,
                             CResultsString& results, bool moreFollow = false);
  // The last field, after readLogParameters(..., true): 0x1000B with the extra line when more
  // follow.
  uint32_t checkNoMoreParameters(const LogParameterLines& lines, CResultsString& results);

  // The plain and banner forms: the entry trace, the "Start" banner, the parameters, the body when
  // they are complete, the "End" banner on every path, the exit trace.
  uint32_t runBody(const char* operation, char* params, CResultsString& results,
                   const LogParameterLines& lines, const LogBanner* banner,
                   const std::function<uint32_t(const LogParameters&)>& body);

  // getLogInterface and, when it found the log, initLogService, each step pushed onto status and
  // announced with the test's lines. The status of the first step that failed, else 0.
  uint32_t findAndPrepareLog(const LogParameters& parameters, const LogPreparationLines& lines,
                             TestStatus& status, CResultsString& results);

  // The log is restored whenever it was found: what initLogService did not save stays as it is.
  void restoreLog();

  // A verdict on a check made through a call: PASSED when passed; FAILED when the log answered
  // (status is then the call's); no verdict when the log no longer answers. Returns whether
  // a verdict was given. It rests on the calls of the check under way.
  bool reportCheck(const char* requirement, bool passed, uint32_t status, CResultsString& results);
  // A verdict given as it is, on the calls of the check under way.
  void reportOnCheck(const char* requirement, CLogMsg::EReqStatus verdict, CResultsString& results,
                     CLogMsg::EReqType type = CLogMsg::PRIMARY_REQUIREMENT);
  // A verdict judged on calls of its own.
  void reportJudged(const char* requirement, const CallJudgement::Verdict& verdict,
                    CResultsString& results,
                    CLogMsg::EReqType type = CLogMsg::PRIMARY_REQUIREMENT);

  // What a refused call judges, in every log test:
  //  - a call whose answer a check compares (the operation under test, or a read of what it
  //    changed) fails that check, on the calls of the check (reportCheck, fail);
  //  - a call that only supports a check (the set-up's clear and room, a mark or count taken
  //    before the operation under test, a record read back to find the next id, a look of a
  //    wait) judges nothing of the check: the checks its refusal kept from being made get no
  //    verdict, and the requirement of the refused operation itself gets a secondary FAILED
  //    resting on that call alone (judgeStoppingRefusal, once the checks are over);
  //  - a call the check tolerates failing (a count beside a record id, a look of a wait that the
  //    search's own call then judges) is taken out of the check's basis, and its failure named
  //    in a WRN (CallJudgement::warnPassedOver).
  // A call left unanswered judges nothing: the test keeps its status.
  //
  // The run begins: its refusals are watched from now on.
  void beginRun() {
    refusedFrom_ = RefusedCalls::mark();
    judgedOn_ = VerdictBasis();
    earlierChecks_ = VerdictBasis();
  }
  // The checks ended with status, not judged whole: the last call of the checks the radio refused,
  // when no verdict rests on it, gets a secondary FAILED of its operation's requirement.
  void judgeStoppingRefusal(uint32_t status, CResultsString& results);
  // The requirement of a log operation, by its name on the wire; nullptr for one of no log
  // requirement.
  static const char* requirementOf(const std::string& operation);

  // A check begins: the verdicts given from now on rest on the calls the test sends from now on,
  // until the next check begins. The body begins one, and so does a log found and made ready,
  // so that the finding judges nothing.
  void beginCheck() {
    earlierChecks_.add(checkCalls());
    check_ = CommunicationWatch();
    ended_.reset();
    clearNotJudged();
  }
  // The checks are over: what comes next (the log put back) is judged by no verdict.
  void endCheck() {
    if (!ended_) ended_ = check_.calls();
  }
  VerdictBasis checkCalls() const;

 private:
  CommunicationWatch check_;
  std::optional<VerdictBasis> ended_;
  std::size_t refusedFrom_ = 0;
  // The calls the verdicts given so far rest on, and the calls of the checks before this one.
  VerdictBasis judgedOn_;
  VerdictBasis earlierChecks_;
};
