/*
 * Carries a TestDataForm between the caller and six text widgets. setForm() and form() are plain
 * copies in opposite directions, so a field added to the form has to be added to both, or an edit
 * would lose it. accept() rebuilds the form from the widgets and lets validate() decide whether
 * the dialog may close.
 */
#include "CTestDataDialog.h"

#include "DialogButtons.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

CTestDataDialog::CTestDataDialog(Prompter& prompter, QWidget* parent)
    : QDialog(parent), prompter_(prompter) {
  setWindowTitle("Test Data");
  testNameEdit = new QLineEdit;
  libraryNameEdit = new QLineEdit;
  // Stands when setForm() is not called, as when a test is added from the tree.
  loopCountEdit = new QLineEdit("1");
  // Blocks typed characters other than digits; an empty box still matches, and the pattern sets no
  // upper limit on the count.
  loopCountEdit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), this));
  parametersEdit = new QLineEdit;
  dependenciesEdit = new QLineEdit;
  descriptionEdit = new QPlainTextEdit;
  descriptionEdit->setFixedHeight(64);
  auto* form = new QFormLayout;
  form->addRow("Test Name:", testNameEdit);
  form->addRow("Library Name", libraryNameEdit);
  form->addRow("Loop count:", loopCountEdit);
  form->addRow("Parameter:", parametersEdit);
  form->addRow("Dependencies:", dependenciesEdit);
  form->addRow("Test Description:", descriptionEdit);
  auto* buttons = DialogButtons(this, QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
  EnterConfirms(this, buttons->button(QDialogButtonBox::Ok));
}

void CTestDataDialog::setForm(const TestDataForm& f) {
  testNameEdit->setText(QString::fromStdString(f.testName));
  libraryNameEdit->setText(QString::fromStdString(f.libraryName));
  loopCountEdit->setText(QString::fromStdString(f.loopCount));
  parametersEdit->setText(QString::fromStdString(f.parameters));
  dependenciesEdit->setText(QString::fromStdString(f.dependencies));
  descriptionEdit->setPlainText(QString::fromStdString(f.description));
}

// Starts from a default TestDataForm, so a member not assigned here returns its default rather
// than what setForm() was given.
TestDataForm CTestDataDialog::form() const {
  TestDataForm f;
  f.testName = testNameEdit->text().toStdString();
  f.description = descriptionEdit->toPlainText().toStdString();
  f.loopCount = loopCountEdit->text().toStdString();
  f.parameters = parametersEdit->text().toStdString();
  f.libraryName = libraryNameEdit->text().toStdString();
  f.dependencies = dependenciesEdit->text().toStdString();
  return f;
}

// A failing field leaves the dialog open with the typed text intact and the focus where the
// correction is needed.
void CTestDataDialog::accept() {
  switch (form().validate(prompter_)) {
    case TestDataForm::Field::None:
      QDialog::accept();
      break;
    case TestDataForm::Field::TestName:
      testNameEdit->setFocus();
      break;
    case TestDataForm::Field::LibraryName:
      libraryNameEdit->setFocus();
      break;
    case TestDataForm::Field::LoopCount:
      loopCountEdit->setFocus();
      break;
    case TestDataForm::Field::Parameters:
      parametersEdit->setFocus();
      break;
    case TestDataForm::Field::Dependencies:
      dependenciesEdit->setFocus();
      break;
    case TestDataForm::Field::Description:
      descriptionEdit->setFocus();
      break;
  }
}
