// Every SCA-compliant component of a running application refuses bad configure input the way
// configure must: one valid and one wrongly typed property raise PartialConfiguration, apply the
// valid one, leave the other and name it; two wrongly typed ones raise InvalidConfiguration,
// change nothing and name both.
#include <cstdlib>
#include <vector>

#include "Core.h"
#include "wrappers/ApplicationInterface.h"
#include "wrappers/DomainManagerInterface.h"
#include "PiloCommon.h"
#include "wrappers/PropertySetInterface.h"
#include "wrappers/PropertySetStatusTable.h"
#include "wrappers/ResourceInterface.h"
#include "TestRegistrar.h"
#include "Utils/CommunicationWatch.h"
#include "wf/Utils/ComponentInfo.h"
#include "wf/Utils/ReqResultsTally.h"
#include "Utils/TraceScope.h"
#include "wrappers/UserParamStatusTable.h"
#include "wf/Utils/ZelUtils.h"
#include "wf/domainprofile/ConfigUtils.h"
#include "wrappers/ConfigValueStatusTable.h"
#include "wf/Utils/StationProfileMount.h"

namespace {

using Codes = ConfigValueStatusTable;
using PropertySetCodes = PropertySetStatusTable;

// These pointers also select the phase: runPhase and testComponent compare them with ==, which
// compares addresses and not text. Callers have to pass these constants, not another string with
// the same letters.
const char* const kPartial = "AP0093";
const char* const kInvalid = "AP0094";
// Sent to properties that are not of a string type when the user gave no text of their own.
const char* const kDefaultInvalidString = "Invalid Kivo config value.";

// What one component offers a phase: its configurable list (writeonly and objref elements left
// out) with a configure entry per element, and its current values of them.
struct Prepared {
  // Entry i of configure belongs to elements[i], and the checks index both with 0 and 1 on that
  // ground. current carries no such promise and is searched by id.
  std::vector<SimpleElement> elements;
  CF::Properties configure;
  CF::Properties current;
  // Can be set even when the preparation fails, so testComponent reads it whatever status prepare
  // returned.
  bool writeonly = false;
};

// Runs two phases over the same components, first one good and one bad property, then two bad
// ones. Both go through runPhase, testComponent and prepare, and part at testPartialConfiguration
// and testInvalidConfiguration. Codes collect per phase, while checkFailure keeps the first check
// that really failed apart from components that could not be tested.
class RunResourceInvalidConfigurationTest : public CBaseTest {
 public:
  RunResourceInvalidConfigurationTest() {
    ConfigValueStatusTable::family.registerRows();
    UserParamStatusTable::family.registerRows();
  }

  // Setup has its own status, so a failed partial phase does not keep the invalid phase from
  // running. Both requirements are summarized and finalized even when setup failed and no phase
  // ran.
  uint32_t RunTest(char* params, CResultsString& results) override {
    const TraceScope trace("RunResourceInvalidConfigurationTest::RunTest", __FILE__, __LINE__,
                           results);
    tally.addRequirement(kPartial);
    tally.addRequirement(kInvalid);
    uint32_t status = readParameters(params, results);
    ZelUtils::printTestBanner("Start", "93 & 94", "1.1.0", "September, 2006", results);
    std::vector<ComponentInfo> components;
    if (status == 0) status = findComponents(components, results);
    uint32_t partial = 0;
    uint32_t invalid = 0;
    ZelUtils::printTestBanner("Start", "93", "1.1.0", "September, 2006", results);
    if (status == 0) partial = runPhase(kPartial, components, results);
    tally.printSummary(kPartial, results);
    tally.finalizeRequirement(kPartial, results);
    ZelUtils::printTestBanner("End", "93", "1.1.0", "September, 2006", results);
    ZelUtils::printTestBanner("Start", "94", "1.1.0", "September, 2006", results);
    if (status == 0) invalid = runPhase(kInvalid, components, results);
    tally.printSummary(kInvalid, results);
    tally.finalizeRequirement(kInvalid, results);
    ZelUtils::printTestBanner("End", "94", "1.1.0", "September, 2006", results);
    // Reached on all paths, failed setup included. The mount stays open until here because both
    // phases run on it.
    const uint32_t unmounted = mount.close(results);
    // The code returned is the first nonzero one of setup, partial phase, invalid phase and
    // closing. With partial 0, invalid 4 and closing 6 the test returns 4.
    if (status == 0) status = partial != 0 ? partial : invalid;
    if (status == 0) status = unmounted;
    ZelUtils::printTestBanner("End", "93 & 94", "1.1.0", "September, 2006", results);
    return status;
  }

