/*
 * Carries a runTest test from its parameters to one verdict per requirement. RunTest reads the
 * parameters, gets the list of selected components and passes it to testComponents, which calls
 * the subclass's testComponent for each one found compliant. The verdicts travel through the
 * shared tally, not through return values, so startTest has to clear it and add the requirements
 * before a component records anything. Return values carry the first fault met, and later steps
 * run without overwriting it. A component with an unanswered call ends as untested, whatever its
 * checks gave.
 */
#include "wf/ComponentRunTest/AppRunTestBase.h"

#include "Utils/CommunicationWatch.h"
#include "wf/ComponentRunTest/CRTUtilities.h"
#include "wrappers/ComponentRunTestStatusTable.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = ComponentRunTestStatusTable;

// The pointer refers into the given string, so it is valid only as long as that string lives and
// stays unchanged.
const char* shownOrNone(const std::string& path) { return path.empty() ? "none" : path.c_str(); }

}  // namespace

uint32_t AppRunTestBase::RunTest(char* params, CResultsString& results) {
  std::string applicationName;
  std::string selection;
  // Remembers that the start banner was printed, so that the end banner appears only as its
  // counterpart and not after a parameter fault.
  bool started = false;
  uint32_t status = readApplicationName(params, applicationName, results);
  if (status == 0) status = readSelection(selection, results);
  if (status == 0) {
    // Checked before startTest, so a surplus parameter stops the run with no banner printed and no
    // requirement added.
    status = checkNoMoreParameters("Unexpected parameters in list.\n", results);
    if (status == 0) {
      startTest(results);
      started = true;
    }
  }
  std::vector<ComponentInfo> components;
  // Called even after a fault: it receives the status so far, and what it returns replaces that
  // status.
  status = findSelectedComponents(status, applicationName, selection, components, results);
  if (status == 0) {
    // Placed after the component search, so that the calls handed to the tally are those made
    // while testing and not those made to find the components.
    const CommunicationWatch tested;
    status = testComponents(components, results);
    tally.restsOn(CRTUtilities::judgedCalls(tested.calls()));
  }
  // Runs whatever happened before, parameter faults included. A failed unmount becomes the result
  // only if there was no earlier fault.
  if (const uint32_t unmounted = unmountStationFiles(results); status == 0) status = unmounted;
  // Also runs when no component could be tested, so a started test gives a summary and a verdict
  // for each requirement.
  for (const std::string& requirement : requirements) {
    tally.printSummary(requirement, results);
    tally.finalizeRequirement(requirement, results);
  }
  if (started) endTest(results);
  return status;
}

// The order matters: the tally is emptied first, then getInfo supplies the requirements, and only
// then are they added.
void AppRunTestBase::startTest(CResultsString& results) {
  tally.clear();
  getInfo(title, version, date, requirements);
  for (const std::string& requirement : requirements) {
    std::string shown = requirement;
    // Only the banner text is shortened: "SCAAP0080" is shown as "AP0080", while the tally is
    // given the full name.
    if (shown.find("SCA") != std::string::npos) shown.erase(0, 3);
    requirementList += shown + " ";
    tally.addRequirement(requirement);
  }
  ZelUtils::printTestBanner("Start", requirementList, version, date, results);
}

void AppRunTestBase::endTest(CResultsString& results) {
  ZelUtils::printTestBanner("End", requirementList, version, date, results);
}

