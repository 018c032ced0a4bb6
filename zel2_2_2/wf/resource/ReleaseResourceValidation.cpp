// Each resource factory of the application refuses to release an id it never made
// (InvalidResourceId), and refuses a second shutdown (ShutdownFailure). The factories stay shut
// down, so the test runs last in a test set.
#include <memory>
#include <string>

#include "Core.h"
#include "wrappers/ResourceFactoryStatusTable.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"
#include "Utils/CommunicationWatch.h"
#include "wf/Utils/ReqResultsTally.h"
#include "wf/Utils/StationProfileMount.h"
#include "wf/Utils/ZelUtils.h"
#include "wf/resource/ResrcFactBaseRelResrc.h"

namespace {

using Codes = ResourceFactoryStatusTable;

// Provokes two refusals from each resource factory of an application: releasing an unknown id and
// shutting down twice. For a factory it creates the listed resources one after another, tries the
// bad release beside each, gives the resource back, and shuts the factory down only after its last
// entry. The refusal is the success here, so the expected error code becomes a pass and a plain 0
// becomes a failure. Outcome carries each verdict to the tally, while the first nonzero status
// becomes the result of the run.
constexpr const char* kRelease = "AP0118";
constexpr const char* kShutdown = "AP0119";

// The base class supplies the application and the two lists, factoryEntries and resourceEntries,
// which must be built before the loops in testResources can use them.
class ReleaseResourceValidation : public ResrcFactBaseRelResrc {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    tally.clear();
    tally.addRequirement(kRelease);
    tally.addRequirement(kShutdown);
    if (const uint32_t status = readParameters(params, results)) return status;
    // The profiles read and each resource's release and the looks after it.
    const CommunicationWatch tested;
    StationProfileMount profiles;
    profiles.mountFor(applicationName, results);
    const uint32_t status = testResources(results);
    // Handed over before the requirements are finalized. The record method here passes no calls
    // with its verdicts, so this is where the tally learns what they rest on.
    tally.restsOn(tested.calls());
    for (const char* requirement : {kRelease, kShutdown})
      tally.finalizeRequirement(requirement, results);
    for (const char* requirement : {kRelease, kShutdown}) tally.printSummary(requirement, results);
    return status;
  }

 private:
  // A check's outcome: 0 and passed, a code and failed, or a call left unanswered (no verdict).
  struct Outcome {
    // Still meaningful when unanswered is true: record then ignores it, but testResources passes
    // it to keep, so it can become the status of the run.
    uint32_t status;
    bool unanswered;
  };

  uint32_t readParameters(char* params, CResultsString& results) {
    uint32_t status = getStringParameter(applicationName, params);
    ZelUtils::checkInputParameter(status, "Failed to get user input application name.", results);
    if (status == 0) status = ZelUtils::checkParamNotEmpty(applicationName, results);
    if (status != 0) {
      results << CLogMsg::ERR << "Application field left blank! Cannot continue with test.\n";
      tally.recordUntested(kRelease, "Incorrect Input, UNTESTED");
      tally.recordUntested(kShutdown, "Incorrect Input, UNTESTED");
      return status;
    }
    if (!checkParameterEnd(nullptr)) results << CLogMsg::ERR << "Unexpected input parameter.\n";
    return 0;
  }

  uint32_t testResources(CResultsString& results) {
    // The order is fixed, with the application first, then the assembly lists, then the factories
    // and resources. The first failure skips the rest and leaves both requirements untested.
    uint32_t status = initializeApplication(applicationName, results);
    if (status == 0) status = readAssemblyLists(results);
    if (status == 0) status = buildFactoryList(results);
    if (status == 0) status = buildResourceList(results);
    if (status != 0) {
      tally.recordUntested(kRelease, "AP0118 is UNTESTABLE");
      tally.recordUntested(kShutdown, "AP0119 is UNTESTABLE");
      return status;
    }
    uint32_t first = 0;
    auto keep = [&first](uint32_t code) {
      if (first == 0) first = code;
    };
    for (const FactoryEntry& factory : factoryEntries) {
      ResourceFactoryInterface factoryUnderTest;
      // A failure here is not acted on at once. It is looked at for each entry in the loop below,
      // so that every resource of an unreachable factory gets its own untested records.
      const uint32_t bound = application.findResourceFactory(
          factory.componentInstantiationId.c_str(), factoryUnderTest, results);
      // Shows that the factory made at least one resource, and thereby that it works. Without
      // that, a shutdown would prove nothing and is not tried.
      bool created = false;
      for (const ResourceEntry& entry : resourceEntries) {
        if (entry.factoryId != factory.componentInstantiationId) continue;
        if (bound != 0) {
          recordBoth(entry.referenceId, results);
          keep(bound);
          continue;
        }
        const uint32_t made = createEntryResource(factoryUnderTest, entry, results);
        if (made != 0) {
          recordBoth(entry.referenceId, results);
          keep(made);
          continue;
        }
        created = true;
        const Outcome released = releaseInvalidId(factoryUnderTest, entry, results);
        record(kRelease, entry.referenceId, released);
        keep(released.status);
        // The resource this test made is given back before its factory goes.
        const CommunicationWatch giving;
        // Uses the valid id, unlike the check before it. A failure here only warns: it changes
        // neither a verdict nor the returned status, because giving back is not what is being
        // tested.
        const uint32_t given = factoryUnderTest.releaseResource(entry.referenceId, results);
        if (given != 0) {
          results << CLogMsg::WRN << "Unable to release Resource Id: " << entry.referenceId << endl;
          CallJudgement::warnCleanUpFailed(results, "releaseResource of " + entry.referenceId,
                                           given, giving);
        }
      }
      // Also true for a factory that no resource entry refers to; this record is then the only
      // trace it leaves in the tally.
      if (!created) {
        tally.recordUntested(kShutdown, factory.componentInstantiationId);
        continue;
      }
      // Has to stay outside the entry loop: once shut down, the factory could not be expected to
      // create the resources of its remaining entries.
      const Outcome shutdown = shutdownTwice(factoryUnderTest, results);
      record(kShutdown, factory.componentInstantiationId, shutdown);
      keep(shutdown.status);
    }
    return first;
  }

