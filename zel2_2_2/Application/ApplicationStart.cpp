// The application passes start on to its assembly controller, once.
#include "support/ApplicationBase.h"
#include "wrappers/ApplicationStatusTable.h"
#include "support/PseudoWaveform.h"
#include "Core.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"

namespace {

namespace pw = pseudo_waveform;

// Checks that one start() on the application raises the controller's start counter by exactly one.
// The counter is read, the controller set to normal mode, start() called and the counter read
// again, in that order. OE0127 is reported only when both reads succeeded and the start was
// answered; an earlier exit returns its code without a verdict.
class ApplicationStart : public ApplicationBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    return runWithoutParameters(params, results,
                                [this](CResultsString& r) { return applicationStart(r); });
  }

 private:
  uint32_t applicationStart(CResultsString& results) {
    results << CLogMsg::INF << "Get the PseudoWaveform Application.\n";
    if (const uint32_t code = findPseudoWaveform(application, results)) return code;
    // The controller's counters read before the call; the call and the read after it below.
    const CommunicationWatch beforeRead;
    results << CLogMsg::INF << "Get the Assembly Controller COUNTER on the Application.\n";
    CORBA::ULong before = 0;
    if (const uint32_t code = queryCounter(application, pw::kStartCounter, before, results)) {
      results << CLogMsg::ERR
              << "Could NOT get the Assembly Controller COUNTER on the Application.\n";
      return code;
    }
    results << CLogMsg::INF << "Retrieving and verifying the Operational status of the \n"
            << "Assembly Controller Application is NORMAL.\n";
    // Taken before the mode is set, so the verdict rests on the counter read and not on the mode
    // change.
    const VerdictBasis counterBefore = beforeRead.calls();
    // A controller left in PSEUDO_START_ERROR mode would refuse the start, so normal mode is set
    // first.
    if (const uint32_t code = setAssemblyControllerMode(
            application, PsuedoOperationMode::PSEUDO_NORMAL_MODE, results)) {
      results << CLogMsg::ERR << "The Operational State of the Assembly Controller \n"
              << "is not set to NORMAL.";
      LogErrorMessage(code, results);
      return code;
    }

    results << CLogMsg::INF << "Call start() on the Application.\n";
    const CommunicationWatch watch;
    const uint32_t status = application.start(results);
    if (status != 0) {
      LogErrorMessage(status, results);
      // Without an answer nothing can be judged. A start that was refused goes on to the counter
      // check.
      if (noAnswer(status, watch)) return status;
    }
    CORBA::ULong after = 0;
    if (const uint32_t code = queryCounter(application, pw::kStartCounter, after, results))
      return code;
    // With 4 read before, only 5 passes: 4 means the start was not counted, 6 that it was counted
    // twice.
    const uint32_t counter = checkCounter(pw::kStartCounter, after, before + 1, results);
    const uint32_t result = checkCallAndCounter(
        status != 0 ? ApplicationStatusTable::kStartFailed : 0, counter, results);
    CallJudgement::report(
        results, "OE0127",
        CallJudgement::verdictOf(result == 0).restsOn(counterBefore).restsOn(watch));
    return result;
  }
};

const TestRegistrar<ApplicationStart> reg("Application start", {"OE0127"});

}  // namespace
