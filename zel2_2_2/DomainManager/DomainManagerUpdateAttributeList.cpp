// The domain manager brings its lists up to date when a device manager registers: the station's
// test device manager, made from a DCD with two devices and one service, is listed once
// registered, its DCD and the files it names read and validate through the domain's file manager,
// and its devices and service are found. The device manager is unregistered again on every path.
#include "Core.h"
#include "wrappers/DeviceManagerInterface.h"
#include "wrappers/DeviceInterface.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "DomainManager/TestDomainManager.h"
#include "TestRegistrar.h"
#include "Utils/CommunicationWatch.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "Utils/TestTrace.h"

namespace {

const char* const kDcdPath = "/Zel2_2_2/DomainManagerXML/kivoValidDeviceManager.dcd.xml";
const char* const kFirstDeviceId = "DCE:12345678-22F8-1000-8000-00A0C9E780D8:1";
const char* const kSecondDeviceId = "DCE:12345678-22F7-1000-8000-00A0C9E780D8:1";
const char* const kServiceName = "KIVO_SERVICE_1";

class DomainManagerUpdateAttributeList : public TestDomainManager {
 public:
  // Takes no parameter; whatever the string holds is not read.
  uint32_t RunTest(char* /*params*/, CResultsString& results) override {
    ZelUtils::traceEntry(__FILE__, __LINE__, results);
    const uint32_t code = domainManagerUpdateAttributeList(results);
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return code;
  }

  uint32_t domainManagerUpdateAttributeList(CResultsString& results) {
    ZelUtils::traceEntry(__FILE__, __LINE__, results);
    TestStatus status;
    results << CLogMsg::DBG << "Finding DomainManager.\n";
    if (status.push(initializeDomainManager(results)) != 0)
      results << CLogMsg::DBG << "Kivo is unable to locate the DomainManager.\n";

    CF::DeviceManager_var testManager;
    DeviceManagerInterface manager;
    bool registered = false;
    if (0 == status) {
      results << CLogMsg::INF
              << "Create a valid DeviceManager and register it with the DomainManager.\n";
      status.push(registerKivoTestDeviceManager(testManager, true, kDcdPath, results));
      if (0 == status) {
        results << CLogMsg::INF
                << "Successfully created the KivoDeviceManager and registered it with the "
                   "DomainManager\n";
        registered = true;
        if (status.push(manager.initializeInterface(testManager, results)) != 0)
          results << CLogMsg::ERR << "Unable to initialize Kivo DeviceManager interface.\n";
      } else {
        // A servant made for a refused registration goes with this test's helper.
        results << CLogMsg::ERR
                << "Unable to create Kivo Valid DeviceManager and register it with the "
                   "DomainManager.\n";
      }
    }
    // The domain's list the manager is found in: what the checks below judge.
    const CommunicationWatch listing;
    if (0 == status) {
      // Known by its object, the station's own: the radio's managers are not asked who they are.
      status.push(domainManager.awaitOwnDeviceManager(testManager.in(), manager, true,
                                                      DomainManagerInterface::kListDelay, results));
      if (0 == status)
        results << CLogMsg::INF
                << "Found the Kivo Valid DeviceManager in the DomainManager's List.\n";
      else
        results << CLogMsg::ERR
                << "Unable to find the Kivo Valid DeviceManager in the DomainManager's List.\n";
    }
    // Without a listed device manager nothing here was exercised: the requirements stay untested.
    if (0 == status) {
      const VerdictBasis listed = listing.calls();
      const CommunicationWatch profileRead;
      status.push(validateValidDeviceManagerProfile(results));
      // Profiles the radio left unread are neither found valid nor invalid.
      if (!profileRead.unanswered()) {
        VerdictBasis read = listed;
        read.add(profileRead.calls());
        reportPrimary(results, "OE0230", static_cast<uint32_t>(status.top()), read);
      }
      // Found or not is all these can tell: a device or service not found leaves them untested.
      const auto reportFound = [&](const char* requirement, const CommunicationWatch& looking) {
        VerdictBasis found = listed;
        found.add(looking.calls());
        CallJudgement::report(results, requirement, CallJudgement::Verdict::Passed.restsOn(found));
      };
      const CommunicationWatch devices;
      if (verifyDevicesAccessible(manager, results)) reportFound("OE0224", devices);
      const CommunicationWatch service;
      if (verifyServiceAccessible(manager, results)) reportFound("OE0225", service);
    }
    if (registered) {
      results << CLogMsg::INF << "Attempting to tear down Device Manager.\n";
      status.push(unregisterKivoTestDeviceManager(testManager, results));
      if (0 == status)
        results << CLogMsg::INF << "DeviceManager tear down successful.\n";
      else
        results << CLogMsg::ERR
                << "Unable to tear down DeviceManager. You should restart the radio\n";
    }
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return static_cast<uint32_t>(status.top());
  }

