// The device manager's identifier is the id of the deviceconfiguration element of its DCD.
#include "Core.h"
#include "wrappers/DeviceManagerStatusTable.h"
#include "DeviceManager/DeviceManagerTestBase.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "PiloCommon.h"
#include "TestRegistrar.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = DeviceManagerStatusTable;

const DeviceManagerTestBase::IdParameterTexts kTexts = {
    "Error retrieving DeviceManager Id parameter.\n", false, "Unexpected parameters in list.\n"};

class TestDeviceMgrIdentifierAttribute : public DeviceManagerTestBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    std::string deviceManagerId;
    const uint32_t code = readDeviceManagerId(params, deviceManagerId, kTexts, results);
    return code != 0 ? code : deviceMgrIdentifierAttribute(deviceManagerId, results);
  }

  uint32_t deviceMgrIdentifierAttribute(const std::string& deviceManagerId,
                                        CResultsString& results) {
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    const uint32_t status = checkIdentifier(deviceManagerId, results);
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return status;
  }

 private:
  uint32_t checkIdentifier(const std::string& deviceManagerId, CResultsString& results) {
    results << CLogMsg::INF << "Finding the DomainManager Object.\n";
    if (domainManager.initializeInterface(results) != 0) {
      results.SetStatusCode(DomainManagerStatusTable::kNotInitialized);
      results << CLogMsg::ERR << "The DomainManager interface class has not been initialized.\n";
      return DomainManagerStatusTable::kNotInitialized;
    }
    results << CLogMsg::INF << "Accessing the DomainManager's DeviceManagers Sequence.\n";
    uint32_t code = domainManager.findDeviceManager(deviceManagerId, deviceManager, results);
    if (code == DomainManagerStatusTable::kDeviceManagerNotFound) {
      results << CLogMsg::ERR
              << "The specified Identifier DID NOT match a DeviceManager in the DomainManager's "
                 "sequence\n";
      return Codes::kIdentifierNotFound;
    }
    if (code != 0) return code;
    std::string identifier;
    if ((code = deviceManager.identifier(identifier, results)) != 0) return code;
    results << CLogMsg::DBG
            << "The specified Identifier MATCHED a DeviceManager in the DomainManager's "
               "sequence\n";

    uint32_t status = 0;
    std::string dcdPath;
    std::string dcdId;
    XMLUtilsInterface xml;
    if ((code = deviceManager.getDCDPathName(dcdPath, results)) != 0 ||
        (code = xml.getDeviceConfigurationId(dcdPath, dcdId, results)) != 0) {
      LogErrorMessage(code, results);
      status = Codes::kXmlUtilityFailed;
    } else if (identifier == dcdId) {
      results << CLogMsg::INF
              << "The DeviceManager's Identifier matches the deviceConfiguration Id from the "
                 "DCD.\n";
      results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, "OE0474", CLogMsg::PASSED);
      results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, "OE0467", CLogMsg::PASSED);
    } else {
      results << CLogMsg::ERR
              << "The DeviceManager's Identifier does not match the deviceConfiguration Id from "
                 "the DCD.\n";
      results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, "OE0474", CLogMsg::FAILED);
      results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, "OE0467", CLogMsg::FAILED);
      status = Codes::kIdentifierMismatch;
    }
    // Informational: SCA asks for a DCE UUID, but neither requirement does.
    PiloCommon::instance()->checkUUIDFormat(identifier.c_str(), results);
    return status;
  }
};

const TestRegistrar<TestDeviceMgrIdentifierAttribute> reg("DeviceManager identifier Attribute",
                                                          {"OE0467", "OE0474"});

}  // namespace
