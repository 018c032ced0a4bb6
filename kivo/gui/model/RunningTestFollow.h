#pragma once
// Whether the test tree scrolls to the test under way. It follows the run until the operator
// scrolls the marked test out of sight, and follows again once they bring it back into sight or a
// new run begins: an operator reading another part of the tree is never pulled away from it.

class RunningTestFollow {
 public:
  // A run begins.
  void RunStarted() { following_ = true; }
  // Another test is under way (the tree marks it): true when the tree is to scroll to it.
  bool TestChanged() const { return following_; }
  // The view moved. byTree: the tree's own scroll to the test under way; markedInView: whether
  // the marked test's row is in sight after the move.
  void ViewMoved(bool byTree, bool markedInView) {
    if (!byTree) following_ = markedInView;
  }
  bool Following() const { return following_; }

 private:
  bool following_ = true;
};
