// Every SCA-compliant resource of the application, once released, refuses a second releaseObject:
// its object is gone. The test releases the application's resources for good, so it runs only
// when the operator enables it.
#include <string>
#include <vector>

#include "wrappers/ApplicationInterface.h"
#include "Core.h"
#include "wrappers/DomainManagerInterface.h"
#include "wrappers/LifeCycleStatusTable.h"
#include "PiloCommon.h"
#include "wrappers/ResourceInterface.h"
#include "wrappers/ResourceStatusTable.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/ExceptionLadder.h"
#include "wf/Utils/ComponentInfo.h"
#include "wf/Utils/ReqResultsTally.h"
#include "wf/Utils/ComponentScope.h"
#include "wf/Utils/ObjectExistence.h"
#include "wf/Utils/StationProfileMount.h"
#include "wf/Utils/ZelUtils.h"

namespace {

using Codes = LifeCycleStatusTable;

constexpr const char* kRequirement = "AP0076";
// Tally entry used when the run stops before single components are known, so that AP0076 still
// shows as untested.
constexpr const char* kAllComponents = "All Components";
constexpr unsigned long kDefaultWaitSeconds = 5;
// The longest wait accepted, 20 itself included; a longer one is replaced by the default, not cut
// down to this limit.
constexpr unsigned long kLongestWaitSeconds = 20;

// What the second releaseObject showed of the released object.
enum class Second { Gone, Answered, Alive, Unknown };

// RunTest reads the parameters, finds the application and its components, and hands them to
// testComponents, which calls releaseTwice for each resource it can reach. The verdicts gather in
// the tally as the steps go, and RunTest derives its return code from the tally as well as from
// the status of the steps.
class TestReleaseObject : public CBaseTest {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    // The tally is a member, so entries of an earlier run on the same object would otherwise count
    // in this one.
    tally.clear();
    tally.addRequirement(kRequirement);
    banner("Start", results);
    Codes::family.registerRows();
    // Returned as it stands when the test is not enabled and nothing was recorded as untested.
    uint32_t status = Codes::kNotEnabled;
    bool enabled = false;
    if (readParameters(params, enabled, results) == 0 && enabled) {
      ApplicationInterface application;
      // The returned status is not needed here: each failing path of findApplication records an
      // untested entry, which turns the final code into kUntested.
      findApplication(application, applicationName, results);
      results << CLogMsg::INF << "Find application components...\n";
      std::vector<ComponentInfo> components;
      StationProfileMount profiles;
      profiles.mountFor(applicationName, results);
      status = ZelUtils::findApplicationComponents(applicationName, components, results);
      if (status == 0) status = testComponents(components, application, results);
    } else if (!enabled) {
      LogErrorMessage(Codes::kNotEnabled, results);
    }
    const int untested = tally.untestedCount(kRequirement);
    tally.finalizeRequirement(kRequirement, results);
    tally.printSummary(kRequirement, results);
    banner("End", results);
    // An untested entry outranks a failure: with one component failed and another untested, the
    // run returns kUntested, not kReleaseError. The failure itself stays in the tally.
    return untested > 0 ? Codes::kUntested : status;
  }

 private:
  static void banner(const char* phase, CResultsString& results) {
    ZelUtils::printTestBanner(phase, kRequirement, "1.1.2", "June 2007", results);
  }

  // Reads name, wait in seconds and enabling flag, in that order, as in "PseudoWaveform, 1, true".
  // Only the first read is given params; the later ones pass nullptr and go on in the same list,
  // so the reads cannot be reordered. Each nonzero return leaves enabled false, which is what
  // RunTest looks at to log kNotEnabled.
  uint32_t readParameters(char* params, bool& enabled, CResultsString& results) {
    const uint32_t named = getStringParameter(applicationName, params);
    ZelUtils::checkInputParameter(named, "Failed to get user-specified application name.", results);
    if (named != 0) {
      tally.recordUntested(kRequirement, kAllComponents);
    } else {
      bool empty = false;
      ZelUtils::checkParamEmpty(applicationName, 0, empty, results);
    }
    unsigned long seconds = 0;
    // An unreadable wait is not an error of the run: it is logged and the default takes its place.
    if (getIntegerParameter(&seconds, nullptr) != 0) {
      results << CLogMsg::ERR << kRequirement << ": Wait time NOT established. Using default.\n";
      seconds = kDefaultWaitSeconds;
    }
    // Zero and values above the limit both become the default: 0 gives 5, 21 gives 5, while 20
    // stays 20.
    if (seconds == 0 || seconds > kLongestWaitSeconds) seconds = kDefaultWaitSeconds;
    // Kept in milliseconds for the sleep in releaseTwice: a parameter of 1 gives 1000, and the
    // largest possible value is 20000.
    waitTimeMs = seconds * 1000;
    results << CLogMsg::DBG << " ***** WAIT TIME (ms): " << waitTimeMs << " ***** \n";
    if (const uint32_t status = getBoolParameter(enabled, nullptr)) {
      results << CLogMsg::ERR << "Error retrieving test enabled value.\n";
      enabled = false;
      return status;
    }
    // A surplus parameter turns the run off even when the flag was read as true, so no resource is
    // released on a malformed list.
    if (!checkParameterEnd(nullptr)) {
      results << CLogMsg::ERR << "Unexpected parameters in list.\n";
      enabled = false;
      return kCoreTooManyParameters;
    }
    return 0;
  }

