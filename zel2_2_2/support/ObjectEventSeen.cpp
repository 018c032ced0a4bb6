/*
 * Builds predicates that scan a list of CORBA Anys for a domain-management added or removed event,
 * and offers two direct lookups over the same kind of list. Each predicate owns copies of what it
 * compares, so it can be stored and called again after the builder's arguments are gone. Nothing
 * is remembered between calls: a scan starts at the front of the list it is handed. The search by
 * object is written once, in announcedSourceId, and addedAsObject wraps it.
 */
#include "support/ObjectEventSeen.h"

namespace ObjectEventSeen {

namespace {

struct Expected {
  std::string producerId, sourceId, sourceName;
  StandardEvent::SourceCategoryType sourceCategory;

  // A template because added and removed events are separate types sharing these field names. Only
  // the producer id has a wildcard: an empty sourceId or sourceName matches just an event whose
  // own field is empty.
  template <typename Event>
  bool matches(const Event& event) const {
    return (producerId.empty() || producerId == event.producerId.in()) &&
           sourceId == event.sourceId.in() && sourceName == event.sourceName.in() &&
           sourceCategory == event.sourceCategory;
  }
};

// A reference that cannot be compared is not the one expected.
bool equivalent(CORBA::Object_ptr expected, CORBA::Object_ptr received) {
  // The order matters: a nil expected reference matches even a nil received one; only after that
  // is a nil received one a mismatch.
  if (CORBA::is_nil(expected)) return true;
  if (CORBA::is_nil(received)) return false;
  try {
    return expected->_is_equivalent(received);
  } catch (const CORBA::Exception&) {
    return false;
  }
}

}  // namespace

Seen added(const std::string& producerId, const std::string& sourceId,
           const std::string& sourceName, CORBA::Object_ptr sourceObject,
           StandardEvent::SourceCategoryType sourceCategory) {
  const Expected expected{producerId, sourceId, sourceName, sourceCategory};
  // The Object_var releases what it holds, so it needs a reference of its own; the lambda copies
  // the var and keeps the reference for the life of the Seen.
  CORBA::Object_var object = CORBA::Object::_duplicate(sourceObject);
  return [expected, object](const std::vector<CORBA::Any>& events) {
    for (const CORBA::Any& any : events) {
      const StandardEvent::DomainManagementObjectAddedEventType* event = nullptr;
      // Extraction fails for an Any of another type, so mixed events are passed over. The Any
      // still owns the event: the pointer must not be deleted.
      if ((any >>= event) && event != nullptr && expected.matches(*event) &&
          equivalent(object.in(), event->sourceIOR.in()))
        return true;
    }
    return false;
  };
}

Seen removed(const std::string& producerId, const std::string& sourceId,
             const std::string& sourceName, StandardEvent::SourceCategoryType sourceCategory) {
  const Expected expected{producerId, sourceId, sourceName, sourceCategory};
  return [expected](const std::vector<CORBA::Any>& events) {
    for (const CORBA::Any& any : events) {
      const StandardEvent::DomainManagementObjectRemovedEventType* event = nullptr;
      if ((any >>= event) && event != nullptr && expected.matches(*event)) return true;
    }
    return false;
  };
}

Seen addedAbout(const std::string& producerId, const std::string& sourceId) {
  return [producerId, sourceId](const std::vector<CORBA::Any>& events) {
    for (const CORBA::Any& any : events) {
      const StandardEvent::DomainManagementObjectAddedEventType* event = nullptr;
      if ((any >>= event) && event != nullptr &&
          (producerId.empty() || producerId == event->producerId.in()) &&
          sourceId == event->sourceId.in())
        return true;
    }
    return false;
  };
}

bool announcedSourceId(const std::vector<CORBA::Any>& events, const std::string& producerId,
                       const std::string& sourceName, CORBA::Object_ptr sourceObject,
                       StandardEvent::SourceCategoryType sourceCategory, std::string& sourceId) {
  // equivalent() takes a nil expected object as a match; without this return the first event
  // agreeing in the other fields would supply its sourceId.
  if (CORBA::is_nil(sourceObject)) return false;
  for (const CORBA::Any& any : events) {
    const StandardEvent::DomainManagementObjectAddedEventType* event = nullptr;
    if ((any >>= event) && event != nullptr && producerId == event->producerId.in() &&
        sourceName == event->sourceName.in() && sourceCategory == event->sourceCategory &&
        !CORBA::is_nil(event->sourceIOR.in()) && equivalent(sourceObject, event->sourceIOR.in())) {
      // Written only on a match; otherwise the caller's string keeps its value.
      sourceId = event->sourceId.in();
      return true;
    }
  }
  return false;
}

Seen addedAsObject(const std::string& producerId, const std::string& sourceName,
                   CORBA::Object_ptr sourceObject,
                   StandardEvent::SourceCategoryType sourceCategory) {
  CORBA::Object_var object = CORBA::Object::_duplicate(sourceObject);
  return [producerId, sourceName, object, sourceCategory](const std::vector<CORBA::Any>& events) {
    std::string sourceId;
    return announcedSourceId(events, producerId, sourceName, object.in(), sourceCategory, sourceId);
  };
}

// Repeats are kept: events about the source from A, B and B, with A expected, give {B, B}.
std::vector<std::string> otherProducersOfAdded(const std::vector<CORBA::Any>& events,
                                               const std::string& producerId,
                                               const std::string& sourceId) {
  std::vector<std::string> producers;
  for (const CORBA::Any& any : events) {
    const StandardEvent::DomainManagementObjectAddedEventType* event = nullptr;
    if ((any >>= event) && event != nullptr && sourceId == event->sourceId.in() &&
        producerId != event->producerId.in())
      producers.push_back(event->producerId.in());
  }
  return producers;
}

}  // namespace ObjectEventSeen
