#pragma once
#include <QDialog>
#include <QLineEdit>

#include "BindEntry.h"
#include "Operator.h"

// Bind Context or Bind Object: a reference string, an id and a kind. OK converts the reference
// and stays open when the ORB refuses it ("Invalid IOR"); View IOR shows the converted reference.
class CBindDialog : public QDialog {
  Q_OBJECT

 public:
  CBindDialog(bool contextMode, CORBA::ORB_ptr orb, Operator& op, QWidget* parent = nullptr);

  const BindEntry& entry() const { return entry_; }
  CORBA::Object_ptr object() const { return object_.in(); }
  QLineEdit* referenceField() const { return reference_; }
  QLineEdit* idField() const { return id_; }
  QLineEdit* kindField() const { return kind_; }

  void accept() override;
  void OnViewIOR();

 private:
  void readFields();

  CORBA::ORB_var orb_;
  Operator& op_;
  BindEntry entry_;
  CORBA::Object_var object_;
  QLineEdit* reference_;
  QLineEdit* id_;
  QLineEdit* kind_;
};
