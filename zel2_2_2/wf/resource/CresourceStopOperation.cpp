// Every SCA-compliant resource of the application still answers query and configure once it is
// stopped, and starts again. Each resource is judged on its own, on the calls made of it; a stopped
// resource is always started again.
#include <memory>
#include <string>
#include <vector>

#include "wrappers/ApplicationInterface.h"
#include "Core.h"
#include "wrappers/DomainManagerInterface.h"
#include "wrappers/ResourceInterface.h"
#include "wrappers/ResourceStatusTable.h"
#include "TestRegistrar.h"
#include "Utils/CommunicationWatch.h"
#include "XMLUtils/SimpleElement.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "wf/Utils/ComponentInfo.h"
#include "wf/Utils/ReqResultsTally.h"
#include "wf/Utils/ComponentScope.h"
#include "Utils/TraceScope.h"
#include "wf/Utils/StationProfileMount.h"
#include "wf/Utils/ZelUtils.h"
#include "Utils/AnyValues.h"
#include "wrappers/ResourceTestStatusTable.h"

namespace {

// Stops each resource of an application, queries and configures it while stopped, starts it again
// and tallies one verdict for it under AP0704. Components are first filtered into a list of
// resources, and only then is that list worked through. The steps share members: prfSimples holds
// the properties to ask for, and configuredId with configuredValue holds what later queries must
// answer. Statuses travel upwards, the first nonzero one being kept, while the tally holds the
// verdicts that can override it in RunTest.
constexpr const char* kRequirement = "AP0704";
constexpr uint32_t kNoQueryProperties = 0xB0017;

// Looks at the ids alone, not at the values, and gives false for an empty sequence. As id is a
// std::string, the comparison is of text and not of pointers.
bool holds(const CF::Properties& properties, const std::string& id) {
  for (CORBA::ULong i = 0; i < properties.length(); ++i)
    if (id == properties[i].id.in()) return true;
  return false;
}

// A query of one id answers that property alone.
bool answersOnly(const CF::Properties& properties, const std::string& id) {
  // The length is tested first, so properties[0] is not touched when the answer is empty.
  return properties.length() == 1 && id == properties[0].id.in();
}

// The id a query answered twice, or "": a resource holds each property once.
std::string repeatedId(const CF::Properties& properties) {
  // Compares each pair once. For the ids a, b, a it returns "a" at i = 0, j = 2. One side is made
  // a std::string because comparing two char pointers would compare addresses.
  for (CORBA::ULong i = 0; i < properties.length(); ++i)
    for (CORBA::ULong j = i + 1; j < properties.length(); ++j)
      if (std::string(properties[i].id.in()) == properties[j].id.in()) return properties[i].id.in();
  return "";
}

// An object of this class handles one component at a time: currentComponentId, resourceUnderTest,
// prfSimples and the configured pair are overwritten for the next one, so the steps cannot be
// interleaved between resources.
class CresourceStopOperation : public CBaseTest {
 public:
  CresourceStopOperation() { ResourceTestStatusTable::family.registerRows(); }

  uint32_t RunTest(char* params, CResultsString& results) override {
    // The tally is a member and outlives a run, so it is emptied first; otherwise a second run on
    // the same object would add to the verdicts of the first.
    tally.clear();
    tally.addRequirement(kRequirement);
    uint32_t status = readParameters(params, results);
    if (status == 0) {
      const CommunicationWatch watch;
      StationProfileMount profiles;
      profiles.mountFor(applicationName, results);
      status = testComponents(results);
      // A component left untested for a call that went unanswered (its profile, its object) is
      // no test passed: the run says so with a status of its own.
      if (status == 0 && watch.unanswered() && tally.untestedCount(kRequirement) > 0) {
        results << CLogMsg::ERR << "A call went unanswered; " << tally.untestedCount(kRequirement)
                << " component(s) could not be tested.\n";
        status = kCoreSystemException;
      }
      tally.finalizeRequirement(kRequirement, results);
      tally.printSummary(kRequirement, results);
      // Comes last because a failed component outranks the other outcomes: whatever status was
      // gathered, even 0 or kCoreSystemException, becomes kComponentFailed.
      if (tally.failedCount(kRequirement) > 0) status = ResourceTestStatusTable::kComponentFailed;
    }
    results << CLogMsg::WRN << "\n\n\n-------------------------------------------------------\n"
            << "This test case is DESTRUCTIVE. Meaning Kivo may have.\n"
            << "placed the Morv in an ackward and unknown state. For this \n"
            << "reason we highly recommend resetting the Morv prior to \n"
            << "working with the Morv further.\n"
            << "-------------------------------------------------------\n\n\n\n";
    return status;
  }