 private:
  // Reads three parameters in a fixed order: application name, invalid string, invalid number. The
  // first failure skips the rest. params goes to the first call, and the later ones pass nullptr
  // in its place.
  uint32_t readParameters(char* params, CResultsString& results) {
    bool empty = false;
    uint32_t status = getStringParameter(applicationName, params);
    // The name is required, so the result of the empty check becomes the status. For the two
    // values that follow, that result is dropped and just the flag is used, since they may be left
    // empty.
    if (status == 0) status = ZelUtils::checkParamEmpty(applicationName, 0, empty, results);
    char* text = nullptr;
    if (status == 0 && (status = getStringParameter(&text, nullptr)) == 0) {
      ZelUtils::checkParamEmpty(text, 1, empty, results);
      // The pointer is stored, not the text, so the characters have to stay in place until both
      // phases are over. Null means that setInvalidValue uses its default.
      invalidStringValue = empty ? nullptr : text;
    }
    if (status == 0 && (status = getStringParameter(&text, nullptr)) == 0) {
      ZelUtils::checkParamEmpty(text, 1, empty, results);
      invalidNumberValue = empty ? nullptr : text;
    }
    return status;
  }

  // Finds the application, opens the mount from its SAD file and then lists the components. The
  // mount is left open on success; RunTest closes it.
  uint32_t findComponents(std::vector<ComponentInfo>& components, CResultsString& results) {
    DomainManagerInterface domainManager;
    uint32_t status = domainManager.initializeInterface(results);
    if (status != 0) {
      results << CLogMsg::ERR << "Domain Manager is not available.\n";
    } else {
      results << CLogMsg::INF << "Found Domain Manager.  \n";
      status = domainManager.findApplication(applicationName, application, results);
    }
    // Shared by both lookups above: a missing domain manager arrives here as well and gets this
    // second message.
    if (status != 0) {
      results << CLogMsg::ERR << "Error retrieving the application name. " << applicationName
              << "\n";
      return status;
    }
    std::string sadFile;
    if ((status = ZelUtils::getSADFileFromApplication(application, sadFile, results)) != 0 ||
        (status = mount.open(domainManager, sadFile, results)) != 0)
      return status;
    status = ZelUtils::findApplicationComponents(applicationName, components, results);
    // An empty list is logged here but leaves the status as the lookup gave it; runPhase turns it
    // into an error.
    if (components.empty())
      results << CLogMsg::ERR
              << "No component objects available for application:   " << applicationName << "\n";
    return status;
  }

  // The list is taken by value, so each phase works on its own copy of the components. One
  // component's failure or exception does not stop the others.
  uint32_t runPhase(const char* requirement, std::vector<ComponentInfo> components,
                    CResultsString& results) {
    results << CLogMsg::INF << " Have " << static_cast<unsigned long>(components.size())
            << " components to test.\n";
    std::vector<uint32_t> codes;
    // Cleared for each phase; otherwise a failed partial check would be returned again as the
    // result of the invalid phase.
    checkFailure = 0;
    ResourceInterface resource;
    for (std::size_t i = 0; i < components.size(); ++i) {
      try {
        testComponent(requirement, i, components, resource, codes, results);
      } catch (...) {
        results << CLogMsg::ERR << "Caught general unexpected exception of unknown type\n";
      }
    }
    // A check that failed speaks before the components that could not be tested.
    if (checkFailure != 0) return checkFailure;
    // Without a failed check the code pushed last is returned: 3 followed by 8 gives 8.
    if (!codes.empty()) return codes.back();
    // An empty list is an error in the partial phase alone. RunTest reports that phase's code
    // ahead of the other, so one error is enough for the whole test.
    return requirement == kPartial && components.empty() ? Codes::kComponentsNotProcessed : 0;
  }

