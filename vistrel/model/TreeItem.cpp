/*
 * Finds a direct child by exact text; the first match wins.
 */
#include "TreeItem.h"

TreeItem* TreeItem::childWithText(const std::string& text) const {
  for (const auto& child : children_)
    if (child->text_ == text) return child.get();
  return nullptr;
}
