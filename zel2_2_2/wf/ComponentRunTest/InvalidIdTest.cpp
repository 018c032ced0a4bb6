// Each compliant component of the waveform refuses runTest of a test id it does not define, given
// by the operator, with UnknownTest.
#include "wrappers/DomainManagerInterface.h"
#include "TestRegistrar.h"
#include "wrappers/TestableObjectStatusTable.h"
#include "Utils/CommunicationWatch.h"
#include "wf/ComponentRunTest/CRTUtilities.h"
#include "wf/ComponentRunTest/ComponentRunTestBase.h"
#include "wrappers/ComponentRunTestStatusTable.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = ComponentRunTestStatusTable;
using TestableCodes = TestableObjectStatusTable;

// What a component answered to the unknown id.
enum class Answer { UnknownTest, Other, Unanswered };

// Calls runTest with the operator's test id on the selected components and reports AP0085 from how
// they answer. RunTest reads the parameters, finds the application and its components, and hands
// them to testComponents, which puts each component id in exactly one of three lists: passed,
// failed or skipped. Those lists, with the calls counted in tested, are the state shared with
// printSummary and reportVerdict, so both must run after the component loop. The returned status
// is separate from the verdict: it carries the first error met, while the verdict depends on the
// lists alone.
class InvalidIdTest : public ComponentRunTestBase {
 public:
  // Parameters are read in a fixed order: application name, invalid id, component selection, then
  // a check that nothing is left over. Each step runs only while status is 0, so the first failure
  // is the one returned. The banners, summary and verdict are still written after a failure.
  uint32_t RunTest(char* params, CResultsString& results) override {
    std::string name;
    uint32_t invalidId = 0;
    std::string selection;
    uint32_t status = readApplicationName(params, name, results);
    if (status == 0)
      status = CRTUtilities::reportError(getIntegerParameter(&invalidId, nullptr),
                                         "Failed to get Invalid Test Id.", results);
    if (status == 0) status = readSelection(selection, results);
    if (status == 0) status = checkNoMoreParameters("Unexpected parameters in list.\n", results);
    // Cleared whatever the status is, because the verdict is reported on every path. After an
    // early failure the lists must be empty for it to come out as UNTESTED, and ids from a
    // previous run on the same object must not count.
    passedIds.clear();
    failedIds.clear();
    skippedIds.clear();
    ZelUtils::printTestBanner("Start", "AP0085", "1.0.0", "August / September 2006", results);
    if (status == 0) status = findApplication(name, results);
    std::vector<ComponentInfo> components;
    // Takes the status so far and gives back the new one, so it is called without the usual check
    // for 0.
    status = findSelectedComponents(status, name, selection, components, results);
    // Created after the application and component lookups and read right after the loop, before
    // the unmount, so that its span is the component testing alone.
    const CommunicationWatch testing;
    if (status == 0) status = testComponents(components, invalidId, results);
    tested = CRTUtilities::judgedCalls(testing.calls());
    // The unmount runs even when an earlier step failed. Its own error is kept only if status is
    // still 0, so it cannot hide the first cause.
    if (const uint32_t unmounted = unmountStationFiles(results); status == 0) status = unmounted;
    printSummary(results);
    reportVerdict(results);
    ZelUtils::printTestBanner("End", "AP0085", "1.0.0", "August / September 2006", results);
    return status;
  }

 private:
  // Confirms that the application can be found before any component is looked at. The
  // ApplicationInterface filled here is dropped on return; only the status is used.
  static uint32_t findApplication(const std::string& name, CResultsString& results) {
    DomainManagerInterface domainManager;
    uint32_t status = domainManager.initializeInterface(results);
    if (status != 0)
      return CRTUtilities::reportError(status, "Could not find Domain Manager!", results);
    ApplicationInterface application;
    status = domainManager.findApplication(name, application, results);
    return CRTUtilities::reportError(status, "Could not find Application Manager!", results);
  }

