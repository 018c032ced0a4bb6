// "DomainManager registerWithEventChannel unregisterFromEventChannel": consumers of the station
// register with the domain's incoming and outgoing channels; each must receive the event the
// station pushes on the channel it named and not the one it pushes on the other channel (OE0338),
// so that a registration connected to another channel, or to both, fails; installing an
// application makes the domain manager announce its factory on the outgoing channel (OE0064),
// which a consumer the station connected to that channel through the channel itself must receive,
// so that the announcement is not judged through a registration shown to be elsewhere; once both
// consumers are unregistered, the events of the application's uninstallation must no longer reach
// the outgoing one. The application comes from the station's file system, mounted for the run.
//
// Every event count takes its mark right before the operation it judges. Whatever the test
// registered, installed or mounted is undone on every path.
#include <string>

#include "Core.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "wrappers/EventServiceStatusTable.h"
#include "DomainManager/TestDomainManager.h"
#include "TestRegistrar.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "support/ChannelListener.h"
#include "support/ChannelProbe.h"
#include "support/EventChannelChecker.h"
#include "support/ObjectEventSeen.h"
#include "Utils/RequirementVerdict.h"
#include "idl/KivoEvent_PushConsumer_i.h"
#include "idl/StationServant.h"

namespace {

using Codes = DomainManagerStatusTable;

const char* const kTestName = "DomainManager registerWithEventChannel unregisterFromEventChannel";
const char* const kProfile =
    "/kivoFileSystem/Zel2_2_2/DomainManagerXML/kivoValidApplicationVax.sad.xml";

void header(CResultsString& results, const char* requirement) {
  results << CLogMsg::INF << "\n" << requirement << "\n";
}

class DomainMgrRegisterUnregisterEventChannel : public TestDomainManager {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    return framed("DomainMgrRegisterUnregisterEventChannel::RunTest", kTestName, "1.1.0",
                  "Oct, 2007", results, [&]() -> uint32_t {
                    if (checkParameterEnd(params))
                      return domainMgrRegisterUnregisterEventChannel(results);
                    results << CLogMsg::ERR << "Unexpected parameters in list.\n";
                    return kCoreTooManyParameters;
                  });
  }

