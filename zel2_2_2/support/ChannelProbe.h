#pragma once
// The station's own event on one of the domain's channels: what shows that a consumer registered
// with that channel through registerWithEventChannel is connected to it, and to no other: it
// receives the probe of its channel and not the probe pushed at the same time on the domain's other
// channel. The channel is found by its name under the naming context the DomainManager is bound
// in, never through the registration under judgement. Each probe carries a text of its own (the
// channel's name, the process and a count), so that an event that came through another channel,
// or the probe of another channel, is never taken for it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "CResultsString.h"
#include "Utils/CallJudgement.h"
#include "support/ObjectEventSeen.h"

class DomainManagerInterface;
class KivoEvent_PushConsumer_i;
class RequirementVerdict;

class ChannelProbe {
 public:
  explicit ChannelProbe(std::string channel);

  // Pushes the probe once on the channel through a supplier proxy of the station's own,
  // disconnected again after the push. 0 when pushed; 0x1E0017 when the channel is not bound
  // under the DomainManager's context, or the code of the step that failed; a line says which.
  uint32_t push(const DomainManagerInterface& domainManager, CResultsString& results);
  // Whether the events hold this probe.
  ObjectEventSeen::Seen seen() const;

  // The consumer registered with this probe's channel, once this probe and `other` (another
  // channel's) were pushed, with the codes of their pushes: its events once it holds both, else
  // after the consumer's whole delay. PASSED when it received this probe and not the other,
  // FAILED (with a line naming the channels) when it missed this one, received it more than once
  // or received the other, no
  // verdict when this one could not be pushed; an other probe that could not be pushed leaves
  // the consumer judged by its own channel's, with a line. code is 0, 0x1E0018 for this probe not
  // received, 0x1E001C for it received more than once, 0x1E0019 for the other received, or the
  // code of a push that failed.
  CallJudgement::Verdict receivedAlone(KivoEvent_PushConsumer_i& consumer, uint32_t pushed,
                                       const ChannelProbe& other, uint32_t otherPushed,
                                       uint32_t& code, CResultsString& results) const;

  // Which consumers were shown not to receive their own channel's probe: whatever is looked for
  // through such a consumer says nothing of that channel.
  struct Missed {
    bool incoming = false;
    bool outgoing = false;
  };
  // The registrations of a test shown: a probe pushed on IDM_Channel and one on ODM_Channel, then
  // each consumer given (nullptr: none registered with that channel) judged by receivedAlone into
  // `connected`, on the calls that registered it: what reaches a consumer is what its
  // registration made the channel do. code is the first non-zero code of the judgements.
  struct Registered {
    KivoEvent_PushConsumer_i* consumer = nullptr;
    VerdictBasis registration;
  };
  static Missed judgeRegistrations(const Registered& incoming, const Registered& outgoing,
                                   const DomainManagerInterface& domainManager,
                                   RequirementVerdict& connected, uint32_t& code,
                                   CResultsString& results);

  // A registration with one channel that returned, shown by a probe pushed on that channel alone:
  // OE0338 (secondary) PASSED when the consumer received it once, FAILED with a line when it
  // missed it (flagged in missed) or received it more than once, on the registration's calls and
  // the push; no verdict when it could not be pushed. 0, 0x1E0018, 0x1E001C, or the code of the
  // push that failed. A step that rests on the registration standing (a second one under its id
  // refused, its undoing) is judged only when the consumer did not miss the probe.
  static uint32_t showRegistration(const Registered& registered, bool incoming, Missed& missed,
                                   const DomainManagerInterface& domainManager,
                                   CResultsString& results);

  // An unregistration of the consumer from one channel that returned, shown by a probe pushed on
  // that channel after it: OE0342 (secondary) PASSED when the consumer did not receive the probe
  // within its whole delay, FAILED with a line when it did, on the unregistration's calls and the
  // push; no verdict, after a WRN line, when the probe could not be pushed or did not reach a
  // listener of the station's own on the channel. 0, 0x40080 for the probe received, 0x1E0018 for
  // the probe the listener missed, or the code of the step that failed.
  static uint32_t showUnregistration(KivoEvent_PushConsumer_i& consumer, bool incoming,
                                     const VerdictBasis& unregistration,
                                     const DomainManagerInterface& domainManager,
                                     CResultsString& results);

  const std::string& text() const { return text_; }

 private:
  // How many of the events are this probe.
  std::size_t timesHeld(const std::vector<CORBA::Any>& events) const;

  std::string channel_;
  std::string text_;
};
