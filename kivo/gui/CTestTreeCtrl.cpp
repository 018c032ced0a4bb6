/*
 * Shows the session's CConfigNode tree and lets the operator check, edit, add, delete and drag
 * nodes. Each item holds a raw node pointer; a command finds its node through it, lets
 * TestTreeEditor or TestTreeRules change the node tree, then refreshes or rebuilds the items and
 * reports the change through the host_ hooks. A rebuild deletes the items but not the nodes, so
 * state that must survive it is kept by node. A KivoError from a command is caught and shown
 * through the prompter.
 */
#include "CTestTreeCtrl.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <set>

#include "CPromptDataDialog.h"
#include "CPromptNode.h"
#include "CSectionDataDialog.h"
#include "CSectionNode.h"
#include "CTestDataDialog.h"
#include "CTestNode.h"
#include "CTestSession.h"
#include "KivoError.h"
#include "KivoIcons.h"
#include "Prompter.h"
#include "TestTreeEditor.h"
#include "TestTreeRules.h"

namespace {

constexpr int kNodeRole = Qt::UserRole + 1;
// The check box is 16 pixels wide, which leaves a 2-pixel gap before the node image; the whole
// icon is 18 + 16 = 34 pixels wide.
constexpr int kCheckWidth = 18;

// The check-box image and the node image side by side, as one icon.
QIcon combined(int checkState, int image) {
  QPixmap pixmap(kCheckWidth + 16, 16);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.drawPixmap(0, 0, KivoIcons::checkBox(checkState).pixmap(16, 16));
  if (image >= 0) painter.drawPixmap(kCheckWidth, 0, KivoIcons::node(image).pixmap(16, 16));
  return QIcon(pixmap);
}

}  // namespace

CTestTreeCtrl::CTestTreeCtrl(Prompter& prompter, QWidget* parent)
    : QTreeWidget(parent), prompter_(prompter) {
  setHeaderHidden(true);
  setColumnCount(1);
  setIconSize(QSize(kCheckWidth + 16, 16));
  setRootIsDecorated(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setExpandsOnDoubleClick(false);
  setMouseTracking(true);
  // follow_ is told whether ShowRunning() caused the scroll, to tell it from the operator's own,
  // and whether the running test is still in view.
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
          [this] { follow_.ViewMoved(scrollingToRunning_, runningInView()); });
}

// An item under a collapsed parent has an empty rectangle, so it counts as out of view, as does a
// test without an item.
bool CTestTreeCtrl::runningInView() const {
  QTreeWidgetItem* item = itemFor(running_);
  return item && visualItemRect(item).intersects(viewport()->rect());
}

// Moves the bold font from the previous test's item to the new one. A null test, or one without an
// item, only clears the old bold.
void CTestTreeCtrl::ShowRunning(const CConfigNode* test) {
  if (test == running_) return;
  QTreeWidgetItem* before = itemFor(running_);
  QTreeWidgetItem* item = itemFor(test);
  running_ = test;
  for (QTreeWidgetItem* changed : {before, item}) {
    if (!changed) continue;
    QFont font = changed->font(0);
    font.setBold(changed == item);
    changed->setFont(0, font);
  }
  if (!item || !follow_.TestChanged()) return;
  // Set before the parents are expanded, since expanding can move the scroll bar too and would
  // otherwise look like the operator's scrolling.
  scrollingToRunning_ = true;
  for (QTreeWidgetItem* above = item->parent(); above; above = above->parent())
    above->setExpanded(true);
  scrollToItem(item, QAbstractItemView::PositionAtCenter);
  scrollingToRunning_ = false;
}

CConfigNode* CTestTreeCtrl::nodeOf(const QTreeWidgetItem* item) {
  return item ? static_cast<CConfigNode*>(item->data(0, kNodeRole).value<void*>()) : nullptr;
}

// Walks the items until one matches, so the cost grows with the tree. The iterator wants a
// non-const widget, hence the cast; nothing is changed.
QTreeWidgetItem* CTestTreeCtrl::itemFor(const CConfigNode* node) const {
  for (QTreeWidgetItemIterator it(const_cast<CTestTreeCtrl*>(this)); *it; ++it)
    if (nodeOf(*it) == node) return *it;
  return nullptr;
}