 private:
  uint32_t readParameters(char* params, CResultsString& results) {
    const uint32_t status = getStringParameter(applicationName, params);
    ZelUtils::checkInputParameter(status, "Failed to get user input application name.", results);
    if (status != 0) {
      results << CLogMsg::WRN << "User inputted WF application name is invalid.\n"
              << "Please retry.\n";
      // Recorded here because no component has been reached yet; without an entry the summary
      // would have nothing to show for the requirement.
      tally.recordUntested(kRequirement, " Can not determine the WF application name.");
      return status;
    }
    // A surplus parameter only draws a warning. The method still returns 0 and the test goes on.
    if (!checkParameterEnd(nullptr))
      results << CLogMsg::WRN << "NOTE: Kivo found another parameter not being processed.\n"
              << "      by Kivo. Please check into this additional parameter.\n";
    return 0;
  }

  uint32_t testComponents(CResultsString& results) {
    const TraceScope trace("CresourceStopOperation::testComponents", __FILE__, __LINE__, results);
    DomainManagerInterface domainManager;
    uint32_t status = domainManager.initializeInterface(results);
    if (status != 0) {
      results << CLogMsg::ERR << "Can not find the domain manager.\n";
      tally.recordUntested(kRequirement, " Can not find the domain manager.");
      return status;
    }
    // The look-ups build on each other: the domain manager finds the application, and the
    // application member filled here is what findResources later asks for component objects.
    if ((status = domainManager.findApplication(applicationName, application, results)) != 0) {
      results << CLogMsg::ERR << "Failed to find application with the name:  '" << applicationName
              << "'.\n";
      tally.recordUntested(kRequirement, " Failed to find user provided WF application.");
      return status;
    }
    std::vector<ComponentInfo> components;
    if ((status = ZelUtils::findApplicationComponents(applicationName, components, results)) != 0) {
      results << CLogMsg::DBG << "\nZelUtils::findApplicationComponents failed.";
      tally.recordUntested(kRequirement, " Failed to get component of the application.");
      return status;
    }
    results << CLogMsg::DBG << "\n Total number of components :  " << components.size();
    return testEachComponent(components, results);
  }

  // A resource of the application to stop, found and narrowed.
  struct Testable {
    std::string componentId;
    std::string prfPath;
    int position;
    std::shared_ptr<ResourceInterface> resource;
  };

  // The first failing component's status: a later component's success does not hide it. Every
  // component is found first, then each resource found is tested: what the requirement rests on,
  // the resources' own calls, comes after every look-up that decided which resources there are.
  uint32_t testEachComponent(std::vector<ComponentInfo>& components, CResultsString& results) {
    uint32_t first = 0;
    // Keeps the first nonzero status and ignores the rest: after 0, 5, 0, 7 the result is 5. It
    // captures first by reference, so it must not be used once this method has returned.
    const auto keep = [&first](uint32_t status) {
      if (first == 0) first = status;
    };
    std::vector<Testable> testables;
    findResources(components, testables, keep, results);
    for (const Testable& testable : testables) {
      // The step methods take no component argument and read these two members instead, so both
      // must be set before queryConfigureAndRestart is called.
      currentComponentId = testable.componentId;
      resourceUnderTest = testable.resource;
      results << CLogMsg::INF << "\n---------Testing component # " << testable.position
              << "----------\n"
              << "\n  component id = " << currentComponentId
              << "\n  prf pathname = " << testable.prfPath;
      results << CLogMsg::INF << "\n---------calling perform QueryConfigureAndRestart ----------\n";
      keep(queryConfigureAndRestart(testable.prfPath, results));
    }
    return first;
  }