  uint32_t findApplication(ApplicationInterface& application, std::string name,
                           CResultsString& results) {
    DomainManagerInterface domainManager;
    uint32_t status = ZelUtils::findDomainManager(domainManager, results);
    if (status != 0) {
      results << CLogMsg::ERR << "Cannot initialize Domain Manager\n";
      tally.recordUntested(kRequirement, kAllComponents);
      return status;
    }
    results << CLogMsg::INF << "----------------------------------------\n"
            << kRequirement << "\n----------------------------------------\n";
    status = domainManager.findApplication(name, application, results);
    if (status == 0) {
      results << CLogMsg::INF << "Found application: '" << name << "' in the Domain Manager\n";
      return 0;
    }
    results << CLogMsg::ERR << "Cannot find the user-specified application: '" << name
            << "' in the Domain Manager.\n";
    // Recorded before the listing below, whose early returns would otherwise leave the tally
    // without an entry.
    tally.recordUntested(kRequirement, kAllComponents);
    results << CLogMsg::INF << "Find all applications in the Domain Manager\n";
    // The list only helps the operator to see which names would have been found; it does not
    // change the verdict. If listing fails, that code is returned in place of the lookup's.
    CF::DomainManager::ApplicationSequence_var running;
    if (const uint32_t listed = domainManager.applications(running, results)) {
      results << CLogMsg::ERR << "Failed to get list of current applications from Domain Manager\n";
      return listed;
    }
    if (const uint32_t listed = ZelUtils::listRunningApplications(running.in(), results)) {
      results << CLogMsg::ERR << "Failed to list applications in the Domain Manager\n";
      return listed;
    }
    return status;
  }

  // The first failing component's code, 0 when every judged component passed.
  uint32_t testComponents(std::vector<ComponentInfo>& components, ApplicationInterface& application,
                          CResultsString& results) {
    results << CLogMsg::INF << "Total number of components to test: " << components.size() << "\n"
            << "Checking each application components SCA compliancy "
            << "attribute (Test case steps 1 through 5)...\n";
    uint32_t firstFailure = 0;
    ResourceInterface resource;
    CF::Application::ComponentElementSequence_var contexts;
    // When the contexts cannot be read, the filter in the loop is skipped and every component goes
    // on to the later checks.
    const bool contextsKnown =
        ZelUtils::getComponentNamingContexts(application, contexts, results) == 0;
    for (ComponentInfo& component : components) {
      const std::string& id = component.componentId;
      // A component skipped here, or as a mere resource factory below, gets no tally entry: it
      // neither fails the requirement nor makes the run untested.
      if (contextsKnown && ZelUtils::isOutsideNamingContexts(contexts.in(), id, results)) continue;
      const bool compliant = component.isSCACompliant(results);
      results << CLogMsg::INF << "component id: " << id << "\n"
              << "sca compliant: " << (compliant ? "yes" : "no") << "\n\n";
      if (!compliant) {
        results << CLogMsg::ERR << "Component is declared as 'sca_non_compliant'.\n";
        // Unlike the skipped ones, a component declared non-compliant counts as untested, so a
        // single one makes RunTest return kUntested.
        tally.recordUntested(kRequirement, id);
        continue;
      }
      results << CLogMsg::INF << "Testing AP0076 (Test case steps 16 through 18)...\n";
      CORBA::Object_var object;
      application.findApplicationComponentElementObject(id, object, results);
      // The lookup's outcome is judged by the reference alone, since its status is not read.
      if (CORBA::is_nil(object.in())) {
        results << CLogMsg::ERR << "Unable to get a component object "
                << "from the Application Interface.\n";
        tally.recordUntested(kRequirement, id);
        continue;
      }
      if (ZelUtils::isResourceFactoryOnly(object.in(), id, results)) continue;
      if (ZelUtils::initResourceInterface(resource, object, results) != 0) {
        results << CLogMsg::ERR << "Unable to narrow component to a Resource Interface.\n";
        tally.recordUntested(kRequirement, id);
        continue;
      }
      // releaseTwice also returns a nonzero code for a call left unanswered, so the code alone
      // does not tell a failure. Only a failed count that grew, say from 0 to 1, lets the code
      // become firstFailure.
      const int failedBefore = tally.failedCount(kRequirement);
      const uint32_t status = releaseTwice(resource, id, results);
      if (firstFailure == 0 && tally.failedCount(kRequirement) > failedBefore)
        firstFailure = status;
    }
    return firstFailure;
  }

