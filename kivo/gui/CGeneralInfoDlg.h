#pragma once
// "Kivo Opening Information Screen": the unit under test, how to reach its ORB and naming
// service, and the test set to load. The option string is shown as it is typed.

#include <QDialog>
#include <functional>
#include <string>

#include "CDocGeneralInfo.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class Prompter;

class CGeneralInfoDlg : public QDialog {
  Q_OBJECT
 public:
  // What Load... and Save... do to the document.
  struct Hooks {
    // Reads a .gix into the document; true on success.
    std::function<bool(const std::string& path)> loadGeneralInfo;
    // The document's general information (after a load).
    std::function<CDocGeneralInfo()> documentInfo;
    // Takes the dialog's values (but the local endpoint and test-set path), makes the
    // test-set path relative to the .gix and writes it.
    std::function<void(const std::string& path, const CDocGeneralInfo& values)> saveGeneralInfo;
    std::string* lastGixPath = nullptr;
  };

  CGeneralInfoDlg(Prompter& prompter, std::string fsDirectory, Hooks hooks,
                  QWidget* parent = nullptr);

  // Fills the fields; the local endpoint comes from the list instead.
  void setValues(const CDocGeneralInfo& info, bool keepLocalEndpoint = false);
  CDocGeneralInfo values() const;
  // Fills the local endpoint list (tests give their own).
  void setEndpointList(const std::vector<std::string>& entries);
  QString optionString() const;

  QComboBox* organization;
  QLineEdit* operatorName;
  QComboBox* scaVersion;
  QLineEdit* serialNo;
  QComboBox* operSystem;
  QComboBox* processor;
  QComboBox* orb;
  QLineEdit* context;
  QComboBox* localEndpoint;
  QCheckBox* useEndPoint;
  QLineEdit* endpoint;
  QCheckBox* useAdditionalParam;
  QLineEdit* additionalParam;
  QLineEdit* testSetFilename;
  QPushButton* browseButton;
  QPlainTextEdit* orbParameterString;
  QPlainTextEdit* comments;
  QPushButton* loadButton;
  QPushButton* saveButton;

 public slots:
  void accept() override;
  void reject() override;
  void browse();
  void loadGix();
  void saveGix();

 private:
  void rebuildOptions();
  Prompter& prompter_;
  std::string fsDirectory_;
  Hooks hooks_;
};
