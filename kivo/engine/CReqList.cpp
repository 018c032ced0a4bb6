/*
 * Wraps a map from requirement names to pairs of tree items. It stores bare pointers and deletes
 * no item, so it must be cleared when the tree is freed.
 */
#include "CReqList.h"

bool CReqList::Contains(const std::string& name) const { return records_.count(name) != 0; }

void CReqList::Add(const std::string& name, CReqTreeItem* primary, CReqTreeItem* secondary) {
  records_.emplace(name, CReqRec(primary, secondary));
}

bool CReqList::Lookup(const std::string& name, CReqTreeItem*& primary,
                      CReqTreeItem*& secondary) const {
  const auto it = records_.find(name);
  if (it == records_.end()) return false;
  primary = it->second.primaryItem;
  secondary = it->second.secondaryItem;
  return true;
}