  // Decides for each component whether it can be judged at all, and calls runTest only when it
  // can. One component's problem never ends the loop. The result is the first nonzero code: if
  // component 2 fails its lookup and component 3 fails the test, the lookup code is returned,
  // though both appear in their lists.
  uint32_t testComponents(std::vector<ComponentInfo>& components, CORBA::ULong invalidId,
                          CResultsString& results) {
    results << CLogMsg::DBG << "\n++++++++++++++++++++++++++++++++++++++++++++++++"
            << "\nData Acquisition done. Begin testing components."
            << "\n++++++++++++++++++++++++++++++++++++++++++++++++"
            << "\n\nHave " << static_cast<unsigned int>(components.size()) << " components.\n\n";
    uint32_t result = 0;
    unsigned int k = 0;
    for (ComponentInfo& component : components) {
      ++k;
      const std::string& id = component.componentId;
      results << CLogMsg::INF << "((((((((((((((((((((((((((((((((((((((((((((("
              << "Testing Component #" << k << ")))))))))))))))))))))))))))))))))))))))))))))"
              << "\nComponent Id = " << id << "\n";
      results << CLogMsg::DBG << "Check to see if the component is SCA compliant.\n"
              << "Non-compliant components are skipped.\n";
      // A profile file the radio left unanswered leaves unknown whether the component is
      // compliant, or defines the id: the component is UNTESTED.
      const CommunicationWatch profileWatch;
      const bool compliant = component.isSCACompliant(results);
      bool known = true;
      // For a non-compliant component the property files are not read and known stays true, so it
      // ends in the compliance branch below and not in the one for unreadable files.
      const bool defined = compliant && definesTest(component, invalidId, known, results);
      // Must come before the compliance check: with a call unanswered, a false compliant may only
      // mean that nothing was learned.
      if (profileWatch.unanswered()) {
        if (result == 0) result = Codes::kNotTested;
        skippedIds.push_back(id);
        results << CLogMsg::ERR << "A call for component '" << id << "' "
                << "was left unanswered; the component is UNTESTED.\n";
        continue;
      }
      // Skipping for non-compliance leaves result at 0. With two components passed and one skipped
      // here, the run returns 0 while the verdict is UNTESTED.
      if (!compliant) {
        skippedIds.push_back(id);
        results << CLogMsg::WRN << "Component with with id " << id
                << " is indicated as not being SCA compliant. Skipping.\n";
        continue;
      }
      // Tested before defined, since an incomplete read makes a "not defined" answer worthless.
      if (!known) {
        // An id in a property file that could not be read may be one the component defines.
        if (result == 0) result = Codes::kNotTested;
        skippedIds.push_back(id);
        continue;
      }
      // Like non-compliance, this is no error of the run, so result is left as it is.
      if (defined) {
        // Refusing an id the component defines would be wrong of it: nothing to judge here.
        skippedIds.push_back(id);
        results << CLogMsg::WRN << "Component " << id << " defines test id " << invalidId
                << " in its PRF files; it is UNTESTED for this id.\n";
        continue;
      }
      results << CLogMsg::DBG << "Component '" << id << "' is SCA compliant.\n"
              << "Attempt to get a reference to the CORBA object using the "
              << "component id '" << id << "'.\n";
      TestableObjectInterface testable;
      // The lookup code tells apart a missing reference, a nil one and a failed narrow. All three
      // skip the component and differ only in the message.
      const uint32_t lookup = CRTUtilities::getTestableObject(component, testable, results);
      if (lookup != 0) {
        if (result == 0) result = lookup;
        skippedIds.push_back(id);
        if (lookup == Codes::kNoReference)
          results << CLogMsg::WRN << "Could not find component with id " << id << "\n";
        else if (lookup == Codes::kNilReference)
          results << CLogMsg::WRN << "Got nil object for component id " << id << "\n";
        else
          results << CLogMsg::WRN << "Failed to narrow component. ID = " << id << "\n";
        continue;
      }
      results << CLogMsg::DBG << "Got a good reference to the CORBA object using the "
              << "component id '" << id << "'.\n";
      // Filled by testComponent with the raw runTest code. Only the Unanswered case uses it; a
      // wrong answer is returned as kRunTestFailed instead.
      uint32_t code = 0;
      switch (testComponent(testable, invalidId, code, results)) {
        case Answer::UnknownTest:
          passedIds.push_back(id);
          results << CLogMsg::INF << "Component # " << k << " with id " << id << " PASSED.\n";
          break;
        case Answer::Other:
          if (result == 0) result = Codes::kRunTestFailed;
          failedIds.push_back(id);
          results << CLogMsg::ERR << "Component # " << k << " with id " << id << " FAILED.\n";
          results << CLogMsg::DBG << "Test Id = " << invalidId << "\n"
                  << "SPD file = " << component.profileNames().spdPath << "\n";
          results << CLogMsg::INF << "Did not catch expected exception.\n";
          break;
        case Answer::Unanswered:
          if (result == 0) result = code;
          skippedIds.push_back(id);
          break;
      }
    }
    return result;
  }

