#pragma once
#include <QButtonGroup>
#include <QDialog>
#include <QFormLayout>
#include <QLineEdit>
#include <QStringList>

// A dialog whose answer is one of a group of radio buttons, none chosen at first (-1): the
// administrative state, and the property dialog with its id and value fields.
class ChoiceDialog : public QDialog {
  Q_OBJECT

 public:
  ChoiceDialog(const QString& caption, const QStringList& choices, QWidget* parent = nullptr);
  // The index of the chosen button; -1 when none is.
  int choice() const { return group_->checkedId(); }
  QButtonGroup* group() const { return group_; }

 protected:
  QFormLayout* form() const { return form_; }

 private:
  QFormLayout* form_;
  QButtonGroup* group_;
};

class CAdminState : public ChoiceDialog {
  Q_OBJECT
 public:
  explicit CAdminState(QWidget* parent = nullptr)
      : ChoiceDialog("Admin State", {"Locked", "Unlocked"}, parent) {}
};

// The property dialog: the property's id, its value as text and its type.
class CConfigDlg : public ChoiceDialog {
  Q_OBJECT
 public:
  explicit CConfigDlg(QWidget* parent = nullptr);
  QLineEdit* id() const { return id_; }
  QLineEdit* value() const { return value_; }

 private:
  QLineEdit* id_;
  QLineEdit* value_;
};