void CTestTreeCtrl::ShowError(const std::string& text) {
  prompter_.tell(Prompter::Icon::Error, "Kivo", "ERROR:  " + text);
}

// Adds the node and, for a section, its children in sibling order. Items get their text and icon
// later, from updateItem().
void CTestTreeCtrl::insert(CConfigNode* node, QTreeWidgetItem* parent) {
  auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
  item->setData(0, kNodeRole, QVariant::fromValue(static_cast<void*>(node)));
  if (node->GetNodeType() == CConfigNode::SECTION)
    for (CConfigNode* child = static_cast<CSectionNode*>(node)->GetFirstChild(); child;
         child = child->GetNext())
      insert(child, item);
}

void CTestTreeCtrl::Rebuild() {
  // The tree shown is redrawn as the operator left it: only another tree starts collapsed.
  const unsigned long generation = CTestSession::GetInstance()->GetTreeGeneration();
  if (topLevelItemCount() > 0 && generation == shownGeneration_) {
    rebuildKeeping(nodeOf(currentItem()));
    return;
  }
  shownGeneration_ = generation;
  fill();
}

void CTestTreeCtrl::fill() {
  clear();
  // The bold item is gone with clear(). Without this reset, ShowRunning() for the same test would
  // return early and leave its new item plain.
  running_ = nullptr;
  try {
    CSectionNode* root = CTestSession::GetInstance()->GetRoot();
    if (!root) return;
    insert(root, nullptr);
    topLevelItem(0)->setExpanded(true);
    RefreshAll();
  } catch (const KivoError& error) {
    ShowError(error.what());
  }
}

// Expansion is remembered by node, as fill() replaces the items. The saved pointers are only
// compared, never followed.
void CTestTreeCtrl::rebuildKeeping(CConfigNode* select) {
  std::set<const CConfigNode*> expanded;
  for (QTreeWidgetItemIterator it(this); *it; ++it)
    if ((*it)->isExpanded()) expanded.insert(nodeOf(*it));
  fill();
  for (QTreeWidgetItemIterator it(this); *it; ++it)
    if (expanded.count(nodeOf(*it))) (*it)->setExpanded(true);
  if (QTreeWidgetItem* item = itemFor(select)) {
    setCurrentItem(item);
    scrollToItem(item);
  }
}

// Redraws the item and everything below it; an image error is shown for the node concerned and the
// redraw goes on.
void CTestTreeCtrl::updateItem(QTreeWidgetItem* item) {
  CConfigNode* node = nodeOf(item);
  if (!node) {
    ShowError("CTestTreeCtrl::UpdateNode():  Invalid Node Ptr");
    return;
  }
  std::string error;
  int image = TestTreeRules::imageIndex(*node, &error);
  if (!error.empty()) ShowError(error);
  item->setIcon(0, combined(node->GetCheckState(), image));
  item->setText(0, QString::fromStdString(TestTreeRules::itemText(*node)));
  item->setToolTip(0, QString::fromStdString(TestTreeRules::toolTip(*node)));
  for (int i = 0; i < item->childCount(); ++i) updateItem(item->child(i));
}

void CTestTreeCtrl::RefreshAll() {
  if (topLevelItemCount() == 0) return;
  updateItem(topLevelItem(0));
}

void CTestTreeCtrl::modified() {
  // Host hooks may be unset, so each is tested before it is called.
  if (host_.setTestSetModified) host_.setTestSetModified();
}

void CTestTreeCtrl::HandleCheck(QTreeWidgetItem* item) {
  CConfigNode* node = nodeOf(item);
  if (!node) {
    ShowError("CTestTreeCtrl::HandleCheck():  Invalid Node Pointer.");
    return;
  }
  std::string error;
  try {
    bool disabled = host_.dependenciesDisabled && host_.dependenciesDisabled();
    if (!TestTreeRules::handleCheck(*node, disabled, &error)) ShowError(error);
  } catch (const KivoError& fault) {
    ShowError(fault.what());
  }
  if (host_.saveTfxPrompt && host_.saveTfxPrompt()) modified();
  // The whole tree is redrawn, not just this item, and after an error too, so the boxes match the
  // nodes however far the change got.
  RefreshAll();
}

