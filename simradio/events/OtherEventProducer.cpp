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
    if (channel) channel->push(event);
}

}  // namespace simradio
