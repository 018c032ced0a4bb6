#include "events/DomainEvents.h"

#include <cctype>
#include <chrono>
#include <thread>

#include "common/Faults.h"
#include "common/Lateness.h"

namespace simradio {

DomainEvents::DomainEvents(std::shared_ptr<EventPublisher> publisher, std::string producerId,
                           Producer producer)
    : publisher_(std::move(publisher)), producerId_(std::move(producerId)), producer_(producer) {}

std::string DomainEvents::producerIdSent() const {
  std::string sent = producerId_;
  if (producer_ == Producer::DomainManager && Faults::on(fault::kDmEventProducerIdLowerCase))
    for (char& c : sent) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return sent;
}

namespace {

// Another producer on the same channel: a second manager of the domain that announces what it
// sees change.
const char* const kOtherProducerId = "DCE:5d1c0a2e-9b47-4f3a-8e61-0c2b7d4a9f10";
// How long the domain's own event follows the other producer's: within the least time the
// station waits for an event, even with its waits shortened for a test run.
constexpr std::chrono::milliseconds kOwnEventAfterOther{250};
// Beyond the least time the station waits for an event.
constexpr std::chrono::milliseconds kObjectAddedLate{1500};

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
  if (!publisher_) return;
  const Description description = describe(producerIdSent(), sourceId, sourceName, category);
  StandardEvent::DomainManagementObjectAddedEventType event;
  event.producerId = description.producerId.c_str();
  event.sourceId = description.sourceId.c_str();
  event.sourceName = description.sourceName.c_str();
  event.sourceIOR = announcedReference(source, category);
  event.sourceCategory = description.category;
  CORBA::Any any;
  any <<= event;
  event.producerId = kOtherProducerId;
  CORBA::Any others;
  others <<= event;
  if (Faults::on(fault::kOdmObjectAddedLate)) {
    std::thread([publisher = publisher_, any] {
      std::this_thread::sleep_for(late(kObjectAddedLate));
      publisher->push(any);
    }).detach();
    return;
  }
  publish(any, others, fault::kOdmOtherProducerAddedFirst, fault::kNoObjectAddedEvent);
}

CORBA::Object_ptr DomainEvents::announcedReference(CORBA::Object_ptr source,
                                                   StandardEvent::SourceCategoryType category) {
  if (category != StandardEvent::DEVICE) return CORBA::Object::_duplicate(source);
  const std::lock_guard<std::mutex> lock(devicesMutex_);
  CORBA::Object_var previous = previousDevice_._retn();
  previousDevice_ = CORBA::Object::_duplicate(source);
  if (Faults::on(fault::kDeviceAddedNamesPreviousDevice) && !CORBA::is_nil(previous))
    return previous._retn();
  return CORBA::Object::_duplicate(source);
}

void DomainEvents::removed(const std::string& sourceId, const std::string& sourceName,
                           StandardEvent::SourceCategoryType category) {
  if (!publisher_) return;
  const Description description = describe(producerIdSent(), sourceId, sourceName, category);
  StandardEvent::DomainManagementObjectRemovedEventType event;
  event.producerId = description.producerId.c_str();
  event.sourceId = description.sourceId.c_str();
  event.sourceName = description.sourceName.c_str();
  event.sourceCategory = description.category;
  if (Faults::on(fault::kOdmRemovedWrongCategory))
    event.sourceCategory = category == StandardEvent::DEVICE ? StandardEvent::SERVICE
                                                             : StandardEvent::DEVICE;
  CORBA::Any any;
  any <<= event;
  event.producerId = kOtherProducerId;
  CORBA::Any others;
  others <<= event;
  publish(any, others, fault::kOdmOtherProducerRemovedFirst, fault::kNoObjectRemovedEvent);
}

void DomainEvents::publish(const CORBA::Any& own, const CORBA::Any& others, const char* otherFirst,
                           const char* ownWithheld) {
  // The other producer announces what it sees whatever the domain itself sends.
  const bool otherAnnounces = Faults::on(otherFirst);
  if (otherAnnounces) publisher_->push(others);
  if (Faults::on(ownWithheld)) return;
  if (!otherAnnounces) {
    publisher_->push(own);
    return;
  }
  // The publisher says itself when an event cannot go out; it lives as long as the late push.
  std::thread([publisher = publisher_, own] {
    std::this_thread::sleep_for(kOwnEventAfterOther);
    publisher->push(own);
  }).detach();
}

}  // namespace simradio
