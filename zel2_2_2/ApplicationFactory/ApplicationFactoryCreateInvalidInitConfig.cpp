// create with an initial configuration the application does not know raises
// InvalidInitConfiguration naming that property. The station's test device manager is registered
// for the run: its two devices are the only ones the application can run on.
#include "ApplicationFactory/ApplicationFactoryCreateErrorTest.h"
#include "wrappers/ApplicationFactoryStatusTable.h"
#include "Core.h"
#include "PiloCommon.h"
#include "TestRegistrar.h"

namespace {

using Codes = ApplicationFactoryStatusTable;

// Sent as the property id and later compared with the id the exception carries, so both uses must
// share this one constant.
const char* const kInvalidId = "Not a Valid Configure Id";

class ApplicationFactoryCreateInvalidInitConfig : public ApplicationFactoryCreateErrorTest {
 public:
  // With true as the last argument, the base registers the test device manager before it installs
  // the application and unregisters it after the uninstall.
  ApplicationFactoryCreateInvalidInitConfig()
      : ApplicationFactoryCreateErrorTest("ApplicationFactory create InvalidInitConfiguration",
                                          "ApplicationFactoryCreateInvalidInitConfig",
                                          "/kivoValidApplicationWithDevice.sad.xml", true) {}

 protected:
  // Sends exactly one property, which is what lets judge() demand exactly one back. The
  // assignments stay empty.
  uint32_t buildArguments(CF::Properties& initConfiguration, CF::DeviceAssignmentSequence&,
                          CResultsString& results) override {
    initConfiguration.length(1);
    initConfiguration[0].id = kInvalidId;
    // Inserting a string literal into a CORBA Any stores a copy typed as string, so the value
    // needs no storage that outlives this method.
    initConfiguration[0].value <<= "Not a Valid Configure Value";
    results << CLogMsg::INF << "Creating an initialConfigurationSequence with Id " << kInvalidId
            << "  and value " << initConfiguration[0].value << ".\n"
            << "Calling create with the invalid initialConfigurationSequence.\n";
    return 0;
  }

  // Works in two stages: first whether create refused with the right exception, which goes into
  // main, then whether the exception names the right property, which goes into contents. The
  // second stage is reached only when the first found nothing wrong.
  void judge(Answer& answer, TestStatus& main, TestStatus& contents,
             CResultsString& results) override {
    // Kept, because a non-zero result is both the test for a wrong exception further down and one
    // of the codes pushed for it.
    const uint32_t check = PiloCommon::instance()->checkExpectedStatus(
        Codes::kInvalidInitConfiguration, answer.status, results);
    const CallJudgement::Verdict verdict = CallJudgement::refusalVerdict(
        Codes::kInvalidInitConfiguration, answer.status, answer.watch, results);
    if (verdict == CallJudgement::Verdict::None) {
      main.push(answer.status);
      return;
    }
    // Reported before the branches, so acceptance, a wrong exception and the right one all leave
    // an OE0198 verdict in the results.
    CallJudgement::report(results, "OE0198", verdict);
    if (answer.status == 0) {
      main.push(Codes::kInvalidConfigurationAccepted);
      results << CLogMsg::INF << "No exception received.  Cleaing up by calling releaseObject on "
              << "the application.\n";
      releaseCreated(answer, results);
      return;
    }
    // Two codes are pushed: the one from the comparison and the one that says what it means for
    // this test.
    if (check != 0) {
      main.push(check);
      main.push(Codes::kInvalidConfigurationOtherException);
      return;
    }
    results << CLogMsg::INF
            << "Verify that the invalidInitialConfig contains the property that was invalid.\n";
    const CF::Properties& invalid = answer.invalidProperties;
    // One property was sent, so one must return: a length of 0 gives kNoInvalidProperty, a length
    // of 2 gives kTooManyInvalidProperties, and only a length of 1 goes on to the comparison of
    // ids and an OE0199 verdict.
    if (invalid.length() == 0) {
      contents.push(Codes::kNoInvalidProperty);
    } else if (invalid.length() > 1) {
      contents.push(Codes::kTooManyInvalidProperties);
    } else {
      results << CLogMsg::DBG << "Invalid Initial Configuration is:  Id " << invalid[0].id.in()
              << " Value " << invalid[0].value << ".\n";
      // The conversion to std::string makes this a comparison of text; two char pointers would be
      // compared by address. The value is logged but takes no part in the verdict.
      const bool named = std::string(invalid[0].id.in()) == kInvalidId;
      CallJudgement::report(results, "OE0199",
                            CallJudgement::verdictOf(named).restsOn(answer.call));
      // Goes into contents so that main stays 0 and the log search for the refusal still takes
      // place.
      if (!named) contents.push(Codes::kInvalidPropertyWrong);
    }
  }

  const char* logCheckLine() const override { return "Verifying a FAILURE_ALARM was logged.\n"; }
};

const TestRegistrar<ApplicationFactoryCreateInvalidInitConfig> reg(
    "ApplicationFactory create InvalidInitConfiguration",
    {"OE0187", "OE0198", "OE0199", "OE0259", "OE0259-C052", "OE0299"});

}  // namespace
