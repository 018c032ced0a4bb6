#pragma once
// The station's own event on one of the domain's channels: what shows that a consumer registered
// with that channel through registerWithEventChannel is connected to it, and not to another. The
// channel is found by its name under the naming context the DomainManager is bound in, never
// through the registration under judgement. Each probe carries a text of its own (the channel's
// name, the process and a count), so that an event that came through another channel, or the
// probe of another channel, is never taken for it.
#include <cstdint>
#include <string>

#include "CResultsString.h"
#include "Utils/CallJudgement.h"
#include "support/ObjectEventSeen.h"

class DomainManagerInterface;
class KivoEvent_PushConsumer_i;

class ChannelProbe {
 public:
  explicit ChannelProbe(std::string channel);

  // Pushes the probe once on the channel through a supplier proxy of the station's own,
  // disconnected again after the push. 0 when pushed; 0x1E0017 when the channel is not bound
  // under the DomainManager's context, or the code of the step that failed; a line says which.
  uint32_t push(const DomainManagerInterface& domainManager, CResultsString& results);
  // Whether the events hold this probe.
  ObjectEventSeen::Seen seen() const;

  // The probe pushed, then the consumer's events once it holds it (up to the consumer's delay):
  // PASSED when the consumer received it, FAILED (with a line naming the channel) when it did not,
  // no verdict when the probe could not be pushed. code is 0, 0x1E0018 for a probe not received,
  // or the push's code.
  CallJudgement::Verdict reaches(KivoEvent_PushConsumer_i& consumer,
                                 const DomainManagerInterface& domainManager, uint32_t& code,
                                 CResultsString& results);

  const std::string& text() const { return text_; }

 private:
  std::string channel_;
  std::string text_;
};
