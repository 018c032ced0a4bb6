#pragma once
// The test tree in the left pane: one item per node of the test session's tree, with its
// check state and run status drawn as one image, and the operator's selection, editing and
// moving of nodes while the document is ready (run state 1).

#include <QTreeWidget>
#include <functional>
#include <string>

#include "RunState.h"
#include "RunningTestFollow.h"

class CConfigNode;
class Prompter;

class CTestTreeCtrl : public QTreeWidget {
  Q_OBJECT
 public:
  // What the control reads from and tells the document.
  struct Host {
    std::function<RunState::Value()> runState;
    std::function<bool()> dependenciesDisabled;
    std::function<bool()> saveTfxPrompt;
    std::function<void()> setTestSetModified;
    std::function<void(const std::string& testName)> showTestInLog;
  };

  CTestTreeCtrl(Prompter& prompter, QWidget* parent = nullptr);
  void setHost(Host host) { host_ = std::move(host); }

  // Makes the items again from the session's tree; the tree already shown keeps its expanded
  // items and its selection.
  void Rebuild();
  void ClearTree() { clear(); }
  // Redraws every item's image and text from its node.
  void RefreshAll();
  // Marks the test under way (its row in bold) and scrolls to it while the tree follows the run.
  void ShowRunning(const CConfigNode* test);
  void RunStarted() { follow_.RunStarted(); }
  void HandleCheck(QTreeWidgetItem* item);
  void ShowError(const std::string& text);

  QTreeWidgetItem* itemFor(const CConfigNode* node) const;
  static CConfigNode* nodeOf(const QTreeWidgetItem* item);

  // The tree item commands (the context menu's entries).
  void OnTreeItemEdit();
  void OnTreeItemDelete();
  void OnTreeItemAddSection();
  void OnTreeItemAddTest();
  void OnTreeItemAddPrompt();
  void OnTreeItemAddPause();
  void OnFindLastTest();

  // Moves the dragged item's node onto the target's place, as a drop does.
  bool dropOn(QTreeWidgetItem* dragged, QTreeWidgetItem* target);

  // True when a press at pos would hit the check box image of the item there.
  bool onCheckBox(const QPoint& pos) const;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  bool ready() const { return host_.runState && host_.runState() == RunState::LOADED; }
  void modified();
  void insert(CConfigNode* node, QTreeWidgetItem* parent);
  // Deletes all items and makes them from the session's tree, collapsed below the root.
  void fill();
  void updateItem(QTreeWidgetItem* item);
  bool runningInView() const;
  void rebuildKeeping(CConfigNode* select);
  template <typename Add>
  void add(Add addNode);
  // The node is made from what the operator enters in its dialog; with nothing selected the editor
  // is asked straight away, with an empty form, and decides alone.
  template <typename Dialog, typename Form>
  void addThroughDialog(CConfigNode* (*addNode)(CConfigNode* selected, const Form& form));

  Prompter& prompter_;
  Host host_;
  QTreeWidgetItem* dragged_ = nullptr;
  bool dragging_ = false;
  unsigned long shownGeneration_ = 0;
  RunningTestFollow follow_;
  const CConfigNode* running_ = nullptr;
  bool scrollingToRunning_ = false;
};
