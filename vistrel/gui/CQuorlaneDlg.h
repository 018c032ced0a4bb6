#pragma once
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>

#include <memory>
#include <string>

#include "CNamingTreeCtrl.h"
#include "DialogOperator.h"

// Vistrel's main window: the naming tree of the chosen naming service and the list of named
// services. It starts with the ORB's own naming service ("Default") when there is one.
class CQuorlaneDlg : public QDialog {
  Q_OBJECT

 public:
  struct Settings {
    std::string serverListPath;
    CORBA::ULong namingTimeoutMs = 500;  // the calls on the ORB's own naming service
  };

  // `op` answers for the tree and the boxes of this window (the real dialogs when null).
  CQuorlaneDlg(CORBA::ORB_ptr orb, Settings settings, Operator* op = nullptr,
               QWidget* parent = nullptr);
  ~CQuorlaneDlg() override;

  void OnInitDialog();
  void ShowRoot();
  void LoadServerList();
  void OnServerSelected(int index);
  void OnAddRemove();
  void OnAbout();

  CNamingTreeCtrl* tree() const { return tree_; }
  QComboBox* servers() const { return servers_; }
  const std::string& serverName() const { return serverName_; }
  CosNaming::NamingContext_ptr namingContext() const { return context_.in(); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  CORBA::ORB_var orb_;
  Settings settings_;
  DialogOperator dialogs_;
  Operator& op_;
  CosNaming::NamingContext_var context_;
  std::string serverName_;
  QGroupBox* serverBox_;
  QComboBox* servers_;
  CNamingTreeCtrl* tree_;
};
