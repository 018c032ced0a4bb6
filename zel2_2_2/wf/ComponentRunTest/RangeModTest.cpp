// Each compliant component of the waveform, called with one input of each ranged PRF test just
// above and then just below its range, raises UnknownProperties naming that input.
#include "TestRegistrar.h"
#include "wrappers/TestableObjectStatusTable.h"
#include "Utils/CommunicationWatch.h"
#include "wf/ComponentRunTest/AppRunTestBase.h"
#include "wf/ComponentRunTest/CRTUtilities.h"
#include "wrappers/ComponentRunTestStatusTable.h"

namespace {

using Codes = ComponentRunTestStatusTable;

// These values are passed on unchanged as the selector of appendOutOfRangeToPropertySeq, so they
// cannot be renumbered here alone.
constexpr int kAboveRange = 0;
constexpr int kBelowRange = 1;

// One bound on one input is enough: a test whose only limit is a rangeMax on its second input
// counts as ranged.
bool hasRange(const TestElement& test) {
  for (const SimpleElement& input : test.inputValues)
    if (!input.rangeMin.empty() || !input.rangeMax.empty()) return true;
  return false;
}

// Sends each ranged test of a component two requests, one per side of the range, and records the
// outcome by requirement in the inherited tally. testComponent loads the tests and obtains the
// object, testRanges builds and sends the two requests, fillOutOfRange spoils one input, and
// invokeOutOfRange judges the reply. The id of the spoiled input travels from fillOutOfRange to
// invokeOutOfRange, because AP0087 is judged by comparing it with the ids in the exception.
// Whatever cannot be tried or is not answered is recorded as untested.
class RangeModTest : public AppRunTestBase {
 protected:
  void getInfo(std::string& title, std::string& version, std::string& date,
               std::set<std::string>& reqs) override {
    title = "Range Modify Test";
    version = "0.1";
    date = "Jan 2007";
    // The registrar at the end lists the same five ids, and invokeOutOfRange names them one by
    // one, so a change to the set has to be made in all three places.
    reqs = {"AP0080", "AP0083", "AP0084", "AP0086", "AP0087"};
  }

  // Returns the first nonzero code, but goes on through the remaining tests after a failure so
  // that each ranged one is tried.
  uint32_t testComponent(ComponentInfo& component, CResultsString& results) override {
    const std::string& id = component.componentId;
    printDataProcedure(results);
    std::vector<TestElement> tests;
    uint32_t status = 0;
    TestableObjectInterface testable;
    // Stays false on every path where no range was reached: tests not loaded, none defined, no
    // object reference, or no test with a range. The single check near the end then records the
    // component as untested for all of them.
    bool ranged = false;
    // The assignments inside the conditions are intended: a nonzero status enters the branch that
    // reports it, and 0 lets the chain go on to the next step.
    if ((status = loadComponentTestData(tests, component, results)) != 0) {
      // Said, with the component untested.
    } else if (tests.empty()) {
      results << CLogMsg::INF << "Could not find any test information for component " << id << "\n"
              << "  Marking component as untested.\n";
      status = Codes::kNoModifiableData;
    } else if ((status = getTestableObject(testable, component, results)) != 0) {
      results << CLogMsg::ERR << "Failed to obtain reference to a testable object for " << id
              << "\n";
    } else {
      printRangeProcedure(results);
      for (const TestElement& test : tests) {
        if (!hasRange(test)) {
          results << CLogMsg::WRN << "Component " << id << " with test case id of " << test.id
                  << " has no ranges to test.\n";
          continue;
        }
        // Set before the calls are made, because from here on testRanges and invokeOutOfRange do
        // the recording themselves.
        ranged = true;
        printModifyProcedure(results);
        const uint32_t code = testRanges(id, testable, test, results);
        if (status == 0) status = code;
      }
      // With no ranged test no call was made and status is still 0, so this assignment hides no
      // earlier error.
      if (!ranged) {
        results << CLogMsg::INF << "No test cases for " << id << " "
                << " define a range.  Component is UNTESTED.\n";
        status = Codes::kNoModifiableData;
      }
    }
    if (!ranged) recordUntestedForAll(id);
    results << CLogMsg::INF << "\nEnd testing component " << id << "\n";
    return status;
  }

