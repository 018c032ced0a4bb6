// The identifier of the resource factory the application's SAD names is the factory's reference
// id, ":" and the application's tag.
#include "Application/ApplicationInterface.h"
#include "Core.h"
#include "DomainManager/DomainManagerInterface.h"
#include "ResourceFactory/ResourceFactoryInterface.h"
#include "ResourceFactory/ResourceFactoryStatusTable.h"
#include "TestRegistrar.h"
#include "Utils/CommunicationWatch.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "wf/Utils/UserParamStatusTable.h"
#include "wf/Utils/StationProfileMount.h"
#include "wf/Utils/ZelUtils.h"
#include "wf/resource/ApplicationTag.h"

namespace {

class CVerifyResFactoryID : public CBaseTest {
 public:
  CVerifyResFactoryID() { UserParamStatusTable::family.registerRows(); }

  uint32_t RunTest(char* params, CResultsString& results) override {
    banner("Start", results);
    uint32_t status = readParameters(params, results);
    StationProfileMount profiles;
    if (status == 0) profiles.mountFor(applicationName, results);
    if (status == 0) status = readFactoryRefId(results);
    if (status != 0) return status;  // AP0705 UNTESTED
    status = verifyIdentifier(results);
    banner("End", results);
    return status;
  }

 private:
  static void banner(const char* phase, CResultsString& results) {
    ZelUtils::printTestBanner(phase, "AP0705", "1.1.0", "Oct, 2006", results);
  }

  uint32_t readParameters(char* params, CResultsString& results) {
    const uint32_t status = getStringParameter(applicationName, params);
    ZelUtils::checkInputParameter(status, "Failed to get user input application name.", results);
    if (status != 0) return status;
    if (const uint32_t empty = ZelUtils::checkParamNotEmpty(applicationName, results)) return empty;
    if (!checkParameterEnd(nullptr)) {
      results << CLogMsg::ERR << "Unexpected input parameter.\n";
      return UserParamStatusTable::kUnexpectedParameters;
    }
    return 0;
  }

  uint32_t readFactoryRefId(CResultsString& results) {
    uint32_t status = ZelUtils::getSADFileForApplication(applicationName, sadFile, results);
    if (status != 0) {
      results << CLogMsg::WRN
              << "ERROR: Could NOT retrieve the SAD file and and its path from the Application :"
              << applicationName << endl;
      return status;
    }
    results << CLogMsg::INF << "Successfully retrieved SAD file and Info for the file :" << sadFile
            << endl;
    XMLUtilsInterface xmlUtils;
    status = xmlUtils.getComponentResourceFactoryRefId(sadFile, factoryRefId, results);
    if (status != 0) {
      results << CLogMsg::ERR << "FAILED :Could not retrieve one or allComponentResourceFactoryRef "
              << "RefIDs from the following SAD file: " << sadFile
              << "\nWhile attempt to parse the following string:\n"
              << "findcomponent/componentresourcefactoryref/@refid"
              << "\n";
    } else {
      results << CLogMsg::INF << "SUCCESS : Retrieved all "
              << "ComponentResourceFactoryRef RefIDs " << factoryRefId
              << "from the following SAD file : " << sadFile << "\n";
    }
    return status;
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
    // A radio that left a call unanswered has shown nothing of its factory.
    const CommunicationWatch watch;
    if ((status = ZelUtils::findResourceFactory(factoryRefId, application, factoryUnderTest,
                                                results)) != 0) {
      results << CLogMsg::ERR << "Failed to get resource factory object.\n";
      return watch.unanswered() ? status : ZelUtils::reportRequirement(status, "AP0705", results);
    }
    std::string identifier;
    if ((status = factoryUnderTest.identifier(identifier, results)) != 0) {
      results << CLogMsg::ERR << "Failed to get resource factory identifier.\n";
      return watch.unanswered() ? status : ZelUtils::reportRequirement(status, "AP0705", results);
    }
    const std::string expected = factoryRefId + ":" + applicationTag(applicationName);
    results << CLogMsg::DBG << "Input resource factory ID:  " << expected << "\n";
    results << CLogMsg::DBG << "Found resource factory ID:  " << identifier << "\n";
    return ZelUtils::reportRequirement(
        identifier == expected ? 0 : ResourceFactoryStatusTable::kInvalidIdentifier, "AP0705",
        results);
  }

  DomainManagerInterface domainManager;
  ApplicationInterface application;
  ResourceFactoryInterface factoryUnderTest;
  std::string applicationName;
  std::string factoryRefId;
  std::string sadFile;
};

const TestRegistrar<CVerifyResFactoryID> reg("Verify ResourceFactory ID Test", {"AP0705"});

}  // namespace
