#pragma once
#include <QDialog>
#include <QLineEdit>
#include <QTreeWidget>

#include "IorView.h"
#include "Operator.h"

// View IOR: a reference as its string, repository id and profiles (IIOP versions with their
// endpoints). Apply (the default button) shows the reference typed into the IOR field.
class ViewIORDialog : public QDialog {
  Q_OBJECT

 public:
  ViewIORDialog(CORBA::ORB_ptr orb, CORBA::Object_ptr object, Operator& op,
                QWidget* parent = nullptr);

  QLineEdit* referenceField() const { return reference_; }
  QLineEdit* repositoryIdField() const { return repositoryId_; }
  QTreeWidget* profileTree() const { return profiles_; }
  void OnApply();

 private:
  void Fill();

  Operator& op_;
  IorView view_;
  QLineEdit* reference_;
  QLineEdit* repositoryId_;
  QTreeWidget* profiles_;
};
