/*
 * Keeps a sorted copy of the stored list in memory and applies each command to both, whether or
 * not the store could write its file.
 */
#include "ServerListEditor.h"

#include <algorithm>

#include "ServerListOrder.h"

ServerListEditor::ServerListEditor(ServerList& list) : list_(list) {
  for (const auto& entry : list_.Entries()) Insert(entry.first, entry.second);
}

size_t ServerListEditor::Insert(const std::string& name, const std::string& reference) {
  // upper_bound places a name after those equal to it ignoring case: "b" added to "B", "c" takes
  // index 1.
  auto at = std::upper_bound(entries_.begin(), entries_.end(), name,
                             [](const std::string& n, const ServerList::Entry& e) {
                               return ServerListOrder::Before(n, e.first);
                             });
  const auto inserted = entries_.insert(at, ServerList::Entry(name, reference));
  return size_t(inserted - entries_.begin());
}

size_t ServerListEditor::Add(const std::string& name, const std::string& reference) {
  list_.Set(name, reference);
  return Insert(name, reference);
}

void ServerListEditor::Remove(size_t index) {
  if (index >= entries_.size()) return;
  list_.Remove(entries_[index].first);
  entries_.erase(entries_.begin() + long(index));
}

size_t ServerListEditor::Edit(size_t index, const std::string& name, const std::string& reference) {
  if (index >= entries_.size()) return index;
  // Removal comes first because the name may be unchanged; the other order would delete the value
  // just written.
  Remove(index);
  return Add(name, reference);
}
