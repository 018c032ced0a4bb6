/*
 * Asks for a prompt's value, working on its own copy of the form passed in; form() returns a
 * reference to that copy, valid only while the dialog lives.
 */
#pragma once
// "Test Parameters": the run-time prompt for the value of a prompt variable.

#include <QDialog>

#include "RunTimePromptForm.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class Prompter;

class CPrompt : public QDialog {
  Q_OBJECT
 public:
  CPrompt(Prompter& prompter, const RunTimePromptForm& form, QWidget* parent = nullptr);
  const RunTimePromptForm& form() const { return form_; }

  QLabel* promptNameLabel;
  QPlainTextEdit* statementView;
  QPlainTextEdit* answerEdit;
  QCheckBox* saveAsDefaultBox;
  QRadioButton* useLastValue;
  QRadioButton* useDefaultValue;
  QGroupBox* showPromptBox;
  QButtonGroup* showPromptGroup;

 public slots:
  void accept() override;
  void reject() override;

 private:
  // Private and with a different signature, this hides QWidget::show() for callers holding a
  // CPrompt.
  void show(bool keepAnswer = false);
  Prompter& prompter_;
  RunTimePromptForm form_;
  bool showing_ = false;
};
