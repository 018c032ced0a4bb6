// Every resource factory of the application creates each of its resources under the resource's
// own id, with the resource's properties as qualifiers. What the test creates it releases again.
#include <memory>
#include <utility>
#include <vector>

#include "Core.h"
#include "wrappers/ResourceFactoryInterface.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"
#include "Utils/CommunicationWatch.h"
#include "wf/Utils/StationProfileMount.h"
#include "wf/Utils/ZelUtils.h"
#include "wf/resource/ResourceFactoryBaseClass.h"

namespace {

class ResourceCreateValid : public ResourceFactoryBaseClass {
 public:
  // Only the first read is given params, the later ones nullptr, so the name has to be read before
  // the implementation id and the end check has to come last.
  uint32_t RunTest(char* params, CResultsString& results) override {
    resourcesCreated = 0;
    uint32_t status = getStringParameter(applicationName, params);
    if (status != 0) {
      results << CLogMsg::ERR << "Failed to get application name parameter.\n";
      results << CLogMsg::ERR << "Failed to get Implementation Id parameter.\n";
      return status;
    }
    if (ZelUtils::checkParamNotEmpty(applicationName, results) != 0) {
      results << CLogMsg::ERR << "Failed to get Implementation Id parameter.\n";
    } else if ((status = getStringParameter(implementationId, nullptr)) != 0) {
      results << CLogMsg::ERR << "Failed to get Implementation Id parameter.\n";
      return status;
    } else if (!checkParameterEnd(nullptr)) {
      results << CLogMsg::ERR << "Too many parameters.\n";
      implementationId.clear();
    } else {
      results << CLogMsg::INF << "The Application name is: " << applicationName << endl;
      // kEmptyParam stands for an id the operator left blank. It is cleared below so that the
      // placeholder is not taken for a real implementation id when the SAD is read, and the run
      // goes on without one.
      implementationIdGiven = implementationId != ZelUtils::kEmptyParam;
      if (implementationIdGiven) {
        results << CLogMsg::INF << "The Implementation Id is: " << implementationId << endl;
      } else {
        implementationId.clear();
        results << CLogMsg::ERR
                << "The Implementation Id is blank! Implementation-specific properties will not "
                   "be read!"
                << endl;
      }
    }
    StationProfileMount profiles;
    profiles.mountFor(applicationName, results);
    status = createAll(results);
    // Runs whatever createAll returned, since a failure halfway leaves earlier resources on the
    // radio. A failed release does not change the status of the test.
    releaseCreated(results);
    return status;
  }

 private:
  // What a later release needs. The shared pointer keeps the factory alive after its pass of the
  // loop in createAll: a factory with three resources gives three entries that share one factory
  // object.
  struct Created {
    std::shared_ptr<ResourceFactoryInterface> factory;
    std::string resourceId;
  };

  // Stops at the first failure, and reports AP0111 once for the whole run. Two factories with two
  // and three resources make five creates and one PASSED. If the third create fails there is one
  // FAILED, and two entries wait for releaseCreated.
  uint32_t createAll(CResultsString& results) {
    uint32_t status = prepare(results);
    if (status != 0) return status;
    // Every createResource that returned.
    VerdictBasis creations;
    for (const SadResourceFactoryData& data : resourceFactories) {
      results << CLogMsg::INF << "Finding Resource Factory Id: " << data.id << endl;
      auto factory = std::make_shared<ResourceFactoryInterface>();
      if ((status = application.findResourceFactory(data.id.c_str(), *factory, results)) != 0) {
        results << CLogMsg::ERR << "Unable to find Resource Factory Id: " << data.id << endl;
        return status;
      }
      results << CLogMsg::INF << "Found Resource Factory Id: " << data.id << endl;
      for (const SadResourceData& resource : data.resources) {
        results << CLogMsg::INF << "Creating Resource Id: " << resource.id << endl;
        // Need not outlive this pass, because the release goes through the factory and the
        // resource id, not through this object.
        std::unique_ptr<ResourceInterface> made;
        CF::ErrorNumberType errorNumber = CF::CF_NOTSET;
        std::string message;
        // A new watch for each create, so a failure is reported on that call alone and not on the
        // ones before it.
        const CommunicationWatch watch;
        status = factory->createResource(resource.id, resource.factoryparamProps, made, errorNumber,
                                         message, results);
        if (status != 0) {
          results << CLogMsg::ERR << "Unable to create Resource Id: " << resource.id << endl;
          // A create that got no answer is no verdict on the factory: the status still ends the
          // run, but AP0111 is not failed for it.
          if (!watch.unanswered())
            results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, "AP0111", CLogMsg::FAILED,
                              watch.calls());
          return status;
        }
        ++resourcesCreated;
        creations.add(watch.calls());
        // Recorded only after a create that succeeded, so nothing is released that was not made.
        // An id listed twice gets two entries and is released twice.
        created.push_back({factory, resource.id});
      }
    }
    // Reached with no factories, or with factories that list no resources. AP0111 is then left
    // unreported, as a pass would rest on no call.
    if (resourcesCreated == 0) {
      results << CLogMsg::ERR << "There are no Resources to test!" << endl;
      return 0;
    }
    results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, "AP0111", CLogMsg::PASSED, creations);
    return 0;
  }

  // The radio keeps a resource for each create: each is given back once, latest first.
  void releaseCreated(CResultsString& results) {
    // After creates A, B, C the releases go C, B, A. If B fails, a warning is logged and A is
    // still released.
    for (auto it = created.rbegin(); it != created.rend(); ++it) {
      const CommunicationWatch watch;
      const uint32_t released = it->factory->releaseResource(it->resourceId, results);
      if (released == 0) continue;
      results << CLogMsg::WRN << "Unable to release Resource Id: " << it->resourceId << endl;
      CallJudgement::warnCleanUpFailed(results, "releaseResource of " + it->resourceId, released,
                                       watch);
    }
    // Drops the last references to the factories, and keeps a further call from releasing the same
    // resources again.
    created.clear();
  }

  int resourcesCreated = 0;
  std::vector<Created> created;
};

const TestRegistrar<ResourceCreateValid> reg("Create a Resource from a Valid ID Test", {"AP0111"});

}  // namespace
