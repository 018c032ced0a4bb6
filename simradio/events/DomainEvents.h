#pragma once
// The DomainManager's announcements on the outgoing domain channel: an object
// added to the domain, or removed from it.
#include <memory>
#include <mutex>
#include <string>

#include "StandardEvent.hh"
#include "events/EventPublisher.h"

namespace simradio {

class DomainEvents {
 public:
  // Who announces: the DomainManager, or an application announcing itself.
  enum class Producer { DomainManager, Application };

  // publisher may be null (a radio started without event channels).
  DomainEvents(std::shared_ptr<EventPublisher> publisher, std::string producerId,
               Producer producer = Producer::Application);

  void added(const std::string& sourceId, const std::string& sourceName, CORBA::Object_ptr source,
             StandardEvent::SourceCategoryType category);
  void removed(const std::string& sourceId, const std::string& sourceName,
               StandardEvent::SourceCategoryType category);

 private:
  // The domain's own event unless the fault ownWithheld is on; when the fault otherFirst lets
  // another producer announce the same source, that one goes now and the domain's own later.
  void publish(const CORBA::Any& own, const CORBA::Any& others, const char* otherFirst,
               const char* ownWithheld);

  // The producerId the events carry: the DomainManager's in lower case under its fault.
  std::string producerIdSent() const;

  // The reference an ObjectAdded event gives its source: under its fault, a device is announced
  // with the reference of the device announced before it.
  CORBA::Object_ptr announcedReference(CORBA::Object_ptr source,
                                       StandardEvent::SourceCategoryType category);

  std::mutex devicesMutex_;
  CORBA::Object_var previousDevice_;
  std::shared_ptr<EventPublisher> publisher_;
  const std::string producerId_;
  const Producer producer_;
};

}  // namespace simradio
