// Every component of a running application takes its configurable properties with new values in
// one configure, and a query returns the values configured.
#include <vector>

#include "Core.h"
#include "wrappers/ApplicationInterface.h"
#include "wrappers/DomainManagerInterface.h"
#include "PiloCommon.h"
#include "wrappers/ResourceInterface.h"
#include "TestRegistrar.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/PutBack.h"
#include "XMLUtils/XMLUtilsStatusTable.h"
#include "wf/Utils/ComponentInfo.h"
#include "wf/Utils/ReqResultsTally.h"
#include "Utils/TraceScope.h"
#include "wf/Utils/ZelUtils.h"
#include "wf/domainprofile/ConfigUtils.h"
#include "wrappers/ConfigValueStatusTable.h"
#include "wf/Utils/StationProfileMount.h"

namespace {

using Codes = ConfigValueStatusTable;

// Keys under which the tally files its verdicts. The registration at the end of the file spells
// out the same two strings, so a change here has to be made there as well.
const char* const kConfigure = "AP0091";
const char* const kQuery = "AP0092";

// Control runs from RunTest through findApplicationAndTest and testComponents to testComponent,
// which readies one component, and configureAndVerify, which judges it. A component that cannot be
// readied is recorded as untested and the loop goes on. The application name, the application and
// the tally are members because these steps share them.
class RunResourceConfigureQueryTest : public CBaseTest {
 public:
  RunResourceConfigureQueryTest() { ConfigValueStatusTable::family.registerRows(); }

  // A nonzero status skips the lookup and the components but not the closing loop, so both
  // requirements are finalized and summarized even when the parameter could not be read.
  uint32_t RunTest(char* params, CResultsString& results) override {
    const TraceScope trace("RunResourceConfigureQueryTest::RunTest", __FILE__, __LINE__, results);
    uint32_t status = getStringParameter(applicationName, params);
    if (status != 0) {
      results << CLogMsg::ERR << "Error retrieving the input directory. "
              << "\n";
    } else if (applicationName == ZelUtils::kEmptyParam) {
      // The placeholder for an empty parameter becomes an error here; otherwise status would stay
      // 0 and the domain would be searched for an application of that name.
      status = kXmlZeroEntries;
      LogErrorMessage(status, results);
    }
    ZelUtils::printTestBanner("Start", "91 & 92", "1.1.0", "September, 2006", results);
    // Both requirements are added before the lookup, which can return early, so the tally knows
    // them by the time they are finalized.
    tally.addRequirement(kConfigure);
    tally.addRequirement(kQuery);
    if (status == 0) status = findApplicationAndTest(applicationName, results);
    for (const char* requirement : {kConfigure, kQuery}) {
      tally.finalizeRequirement(requirement, results);
      tally.printSummary(requirement, results);
    }
    ZelUtils::printTestBanner("End", "91 & 92", "1.1.0", "September, 2006", results);
    return status;
  }

 private:
  // Each step needs the result of the one before: the domain manager finds the application, the
  // application yields the SAD file, and the mount opens with both. The first step that fails
  // returns its own code and no component is touched.
  uint32_t findApplicationAndTest(const std::string& name, CResultsString& results) {
    const TraceScope trace("RunResourceConfigureQueryTest::findApplicationAndTest", __FILE__,
                           __LINE__, results);
    DomainManagerInterface domainManager;
    uint32_t status = domainManager.initializeInterface(results);
    if (status != 0) {
      results << CLogMsg::ERR << "Domain Manager is not available.\n";
      return status;
    }
    results << CLogMsg::INF << "Found Domain Manager.  \n";
    if ((status = domainManager.findApplication(name, application, results)) != 0) {
      results << CLogMsg::ERR << "Application is not available. " << name << ".\n";
      return status;
    }
    std::string sadFile;
    StationProfileMount mount;
    if ((status = ZelUtils::getSADFileFromApplication(application, sadFile, results)) != 0 ||
        (status = mount.open(domainManager, sadFile, results)) != 0)
      return status;
    status = testComponents(name, results);
    // The mount is closed before the test status is looked at, so a failed component does not
    // leave it open. Its code counts if testing gave 0: testing 0 and closing 5 return 5, testing
    // 7 and closing 5 return 7.
    const uint32_t unmounted = mount.close(results);
    if (status == 0) status = unmounted;
    if (status != 0)
      results << CLogMsg::WRN
              << "Configuration of at least one of the resources was not successful for " << name
              << ".\n";
    return status;
  }

