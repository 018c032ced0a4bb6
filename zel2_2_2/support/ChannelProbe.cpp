/*
 * Finds out where a consumer is really connected by pushing a uniquely worded string event on a
 * named channel and looking for that text among the events the consumer holds. push sends the
 * event as a supplier; seen and timesHeld recognise it afterwards. judgeRegistrations sends one
 * probe on each of two channels and has receivedAlone check each given consumer against both,
 * showRegistration tests a single channel, and showUnregistration expects silence, with a
 * ChannelListener proving that the event went out. A failed push yields no verdict on the
 * consumer's connection.
 */
#include "support/ChannelProbe.h"

#include <unistd.h>

#include <atomic>
#include <thread>
#include <vector>

#include "Core.h"
#include "Utils/ExceptionLadder.h"
#include "Utils/RequirementVerdict.h"
#include "idl/KivoEvent_PushConsumer_i.h"
#include "support/ChannelListener.h"
#include "support/DomainChannel.h"
#include "wrappers/DomainManagerInterface.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "wrappers/EventServiceStatusTable.h"

namespace {

using Codes = EventServiceStatusTable;

// The process id and a counter shared by all channels keep each probe's text distinct, so an event
// left from an earlier probe or another running process is not taken for this one. In process 4211
// the first probe's text ends in "4211.1" and the next one's in "4211.2", whichever channel each
// names.
std::string probeText(const std::string& channel) {
  static std::atomic<unsigned long> count{0};
  return "Kivo probe of " + channel + " " + std::to_string(getpid()) + "." +
         std::to_string(++count);
}

}  // namespace

// The text is built from the member, not from the parameter, which has been moved from by then;
// channel_ must therefore stay declared before text_.
ChannelProbe::ChannelProbe(std::string channel)
    : channel_(std::move(channel)), text_(probeText(channel_)) {}

uint32_t ChannelProbe::push(const DomainManagerInterface& domainManager, CResultsString& results) {
  results << CLogMsg::INF << "Push the station's own event \"" << text_ << "\" on " << channel_
          << ", bound under " << domainManager.getNamingContextId() << " in the naming service.\n";
  uint32_t found = 0;
  CosEventChannelAdmin::EventChannel_var channel =
      DomainChannel::find(domainManager, channel_, "push its own event on it", found, results);
  if (CORBA::is_nil(channel)) return found;
  CosEventChannelAdmin::ProxyPushConsumer_var proxy;
  // Updated just before each remote call, so the handler below can name the call that raised.
  const CommunicationWatch pushing;
  // The step the push stopped at, named in the warning, as the listener's connection names its.
  const char* step = "for_suppliers";
  try {
    CosEventChannelAdmin::SupplierAdmin_var admin = channel->for_suppliers();
    step = "obtain_push_consumer";
    proxy = admin->obtain_push_consumer();
    step = "connect_push_supplier";
    // A nil supplier is allowed by the event service: the channel then has no object to call back
    // when it disconnects, and the station needs no supplier servant of its own.
    proxy->connect_push_supplier(CosEventComm::PushSupplier::_nil());
    step = "push";
    CORBA::Any event;
    event <<= text_.c_str();
    proxy->push(event);
  } catch (...) {
    // A failure for which neither raised() nor refusedOnReceipt() holds gets the warning and the
    // code, but no OE0702 verdict.
    const uint32_t code = ExceptionLadder::handleCurrentException(results);
    results << CLogMsg::WRN << "The station's own event could not be pushed on " << channel_
            << ": its " << step << " failed.\n";
    // A channel of the domain that refuses a supplier does not carry the events pushed on it.
    if (pushing.raised() || pushing.refusedOnReceipt())
      CallJudgement::report(results, "OE0702",
                            CallJudgement::Verdict::Failed.restsOn(pushing.calls()),
                            CLogMsg::SECONDARY_REQUIREMENT);
    return code;
  }
  // The event is on its way: a supplier left connected is said, and judges nothing.
  const CommunicationWatch disconnecting;
  try {
    proxy->disconnect_push_consumer();
  } catch (...) {
    const uint32_t code = ExceptionLadder::handleCurrentException(results);
    CallJudgement::warnCleanUpFailed(
        results, "disconnect_push_consumer of the station's own supplier from " + channel_, code,
        disconnecting);
  }
  // Zero means that the channel accepted the push call, not that a consumer has received the
  // event; delivery is looked for separately. A failed disconnection does not change it.
  return 0;
}

