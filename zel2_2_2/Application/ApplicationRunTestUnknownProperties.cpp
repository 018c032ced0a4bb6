// runTest refused by the assembly controller (its PSEUDO_UNKNOWN_PROPERTIES mode) comes back from
// the application as the controller's UnknownProperties, naming the test value sent.
#include "Application/ApplicationExceptionTest.h"
#include "support/PseudoWaveform.h"
#include "Core.h"
#include "wrappers/PropertySetStatusTable.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"
#include "wrappers/TestableObjectStatusTable.h"

namespace {

namespace pw = pseudo_waveform;

// Provokes an UnknownProperties refusal of runTest and judges the property list that comes back
// with it. The constructor hands the base class the counter, the controller mode and the expected
// status code. call() sends the test values and leaves the refused ones in invalid_, which
// raised() then compares with what was sent. OE0087 is reported in raised() itself, and its
// verdict rests on callMade.
class ApplicationRunTestUnknownProperties : public ApplicationExceptionTest {
 public:
  ApplicationRunTestUnknownProperties()
      : ApplicationExceptionTest(
            {pw::kRunTestCounter, true, PsuedoOperationMode::PSEUDO_UNKNOWN_PROPERTIES,
             TestableObjectStatusTable::kUnknownProperties, "OE0127", "OE0128", "OE0128", true}) {}

 protected:
  uint32_t call(CResultsString& results) override {
    CF::Properties values = runTestValues();
    return application.runTest(pw::kRunTestId, values, invalid_, results);
  }

  uint32_t raised(CResultsString& results) override {
    results << CLogMsg::INF << "Verify the returned invalidProperties are correct.\n";
    CORBA::ULong value = 0;
    // The length is tested first because the later branches index entry 0. An answer of no
    // entries, or of two, fails here without being read.
    if (invalid_.length() != 1) {
      results << CLogMsg::WRN << "The returned invalidProperties has  an incorrect length.\n";
    } else if (!(invalid_[0].value >>= value)) {
      results << CLogMsg::WRN << "Could not retrieve the value from the invalidProperties.\n";
    } else {
      const std::string id = invalid_[0].id.in();
      // Id and value must both match: the right id with another value falls through to the Failed
      // verdict below.
      if (id == pw::kRunTestParam && value == pw::kRunTestParamValue) {
        CallJudgement::report(results, "OE0087", CallJudgement::Verdict::Passed.restsOn(callMade));
        return 0;
      }
      // Each mismatch is logged separately, so a wrong value under the right id gives only the
      // value lines.
      if (id != pw::kRunTestParam)
        results << CLogMsg::DBG << "Expected invalidProperties id: " << pw::kRunTestParam << "\n"
                << "Received invalidProperties id: " << id << "\n";
      if (value != pw::kRunTestParamValue)
        results << CLogMsg::DBG << "Expected invalidProperties value: "
                << static_cast<CORBA::ULong>(pw::kRunTestParamValue) << "\n"
                << "Received invalidProperties value: " << value << "\n";
      results << CLogMsg::WRN << "The returned invalidProperties are incorrect.\n";
    }
    CallJudgement::report(results, "OE0087", CallJudgement::Verdict::Failed.restsOn(callMade));
    return PropertySetStatusTable::kInvalidPropertiesWrong;
  }

  void beforeCall(CResultsString& results) override {
    results << CLogMsg::INF << "Call runTest() with testid = " << pw::kRunTestId
            << ", the testValues.id = " << pw::kRunTestParam
            << "and the testValues.value = " << static_cast<CORBA::ULong>(pw::kRunTestParamValue)
            << ".\n";
  }

 private:
  // Filled by call() and kept as a member so that raised() can still read it afterwards.
  CF::Properties invalid_;
};

const TestRegistrar<ApplicationRunTestUnknownProperties> reg(
    "Application runTest UnknownProperties", {"OE0128", "OE0087"});

}  // namespace
