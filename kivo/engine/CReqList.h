#pragma once

#include <map>
#include <string>

#include "CReqRec.h"

// Requirement name, exactly as received (case kept), to its record, in byte-wise name order.
class CReqList {
 public:
  virtual ~CReqList() = default;

  bool Contains(const std::string& name) const;
  // A name already present keeps its record.
  void Add(const std::string& name, CReqTreeItem* primary, CReqTreeItem* secondary);
  // False, with both handles untouched, when the name is not a key.
  bool Lookup(const std::string& name, CReqTreeItem*& primary, CReqTreeItem*& secondary) const;
  void Clear() { records_.clear(); }
  size_t Size() const { return records_.size(); }

 private:
  std::map<std::string, CReqRec> records_;
};
