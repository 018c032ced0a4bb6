/*
 * Builds the dialog with one labelled text field above OK and Cancel; subclasses can add rows
 * through form().
 */
#include "TextFieldDialog.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

TextFieldDialog::TextFieldDialog(const QString& caption, const QString& label, QWidget* parent)
    : QDialog(parent), form_(new QFormLayout), field_(new QLineEdit(this)) {
  setWindowTitle(caption);
  // Puts the label above its field, so a long question doesn't squeeze the input.
  form_->setRowWrapPolicy(QFormLayout::WrapAllRows);
  form_->addRow(label, field_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form_);
  layout->addWidget(buttons);
  // Comes last because sizeHint() depends on the finished layout.
  resize(440, sizeHint().height());
}
