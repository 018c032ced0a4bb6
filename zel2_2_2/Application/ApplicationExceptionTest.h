#pragma once
// The procedure of the Application tests that provoke an exception of the assembly controller and
// expect it back from the application unchanged: read the call and exception counters, put the
// controller into the member's failure mode when it has one, make the call, and judge the answer.
// When the exception did not come, the counters read again tell whether the call never reached
// the controller or the exception was lost on its way back. The mode is put back on every path.
//
// A member names its counters, mode, expected status and requirements, makes its call, and adds
// its own checks of what the exception carries and its own lines at the points of the procedure.
#include <cstdint>

#include "support/ApplicationBase.h"
#include "Utils/CallJudgement.h"

class ApplicationExceptionTest : public ApplicationBase {
 public:
  struct Member {
    const char* callCounter;
    bool changesMode;
    Mode mode;  // while the call is made, when changesMode
    uint32_t expected;
    const char* callRequirement;       // of the counter analysis (secondary)
    const char* exceptionRequirement;  // of the counter analysis
    // PASSED when the exception came.
    const char* verdictRequirement;
    // FAILED when it did not; otherwise the counter analysis alone judges its absence.
    bool failsWithoutException;
    // Whether the application must have passed the call on to the controller, whose call counter
    // then shows the exception that came back is the controller's: not so where the application
    // may answer on its own, nor where the counters' own reads move the counter.
    bool passesCallOn = true;
  };

  explicit ApplicationExceptionTest(const Member& member);

  uint32_t RunTest(char* params, CResultsString& results) override;

 protected:
  // The call under test; its wrapper's status.
  virtual uint32_t call(CResultsString& results) = 0;
  // The expected exception came: whether it is the controller's as the controller raised it, with
  // the content the station knows the controller gives it (the verdict requirement is judged by
  // it); 0 when it is, else the code that says what differs.
  virtual uint32_t passedOnUnchanged(CResultsString&) { return 0; }
  // The expected exception came: what it carries, judged by the member; 0 when it is right.
  virtual uint32_t raised(CResultsString&) { return 0; }

  // The member's lines at the points of the procedure.
  virtual void findFailed(CResultsString&) {}
  virtual void countersFailed(uint32_t code, CResultsString& results);
  virtual void beforeCall(CResultsString&) {}
  virtual void notRaised(CResultsString&) {}
  virtual void finalCountersFailed(uint32_t code, CResultsString& results);
  virtual void beforeAnalysis(CORBA::ULong, CORBA::ULong, CResultsString&) {}
  virtual void analysisFailed(CResultsString&) {}

  // Whether an exception's invalid properties name exactly the one property sent; when not, the
  // count or the id found is written at DBG.
  static bool namesOnly(const CF::Properties& invalid, const char* id, CResultsString& results);
  // The configure refusals passed on: the list must name the unknown id alone, as the
  // controller's does; otherwise an ERR line and 0xB0031.
  static uint32_t passedOnNamingOnly(const CF::Properties& invalid, const char* id,
                                     const char* exception, CResultsString& results);
  // What StartError and StopError carry: OE0128 as the verdict requirement's (whether the
  // controller's exception came through), and the error number CF_EXDEV (errorNumberRequirement);
  // 0 or 0xC0035.
  uint32_t judgeErrorNumber(CF::ErrorNumberType received, const char* errorNumberRequirement,
                            CResultsString& results);

  // The call under test, which the members' verdicts on what it raised rest on.
  VerdictBasis callMade;
  CORBA::ULong initialCalls = 0;
  CORBA::ULong initialExceptions = 0;
  // The first read of the counters.
  VerdictBasis countersBefore;
  // Whether the expected exception that came is the controller's, on what it rests.
  CallJudgement::Verdict passedOn = CallJudgement::Verdict::None;

 private:
  uint32_t procedure(CResultsString& results);
  // After the expected exception came: the controller's call counter one up on its first read,
  // else verdict FAILED (the application raised it without the controller) or, the counter
  // unread, no verdict.
  uint32_t judgeCounted(CallJudgement::Verdict& verdict, CResultsString& results);
  uint32_t judgeMissingException(uint32_t check, CResultsString& results);

  const Member member_;
};
