#pragma once
#include <string>
#include <vector>

#include "ServerList.h"

// The Add or Remove Naming Services dialog without its widgets: the entries it lists (sorted,
// a name added twice listed twice until the dialog opens again) and its three commands, each
// of which changes the stored list at once.
class ServerListEditor {
 public:
  explicit ServerListEditor(ServerList& list);

  const std::vector<ServerList::Entry>& entries() const { return entries_; }
  // The index the new entry took in the sorted list.
  size_t Add(const std::string& name, const std::string& reference);
  void Remove(size_t index);
  // Replaces the entry: the old name's value goes, the new name's is written.
  size_t Edit(size_t index, const std::string& name, const std::string& reference);

 private:
  size_t Insert(const std::string& name, const std::string& reference);

  ServerList& list_;
  std::vector<ServerList::Entry> entries_;
};