  // Gives each component one of three ends. It is passed over with no record (outside the naming
  // contexts, or a resource factory only), recorded as untested, or added to testables. Nothing is
  // stopped here.
  template <typename Keep>
  void findResources(std::vector<ComponentInfo>& components, std::vector<Testable>& testables,
                     const Keep& keep, CResultsString& results) {
    uint32_t status = 0;
    CF::Application::ComponentElementSequence_var contexts;
    // If the naming contexts cannot be read, this filter is simply switched off and the components
    // go on to the later checks; the failure itself is not passed to keep.
    const bool contextsKnown =
        ZelUtils::getComponentNamingContexts(application, contexts, results) == 0;
    int position = 0;
    for (ComponentInfo& component : components) {
      // Counted before any skip, so the printed number is the place in the full component list. If
      // the first component is passed over, the second is still announced as # 2.
      ++position;
      currentComponentId = component.componentId;
      if (contextsKnown &&
          ZelUtils::isOutsideNamingContexts(contexts.in(), currentComponentId, results))
        continue;
      const std::string prfPath = component.getSPDPropertyPathName(results);
      if (!component.isSCACompliant(results)) {
        results << CLogMsg::ERR << "\nComponentID:  " << currentComponentId
                << " is not SCA compliant. .  This component is untested";
        // A component that is not compliant counts as untested but hands nothing to keep, so by
        // itself it leaves the run's status at 0. A missing object or a failed narrowing does set
        // a status.
        tally.recordUntested(kRequirement, currentComponentId);
        continue;
      }
      CORBA::Object_var object;
      status =
          application.findApplicationComponentElementObject(currentComponentId, object, results);
      // The object decides, not the status: a look-up may return 0 and still leave a nil
      // reference. That case is given kNoResource below, so that a missing object is never
      // reported as success.
      if (CORBA::is_nil(object.in())) {
        results << CLogMsg::WRN << "Could not find object for " << currentComponentId << "\n";
        results << CLogMsg::INF << "\nThe Corba object is not available";
        tally.recordUntested(kRequirement, currentComponentId);
        keep(status == 0 ? ResourceStatusTable::kNoResource : status);
        continue;
      }
      if (ZelUtils::isResourceFactoryOnly(object.in(), currentComponentId, results)) continue;
      // Each resource has its own wrapper, held by shared pointer, so it stays alive after this
      // pass and is the same object in testables and later in resourceUnderTest.
      auto resource = std::make_shared<ResourceInterface>();
      if ((status = ZelUtils::initResourceInterface(*resource, object, results)) != 0) {
        results << CLogMsg::ERR << "Failed to narrow to resource interface.\n";
        tally.recordUntested(kRequirement, currentComponentId);
        keep(status);
        continue;
      }
      testables.push_back({currentComponentId, prfPath, position, resource});
    }
  }

  // The first failing step's status; the component's record follows what failed. A stopped
  // resource is always started again.
  uint32_t queryConfigureAndRestart(const std::string& prfPath, CResultsString& results) {
    const TraceScope trace("QueryConfigureAndRestart", __FILE__, __LINE__, results);
    // Forgets what was configured on the previous resource, which must not be expected of this
    // one. Clearing the id is enough, because holdsConfigured reads configuredValue only when the
    // id is not empty.
    configuredId.clear();
    // The profile is read before the resource is stopped: what it answers is no call of the
    // resource's, and judges nothing of it.
    const uint32_t simplesRead = readQueriableSimples(prfPath, results);
    // Spans everything from stop to start, so a call that goes unanswered in any of the steps
    // reaches record through this one object.
    const CommunicationWatch watch;
    CF::ErrorNumberType errorNumber = CF::CF_NOTSET;
    std::string message;
    uint32_t status = resourceUnderTest->stop(errorNumber, message, results);
    // The one return that comes before start. After it, a failing step stores its status instead
    // of returning, so that the restart below is still reached; a new step must do the same.
    if (status != 0) return record(status, watch);
    results << CLogMsg::INF << "\nSuccessfully stop the resource.\n";
    // Assumed true until shown otherwise. It turns false when the PRF gave no simples, or when
    // configSingleLengthProp finds none that is readwrite.
    bool configureTested = true;
    status = simplesRead;
    if (status != 0) {
      results << CLogMsg::ERR << "Kivo is unable to extract specific simple elements within \n"
              << "the PRF file. Kivo will query with a zero length property set.\n";
      // Overwrites the status of the profile read: an unreadable PRF is no failure of the
      // resource, so only the query's own result counts from here.
      status = queryZeroLengthQuery(results);
      configureTested = false;
    } else {
      results << CLogMsg::INF << "Kivo succcessfully collected Simple elements from PRF file.\n";
      status = querySingleLengthProp(results);
      // Configuring is tried only after the plain queries passed, because it writes back a value
      // obtained by such a query.
      if (status == 0) status = configSingleLengthProp(configureTested, results);
    }
    const uint32_t started = resourceUnderTest->start(results);
    if (started == 0) {
      results << CLogMsg::INF << "Kivo successfully restarted the resource.\n";
    } else {
      results << CLogMsg::WRN << "--------------------------------------------------------\n"
              << "   Kivo was unable to successfully restart the resource.\n"
              << "--------------------------------------------------------\n";
      // A failed restart counts only if nothing failed earlier, so the status returned names the
      // first step that went wrong.
      if (status == 0) status = started;
    }
    // The steps that ran passed, but configure was not tried, so the component is neither passed
    // nor failed, and 0 keeps the run's status unchanged. If a step did fail, control goes to
    // record even when configure was not tried.
    if (status == 0 && !configureTested) {
      tally.recordUntested(kRequirement, currentComponentId);
      return 0;
    }
    return record(status, watch);
  }

