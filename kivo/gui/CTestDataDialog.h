#pragma once
// "Test Data": a test's name, library, loop count, parameters, dependencies and description.

#include <QDialog>

#include "NodeForms.h"

class QLineEdit;
class QPlainTextEdit;
class Prompter;

class CTestDataDialog : public QDialog {
  Q_OBJECT
 public:
  CTestDataDialog(Prompter& prompter, QWidget* parent = nullptr);
  void setForm(const TestDataForm& form);
  TestDataForm form() const;

  QLineEdit* testNameEdit;
  QLineEdit* libraryNameEdit;
  QLineEdit* loopCountEdit;
  QLineEdit* parametersEdit;
  QLineEdit* dependenciesEdit;
  QPlainTextEdit* descriptionEdit;

 public slots:
  void accept() override;

 private:
  Prompter& prompter_;
};