  // Prepares one component, runs the phase's check and collects codes. What goes into codes may
  // merely mean untestable; what goes into checkFailure is a check with a nonzero result, and
  // runPhase returns that first.
  void testComponent(const char* requirement, std::size_t i, std::vector<ComponentInfo>& components,
                     ResourceInterface& resource, std::vector<uint32_t>& codes,
                     CResultsString& results) {
    const bool partialPhase = requirement == kPartial;
    ComponentInfo& component = components[i];
    const std::string& id = component.componentId;
    if (partialPhase)
      results << CLogMsg::INF << "*******START TEST*******" << static_cast<unsigned long>(i + 1)
              << "*******\n";
    else
      results << CLogMsg::WRN << "*******START TEST*******" << static_cast<unsigned long>(i)
              << "*******\n";
    results << CLogMsg::DBG << "\nConfiguration files for Element ID:  "
            << static_cast<unsigned long>(components.size()) << "\n  component id = " << id
            << "\n  prf pathname = " << component.getSPDPropertyPathName(results)
            << "\n--------------\n";
    Prepared prepared;
    CF::Properties before;
    uint32_t status = prepare(partialPhase, component, resource, prepared, results);
    // The invalid phase must show that nothing changed, so it takes its own reading just before
    // the check. before gets the ids of the configure set, and the later reading takes its ids
    // from before, so both cover the same properties.
    if (status == 0 && !partialPhase) {
      ConfigUtils::copyPropertyIds(before, prepared.configure, results);
      status = resource.query(before, results);
    }
    // Stands unless the invalid check runs. An untestable component in that phase therefore pushes
    // the preparation's status first and this code last, and as the last code it can become the
    // phase's result.
    uint32_t configureStatus = Codes::kNoConfigurableValues;
    if (status != 0) {
      tally.recordUntested(requirement, id);
      codes.push_back(status);
      results << CLogMsg::WRN << "The component:  " << id << " is considered untestable. \n";
    } else if (partialPhase) {
      const uint32_t result = testPartialConfiguration(prepared, resource, id, results);
      if (result != 0) codes.push_back(result);
      // Keeps the first failure: with results 0, 5 and 7 from three components checkFailure ends
      // as 5.
      if (checkFailure == 0) checkFailure = result;
    } else {
      configureStatus = testInvalidConfiguration(prepared, before, resource, id, codes, results);
    }
    // Looked at after the branch above because prepare can set the flag and still fail. The code
    // pushed here follows the preparation's, so it is the later of the two in codes.
    if (prepared.writeonly) {
      tally.recordUntested(requirement, id);
      if (partialPhase) {
        codes.push_back(Codes::kConfigureFailure);
      } else {
        results << CLogMsg::WRN << "component: " << id
                << " has writeonly properties, and is considered untestable\n";
        codes.push_back(Codes::kWriteonlyProperties);
      }
    }
    if (!partialPhase && configureStatus != 0) codes.push_back(configureStatus);
  }

  // The steps both phases share before their check; the first failure makes the component
  // untestable.
  uint32_t prepare(bool partialPhase, ComponentInfo& component, ResourceInterface& resource,
                   Prepared& prepared, CResultsString& results) {
    const std::string& id = component.componentId;
    CORBA::Object_var object;
    // The returned status is not used; whether the object is nil decides.
    component.getComponentObject(object, results);
    if (CORBA::is_nil(object.in())) {
      results << CLogMsg::WRN << "Could not find object for " << id << "\n";
      return Codes::kObjectUnavailable;
    }
    if (!component.isSCACompliant(results)) {
      results << CLogMsg::WRN << id << " component declared as non_sca_compliant in SPD.\n";
      return Codes::kNonCompliant;
    }
    uint32_t status = ZelUtils::initResourceInterface(resource, object, results);
    if (status != 0) return status;
    CF::Properties all;
    ConfigUtils::getConfigurableElements(component, &prepared.elements, results);
    status =
        ConfigUtils::checkWriteonlyProperties(&prepared.elements, &prepared.writeonly, results);
    // Returns with prepared.writeonly already filled in, which the caller relies on.
    if (status != 0) {
      if (partialPhase) results << CLogMsg::WRN << "Writeonly properties exist.\n";
      return status;
    }
    // Both sets come from the reduced list, so entry i is always element i.
    for (const auto& element : prepared.elements) element.appendToPropertySeq(all, results);
    // Must come before the copy into prepared.configure and before the count below, so that object
    // references are neither sent nor counted. It gets both the set and the element list so the
    // two can stay in step.
    ConfigUtils::leaveOutObjrefs(all, prepared.elements, results);
    prepared.configure = all;
    // Both checks use positions 0 and 1 without testing the length again, so this is their guard.
    // Three elements of which one is an objref leave two and pass; two of which one is an objref
    // leave one and stop here.
    if (prepared.configure.length() < 2) {
      if (partialPhase)
        results << CLogMsg::WRN
                << "Less than two configurable properties exist for component: " << id << "\n";
      else
        results << CLogMsg::WRN
                << "Less than two configurable properties exist for the component: " << id
                << " and the component is untestable.\n";
      return Codes::kFewerThanTwoProperties;
    }
    if ((status = ConfigUtils::checkConfigurePropertiesPresent(prepared.configure, resource,
                                                               results)) != 0)
      return status;
    // Fills prepared.current with what the component holds now, and the status of this query is
    // the result of the whole preparation.
    return ConfigUtils::queryNullValues(prepared.current, prepared.configure, resource, results);
  }

