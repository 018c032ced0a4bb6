// "DomainManager registerDeviceManager": the station's valid test device manager registers with
// the domain manager, which must list it in deviceManagers (OE0223), announce it on the outgoing
// channel with an ObjectAdded event whose fields describe it (OE0234 and its parts), and accept a
// second registration of the same device manager (OE0712).
//
// The event check takes its mark right before the registration. What the test registers is undone
// on every path: the device manager, its file system and the station's consumer on the channel.
#include <list>
#include <string>

#include "wrappers/DeviceManagerInterface.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "DomainManager/TestDomainManager.h"
#include "TestRegistrar.h"
#include "Utils/TestStatus.h"
#include "support/ObjectEventSeen.h"
#include "support/EventChannelChecker.h"
#include "idl/KivoEvent_PushConsumer_i.h"
#include "idl/StationServant.h"
#include "Utils/TestTrace.h"

namespace {

const char* const kValidDcd = "/Zel2_2_2/DomainManagerXML/kivoValidDeviceManager.dcd.xml";
const std::list<std::string> kEventRequirements = {"OE0234",      "OE0234-C041", "OE0234-C042",
                                                   "OE0234-C043", "OE0234-C044", "OE0234-C045"};

class domainMgrRegisterDeviceManager : public TestDomainManager {
 public:
  uint32_t RunTest(char* /*params*/, CResultsString& results) override {
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    const uint32_t code = registerDeviceManagerTest(results);
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return code;
  }

  uint32_t registerDeviceManagerTest(CResultsString& results) {
    results << CLogMsg::DBG << "Kivo is attempting to locate the DomainManager.\n";
    TestStatus status;
    if (status.push(initializeDomainManager(results)) != 0) {
      results << CLogMsg::ERR << "Kivo was unable to locate the DomainManager.\n";
      return status.top();
    }
    const station::Active<KivoEvent_PushConsumer_i> consumer =
        station::activate(new KivoEvent_PushConsumer_i);
    EventChannelChecker checker;
    results << CLogMsg::DBG << "Registering Kivo with the ODM Event Channel.\n";
    const CommunicationWatch odmWatch;
    const uint32_t odmCode = checker.reconnectToODM(consumer.get(), results);
    const bool odmConnected = odmCode == 0;
    if (odmConnected) {
      results << CLogMsg::INF << "Kivo successfully registered with the ODM Event Channel.\n";
    } else {
      results << CLogMsg::ERR << "Unable to send a registered Kivo msg to the ODM EventChannel.\n";
      // A radio that refused the registration (one without the channel) has no event to check;
      // one that did not answer, or a station that could not ask, leaves the check unmade.
      if (!CallJudgement::answered(odmCode, odmWatch)) status.push(odmCode);
    }

    checkRegistration(odmConnected, *consumer, checker, status, results);

    // A registration that did not return may still have been made; only what may be left is
    // worth a warning.
    const uint32_t teardown = registrationAnswer() == CallJudgement::Answer::Returned
                                  ? unregisterKivoTestDeviceManager(manager_, results)
                                  : withdrawTestDeviceManager(results);
    if (teardown != 0)
      results << CLogMsg::WRN << "Kivo was unable to successfully teardown the Kivo created \n"
              << "KivoValidDeviceManager, and it's affiliated components. We \n"
              << "recommend the Vask is gracefully shutdown and powered back up\n"
              << "to ensure accurate test results.\n";
    // A registration left unanswered may stand all the same; one that cannot be undone is named.
    checker.undoODM(results);
    return static_cast<uint32_t>(status.top());
  }

