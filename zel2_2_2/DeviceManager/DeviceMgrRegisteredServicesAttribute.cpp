// Every service the device manager's DCD places is among its registeredServices, by usage name,
// each with an object of its own; nil objects and empty or repeated names are written, not judged.
#include <set>
#include <string>
#include <vector>

#include "Core.h"
#include "wrappers/DeviceManagerStatusTable.h"
#include "DeviceManager/DeviceManagerTestBase.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = DeviceManagerStatusTable;

const DeviceManagerTestBase::DcdMatchTexts kMatch = {
    "OE0472",
    Codes::kServicesNotDcd,
    "Compare the serviceName to the list of usagename elements from the DeviceManager's DCD\n",
    "serviceName ",
    "The serviceName matches the service name ",
    " from the DCD.\n",
    "serviceName ",
    " does not match a service from the DCD.\n",
    "There were no Services found in the DeviceManager's DCD\n",
    "Services in the DCD match the registered services.\n",
    "Some services in the DCD do not match a registered service.\n",
};

class TestDeviceMgrRegisteredServicesAttribute : public DeviceManagerTestBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    std::string deviceManagerId;
    const uint32_t code = readDeviceManagerId(params, deviceManagerId, kIdParameter, results);
    return code != 0 ? code : deviceMgrRegisteredServicesAttribute(deviceManagerId, results);
  }

  uint32_t deviceMgrRegisteredServicesAttribute(const std::string& deviceManagerId,
                                                CResultsString& results) {
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    const uint32_t status = checkServices(deviceManagerId, results);
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return status;
  }

  // Always 0: what it finds is written only.
  // The entries that are no registration of a service of their own: a nil object, or a name the
  // list holds again further on. Each is said.
  std::size_t verifyServiceSequence(const CF::DeviceManager::ServiceSequence& services,
                                    CResultsString& results) {
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    std::size_t unsound = 0;
    for (CORBA::ULong i = 0; i < services.length(); ++i) {
      const std::string name = services[i].serviceName.in();
      if (CORBA::is_nil(services[i].serviceObject)) {
        results << CLogMsg::ERR << "serviceObject for " << name << " is nil"
                << "\n";
        ++unsound;
      }
      if (name.empty()) {
        results << CLogMsg::WRN << "An empty serviceName was found in the registeredServices.\n";
        continue;
      }
      for (CORBA::ULong j = i + 1; j < services.length(); ++j)
        if (name == services[j].serviceName.in()) {
          results << CLogMsg::ERR << "serviceName " << name
                  << " in the registeredServices is not unique.\n";
          ++unsound;
          break;
        }
    }
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return unsound;
  }

 private:
  uint32_t checkServices(const std::string& deviceManagerId, CResultsString& results) {
    results << CLogMsg::INF << "Finding Test Objects.\n";
    uint32_t code = findDeviceManagerTestObjects(deviceManagerId, results);
    if (code != 0) {
      LogErrorMessage(code, results);
      results << CLogMsg::ERR << "DeviceManager to test was not found.\n";
      return code;
    }
    results << CLogMsg::INF
            << "Accessing the DCD file name from the deviceConfigurationProfile attribute."
            << "\n";
    std::string dcdPath;
    VerdictBasis dcdFound;
    if ((code = ownDcdPath(dcdPath, dcdFound, results)) != 0) {
      LogErrorMessage(code, results);
      return code;
    }
    results << CLogMsg::INF << "Accessing the UsageNames element from DCD file."
            << "\n";
    CF::StringSequence_var dcdNames = new CF::StringSequence;
    XMLUtilsInterface xml;
    // Which services the DCD places does not rest on its files' element order: whether they
    // follow their DTDs is the profile test's to judge.
    xml.readAsItStands();
    // The DCD's read and the attribute's: what the match compares. The DCD's close after its
    // content was read shows nothing of either.
    const CommunicationWatch compared;
    code = xml.getServiceComponentInstantiationUsageNames(dcdPath, dcdNames, results);
    xml.warnDeparture(dcdPath, results);
    if (code != 0) {
      LogErrorMessage(code, results);
      return Codes::kXmlUtilityFailed;
    }
    results << CLogMsg::DBG << "Services found in DCD:\n";
    for (CORBA::ULong i = 0; i < dcdNames->length(); ++i)
      results << "DCD service " << i + 1 << " is " << dcdNames[i].in() << ".\n";

    results << CLogMsg::INF << "Accessing the registeredServices attribute.\n";
    CF::DeviceManager::ServiceSequence_var services;
    const CommunicationWatch watch;
    if ((code = deviceManager.registeredServices(services.out(), results)) != 0) {
      results << CLogMsg::ERR << "registeredServices attribute failed on the CF::DeviceManager\n";
      reportJudged(results, CLogMsg::PRIMARY_REQUIREMENT, "OE0472", code, watch);
      reportJudged(results, CLogMsg::PRIMARY_REQUIREMENT, "OE0474", code, watch);
      return Codes::kRegisteredServicesFailed;
    }
    if (services->length() == 0) {
      if (dcdNames->length() == 0) {
        results << CLogMsg::WRN
                << "There are no Services registered with this DeviceManager or listed in the "
                   "DCD.\n";
        return 0;
      }
      results << CLogMsg::ERR
              << "There are no Services registered with this DeviceManager, but there are "
                 "Services listed in the DCD.\n";
      const CallJudgement::Verdict failed = CallJudgement::Verdict::Failed.restsOn(dcdFound).restsOn(
          compared.calls().without("close"));
      CallJudgement::report(results, "OE0474", failed);
      CallJudgement::report(results, "OE0472", failed);
      return Codes::kRegisteredServicesEmpty;
    }
    results << CLogMsg::INF << "Verify service names are unique and objects are not nil.\n";
    const std::size_t unsound = verifyServiceSequence(services.in(), results);
    std::vector<std::string> names;
    for (CORBA::ULong i = 0; i < services->length(); ++i)
      names.push_back(services[i].serviceName.in());
    VerdictBasis basis = dcdFound;
    basis.add(compared.calls().without("close"));
    // An entry that names its service rightly but holds another's object, or a device's, is no
    // registration of it, whatever the names match: the list's own requirement fails.
    std::size_t shared = sharedObjects(services.in(), dcdNames.in(), results);
    shared += heldDevices(services.in(), dcdNames.in(), basis, results);
    code = matchWithDcd(names, dcdNames.in(), std::string(), kMatch, results, basis,
                        shared == 0 && unsound == 0);
    if (code != 0) return code;
    if (shared != 0) return Codes::kServiceObjectListedTwice;
    return unsound != 0 ? Codes::kServiceEntryUnsound : 0;
  }

  // The entries under a DCD service's name that hold one of the manager's devices: a device is no
  // service. The devices' list joins the basis when it shows one; a list the radio refused or left
  // unanswered leaves this unjudged, and is said.
  std::size_t heldDevices(const CF::DeviceManager::ServiceSequence& services,
                          const CF::StringSequence& dcdNames, VerdictBasis& basis,
                          CResultsString& results) {
    std::set<std::string> inDcd;
    for (CORBA::ULong i = 0; i < dcdNames.length(); ++i) inDcd.insert(dcdNames[i].in());
    CF::DeviceSequence_var devices;
    const CommunicationWatch reading;
    const uint32_t code = deviceManager.registeredDevices(devices.out(), results);
    CallJudgement::warnPassedOver(results, "The search for Devices among the registeredServices",
                                  "list (registeredDevices)", code, reading);
    if (code != 0) return 0;
    std::size_t held = 0;
    for (CORBA::ULong i = 0; i < services.length(); ++i) {
      const CORBA::Object_ptr object = services[i].serviceObject.in();
      if (CORBA::is_nil(object) || inDcd.count(services[i].serviceName.in()) == 0) continue;
      for (CORBA::ULong j = 0; j < devices->length(); ++j) {
        if (CORBA::is_nil(devices[j]) || !object->_is_equivalent(devices[j])) continue;
        results << CLogMsg::ERR << "The registeredServices attribute lists the Device at "
                << "zero-based position " << j << " of the registeredDevices as the DCD's service "
                << services[i].serviceName.in() << ".\n";
        ++held;
        break;
      }
    }
    if (held != 0) basis.add(reading.calls());
    return held;
  }

  // The entries whose object an earlier entry holds under the name of another of the DCD's
  // services: each instantiation of the DCD is a component of its own. Told by the references,
  // with no call. One object under two names the DCD does not give is no DCD service's.
  static std::size_t sharedObjects(const CF::DeviceManager::ServiceSequence& services,
                                   const CF::StringSequence& dcdNames, CResultsString& results) {
    std::set<std::string> inDcd;
    for (CORBA::ULong i = 0; i < dcdNames.length(); ++i) inDcd.insert(dcdNames[i].in());
    const auto placed = [&](CORBA::ULong k) {
      return !CORBA::is_nil(services[k].serviceObject.in()) &&
             inDcd.count(services[k].serviceName.in()) != 0;
    };
    std::size_t shared = 0;
    for (CORBA::ULong i = 0; i < services.length(); ++i) {
      if (!placed(i)) continue;
      const std::string name = services[i].serviceName.in();
      for (CORBA::ULong j = 0; j < i; ++j) {
        if (!placed(j) || name == services[j].serviceName.in() ||
            !services[i].serviceObject->_is_equivalent(services[j].serviceObject.in()))
          continue;
        results << CLogMsg::ERR << "The registeredServices attribute lists one object as the "
                << "DCD's service " << services[j].serviceName.in() << " and as its service "
                << name << ".\n";
        ++shared;
        break;
      }
    }
    return shared;
  }
};

const TestRegistrar<TestDeviceMgrRegisteredServicesAttribute> reg(
    "DeviceManager registeredServices Attribute", {"OE0472", "OE0474"});

}  // namespace