  // Makes a value wrong by its type, not by its range: string and uuid properties get a
  // CORBA::ULong, the other known types get text. An element of type "string" is sent the number
  // 12 by default. A type found neither here nor in kTypeNames leaves the entry as it was.
  void setInvalidValue(CF::Properties& set, const SimpleElement& element, CORBA::ULong index,
                       CResultsString& results) {
    const char* text = invalidStringValue ? invalidStringValue : kDefaultInvalidString;
    results << CLogMsg::DBG << "The invalid string value:  " << text << "\n";
    const bool stringType = element.type == "string" || element.type == "uuid";
    bool known = stringType;
    for (const char* name : ConfigUtils::kTypeNames) known = known || element.type == name;
    if (!known) {
      results << CLogMsg::DBG << "No Config property found\n";
      return;
    }
    results << CLogMsg::DBG << "Selecting config property with an id " << element.id << " and mode "
            << element.mode << ".\n";
    set[index].id = element.id.c_str();
    // The cast matters because the Any records the type of what is inserted, and that type is what
    // makes the value wrong. strtoul turns "40" into 40 and text without leading digits into 0,
    // which is still a number and so still wrong for a string.
    if (stringType)
      set[index].value <<= static_cast<CORBA::ULong>(
          invalidNumberValue ? std::strtoul(invalidNumberValue, nullptr, 10) : 12);
    else
      set[index].value <<= text;
  }

  // A check that met a call the radio left unanswered judged nothing.
  void judge(const char* requirement, const std::string& id, bool passed,
             const CommunicationWatch& watch) {
    // The order of the tests is the rule: a pass stands whatever the watch says, and a failure is
    // recorded only when no call went unanswered.
    if (passed)
      tally.recordPassed(requirement, id, watch.calls());
    else if (watch.unanswered())
      tally.recordUntested(requirement, id);
    else
      tally.recordFailed(requirement, id, watch.calls());
  }

  // Reads a single property into now, replacing what it held. Callers here go by the comparison
  // that follows and not by the returned status.
  uint32_t queryOne(ResourceInterface& resource, const CF::DataType& entry, CF::Properties& now,
                    CResultsString& results) {
    now.length(1);
    now[0].id = entry.id;
    return resource.query(now, results);
  }

