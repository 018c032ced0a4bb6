#include "events/DomainEvents.h"

#include "common/Faults.h"

namespace simradio {

DomainEvents::DomainEvents(std::shared_ptr<EventPublisher> publisher, std::string producerId)
    : publisher_(std::move(publisher)), producerId_(std::move(producerId)) {}

void DomainEvents::added(const std::string& sourceId, const std::string& sourceName,
                         CORBA::Object_ptr source, StandardEvent::SourceCategoryType category) {
  if (!publisher_ || Faults::on(fault::kNoObjectAddedEvent)) return;
  StandardEvent::DomainManagementObjectAddedEventType event;
  event.producerId = producerId_.c_str();
  event.sourceId = sourceId.c_str();
  event.sourceName = sourceName.c_str();
  event.sourceIOR = CORBA::Object::_duplicate(source);
  event.sourceCategory = category;
  CORBA::Any any;
  any <<= event;
  publisher_->push(any);
}

void DomainEvents::removed(const std::string& sourceId, const std::string& sourceName,
                           StandardEvent::SourceCategoryType category) {
  if (!publisher_ || Faults::on(fault::kNoObjectRemovedEvent)) return;
  StandardEvent::DomainManagementObjectRemovedEventType event;
  event.producerId = producerId_.c_str();
  event.sourceId = sourceId.c_str();
  event.sourceName = sourceName.c_str();
  event.sourceCategory = category;
  CORBA::Any any;
  any <<= event;
  publisher_->push(any);
}

}  // namespace simradio
