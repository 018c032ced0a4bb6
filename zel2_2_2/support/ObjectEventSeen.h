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

}  // namespace ObjectEventSeen
