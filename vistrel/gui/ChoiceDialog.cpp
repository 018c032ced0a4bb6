/*
 * Builds the radio-button dialogs: form rows on top, the choices in two columns below, OK and
 * Cancel last. A button's position in the list is its id in the group, so choice() returns an
 * index into that same list. A subclass adds its own fields through form() once this constructor
 * has run.
 */
#include "ChoiceDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

ChoiceDialog::ChoiceDialog(const QString& caption, const QStringList& choices, QWidget* parent)
    : QDialog(parent), form_(new QFormLayout), group_(new QButtonGroup(this)) {
  setWindowTitle(caption);
  auto* box = new QGroupBox(this);
  auto* grid = new QGridLayout(box);
  for (int i = 0; i < choices.size(); ++i) {
    auto* button = new QRadioButton(choices[i], box);
    // With explicit ids from 0 up, "Boolean" in the property dialog answers 7, and -1 stays free
    // for no choice.
    group_->addButton(button, i);
    // Filled row by row: button 5 goes to row 2, right column.
    grid->addWidget(button, i / 2, i % 2);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form_);
  layout->addWidget(box);
  layout->addWidget(buttons);
}

CConfigDlg::CConfigDlg(QWidget* parent)
    : ChoiceDialog("property",
                   {"ULongLong", "LongLong", "ULong", "Long", "UShort", "Short", "Octet", "Boolean",
                    "String", "WString", "Char", "WChar", "Float", "Double"},
                   parent),
      id_(new QLineEdit(this)),
      value_(new QLineEdit(this)) {
  form()->addRow("Enter the property's ID:", id_);
  form()->addRow("Enter the value:", value_);
}
