#pragma once
// What the test tree control decides, on the engine's nodes: the check toggle and its
// roll-up, each item's image and text, and which drags may move a node where.

#include <string>

class CConfigNode;

class TestTreeRules {
 public:
  // The state a click gives: a prompt always 5; 4 or 5 become 1; 1, 2 and 3 become 5. A state
  // outside 1..5 is kept and error names the fault.
  static int toggledCheckState(const CConfigNode& node, std::string* error = nullptr);

  // The whole toggle: the node's new state, the states below and above, and a test's
  // dependencies unless dependency selection is disabled. False (and error) for a bad state.
  static bool handleCheck(CConfigNode& node, bool dependenciesDisabled,
                          std::string* error = nullptr);

  // The item image of a node by type and run status; -1 (and error) when out of range.
  static int imageIndex(const CConfigNode& node, std::string* error = nullptr);

  // "%s (%lu/%lu)" while a looping node runs, "%s (%lu)" before, else the name; a pause its name.
  static std::string itemText(const CConfigNode& node);

  // The tooltip: name " - " description (the name alone without one), a prompt's statement.
  static std::string toolTip(const CConfigNode& node);

  // A drop may move the dragged node when the target is another node outside its subtree.
  static bool canDrop(const CConfigNode* dragged, const CConfigNode* target);

  // Moves the dragged node to the front of a target section, or right behind any other
  // target in that target's section. False when nothing had to move.
  static bool moveNode(CConfigNode& dragged, CConfigNode& target);
};