 private:
  void checkRegistration(bool odmConnected, KivoEvent_PushConsumer_i& consumer,
                         EventChannelChecker& checker, TestStatus& status,
                         CResultsString& results) {
    results << CLogMsg::INF
            << "Kivo Valid DeviceManager being created and will register it with the "
               "DomainManager.\n";
    // Only the events of the registration count.
    consumer.clearEvents();
    const auto registeredCode =
        status.push(registerKivoTestDeviceManager(manager_, true, kValidDcd, 0, results));
    // The lookups that made room for the registration judge nothing of it.
    const VerdictBasis registration = registrationCalls();
    if (registeredCode != 0) {
      results << CLogMsg::ERR
              << "Unable to create the valid Kivo DeviceManager and register it with the "
                 "DomainManager.\n";
      // A valid registration refused is the radio's answer; one left unanswered judges nothing.
      const CallJudgement::Answer answer = registrationAnswer();
      if (answer == CallJudgement::Answer::Raised || answer == CallJudgement::Answer::ValueRefused)
        CallJudgement::report(results, "OE0223",
                              CallJudgement::Verdict::Failed.restsOn(registration));
      return;
    }
    results << CLogMsg::INF
            << "Successfully created the Kivo valid DeviceManager and registered it with the "
               "DomainManager.\n";
    DeviceManagerInterface registered;
    std::string identifier;
    std::string label;
    if (status.push(registered.initializeInterface(CF::DeviceManager::_duplicate(manager_.in()),
                                                   results)) != 0 ||
        status.push(registered.identifier(identifier, results)) != 0 ||
        status.push(registered.label(label, results)) != 0) {
      results << CLogMsg::ERR
              << "Kivo was unable to initialize the intreface for Kivo Valid DeviceManager.\n";
      return;
    }
    results << CLogMsg::INF << "Kivo initialized the intreface for Kivo Valid DeviceManager.\n"
            << "Verify that the DeviceManager appears in the DomainManager's deviceManagers "
               "sequence.\n";
    DeviceManagerInterface listed;
    const CommunicationWatch lookup;
    // A domain may list the registration a moment after it returned: looked at again up to the
    // delay.
    // Ours is the station's own, known by its object: the radio's managers are not asked who
    // they are.
    const uint32_t found = domainManager.awaitOwnDeviceManager(
        manager_.in(), listed, true, DomainManagerInterface::kListDelay, results);
    if (found == 0)
      reportHeld(results, "OE0223", true, lookup.calls());
    else if (!lookup.unanswered())
      reportHeld(results, "OE0223", false, lookup.calls());
    status.push(found);
    // A list left unanswered shows nothing of the registration's other effects, which are judged
    // all the same.
    if (found != 0 && !lookup.unanswered()) return;

    if (odmConnected) {
      results << CLogMsg::INF
              << "By loading Kivo's DeviceManager, testing will now verify and validate the "
                 "ProducerID, sourceID, sourceName, sourceIOR, & sourceCategory of  the Main "
                 "requirement.\n";
      KivoEvent::anySeq_var events = consumer.eventsOnceSeen(
          ObjectEventSeen::added(checker.producerIdForWait(results), identifier, label,
                                 manager_.in(), StandardEvent::DEVICE_MANAGER));
      checker.restVerdictsOn(registration);
      if (status.push(checker.validateObjectAddedEventRecord(
              events.in(), identifier, label, CF::DeviceManager::_duplicate(manager_.in()),
              StandardEvent::DEVICE_MANAGER, kEventRequirements, results)) != 0) {
        results << CLogMsg::ERR
                << "Kivo was unable to retrieve a KIVO_DEVMGR_EVENT msg on the ODM.\n";
        return;
      }
      results << CLogMsg::INF
              << "Kivo successfully retrieved the KIVO_DEVMGR_EVENT msg on the ODM Event "
                 "Channel.\n";
    } else {
      results << CLogMsg::ERR
              << "The ODM Event Channel was not initialized. Consequently, Kivo will be unable to "
                 "test OE0234, OE0234-C041, OE0234-C042, OE0234-C043, OE0234-C044, "
                 "OE0234-C045.\n";
    }

    CF::ErrorNumberType errorNumber = CF::CF_NOTSET;
    std::string message;
    const CommunicationWatch secondRegistration;
    const uint32_t again = domainManager.registerDeviceManager(
        CF::DeviceManager::_duplicate(manager_.in()), errorNumber, message, results);
    if (again != 0 || errorNumber != CF::CF_NOTSET)
      results << CLogMsg::ERR << "Kivo Valid DeviceManager could NOT re-register a 2nd time.\n"
              << "This is a pre-condition for OE0712.\n";
    CallJudgement::report(results, "OE0712",
                          CallJudgement::returnVerdict(again, secondRegistration, results));
    status.push(again);
  }

  CF::DeviceManager_var manager_;
};

const TestRegistrar<domainMgrRegisterDeviceManager> reg("DomainManager registerDeviceManager",
                                                        {"OE0223", "OE0712", "OE0234",
                                                         "OE0234-C041", "OE0234-C042",
                                                         "OE0234-C043", "OE0234-C044",
                                                         "OE0234-C045"});

}  // namespace
