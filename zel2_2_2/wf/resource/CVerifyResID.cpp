// The identifier of the resource the operator names is its component id, ":" and the application's
// tag.
#include "Core.h"
#include "wrappers/ResourceInterface.h"
#include "wrappers/ResourceStatusTable.h"
#include "TestRegistrar.h"
#include "wf/Utils/ZelUtils.h"
#include "wf/resource/VerifyIdentifierBase.h"

namespace {

// Checks that a resource named by the operator answers the identifier expected for it in its
// application. The application name and resource id are read first, in that order; they lead to
// the application and then to the resource, whose identifier goes to judgeIdentifier of the base
// class. Members carry the two inputs and the found resource between the steps, and the first
// nonzero status ends the run.
class CVerifyResID : public VerifyIdentifierBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    banner("Start", results);
    uint32_t status = readParameters(params, results);
    if (status != 0) return status;  // AP0101 UNTESTED
    status = verifyIdentifier(results);
    banner("End", results);
    return status;
  }

 private:
  static void banner(const char* phase, CResultsString& results) {
    ZelUtils::printTestBanner(phase, "AP0101", "1.1.0", "Oct, 2006", results);
  }

  uint32_t readParameters(char* params, CResultsString& results) {
    uint32_t status = readRequired(applicationName, params,
                                   "Failed to get user input application name.", results);
    // Only the first read is given params; this one passes nullptr and relies on the first having
    // been made, so the two must keep their order.
    if (status == 0)
      status = readRequired(resourceId, nullptr, "Failed to get user input resource ID.", results);
    return status != 0 ? status : checkNoMoreParameters(results);
  }

  uint32_t verifyIdentifier(CResultsString& results) {
    uint32_t status = findApplication(results);
    if (status != 0) return status;
    const CommunicationWatch watch;
    if ((status = ZelUtils::findResource(resourceId, application, resourceUnderTest, results)) !=
        0) {
      results << CLogMsg::ERR << "Failed to get resource object.\n";
      return componentFailed(status, watch, "AP0101", results);
    }
    // Taken between the look-up and the identifier call, so that judgeIdentifier can tell the
    // calls that found the resource from the call that is being judged.
    const VerdictBasis lookup = watch.calls();
    std::string identifier;
    if ((status = resourceUnderTest.identifier(identifier, results)) != 0) {
      results << CLogMsg::ERR << "Failed to read the resource's identifier attribute.\n";
      return componentFailed(status, watch, "AP0101", results);
    }
    return judgeIdentifier(identifier, resourceId, ResourceStatusTable::kNoResource, "AP0101",
                           CLogMsg::INF, "Input resource  ID:  ", "Found resource ID:  ", watch,
                           lookup, results);
  }

  ResourceInterface resourceUnderTest;
  std::string resourceId;
};

const TestRegistrar<CVerifyResID> reg("Verify Resource ID Test", {"AP0101"});

}  // namespace
