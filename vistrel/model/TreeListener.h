#pragma once

class TreeItem;

// Told of every change of a NamingTree, in the order the changes happen; the widget that
// shows the tree redraws from these.
class TreeListener {
 public:
  virtual ~TreeListener() = default;
  // Appended as the last child of item->parent() (a root-level item when that is nullptr).
  virtual void itemAdded(TreeItem* item) = 0;
  // About to be deleted; its children have been removed (and announced) before.
  virtual void itemRemoved(TreeItem* item) = 0;
  // Its children marker changed.
  virtual void itemChanged(TreeItem* item) = 0;
};
