// "EventService disconnect_push_consumer": when the station's consumer unregisters from the
// outgoing channel through the domain manager, the channel calls the consumer's
// disconnect_push_consumer. The registration is shown connected by the station's own event on the
// channel before it is undone.
#include <algorithm>
#include <chrono>

#include "Core.h"
#include "WaitScale.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"
#include "Utils/Wait.h"
#include "support/ChannelProbe.h"
#include "support/EventChannelChecker.h"
#include "eventservice/EventServiceBase.h"
#include "wrappers/EventServiceStatusTable.h"
#include "idl/KivoEvent_PushConsumer_i.h"
#include "idl/StationServant.h"

namespace {

class EventServiceDisconnectPushConsumerPD : public EventServiceBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    if (!checkParameterEnd(params)) {
      results << "Unexpected parameters in list.\n";
      return kCoreTooManyParameters;
    }
    const station::Active<KivoEvent_PushConsumer_i> consumer =
        station::activate(new KivoEvent_PushConsumer_i);
    EventChannelChecker checker;
    DomainManagerInterface domainManager;
    if (domainManager.initializeInterface(results) != 0) {
      LogErrorMessage(DomainManagerStatusTable::kNotInitialized, results);
      return DomainManagerStatusTable::kNotInitialized;
    }

    results << CLogMsg::INF << "Registering with the ODM_Channel.\n";
    const CommunicationWatch registration;
    uint32_t code = checker.registerWithODM(consumer.get(), results);
    if (code != 0) {
      secondary("OE0338", code, registration, results);
      return code;
    }
    // Only a registration the channel holds is undone with a call to the consumer.
    ChannelProbe::Missed missed;
    const uint32_t shown = ChannelProbe::showRegistration(
        {consumer.get(), EventChannelChecker::registrationCalls(registration.calls())}, false,
        missed, domainManager, results);
    if (missed.outgoing) {
      results << CLogMsg::ERR << "The registration with the ODM_Channel is not connected: its "
              << "undoing, and the disconnection it would call, are not judged.\n";
      if (checker.disconnectFromODM(results) != 0)
        results << CLogMsg::DBG << "The radio holds no registration under its id.\n";
      LogErrorMessage(shown, results);
      return shown;
    }

    // The count is taken right before the unregistration it judges.
    const uint32_t before = consumer->disconnectCount();
    results << CLogMsg::DBG << "Disconnect count before unregistering from the event channel = "
            << static_cast<unsigned long>(before) << ".\n";
    results << CLogMsg::INF << "Unregistering with the ODM_Channel.\n";
    const CommunicationWatch unregistration;
    code = checker.disconnectFromODM(results);
    secondary("OE0342", code, unregistration, results);
    if (code != 0) return code;
    // The callback, or its absence, is what the unregistration made the channel do.
    const VerdictBasis undone = unregistration.calls();

    // Never shorter than the least wait for anything the radio sends: a shortened wait would
    // decide on a loaded machine before the callback could arrive.
    const Wait::Clock::duration wait = std::max<Wait::Clock::duration>(
        scaledWait(std::chrono::seconds(1)), KivoEvent_PushConsumer_i::kLeastArrivalWait);
    Wait::untilWithin(wait, [&] { return consumer->disconnectCount() > before; });
    const uint32_t after = consumer->disconnectCount();
    results << CLogMsg::INF
            << "Verify the disconnect_push_consumer() implementation of the PushConsumer "
               "interface was called.\n";
    results << CLogMsg::DBG << "Disconnect count after registering with event channel = "
            << static_cast<unsigned long>(after) << ".\n";
    if (before < after) {
      CallJudgement::report(results, "OE0062", CallJudgement::Verdict::Passed.restsOn(undone));
      return shown;
    }
    results << CLogMsg::DBG
            << "The disconnect counter did not increment after calling "
               "unregisterFromEventChannel.\n";
    results << CLogMsg::WRN
            << "unregisterFromEventChannel() did not call the pushConsumer object's "
               "disconnect_push_consumer() implementation.\n";
    writeCosEventCommBroken(results);
    CallJudgement::report(results, "OE0062", CallJudgement::Verdict::Failed.restsOn(undone));
    return EventServiceStatusTable::kDisconnectNotCalled;
  }

 private:
  // A call the radio left unanswered gives no verdict.
  static void secondary(const char* requirement, uint32_t code, const CommunicationWatch& watch,
                        CResultsString& results) {
    if (code != 0) LogErrorMessage(code, results);
    CallJudgement::report(results, requirement, CallJudgement::returnVerdict(code, watch, results),
                          CLogMsg::SECONDARY_REQUIREMENT);
  }
};

const TestRegistrar<EventServiceDisconnectPushConsumerPD> reg(
    "EventService disconnect_push_consumer", {"OE0062"});

}  // namespace
