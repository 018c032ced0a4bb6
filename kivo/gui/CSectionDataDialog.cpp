/*
 * Moves a SectionDataForm into widgets and back, and keeps the dialog open until the form
 * validates. The loop count stays text throughout, so any check of its value falls to validate().
 * A dialog that is never given a form, as when a section is added from the tree, starts with a
 * loop count of 1.
 */
#include "CSectionDataDialog.h"

#include "DialogButtons.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

CSectionDataDialog::CSectionDataDialog(Prompter& prompter, QWidget* parent)
    : QDialog(parent), prompter_(prompter) {
  setWindowTitle("Section Data");
  nameEdit = new QLineEdit;
  loopCountEdit = new QLineEdit("1");
  // Typing is limited to digits, but the pattern also matches an empty box, so validate() can be
  // handed an empty count.
  loopCountEdit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), this));
  descriptionEdit = new QPlainTextEdit;
  descriptionEdit->setFixedHeight(70);
  auto* form = new QFormLayout;
  form->addRow("Section Name:", nameEdit);
  form->addRow("Loop count:", loopCountEdit);
  form->addRow("Section Description:", descriptionEdit);
  auto* buttons = DialogButtons(this, QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
  EnterConfirms(this, buttons->button(QDialogButtonBox::Ok));
}

void CSectionDataDialog::setForm(const SectionDataForm& f) {
  nameEdit->setText(QString::fromStdString(f.name));
  loopCountEdit->setText(QString::fromStdString(f.loopCount));
  descriptionEdit->setPlainText(QString::fromStdString(f.description));
}

SectionDataForm CSectionDataDialog::form() const {
  SectionDataForm f;
  f.name = nameEdit->text().toStdString();
  f.loopCount = loopCountEdit->text().toStdString();
  f.description = descriptionEdit->toPlainText().toStdString();
  return f;
}

// The field that validate() names gets the focus; only Field::None reaches QDialog::accept() and
// closes the dialog.
void CSectionDataDialog::accept() {
  switch (form().validate(prompter_)) {
    case SectionDataForm::Field::None:
      QDialog::accept();
      break;
    case SectionDataForm::Field::Name:
      nameEdit->setFocus();
      break;
    case SectionDataForm::Field::LoopCount:
      loopCountEdit->setFocus();
      break;
    case SectionDataForm::Field::Description:
      descriptionEdit->setFocus();
      break;
  }
}
