// Each compliant component of the waveform runs every test its PRF files define: runTest with the
// test's input values raises nothing and answers exactly the result values the PRF expects.

#include "TestRegistrar.h"
#include "wrappers/TestableObjectStatusTable.h"
#include "Utils/ResultsPrintUtils.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/RequirementVerdict.h"
#include "wf/ComponentRunTest/CRTUtilities.h"
#include "wf/ComponentRunTest/ComponentRunTestBase.h"
#include "wrappers/ComponentRunTestStatusTable.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = ComponentRunTestStatusTable;
using TestableCodes = TestableObjectStatusTable;

// All three get the same verdict from reportVerdicts. The registration at the end lists the same
// ids, so the two lists have to be changed together.
const char* const kRequirements[] = {"AP0079", "AP0081", "AP0082"};

// What runTestCases found for one component.
enum class Cases { None, Passed, Failed, Unanswered };

// Tests the components one after another and sorts their ids into four lists, from which the
// summary and the verdict are worked out at the end. The lists overlap: a component that reached
// runTestCases is in testedIds whatever came of it, and may be in one of the other three as well.
// The returned status travels separately and holds the first failure met.
class CorrectRunTest : public ComponentRunTestBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    std::string selection;
    // Each step runs only while the status is 0, which also keeps the parameter reads in their
    // required order.
    uint32_t status = readApplicationName(params, applicationName, results);
    if (status == 0) status = readSelection(selection, results);
    if (status == 0) status = checkNoMoreParameters("Unexpected parameters in list.\n", results);
    if (status == 0) status = CRTUtilities::findApplication(applicationName, results);
    std::vector<ComponentInfo> components;
    // Called whatever the status; with a failure it skips the mount and the search and passes the
    // status back.
    status = findSelectedComponents(status, applicationName, selection, components, results);
    // Started after the component search, so that the calls which merely found the components are
    // not part of the verdict's basis.
    const CommunicationWatch testing;
    if (status == 0)
      status = guarded(
          status, [&] { return testComponents(components, results); }, results);
    // Taken before the unmount below, whose calls would otherwise be counted among those the
    // verdict rests on.
    tested = CRTUtilities::judgedCalls(testing.calls());
    // The unmount is attempted after failures too, so the mount does not outlast the run. Its code
    // becomes the status only if nothing failed earlier.
    if (const uint32_t unmounted = unmountStationFiles(results); status == 0) status = unmounted;
    printSummary(results);
    ZelUtils::printTestBanner("End", "AP0079, AP0081 & AP0082", "0.0.0", "August / September 2006",
                              results);
    return reportVerdicts(status, results);
  }

 private:
  uint32_t testComponents(std::vector<ComponentInfo>& components, CResultsString& results) {
    results << CLogMsg::INF << "Have " << static_cast<unsigned int>(components.size())
            << " components to test.\n";
    ZelUtils::printTestBanner("Start", "AP0079, AP0081 & AP0082", "0.0.0",
                              "August / September 2006", results);
    uint32_t result = 0;
    unsigned int k = 0;
    for (ComponentInfo& component : components) {
      ++k;
      const std::string& id = component.componentId;
      results << CLogMsg::WRN << "((((((((((((((((((((((((((((((((START TEST " << k
              << "))))))))))))))))))))))))))))))))\n";
      results << CLogMsg::DBG << "\nCorrectRunTest for Element " << k << " of "
              << static_cast<unsigned int>(components.size()) << "\n";
      CRTUtilities::dumpComponentInfo(CLogMsg::DBG, "  ", component, results);
      results << CLogMsg::DBG << "Check to see if the component is SCA compliant, as we only "
              << "bother testing SCA compliant components.\n";
      // A component that is not compliant is listed as skipped without setting an error status,
      // unlike the two skips further down.
      if (!component.isSCACompliant(results)) {
        skippedIds.push_back(id);
        results << CLogMsg::WRN << "Component " << id << " is not SCA compliant. Skipping.\n";
        continue;
      }
      results << CLogMsg::DBG << "Component " << id << "is SCA "
              << "compliant. Will attempt to test.\n\nAttempting to "
              << "obtain a reference to the CORBA object with this id.\n";
      TestableObjectInterface testable;
      const uint32_t lookup = CRTUtilities::getTestableObject(component, testable, results);
      if (lookup != 0) {
        // An unreachable component is untested, and the first such failure is the test's status.
        if (result == 0) result = lookup;
        if (lookup == Codes::kNilReference)
          results << CLogMsg::WRN << "+++ could not find object for " << id << "\n";
        skippedIds.push_back(id);
        results << CLogMsg::WRN << "Could not narrow to CF::TestableObject. Aborting "
                << "test.\nComponent" << id << " "
                << "is not testable. Skipping test for component.\n";
        continue;
      }
      results << CLogMsg::DBG << "We have successfully obtained a reference to a "
              << "CORBA Object of type TestableObject.\n";
      results << CLogMsg::DBG << "Merging the properties file data for component " << id << "\n";
      std::vector<TestElement> tests;
      if (CRTUtilities::loadComponentTestData(tests, component, results) != 0) {
        // Running the tests that were read would pass the component on part of its own tests.
        if (result == 0) result = Codes::kNotTested;
        skippedIds.push_back(id);
        continue;
      }
      results << CLogMsg::DBG << "Properties file data for component " << id
              << " has been merged.\n";
      // Set by runTestCases when a call raised or went unanswered, and used below for the
      // unanswered case alone. A failing component is reported through failingIds and leaves
      // result as it is.
      uint32_t code = 0;
      switch (runTestCases(testable, tests, code, results)) {
        case Cases::Failed:
          results << CLogMsg::ERR << "Test Failure in component with id of " << id << "\n";
          CRTUtilities::dumpComponentInfo(CLogMsg::INF, "   ", component, results);
          results << CLogMsg::DBG << __FILE__ << " @ " << __LINE__ << "\n";
          failingIds.push_back(id);
          break;
        case Cases::None:
          noTestIds.push_back(id);
          results << CLogMsg::DBG << "No tests were found for component " << id << "\n";
          break;
        case Cases::Unanswered:
          // The radio left a call unanswered: nothing is known of this component.
          skippedIds.push_back(id);
          if (result == 0) result = code;
          break;
        case Cases::Passed:
          break;
      }
      // Reached by every outcome of the switch. A component without tests is therefore in both
      // noTestIds and testedIds, and an unanswered one in both skippedIds and testedIds; those
      // skipped by continue are not in testedIds.
      testedIds.push_back(id);
    }
    return result;
  }

  // Runs the tests in order. A mismatch is recorded and the next test still runs, while an
  // exception or an unanswered call ends the component's run. code is written in those last two
  // cases only.
  Cases runTestCases(TestableObjectInterface& testable, const std::vector<TestElement>& tests,
                     uint32_t& code, CResultsString& results) {
    if (tests.empty()) {
      results << CLogMsg::DBG << "No tests are defined for this component. Skipping.\n";
      return Cases::None;
    }
    results << CLogMsg::DBG << "This component has " << static_cast<unsigned int>(tests.size())
            << " tests defined."
            << "\nEach one will be used to invoke runTest() on the "
            << "component.\n";
    // A mismatch stays a failure whatever later calls meet.
    RequirementVerdict verdict;
    for (std::size_t i = 0; i < tests.size(); ++i) {
      const TestElement& test = tests[i];
      results << CLogMsg::DBG << "Running test case #" << static_cast<unsigned int>(i) << " of "
              << static_cast<unsigned int>(tests.size()) << "\n"
              << "Loading the input properties sequence...\n";
      // Carries data both ways: it goes into runTest with the inputs and comes back with the
      // results. A new sequence for each test keeps one test's results out of the next one's
      // inputs.
      CF::Properties values;
      for (const SimpleElement& input : test.inputValues)
        input.appendToPropertySeq(values, results);
      results << CLogMsg::DBG << "Input properties successfully loaded.\n";
      const CORBA::ULong testId = CRTUtilities::testIdOf(test);
      results << CLogMsg::INF << "Running Test Id " << testId << "\n";
      results << CLogMsg::DBG << "Expect success, with no exceptions.\n";
      // One watch for each call, so that an unanswered call is tied to the test that made it.
      const CommunicationWatch watch;
      const uint32_t answer = testable.runTest(testId, values, results);
      // Checked before the answer code, since a call the radio did not answer says nothing about
      // the component and must not be counted as a failure.
      if (watch.unanswered()) {
        verdict.unanswered();
        // After an earlier mismatch the component is reported as failed, so the code of the
        // unanswered call is not passed on.
        if (!verdict.isFailed()) code = answer;
        break;
      }
      if (answer != 0) {
        code = answer;
        reportException(code, testId, results);
        verdict.failed();
        break;
      }
      // The warning does not decide anything. An empty answer passes below only if the PRF expects
      // no result values for this test.
      if (values.length() == 0)
        results << CLogMsg::WRN << "Invoking runTest with test id of " << testId << " "
                << "had an empty CF::Properties result.\n"
                << "Manual inspection is advised.\n";
      if (CRTUtilities::matchResultProperties(values, test.resultValues, results)) {
        results << CLogMsg::DBG << "Test Id " << testId << " PASSED.\n" << values << "\n";
        verdict.passed();
        continue;
      }
      verdict.failed();
      results << CLogMsg::ERR << "The runTest invocation completed, but the "
              << "results do not match what is expected.\n";
      results << CLogMsg::WRN << "Test ID = " << testId << "\n" << values << "\n";
    }
    // Failure is asked about first, so a mismatch outweighs a later unanswered call. Whatever is
    // neither failed nor passed is returned as unanswered.
    if (verdict.isFailed()) return Cases::Failed;
    return verdict.isPassed() ? Cases::Passed : Cases::Unanswered;
  }

  // Names the two exceptions that have their own code, and reports every other code as unknown. It
  // only writes the log; the caller records the failure.
  static void reportException(uint32_t code, CORBA::ULong testId, CResultsString& results) {
    if (code == TestableCodes::kUnknownTest || code == TestableCodes::kUnknownProperties) {
      results << CLogMsg::ERR
              << (code == TestableCodes::kUnknownTest
                      ? "Caught CF::TestableObject::UnknownTest unexpectedly!"
                      : "Caught CF::UnknownProperties unexpectedly!")
              << "\n";
      results << CLogMsg::WRN << "Test ID = " << testId << "\n";
    } else {
      results << CLogMsg::ERR << "Caught an unknown exception during test (id=" << testId << ")"
              << "\n  (Not CF::TestableObject::UnknownTest!)"
              << "\n  (Not CF::UnknownProperties!)"
              << "\n";
    }
    results << CLogMsg::DBG << __FILE__ << " @ " << __LINE__ << "\n";
  }

  // The counts overlap and need not add up to the number of components. With one component passed,
  // one failed, one without tests and one unanswered, it shows 1 skipped, 1 failure, 1 without
  // tests and 4 total tested.
  void printSummary(CResultsString& results) {
    results << CLogMsg::INF << "\nrunTest results summary"
            << "\n~~~~~~~~~~~~~~~~~~~~~~~";
    results << CLogMsg::INF << "\n  Valid Test Id Results: (AP0085 AP0079 AP0081)"
            << "\n    " << count(skippedIds) << " skipped"
            << "\n    " << count(failingIds) << " failures"
            << "\n    " << count(noTestIds) << " without tests"
            << "\n    " << count(testedIds) << " total tested"
            << "\n";
    printList(CLogMsg::INF, "  Skipped ComponentIds:", skippedIds, results);
    printList(CLogMsg::INF, "  ComponentIds without tests:", noTestIds, results);
    printList(CLogMsg::INF, "  Failing ComponentIds:", failingIds, results);
    printList(CLogMsg::DBG, "  Tested ComponentIds:", testedIds, results);
  }

  static unsigned int count(const std::vector<std::string>& ids) {
    return static_cast<unsigned int>(ids.size());
  }

  static void printList(CLogMsg::ELevel level, const char* heading,
                        const std::vector<std::string>& ids, CResultsString& results) {
    // An empty list prints nothing, not even its heading.
    if (ids.empty()) return;
    results << level << heading;
    for (const std::string& id : ids) results << level << "\n    " << id;
    results << level << "\n";
  }

  // A failure outweighs skipped components, and a skipped component rules out PASSED. With 2
  // tested, 1 of them without tests and none failing or skipped, the verdict is PASSED; one
  // skipped component in addition makes it UNTESTED with kNotTested.
  uint32_t reportVerdicts(uint32_t status, CResultsString& results) {
    CLogMsg::EReqStatus verdict = CLogMsg::PASSED;
    uint32_t code = 0;
    // Equal sizes mean that no tested component had any tests, because each id in noTestIds is in
    // testedIds too. A failing component is in testedIds but not in noTestIds, so this branch
    // cannot hide a failure.
    if (testedIds.empty() || testedIds.size() == noTestIds.size()) {
      verdict = CLogMsg::UNTESTED;
      code = Codes::kNoTestableComponents;
    } else if (!failingIds.empty()) {
      verdict = CLogMsg::FAILED;
      code = Codes::kComplianceFailed;
    } else if (!skippedIds.empty()) {
      verdict = CLogMsg::UNTESTED;
      code = Codes::kNotTested;
    }
    for (const char* requirement : kRequirements)
      results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, requirement, verdict, tested);
    // An earlier failure, such as an unreachable component, takes precedence over the verdict's
    // code in the return value; the reported verdict is not affected by it.
    return status != 0 ? status : code;
  }

  std::string applicationName;
  // The components' runTest calls, which the verdicts rest on.
  VerdictBasis tested;
  std::vector<std::string> failingIds;
  // Holds components that were passed over and those whose runTest call went unanswered; one entry
  // is enough to withhold PASSED.
  std::vector<std::string> skippedIds;
  std::vector<std::string> noTestIds;
  // Holds every component that reached runTestCases, including those without tests, so its size
  // alone does not show that a test ran.
  std::vector<std::string> testedIds;
};

// Constructed during static initialisation; nothing else refers to it by name.
const TestRegistrar<CorrectRunTest> reg("RunTest Runs Correctly", {"AP0079", "AP0081", "AP0082"});

}  // namespace