  // The order of the cases matters: an unanswered call also yields a nonzero status, and testing
  // the status first would fail a resource that was never heard. The status is returned unchanged,
  // so an untested component can still set the run's status.
  uint32_t record(uint32_t status, const CommunicationWatch& watch) {
    if (watch.unanswered())
      tally.recordUntested(kRequirement, currentComponentId);
    else if (status != 0)
      tally.recordFailed(kRequirement, currentComponentId, watch.calls());
    else
      tally.recordPassed(kRequirement, currentComponentId, watch.calls());
    return status;
  }

  uint32_t readQueriableSimples(const std::string& prfPath, CResultsString& results) {
    XMLUtilsInterface xmlUtils;
    // Emptied before the path is looked at, so the simples of the previous component cannot be
    // used when this one has no PRF.
    prfSimples.clear();
    // Evaluated from left to right: an empty path opens no file, and the list is looked at only
    // after a successful read. A readable PRF without queriable simples ends the same way as an
    // unreadable one.
    if (prfPath.empty() || xmlUtils.getQueriableSimpleElements(prfPath, prfSimples, results) != 0 ||
        prfSimples.empty()) {
      results << CLogMsg::WRN << "Kivo was unable to open and reterive the Simple elements "
              << "properties from PRF file. The PRF file is " << prfPath
              << ". For the sake of testing the resource properties \n"
              << "Kivo will Query a Zero length property file \n"
              << "to determine if Kivo can Query on a stopped resource.";
      return kNoQueryProperties;
    }
    return 0;
  }

  // Every queriable simple of the PRF is among the answer to a query with no ids.
  uint32_t queryZeroLengthQuery(CResultsString& results) {
    results << CLogMsg::INF
            << "Calling the ResourceInterface Query() with a zero length sequence. \n"
            << "for the ID = " << currentComponentId << "\n";
    // In the SCA an empty sequence asks for all properties, and the same object comes back filled
    // with the answer.
    CF::Properties all;
    if (const uint32_t status = resourceUnderTest->query(all, results)) {
      results << CLogMsg::ERR
              << "----< Kivo failed to Query a zero length property sequence.>----\n"
              << "for the ID of : " << currentComponentId << "\n";
      return status;
    }
    // Presence is checked by id only. With an empty prfSimples this loop finds nothing to object
    // to, and the checks for repeats and for the configured value are what remain.
    for (const SimpleElement& simple : prfSimples) {
      if (holds(all, simple.id)) continue;
      results << CLogMsg::ERR << "QueryZeroLengthQuery:  PRF Property " << simple.id
              << " not found in query results.\n";
      return ResourceStatusTable::kTestValuesWrong;
    }
    const std::string repeated = repeatedId(all);
    if (!repeated.empty()) {
      results << CLogMsg::ERR << "QueryZeroLengthQuery:  the query answered property " << repeated
              << " more than once.\n";
      return ResourceStatusTable::kTestValuesWrong;
    }
    return holdsConfigured(all, results) ? 0 : ResourceStatusTable::kTestValuesWrong;
  }

  // Once configured, the property answers the value the station gave it.
  bool holdsConfigured(const CF::Properties& answer, CResultsString& results) {
    // Before the configure step there is nothing to expect, so the same query methods can be used
    // both before and after it.
    if (configuredId.empty()) return true;
    // Ends at the answer's length when the property is absent, and that passes here because the
    // callers check presence themselves. With simples a (readonly) and b (readwrite), b is
    // configured but the single query asks for a, so b is rightly missing from that answer.
    CORBA::ULong at = 0;
    while (at < answer.length() && configuredId != answer[at].id.in()) ++at;
    // A simple's value: equal, and of the same kind.
    if (at == answer.length() || AnyValues::compare(configuredValue, answer[at].value, results) == 0)
      return true;
    results << CLogMsg::ERR << "The query answered property " << configuredId
            << " with a value other than the one just configured.\n";
    return false;
  }