  // A resource that could not be made leaves both checks of its entry without a verdict.
  void recordBoth(const std::string& id, CResultsString&) {
    tally.recordUntested(kRelease, id);
    tally.recordUntested(kShutdown, id);
  }

  void record(const char* requirement, const std::string& id, const Outcome& outcome) {
    // Looked at before the status, because the status that comes with a missing verdict is often
    // nonzero and would otherwise be counted as a failure.
    if (outcome.unanswered)
      tally.recordUntested(requirement, id);
    else if (outcome.status != 0)
      tally.recordFailed(requirement, id);
    else
      tally.recordPassed(requirement, id);
  }

  uint32_t createEntryResource(ResourceFactoryInterface& factory, const ResourceEntry& entry,
                               CResultsString& results) {
    results << CLogMsg::INF << "AP0118,119 : Call createResource() with VALID resourceId of "
            << entry.referenceId << " \nand qualifiers with an id of "
            << entry.componentInstantiationId << " \nand a value of " << entry.value << ".\n";
    CF::Properties qualifiers;
    // Without a simpleRefId the qualifiers stay a sequence of length zero, and the factory is
    // asked to create the resource with none.
    if (!entry.simpleRefId.empty()) {
      qualifiers.length(1);
      qualifiers[0].id = entry.simpleRefId.c_str();
      qualifiers[0].value <<= entry.value.c_str();
    }
    // The wrapper is dropped when this method returns. The caller needs only the status, and later
    // releases the resource through the factory by its id.
    std::unique_ptr<ResourceInterface> made;
    CF::ErrorNumberType errorNumber = CF::CF_NOTSET;
    std::string message;
    const uint32_t status =
        factory.createResource(entry.referenceId, qualifiers, made, errorNumber, message, results);
    // Turns a success that delivered no object into an error, so that created is set only when a
    // resource really exists.
    if (status == 0 && !made) return Codes::kNoResourceCreated;
    return status;
  }

  // Only InvalidResourceId shows the id refused.
  static Outcome releaseInvalidId(ResourceFactoryInterface& factory, const ResourceEntry& entry,
                                  CResultsString& results) {
    const CommunicationWatch watch;
    // The bad id is built from a good one: for "R1" the factory is asked to release "R1&", while
    // "R1" itself exists and stays in place for the later clean-up.
    const uint32_t status = factory.releaseResource(entry.referenceId + "&", results);
    if (status == Codes::kInvalidResourceId) {
      results << CLogMsg::INF << "AP0118 exception expected."
              << "\n";
      return {0, false};
    }
    return expectedNotRaised(status, watch, "InvalidResourceId", results);
  }

  // Only ShutdownFailure shows the second shutdown refused.
  static Outcome shutdownTwice(ResourceFactoryInterface& factory, CResultsString& results) {
    const CommunicationWatch watch;
    std::string message;
    const uint32_t first = factory.shutdown(message, results);
    // Must be asked before first is judged and before the second call: if the first went
    // unanswered, nobody knows whether the factory is down.
    if (watch.unanswered()) return {first, true};
    // A second shutdown is only one after a first that took: a refused first leaves nothing to
    // judge.
    if (first != 0) {
      results << CLogMsg::WRN << "The first shutdown did not succeed (" << first
              << "): AP0119 is not tested.\n";
      // The flag is set although the call was answered; here it just means no verdict. The
      // refusal's code still goes back as the status.
      return {first, true};
    }
    // Emptied so that the text logged below cannot be left over from the first shutdown.
    message.clear();
    const uint32_t status = factory.shutdown(message, results);
    if (status == Codes::kShutdownFailure) {
      results << CLogMsg::INF << "AP0119 exception expected:  " << message << "\n";
      return {0, false};
    }
    return expectedNotRaised(status, watch, "ShutdownFailure", results);
  }

  // Sorts what remains once the expected code did not come: no verdict if a call went unanswered,
  // kCoreNoExceptionThrown if the call succeeded, kCoreWrongException for any other error. A
  // factory that returns 0 for "R1&" therefore ends as a failed AP0118.
  static Outcome expectedNotRaised(uint32_t status, const CommunicationWatch& watch,
                                   const char* expected, CResultsString& results) {
    if (watch.unanswered()) return {status, true};
    if (status == 0) {
      results << CLogMsg::ERR << expected << " not received.\n";
      return {kCoreNoExceptionThrown, false};
    }
    results << CLogMsg::ERR << "Received another exception when expecting " << expected << ".\n";
    return {kCoreWrongException, false};
  }

  std::string applicationName;
  ReqResultsTally tally;
};

// One object serves both requirements, so a run for either of them goes through the releases and
// the shutdowns alike.
const TestRegistrar<ReleaseResourceValidation> reg("Release Resource and Shutdown Resource Test",
                                                   {"AP0118", "AP0119"});

}  // namespace
