/*
 * Edits a prompt's settings by copying a PromptDataForm into widgets and back. setForm() fills the
 * widgets, form() builds a fresh struct from them, and accept() validates that struct and closes
 * the dialog only when no field is at fault. The widgets hold the values between those calls, so
 * the caller reads form() once the dialog is confirmed.
 */
#include "CPromptDataDialog.h"

#include "DialogButtons.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

CPromptDataDialog::CPromptDataDialog(Prompter& prompter, QWidget* parent)
    : QDialog(parent), prompter_(prompter) {
  setWindowTitle("Prompt Data");
  variableEdit = new QLineEdit;
  defaultEdit = new QPlainTextEdit;
  defaultEdit->setFixedHeight(48);
  noDefaultBox = new QCheckBox("No Default");
  statementEdit = new QPlainTextEdit;
  statementEdit->setFixedHeight(56);
  connect(noDefaultBox, &QCheckBox::toggled, this,
          [this](bool on) { defaultEdit->setEnabled(!on); });

  auto* form = new QFormLayout;
  form->addRow("Prompt Variable:\nRequires VAR_", variableEdit);
  auto* defaultColumn = new QVBoxLayout;
  defaultColumn->addWidget(defaultEdit);
  defaultColumn->addWidget(noDefaultBox);
  form->addRow("Default Value:", defaultColumn);
  form->addRow("Prompt Statement:", statementEdit);

  auto* group = new QGroupBox("Show Prompt:");
  auto* groupLayout = new QVBoxLayout(group);
  showPromptGroup = new QButtonGroup(this);
  const char* texts[] = {"Prompt for every test that uses the variable",
                         "Prompt for each variable once per test set run",
                         "Prompt for each variable only once for all runs",
                         "Use the system default setting for when to show this prompt"};
  // The loop index becomes the button id, and that id is the showPromptMode value, so reordering
  // the texts changes what a form means: the second text is mode 1.
  for (int i = 0; i < 4; ++i) {
    auto* radio = new QRadioButton(texts[i]);
    showPromptGroup->addButton(radio, i);
    groupLayout->addWidget(radio);
  }
  auto* buttons = DialogButtons(this, QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(group);
  layout->addWidget(buttons);
  EnterConfirms(this, buttons->button(QDialogButtonBox::Ok));
  setForm(PromptDataForm());
}

// Taken by value because open() is called on it before display; the caller's form stays as it was.
void CPromptDataDialog::setForm(PromptDataForm f) {
  f.open();
  variableEdit->setText(QString::fromStdString(f.variable));
  defaultEdit->setPlainText(QString::fromStdString(f.defaultValue));
  noDefaultBox->setChecked(f.noDefault);
  // toggled fires only when the box changes, so the enabled state is set here too.
  defaultEdit->setEnabled(!f.noDefault);
  statementEdit->setPlainText(QString::fromStdString(f.statement));
  if (QAbstractButton* b = showPromptGroup->button(f.showPromptMode)) {
    b->setChecked(true);
  } else {
    // An exclusive group won't let its checked button be unchecked, so exclusivity is lifted while
    // a mode outside 0 to 3 clears all four.
    showPromptGroup->setExclusive(false);
    for (QAbstractButton* each : showPromptGroup->buttons()) each->setChecked(false);
    showPromptGroup->setExclusive(true);
  }
  variableEdit->setFocus();
}

PromptDataForm CPromptDataDialog::form() const {
  PromptDataForm f;
  f.defaultValue = defaultEdit->toPlainText().toStdString();
  f.statement = statementEdit->toPlainText().toStdString();
  f.variable = variableEdit->text().toStdString();
  f.noDefault = noDefaultBox->isChecked();
  // checkedId() is -1 when no button is checked.
  f.showPromptMode = showPromptGroup->checkedId();
  return f;
}

void CPromptDataDialog::accept() {
  PromptDataForm f = form();
  PromptDataForm::Field field = f.validate(prompter_);
  // Shows the name as validate() left it in the local copy, before the outcome is looked at, so it
  // is updated even when a field fails.
  variableEdit->setText(QString::fromStdString(f.variable));
  switch (field) {
    case PromptDataForm::Field::None:
      QDialog::accept();
      break;
    case PromptDataForm::Field::Variable:
      variableEdit->setFocus();
      break;
    case PromptDataForm::Field::Statement:
      statementEdit->setFocus();
      break;
    case PromptDataForm::Field::Default:
      defaultEdit->setFocus();
      break;
  }
}
