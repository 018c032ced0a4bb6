/*
 * Makes one call that should bring back a given exception through the application, and judges
 * where that exception came from. The counters read first, initialCalls and initialExceptions, are
 * the baseline for both outcomes: judgeCounted uses the call counter when the exception came,
 * judgeMissingException uses both counters when it did not. The virtual hooks run at fixed points
 * in between. The fields callMade, countersBefore and passedOn carry findings from earlier steps
 * to later ones, so a hook can rely on them only after procedure() has filled them.
 */
#include "Application/ApplicationExceptionTest.h"

#include "wrappers/ApplicationStatusTable.h"
#include "wrappers/PropertySetStatusTable.h"
#include "support/PseudoWaveform.h"
#include "Core.h"
#include "PiloCommon.h"
#include "support/PseudoModeUtils.h"
#include "Utils/CallJudgement.h"

// The member is copied, but its const char* fields are copied as pointers, so the strings behind
// them must outlive the test, as string literals do.
ApplicationExceptionTest::ApplicationExceptionTest(const Member& member) : member_(member) {}

uint32_t ApplicationExceptionTest::RunTest(char* params, CResultsString& results) {
  return runWithoutParameters(params, results, [this](CResultsString& r) { return procedure(r); });
}

void ApplicationExceptionTest::countersFailed(uint32_t code, CResultsString& results) {
  LogErrorMessage(code, results);
}

void ApplicationExceptionTest::finalCountersFailed(uint32_t code, CResultsString& results) {
  LogErrorMessage(code, results);
}

uint32_t ApplicationExceptionTest::procedure(CResultsString& results) {
  if (const uint32_t code = findPseudoWaveform(application, results)) {
    findFailed(results);
    return code;
  }
  const CommunicationWatch before;
  if (const uint32_t code =
          queryCounters(application, member_.callCounter, pseudo_waveform::kExceptionCounter,
                        initialCalls, initialExceptions, results)) {
    countersFailed(code, results);
    return code;
  }
  countersBefore = before.calls();
  if (member_.changesMode) {
    if (const uint32_t code = setAssemblyControllerMode(application, member_.mode, results))
      return code;
  }

  beforeCall(results);
  // Started after beforeCall() and read right after the call, so callMade covers the call under
  // test and not the counter reads around it.
  const CommunicationWatch watch;
  const uint32_t status = call(results);
  callMade = watch.calls();
  const uint32_t check =
      PiloCommon::instance()->checkExpectedStatus(member_.expected, status, results);
  uint32_t result = 0;
  if (check == 0) {
    // What came back, as the controller's counters read after it may show.
    const CommunicationWatch compared;
    // The content check goes first, and the counter is consulted only when it returns 0, so
    // judgeCounted never overwrites a verdict the content has already decided.
    uint32_t unchanged = passedOnUnchanged(results);
    CallJudgement::Verdict verdict = CallJudgement::verdictOf(unchanged == 0);
    VerdictBasis basis = callMade;
    if (unchanged == 0 && member_.passesCallOn) {
      unchanged = judgeCounted(verdict, results);
      // judgeCounted compares with the first counter read, so the verdict then rests on that read
      // as well as on the call.
      basis.add(countersBefore);
    }
    // Must be set before raised() runs, because an override that uses judgeErrorNumber reports
    // this field.
    passedOn = verdict.restsOn(basis).restsOn(compared);
    CallJudgement::report(results, member_.verdictRequirement, passedOn);
    // What else it carries is an answer of its own, judged whatever the list.
    const uint32_t carried = raised(results);
    // An exception that is not the controller's outranks wrong content: with unchanged 0 and
    // carried 0xC0035 the result is 0xC0035, but a nonzero unchanged wins over both.
    result = unchanged != 0 ? unchanged : carried;
  } else if (noAnswer(status, watch)) {
    // The radio did not answer: nothing of the application's to judge.
    LogErrorMessage(status, results);
    result = status;
  } else {
    result = judgeMissingException(check, results);
  }

  if (member_.changesMode) {
    // The judging helpers return to this point even when they stop early, so an unreadable counter
    // does not skip the restore. A failed restore becomes the result only when everything before
    // it gave 0, so it never hides an earlier code.
    const uint32_t restored =
        setAssemblyControllerMode(application, PsuedoOperationMode::PSEUDO_NORMAL_MODE, results);
    if (result == 0) result = restored;
  }
  return result;
}

