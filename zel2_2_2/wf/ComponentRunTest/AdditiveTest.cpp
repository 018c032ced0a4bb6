// Each compliant component of the waveform, called with the inputs of each of its PRF tests and
// one property more, raises UnknownProperties naming that property.
#include <climits>
#include <cstdlib>

#include "TestRegistrar.h"
#include "wrappers/TestableObjectStatusTable.h"
#include "Utils/CommunicationWatch.h"
#include "wf/ComponentRunTest/AppRunTestBase.h"
#include "wf/ComponentRunTest/CRTUtilities.h"
#include "wrappers/ComponentRunTestStatusTable.h"

namespace {

using Codes = ComponentRunTestStatusTable;

// The id travels as a 32-bit long would carry it: ids above 2147483647 go as 2147483647.
CORBA::ULong clampedTestId(const std::string& text) {
  // Base 0 lets the text choose its notation: "0x10" is 16, "010" is 8 and "10" is 10. Text that
  // starts with no number gives 0, and a number too large for long long comes back as its limit,
  // which the next lines then clamp.
  long long id = std::strtoll(text.c_str(), nullptr, 0);
  if (id > INT_MAX) id = INT_MAX;
  if (id < INT_MIN) id = INT_MIN;
  // Negative ids keep their 32-bit pattern, so "-1" is sent as 4294967295, while "3000000000" has
  // been cut to 2147483647 above.
  return static_cast<CORBA::ULong>(static_cast<CORBA::Long>(id));
}

// The base class calls testComponent once for each component to be tested; the verdicts go into
// the inherited tally and the returned status only tells whether something went wrong.
class AdditiveTest : public AppRunTestBase {
 protected:
  void getInfo(std::string& title, std::string& version, std::string& date,
               std::set<std::string>& reqs) override {
    title = "Additive Test";
    version = "0.1";
    date = "Nov 2006";
    // These names are the ones the base class adds to the tally, so a requirement recorded below
    // has to be in this set.
    reqs = {"AP0080", "AP0083", "AP0086", "AP0087"};
  }

  // Makes one runTest call for each test id and sorts the answer four ways: unanswered, no
  // exception, another exception, or UnknownProperties. The first and third end the component's
  // test, the other two go on to the next id. The status keeps the first fault found, and a later
  // good answer does not reset it.
  uint32_t testComponent(ComponentInfo& component, CResultsString& results) override {
    const std::string& id = component.componentId;
    TestableObjectInterface testable;
    bool invoked = false;
    uint32_t status = CRTUtilities::reportError(getTestableObject(testable, component, results),
                                                "Failed to get object reference.", results);
    std::vector<TestElement> tests;
    if (status == 0) {
      printDataProcedure(results);
      status = loadComponentTestData(tests, component, results);
    }
    if (status == 0) {
      printCallProcedure(results);
      results << "Testing component " << id << " "
              << "with " << static_cast<unsigned int>(tests.size()) << " test cases.\n";
      for (TestElement& test : tests) {
        // Added to the test's own inputs, so the component receives everything it knows plus one
        // id. judgeUnknownProperties looks for the same text "65000"; the two must be changed
        // together.
        test.inputValues.push_back(CRTUtilities::undefinedLongInput("65000", "zel_invalid_id"));
        CF::Properties values;
        for (const SimpleElement& input : test.inputValues)
          input.appendToPropertySeq(values, results);
        const CORBA::ULong testId = clampedTestId(test.id);
        // Set before the call, so that a call that fails still counts as made and the block after
        // the loop does not report missing test data.
        invoked = true;
        results << CLogMsg::INF << "Invoking runTest() on component " << id << " "
                << "with test id " << testId << " "
                << "and " << values.length() << " "
                << "input properties (one extra).\n";
        // Made anew for each test id, right before the call, so that it tells about this runTest
        // and not about earlier ones.
        const CommunicationWatch watch;
        CF::Properties invalid;
        const uint32_t code = testable.runTest(testId, values, invalid, results);
        // Without an answer there is nothing to judge, so this comes before the code is read as a
        // verdict. Every requirement is recorded untested for the component, even if earlier test
        // ids passed.
        if (watch.unanswered()) {
          recordUntestedForAll(id);
          if (status == 0) status = code;
          break;
        }
        // A normal return means the additional input was accepted without complaint. AP0080 and
        // AP0087 get no record for this id, and the remaining ids are still tried.
        if (code == 0) {
          tally.recordFailed("AP0083", id);
          tally.recordFailed("AP0086", id);
          if (status == 0) status = Codes::kNoException;
          results << CLogMsg::ERR << "Test of component " << id << " failed on test id " << testId
                  << "\n"
                  << " Expected an exception, but none thrown.\n";
          continue;
        }
        if (code != TestableObjectStatusTable::kUnknownProperties) {
          tally.recordFailed("AP0086", id);
          // The component's test ends here: what its earlier test ids showed of the other
          // requirements is not all of its tests.
          for (const char* requirement : {"AP0080", "AP0083", "AP0087"})
            tally.recordUntested(requirement, id);
          if (status == 0) status = Codes::kWrongException;
          results << CLogMsg::ERR << "Component '" << id << "' threw "
                  << "an unknown exception, instead of UnknownProperties "
                  << "as expected.\n Aborting test of this component.\n";
          results << CLogMsg::DBG << "  FAIL SCA_TAG_AP0086\n";
          break;
        }
        judgeUnknownProperties(id, testId, invalid, status, results);
      }
    }
    // Reached without a call when the reference or the test data could not be had, or when the
    // test list is empty. Only the empty list arrives with status 0, and it becomes kNoTestData.
    if (!invoked) {
      if (status == 0) status = Codes::kNoTestData;
      recordUntestedForAll(id);
      results << CLogMsg::INF << "Component " << id << " was not able to be tested at all.\n";
    }
    return status;
  }