  // The query with no ids holds every queriable simple, and a query of the first one answers it.
  uint32_t querySingleLengthProp(CResultsString& results) {
    if (const uint32_t status = queryZeroLengthQuery(results)) return status;
    // front() needs a list that is not empty. This method is reached only after
    // readQueriableSimples returned 0, which it does only when it found at least one simple.
    const std::string id = prfSimples.front().id;
    results << CLogMsg::INF << "QuerySingleLengthProp:  Calling query with subset of the id/value "
            << "from PRF file.\n ID = " << id << "\n";
    CF::Properties subset;
    subset.length(1);
    // c_str() gives a const char*, which a CORBA string member copies, so the sequence does not
    // depend on id. The value is left unset for the query to fill in.
    subset[0].id = id.c_str();
    // A narrower watch that serves only the wording of the message below; the verdict rests on the
    // one made in queryConfigureAndRestart.
    const CommunicationWatch watch;
    if (const uint32_t status = resourceUnderTest->query(subset, results)) {
      // Unanswered, the step judged nothing; refused, it failed.
      results << CLogMsg::ERR << "QuerySingleLengthProp:  Query with a subset of id/value "
              << (watch.unanswered() ? "untested." : "refused.") << "\n ID = " << id << "\n";
      return status;
    }
    // A status of 0 does not prove the right answer: the resource might return more properties,
    // none, or another id, and each of these counts as wrong values.
    if (!answersOnly(subset, id)) {
      results << CLogMsg::ERR << "QuerySingleLengthProp:  the query of property ID " << id
              << " answered " << subset.length() << " properties, not that one alone.\n";
      return ResourceStatusTable::kTestValuesWrong;
    }
    return holdsConfigured(subset, results) ? 0 : ResourceStatusTable::kTestValuesWrong;
  }

  // A readwrite simple is configured with the value the stopped resource just gave for it; a
  // resource whose PRF has none leaves the step untested.
  uint32_t configSingleLengthProp(bool& tested, CResultsString& results) {
    // Points into prfSimples, which stays unchanged until the next component's profile is read.
    // The first readwrite simple in list order is taken.
    const SimpleElement* chosen = nullptr;
    for (const SimpleElement& simple : prfSimples)
      if (simple.mode == "readwrite") {
        chosen = &simple;
        break;
      }
    if (!chosen) {
      results << CLogMsg::WRN << "ConfigSingleLengthProp:  no readwrite property to configure.\n";
      tested = false;
      return 0;
    }
    CF::Properties property;
    property.length(1);
    property[0].id = chosen->id.c_str();
    // The same sequence serves as the question, the answer and then the argument of configure. The
    // resource is thus given a value it has just reported, and its setting should not change.
    uint32_t status = resourceUnderTest->query(property, results);
    if (status == 0 && !answersOnly(property, chosen->id)) {
      results << CLogMsg::ERR << "ConfigSingleLengthProp:  the query of property ID " << chosen->id
              << " answered " << property.length() << " properties, not that one alone.\n";
      status = ResourceStatusTable::kTestValuesWrong;
    }
    CF::Properties invalid;
    if (status == 0) status = resourceUnderTest->configure(property, invalid, results);
    if (status == 0) {
      // Both members must be set before the queries are repeated; with configuredId still empty,
      // holdsConfigured would accept any value. They are set only after configure returned 0.
      configuredId = chosen->id;
      configuredValue = property[0].value;
      // Runs both queries again, now with a value to compare. The wide query covers the configured
      // property even when the single one asks for a different id.
      status = querySingleLengthProp(results);
    }
    if (status != 0) {
      results << CLogMsg::ERR << "ConfigSingleLengthProp:  failed.\n";
      results << CLogMsg::ERR << " ID = " << chosen->id << "\n";
      return status;
    }
    results << CLogMsg::INF << "\n***Successfully call ConfigSingleLengthProp in step 5.";
    return 0;
  }

  ApplicationInterface application;
  std::shared_ptr<ResourceInterface> resourceUnderTest;
  std::string applicationName;
  std::string currentComponentId;
  // Holds the verdicts by requirement, apart from the status that the methods return; RunTest
  // reads the counts back to settle the final status.
  ReqResultsTally tally;
  std::vector<SimpleElement> prfSimples;
  // The property configured, and its value, which later queries of the resource must answer.
  std::string configuredId;
  CORBA::Any configuredValue;
};

const TestRegistrar<CresourceStopOperation> reg("Resource Stop Operation Test", {"AP0704"});

}  // namespace
