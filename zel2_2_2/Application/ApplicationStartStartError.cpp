// A StartError the assembly controller raises (its PSEUDO_START_ERROR mode) comes back from the
// application's start unchanged, with its error number.
#include "Application/ApplicationExceptionTest.h"
#include "support/PseudoWaveform.h"
#include "Core.h"
#include "wrappers/ResourceStatusTable.h"
#include "TestRegistrar.h"

namespace {

namespace pw = pseudo_waveform;

// Provokes a StartError from the application's start() and judges the error number it carries.
// call() stores the number in errorNumber_, and raised() passes it to judgeErrorNumber under
// OE0099. The constructor gives the base class the controller mode and the expected status code.
class ApplicationStartStartError : public ApplicationExceptionTest {
 public:
  ApplicationStartStartError()
      : ApplicationExceptionTest({pw::kStartCounter, true, PsuedoOperationMode::PSEUDO_START_ERROR,
                                  ResourceStatusTable::kStartError, "OE0127", "OE0128", "OE0105",
                                  true}) {}

 protected:
  uint32_t call(CResultsString& results) override {
    results << CLogMsg::INF << "Call start() on the Application.\n";
    // Required by this overload of start(); the text is not judged.
    std::string message;
    return application.start(errorNumber_, message, results);
  }

  uint32_t raised(CResultsString& results) override {
    return judgeErrorNumber(errorNumber_, "OE0099", results);
  }

 private:
  // Starts as CF_NOTSET so that raised() has a defined value to judge even if start() stores none.
  CF::ErrorNumberType errorNumber_ = CF::CF_NOTSET;
};

const TestRegistrar<ApplicationStartStartError> reg("Application start StartError",
                                                    {"OE0128", "OE0099", "OE0105"});

}  // namespace
