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
      change.producerId = kSourceId;
      change.sourceId = kSourceId;
      change.stateChangeCategory = StandardEvent::ADMINISTRATIVE_STATE_EVENT;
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

bool OtherEventProducer::twinOf(const CORBA::Any& own, CORBA::Any& twin) {
  const StandardEvent::DomainManagementObjectAddedEventType* added = nullptr;
  const StandardEvent::DomainManagementObjectRemovedEventType* removed = nullptr;
  const StandardEvent::StateChangeEventType* change = nullptr;
  if (own >>= added) {
    StandardEvent::DomainManagementObjectAddedEventType other = *added;
    other.producerId = kProducerId;
    other.sourceId = kSourceId;
    other.sourceName = kSourceName;
    other.sourceIOR = CORBA::Object::_nil();
    twin <<= other;
  } else if (own >>= removed) {
    StandardEvent::DomainManagementObjectRemovedEventType other = *removed;
    other.producerId = kProducerId;
    other.sourceId = kSourceId;
    other.sourceName = kSourceName;
    twin <<= other;
  } else if (own >>= change) {
    StandardEvent::StateChangeEventType other = *change;
    other.producerId = kSourceId;
    other.sourceId = kSourceId;
    other.stateChangeFrom = change->stateChangeTo;
    other.stateChangeTo = change->stateChangeFrom;
    twin <<= other;
  } else {
    return false;
  }
  return true;
}

}  // namespace simradio
