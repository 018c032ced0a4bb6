// The device manager's identifier is the id of the deviceconfiguration element of its DCD.
#include "Core.h"
#include "wrappers/DeviceManagerStatusTable.h"
#include "DeviceManager/DeviceManagerTestBase.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "PiloCommon.h"
#include "TestRegistrar.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "Utils/TestTrace.h"
#include "Utils/CallJudgement.h"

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
    // The identifier under test cannot be the only way to the device manager: one that answers
    // another than its DCD's is found by its profile, which leads to the DCD.
    if (code == DomainManagerStatusTable::kDeviceManagerNotFound)
      code = findByDcd(deviceManagerId, results);
    if (code == DomainManagerStatusTable::kDeviceManagerNotFound) {
      results << CLogMsg::ERR
              << "The specified Identifier DID NOT match a DeviceManager in the DomainManager's "
                 "sequence\n";
      return Codes::kIdentifierNotFound;
    }
    if (code != 0) return code;
    std::string identifier;
    const CommunicationWatch watch;
    if ((code = deviceManager.identifier(identifier, results)) != 0) {
      CallJudgement::report(results, "OE0467", CallJudgement::returnVerdict(code, watch, results));
      return code;
    }
    const VerdictBasis answered = watch.calls();
    results << CLogMsg::DBG
            << "The specified Identifier MATCHED a DeviceManager in the DomainManager's "
               "sequence\n";

    // The DCD compared with is found neither through the identifier under test nor through the
    // label: the file the profile names below the domain's mount points, with the id the operator
    // gave (or the one file there is).
    uint32_t status = 0;
    std::string dcdPath = deviceManagerId;
    std::string dcdId;
    XMLUtilsInterface xml;
    // The identifier is compared with the DCD's id as the radio's file system hands it over; the
    // file's close shows nothing of the id. A DCD found through the profile rests on its read too:
    // a profile naming another manager's DCD shows as a mismatch as a wrong identifier does.
    CommunicationWatch dcdRead;
    VerdictBasis profileRead;
    if (deviceManagerId.empty() || deviceManagerId[0] != '/') {
      const CommunicationWatch locating;
      if ((code = locateDcd(deviceManagerId, dcdPath, results)) == 0) {
        for (const RadioCall& call : locating.calls().calls)
          if (call.operation == "_get_deviceConfigurationProfile") profileRead.add(call);
        dcdRead = CommunicationWatch();
      }
    }
    if (code != 0 || (code = xml.getDeviceConfigurationId(dcdPath, dcdId, results)) != 0) {
      LogErrorMessage(code, results);
      status = Codes::kXmlUtilityFailed;
    } else {
      const bool equal = identifier == dcdId;
      if (equal) {
        results << CLogMsg::INF
                << "The DeviceManager's Identifier matches the deviceConfiguration Id from the "
                   "DCD.\n";
      } else {
        results << CLogMsg::ERR
                << "The DeviceManager's Identifier does not match the deviceConfiguration Id from "
                   "the DCD.\n"
                << "The identifier answered is " << identifier << "; the DCD " << dcdPath
                << " has the id " << dcdId << ".\n";
        status = Codes::kIdentifierMismatch;
      }
      for (const char* requirement : {"OE0474", "OE0467"})
        CallJudgement::report(results, requirement,
                              CallJudgement::verdictOf(equal)
                                  .restsOn(answered)
                                  .restsOn(profileRead)
                                  .restsOn(dcdRead.calls().without("close")));
    }
    // Informational: SCA asks for a DCE UUID, but neither requirement does.
    PiloCommon::instance()->checkUUIDFormat(identifier.c_str(), results);
    return status;
  }

  // The device manager whose DCD, found by its profile below the domain's mount points, has the
  // id the operator gave (or is the DCD the operator named): 0 with deviceManager bound to it,
  // 0x4004A when none has.
  uint32_t findByDcd(const std::string& deviceManagerId, CResultsString& results) {
    XMLUtilsInterface xml;
    std::string wanted = deviceManagerId;
    if (!wanted.empty() && wanted[0] == '/') {
      if (const uint32_t code = xml.getDeviceConfigurationId(deviceManagerId, wanted, results))
        return code;
    }
    results << CLogMsg::INF << "Looking for the DeviceManager whose DCD has the id " << wanted
            << ", by each DeviceManager's profile.\n";
    CF::DomainManager::DeviceManagerSequence_var managers;
    if (const uint32_t code = domainManager.deviceManagers(managers.out(), results)) return code;
    for (CORBA::ULong i = 0; i < managers->length(); ++i) {
      DeviceManagerInterface candidate;
      if (candidate.initializeInterface(CF::DeviceManager::_duplicate(managers[i]), results) != 0)
        continue;
      std::string dcdPath;
      std::string mountPoint;
      std::string dcdId;
      if (candidate.locateDcd(wanted, dcdPath, mountPoint, results) != 0 ||
          xml.getDeviceConfigurationId(dcdPath, dcdId, results) != 0 || dcdId != wanted)
        continue;
      results << CLogMsg::INF << "DeviceManager " << i + 1 << " of the domain has the DCD "
              << dcdPath << ", whose id is " << wanted << ".\n";
      deviceManager = candidate;
      return 0;
    }
    return DomainManagerStatusTable::kDeviceManagerNotFound;
  }
};

const TestRegistrar<TestDeviceMgrIdentifierAttribute> reg("DeviceManager identifier Attribute",
                                                          {"OE0467", "OE0474"});

}  // namespace
