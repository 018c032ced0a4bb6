// The application passes stop on to its assembly controller, once, and once stopped still takes
// configure, query and start.
#include "support/ApplicationBase.h"
#include "wrappers/ApplicationStatusTable.h"
#include "support/PseudoWaveform.h"
#include "Core.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"
#include "Utils/TestTrace.h"

namespace {

namespace pw = pseudo_waveform;
using Codes = ApplicationStatusTable;

// Checks that one stop() raises the controller's stop counter by exactly one, then that the
// stopped application still takes other calls. applicationStop() reads the counter, sets normal
// mode, stops the application, reads the counter again and reports OE0127. If the stop was
// accepted, checkCallsAfterStop() follows and reports OE0704 on its own calls. The two verdicts
// are independent, but the test returns a single code, the counter part's first.
class ApplicationStop : public ApplicationBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    // Parameters are refused before the application is looked up or called.
    if (unexpectedParameters(params, results)) {
      LogErrorMessage(kCoreTooManyParameters, results);
      return kCoreTooManyParameters;
    }
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    const uint32_t result = applicationStop(results);
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return result;
  }

 private:
  uint32_t applicationStop(CResultsString& results) {
    results << CLogMsg::INF << "Locating the Application in the DomainMgr's \n"
            << "Application sequence using the Pseudo Waveform.\n";
    if (const uint32_t code = findPseudoWaveform(application, results)) return code;
    // The controller's counters read before the call; the call and the read after it below.
    const CommunicationWatch beforeRead;
    CORBA::ULong before = 0;
    if (const uint32_t code = queryCounter(application, pw::kStopCounter, before, results)) {
      results << CLogMsg::ERR << "Unable to access the Assembly Controller's STOP Counter. \n"
              << "Application sequence using the Pseudo Waveform.\n";
      return code;
    }
    // Fixes the basis for the first counter read here, leaving the mode change below out of it.
    const VerdictBasis counterBefore = beforeRead.calls();
    if (const uint32_t code = setAssemblyControllerMode(
            application, PsuedoOperationMode::PSEUDO_NORMAL_MODE, results)) {
      results << CLogMsg::ERR << "Unable to SET the Assembly Controller's OPERATION MODE. \n"
              << "to the PSEUDO NORMAL MODE of the Pseudo Waveform.\n";
      return code;
    }

    results << CLogMsg::INF << "Call stop() on the Application.\n";
    const CommunicationWatch watch;
    const uint32_t status = application.stop(results);
    if (status != 0) {
      results << CLogMsg::ERR << "Unable to STOP the Application!!!. \n"
              << "Will check the COUNTERS to determine the cause for the failure.\n";
      LogErrorMessage(status, results);
      // A stop left unanswered ends the test with no verdict; a refused one still has its counter
      // compared.
      if (noAnswer(status, watch)) return status;
    }
    CORBA::ULong after = 0;
    if (const uint32_t code = queryCounter(application, pw::kStopCounter, after, results)) {
      results << CLogMsg::ERR
              << "Unable to access or retrieve the Assembly Controller's Counter. \n"
              << "Application sequence using the Pseudo Waveform.\n";
      return code;
    }
    // Having read 2 before the stop, only 3 passes; both 2 and 4 fail.
    const uint32_t counter = checkCounter(pw::kStopCounter, after, before + 1, results);
    const uint32_t result =
        checkCallAndCounter(status != 0 ? Codes::kStopFailed : 0, counter, results);
    if (result != 0) {
      results << CLogMsg::ERR << "Unable to access or retrieve the Counter results. \n"
              << "Consequently, OE0704 can not be fully tested in it's entirity.\n";
      LogErrorMessage(result, results);
    }
    CallJudgement::report(
        results, "OE0127",
        CallJudgement::verdictOf(result == 0).restsOn(counterBefore).restsOn(watch));
    // After a refused stop the application cannot be taken as stopped, so the later calls would
    // show nothing and OE0704 gets no verdict.
    if (status != 0) return result;
    const uint32_t afterStop = checkCallsAfterStop(results);
    // If the stop was accepted but the counter is wrong, the later calls are still made and
    // judged, yet the counter's code is the one returned.
    return result != 0 ? result : afterStop;
  }

  // A stopped application takes configure, query and start. The first refused call's code; a
  // call left unanswered judges nothing, but never hides a refusal.
  uint32_t checkCallsAfterStop(CResultsString& results) {
    results << CLogMsg::INF << "Since the STOP call was successful, \n"
            << "will verify subsquent calls to configure, \n"
            << "query and start operations are NOT inhibited by the \n"
            << "stop.\n";
    uint32_t refused = 0;
    uint32_t unanswered = 0;
    // Whether the call was taken; a refusal the radio answered is noted under its code.
    auto taken = [&](uint32_t code, const CommunicationWatch& watch, uint32_t failure) {
      if (code == 0) return true;
      // Sorts a failed call into one of two slots, each keeping its first entry. With configure
      // unanswered and query and start both refused, unanswered holds configure's code and refused
      // holds kQueryFailed, which is what the function returns.
      if (noAnswer(code, watch)) {
        if (unanswered == 0) unanswered = code;
      } else if (refused == 0) {
        refused = failure;
      }
      return false;
    };
    // Sets the normal mode the controller was already given before the stop, so the configure
    // changes nothing the later calls depend on.
    CF::Properties mode;
    mode.length(1);
    mode[0].id = pw::kOperationMode;
    mode[0].value <<= PsuedoOperationMode::PSEUDO_NORMAL_MODE;
    results << CLogMsg::DBG << "Calling configure() after stop().\n";
    // Spans all three calls as the basis of the OE0704 verdict, while each call's own watch only
    // tells a refusal from a missing answer.
    const CommunicationWatch afterStop;
    const CommunicationWatch configureWatch;
    if (!taken(application.configure(mode, results), configureWatch, Codes::kConfigureFailed)) {
      results << CLogMsg::ERR << "Need to CONFIGURE the call after a SUCCESSFUL stop. \n "
              << "Unfortunately, this Failed the call to configure() after the "
              << "call to stop(), therefore, OE0704 has failed..\n";
    } else {
      results << CLogMsg::INF << "Passed the call to configure().\n";
    }
    // Only the id is filled in. The value answered is not compared; it matters only that the query
    // is taken.
    CF::Properties query;
    query.length(1);
    query[0].id = pw::kOperationMode;
    results << CLogMsg::DBG << "Calling query() after stop().\n";
    const CommunicationWatch queryWatch;
    if (!taken(application.query(query, results), queryWatch, Codes::kQueryFailed)) {
      results << CLogMsg::ERR << "Failed call to query() after the call to stop().\n";
    } else {
      results << CLogMsg::DBG << "Passed the call to query().\n";
    }
    results << CLogMsg::DBG << "Calling start() after stop().\n";
    // Start comes last because it ends the stopped state that the configure and query checks need.
    const CommunicationWatch startWatch;
    if (!taken(application.start(results), startWatch, Codes::kStartFailed)) {
      results << CLogMsg::ERR << "Failed call to start() after the call to stop().\n";
    } else {
      results << CLogMsg::DBG << "Passed the call to start().\n";
    }
    // No verdict when calls went unanswered and none was refused. A single refusal is enough to
    // fail OE0704, whatever else went unanswered.
    if (refused == 0 && unanswered != 0) return unanswered;
    CallJudgement::report(results, "OE0704",
                          CallJudgement::verdictOf(refused == 0).restsOn(afterStop));
    return refused;
  }
};

const TestRegistrar<ApplicationStop> reg("Application stop", {"OE0127", "OE0704"});

}  // namespace