  // known: every property file of the component was read.
  static bool definesTest(ComponentInfo& component, CORBA::ULong testId, bool& known,
                          CResultsString& results) {
    std::vector<TestElement> tests;
    // Set before the search so that it holds on both ways out, including the early return on a
    // match.
    known = CRTUtilities::loadComponentTestData(tests, component, results) == 0;
    for (const TestElement& test : tests)
      if (CRTUtilities::testIdOf(test) == testId) return true;
    return false;
  }

  // Turns one runTest call into an Answer. The property list is left empty, so the test id is the
  // only thing the component is given to object to.
  static Answer testComponent(TestableObjectInterface& testable, CORBA::ULong invalidId,
                              uint32_t& code, CResultsString& results) {
    results << CLogMsg::DBG << "Invoking runTest() on the component under test with the "
            << "(bogus) test id of " << invalidId << ".\nWe expect to see "
            << "an exception thrown of type UnknownTest.\n";
    CF::Properties values;
    const CommunicationWatch watch;
    code = testable.runTest(invalidId, values, results);
    // Checked before the code is interpreted, so that a component that did not answer is skipped
    // and not failed. The code still reaches the caller through the reference.
    if (watch.unanswered()) return Answer::Unanswered;
    if (code == 0) {
      results << CLogMsg::DBG << "We expected runTest() to throw an exception, but this"
              << "did not occur.  Component FAILS.\n";
      return Answer::Other;
    }
    // The only code that passes. A 0 means that runTest returned normally, which is a failure
    // here.
    if (code == TestableCodes::kUnknownTest) {
      results << CLogMsg::DBG << "Caught expected exception for an invalid test id!"
              << "\n  Test Id = " << invalidId
              << "\n  Exception was CF::TestableObject::UnknownTest"
              << "\n";
      return Answer::UnknownTest;
    }
    // The two branches differ only in what is logged; either exception counts as Other and fails
    // the component.
    if (code == TestableCodes::kUnknownProperties)
      results << CLogMsg::WRN << "Caught unexpected exception for an invalid test id!"
              << "\n  Test Id = " << invalidId << "\n  Expected CF::TestableObject::UnknownTest"
              << "\n  Exception was CF::UnknownProperties"
              << "\n";
    else
      results << CLogMsg::ERR << "Unknown (and unexpected) exception caught."
              << "\n  Expected CF::TestableObject::UnknownTest"
              << "\n  Using a test id of " << invalidId << " and empty properties"
              << "\n";
    results << CLogMsg::DBG << __FILE__ << " @ " << __LINE__ << "\n";
    return Answer::Other;
  }

  void printSummary(CResultsString& results) const {
    results << CLogMsg::INF << "Test Summary:\n";
    printList("  Skipped ", skippedIds, results);
    printList("  Passed ", passedIds, results);
    printList("  Failed ", failedIds, results);
  }

  static void printList(const char* heading, const std::vector<std::string>& ids,
                        CResultsString& results) {
    results << CLogMsg::INF << heading << static_cast<unsigned int>(ids.size()) << " components\n";
    for (const std::string& id : ids) results << CLogMsg::INF << "        " << id << "\n";
  }

  // One failure outweighs everything else, while a pass needs at least one passed component and
  // none skipped. Three passed gives PASSED, two passed and one skipped gives UNTESTED, one failed
  // and five skipped gives FAILED, and three empty lists give UNTESTED.
  void reportVerdict(CResultsString& results) const {
    CLogMsg::EReqStatus verdict = CLogMsg::PASSED;
    if ((passedIds.empty() && failedIds.empty()) || (failedIds.empty() && !skippedIds.empty()))
      verdict = CLogMsg::UNTESTED;
    else if (!failedIds.empty())
      verdict = CLogMsg::FAILED;
    results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, "AP0085", verdict, tested);
  }

  std::vector<std::string> passedIds;
  // The components' runTest calls, which the verdict rests on.
  VerdictBasis tested;
  // An id enters one list once per pass of the loop, so the three sizes add up to the number of
  // components tested or skipped.
  std::vector<std::string> failedIds;
  std::vector<std::string> skippedIds;
};

const TestRegistrar<InvalidIdTest> reg("RunTest Invalid Test ID", {"AP0085"});

}  // namespace