  // One configure and one query serve both requirements, so a component that cannot be judged is
  // untested for both.
  void recordUntested(const std::string& componentId) {
    tally.recordUntested(kConfigure, componentId);
    tally.recordUntested(kQuery, componentId);
  }

  // Runs all components even after one has failed and returns the code pushed last. If the second
  // of three components pushes 4 and the third 9, the result is 9.
  uint32_t testComponents(const std::string& name, CResultsString& results) {
    const TraceScope trace("RunResourceConfigureQueryTest::testComponents", __FILE__, __LINE__,
                           results);
    std::vector<ComponentInfo> components;
    const uint32_t found = ZelUtils::findApplicationComponents(name, components, results);
    // Past this return found is 0, which is what the method returns when no failure was pushed, an
    // empty component list included.
    if (found != 0) return found;
    results << CLogMsg::INF << " Have " << static_cast<unsigned long>(components.size())
            << " components to test.\n";
    std::vector<uint32_t> failures;
    // One interface serves the whole loop; testComponent initializes it again from each
    // component's object before using it.
    ResourceInterface resource;
    for (std::size_t i = 0; i < components.size(); ++i) {
      // An exception ends the component that raised it, and the loop goes on to the next.
      try {
        testComponent(i, components.size(), components[i], resource, failures, results);
      } catch (...) {
        results << CLogMsg::ERR << "SCA 91 and SCA 92 failed for this component, "
                << "query did not return configured properties\n";
      }
    }
    return failures.empty() ? found : failures.back();
  }