  // Sends a good first and a bad second property, then judges in steps: what the first now holds,
  // which exception came, whether the second stayed, and whether the refusal names it. Returns 0
  // both for a pass and for a component left untested.
  uint32_t testPartialConfiguration(Prepared& prepared, ResourceInterface& resource,
                                    const std::string& id, CResultsString& results) {
    // Created before the configure, so the unanswered flag also covers the queries that read the
    // values back.
    const CommunicationWatch watch;
    CF::Properties set;
    ConfigUtils::copyProperties(set, prepared.configure, 2);
    // The held value is needed twice, to choose a different one and to tell afterwards whether
    // anything was applied. Without it no verdict is possible, so the component is untested.
    const int first = ConfigUtils::findPropertyIndex(prepared.current, set[0].id.in());
    if (first < 0) {
      results << CLogMsg::DBG << "This property was not found " << set[0].id.in() << "\n";
      tally.recordUntested(kPartial, id);
      return 0;
    }
    // Entry 0 gets a new valid value from elements[0] and entry 1 a wrongly typed one from
    // elements[1].
    ConfigUtils::chooseConfigureValue(prepared.current, set, &prepared.elements[0], 0,
                                      static_cast<unsigned long>(first), results);
    setInvalidValue(set, prepared.elements[1], 1, results);
    PiloCommon::instance()->printProperties(set, results);
    CF::Properties expectedValid;
    // One entry long, to match the single property that queryOne reads back.
    ConfigUtils::copyProperties(expectedValid, set, 1);
    CF::Properties invalidProperties;
    // This form of configure also takes a set for the properties named in the exception, which is
    // checked further down.
    const uint32_t configured = resource.configure(set, invalidProperties, results);
    CF::Properties firstNow;
    queryOne(resource, set[0], firstNow, results);
    CF::Properties firstBefore;
    firstBefore.length(1);
    firstBefore[0] = prepared.current[static_cast<CORBA::ULong>(first)];
    PiloCommon& common = *PiloCommon::instance();
    // The first property tells three cases apart. If it held 5 and was sent 6, reading 5 means
    // nothing was applied, 6 means the good value took, and anything else is corruption. This
    // works because the value sent was chosen to differ from the one held.
    if (ConfigUtils::compareProperties(firstBefore, firstNow, results)) {
      results << CLogMsg::INF
              << "Our Configuration properties are the same, which is not what we expected."
              << "Therefore we will check which exception was thrown.\n";
      const uint32_t code =
          common.checkExpectedStatus(PropertySetCodes::kInvalidConfiguration, configured, results);
      // A component that refuses the whole set with InvalidConfiguration shows no partial
      // configure to judge, so it is untested and not failed. Any other outcome with nothing
      // applied goes to the failure below.
      if (code == 0) {
        results << CLogMsg::INF
                << "CF::Properties were not partially configured, got Invalid Configuration "
                << "Exception. \nAutomated test is considered untestable, use manual test.\n";
        tally.recordUntested(kPartial, id);
        return 0;
      }
      judge(kPartial, id, false, watch);
      results << CLogMsg::INF << "FAILED : WE did NOT catch an Invalid Configuration Exception.\n";
      return code;
    }
    // Neither the old nor the new value was read back. judge still asks the watch, so a query that
    // got no answer ends as untested.
    if (!ConfigUtils::compareProperties(expectedValid, firstNow, results)) {
      results << CLogMsg::ERR << "Failure: Configure() corrupted component configuration.\n";
      judge(kPartial, id, false, watch);
      return Codes::kConfigureFailure;
    }
    results << CLogMsg::INF << "Property was partially configured.\n"
            << "First configuration value was correctly set\n"
            << "Checking to ensure a Partial Configuration Exception thrown.\n";
    const uint32_t code =
        common.checkExpectedStatus(PropertySetCodes::kPartialConfiguration, configured, results);
    if (code != 0) {
      judge(kPartial, id, false, watch);
      results << CLogMsg::ERR << "Failure: Expected to get a Partial Configuration Exception.\n";
      return code;
    }
    results << CLogMsg::INF << "Success: Partial Configuration Exception thrown.\n"
            << "Checking to ensure that configure() was actually partial.\n";
    // Looked up by id again, because the answer's order need not be that of the set sent.
    const int second = ConfigUtils::findPropertyIndex(prepared.current, set[1].id.in());
    CF::Properties secondBefore;
    CF::Properties secondNow;
    if (second >= 0) {
      secondBefore.length(1);
      secondBefore[0] = prepared.current[static_cast<CORBA::ULong>(second)];
    }
    queryOne(resource, set[1], secondNow, results);
    // A changed second property does not return at once, so the names in the exception are checked
    // as well. If those are wrong too, kPartialPropertiesNotReturned is returned; if they are
    // right, kConfigureFailure.
    bool passed = true;
    if (ConfigUtils::compareProperties(secondBefore, secondNow, results)) {
      results << CLogMsg::INF << "Success: Partial configure did not change invalid element.\n";
    } else {
      results << CLogMsg::ERR << "Failure: Partial configure did change an invalid element.\n";
      passed = false;
    }
    // The refusal names the one property refused, once: the other was configured.
    if (!PropertySetInterface::namesRefused(invalidProperties, {set[1].id.in()},
                                            "PartialConfiguration", results)) {
      results << CLogMsg::ERR
              << "Partial configuration exception does not return invalid properties.\n";
      judge(kPartial, id, false, watch);
      return Codes::kPartialPropertiesNotReturned;
    }
    results << CLogMsg::INF
            << "Success: Partial Configuration exception returned the invalid properties.\n";
    judge(kPartial, id, passed, watch);
    return passed ? 0 : Codes::kConfigureFailure;
  }