  // Records the component's result; the code of a failure, or of a call left unanswered.
  uint32_t releaseTwice(ResourceInterface& resource, const std::string& id,
                        CResultsString& results) {
    results << CLogMsg::INF << "Calling releaseObject() on the resource...\n";
    const CommunicationWatch watch;
    const uint32_t first = resource.releaseObject(results);
    // Without a successful first release the second proves nothing, so the method ends here: an
    // exception the resource answered with is a failure, while silence leaves it untested.
    if (first != 0) {
      const bool answered = CallJudgement::answered(first, watch);
      results << CLogMsg::ERR << "releaseObject(): "
              << (answered ? "exception thrown on" : "no answer to") << " first call. status = "
              << first << "   " << kRequirement << (answered ? " failed.\n" : " untested.\n");
      if (answered)
        tally.recordFailed(kRequirement, id);
      else
        tally.recordUntested(kRequirement, id);
      return first;
    }
    results << CLogMsg::INF << "releaseObject(): success on first call.\n"
            << "Waiting " << waitTimeMs << " (ms) before calling "
            << "releaseObject() on the resource a second time...\n";
    // Gives the released resource time to go before it is called again. The cast loses nothing, as
    // readParameters keeps the value at 20000 or less.
    PiloCommon::instance()->sleep(static_cast<uint32_t>(waitTimeMs));
    results << CLogMsg::INF << "Calling releaseObject() on the resource a second time...\n";
    uint32_t second = 0;
    const Second outcome = releaseAgain(resource, second, results);
    if (outcome == Second::Gone) {
      results << CLogMsg::INF << "releaseObject(): success on second call: "
              << "expected exception caught.  " << kRequirement << " passed.\n\n";
      tally.recordPassed(kRequirement, id);
      return 0;
    }
    if (outcome == Second::Answered) {
      results << CLogMsg::ERR << "Exception not thrown on second call to releaseObject().\n"
              << "releaseObject(): failed on second call: expected exception NOT thrown.  "
              << kRequirement << " failed.\n";
      tally.recordFailed(kRequirement, id);
      return Codes::kReleaseError;
    }
    // Differs from the case above in that the call did raise an exception, but the object then
    // said it still exists. Both give kReleaseError.
    if (outcome == Second::Alive) {
      results << CLogMsg::ERR << "releaseObject() raised "
              << (second == ResourceStatusTable::kTransient        ? "TRANSIENT"
                  : second == ResourceStatusTable::kObjectNotExist ? "OBJECT_NOT_EXIST"
                                                                   : "an exception")
              << " on the second call, yet the released resource still exists.  " << kRequirement
              << " failed.\n";
      tally.recordFailed(kRequirement, id);
      return Codes::kReleaseError;
    }
    results << CLogMsg::WRN << "Neither the second releaseObject nor the question whether the "
            << "released object exists was answered: nothing shows whether it is gone.\n";
    tally.recordUntested(kRequirement, id);
    return second;
  }

  // A released object that is gone answers OBJECT_NOT_EXIST, or TRANSIENT once its process ended;
  // any other answer comes from an object still there to give it. Each is checked by asking the
  // object itself whether it exists.
  static Second releaseAgain(ResourceInterface& resource, uint32_t& status,
                             CResultsString& results) {
    // The second call goes to the CORBA object itself, not through the wrapper used for the first,
    // so that the exception arrives here and can be told apart by type.
    CF::Resource_var object = resource.getResource();
    const CommunicationWatch watch;
    try {
      object->releaseObject();
      status = 0;
      // A call that returns normally settles the matter, so existence is not asked.
      return Second::Answered;
    } catch (...) {
      // The ladder is given no exception and works on the one being handled, so it has to be
      // called inside this catch block.
      status = ExceptionLadder::handleCurrentException(
          results, {on<CORBA::OBJECT_NOT_EXIST>(ResourceStatusTable::kObjectNotExist,
                                                "releaseObject raised OBJECT_NOT_EXIST.\n"),
                    on<CORBA::TRANSIENT>(ResourceStatusTable::kTransient,
                                         "releaseObject raised TRANSIENT.\n")});
    }
    const bool goneAnswer = status == ResourceStatusTable::kObjectNotExist ||
                            status == ResourceStatusTable::kTransient;
    // Another exception with no answer behind it ends here as Unknown; another exception the
    // object did answer with, such as BAD_INV_ORDER, still goes on to the existence question.
    if (!goneAnswer && !CallJudgement::answered(status, watch)) return Second::Unknown;
    switch (ObjectExistence::ask(object.in(), results)) {
      case ObjectExistence::Existence::Exists:
        return Second::Alive;
      case ObjectExistence::Existence::Gone:
        return Second::Gone;
      case ObjectExistence::Existence::Unanswered:
        break;
    }
    // Reached only when the existence question got no answer, so the exception decides: TRANSIENT
    // or OBJECT_NOT_EXIST then counts as Gone, whereas BAD_INV_ORDER leaves it Unknown.
    if (!goneAnswer) return Second::Unknown;
    results << CLogMsg::INF << "The resource no longer answers.\n";
    return Second::Gone;
  }

  std::string applicationName;
  ReqResultsTally tally;
  unsigned long waitTimeMs = kDefaultWaitSeconds * 1000;
};

// The acceptance table calls the test by this exact name and pairs it with AP0076, so a change
// here has to be made there too.
const TestRegistrar<TestReleaseObject> reg("ReleaseObject Test", {"AP0076"});

}  // namespace
