#pragma once
// What a wait for a domain-management event looks for: an ObjectAdded or ObjectRemoved event that
// matches the expected one in every field the caller knows when it starts waiting. An empty
// producer id or a nil source object is not compared. The wait ends as soon as such an event is
// stored; the checker then judges every event stored by that time, as it would after the whole
// delay, and picks the exact match first.
#include <functional>
#include <string>
#include <vector>

#include "StandardEvent.hh"

namespace ObjectEventSeen {

using Seen = std::function<bool(const std::vector<CORBA::Any>&)>;

Seen added(const std::string& producerId, const std::string& sourceId,
           const std::string& sourceName, CORBA::Object_ptr sourceObject,
           StandardEvent::SourceCategoryType sourceCategory);
Seen removed(const std::string& producerId, const std::string& sourceId,
             const std::string& sourceName, StandardEvent::SourceCategoryType sourceCategory);
// An ObjectAdded event about the source from the producer (any producer when empty), whatever its
// other fields say: other producers may announce the source too.
Seen addedAbout(const std::string& producerId, const std::string& sourceId);

// An ObjectAdded event about the very object (a nil one matches none) from the producer, of the
// name and category, whatever sourceId it carries: the domain's announcement of the object's
// identity.
Seen addedAsObject(const std::string& producerId, const std::string& sourceName,
                   CORBA::Object_ptr sourceObject,
                   StandardEvent::SourceCategoryType sourceCategory);
// The sourceId of the first event addedAsObject looks for; false when none came.
bool announcedSourceId(const std::vector<CORBA::Any>& events, const std::string& producerId,
                       const std::string& sourceName, CORBA::Object_ptr sourceObject,
                       StandardEvent::SourceCategoryType sourceCategory, std::string& sourceId);

// Why a wait for the ObjectAdded event addedAbout looks for ended without it: the producerIds of
// the ObjectAdded events about the source that did come (another producer's, or the expected
// producer's written otherwise), in arrival order; empty when none about the source came.
std::vector<std::string> otherProducersOfAdded(const std::vector<CORBA::Any>& events,
                                               const std::string& producerId,
                                               const std::string& sourceId);

}  // namespace ObjectEventSeen
