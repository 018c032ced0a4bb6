#pragma once
#include <string>
#include <vector>

// The tree's popup menus: which one a node kind offers and the commands each holds. An entry
// whose command has no handler does nothing when chosen.
struct PopupMenuItem {
  int command;
  std::string text;
};

struct PopupMenu {
  int id;
  std::string name;
  std::vector<PopupMenuItem> items;
};

class PopupMenus {
 public:
  // The fourteen menus in the order the tree loads them.
  static const std::vector<PopupMenu>& All();
  static const PopupMenu* ById(int id);
  // The menu a node of that kind shows on a right-click; nullptr: none.
  static const PopupMenu* ForKind(int kind);
};
