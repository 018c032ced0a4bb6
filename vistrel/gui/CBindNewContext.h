#pragma once
#include <QDialog>
#include <QLineEdit>

#include <omniORB4/CORBA.h>
#include <omniORB4/Naming.hh>

// Bind New Context: the id and kind of the new binding, taken as typed (the naming service
// answers for an empty id).
class CBindNewContext : public QDialog {
  Q_OBJECT

 public:
  explicit CBindNewContext(QWidget* parent = nullptr);
  CosNaming::Name name() const;
  QLineEdit* idField() const { return id_; }
  QLineEdit* kindField() const { return kind_; }

 private:
  QLineEdit* id_;
  QLineEdit* kind_;
};