  // Works in two stages. Up to the first early return, status gates each step and a failure makes
  // the component untested; after it, values are chosen, configured, verified and put back, and
  // the codes go to failures.
  void testComponent(std::size_t i, std::size_t count, ComponentInfo& component,
                     ResourceInterface& resource, std::vector<uint32_t>& failures,
                     CResultsString& results) {
    const std::string& id = component.componentId;
    results << CLogMsg::WRN << "****START TEST****" << static_cast<unsigned long>(i)
            << "***************\n";
    results << CLogMsg::DBG
            << "\nConfiguration files for Component ID:  " << static_cast<unsigned long>(count)
            << "\n  component id = " << id
            << "\n  prf pathname = " << component.getSPDPropertyPathName(results)
            << "\n--------------\n";
    CORBA::Object_var object;
    uint32_t status = component.getComponentObject(object, results);
    // The nil test comes first, so a nil object is reported as unavailable whatever status came
    // with it. An object returned with a nonzero status matches none of the branches and keeps
    // that status.
    if (CORBA::is_nil(object.in())) {
      results << CLogMsg::WRN << "Could not find object for " << id << "\n";
      status = Codes::kObjectUnavailable;
    } else if (status == 0 && !component.isSCACompliant(results)) {
      status = Codes::kNonCompliant;
      results << CLogMsg::WRN << "SPD file designated as SCA Non-compliant.  "
              << "This component is considered untestable\n";
    } else if (status == 0) {
      status = ZelUtils::initResourceInterface(resource, object, results);
    }
    // configure is what will be sent and current is what the component answers. The two are
    // matched by id, since their positions may differ.
    CF::Properties configure;
    CF::Properties current;
    std::vector<SimpleElement> list;
    std::vector<SimpleElement> sequences;
    bool writeonly = false;
    if (status == 0) {
      ConfigUtils::buildConfigureProperties(component, configure, results);
      ConfigUtils::getConfigurableElements(component, &list, results);
      ConfigUtils::leaveOutObjrefs(configure, list, results);
      // Their values are chosen from what the component holds, once it has been asked.
      ConfigUtils::getWritableSequences(component, &sequences, results);
      // Sequences are appended with an id and no value yet. With three properties and two
      // sequences the length grows to 5 and the sequences sit at positions 3 and 4.
      for (const auto& element : sequences) {
        configure.length(configure.length() + 1);
        configure[configure.length() - 1].id = element.id.c_str();
      }
      results << CLogMsg::DBG << "Checking for writeonly properties...\n";
      // The result is logged and not put into status, so a component with writeonly properties is
      // still configured and given its values back; the flag is acted on at the end.
      if (ConfigUtils::checkWriteonlyProperties(&list, &writeonly, results) != 0)
        results << CLogMsg::WRN << "Writeonly properties exist for component:  " << id << ".\n";
      if (configure.length() == 0) {
        status = Codes::kConfigureFailure;
        results << CLogMsg::WRN << "No configurable properties exist for component: " << id << "\n";
      }
    }
    if (status == 0)
      status = ConfigUtils::checkConfigurePropertiesPresent(configure, resource, results);
    // This query has to come before any value is chosen: both choosing methods read current, and
    // the copy used for putting back is taken from it.
    if (status == 0) status = ConfigUtils::queryNullValues(current, configure, resource, results);
    if (status != 0) {
      recordUntested(id);
      failures.push_back(status);
      results << CLogMsg::WRN << "The component:  " << id << " is considered untestable. \n";
      return;
    }
    // Entries are changed in place here, while chooseSequenceValues replaces the whole set and may
    // shorten it. The set is final, and fit to print and send, after both.
    chooseNewValues(current, configure, &list, results);
    chooseSequenceValues(current, configure, sequences, results);
    results << CLogMsg::DBG << "Displaying properties used to configure component.\n";
    PiloCommon::instance()->printProperties(configure, results);
    results << CLogMsg::DBG << "Configuring Properties\n";
    // What the component held before, whatever the configure and query do.
    const CF::Properties before = current;
    // The undo step is registered before the configure it undoes. It captures by reference, so
    // before, resource and results have to outlive putBack; all three exist before it is declared.
    // The separate copy is needed because configureAndVerify overwrites current.
    PutBack putBack;
    putBack.add([&] { return resource.configure(before, results); });
    const uint32_t q = configureAndVerify(current, configure, id, resource, results);
    // The old values go back before the verdict's code is looked at, so a component that failed
    // verification is restored too.
    const uint32_t restored = putBack.now();
    if (restored != 0)
      results << CLogMsg::WRN << "The component: " << id
              << " could not be given back its values.\n";
    if (writeonly) {
      failures.push_back(Codes::kWriteonlyProperties);
      recordUntested(id);
      results << CLogMsg::ERR << "component: " << id
              << "has writeonly properties, and is considered untestable\n";
    }
    // A failed verification hides a failed restore. These codes are pushed after the writeonly
    // one, so they are what testComponents returns if this is the last component to fail.
    if (q != 0)
      failures.push_back(q);
    else if (restored != 0)
      failures.push_back(restored);
  }

  // Each sequence the component answered gets another value of its type; one it did not answer
  // is left out, and one with no other value keeps its own.
  static void chooseSequenceValues(const CF::Properties& current, CF::Properties& configure,
                                   const std::vector<SimpleElement>& sequences,
                                   CResultsString& results) {
    // A new set is built rather than entries removed from configure, so the loop index stays right
    // and the order of the remaining entries is kept.
    CF::Properties kept;
    for (CORBA::ULong i = 0; i < configure.length(); ++i) {
      const std::string id = configure[i].id.in();
      bool sequence = false;
      for (const auto& element : sequences) sequence = sequence || element.id == id;
      const int j = ConfigUtils::findPropertyIndex(current, id);
      // Just unanswered sequences are dropped; an ordinary property without an answer stays. With
      // a, s1 and s2 to send, both s being sequences, and an answer holding a and s2, the kept set
      // is a and s2.
      if (sequence && j < 0) {
        results << CLogMsg::DBG << id << " was not answered and is not configured.\n";
        continue;
      }
      kept.length(kept.length() + 1);
      kept[kept.length() - 1] = configure[i];
      if (!sequence) continue;
      // j cannot be negative here: an unanswered sequence and an ordinary property have both left
      // through a continue, so the cast keeps its value.
      const CORBA::Any& held = current[static_cast<CORBA::ULong>(j)].value;
      if (!ConfigUtils::chooseSequenceValue(held, kept[kept.length() - 1].value))
        kept[kept.length() - 1].value = held;
    }
    configure = kept;
  }

