// The application does not pass initialize on to its assembly controller: the factory initialized
// the components when it created the application.
#include "support/ApplicationBase.h"
#include "wrappers/ApplicationStatusTable.h"
#include "support/PseudoWaveform.h"
#include "Core.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"

namespace {

namespace pw = pseudo_waveform;
using Codes = ApplicationStatusTable;

class ApplicationInitialize : public ApplicationBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    if (unexpectedParameters(params, results)) return kCoreTooManyParameters;
    if (const uint32_t code = findPseudoWaveform(application, results)) return code;
    // The controller's counter read before the call; the call and the read after it below.
    const CommunicationWatch beforeRead;
    CORBA::ULong before = 0;
    if (const uint32_t code = queryCounter(application, pw::kInitializeCounter, before, results))
      return code;
    const VerdictBasis counterBefore = beforeRead.calls();
    if (const uint32_t code = setAssemblyControllerMode(
            application, PsuedoOperationMode::PSEUDO_NORMAL_MODE, results))
      return code;

    results << CLogMsg::INF << "Call initialize() on the Application.\n";
    const CommunicationWatch watch;
    const uint32_t status = application.initialize(results);
    if (status != 0) LogErrorMessage(status, results);
    // A radio that left the call unanswered has shown nothing of where it went.
    if (noAnswer(status, watch)) return status;
    CORBA::ULong after = 0;
    if (const uint32_t code = queryCounter(application, pw::kInitializeCounter, after, results))
      return code;

    uint32_t result = 0;
    if (checkCounter(pw::kInitializeCounter, after, before, results) != 0) {
      results << CLogMsg::ERR
              << "The counter incremented therefore the CF::Application did send the call to the "
                 "PseudoWaveform.\n";
      result = Codes::kCallNotSent;
    } else if (status != 0) {
      results << CLogMsg::INF
              << "The counter did not increment therefore the CF::Application did not send the "
                 "call to the PseudoWaveform as expected.\n";
      result = Codes::kInitializeForwarded;
    } else {
      results << CLogMsg::DBG << "The counter did not increment as expected.\n";
    }
    CallJudgement::report(
        results, "OE0129",
        CallJudgement::verdictOf(result == 0).restsOn(counterBefore).restsOn(watch));
    return result;
  }
};

const TestRegistrar<ApplicationInitialize> reg("Application initialize", {"OE0129"});

}  // namespace
