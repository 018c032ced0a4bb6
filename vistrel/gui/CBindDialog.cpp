/*
 * Collects a reference, an id and a kind. OK and View IOR both read the fields into the same entry
 * and have it converted with the ORB, but only OK stores the object and closes the dialog.
 */
#include "CBindDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

CBindDialog::CBindDialog(bool contextMode, CORBA::ORB_ptr orb, Operator& op, QWidget* parent)
    : QDialog(parent),
      orb_(CORBA::ORB::_duplicate(orb)),
      op_(op),
      reference_(new QLineEdit(this)),
      id_(new QLineEdit(this)),
      kind_(new QLineEdit(this)) {
  setWindowTitle(BindEntry::Caption(contextMode));
  auto* form = new QFormLayout;
  form->addRow("IOR:", reference_);
  form->addRow("Id:", id_);
  form->addRow("Kind:", kind_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  QPushButton* view = buttons->addButton("View IOR", QDialogButtonBox::ActionRole);
  // Keeps Enter from opening the viewer: in a QDialog an auto-default button becomes the default
  // one when it has the focus.
  view->setAutoDefault(false);
  connect(buttons, &QDialogButtonBox::accepted, this, &CBindDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &CBindDialog::reject);
  connect(view, &QPushButton::clicked, this, &CBindDialog::OnViewIOR);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
  resize(520, sizeHint().height());
}

void CBindDialog::readFields() {
  entry_.reference = reference_->text().toStdString();
  entry_.id = id_->text().toStdString();
  entry_.kind = kind_->text().toStdString();
}

void CBindDialog::accept() {
  readFields();
  CORBA::Object_var converted;
  if (!entry_.Convert(orb_.in(), op_, "Invalid IOR", converted)) return;
  // _retn hands the reference over without duplicating it. A refused conversion has returned
  // above, so object_ still holds what it held before.
  object_ = converted._retn();
  QDialog::accept();
}

void CBindDialog::OnViewIOR() {
  readFields();
  CORBA::Object_var converted;
  if (!entry_.Convert(orb_.in(), op_, "CORBA::Exception", converted)) return;
  op_.ViewReference(converted.in());
}
