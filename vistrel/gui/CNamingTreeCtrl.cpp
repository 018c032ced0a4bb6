/*
 * Shows a NamingTree in a Qt tree widget. Expansion, double-clicks and menu commands go to the
 * model through RunAction, and the model reports its item changes back through the listener
 * methods, which keep two maps between model items and widget items in step. One flag stops
 * actions from nesting, and refreshes queued in the model run from the event loop after the
 * action.
 */
#include "CNamingTreeCtrl.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>

CNamingTreeCtrl::CNamingTreeCtrl(Operator& op, bool selectMode, QWidget* parent)
    : QTreeWidget(parent), model_(std::make_unique<NamingTree>(op, selectMode)) {
  setHeaderHidden(true);
  setRootIsDecorated(true);
  setUniformRowHeights(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  // A double-click in select mode closes the dialog; it must not also start a listing.
  setExpandsOnDoubleClick(!selectMode);
  model_->SetListener(this);

  connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* widget) {
    TreeItem* item = modelItem(widget);
    if (item) RunAction([this, item] { model_->Expanding(item); });
  });
  // Selection goes straight to the model and does not wait for a running action; having no current
  // item is passed on as null.
  connect(this, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* current) { model_->Select(modelItem(current)); });
  connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* widget) {
    TreeItem* item = modelItem(widget);
    if (!item) return;
    // This stays false when RunAction turns the action away, so a double-click during another
    // action cannot emit nodeChosen.
    bool chosen = false;
    RunAction([&] { chosen = model_->DoubleClick(item); });
    if (chosen) emit nodeChosen();
  });
}

CNamingTreeCtrl::~CNamingTreeCtrl() {
  // The listener goes before the model, so nothing the model does while it is destroyed can call
  // back into this widget.
  model_->SetListener(nullptr);
  model_.reset();
}

TreeItem* CNamingTreeCtrl::modelItem(const QTreeWidgetItem* item) const {
  return item ? modelItems_.value(item) : nullptr;
}

void CNamingTreeCtrl::RunAction(const std::function<void()>& action) {
  // A message box of a listing runs its own event loop: another action of the operator must not
  // change the tree under it.
  if (inAction_) return;
  inAction_ = true;
  action();
  inAction_ = false;
  // A zero delay lets the handler that called RunAction return first. The refreshes then run as an
  // action themselves, so any still queued afterwards get another round.
  if (model_->HasQueuedRefreshes()) QTimer::singleShot(0, this, [this] { runQueuedRefreshes(); });
}

void CNamingTreeCtrl::runQueuedRefreshes() {
  RunAction([this] { model_->RunQueuedRefreshes(); });
}

void CNamingTreeCtrl::itemAdded(TreeItem* item) {
  auto* widget = new QTreeWidgetItem(QStringList(QString::fromStdString(item->text())));
  items_.insert(item, widget);
  modelItems_.insert(widget, item);
  applyMarker(widget, item);
  // A parent has to be announced before its children: for one missing from the map, value() gives
  // null and the item would land at the top level.
  QTreeWidgetItem* parent = item->parent() ? items_.value(item->parent()) : nullptr;
  // Adding children to an expanded item must not start another listing of it.
  const QSignalBlocker quiet(this);
  if (parent)
    parent->addChild(widget);
  else
    addTopLevelItem(widget);
}

void CNamingTreeCtrl::itemRemoved(TreeItem* item) {
  QTreeWidgetItem* widget = items_.take(item);
  if (!widget) return;
  modelItems_.remove(widget);
  const QSignalBlocker quiet(this);
  // Qt deletes the child items along with this one, so children have to be reported removed before
  // their parent, or the maps would keep dangling pointers.
  delete widget;
}

void CNamingTreeCtrl::itemChanged(TreeItem* item) {
  if (QTreeWidgetItem* widget = items_.value(item)) applyMarker(widget, item);
}

void CNamingTreeCtrl::applyMarker(QTreeWidgetItem* widget, const TreeItem* item) {
  widget->setChildIndicatorPolicy(item->childrenMarker()
                                      ? QTreeWidgetItem::ShowIndicator
                                      : QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

void CNamingTreeCtrl::contextMenuEvent(QContextMenuEvent* event) {
  if (model_->selectMode() || inAction_) return;
  QTreeWidgetItem* widget = itemAt(viewport()->mapFromGlobal(event->globalPos()));
  if (!widget) return;
  // Making the clicked item current also passes it to the model's Select, before Command receives
  // nothing but a number.
  setCurrentItem(widget);
  const PopupMenu* popup = model_->PopupMenuFor(modelItem(widget));
  if (!popup) return;
  QMenu menu(this);
  for (const PopupMenuItem& entry : popup->items)
    menu.addAction(QString::fromStdString(entry.text))->setData(entry.command);
  QAction* chosen = menu.exec(event->globalPos());
  if (chosen) {
    const int command = chosen->data().toInt();
    RunAction([this, command] { model_->Command(command); });
  }
}

void CNamingTreeCtrl::keyPressEvent(QKeyEvent* event) {
  if ((event->modifiers() & Qt::ControlModifier) &&
      (event->key() == Qt::Key_Insert || event->key() == Qt::Key_C)) {
    if (QTreeWidgetItem* current = currentItem())
      QGuiApplication::clipboard()->setText(current->text(0));
    return;
  }
  QTreeWidget::keyPressEvent(event);
}
