#include "events/OtherEventProducer.h"

#include "StandardEvent.hh"
#include "common/Faults.h"

namespace simradio {

OtherEventProducer::OtherEventProducer(std::shared_ptr<EventPublisher> outgoing)
    : outgoing_(std::move(outgoing)), thread_([this] { run(); }) {}

OtherEventProducer::~OtherEventProducer() {
  {
    std::lock_guard<std::mutex> guard(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void OtherEventProducer::announce() {
  StandardEvent::DomainManagementObjectAddedEventType added;
  added.producerId = kProducerId;
  added.sourceId = kSourceId;
  added.sourceName = kSourceName;
  added.sourceIOR = CORBA::Object::_nil();
  added.sourceCategory = StandardEvent::DEVICE;
  CORBA::Any any;
  any <<= added;
  outgoing_->push(any);
  StandardEvent::DomainManagementObjectRemovedEventType removed;
  removed.producerId = kProducerId;
  removed.sourceId = kSourceId;
  removed.sourceName = kSourceName;
  removed.sourceCategory = StandardEvent::DEVICE;
  any <<= removed;
  outgoing_->push(any);
}

void OtherEventProducer::run() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (!wake_.wait_for(lock, kPeriod, [this] { return stopping_; })) {
    if (!Faults::on(fault::kOdmOtherProducerEvents)) continue;
    lock.unlock();
    announce();
    lock.lock();
  }
}

}  // namespace simradio