  uint32_t domainMgrRegisterUnregisterEventChannel(CResultsString& results) {
    const station::Active<KivoEvent_PushConsumer_i> outgoing =
        station::activate(new KivoEvent_PushConsumer_i);
    const station::Active<KivoEvent_PushConsumer_i> incoming =
        station::activate(new KivoEvent_PushConsumer_i);
    EventChannelChecker checker;
    std::string assemblyId;

    results << CLogMsg::INF << "Finding the DomainManager...\n";
    if ((status = initializeDomainManager(results)) != 0) {
      status = Codes::kNotInitialized;
      LogErrorMessage(status, results);
    }
    if (status == 0) {
      results << CLogMsg::INF << "Mount the Kivo FileSystem that contains the application files.\n";
      status = createKivoFileSystem(true, results);
    }
    if (status == 0) {
      results << CLogMsg::DBG << "Configuring the file system...\n";
      status = setInstallAppMode(kivoFileSystem(), results);
    }
    if (status == 0) {
      results << CLogMsg::DBG << "Getting the Software Assembly ID...\n";
      XMLUtilsInterface xml;
      status = xml.getSoftwareAssemblyId(kProfile, assemblyId, results);
    }

    uint32_t idmRegister = 0;
    uint32_t odmRegister = 0;
    bool idmConnected = false;
    bool odmConnected = false;
    bool bothAnswered = false;
    VerdictBasis idmRegistered;
    VerdictBasis odmRegistered;
    if (status == 0) {
      header(results, "OE0066");
      results << CLogMsg::INF << "Registering with the IDM_Channel.\n";
      const CommunicationWatch idmRegistration;
      idmRegister = checker.reconnectToIDM(incoming.get(), results);
      idmRegistered = EventChannelChecker::registrationCalls(idmRegistration.calls());
      const CallJudgement::Verdict idm =
          judgeRegistration("OE0066", idmRegister, idmRegistration, results);
      header(results, "OE0067");
      results << CLogMsg::INF << "Registering with the ODM_Channel.\n";
      const CommunicationWatch odmRegistration;
      odmRegister = checker.registerWithODM(outgoing.get(), results);
      odmRegistered = EventChannelChecker::registrationCalls(odmRegistration.calls());
      const CallJudgement::Verdict odm =
          judgeRegistration("OE0067", odmRegister, odmRegistration, results);
      idmConnected = idmRegister == 0;
      odmConnected = odmRegister == 0;
      // Both registrations answered show the event service, or its lack when both were refused;
      // one refused leaves it shown by the other alone. One without an answer shows nothing.
      using CallJudgement::Verdict;
      bothAnswered = idm != Verdict::None && odm != Verdict::None;
      const Verdict service = !bothAnswered                      ? Verdict::None
                              : idm == odm                       ? idm.restsOn(odm.basis())
                              : idm == Verdict::Passed           ? idm
                                                                 : odm;
      if (service != Verdict::None) {
        header(results, "OE0222");
        results << CLogMsg::INF
                << "If either event channel was registered, the CF provides an EventService "
                   "interface.\n";
        CallJudgement::report(results, "OE0222", service);
      }
      if (odmRegister != 0) status = odmRegister;
    }

    // Each registration made is shown by the station's own events: the one on the channel it
    // named reaches it, the one on the other channel does not. A registration left unanswered may
    // have been made all the same, and the channels' events say nothing then.
    uint32_t probeStatus = 0;
    ChannelProbe::Missed missed;
    if ((idmConnected || odmConnected) && bothAnswered) {
      header(results, "OE0338");
      RequirementVerdict connected;
      missed = ChannelProbe::judgeRegistrations(
          {idmConnected ? incoming.get() : nullptr, idmRegistered},
          {odmConnected ? outgoing.get() : nullptr, odmRegistered}, domainManager, connected,
          probeStatus, results);
      connected.report(results, "OE0338");
    }

    bool installed = false;
    if (status == 0) installed = installAndCheckEvent(assemblyId, checker, results);

    // Both registrations are undone whatever happened since, and whatever the radio answered to
    // them: one refused with an exception or left unanswered may have been made all the same.
    results << CLogMsg::INF << "Unregistering the ODM channel...\n";
    const CommunicationWatch odmUnregistration;
    const uint32_t odmUnregister = checker.undoODM(results);
    results << CLogMsg::INF << "Unregistering the IDM channel...\n";
    const CommunicationWatch idmUnregistration;
    const uint32_t idmUnregister = checker.undoIDM(results);
    // Only the undoing of a registration just made is the radio's to answer for; a refusal of it
    // fails, silence judges nothing. A registration its consumer's probe showed not made has
    // nothing to undo: its refused undoing is not judged.
    const bool unregistrationRefused =
        (odmConnected && !missed.outgoing && odmUnregister != 0 &&
         CallJudgement::answered(odmUnregister, odmUnregistration)) ||
        (idmConnected && !missed.incoming && idmUnregister != 0 &&
         CallJudgement::answered(idmUnregister, idmUnregistration));
    if (unregistrationRefused) {
      header(results, "OE0342");
      results << CLogMsg::INF << "A registration just made could not be unregistered.\n";
      CallJudgement::report(
          results, "OE0342",
          CallJudgement::Verdict::Failed.restsOn(odmUnregistration).restsOn(idmUnregistration));
    }

    if (installed) {
      header(results, "OE0342");
      results << CLogMsg::INF << "UninstallApplication with the Id " << assemblyId << ".\n";
      // Only an unregistration that succeeded can be judged by what arrives after it, only when
      // no refusal has failed the requirement already, and only of a consumer not shown to miss
      // the outgoing channel's events: one that never received them shows no disconnection.
      // Nothing arrives after an uninstallation that was refused or went unanswered either: it is
      // judged on its own, and the quiet after it shows nothing.
      bool judged =
          odmConnected && odmUnregister == 0 && !unregistrationRefused && !missed.outgoing;
      if (odmConnected && missed.outgoing)
        results << CLogMsg::WRN << "The consumer registered with ODM_Channel did not receive the "
                << "station's own event on it: what reaches it after its unregistration says "
                << "nothing of the unregistration.\n";
      std::size_t mark = 0;
      if (judged) mark = eventCount(*outgoing);
      const CommunicationWatch uninstallation;
      const uint32_t uninstalled = domainManager.uninstallApplication(assemblyId, results);
      CallJudgement::report(results, "OE0299-C02",
                            CallJudgement::returnVerdict(uninstalled, uninstallation, results),
                            CLogMsg::SECONDARY_REQUIREMENT);
      // The application may stay installed: the run does not end as if it were gone.
      if (uninstalled != 0) results << CLogMsg::WRN << "Unable to uninstallApplication!\n";
      if (uninstalled != 0 && status == 0) status = uninstalled;
      judged = judged && uninstalled == 0;
      if (judged) {
        results << CLogMsg::INF
                << "Verify no event was received to insure proper disconnection from the "
                   "EventChannel.\n";
        const std::size_t final = eventCount(*outgoing);
        results << CLogMsg::DBG << "Number of events after uninstall " << final << ".\n";
        // The uninstallation whose events must no longer reach the unregistered consumer.
        reportHeld(results, "OE0342", final == mark, uninstallation.calls());
        if (final != mark && status == 0) status = Codes::kEventAfterUnregistration;
      }
    }
    // The undoing of a registration never confirmed is named, not the test's failure.
    if (idmConnected && !missed.incoming && idmUnregister != 0)
      status = idmUnregister;
    else if (odmConnected && !missed.outgoing && odmUnregister != 0)
      status = odmUnregister;
    // The incoming channel's registration is not needed by the steps after it, but its failure is
    // the test's, as is a registration not shown connected to its channel.
    if (status == 0) status = idmRegister;
    if (status == 0) status = probeStatus;
    if (status != 0) LogErrorMessage(status, results);

    results << CLogMsg::INF << "\nTearing down the file system...\n";
    cleanupKivoFileSystem(true, results);
    return status;
  }

