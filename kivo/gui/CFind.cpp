/*
 * Shows a find request for editing and gives the edited request back; the searching is done
 * elsewhere. request() reads the controls directly, so it reflects their state at the moment of
 * the call.
 */
#include "CFind.h"

#include "DialogButtons.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

CFind::CFind(const LogFind::Request& start, QWidget* parent) : QDialog(parent) {
  setWindowTitle("Find");
  textEdit = new QLineEdit(start.pattern);
  upButton = new QRadioButton("Up");
  downButton = new QRadioButton("Down");
  (start.backward ? upButton : downButton)->setChecked(true);
  matchCaseBox = new QCheckBox("Match case");
  matchCaseBox->setChecked(start.matchCase);
  auto* direction = new QGroupBox("Direction");
  auto* dirLayout = new QHBoxLayout(direction);
  // Radio buttons exclude each other among siblings, and this layout gives both the group box as
  // their parent.
  dirLayout->addWidget(upButton);
  dirLayout->addWidget(downButton);
  auto* buttons = DialogButtons(this, QDialogButtonBox::Cancel);
  // The accept role makes a click emit the box's accepted signal, as an OK button would.
  QPushButton* find = buttons->addButton("Find", QDialogButtonBox::AcceptRole);
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel("Find what:"));
  row->addWidget(textEdit);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  auto* options = new QHBoxLayout;
  options->addWidget(matchCaseBox);
  options->addWidget(direction);
  layout->addLayout(options);
  layout->addWidget(buttons);
  EnterConfirms(this, find);
  // With the previous pattern selected, typing replaces it at once.
  textEdit->selectAll();
  textEdit->setFocus();
}

LogFind::Request CFind::request() const {
  // Up and Down are exclusive, so the state of Up alone gives the direction.
  return {textEdit->text(), upButton->isChecked(), matchCaseBox->isChecked()};
}