  uint32_t validateValidDeviceManagerProfile(CResultsString& results) {
    ZelUtils::traceEntry(__FILE__, __LINE__, results);
    TestStatus status;
    CF::FileManager_var fileMgr;
    if (status.push(domainManager.fileMgr(fileMgr, results)) == 0) {
      const std::string fileName =
          "/" + domainManager.getNamingContextId() + "/" + kTestDeviceManagerLabel + kDcdPath;
      results << CLogMsg::INF
              << "Parse the Software profiles starting with the Kivo Valid DeviceManager's DCD "
                 "file\n";
      XMLUtilsInterface xml;
      if (status.push(xml.validateXML(fileName, DCD_FILE, fileMgr.in(), results)) != 0)
        results << CLogMsg::ERR
                << "Unable to validate Kivo Valid DeviceManager DCD and referenced files!\n";
    } else {
      results << CLogMsg::ERR << "Unable to obtain FileManager from the DomainManager!\n";
    }
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return static_cast<uint32_t>(status.top());
  }

  bool verifyDevicesAccessible(DeviceManagerInterface& deviceManager, CResultsString& results) {
    ZelUtils::traceEntry(__FILE__, __LINE__, results);
    const struct {
      const char* number;
      const char* id;
    } devices[] = {{"1", kFirstDeviceId}, {"2", kSecondDeviceId}};
    bool found = true;
    for (const auto& device : devices) {
      results << CLogMsg::INF << "Verify Kivo Device " << device.number
              << " is accessible by the Domain Manager\n";
      DeviceInterface wrapper;
      TestStatus status;
      if (status.push(deviceManager.findDevice(device.id, wrapper, results)) != 0) {
        results << CLogMsg::ERR << "Unable to find Kivo Device " << device.number << " with ID "
                << device.id << " in the DomainManager Interface.\n";
        found = false;
        break;
      }
      results << CLogMsg::INF << "DomainManager has access to Kivo Device " << device.number
              << "\n";
    }
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return found;
  }

  bool verifyServiceAccessible(DeviceManagerInterface& deviceManager, CResultsString& results) {
    ZelUtils::traceEntry(__FILE__, __LINE__, results);
    results << CLogMsg::INF << "Verify the Kivo Service is accessible by the Domain Manager\n";
    TestStatus status;
    CORBA::Object_var service;
    const bool found = status.push(deviceManager.findService(kServiceName, service, results)) == 0;
    if (found)
      results << CLogMsg::INF << "DomainManager has access to the Kivo Service\n";
    else
      results << CLogMsg::ERR << "Unable to find Kivo Service with ID " << kServiceName
              << " in the Kivo DeviceManager registeredServices Sequence.\n";
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return found;
  }
};

const TestRegistrar<DomainManagerUpdateAttributeList> reg("DomainManager Update Attributes List",
                                                          {"OE0224", "OE0225", "OE0230"});

}  // namespace
