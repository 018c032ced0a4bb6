// "EventService Event Channel Function": the station's consumers register with the domain's
// incoming and outgoing channels through the domain manager, which shows that both channels exist
// and take consumers. Each registered consumer must then receive the event the station pushes on
// the channel it was registered with, and not the one pushed on the other channel (OE0338,
// secondary): a registration connected to another channel, or to both, fails it. Both
// registrations are undone.
#include "CBaseTest.h"
#include "Core.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "Utils/RequirementVerdict.h"
#include "TestRegistrar.h"
#include "support/ChannelProbe.h"
#include "support/EventChannelChecker.h"
#include "support/RegistrationLeftWarning.h"
#include "idl/KivoEvent_PushConsumer_i.h"
#include "idl/StationServant.h"
#include "Utils/TestTrace.h"

namespace {

const char* const kOperation = "EventServiceChannelFunction::RunTest";
const char* const kBannerName = "EventServiceChannelFunction";

class EventServiceEventChannelFunction : public CBaseTest {
 public:
  uint32_t RunTest(char* /*params*/, CResultsString& results) override {
    ZelUtils::traceEntering(kOperation, __FILE__, __LINE__, results);
    ZelUtils::printTestBanner("Start", kBannerName, "1.0", "3 Dec 2007", results);
    const station::Active<KivoEvent_PushConsumer_i> incoming =
        station::activate(new KivoEvent_PushConsumer_i);
    const station::Active<KivoEvent_PushConsumer_i> outgoing =
        station::activate(new KivoEvent_PushConsumer_i);
    EventChannelChecker checker;
    DomainManagerInterface domainManager;

    uint32_t code = 0;
    bool incomingConnected = false;
    bool outgoingConnected = false;
    VerdictBasis incomingRegistration;
    VerdictBasis outgoingRegistration;
    if (domainManager.initializeInterface(results) != 0) {
      code = DomainManagerStatusTable::kNotInitialized;
    } else {
      // Both channels must take a consumer.
      RequirementVerdict channels;
      results << CLogMsg::INF << "Registering with the IDM_Channel.\n";
      const CommunicationWatch idmRegistration;
      code = checker.reconnectToIDM(incoming.get(), results);
      incomingConnected = code == 0;
      incomingRegistration = EventChannelChecker::registrationCalls(idmRegistration.calls());
      channels.judged(judged("OE0066", code, idmRegistration, results));
      if (code == 0) {
        results << CLogMsg::INF << "Registering with the ODM_Channel.\n";
        const CommunicationWatch odmRegistration;
        code = checker.registerWithODM(outgoing.get(), results);
        outgoingConnected = code == 0;
        outgoingRegistration = EventChannelChecker::registrationCalls(odmRegistration.calls());
        channels.judged(judged("OE0067", code, odmRegistration, results));
      }
      channels.report(results, "OE0702");
      const uint32_t probed = probeRegistrations(
          domainManager, {incomingConnected ? incoming.get() : nullptr, incomingRegistration},
          {outgoingConnected ? outgoing.get() : nullptr, outgoingRegistration}, results);
      if (code == 0) code = probed;
    }
    if (code != 0) LogErrorMessage(code, results);

    // A registration left behind is the run's failure too, and the operator learns which.
    const auto undo = [&results](uint32_t undone, const char* channel) {
      if (undone != 0) warnRegistrationLeft(results, channel);
      return undone;
    };
    uint32_t left = incomingConnected ? undo(checker.disconnectFromIDM(results), "IDM_Channel") : 0;
    const uint32_t leftOutgoing =
        outgoingConnected ? undo(checker.disconnectFromODM(results), "ODM_Channel") : 0;
    if (left == 0) left = leftOutgoing;
    if (code == 0) code = left;
    ZelUtils::printTestBanner("End", kBannerName, "1.0", "3 Dec 2007", results);
    ZelUtils::traceExiting(kOperation, __FILE__, __LINE__, results);
    return code;
  }

 private:
  // Each registration made shown by the station's own events, its channel's received and the
  // other channel's not: OE0338 (secondary) from both. 0, or the code of the first probe that was
  // missed, received where it should not be, or could not be pushed.
  static uint32_t probeRegistrations(const DomainManagerInterface& domainManager,
                                     const ChannelProbe::Registered& incoming,
                                     const ChannelProbe::Registered& outgoing,
                                     CResultsString& results) {
    if (incoming.consumer == nullptr && outgoing.consumer == nullptr) return 0;
    RequirementVerdict connected;
    uint32_t first = 0;
    ChannelProbe::judgeRegistrations(incoming, outgoing, domainManager, connected, first, results);
    connected.report(results, "OE0338", CLogMsg::SECONDARY_REQUIREMENT);
    return first;
  }

  // A registration refused fails the requirement; one without an answer, or never sent (a step
  // before it failed, judged on its own), gives no verdict.
  static CallJudgement::Verdict judged(const char* requirement, uint32_t code,
                                       const CommunicationWatch& watch, CResultsString& results) {
    const CallJudgement::Verdict verdict =
        EventChannelChecker::registrationVerdict(code, watch, results);
    CallJudgement::report(results, requirement, verdict);
    return verdict;
  }
};

const TestRegistrar<EventServiceEventChannelFunction> reg("EventService Event Channel Function",
                                                          {"OE0066", "OE0067", "OE0702"});

}  // namespace