// The predicate captures a copy of the text, not the probe, so it stays usable after the probe is
// gone.
ObjectEventSeen::Seen ChannelProbe::seen() const {
  const std::string wanted = text_;
  return [wanted](const std::vector<CORBA::Any>& events) {
    for (const CORBA::Any& event : events) {
      const char* text = nullptr;
      // Extraction fails for an event that holds something other than a string, so the radio's own
      // events on the channel are passed over.
      if ((event >>= text) && text != nullptr && wanted == text) return true;
    }
    return false;
  };
}

namespace {

// Copies the events out, since the sequence is freed when its _var goes out of scope. No events
// give an empty vector.
std::vector<CORBA::Any> heldBy(KivoEvent_PushConsumer_i& consumer,
                               const ObjectEventSeen::Seen& seen) {
  KivoEvent::anySeq_var events = consumer.eventsOnceSeen(seen);
  return std::vector<CORBA::Any>(events->get_buffer(), events->get_buffer() + events->length());
}

}  // namespace

std::size_t ChannelProbe::timesHeld(const std::vector<CORBA::Any>& events) const {
  std::size_t times = 0;
  for (const CORBA::Any& event : events) {
    const char* text = nullptr;
    if ((event >>= text) && text != nullptr && text_ == text) ++times;
  }
  return times;
}

// The verdict and the code answer different questions. A failed own push gives None with the
// push's code; a missing, repeated or foreign event gives Failed with its own code; and the own
// event received once gives Passed, yet with otherPushed as the code when the other channel could
// not be probed. A caller must not read a nonzero code as a failed verdict.
CallJudgement::Verdict ChannelProbe::receivedAlone(KivoEvent_PushConsumer_i& consumer,
                                                   uint32_t pushed, const ChannelProbe& other,
                                                   uint32_t otherPushed, uint32_t& code,
                                                   CResultsString& results) const {
  code = pushed;
  if (pushed != 0) {
    results << CLogMsg::WRN << "Whether the consumer registered with " << channel_
            << " is connected to it is not shown.\n";
    return CallJudgement::Verdict::None;
  }
  const ObjectEventSeen::Seen own = seen();
  const ObjectEventSeen::Seen foreign = other.seen();
  const bool otherLookedFor = otherPushed == 0;
  // Only the other probe's absence needs the whole delay: a wait that ends on this one alone
  // would judge the other before it had time to come.
  KivoEvent::anySeq_var events =
      consumer.eventsOnceSeen([&](const std::vector<CORBA::Any>& held) {
        return own(held) && (!otherLookedFor || foreign(held));
      });
  // One snapshot serves the three checks below, so an event arriving in between cannot make them
  // disagree.
  const std::vector<CORBA::Any> received(events->get_buffer(),
                                         events->get_buffer() + events->length());
  if (!own(received)) {
    results << CLogMsg::ERR << "The consumer registered with " << channel_
            << " did not receive the event the station pushed on " << channel_ << " (\"" << text_
            << "\"): registerWithEventChannel did not connect it to the channel named.\n";
    code = Codes::kProbeNotReceived;
    return CallJudgement::Verdict::Failed;
  }
  // Checked before the foreign event: a consumer that got its own event twice and the other one
  // too is reported as kProbeReceivedMoreThanOnce.
  if (const std::size_t times = timesHeld(received); times > 1) {
    results << CLogMsg::ERR << "The consumer registered with " << channel_
            << " received the event the station pushed once on " << channel_ << " (\"" << text_
            << "\") " << times << " times: one event reached it as several.\n";
    code = Codes::kProbeReceivedMoreThanOnce;
    return CallJudgement::Verdict::Failed;
  }
  if (otherLookedFor && foreign(received)) {
    results << CLogMsg::ERR << "The consumer registered with " << channel_
            << " received the event the station pushed on " << other.channel_ << " (\""
            << other.text_ << "\"): registerWithEventChannel connected it to a channel it did not "
            << "name.\n";
    code = Codes::kOtherChannelProbeReceived;
    return CallJudgement::Verdict::Failed;
  }
  if (otherLookedFor) {
    results << CLogMsg::INF << "The consumer registered with " << channel_
            << " received the station's own event on it, and not the one on " << other.channel_
            << ".\n";
  } else {
    results << CLogMsg::WRN << "The consumer registered with " << channel_
            << " received the station's own event on it; whether it receives " << other.channel_
            << "'s events as well is not shown.\n";
    code = otherPushed;
  }
  return CallJudgement::Verdict::Passed;
}

