#pragma once
// The registration step of a test that judges the events the domain pushes on one of its channels,
// not the registration: registerWithEventChannel registers a consumer of this object's own, while
// the test's consumer is connected through the channel itself (ChannelListener), so that the
// events are judged from what the channel carries whatever the registration connected. The
// registration is judged against its own requirement only: an event the channel carried that the
// registered consumer missed fails OE0338 (secondary) on the registration's calls, with a line.
#include <cstdint>
#include <memory>
#include <string>

#include "CResultsString.h"
#include "VerdictBasis.h"
#include "idl/StationServant.h"
#include "support/ObjectEventSeen.h"

class ChannelListener;
class DomainManagerInterface;
class KivoEvent_PushConsumer_i;

class ListenedRegistration {
 public:
  explicit ListenedRegistration(std::string channel);
  // Disconnects the test's consumer when still connected.
  ~ListenedRegistration();
  ListenedRegistration(const ListenedRegistration&) = delete;
  ListenedRegistration& operator=(const ListenedRegistration&) = delete;

  // The consumer the registration step registers; made on first use.
  KivoEvent_PushConsumer_i& registrant();
  // The calls that registered registrant(): what a charge of the registration rests on.
  void registeredBy(const VerdictBasis& calls) { registration_ = calls; }

  // Connects the test's consumer through the channel, in place of one connected before: 0, or the
  // code of the step that failed after a WRN line.
  uint32_t listen(KivoEvent_PushConsumer_i& consumer, const DomainManagerInterface& domainManager,
                  CResultsString& results);
  bool listening() const { return static_cast<bool>(listener_); }
  // The calls that connected the test's consumer: what it received rests on them as well.
  const VerdictBasis& listeningCalls() const { return listening_; }
  void stopListening(CResultsString& results);

  // The event `seen` holds, which the test's consumer received (`what` names it in the lines):
  // looked for among what the registrant holds, up to its delay. The one found is taken from its
  // store, so that a later judgement looks for a later event.
  void judgeRegistrant(const ObjectEventSeen::Seen& seen, const std::string& what,
                       CResultsString& results);

 private:
  std::string channel_;
  station::Active<KivoEvent_PushConsumer_i> registrant_;
  std::unique_ptr<ChannelListener> listener_;
  VerdictBasis registration_;
  VerdictBasis listening_;
};