// Goes through all the components even when one fails, and returns the first nonzero code. A
// component that is declared non-compliant is recorded untested but does not count as a fault.
uint32_t AppRunTestBase::testComponents(std::vector<ComponentInfo>& components,
                                        CResultsString& results) {
  uint32_t result = 0;
  for (ComponentInfo& component : components) {
    results << CLogMsg::INF << "\n\n- - - - - - - - - - - - - - - - - - - - - - - - - - -"
            << "\nStart of test for component " << component.componentId << "\n";
    results << CLogMsg::INF << "\n"
            << "\n--------------------------------------------------------------"
            << "\nTEST PROCEDURE #1"
            << "\nCheck to make sure the SPD is not declared with attribute type"
            << "\nof sca_non_compliant. If declared as sca_non_compliant, the"
            << "\ntest for this component is not applicable, and you should go to"
            << "\nthe next component. Maintain a list of components that do not"
            << "\npass to report at the end of the test."
            << "\n--------------------------------------------------------------"
            << "\n\n";
    // A profile file, a reference or a runTest the radio left unanswered leaves the component's
    // checks incomplete, whatever the ones made gave.
    const CommunicationWatch watch;
    const bool compliant = component.isSCACompliant(results);
    // A negative answer is believed only if every call behind it was answered. Otherwise the
    // component comes in here too, skips testComponent with code 0 and is handled as unanswered
    // below.
    if (compliant || watch.unanswered()) {
      uint32_t code = compliant ? testComponent(component, results) : 0;
      // Asked a second time because the watch now also covers the calls testComponent made.
      // Results it has already recorded do not spare the component from being untested.
      if (watch.unanswered()) {
        recordUntestedForAll(component.componentId);
        results << CLogMsg::ERR << "A call for component '" << component.componentId << "' "
                << "was left unanswered; the component is UNTESTED.\n";
        // A more specific code from testComponent is kept; kNotTested only fills in where the code
        // was 0, so that the gap is not returned as success.
        if (code == 0) code = Codes::kNotTested;
      }
      if (code != 0) {
        results << CLogMsg::WRN << "Component '" << component.componentId << "' "
                << "did not complete test successfully.\n"
                << "Examine log output to determine cause. "
                << "Error code = " << code << "\n";
        if (result == 0) result = code;
      }
      continue;
    }
    for (const std::string& requirement : requirements) {
      tally.recordUntested(requirement, component.componentId);
      results << CLogMsg::DBG << "SCA '" << requirement << "' UNTESTED " << component.componentId
              << "\n";
    }
    results << CLogMsg::INF << "The component with the id of " << component.componentId
            << " is NOT SCA compliant. Component will be UNTESTED.\n";
  }
  return result;
}

uint32_t AppRunTestBase::loadComponentTestData(std::vector<TestElement>& tests,
                                               ComponentInfo& component, CResultsString& results) {
  // Read once: a read refused here and answered when made again would leave the component judged
  // on a refused call.
  const uint32_t status = CRTUtilities::loadComponentTestData(tests, component, results);
  // The names are taken after the load and printed whether it succeeded or not, so the log shows
  // which property files were involved in a failure.
  const ComponentInfo::ProfileNames names = component.profileNames();
  results << CLogMsg::DBG << "\nTest Data for component " << component.componentId
          << "\n   Impl Property Path Name = " << shownOrNone(names.implPropertyPath)
          << "\n   SPD Property Path Name = " << shownOrNone(names.spdPropertyPath)
          << "\n   SCD Property Path Name = " << shownOrNone(names.scdPropertyPath) << "\n\n";
  if (status == 0) return 0;
  // The detailed load status ends here: each failure is recorded for the component and returned as
  // kNotTested.
  recordUntestedForAll(component.componentId);
  return Codes::kNotTested;
}

// Adds a log line for three known failures and passes the status on unchanged. Other failures get
// no line here, and nothing is recorded in the tally: that is left to the caller.
uint32_t AppRunTestBase::getTestableObject(TestableObjectInterface& testable,
                                           ComponentInfo& component, CResultsString& results) {
  const uint32_t status = CRTUtilities::getTestableObject(component, testable, results);
  if (status == Codes::kNoReference)
    results << CLogMsg::INF << "Error while obtaining object reference for component "
            << component.componentId;
  else if (status == Codes::kNilReference)
    results << CLogMsg::INF << "Failed to obtain object reference for component "
            << component.componentId;
  else if (status == Codes::kNarrowFailed)
    results << CLogMsg::WRN << "Failed to narrow object reference to component "
            << component.componentId << " to a Testable Object!\n";
  return status;
}

// Works from the set startTest filled, so it covers the requirements of the running test and
// records nothing while that set is empty.
void AppRunTestBase::recordUntestedForAll(const std::string& componentId) {
  for (const std::string& requirement : requirements)
    tally.recordUntested(requirement, componentId);
}

void AppRunTestBase::printDataProcedure(CResultsString& results) {
  results << CLogMsg::INF << "\n"
          << "\n--------------------------------------------------------------"
          << "\nTEST PROCEDURE STEP #2"
          << "\nDetermine the necessary PRF files to be examined by taking the"
          << "\nunion of the various sources and create a test list. When"
          << "\ncreating the test list the PRF properties should be added in"
          << "\nthe following order where duplicates are ignored along the way."
          << "\n  o  SPD implementation level PRF file"
          << "\n  o  SPD level PRF file"
          << "\n  o  SCD level PRF file"
          << "\n--------------------------------------------------------------"
          << "\n\n";
}