// Both events are pushed before either consumer is judged, because each consumer is checked for
// the presence of one and the absence of the other.
ChannelProbe::Missed ChannelProbe::judgeRegistrations(const Registered& incoming,
                                                      const Registered& outgoing,
                                                      const DomainManagerInterface& domainManager,
                                                      RequirementVerdict& connected, uint32_t& code,
                                                      CResultsString& results) {
  ChannelProbe idm("IDM_Channel");
  ChannelProbe odm("ODM_Channel");
  // The station's own pushes on the radio's channels, which show where each registration went.
  const CommunicationWatch pushing;
  const uint32_t idmPushed = idm.push(domainManager, results);
  const uint32_t odmPushed = odm.push(domainManager, results);
  // The suppliers' disconnection after each push shows nothing of where the event went.
  connected.restsOn(pushing.calls().without("disconnect_push_consumer"));
  const auto judge = [&](const Registered& registered, const ChannelProbe& own,
                         uint32_t ownPushed, const ChannelProbe& other, uint32_t otherPushed) {
    // A null consumer stands for a registration that is not to be judged: it adds no verdict and
    // does not count as missed.
    if (registered.consumer == nullptr) return false;
    uint32_t judged = 0;
    connected.judged(
        own.receivedAlone(*registered.consumer, ownPushed, other, otherPushed, judged, results)
            .restsOn(registered.registration));
    // The first nonzero code stays, including one the caller passed in. If incoming gives
    // kProbeNotReceived and outgoing kOtherChannelProbeReceived, code ends as kProbeNotReceived,
    // while both verdicts still reach connected.
    if (code == 0) code = judged;
    // Only an event that was pushed and did not arrive counts as missed; a failed push, a repeat
    // or a foreign event does not.
    return judged == Codes::kProbeNotReceived;
  };
  Missed missed;
  missed.incoming = judge(incoming, idm, idmPushed, odm, odmPushed);
  // The same check with the two channels' roles swapped.
  missed.outgoing = judge(outgoing, odm, odmPushed, idm, idmPushed);
  return missed;
}

// Unlike judgeRegistrations, this needs a non-null registered.consumer. missed is only ever set to
// true here, for the channel chosen by incoming, so what the caller recorded earlier is kept.
uint32_t ChannelProbe::showRegistration(const Registered& registered, bool incoming,
                                        Missed& missed,
                                        const DomainManagerInterface& domainManager,
                                        CResultsString& results) {
  // The other channel's probe is left out: a consumer that does not receive it shows nothing the
  // steps after it rest on, and a push of it that went wrong could not be told.
  ChannelProbe probe(incoming ? "IDM_Channel" : "ODM_Channel");
  const CommunicationWatch pushing;
  const uint32_t pushed = probe.push(domainManager, results);
  // Without a pushed event its absence would prove nothing, so this returns before any OE0338
  // verdict and leaves missed alone.
  if (pushed != 0) {
    results << CLogMsg::WRN << "Whether the consumer registered with " << probe.channel_
            << " is connected to it is not shown.\n";
    return pushed;
  }
  const ObjectEventSeen::Seen seen = probe.seen();
  KivoEvent::anySeq_var events = registered.consumer->eventsOnceSeen(seen);
  std::size_t times = probe.timesHeld(
      std::vector<CORBA::Any>(events->get_buffer(), events->get_buffer() + events->length()));
  // A copy of the event delivered again comes right behind the first: looked for a moment after.
  if (times == 1) {
    std::this_thread::sleep_for(KivoEvent_PushConsumer_i::kLeastArrivalWait);
    if (registered.consumer->holds(
            [&probe](const std::vector<CORBA::Any>& held) { return probe.timesHeld(held) > 1; }))
      times = 2;
  }
  uint32_t code = 0;
  if (times == 0) {
    results << CLogMsg::ERR << "The consumer registered with " << probe.channel_
            << " did not receive the event the station pushed on it (\"" << probe.text_
            << "\"): registerWithEventChannel did not connect it to the channel named.\n";
    (incoming ? missed.incoming : missed.outgoing) = true;
    code = Codes::kProbeNotReceived;
  } else if (times > 1) {
    results << CLogMsg::ERR << "The consumer registered with " << probe.channel_
            << " received the event the station pushed once on it (\"" << probe.text_
            << "\") more than once: one event reached it as several.\n";
    // A repeated event fails the verdict but does not set missed: the consumer is connected to the
    // channel, so later steps can still expect events there.
    code = Codes::kProbeReceivedMoreThanOnce;
  } else {
    results << CLogMsg::INF << "The consumer registered with " << probe.channel_
            << " received the station's own event on it.\n";
  }
  CallJudgement::report(results, "OE0338",
                        CallJudgement::verdictOf(code == 0)
                            .restsOn(registered.registration)
                            .restsOn(pushing.calls().without("disconnect_push_consumer")),
                        CLogMsg::SECONDARY_REQUIREMENT);
  return code;
}

