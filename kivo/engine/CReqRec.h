#pragma once

struct CReqTreeItem;

// The two group items of one requirement.
class CReqRec {
 public:
  CReqRec() = default;
  CReqRec(CReqTreeItem* primary, CReqTreeItem* secondary)
      : primaryItem(primary), secondaryItem(secondary) {}
  virtual ~CReqRec() = default;

  CReqTreeItem* primaryItem = nullptr;
  CReqTreeItem* secondaryItem = nullptr;
};