 private:
  static std::size_t eventCount(KivoEvent_PushConsumer_i& consumer) {
    KivoEvent::anySeq_var events = consumer.getEvents();
    return events->length();
  }

  // A registration refused fails its requirement; one without an answer, or never sent (a step
  // before it failed, judged on its own), gives no verdict.
  static CallJudgement::Verdict judgeRegistration(const char* requirement, uint32_t code,
                                                  const CommunicationWatch& watch,
                                                  CResultsString& results) {
    if (code != 0) LogErrorMessage(code, results);
    const CallJudgement::Verdict verdict =
        EventChannelChecker::registrationVerdict(code, watch, results);
    CallJudgement::report(results, requirement, verdict);
    return verdict;
  }

  // Installs the application (an installation left by an earlier run is undone first) and checks
  // that the station's own consumer on the outgoing channel received the domain manager's
  // ObjectAdded event of its factory (OE0064). True when it was installed.
  bool installAndCheckEvent(const std::string& assemblyId, EventChannelChecker& checker,
                            CResultsString& results) {
    domainManager.uninstallIfInstalledById(assemblyId, results);
    results << CLogMsg::INF << "\n"
            << "OE0064"
            << "\n";
    ChannelListener listener("ODM_Channel");
    const uint32_t listening = listener.connect(domainManager, results);
    results << CLogMsg::INF << "Execute InstallApplication to cause an event.\n";
    const std::string producerId = checker.producerIdForWait(results);
    const CommunicationWatch installation;
    status = domainManager.installApplication(kProfile, results);
    const VerdictBasis installed = installation.calls();
    CallJudgement::report(results, "OE0259-C052",
                          CallJudgement::returnVerdict(status, installation, results),
                          CLogMsg::SECONDARY_REQUIREMENT);
    if (status != 0) {
      // An installation whose answer never came may have been made: undone by the SAD's id.
      if (installation.unanswered()) domainManager.uninstallApplication(assemblyId, results);
      return false;
    }
    if (listening != 0) {
      results << CLogMsg::WRN << "Whether the ObjectAdded event of the ApplicationFactory "
              << assemblyId << " came on ODM_Channel is not judged.\n";
      status = listening;
      return true;
    }
    results << CLogMsg::INF << "Verify that the ObjectAdded event of the ApplicationFactory "
            << assemblyId << " was received.\n";
    const ObjectEventSeen::Seen announced = ObjectEventSeen::addedAbout(producerId, assemblyId);
    KivoEvent::anySeq_var events = listener.consumer().eventsOnceSeen(announced);
    const std::vector<CORBA::Any> received(events->get_buffer(),
                                           events->get_buffer() + events->length());
    const bool seen = announced(received);
    if (!seen) {
      const std::vector<std::string> others =
          ObjectEventSeen::otherProducersOfAdded(received, producerId, assemblyId);
      if (others.empty()) {
        results << CLogMsg::ERR << "No ObjectAdded event of the ApplicationFactory " << assemblyId
                << " came on ODM_Channel.\n";
        status = Codes::kNoEventReceived;
      } else {
        results << CLogMsg::ERR << "The ObjectAdded event of the ApplicationFactory " << assemblyId
                << " came with the producerId " << others.front()
                << ", not the DomainManager's " << producerId << ".\n";
        status = EventServiceStatusTable::kIncorrectProducerId;
      }
    }
    reportHeld(results, "OE0064", seen, installed);
    listener.disconnect(results);
    return true;
  }
};

const TestRegistrar<DomainMgrRegisterUnregisterEventChannel> reg(kTestName,
                                                                 {"OE0064", "OE0066", "OE0067",
                                                                  "OE0222", "OE0338", "OE0342"});

}  // namespace
