// The first resource factory of the application refuses to create a resource under an id no
// profile declares, with CreateResourceFailure and a valid error number.
#include <memory>

#include "Core.h"
#include "wrappers/ResourceFactoryInterface.h"
#include "wrappers/ResourceFactoryStatusTable.h"
#include "TestRegistrar.h"
#include "Utils/CommunicationWatch.h"
#include "wf/Utils/StationProfileMount.h"
#include "wf/Utils/ZelUtils.h"
#include "wf/resource/ResourceFactoryBaseClass.h"
#include "wrappers/ResourceTestStatusTable.h"

namespace {

using Codes = ResourceTestStatusTable;

// Used for the create and again for the release after an unwanted success, so both calls name the
// same resource.
constexpr const char* kInvalidResourceId = "8fj9v5c43x0wk3kd8";

class ResourceCreateInvalid : public ResourceFactoryBaseClass {
 public:
  // Only a name that cannot be read ends the run early, before a profile is mounted. The checks
  // after it just log, and the result of the test is what createInvalid returns.
  uint32_t RunTest(char* params, CResultsString& results) override {
    ZelUtils::printTestBanner("Start", kName, "1.0.0", "Sep, 2007", results);
    uint32_t status = getStringParameter(applicationName, params);
    if (status != 0) {
      results << CLogMsg::ERR << "Failed to get application name parameter.\n";
      return status;
    }
    if (!checkParameterEnd(nullptr)) {
      results << CLogMsg::ERR << "Too many parameters.\n";
    } else if (ZelUtils::checkParamNotEmpty(applicationName, results) == 0) {
      results << CLogMsg::INF << "The Application name is: " << applicationName << endl;
    }
    // This test takes no implementation id. The flag and the empty string are what getSADFileData
    // hands on, so both are set before createInvalid calls prepare.
    implementationIdGiven = false;
    implementationId.clear();
    // Stays in scope until RunTest returns, and so outlives the create below.
    StationProfileMount profiles;
    profiles.mountFor(applicationName, results);
    status = createInvalid(results);
    ZelUtils::printTestBanner("End", kName, "1.0.0", "Sep, 2007", results);
    return status;
  }

  static constexpr const char* kName = "Create a Resource from an Invalid ID Test";

 private:
  // Judges one refusal twice: AP0115 for its kind, AP0108 for its error number.
  // CreateResourceFailure with number 5 passes both and gives 0. With number 0 AP0115 still
  // passes, but AP0108 fails and kInvalidExceptionNumber comes back.
  uint32_t createInvalid(CResultsString& results) {
    uint32_t status = prepare(results);
    if (status != 0) return status;
    // Must precede front(), which is undefined on an empty vector. With no factory there is no
    // call to judge, so neither requirement is reported.
    if (resourceFactories.empty()) {
      results << CLogMsg::ERR << "No Resource Factory was found." << endl;
      return 0;
    }
    const std::string& factoryId = resourceFactories.front().id;
    results << CLogMsg::INF << "Finding Resource Factory Id: " << factoryId << endl;
    ResourceFactoryInterface factory;
    if ((status = application.findResourceFactory(factoryId.c_str(), factory, results)) != 0) {
      results << CLogMsg::ERR << "Unable to find Resource Factory Id: " << factoryId << endl;
      return status;
    }
    results << CLogMsg::INF << "Found Resource Factory Id: " << factoryId << endl;
    results << CLogMsg::INF << "Calling createResource() with an invalid Resource Id." << endl;
    std::unique_ptr<ResourceInterface> created;
    // CF_NOTSET is 0, the first enumerator, so a number the call leaves unset fails the "> 0" test
    // below.
    CF::ErrorNumberType errorNumber = CF::CF_NOTSET;
    std::string message;
    const CommunicationWatch watch;
    status = factory.createResource(kInvalidResourceId, CF::Properties(), created, errorNumber,
                                    message, results);
    // Comes before the status is looked at: a call that got no answer is no refusal by the
    // factory, and must neither pass nor fail a requirement.
    if (watch.unanswered()) return status;
    if (status == 0) {
      results << CLogMsg::ERR << "Resource created successfully when it should have failed."
              << endl;
      // What the radio should not have made is given back.
      factory.releaseResource(kInvalidResourceId, results);
      // Reported after the release, because the calls taken from the watch are to include it. Both
      // fail: without an exception there is neither a refusal nor an error number.
      report("AP0108", false, watch, results);
      report("AP0115", false, watch, results);
      return Codes::kInvalidResourceCreated;
    }
    const bool refused = status == ResourceFactoryStatusTable::kCreateResourceFailure;
    report("AP0115", refused, watch, results);
    // The number counts only when it came with CreateResourceFailure. Under another status AP0108
    // fails together with AP0115, whatever errorNumber holds.
    const bool numbered = refused && static_cast<int32_t>(errorNumber) > 0;
    report("AP0108", numbered, watch, results);
    if (numbered) return 0;
    results << CLogMsg::ERR << "The exception error number is invalid." << endl;
    return Codes::kInvalidExceptionNumber;
  }

  // On the createResource call, and the release of what it should not have made.
  static void report(const char* requirement, bool passed, const CommunicationWatch& watch,
                     CResultsString& results) {
    results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, requirement,
                      passed ? CLogMsg::PASSED : CLogMsg::FAILED, watch.calls());
  }
};

const TestRegistrar<ResourceCreateInvalid> reg(ResourceCreateInvalid::kName, {"AP0108", "AP0115"});

}  // namespace
