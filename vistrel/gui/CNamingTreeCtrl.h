#pragma once
#include <QHash>
#include <QTreeWidget>

#include <memory>

#include "NamingTree.h"
#include "TreeListener.h"

// The tree widget over a NamingTree: it mirrors the model's items, forwards expansion,
// double-click, the popup menus and Control+C or Control+Insert (copy the item's text) to it.
// A refresh that a failed first read queued runs once the operator's action has returned.
class CNamingTreeCtrl : public QTreeWidget, private TreeListener {
  Q_OBJECT

 public:
  CNamingTreeCtrl(Operator& op, bool selectMode, QWidget* parent = nullptr);
  ~CNamingTreeCtrl() override;

  NamingTree& model() { return *model_; }
  QTreeWidgetItem* widgetItem(const TreeItem* item) const { return items_.value(item); }
  TreeItem* modelItem(const QTreeWidgetItem* item) const;
  // Runs a model action as the operator's: nothing else of the tree runs meanwhile, and queued
  // refreshes follow it.
  void RunAction(const std::function<void()>& action);

 signals:
  // Select mode: the operator double-clicked a node (the model holds it).
  void nodeChosen();

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void itemAdded(TreeItem* item) override;
  void itemRemoved(TreeItem* item) override;
  void itemChanged(TreeItem* item) override;
  void applyMarker(QTreeWidgetItem* widget, const TreeItem* item);
  void runQueuedRefreshes();

  std::unique_ptr<NamingTree> model_;
  QHash<const TreeItem*, QTreeWidgetItem*> items_;
  QHash<const QTreeWidgetItem*, TreeItem*> modelItems_;
  bool inAction_ = false;
};