  // Sends two wrongly typed properties, expects InvalidConfiguration, reads the values again to
  // compare with before, and checks the names in the exception. The result goes back to
  // testComponent, which adds it to codes; failures found on the way are also put there directly.
  uint32_t testInvalidConfiguration(Prepared& prepared, const CF::Properties& before,
                                    ResourceInterface& resource, const std::string& id,
                                    std::vector<uint32_t>& codes, CResultsString& results) {
    const CommunicationWatch watch;
    CF::Properties set;
    set.length(2);
    // Both indexes exist because prepare turned away components with fewer than two properties.
    // The ids are set along with the values in setInvalidValue.
    for (CORBA::ULong k = 0; k < 2; ++k) setInvalidValue(set, prepared.elements[k], k, results);
    CF::Properties invalidProperties;
    const uint32_t configured = resource.configure(set, invalidProperties, results);
    uint32_t status = PiloCommon::instance()->checkExpectedStatus(
        PropertySetCodes::kInvalidConfiguration, configured, results);
    // Without the right exception the later checks have nothing to go on, so this one returns.
    // kInvalidConfigureAccepted is pushed first, and the caller pushes the returned status after
    // it.
    if (status != 0) {
      judge(kInvalid, id, false, watch);
      codes.push_back(PropertySetCodes::kInvalidConfigureAccepted);
      if (checkFailure == 0) checkFailure = status;
      results << CLogMsg::ERR << "Invalid configuration exception was not raised\n";
      return status;
    }
    CF::Properties after;
    ConfigUtils::copyPropertyIds(after, before, results);
    resource.query(after, results);
    if (!ConfigUtils::compareProperties(before, after, results)) {
      results << CLogMsg::ERR << "Original properties for the component\n";
      results << CLogMsg::ERR << "were changed by invalid configuration.  "
              << "InvalidConfiguration test failed for "
              << "component:  " << id << "\n";
      judge(kInvalid, id, false, watch);
      codes.push_back(Codes::kChangedByInvalidConfiguration);
      // The method goes on to the names after this. If those are wrong too, checkFailure keeps
      // this code, because the later branch sets it only when it is still 0, while the method
      // returns kInvalidPropertiesNotReturned.
      if (checkFailure == 0) checkFailure = Codes::kChangedByInvalidConfiguration;
    } else {
      results << CLogMsg::INF << "Original properties for the component\n";
      results << CLogMsg::INF << "remained unchanged.  " << id << "\n";
    }
    results << CLogMsg::INF << "The invalid properties:  \n";
    PiloCommon::instance()->printProperties(invalidProperties, results);
    // Both properties sent are refused, and named once each.
    if (PropertySetInterface::namesRefused(invalidProperties, {set[0].id.in(), set[1].id.in()},
                                           "InvalidConfiguration", results)) {
      judge(kInvalid, id, true, watch);
      results << CLogMsg::INF << "Component ID:  " << id << "\n";
      results << CLogMsg::INF
              << "Invalid configuration exception correctly returns invalid properties.\n";
      return 0;
    }
    judge(kInvalid, id, false, watch);
    if (checkFailure == 0) checkFailure = Codes::kInvalidPropertiesNotReturned;
    results << CLogMsg::ERR
            << "Invalid configuration exception does not return invalid properties.\n";
    return Codes::kInvalidPropertiesNotReturned;
  }

  std::string applicationName;
  ApplicationInterface application;
  // Null in either of these means the user left the value empty and the built-in default is sent.
  const char* invalidStringValue = nullptr;
  const char* invalidNumberValue = nullptr;
  ReqResultsTally tally;
  // A member and not a local, because findComponents opens it and RunTest closes it once both
  // phases are done.
  StationProfileMount mount;
  // The code of the phase's first check that failed.
  uint32_t checkFailure = 0;
};

// Constructed during static initialization. The two strings repeat kPartial and kInvalid and have
// to stay the same as those.
const TestRegistrar<RunResourceInvalidConfigurationTest> reg(
    "Resource Partial and Invalid Configuration Exceptions", {"AP0093", "AP0094"});

}  // namespace
