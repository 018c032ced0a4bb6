// query of a property the assembly controller does not know comes back from the application as
// the controller's UnknownProperties, naming that property.
#include "Application/ApplicationExceptionTest.h"
#include "support/PseudoWaveform.h"
#include "Core.h"
#include "wrappers/PropertySetStatusTable.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"

namespace {

namespace pw = pseudo_waveform;

// Sends one property id, kInvalidProperty, and checks the list the application hands back. call()
// leaves that list in unknown_ and raised() judges it, both on the same object; the other
// overrides write log text and report no verdict.
class ApplicationQueryUnknownProperties : public ApplicationExceptionTest {
 public:
  ApplicationQueryUnknownProperties()
      : ApplicationExceptionTest({pw::kQueryCounter, false, PsuedoOperationMode::PSEUDO_NORMAL_MODE,
                                  PropertySetStatusTable::kUnknownProperties, "OE0127", "OE0128",
                                  "OE0128", true, false}) {}

 protected:
  uint32_t call(CResultsString& results) override {
    CF::Properties properties;
    // The length has to be set before properties[0] is touched, since indexing a CORBA sequence
    // past its length is undefined. The value stays an empty Any, as a query needs just the id.
    properties.length(1);
    properties[0].id = pw::kInvalidProperty;
    return application.query(properties, unknown_, results);
  }

  // A list that names just kInvalidProperty passes OE0087 and returns 0. Otherwise OE0087 fails
  // and kInvalidPropertiesWrong is returned, so the right exception with a wrong list still gives
  // an error code.
  uint32_t raised(CResultsString& results) override {
    results << CLogMsg::INF << "Verify the returned invalidProperties are correct.\n";
    if (namesOnly(unknown_, pw::kInvalidProperty, results)) {
      CallJudgement::report(results, "OE0087", CallJudgement::Verdict::Passed.restsOn(callMade));
      return 0;
    }
    results << CLogMsg::WRN << "The invalidProperties returned are not correct.\n";
    CallJudgement::report(results, "OE0087", CallJudgement::Verdict::Failed.restsOn(callMade));
    return PropertySetStatusTable::kInvalidPropertiesWrong;
  }

  void beforeCall(CResultsString& results) override {
    results << CLogMsg::INF
            << "Call query() with an invalid configProperty of PW_INVALID_PROPERTY \n";
  }
  void notRaised(CResultsString& results) override {
    results << CLogMsg::ERR
            << "The UNKNOWN properties exceptions was NOT received. \n Therefore, OE0128 has "
               "failed. \nWill not attempt to determine the problem.";
  }
  void finalCountersFailed(uint32_t code, CResultsString& results) override {
    results << CLogMsg::ERR
            << "Upon attempting to determine the error by retrieving. \n the counter, Kivo can not "
               "retrieve counters from the \nAssembly Controller .";
    LogErrorMessage(code, results);
  }

 private:
  // Written by call() and read by raised(), so it means nothing until the query was made.
  CF::Properties unknown_;
};

const TestRegistrar<ApplicationQueryUnknownProperties> reg("Application query UnknownProperties",
                                                           {"OE0128", "OE0087"});

}  // namespace