 private:
  // Makes the above-range call and then the below-range call. The second is tried whatever the
  // first gave, and the first nonzero code is returned.
  uint32_t testRanges(const std::string& componentId, TestableObjectInterface& testable,
                      const TestElement& test, CResultsString& results) {
    const CORBA::ULong testId = CRTUtilities::testIdOf(test);
    uint32_t first = 0;
    for (const int selector : {kAboveRange, kBelowRange}) {
      // Built afresh for each side, so the value set above the range is not sent again along with
      // the one below it.
      CF::Properties values;
      std::string outOfRangeId;
      const bool placed =
          fillOutOfRange(selector, values, test.inputValues, outOfRangeId, results);
      results << CLogMsg::INF << "Invoking runTest on " << componentId << " with a test id of "
              << testId
              << (selector == kAboveRange ? " and an input sequence with an above-range value.\n"
                                          : " and an input sequence with a below-range value.\n")
              << "Expect to catch an CF::UnknownProperties exception.\n";
      // A call whose values are all valid would judge a correct component by a wrong request.
      if (!placed) {
        results << CLogMsg::WRN << "No value outside a range could be set for test id " << testId
                << "; the call is not made and the component is UNTESTED.\n";
        recordUntestedForAll(componentId);
        continue;
      }
      const uint32_t code =
          invokeOutOfRange(componentId, testId, outOfRangeId, testable, values, results);
      if (first == 0) first = code;
    }
    return first;
  }

  // outOfRangeId: the input given the value outside its range.
  static bool fillOutOfRange(int selector, CF::Properties& values,
                             const std::vector<SimpleElement>& inputs, std::string& outOfRangeId,
                             CResultsString& results) {
    // At most one input is put out of range, so that the component's answer can be tied to one id.
    // Inputs are offered in order until one takes the value, and those after it are added with
    // valid values. If the second of three is the first to accept, outOfRangeId is the second's id
    // and the third goes in unchanged.
    bool placed = false;
    for (const SimpleElement& input : inputs) {
      if (placed) {
        if (input.appendToPropertySeq(values, results) != 0)
          results << CLogMsg::DBG << "Had a problem setting a valid property to sequence.\n";
        continue;
      }
      // A return of 0 means that the value was set. Anything else leaves placed false, and the
      // next input is tried.
      placed = input.appendOutOfRangeToPropertySeq(selector, values, results) == 0;
      if (placed) outOfRangeId = input.id;
      if (!placed)
        results << CLogMsg::INF << "No out of range value set for type " << input.type << "\n";
    }
    if (!placed)
      results << CLogMsg::WRN << "Failed to set an appropriate invalid value in sequence!\n"
              << "Test Results are likely invalid.\n";
    return placed;
  }

