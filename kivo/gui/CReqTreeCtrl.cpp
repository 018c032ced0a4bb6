/*
 * Mirrors a CReqTreeItem tree in a tree widget, with each widget item holding a raw pointer to its
 * model item. Sync() compares the two trees and changes what differs, and the find command goes
 * from the widget item back to the model through that pointer. Sync() must therefore follow a
 * change to the model before those pointers are used again.
 */
#include "CReqTreeCtrl.h"

#include <QContextMenuEvent>
#include <QMenu>

#include "CReqTreeItem.h"
#include "CReqTreeModel.h"
#include "KivoIcons.h"

namespace {
// Role of the model pointer; the next role up holds the number of the image drawn, plus one.
constexpr int kItemRole = Qt::UserRole + 1;
}

CReqTreeCtrl::CReqTreeCtrl(QWidget* parent) : QTreeWidget(parent) {
  setHeaderHidden(true);
  setColumnCount(1);
  setSelectionMode(QAbstractItemView::SingleSelection);
}

const CReqTreeItem* CReqTreeCtrl::itemOf(const QTreeWidgetItem* item) {
  return item ? static_cast<const CReqTreeItem*>(item->data(0, kItemRole).value<void*>()) : nullptr;
}

void CReqTreeCtrl::sync(const CReqTreeItem* model, QTreeWidgetItem* item) {
  item->setData(0, kItemRole,
                QVariant::fromValue(const_cast<void*>(static_cast<const void*>(model))));
  QString text = QString::fromStdString(model->text);
  if (item->text(0) != text) item->setText(0, text);
  // An unset role reads as 0, so the number is stored plus one: image 0 is kept as 1 and a new
  // item still gets its icon.
  if (item->data(0, kItemRole + 1).toInt() != model->image + 1) {
    item->setIcon(0, KivoIcons::requirement(model->image));
    item->setData(0, kItemRole + 1, model->image + 1);
  }
  // Children by identity: keep those still there, in the model's order, and drop the rest.
  std::unordered_map<const void*, QTreeWidgetItem*> existing;
  // Starting false on unequal counts also keeps the index into model->children in range below.
  bool sameOrder = item->childCount() == static_cast<int>(model->children.size());
  for (int i = 0; i < item->childCount(); ++i) {
    const void* key = item->child(i)->data(0, kItemRole).value<void*>();
    existing[key] = item->child(i);
    if (sameOrder && key != model->children[i].get()) sameOrder = false;
  }
  if (!sameOrder) {
    // takeChildren() hands over the items undeleted. With A, B, C shown and C, A in the model, C
    // and A are added back and B, still in the map, is deleted.
    QList<QTreeWidgetItem*> taken = item->takeChildren();
    for (const auto& child : model->children) {
      auto found = existing.find(child.get());
      QTreeWidgetItem* widget = found != existing.end() ? found->second : new QTreeWidgetItem;
      if (found != existing.end()) existing.erase(found);
      item->addChild(widget);
    }
    for (auto& left : existing) delete left.second;
  }
  for (int i = 0; i < item->childCount(); ++i) sync(model->children[i].get(), item->child(i));
}

void CReqTreeCtrl::Sync() {
  const CReqTreeItem* root = model_ ? model_->Root() : nullptr;
  if (!root) {
    clear();
    return;
  }
  if (topLevelItemCount() == 0 || itemOf(topLevelItem(0)) != root) {
    clear();
    addTopLevelItem(new QTreeWidgetItem);
  }
  sync(root, topLevelItem(0));
  topLevelItem(0)->setExpanded(true);
}

void CReqTreeCtrl::OnFindLastTest() {
  const CReqTreeItem* item = itemOf(currentItem());
  if (!item || item->data != 0 || !showTestInLog_) return;
  showTestInLog_(item->text);
}

void CReqTreeCtrl::contextMenuEvent(QContextMenuEvent* event) {
  QTreeWidgetItem* widget = itemAt(event->pos());
  const CReqTreeItem* item = itemOf(widget);
  if (!item || item->data != 0) return;
  setCurrentItem(widget);
  QMenu menu(this);
  menu.addAction("Find Last &Test\tCtrl+T", this, &CReqTreeCtrl::OnFindLastTest);
  menu.exec(event->globalPos());
}
