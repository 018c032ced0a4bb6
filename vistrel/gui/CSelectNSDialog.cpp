/*
 * Lists the naming services and changes them through an editor made on the opened server list.
 * Each change goes to the editor first, then Redraw rebuilds the whole widget from the editor's
 * entries, so a list row serves directly as an index into them.
 */
#include "CSelectNSDialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "CAddNameServerDlg.h"
#include "ServerEntryCheck.h"

CSelectNSDialog::CSelectNSDialog(const std::string& serverListPath, Operator& op, QWidget* parent)
    : QDialog(parent), op_(op), servers_(serverListPath), list_(new QListWidget(this)) {
  setWindowTitle("Add or Remove Naming Services");
  // The list is opened before the editor is made from it; being declared first, servers_ is also
  // destroyed after the editor.
  servers_.Open();
  editor_ = std::make_unique<ServerListEditor>(servers_);
  auto* done = new QPushButton("Done", this);
  auto* add = new QPushButton("Add", this);
  auto* remove = new QPushButton("Remove", this);
  auto* edit = new QPushButton("Edit", this);
  done->setDefault(true);
  // A focused auto-default button would take Enter away from Done.
  for (QPushButton* b : {add, remove, edit}) b->setAutoDefault(false);
  connect(done, &QPushButton::clicked, this, &QDialog::accept);
  connect(add, &QPushButton::clicked, this, &CSelectNSDialog::OnAdd);
  connect(remove, &QPushButton::clicked, this, &CSelectNSDialog::OnRemove);
  connect(edit, &QPushButton::clicked, this, &CSelectNSDialog::OnEdit);
  connect(list_, &QListWidget::itemDoubleClicked, this, &CSelectNSDialog::OnEdit);
  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : {done, add, remove, edit}) buttons->addWidget(b);
  buttons->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(list_);
  layout->addLayout(buttons);
  resize(460, 260);
  Redraw(-1);
}

// select is the row to mark after the rebuild, as Add and Edit return it; -1 marks none.
void CSelectNSDialog::Redraw(int select) {
  list_->clear();
  for (const auto& entry : editor_->entries()) list_->addItem(QString::fromStdString(entry.first));
  list_->setCurrentRow(select);
}

// Both arguments carry the preset in and the answer out; a cancel leaves them unchanged.
bool CSelectNSDialog::AskEntry(QString& name, QString& reference) {
  CAddNameServerDlg dialog(op_, this);
  dialog.name = name;
  dialog.reference = reference;
  if (dialog.exec() != QDialog::Accepted) return false;
  name = dialog.name;
  reference = dialog.reference;
  return true;
}

void CSelectNSDialog::OnAdd() {
  QString name;
  QString reference = ServerEntryCheck::Template();
  if (!AskEntry(name, reference)) return;
  Redraw(int(editor_->Add(name.toStdString(), reference.toStdString())));
}

void CSelectNSDialog::OnRemove() {
  const int row = list_->currentRow();
  // A row can be current without being selected, so both are tested. With nothing selected this
  // does nothing, while OnEdit shows a message.
  if (row < 0 || !list_->currentItem() || !list_->currentItem()->isSelected()) return;
  editor_->Remove(size_t(row));
  Redraw(-1);
}

void CSelectNSDialog::OnEdit() {
  const int row = list_->currentRow();
  if (row < 0 || !list_->currentItem() || !list_->currentItem()->isSelected()) {
    op_.Message("Invalid Selection", "Vistrel");
    return;
  }
  const auto& entry = editor_->entries()[size_t(row)];
  // The dialog works on copies, so the stored entry stays as it is until Edit is called after OK.
  QString name = QString::fromStdString(entry.first);
  QString reference = QString::fromStdString(entry.second);
  if (!AskEntry(name, reference)) return;
  Redraw(int(editor_->Edit(size_t(row), name.toStdString(), reference.toStdString())));
}