  // Pairs each entry with the value held and with its profile element, both found by id. An entry
  // without a held value, or without an element in the list, keeps the value it came with.
  static void chooseNewValues(CF::Properties& current, CF::Properties& configure,
                              std::vector<SimpleElement>* list, CResultsString& results) {
    const TraceScope trace("RunResourceConfigureQueryTest::chooseNewValues", __FILE__, __LINE__,
                           results);
    for (CORBA::ULong i = 0; i < configure.length(); ++i) {
      const int j = ConfigUtils::findPropertyIndex(current, configure[i].id.in());
      if (j < 0) {
        results << CLogMsg::DBG << "Config Element not found in original values.\n";
        continue;
      }
      for (auto& element : *list) {
        if (element.id != configure[i].id.in()) continue;
        // i is the entry's position in configure and j its position in current; they differ when
        // the answer comes in another order. The break afterwards stops a repeated id from having
        // its value chosen twice.
        ConfigUtils::chooseConfigureValue(current, configure, &element, i,
                                          static_cast<unsigned long>(j), results);
        break;
      }
    }
  }

  // Sends the new values, reads them back into current and compares. On return current no longer
  // holds the component's earlier values.
  uint32_t configureAndVerify(CF::Properties& current, CF::Properties& configure,
                              std::string componentId, ResourceInterface& resource,
                              CResultsString& results) {
    const TraceScope trace("RunResourceConfigureQueryTest::configureAndVerify", __FILE__, __LINE__,
                           results);
    // Created before the configure, so its call count and its unanswered flag cover both the
    // configure and the query.
    const CommunicationWatch watch;
    results << "Configuring Properties\n";
    const uint32_t configured = resource.configure(configure, results);
    results << "Finished configuring Properties\n";
    if (configured != 0) return judgeRefusedConfigure(configured, componentId, watch, results);
    // The query then asks for just the properties that were configured, and the comparison is made
    // over the same ids.
    ConfigUtils::copyPropertyIds(current, configure, results);
    const uint32_t q = resource.query(current, results);
    // The verdict is recorded now but the return waits until what the query left in current has
    // been printed.
    if (q != 0) {
      recordUntested(componentId);
      results << CLogMsg::INF << "Component:  " << componentId << "not considered testable.\n";
    }
    results << CLogMsg::INF << "Contents of properties inside component \n";
    results << CLogMsg::INF << "After configuration with new values: \n";
    PiloCommon::instance()->printProperties(current, results);
    if (q != 0) return q;
    // Equality decides for both requirements at once. On a mismatch the watch is asked first,
    // because a call that got no answer shows nothing about the component.
    if (ConfigUtils::compareProperties(current, configure, results)) {
      tally.recordPassed(kConfigure, componentId, watch.calls());
      tally.recordPassed(kQuery, componentId, watch.calls());
      results << CLogMsg::INF << " Properties of queried values \n"
              << " equal the values of configuration(domain profile) properties.\n";
      results << CLogMsg::INF << " the properties were correctly configured.\n";
    } else if (watch.unanswered()) {
      recordUntested(componentId);
    } else {
      tally.recordFailed(kConfigure, componentId, watch.calls());
      tally.recordFailed(kQuery, componentId, watch.calls());
      results << CLogMsg::ERR << "Could not find the configured values in the query \n";
      // A FAILED verdict never comes with status 0.
      return Codes::kConfigureFailure;
    }
    return q;
  }

  // Values within the profile's own ranges leave configure no ground to refuse: whatever it
  // answered instead is its failure, even where the values took.
  uint32_t judgeRefusedConfigure(uint32_t configured, const std::string& componentId,
                                 const CommunicationWatch& watch, CResultsString& results) {
    if (watch.unanswered()) {
      recordUntested(componentId);
      return configured;
    }
    // The failure is recorded for the configure requirement alone, since the query was not sent.
    tally.recordFailed(kConfigure, componentId, watch.calls());
    results << CLogMsg::ERR << "configure() of " << componentId
            << " was refused; its query is not judged.\n";
    return Codes::kConfigureFailure;
  }

  std::string applicationName;
  ApplicationInterface application;
  ReqResultsTally tally;
};

// Constructed during static initialization; nothing else refers to it, and its constructor does
// the registering.
const TestRegistrar<RunResourceConfigureQueryTest> reg(
    "Resource Configuration Test with Defined Properties", {"AP0091", "AP0092"});

}  // namespace
