// The identifier of the resource the operator names is its component id, ":" and the application's
// tag.
#include "Application/ApplicationInterface.h"
#include "Core.h"
#include "DomainManager/DomainManagerInterface.h"
#include "Resource/ResourceInterface.h"
#include "Resource/ResourceStatusTable.h"
#include "TestRegistrar.h"
#include "Utils/CommunicationWatch.h"
#include "wf/Utils/UserParamStatusTable.h"
#include "wf/Utils/ZelUtils.h"
#include "wf/resource/ApplicationTag.h"

namespace {

class CVerifyResID : public CBaseTest {
 public:
  CVerifyResID() { UserParamStatusTable::family.registerRows(); }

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

  uint32_t readRequired(std::string& value, char* params, const char* message,
                        CResultsString& results) {
    const uint32_t status = getStringParameter(value, params);
    ZelUtils::checkInputParameter(status, message, results);
    if (status != 0) return status;
    return ZelUtils::checkParamNotEmpty(value, results);
  }

  uint32_t readParameters(char* params, CResultsString& results) {
    uint32_t status = readRequired(applicationName, params,
                                   "Failed to get user input application name.", results);
    if (status == 0)
      status = readRequired(resourceId, nullptr, "Failed to get user input resource ID.", results);
    if (status != 0) return status;
    if (!checkParameterEnd(nullptr)) {
      results << CLogMsg::ERR << "Unexpected input parameter.\n";
      return UserParamStatusTable::kUnexpectedParameters;
    }
    return 0;
  }

  uint32_t verifyIdentifier(CResultsString& results) {
    uint32_t status = ZelUtils::findDomainManager(domainManager, results);
    if (status != 0) {
      results << CLogMsg::ERR << "Failed to initialize the domain manager.\n";
      return status;
    }
    if ((status = ZelUtils::findApplication(domainManager, applicationName, application,
                                            results)) != 0) {
      results << CLogMsg::ERR << "Failed to find application with the name:  '" << applicationName
              << "'.\n";
      return status;
    }
    // A radio that left a call unanswered has shown nothing of its resource.
    const CommunicationWatch watch;
    if ((status = ZelUtils::findResource(resourceId, application, resourceUnderTest, results)) !=
        0) {
      results << CLogMsg::ERR << "Failed to get resource object.\n";
      return watch.unanswered() ? status : ZelUtils::reportRequirement(status, "AP0101", results);
    }
    std::string identifier;
    if ((status = resourceUnderTest.identifier(identifier, results)) != 0) {
      results << CLogMsg::ERR << "Failed to read the resource's identifier attribute.\n";
      return watch.unanswered() ? status : ZelUtils::reportRequirement(status, "AP0101", results);
    }
    const std::string expected = resourceId + ":" + applicationTag(applicationName);
    for (const CLogMsg::ELevel level : {CLogMsg::INF, CLogMsg::DBG}) {
      results << level << "Input resource  ID:  " << expected << "\n";
      results << level << "Found resource ID:  " << identifier << "\n";
    }
    return ZelUtils::reportRequirement(
        identifier == expected ? 0 : ResourceStatusTable::kNoResource, "AP0101", results);
  }

  DomainManagerInterface domainManager;
  ApplicationInterface application;
  ResourceInterface resourceUnderTest;
  std::string applicationName;
  std::string resourceId;
};

const TestRegistrar<CVerifyResID> reg("Verify Resource ID Test", {"AP0101"});

}  // namespace
