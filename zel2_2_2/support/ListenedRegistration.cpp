/*
 * Runs two consumers side by side on one channel: listen() connects the test's own through a
 * ChannelListener, and registrant() makes the one handed to the registration. What the first
 * received, judgeRegistrant() then looks for in the second, and a miss is charged to the calls
 * kept by registeredBy(). Both consumers must exist for that judgement; without either it returns
 * with no line and no verdict.
 */
#include "support/ListenedRegistration.h"

#include <vector>

#include "Utils/CallJudgement.h"
#include "Utils/CommunicationWatch.h"
#include "support/ChannelListener.h"
#include "idl/KivoEvent_PushConsumer_i.h"

ListenedRegistration::ListenedRegistration(std::string channel) : channel_(std::move(channel)) {}

ListenedRegistration::~ListenedRegistration() = default;

KivoEvent_PushConsumer_i& ListenedRegistration::registrant() {
  if (!registrant_) registrant_ = station::activate(new KivoEvent_PushConsumer_i);
  return *registrant_;
}

uint32_t ListenedRegistration::listen(KivoEvent_PushConsumer_i& consumer,
                                      const DomainManagerInterface& domainManager,
                                      CResultsString& results) {
  stopListening(results);
  listener_ = std::make_unique<ChannelListener>(channel_, consumer);
  const CommunicationWatch connecting;
  const uint32_t code = listener_->connect(domainManager, results);
  // Taken before the code is looked at, so the calls of a connection that failed are kept as well.
  listening_ = connecting.calls();
  if (code != 0) {
    listener_.reset();
    results << CLogMsg::WRN << "The domain's events on " << channel_ << " are not judged: the "
            << "station's consumer is not connected to the channel.\n";
  }
  return code;
}

void ListenedRegistration::stopListening(CResultsString& results) {
  if (!listener_) return;
  listener_->disconnect(results);
  listener_.reset();
}

void ListenedRegistration::judgeRegistrant(const ObjectEventSeen::Seen& seen,
                                           const std::string& what, CResultsString& results) {
  if (!listener_ || !registrant_) return;
  KivoEvent::anySeq_var events = registrant_->eventsOnceSeen(seen);
  // The predicate judges a set of events, so they are offered one at a time to find the index to
  // remove. Returning right after the removal keeps the shifted indexes out of use.
  for (CORBA::ULong i = 0; i < events->length(); ++i) {
    if (!seen(std::vector<CORBA::Any>{events[i]})) continue;
    registrant_->removeEvent(i);
    results << CLogMsg::INF << "The consumer registered with " << channel_
            << " through registerWithEventChannel received " << what << " too.\n";
    return;
  }
  results << CLogMsg::ERR << "The consumer registered with " << channel_
          << " through registerWithEventChannel did not receive " << what << ", which "
          << channel_ << " carried: the registration did not connect it to the channel named.\n";
  CallJudgement::report(results, "OE0338", CallJudgement::Verdict::Failed.restsOn(registration_),
                        CLogMsg::SECONDARY_REQUIREMENT);
}