// Runs addNode on the selected node, which is null when nothing is selected. The new node becomes
// the current item, and the test set is marked modified only when a node was made.
template <typename Add>
void CTestTreeCtrl::add(Add addNode) {
  try {
    CConfigNode* made = addNode(nodeOf(currentItem()));
    if (!made) return;  // the dialog was cancelled
    rebuildKeeping(made);
    modified();
  } catch (const KivoError& error) {
    ShowError(error.what());
  }
}

template <typename Dialog, typename Form>
void CTestTreeCtrl::addThroughDialog(CConfigNode* (*addNode)(CConfigNode* selected,
                                                             const Form& form)) {
  add([this, addNode](CConfigNode* selected) -> CConfigNode* {
    // With nothing selected the dialog is skipped and addNode gets an empty form; a KivoError from
    // it is shown by add().
    if (!selected) return addNode(nullptr, {});
    Dialog dialog(prompter_, this);
    if (!prompter_.runDialog(dialog)) return nullptr;
    return addNode(selected, dialog.form());
  });
}

void CTestTreeCtrl::OnTreeItemAddSection() {
  addThroughDialog<CSectionDataDialog>(&TestTreeEditor::addSection);
}

void CTestTreeCtrl::OnTreeItemAddTest() {
  addThroughDialog<CTestDataDialog>(&TestTreeEditor::addTest);
}

void CTestTreeCtrl::OnTreeItemAddPrompt() {
  addThroughDialog<CPromptDataDialog>(&TestTreeEditor::addPrompt);
}

void CTestTreeCtrl::OnTreeItemAddPause() {
  add([](CConfigNode* selected) { return TestTreeEditor::addPause(selected); });
}

// Opens the dialog that fits the node's type, filled from the node. The tree is refreshed and
// marked modified only when the dialog was confirmed and the apply function returned true; a type
// without a case opens nothing.
void CTestTreeCtrl::OnTreeItemEdit() {
  CConfigNode* node = nodeOf(currentItem());
  if (!node) return;
  bool changed = false;
  try {
    switch (node->GetNodeType()) {
      case CConfigNode::SECTION: {
        auto& section = static_cast<CSectionNode&>(*node);
        CSectionDataDialog dialog(prompter_, this);
        dialog.setForm(TestTreeEditor::sectionForm(section));
        if (prompter_.runDialog(dialog))
          changed = TestTreeEditor::applySection(section, dialog.form());
        break;
      }
      case CConfigNode::TEST: {
        auto& test = static_cast<CTestNode&>(*node);
        CTestDataDialog dialog(prompter_, this);
        dialog.setForm(TestTreeEditor::testForm(test));
        if (prompter_.runDialog(dialog)) changed = TestTreeEditor::applyTest(test, dialog.form());
        break;
      }
      case CConfigNode::PROMPT: {
        auto& prompt = static_cast<CPromptNode&>(*node);
        // Kept so that applyPrompt() gets the values before the edit as well as after.
        PromptDataForm before = TestTreeEditor::promptForm(prompt);
        CPromptDataDialog dialog(prompter_, this);
        dialog.setForm(before);
        if (prompter_.runDialog(dialog))
          changed = TestTreeEditor::applyPrompt(prompt, before, dialog.form());
        break;
      }
      default:
        break;
    }
  } catch (const KivoError& error) {
    ShowError(error.what());
  }
  if (changed) {
    RefreshAll();
    modified();
  }
}

void CTestTreeCtrl::OnTreeItemDelete() {
  QTreeWidgetItem* item = currentItem();
  try {
    CConfigNode* node = nodeOf(item);
    if (!TestTreeEditor::deleteNode(node)) return;
    // The item goes only after deleteNode() has succeeded, so a refusal or a KivoError leaves it
    // in place. It has to be gone before RefreshAll(), which follows the node pointer of each item
    // it meets.
    delete item;
    RefreshAll();
    modified();
  } catch (const KivoError& error) {
    ShowError(error.what());
  }
}

void CTestTreeCtrl::OnFindLastTest() {
  CConfigNode* node = nodeOf(currentItem());
  if (node && node->GetNodeType() == CConfigNode::TEST && host_.showTestInLog)
    host_.showTestInLog(node->GetName());
}

