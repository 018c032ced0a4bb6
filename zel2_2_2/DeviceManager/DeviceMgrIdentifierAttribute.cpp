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
    // The identifier under test cannot be the only way to the device manager.
    const bool byIdentifier = code == 0;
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
    // gave (or the one file there is). A DCD the operator named is the manager's own only when the
    // manager was found through its profile: one found by the identifier it answers would be
    // compared with the file whose id it answered.
    uint32_t status = 0;
    std::string dcdPath = deviceManagerId;
    std::string wantedId = deviceManagerId;
    std::string dcdId;
    XMLUtilsInterface xml;
    const bool named = !deviceManagerId.empty() && deviceManagerId[0] == '/';
    if (named && byIdentifier &&
        (code = xml.getDeviceConfigurationId(deviceManagerId, wantedId, results)) != 0) {
      LogErrorMessage(code, results);
      return Codes::kXmlUtilityFailed;
    }
    // The identifier is compared with the DCD's id as the radio's file system hands it over; the
    // file's close shows nothing of the id. A DCD found through the profile rests on its read too:
    // a profile naming another manager's DCD shows as a mismatch as a wrong identifier does.
    CommunicationWatch dcdRead;
    VerdictBasis profileRead;
    if (!named || byIdentifier) {
      const CommunicationWatch locating;
      if ((code = locateDcd(wantedId, dcdPath, results)) == 0) {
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
};

const TestRegistrar<TestDeviceMgrIdentifierAttribute> reg("DeviceManager identifier Attribute",
                                                          {"OE0467", "OE0474"});

}  // namespace