// The order matters: the listener must be connected before the push, and must be seen to hold the
// event before the consumer's silence is judged. When either condition is not met, a warning and a
// nonzero code are returned without an OE0342 verdict.
uint32_t ChannelProbe::showUnregistration(KivoEvent_PushConsumer_i& consumer, bool incoming,
                                          const VerdictBasis& unregistration,
                                          const DomainManagerInterface& domainManager,
                                          CResultsString& results) {
  ChannelProbe probe(incoming ? "IDM_Channel" : "ODM_Channel");
  // The probe's absence shows the disconnection only once a listener of the station's own, on the
  // channel itself, shows the probe went out on it.
  ChannelListener listener(probe.channel_);
  if (const uint32_t listening = listener.connect(domainManager, results)) {
    results << CLogMsg::WRN << "Whether the consumer unregistered from " << probe.channel_
            << " is still connected to it is not shown.\n";
    return listening;
  }
  const CommunicationWatch pushing;
  const uint32_t pushed = probe.push(domainManager, results);
  // The supplier's disconnection after the push shows nothing of where the event went.
  const VerdictBasis pushCalls = pushing.calls().without("disconnect_push_consumer");
  const ObjectEventSeen::Seen seen = probe.seen();
  // After a failed push the short circuit skips the wait on the listener, since there is no event
  // to wait for.
  if (pushed != 0 || !seen(heldBy(listener.consumer(), seen))) {
    if (pushed != 0)
      results << CLogMsg::WRN << "Whether the consumer unregistered from " << probe.channel_
              << " is still connected to it is not shown.\n";
    else
      results << CLogMsg::WRN << "The station's own event pushed on " << probe.channel_
              << " did not reach the station's own listener on it: whether the consumer "
                 "unregistered from it is still connected to it is not shown.\n";
    listener.disconnect(results);
    return pushed != 0 ? pushed : Codes::kProbeNotReceived;
  }
  listener.disconnect(results);
  // For a consumer that was really disconnected the predicate does not become true, so a good
  // result costs the full wait. Events it held before the unregistration do no harm, as this
  // probe's text is new.
  KivoEvent::anySeq_var events = consumer.eventsOnceSeen(seen);
  const bool received = seen(std::vector<CORBA::Any>(
      events->get_buffer(), events->get_buffer() + events->length()));
  if (received)
    results << CLogMsg::ERR << "The consumer unregistered from " << probe.channel_
            << " received the event the station pushed on it after the unregistration (\""
            << probe.text_ << "\"): unregisterFromEventChannel left it connected.\n";
  CallJudgement::report(results, "OE0342",
                        CallJudgement::verdictOf(!received)
                            .restsOn(unregistration)
                            .restsOn(pushCalls),
                        CLogMsg::SECONDARY_REQUIREMENT);
  // Zero is returned only when the listener held the event and the consumer did not.
  return received ? DomainManagerStatusTable::kEventAfterUnregistration : 0;
}
