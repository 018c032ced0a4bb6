#include "events/DomainEvents.h"

#include "common/Faults.h"

namespace simradio {

DomainEvents::DomainEvents(std::shared_ptr<EventPublisher> publisher, std::string producerId)
    : publisher_(std::move(publisher)), producerId_(std::move(producerId)) {}

namespace {

// What an event says of its source; scrambled under the fault.
struct Description {
  std::string producerId, sourceId, sourceName;
  StandardEvent::SourceCategoryType category;
};

Description describe(const std::string& producerId, const std::string& sourceId,
                     const std::string& sourceName, StandardEvent::SourceCategoryType category) {
  if (!Faults::on(fault::kEventFieldsScrambled))
    return {producerId, sourceId, sourceName, category};
  const auto next = static_cast<StandardEvent::SourceCategoryType>(
      (static_cast<int>(category) + 1) % (static_cast<int>(StandardEvent::SERVICE) + 1));
  return {sourceId, sourceName, sourceId, next};
}

}  // namespace

void DomainEvents::added(const std::string& sourceId, const std::string& sourceName,
                         CORBA::Object_ptr source, StandardEvent::SourceCategoryType category) {
  if (!publisher_ || Faults::on(fault::kNoObjectAddedEvent)) return;
  const Description description = describe(producerId_, sourceId, sourceName, category);
  StandardEvent::DomainManagementObjectAddedEventType event;
  event.producerId = description.producerId.c_str();
  event.sourceId = description.sourceId.c_str();
  event.sourceName = description.sourceName.c_str();
  event.sourceIOR = CORBA::Object::_duplicate(source);
  event.sourceCategory = description.category;
  CORBA::Any any;
  any <<= event;
  publisher_->push(any);
}

void DomainEvents::removed(const std::string& sourceId, const std::string& sourceName,
                           StandardEvent::SourceCategoryType category) {
  if (!publisher_ || Faults::on(fault::kNoObjectRemovedEvent)) return;
  const Description description = describe(producerId_, sourceId, sourceName, category);
  StandardEvent::DomainManagementObjectRemovedEventType event;
  event.producerId = description.producerId.c_str();
  event.sourceId = description.sourceId.c_str();
  event.sourceName = description.sourceName.c_str();
  event.sourceCategory = description.category;
  CORBA::Any any;
  any <<= event;
  publisher_->push(any);
}

}  // namespace simradio