uint32_t ApplicationExceptionTest::judgeCounted(CallJudgement::Verdict& verdict,
                                                CResultsString& results) {
  CORBA::ULong calls = 0;
  if (const uint32_t code = application.queryULong(member_.callCounter, calls, results)) {
    // Withdraws the verdict the caller drew from the content, while the read's code still becomes
    // the test's result.
    verdict = CallJudgement::Verdict::None;
    results << CLogMsg::WRN << "The assembly controller's " << member_.callCounter
            << " could not be read (query) after the call: whether the exception is the "
            << "controller's is not known.\n";
    return code;
  }
  // Exactly one more is accepted: with initialCalls 4, a reading of 5 passes, while 4 and 6 both
  // fail.
  if (calls == initialCalls + 1) return 0;
  verdict = CallJudgement::Verdict::Failed;
  results << CLogMsg::ERR << "The assembly controller's " << member_.callCounter << " went from "
          << initialCalls << " to " << calls << ", not one up: the exception the Application "
          << "raised is not the controller's answer to this call.\n";
  return ApplicationStatusTable::kCallNotSent;
}

// The check code is only logged. What is returned is the value the counter analysis writes to
// verdict, or the code of the counter read or analysis that failed first. It runs before
// procedure() restores the mode, so the final counters are read with the failure mode still set.
uint32_t ApplicationExceptionTest::judgeMissingException(uint32_t check, CResultsString& results) {
  notRaised(results);
  if (member_.failsWithoutException)
    CallJudgement::report(results, member_.verdictRequirement,
                          CallJudgement::Verdict::Failed.restsOn(callMade));
  LogErrorMessage(check, results);
  CORBA::ULong finalCalls = 0;
  CORBA::ULong finalExceptions = 0;
  const CommunicationWatch counted;
  if (const uint32_t code =
          queryCounters(application, member_.callCounter, pseudo_waveform::kExceptionCounter,
                        finalCalls, finalExceptions, results)) {
    finalCountersFailed(code, results);
    return code;
  }
  beforeAnalysis(finalCalls, finalExceptions, results);
  unsigned long verdict = 0;
  if (const uint32_t code = analyzeAssemblyControllerCounters(
          application, member_.callCounter, pseudo_waveform::kExceptionCounter, initialCalls,
          initialExceptions, finalCalls, finalExceptions, member_.callRequirement,
          member_.exceptionRequirement, verdict, results, callMade, counted.calls())) {
    analysisFailed(results);
    return code;
  }
  return static_cast<uint32_t>(verdict);
}

uint32_t ApplicationExceptionTest::judgeErrorNumber(CF::ErrorNumberType received,
                                                    const char* errorNumberRequirement,
                                                    CResultsString& results) {
  CallJudgement::report(results, "OE0128", passedOn);
  const bool expected = PseudoModeUtils::verifyErrorNumber(received, CF::CF_EXDEV, results) == 0;
  if (!expected) results << CLogMsg::ERR << "Failed to get the expected error number.\n";
  CallJudgement::report(results, errorNumberRequirement,
                        CallJudgement::verdictOf(expected).restsOn(callMade));
  return expected ? 0 : ApplicationStatusTable::kErrorNumberWrong;
}

bool ApplicationExceptionTest::namesOnly(const CF::Properties& invalid, const char* id,
                                         CResultsString& results) {
  // Checking the count first keeps invalid[0] from being read on an empty list. The same id listed
  // twice is also refused.
  if (invalid.length() != 1) {
    results << CLogMsg::DBG << "Number of invalidProperties expected: 1\n"
            << "Number of invalidProperties returned: " << invalid.length() << "\n";
    return false;
  }
  if (std::string(invalid[0].id.in()) == id) return true;
  results << CLogMsg::DBG << "Expect invalidProperties id: " << id << "\n"
          << "Received invalidProperties id: " << invalid[0].id.in() << "\n";
  return false;
}

uint32_t ApplicationExceptionTest::passedOnNamingOnly(const CF::Properties& invalid,
                                                      const char* id, const char* exception,
                                                      CResultsString& results) {
  results << CLogMsg::INF << "Verify the invalidProperties returned are correct.\n";
  if (namesOnly(invalid, id, results)) return 0;
  results << CLogMsg::ERR << "The " << exception << " the Application passed on does not name "
          << id
          << " alone, as the assembly controller's does: it is not the controller's exception.\n";
  return PropertySetStatusTable::kInvalidPropertiesWrong;
}
