#pragma once
// "Section Data": the name, loop count and description of a section.

#include <QDialog>

#include "NodeForms.h"

class QLineEdit;
class QPlainTextEdit;
class Prompter;

class CSectionDataDialog : public QDialog {
  Q_OBJECT
 public:
  CSectionDataDialog(Prompter& prompter, QWidget* parent = nullptr);
  void setForm(const SectionDataForm& form);
  SectionDataForm form() const;

  QLineEdit* nameEdit;
  QLineEdit* loopCountEdit;
  QPlainTextEdit* descriptionEdit;

 public slots:
  void accept() override;

 private:
  Prompter& prompter_;
};