  // Judges the reply in a fixed order: no answer, no exception, the wrong exception, and last the
  // ids inside the right one. Each stage relies on the earlier ones having returned.
  uint32_t invokeOutOfRange(const std::string& componentId, CORBA::ULong testId,
                            const std::string& outOfRangeId, TestableObjectInterface& testable,
                            CF::Properties& values, CResultsString& results) {
    const CommunicationWatch watch;
    CF::Properties invalid;
    const uint32_t code = testable.runTest(testId, values, invalid, results);
    // An unanswered call proves nothing about the component, so it is recorded as untested before
    // the code is looked at.
    if (watch.unanswered()) {
      recordUntestedForAll(componentId);
      return code;
    }
    if (code == 0) {
      // A normal return fails these three only; AP0080 and AP0087 get no entry on this path. A
      // wrong exception, below, fails everything in requirements.
      for (const char* requirement : {"AP0083", "AP0084", "AP0086"})
        tally.recordFailed(requirement, componentId);
      results << CLogMsg::ERR << "Test of component " << componentId << " FAILED on test id "
              << testId << " because no exception was "
              << "caught [or presumably, thrown].\n";
      return Codes::kNoException;
    }
    if (code != TestableObjectStatusTable::kUnknownProperties) {
      for (const std::string& requirement : requirements)
        tally.recordFailed(requirement, componentId);
      results << CLogMsg::ERR << "Component " << componentId << " FAILED on test id " << testId
              << " because an unknown exception was thrown/caught.\n";
      return Codes::kWrongException;
    }
    // Passed as soon as the exception is the right one, whatever it lists. Only AP0087 depends on
    // the ids checked next.
    for (const char* requirement : {"AP0080", "AP0083", "AP0084", "AP0086"})
      tally.recordPassed(requirement, componentId);
    results << CLogMsg::INF << "Component " << componentId << " threw an UnknownProperties "
            << "exception on test id " << testId << " as expected.\n";
    // The list is judged by its entries: the input given out of its range, once, and no input
    // that was in range (those are not invalid, whatever their number).
    std::string named;
    // With input A spoiled, a list of A gives 1 and no other, which passes. A, A gives 2, A, B
    // sets namesOther, and an empty list leaves 0; these three fail AP0087.
    CORBA::ULong outOfRangeNamed = 0;
    bool namesOther = false;
    for (CORBA::ULong i = 0; i < invalid.length(); ++i) {
      const std::string id = invalid[i].id.in();
      if (id == outOfRangeId) ++outOfRangeNamed;
      namesOther = namesOther || id != outOfRangeId;
      // Collects the ids in the order received for the messages below, as in "A, B". It plays no
      // part in the verdict.
      named += (named.empty() ? "" : ", ") + id;
    }
    const bool holdsOutOfRange = outOfRangeNamed > 0;
    if (outOfRangeNamed == 1 && !namesOther) {
      tally.recordPassed("AP0087", componentId);
      results << CLogMsg::INF << "Component " << componentId << " for test id " << testId
              << " passed back information in the exception.\n";
      return 0;
    }
    tally.recordFailed("AP0087", componentId);
    results << CLogMsg::ERR << "Component " << componentId << " FAILED on test id " << testId
            << " because the UnknownProperties exception did not pass"
            << " back the invalid parameter.\n";
    // A single correct entry has already returned, so the count here is at least 2. The three
    // messages separate a repeated id, extra ids beside the right one, and the right one missing.
    if (holdsOutOfRange && !namesOther)
      results << CLogMsg::ERR << "runTest's UnknownProperties named " << outOfRangeId << " "
              << outOfRangeNamed << " times: " << named << "; it was given once.\n";
    else if (holdsOutOfRange)
      results << CLogMsg::ERR << "runTest's UnknownProperties named " << named << ": more than "
              << outOfRangeId << ", the only input given out of its range.\n";
    else
      results << CLogMsg::ERR << "runTest's UnknownProperties named "
              << (named.empty() ? std::string("no property") : named) << ", not " << outOfRangeId
              << ", the input given out of its range.\n";
    return Codes::kExceptionWithoutData;
  }

  static void printRangeProcedure(CResultsString& results) {
    results << CLogMsg::INF << "\n"
            << "\n--------------------------------------------------------------"
            << "\nTEST PROCEDURE STEP #3"
            << "\nThe subsequent operations will not be run if there are no test"
            << "\nproperties (test ids) defined for this component or that ranges"
            << "\naren't provided for those that are provided."
            << "\n--------------------------------------------------------------"
            << "\n\n";
  }

  // Printed for each ranged test, while step 3 is printed once per component.
  static void printModifyProcedure(CResultsString& results) {
    results << CLogMsg::INF << "\n"
            << "\n--------------------------------------------------------------"
            << "\nTEST PROCEDURE STEP #4"
            << "\nFor each test in the list which has a range criteria:"
            << "\n  a. Modify the test value make it out of range. Determine the"
            << "\n     value just above the range and the value just below the"
            << "\n     range.  Do this for simple elements of this type: double,"
            << "\n     float, short, long, ulong & ushort. Log a warning message"
            << "\n     stating that a range check can't be performed for a simple"
            << "\n     type of char, string, octet, or objref and continue to the"
            << "\n     next simple element. Call runTest()"
            << "\n--------------------------------------------------------------"
            << "\n\n";
  }
};

const TestRegistrar<RangeModTest> reg("RunTest Application Out of Range Parameters",
                                      {"AP0080", "AP0083", "AP0084", "AP0086", "AP0087"});

}  // namespace