 private:
  // Called only once the exception is known to be UnknownProperties, which settles three
  // requirements by itself. AP0087 depends on the list: {65000} passes, while an empty list,
  // {65000, 65000} and {65000, 7} fail. The caller's status changes only if it is still 0.
  void judgeUnknownProperties(const std::string& id, CORBA::ULong testId,
                              const CF::Properties& invalid, uint32_t& status,
                              CResultsString& results) {
    for (const char* requirement : {"AP0080", "AP0083", "AP0086"})
      tally.recordPassed(requirement, id);
    results << CLogMsg::INF << "Component '" << id << "' "
            << "threw UnknownProperties exception "
            << "on test id " << testId << " as expected.\n";
    results << CLogMsg::DBG << "  PASS SCA_TAG_AP0080, SCA_TAG_AP0083, & SCA_TAG_AP0086\n";
    // The list must name the unknown input, once, and none of the known ones given with it.
    CORBA::ULong named = 0;
    bool namesOther = false;
    for (CORBA::ULong i = 0; i < invalid.length(); ++i) {
      // The ids are compared as text, and the values that came with them play no part.
      const bool unknown = std::string(invalid[i].id.in()) == "65000";
      if (unknown) ++named;
      namesOther = namesOther || !unknown;
    }
    if (namesOther)
      results << CLogMsg::ERR << "runTest's UnknownProperties named inputs other than 65000, the "
              << "only one given that the test does not know.\n";
    else if (named > 1)
      results << CLogMsg::ERR << "runTest's UnknownProperties named 65000 " << named
              << " times; it was given once.\n";
    if (named == 1 && !namesOther) {
      tally.recordPassed("AP0087", id);
      results << CLogMsg::INF << "Component " << id << " passed back invalid item in exception.\n";
      results << CLogMsg::DBG << "  PASS SCA_TAG_AP0087\n";
      return;
    }
    tally.recordFailed("AP0087", id);
    if (status == 0) status = Codes::kExceptionWithoutData;
    // The other two ways to fail have had their error line above; a list with only foreign ids
    // gets both that line and this one.
    if (named == 0)
      results << CLogMsg::ERR << "Component " << id << " did NOT pass back the invalid item in the"
              << " exception as expected.\n";
    results << CLogMsg::DBG << "  FAIL SCA_TAG_AP0087\n";
  }

  static void printCallProcedure(CResultsString& results) {
    results << CLogMsg::INF << "\n"
            << "\n--------------------------------------------------------------"
            << "\nTEST PROCEDURE STEP #3"
            << "\nThe subsequent operations will not be run if there are no test"
            << "\nproperties (test ids) defined for this component."
            << "\nFor each test in the list:"
            << "\n  a. Add an additional id/value pair to the"
            << "\n     testValues parameter and call runTest()."
            << "\n--------------------------------------------------------------"
            << "\n\n";
  }
};

// Constructed during static initialisation. The requirement list repeats the four names of
// getInfo, and a change to one belongs in the other as well.
const TestRegistrar<AdditiveTest> reg("RunTest Application Additional Parameters",
                                      {"AP0080", "AP0083", "AP0086", "AP0087"});

}  // namespace
