#pragma once
#include <QDialog>
#include <QFormLayout>
#include <QLineEdit>

// A dialog of labelled text fields with OK and Cancel: the browser's one-answer dialogs
// (getPort, installApplication, query, create) are this with their own caption and labels.
class TextFieldDialog : public QDialog {
  Q_OBJECT

 public:
  TextFieldDialog(const QString& caption, const QString& label, QWidget* parent = nullptr);

  QLineEdit* field() const { return field_; }
  QString text() const { return field_->text(); }

 protected:
  QFormLayout* form() const { return form_; }

 private:
  QFormLayout* form_;
  QLineEdit* field_;
};

class GetPortDlg : public TextFieldDialog {
  Q_OBJECT
 public:
  explicit GetPortDlg(QWidget* parent = nullptr)
      : TextFieldDialog("getPort", "Enter the Port Name:", parent) {}
};

class CInstallApplication : public TextFieldDialog {
  Q_OBJECT
 public:
  explicit CInstallApplication(QWidget* parent = nullptr)
      : TextFieldDialog(
            "installApplication",
            "Enter the path of the Application relative to the DomainManager's FileManager:",
            parent) {}
};

class CQueryDlg : public TextFieldDialog {
  Q_OBJECT
 public:
  explicit CQueryDlg(QWidget* parent = nullptr)
      : TextFieldDialog("query", "Enter the item to query (or a comma seperated list):", parent) {}
};
