// configure of one property the assembly controller knows and one it does not comes back from the
// application as the controller's PartialConfiguration, naming the unknown one: an exception with
// a list of its own is not the controller's passed on.
#include "Application/ApplicationExceptionTest.h"
#include "support/PseudoWaveform.h"
#include "Core.h"
#include "wrappers/PropertySetStatusTable.h"
#include "TestRegistrar.h"

namespace {

namespace pw = pseudo_waveform;

// Mixes a property that can be set with one that cannot, which is what separates a partial refusal
// from an invalid one. call() keeps the refused list for passedOnUnchanged(), and beforeAnalysis()
// keeps the final counts for analysisFailed().
class ApplicationConfigurePartialConfiguration : public ApplicationExceptionTest {
 public:
  // The settings match those of the InvalidConfiguration test but for the expected status.
  ApplicationConfigurePartialConfiguration()
      : ApplicationExceptionTest(
            {pw::kConfigureCounter, false, PsuedoOperationMode::PSEUDO_NORMAL_MODE,
             PropertySetStatusTable::kPartialConfiguration, "OE0127", "OE0128", "OE0128", true}) {}

 protected:
  uint32_t call(CResultsString& results) override {
    CF::Properties properties;
    // Both elements must exist before they are indexed. If the known property were dropped,
    // nothing in the list could be configured and the refusal would no longer be partial.
    properties.length(2);
    properties[0].id = "PW_KIVO_BOOLEAN";
    // The from_boolean wrapper is needed because CORBA lets Boolean share a C++ type with other
    // basic types, so a bare bool does not reliably say which one the Any should hold.
    properties[0].value <<= CORBA::Any::from_boolean(true);
    properties[1].id = pw::kInvalidProperty;
    // This form of configure returns the refused properties without a message, so this test judges
    // no message text.
    return application.configure(properties, invalid_, results);
  }

  // The controller refuses the unknown property alone: the exception passed on names it alone.
  uint32_t passedOnUnchanged(CResultsString& results) override {
    // PW_KIVO_BOOLEAN turning up in the list is a failure too, since the list must name the
    // unknown property alone.
    return passedOnNamingOnly(invalid_, pw::kInvalidProperty, "PartialConfiguration", results);
  }

  void findFailed(CResultsString& results) override {
    results << CLogMsg::ERR
            << "Could NOT retrieve/locate the PW Application within the Domain MGR's sequence.\n";
  }
  void beforeCall(CResultsString& results) override {
    results << CLogMsg::INF
            << "Call configure() setting the first sequence configProperties object id to "
               "PW_KIVO_BOOLEAN and value to true, and the second configProperties object id to "
               "PW_INVALID_PROPERTY.\n";
  }
  void notRaised(CResultsString& results) override {
    results << CLogMsg::ERR
            << "The Expected or correct Partial Configuration ERROR was NOT \nrecevied. Therefore, "
               "OE0128\nhas failed the requirement. Kivo will attempt to identify \nthe root cause "
               "of the error.\n";
  }
  void finalCountersFailed(uint32_t code, CResultsString& results) override {
    LogErrorMessage(code, results);
    results << CLogMsg::ERR
            << "Kivo was unable to retreive the counters for the Assembly \ncontroller's "
               "configuration and exception. Consequently, \nKivo is unable to determine the root "
               "cause of the problem.\n";
  }
  // Besides logging the counts, this saves them: analysisFailed() is given no counts of its own
  // and prints the saved ones.
  void beforeAnalysis(CORBA::ULong calls, CORBA::ULong exceptions,
                      CResultsString& results) override {
    results << CLogMsg::INF << "The Assembly controllers Configuration counter is: \n"
            << calls << "The Assembly controllers Exception counter is: \n"
            << exceptions;
    // Has to happen before analysisFailed() runs, or that would print the zeros these members
    // start with.
    finalCalls_ = calls;
    finalExceptions_ = exceptions;
  }
  // Sets the initial counts beside the final ones so that a reader can work out the case.
  // Configure going from 4 to 5 and exceptions from 2 to 3 means both moved, which is the second
  // case listed.
  void analysisFailed(CResultsString& results) override {
    results << CLogMsg::ERR << "Kivo was unable to determine the Exception Failure cause.\n"
            << "In an attempt to check the counters, Kivo can narrow the cause of the problem. \n"
            << "1. If neither counter incremented, then the call did not propagate \n"
            << "   to the PseudoWaveform from the CF::Application. \n"
            << "2. If both counters incremented, then the exception did not \n"
            << "   propagate from the CF::Application back to the Kivo. \n"
            << "3. If only one counter was incremented, then the problem is an \n"
            << "   internal error in the PseudoWaveform.\n\n\n"
            << "The Initial Configuration counter is : " << initialCalls
            << "The Final Configuration counter is : " << finalCalls_
            << "The Initial Exception counter is : " << initialExceptions
            << "The Final Exception counter is : " << finalExceptions_ << endl;
  }

 private:
  // Holds the properties the exception named, from call() until passedOnUnchanged() compares them.
  CF::Properties invalid_;
  CORBA::ULong finalCalls_ = 0;
  CORBA::ULong finalExceptions_ = 0;
};

// OE0128 stands alone here, as no verdict on a message is reported.
const TestRegistrar<ApplicationConfigurePartialConfiguration> reg(
    "Application configure PartialConfiguration", {"OE0128"});

}  // namespace