// Returns false when the rules refuse the drop. A KivoError is shown but doesn't stop the rebuild,
// so the items match the nodes whatever the move left behind.
bool CTestTreeCtrl::dropOn(QTreeWidgetItem* dragged, QTreeWidgetItem* target) {
  CConfigNode* node = nodeOf(dragged);
  CConfigNode* onto = nodeOf(target);
  if (!TestTreeRules::canDrop(node, onto)) return false;
  try {
    if (!TestTreeRules::moveNode(*node, *onto)) return false;
  } catch (const KivoError& error) {
    ShowError(error.what());
  }
  rebuildKeeping(node);
  modified();
  return true;
}

bool CTestTreeCtrl::onCheckBox(const QPoint& pos) const {
  QModelIndex index = indexAt(pos);
  if (!index.isValid()) return false;
  // With the row's left edge at 40, x from 40 to 61 counts as the box (18 + 4 = 22 pixels).
  QRect rect = visualRect(index);
  // The icon starts a few pixels into the item; the check box is its first 16 pixels.
  return pos.x() >= rect.left() && pos.x() < rect.left() + kCheckWidth + 4;
}

void CTestTreeCtrl::mousePressEvent(QMouseEvent* event) {
  QTreeWidgetItem* item = itemAt(event->pos());
  if (event->button() != Qt::LeftButton || !item) {
    QTreeWidget::mousePressEvent(event);
    return;
  }
  // A press on the box isn't passed to the base class and starts no drag.
  if (onCheckBox(event->pos())) {
    setCurrentItem(item);
    if (ready()) HandleCheck(item);
    return;
  }
  QTreeWidget::mousePressEvent(event);
  // The root has no parent, so it can't be dragged.
  if (ready() && item->parent()) {
    dragging_ = true;
    dragged_ = item;
  }
}

// While ready() holds, the first press of a double click on the box has already called
// HandleCheck(), so this is a second call there; elsewhere on the row it is the only one.
void CTestTreeCtrl::mouseDoubleClickEvent(QMouseEvent* event) {
  QTreeWidgetItem* item = itemAt(event->pos());
  if (item && ready()) HandleCheck(item);
}

void CTestTreeCtrl::mouseMoveEvent(QMouseEvent* event) {
  if (dragging_) setCursor(Qt::DragMoveCursor);
  QTreeWidget::mouseMoveEvent(event);
}

void CTestTreeCtrl::mouseReleaseEvent(QMouseEvent* event) {
  if (dragging_) {
    dragging_ = false;
    unsetCursor();
    QTreeWidgetItem* target = itemAt(event->pos());
    QTreeWidgetItem* dragged = dragged_;
    // Cleared before dropOn(), whose rebuild deletes the items these pointers name.
    dragged_ = nullptr;
    if (target && target != dragged) {
      dropOn(dragged, target);
      return;
    }
  }
  QTreeWidget::mouseReleaseEvent(event);
}

void CTestTreeCtrl::contextMenuEvent(QContextMenuEvent* event) {
  QTreeWidgetItem* item = itemAt(event->pos());
  if (!item) return;
  CConfigNode* node = nodeOf(item);
  bool isTest = node && node->GetNodeType() == CConfigNode::TEST;
  QMenu menu(this);
  // While ready() is false, a test still gets a menu with just the find command; other nodes get
  // none.
  if (ready()) {
    // The menu commands work on currentItem(), so the clicked item has to be made current first.
    setCurrentItem(item);
    menu.addAction("Edit", this, &CTestTreeCtrl::OnTreeItemEdit);
    menu.addSeparator();
    QMenu* addMenu = menu.addMenu("Add");
    addMenu->addAction("Section", this, &CTestTreeCtrl::OnTreeItemAddSection);
    addMenu->addAction("Test", this, &CTestTreeCtrl::OnTreeItemAddTest);
    addMenu->addAction("Prompt", this, &CTestTreeCtrl::OnTreeItemAddPrompt);
    addMenu->addAction("Pause", this, &CTestTreeCtrl::OnTreeItemAddPause);
    menu.addAction("Delete", this, &CTestTreeCtrl::OnTreeItemDelete);
    menu.addSeparator();
  } else if (!isTest) {
    return;
  } else {
    setCurrentItem(item);
  }
  QAction* find = menu.addAction("Find Last &Test\tCtrl+T", this, &CTestTreeCtrl::OnFindLastTest);
  find->setEnabled(isTest);
  menu.exec(event->globalPos());
}
