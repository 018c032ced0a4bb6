// configure of a property the assembly controller does not know comes back from the application
// as the controller's InvalidConfiguration, naming that property alone, with its message.
#include "Application/ApplicationExceptionTest.h"
#include "support/PseudoWaveform.h"
#include "Core.h"
#include "wrappers/PropertySetStatusTable.h"
#include "support/PseudoModeUtils.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"

namespace {

namespace pw = pseudo_waveform;

// Supplies the call and the log lines for the exception test it derives from. call() stores what
// the exception carried in invalid_ and message_; passedOnUnchanged() and raised() judge those
// members, so they mean something only after call() has run.
class ApplicationConfigureInvalidConfiguration : public ApplicationExceptionTest {
 public:
  // The status given here is the one an InvalidConfiguration comes back as; OE0128 is the
  // requirement that notRaised() says has failed.
  ApplicationConfigureInvalidConfiguration()
      : ApplicationExceptionTest(
            {pw::kConfigureCounter, false, PsuedoOperationMode::PSEUDO_NORMAL_MODE,
             PropertySetStatusTable::kInvalidConfiguration, "OE0127", "OE0128", "OE0128", true}) {}

 protected:
  uint32_t call(CResultsString& results) override {
    CF::Properties properties;
    // The length has to be set before the element is touched, since indexing does not grow a CORBA
    // sequence. The value stays an empty Any: the unknown id is what should be refused.
    properties.length(1);
    properties[0].id = pw::kInvalidProperty;
    // This form of configure also hands back the exception's message, which raised() needs.
    return application.configure(properties, invalid_, message_, results);
  }

  // The controller refuses the unknown property alone: the exception passed on names it alone.
  uint32_t passedOnUnchanged(CResultsString& results) override {
    return passedOnNamingOnly(invalid_, pw::kInvalidProperty, "InvalidConfiguration", results);
  }

  // Judges the message apart from the list of properties: C009 passes or fails on the message
  // alone, and the code is returned, so a wrong text counts although it is logged as a warning.
  uint32_t raised(CResultsString& results) override {
    // Built on the same application that was configured, so the message is checked against the
    // waveform that raised it.
    PseudoModeUtils controller(application);
    const uint32_t code =
        controller.verifyMessage(message_, "PW InvalidConfiguration Exception", results);
    if (code != 0) results << CLogMsg::WRN << "Failed to get the expected error message.\n";
    CallJudgement::report(results, "C009", CallJudgement::verdictOf(code == 0).restsOn(callMade));
    return code;
  }

  void findFailed(CResultsString& results) override {
    results << CLogMsg::ERR << "ERROR: attempting to retrieve the Pseudo Waveform Application.\n";
  }
  // Logs the code that explains the failure, then reuses the line for an application that was not
  // found.
  void countersFailed(uint32_t code, CResultsString& results) override {
    LogErrorMessage(code, results);
    findFailed(results);
  }
  void beforeCall(CResultsString& results) override {
    results << CLogMsg::INF << "Successfully retreieved the APPLICATION counter.\n"
            << "Will now Call the Application configure() with the configProperties object id set "
               "to = "
            << pw::kInvalidProperty << endl;
  }
  void notRaised(CResultsString& results) override {
    results << CLogMsg::ERR
            << "The INVALID CONFIGRATION was not corrected returned as expected. Consequently, "
               ":OE0128 has failed.\n"
            << "In the effort to determine the problem, Kivo will check the Application counters "
               "for validity.\n";
  }
  void finalCountersFailed(uint32_t code, CResultsString& results) override {
    LogErrorMessage(code, results);
    results << CLogMsg::ERR
            << "Kivo was unable to retreieve the Assembly Controller \n configuration counter and "
               "the Assembly Controller Exception \ncounter \n";
  }
  // The two counts are left unnamed because this test logs that they were read, not what they
  // were.
  void beforeAnalysis(CORBA::ULong, CORBA::ULong, CResultsString& results) override {
    results << CLogMsg::INF
            << "Kivo retrieved both counters (AssemblyController's Configure \nand Exception "
               "Counters).\n";
  }
  // Logged when the counters do not settle the cause. As an example of reading them, a configure
  // count going from 4 to 5 while the exception count stays at 2 is the case of one counter
  // moving.
  void analysisFailed(CResultsString& results) override {
    results << CLogMsg::ERR << "Kivo was unable to determine the Failure cause.\n"
            << "If neither counter incremented, then the call did not propagate \n"
            << "to the PseudoWaveform from the CF::Application.\n"
            << "HOWEVER, If both counters incremented, then the exception did not \n"
            << "propagate from the CF::Application back to the Kivo.\n"
            << "ADDITIONALLY, If only one counter was incremented, then the problem is an \n"
            << "internal error in the PseudoWaveform.\n"
            << "Regardless, Kivo is unable to determine the cause of the error.\n"
            << "consequently, a manual assessment is needed to determine \n"
            << "the final result of this requirements.\n";
  }

 private:
  // Filled by call() and read by the checks after it; both belong to the same exception, so they
  // must be set by the same configure.
  CF::Properties invalid_;
  std::string message_;
};

// Two requirements are listed because raised() reports C009 itself, beside the OE0128 handed to
// the base class.
const TestRegistrar<ApplicationConfigureInvalidConfiguration> reg(
    "Application configure InvalidConfiguration", {"OE0128", "C009"});

}  // namespace
