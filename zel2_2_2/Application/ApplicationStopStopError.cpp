// A StopError the assembly controller raises (its PSEUDO_STOP_ERROR mode) comes back from the
// application's stop unchanged, with its error number.
#include "Application/ApplicationExceptionTest.h"
#include "support/PseudoWaveform.h"
#include "Core.h"
#include "wrappers/ResourceStatusTable.h"
#include "TestRegistrar.h"

namespace {

namespace pw = pseudo_waveform;

// Provokes a StopError from the application's stop() and judges the error number that arrives with
// it. The base class is given the controller mode and expected status; call() puts the number in
// errorNumber_, from where raised() hands it to judgeErrorNumber under OE0100.
class ApplicationStopStopError : public ApplicationExceptionTest {
 public:
  ApplicationStopStopError()
      : ApplicationExceptionTest({pw::kStopCounter, true, PsuedoOperationMode::PSEUDO_STOP_ERROR,
                                  ResourceStatusTable::kStopError, "OE0127", "OE0128", "OE0103",
                                  true}) {}

 protected:
  uint32_t call(CResultsString& results) override {
    results << CLogMsg::INF << "Call stop() on the Application.\n";
    // This overload of stop() takes a message too, which is dropped here.
    std::string message;
    return application.stop(errorNumber_, message, results);
  }

  uint32_t raised(CResultsString& results) override {
    return judgeErrorNumber(errorNumber_, "OE0100", results);
  }

 private:
  // Initialised to CF_NOTSET so that a stop() storing no number leaves raised() a defined value.
  CF::ErrorNumberType errorNumber_ = CF::CF_NOTSET;
};

const TestRegistrar<ApplicationStopStopError> reg("Application stop StopError",
                                                  {"OE0128", "OE0100", "OE0103"});

}  // namespace
