#pragma once
// "Prompt Data": a prompt's variable, default, statement and when to show it.

#include <QDialog>

#include "NodeForms.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class Prompter;

class CPromptDataDialog : public QDialog {
  Q_OBJECT
 public:
  CPromptDataDialog(Prompter& prompter, QWidget* parent = nullptr);
  // Shows the form as the dialog opens it (an empty variable reads "VAR_").
  void setForm(PromptDataForm form);
  PromptDataForm form() const;

  QLineEdit* variableEdit;
  QPlainTextEdit* defaultEdit;
  QCheckBox* noDefaultBox;
  QPlainTextEdit* statementEdit;
  QButtonGroup* showPromptGroup;

 public slots:
  void accept() override;

 private:
  Prompter& prompter_;
};
