#pragma once
#include <QDialog>
#include <QLineEdit>

#include "Operator.h"

// Add Name Server: one entry of the server list. OK refuses an empty name, an empty reference
// and a name the list's file cannot keep, and stays open.
class CAddNameServerDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CAddNameServerDlg(Operator& op, QWidget* parent = nullptr);

  // Preset before and read after the dialog.
  QString name;
  QString reference;

  QLineEdit* nameField() const { return name_; }
  QLineEdit* referenceField() const { return reference_; }

  int exec() override;
  void accept() override;

 private:
  Operator& op_;
  QLineEdit* name_;
  QLineEdit* reference_;
};
