// The device manager takes a service the station serves under a name, lists it, has the domain
// announce it on ODM_Channel, and on unregisterService removes it and has the domain announce that
// too. A service left under the name by an earlier run is unregistered first; the test's own is
// unregistered and its servant goes on every path.
#include <functional>
#include <string>
#include <type_traits>

#include "Core.h"
#include "wrappers/DeviceManagerStatusTable.h"
#include "DeviceManager/DeviceManagerTestBase.h"
#include "DeviceManager/OdmEventWatch.h"
#include "StandardEvent.hh"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"
#include "idl/Kivo_Service_i.h"
#include "idl/StationServant.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = DeviceManagerStatusTable;

// The name the test's messages have always given the service.
const char* const kServiceName = "KivoService";
// Its servant could not be made.
constexpr uint32_t kNoService = 0x5005E;

const DeviceManagerTestBase::LogParameterTexts kTexts = {
    "Error retrieving DeviceManager Id parameter\n",
    "Error retrieving LogService Present parameter.\n",
    "Error retrieving logServiceDelay parameter.\n",
    "Unexpected parameters in list\n",
    true,
};

class TestDeviceMgrRegisterUnregisterService : public DeviceManagerTestBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    const char* const operation = "TestDeviceMgrRegisterUnregisterService::RunTest";
    ZelUtils::traceEntering(operation, __FILE__, __LINE__, results);
    LogTestParameters parameters;
    uint32_t status = readLogTestParameters(params, parameters, kTexts, results);
    if (status == 0) status = testDeviceMgrRegisterUnregisterService(parameters, results);
    ZelUtils::traceExiting(operation, __FILE__, __LINE__, results);
    return status;
  }

  // Only the device manager's identifier is used of the log-service parameters.
  uint32_t testDeviceMgrRegisterUnregisterService(const LogTestParameters& parameters,
                                                  CResultsString& results) {
    const char* const operation =
        "TestDeviceMgrRegisterUnregisterService::testDeviceMgrRegisterUnregisterService";
    ZelUtils::traceEntering(operation, __FILE__, __LINE__, results);
    uint32_t main = setUp(parameters.deviceManagerId, results);
    if (main == 0) main = registerAndUnregister(results);
    if (registered_) undoRegistration(results);
    service_.deactivate();
    const uint32_t channel = events_.disconnect(results);
    uint32_t status = main != 0 ? main : checks_;
    if (status == 0) {
      status = channelStatus_ != 0 ? channelStatus_ : channel;
      if (status != 0) LogErrorMessage(status, results);
    }
    ZelUtils::traceExiting(operation, __FILE__, __LINE__, results);
    return status;
  }

 private:
  uint32_t setUp(const std::string& deviceManagerId, CResultsString& results) {
    results << CLogMsg::INF << "Finding Test Objects.\n";
    if (const uint32_t code = findDeviceManagerTestObjects(deviceManagerId, results)) {
      LogErrorMessage(code, results);
      results << CLogMsg::ERR << "Test Objects were not found." << endl;
      return Codes::kTestAborted;
    }
    channelStatus_ = events_.connect(results);
    results << CLogMsg::INF
            << "Verify that KivoService is not in the list of registered Services.\n";
    try {
      service_ = station::activate(new Kivo_Service_i(kServiceName));
    } catch (const CORBA::Exception&) {
      return kNoService;
    }
    CORBA::Object_var left;
    const CommunicationWatch looking;
    if (deviceManager.findService(kServiceName, left, results) != 0) {
      // A list that was not read shows nothing of a service an earlier run left: the test goes on
      // and says what may be there.
      if (looking.unanswered() || looking.raised() || looking.refusedOnReceipt())
        results << CLogMsg::WRN << "The registeredServices could not be read: a " << kServiceName
                << " an earlier run left on the CF::DeviceManager may still be registered.\n";
      results << CLogMsg::INF << "***Testing registerService of " << kServiceName
              << " on the CF::DeviceManager." << endl;
      return 0;
    }
    results << CLogMsg::WRN << "Service " << kServiceName
            << " already registerd on the CF::DeviceManager." << endl
            << "Unregistering Service " << kServiceName << " on the CF::DeviceManager." << endl;
    if (const uint32_t code =
            deviceManager.unregisterService(left._retn(), kServiceName, results)) {
      LogErrorMessage(code, results);
      return Codes::kTestAborted;
    }
    return 0;
  }

  uint32_t registerAndUnregister(CResultsString& results) {
    CORBA::ULong mark = events_.mark();
    results << CLogMsg::INF << "Call registerService() on the CF DeviceManager.\n";
    uint32_t main = 0;
    const CommunicationWatch registering;
    uint32_t code = deviceManager.registerService(service_.reference(), kServiceName, results);
    if (code != 0) {
      results << CLogMsg::ERR
              << "The DeviceManager registerService returned an unexpected result.\n";
      reportJudged(results, CLogMsg::PRIMARY_REQUIREMENT, "OE0493", code, registering);
      main = Codes::kRegisterServiceFailed;
    }
    // A registration whose answer never came, or that was refused after it ran, may have been
    // made: the clean-up undoes it.
    registered_ = CallJudgement::mayHaveRun(code, registering);
    const VerdictBasis registration = registering.calls();
    // Only a registration that was made announces one: a refused one registered nothing, and
    // one that went unanswered announces nothing to wait for.
    if (code == 0)
      checkEvent<StandardEvent::DomainManagementObjectAddedEventType>(mark, "OE0494", kServiceName,
                                                                      registration, results);
    if (main != 0) return main;

    results << CLogMsg::INF
            << "Verify KivoService is now included in the DeviceManager's registeredServices "
               "sequence.\n";
    const CommunicationWatch listing;
    const Listed listed = listedService(listing, results);
    // The read alone: the unregistration below is made under the same watch.
    const VerdictBasis read = listing.calls();
    // A list that could not be read fails its own requirement, and shows nothing of the
    // registration.
    if (listed.read != 0) {
      reportList(listed, results);
      return listed.read;
    }
    if (!listed.shown) {
      reportList(listed, results);
      results << CLogMsg::ERR << "The " << kServiceName
              << " was not found in the DeviceManager's reisteredServices ." << endl;
      CallJudgement::report(results, "OE0493",
                            CallJudgement::Verdict::Failed.restsOn(registration).restsOn(read));
      return Codes::kServiceNotRegistered;
    }
    results << CLogMsg::INF << "The " << kServiceName
            << " was found in the DeviceManager's reisteredServices ." << endl;

    mark = events_.mark();
    Unregistration unregistration = unregister(kServiceName, results);
    if (listed.name == kServiceName) {
      reportList(listed, results);
      CallJudgement::report(results, "OE0493",
                            CallJudgement::Verdict::Passed.restsOn(registration).restsOn(read));
    } else if (unregistration.code == 0) {
      // Held under the name given, as its unregistration shows: the list misnames it.
      results << CLogMsg::ERR << "The DeviceManager's registeredServices lists the test's own "
              << "service object under the name " << listed.name << ", not " << kServiceName
              << ", the name registerService was given.\n";
      keepCheck(Codes::kServiceListedUnderOtherName);
      CallJudgement::report(results, "OE0472", CallJudgement::Verdict::Failed.restsOn(read),
                            CLogMsg::SECONDARY_REQUIREMENT);
      CallJudgement::report(results, "OE0493",
                            CallJudgement::Verdict::Passed.restsOn(registration).restsOn(read));
    } else if (unregistration.code == Codes::kInvalidObjectReference &&
               unregistration.watch.raisedBeforeRunning()) {
      // Nothing is held under the name given, and the list shows the service under another: the
      // registration made it so, and the list tells it as it is. The unregistration is judged on
      // the name the service is held under.
      results << CLogMsg::ERR << "registerService registered the test's service under the name "
              << listed.name << ", not " << kServiceName
              << ", the name it was given: the DeviceManager holds no Service under "
              << kServiceName << ".\n";
      reportList(listed, results);
      CallJudgement::report(results, "OE0493",
                            CallJudgement::Verdict::Failed.restsOn(registration)
                                .restsOn(read)
                                .restsOn(unregistration.watch));
      main = Codes::kServiceRegisteredUnderOtherName;
      heldName_ = listed.name;
      mark = events_.mark();
      unregistration = unregister(heldName_, results);
    } else {
      // Whether the list or the registration gave the other name is not known.
      results << CLogMsg::WRN << "The DeviceManager's registeredServices lists the test's own "
              << "service object under the name " << listed.name << ", not " << kServiceName
              << "; unregisterService under " << kServiceName
              << " did not tell whether the DeviceManager holds it under that name.\n";
    }
    const uint32_t removal = judgeUnregistration(mark, unregistration, results);
    return main != 0 ? main : removal;
  }

  // An unregisterService call: the name it gave, its code, and its watch, begun with it and
  // judged before any other call is made.
  struct Unregistration {
    std::string name;
    uint32_t code = 0;
    CommunicationWatch watch;
  };

  Unregistration unregister(const std::string& name, CResultsString& results) {
    results << CLogMsg::INF << "Call unregisterService() on the CF DeviceManager.\n";
    Unregistration unregistration;
    unregistration.name = name;
    unregistration.code = deviceManager.unregisterService(service_.reference(), name, results);
    if (unregistration.code == 0) registered_ = false;
    return unregistration;
  }

  // OE0497 on the unregistration and the list read after it, OE0498 on its announcement.
  uint32_t judgeUnregistration(CORBA::ULong mark, const Unregistration& unregistration,
                               CResultsString& results) {
    const VerdictBasis unregistered = unregistration.watch.calls();
    if (unregistration.code != 0) {
      LogErrorMessage(unregistration.code, results);
      results << CLogMsg::ERR << "The DeviceManager unreisterService returned an unexpected result."
              << endl;
      reportJudged(results, CLogMsg::PRIMARY_REQUIREMENT, "OE0497", unregistration.code,
                   unregistration.watch);
      // Neither a later event nor the list undoes a refused unregistration.
      return Codes::kUnregisterServiceFailed;
    }
    // A removal event that fails its own check leaves the list's to be made.
    checkEvent<StandardEvent::DomainManagementObjectRemovedEventType>(
        mark, "OE0498", unregistration.name, unregistered, results);

    results << CLogMsg::INF << "Verify KivoService is now removed from "
            << "the DeviceManager's registeredServices sequence.\n";
    const CommunicationWatch reading;
    const Listed left = listedService(reading, results);
    reportList(left, results);
    // Gone only from a list that was read.
    if (left.read != 0) return kCoreSystemException;
    if (left.shown) {
      results << CLogMsg::ERR << "The " << kServiceName
              << " was not removed from the DeviceManager's reisteredServices ." << endl;
      CallJudgement::report(results, "OE0497",
                            CallJudgement::Verdict::Failed.restsOn(unregistered).restsOn(reading));
      return Codes::kServiceNotRemoved;
    }
    results << CLogMsg::INF << "The " << kServiceName
            << " was removed from the DeviceManager's reisteredServices ." << endl;
    CallJudgement::report(results, "OE0497",
                          CallJudgement::Verdict::Passed.restsOn(unregistered).restsOn(reading));
    return 0;
  }

  // What the manager's registeredServices shows of the test's service, known by its object, which
  // the station made: a name is what the list may get wrong.
  struct Listed {
    uint32_t read = 0;               // the read's code
    bool shown = false;              // an entry holds the service's object
    std::string name;                // the name that entry gives it
    CallJudgement::Verdict verdict;  // the read's, as it was answered (OE0472)
  };

  Listed listedService(const CommunicationWatch& watch, CResultsString& results) {
    Listed listed;
    CF::DeviceManager::ServiceSequence_var services;
    listed.read = deviceManager.registeredServices(services.out(), results);
    const CORBA::Object_var own = service_.reference();
    for (CORBA::ULong i = 0; listed.read == 0 && i < services->length(); ++i) {
      const CF::DeviceManager::ServiceType& entry = services[i];
      if (CORBA::is_nil(entry.serviceObject.in()) || !entry.serviceObject->_is_equivalent(own.in()))
        continue;
      // Of several, one under the name registered stands for the registration.
      if (listed.shown && listed.name == kServiceName) continue;
      listed.shown = true;
      listed.name = entry.serviceName.in();
    }
    listed.verdict = CallJudgement::returnVerdict(listed.read, watch, results);
    return listed;
  }

  static void reportList(const Listed& listed, CResultsString& results) {
    CallJudgement::report(results, "OE0472", listed.verdict, CLogMsg::SECONDARY_REQUIREMENT);
  }

  // The last event since the mark about the service: one that names it, or an addition that
  // carries its object, which the station made, whatever name it gives it. Its source id is taken
  // as it came (no value is given for a service); producer id, name and category are what can
  // fail. Only while the consumer listens. 0, 0x5003B (no event) or 0x5004D, kept among the
  // checks; no verdict, with a communication code, when the domain manager no longer answers.
  template <class Event>
  uint32_t checkEvent(CORBA::ULong mark, const char* requirement, const std::string& name,
                      const VerdictBasis& announced, CResultsString& results) {
    if (!events_.connected()) return 0;
    const bool added = std::is_same<Event, StandardEvent::DomainManagementObjectAddedEventType>();
    const char* const type =
        added ? "DomainManagementObjectAddedEventType" : "DomainManagementObjectRemovedEventType";
    const CommunicationWatch watch;
    CORBA::Any any;
    uint32_t code = 0;
    const Event* event = nullptr;
    const OdmEventWatch::Arrival arrival =
        events_.lastAbout(mark, about(added, name), any, results);
    if (arrival == OdmEventWatch::Arrival::Unanswered) {
      code = kCoreSystemException;
      keepCheck(code);
    } else if (arrival == OdmEventWatch::Arrival::None) {
      results << CLogMsg::ERR << "Timed out waiting for " << type << " event.\n";
      code = Codes::kEventChannelError;
      keepCheck(code);
    } else if (!(any >>= event) || !event) {
      code = Codes::kEventFieldsInvalid;
      keepCheck(code);
    } else {
      results << CLogMsg::INF << "Got " << type << " event.\n";
      code = verify(*event, event->sourceId.in(), name, results);
      keepCheck(code);
    }
    reportEventJudged(results, requirement, code, watch, announced);
    return code;
  }

  std::function<bool(const CORBA::Any&)> about(bool added, const std::string& name) const {
    const auto named = OdmEventWatch::aboutSource(
        added ? OdmEventWatch::Kind::Added : OdmEventWatch::Kind::Removed, "", name);
    if (!added) return named;
    const CORBA::Object_var own = service_.reference();
    return [named, own](const CORBA::Any& any) {
      if (named(any)) return true;
      const StandardEvent::DomainManagementObjectAddedEventType* event = nullptr;
      return (any >>= event) && event && !CORBA::is_nil(event->sourceIOR.in()) &&
             event->sourceIOR->_is_equivalent(own.in());
    };
  }

  uint32_t verify(const StandardEvent::DomainManagementObjectAddedEventType& event,
                  const std::string& sourceId, const std::string& name, CResultsString& results) {
    return verifyAddedEventContent(event, sourceId, name, StandardEvent::SERVICE, results);
  }
  uint32_t verify(const StandardEvent::DomainManagementObjectRemovedEventType& event,
                  const std::string& sourceId, const std::string& name, CResultsString& results) {
    return verifyRemovedEventContent(event, sourceId, name, StandardEvent::SERVICE, results);
  }

  void keepCheck(uint32_t code) {
    if (checks_ == 0) checks_ = code;
  }

  // The registration may still stand: one that cannot be undone is said. InvalidObjectReference is
  // the manager holding no such service (a refused registration or unregistration that had run):
  // nothing is left to undo.
  void undoRegistration(CResultsString& results) {
    const CommunicationWatch undoing;
    const uint32_t code = deviceManager.unregisterService(service_.reference(), heldName_, results);
    if (code == Codes::kInvalidObjectReference && undoing.raisedBeforeRunning()) return;
    CallJudgement::warnCleanUpFailed(
        results, "unregisterService of the " + heldName_ + " (undoing the test's registration)",
        code, undoing);
  }

  OdmEventWatch events_{domainManager};
  station::Active<Kivo_Service_i> service_;
  bool registered_ = false;
  // The name the manager holds the service under: the one given, unless it registered it under
  // another.
  std::string heldName_ = kServiceName;
  uint32_t checks_ = 0;
  uint32_t channelStatus_ = 0;
};

const TestRegistrar<TestDeviceMgrRegisterUnregisterService> reg(
    "DeviceManager registerService unregisterService", {"OE0493", "OE0494", "OE0497", "OE0498"});

}  // namespace
