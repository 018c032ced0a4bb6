/*
 * Produces the events of a device outside the radio in two ways. A periodic worker calls step,
 * which builds one event from its running number and pushes it on each channel; twinsOf instead
 * derives events from one the radio is about to send, and EventPublisher::push sends them ahead of
 * it. Both use the same fixed ids.
 */
#include "events/OtherEventProducer.h"

#include "StandardEvent.hh"

namespace simradio {

OtherEventProducer::OtherEventProducer(std::vector<std::shared_ptr<EventPublisher>> channels,
                                       std::chrono::milliseconds period)
    : channels_(std::move(channels)), worker_(period, [this](unsigned long n) { step(n); }) {}

void OtherEventProducer::step(unsigned long n) {
  CORBA::Any event;
  switch (n % 3) {
    case 0: {
      StandardEvent::DomainManagementObjectAddedEventType added;
      added.producerId = kProducerId;
      added.sourceId = kSourceId;
      added.sourceName = kSourceName;
      added.sourceIOR = CORBA::Object::_nil();
      added.sourceCategory = StandardEvent::DEVICE;
      event <<= added;
      break;
    }
    case 1: {
      StandardEvent::DomainManagementObjectRemovedEventType removed;
      removed.producerId = kProducerId;
      removed.sourceId = kSourceId;
      removed.sourceName = kSourceName;
      removed.sourceCategory = StandardEvent::DEVICE;
      event <<= removed;
      break;
    }
    default: {
      StandardEvent::StateChangeEventType change;
      // The device reports its own state, so producer and source are the same id, unlike the added
      // and removed events.
      change.producerId = kSourceId;
      change.sourceId = kSourceId;
      change.stateChangeCategory = StandardEvent::ADMINISTRATIVE_STATE_EVENT;
      // Integer division counts the rounds of three, so the direction alternates: n = 2 gives
      // round 0 and locks, n = 5 gives round 1 and unlocks, n = 8 locks again.
      const bool locking = (n / 3) % 2 == 0;
      change.stateChangeFrom = locking ? StandardEvent::UNLOCKED : StandardEvent::LOCKED;
      change.stateChangeTo = locking ? StandardEvent::LOCKED : StandardEvent::UNLOCKED;
      event <<= change;
      break;
    }
  }
  for (const auto& channel : channels_)
    if (channel) channel->pushAlone(event);
}

std::vector<CORBA::Any> OtherEventProducer::twinsOf(const CORBA::Any& own) {
  const StandardEvent::DomainManagementObjectAddedEventType* added = nullptr;
  const StandardEvent::DomainManagementObjectRemovedEventType* removed = nullptr;
  const StandardEvent::StateChangeEventType* change = nullptr;
  // Room for both ahead: an Any holding a struct is copied by marshalling it, which needs an ORB.
  std::vector<CORBA::Any> twins;
  twins.reserve(2);
  // Each extraction succeeds only for its own type and yields a pointer into own, which keeps the
  // struct; hence the copies before any field is changed.
  if (own >>= added) {
    StandardEvent::DomainManagementObjectAddedEventType other = *added;
    other.producerId = kProducerId;
    other.sourceId = kSourceId;
    other.sourceName = kSourceName;
    // The copy would otherwise still carry the reference of the radio's own object under the other
    // producer's ids.
    other.sourceIOR = CORBA::Object::_nil();
    twins.emplace_back() <<= other;
  } else if (own >>= removed) {
    StandardEvent::DomainManagementObjectRemovedEventType other = *removed;
    other.producerId = kProducerId;
    other.sourceId = kSourceId;
    other.sourceName = kSourceName;
    twins.emplace_back() <<= other;
  } else if (own >>= change) {
    StandardEvent::StateChangeEventType same = *change;
    same.producerId = kSourceId;
    same.sourceId = kSourceId;
    StandardEvent::StateChangeEventType reversed = same;
    // For an own change from UNLOCKED to LOCKED, the twins are LOCKED to UNLOCKED and then
    // UNLOCKED to LOCKED. The states are read from change, which the edits to the copies leave
    // untouched.
    reversed.stateChangeFrom = change->stateChangeTo;
    reversed.stateChangeTo = change->stateChangeFrom;
    twins.emplace_back() <<= reversed;
    twins.emplace_back() <<= same;
  }
  return twins;
}

}  // namespace simradio
