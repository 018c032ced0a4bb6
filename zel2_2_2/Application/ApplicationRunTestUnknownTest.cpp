// runTest refused by the assembly controller (its PSEUDO_UNKNOWN_TEST mode) comes back from the
// application as the controller's UnknownTest.
#include "Application/ApplicationExceptionTest.h"
#include "support/PseudoWaveform.h"
#include "Core.h"
#include "TestRegistrar.h"
#include "wrappers/TestableObjectStatusTable.h"

namespace {

namespace pw = pseudo_waveform;

// Provokes an UnknownTest refusal of runTest by sending the usual test id and values while the
// controller is in its refusing mode. The base class gets the mode, counter and expected status
// from the constructor; this class adds only the call and its log line, with no check of its own
// on the exception's content.
class ApplicationRunTestUnknownTest : public ApplicationExceptionTest {
 public:
  ApplicationRunTestUnknownTest()
      : ApplicationExceptionTest(
            {pw::kRunTestCounter, true, PsuedoOperationMode::PSEUDO_UNKNOWN_TEST,
             TestableObjectStatusTable::kUnknownTest, "OE0127", "OE0128", "OE0128", true}) {}

 protected:
  uint32_t call(CResultsString& results) override {
    CF::Properties values = runTestValues();
    // Needed as runTest's argument only; whatever it holds afterwards is dropped and not judged.
    CF::Properties invalid;
    return application.runTest(pw::kRunTestId, values, invalid, results);
  }

  void beforeCall(CResultsString& results) override {
    results << CLogMsg::INF
            << "Call runTest() with testid = PW_INTERFACE_TEST, the testValues.id = "
               "PW_RUNTEST_PARAM_VALUE and the testValues.value = PW_RUNTEST_INPUT_VALUE.\n";
  }
};

const TestRegistrar<ApplicationRunTestUnknownTest> reg("Application runTest UnknownTest",
                                                       {"OE0128"});

}  // namespace
