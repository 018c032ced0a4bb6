/*
 * Asks for an id and a kind and closes on either button without checking them; name() builds the
 * result from whatever the fields hold when it is called.
 */
#include "CBindNewContext.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>

#include "CTreeNode.h"

CBindNewContext::CBindNewContext(QWidget* parent)
    : QDialog(parent), id_(new QLineEdit(this)), kind_(new QLineEdit(this)) {
  setWindowTitle("Bind New Context");
  auto* form = new QFormLayout;
  form->addRow("Id:", id_);
  form->addRow("Kind:", kind_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
}

// An empty field is passed on as an empty string, not reported as an error.
CosNaming::Name CBindNewContext::name() const {
  return CTreeNode::OneComponent(id_->text().toStdString(), kind_->text().toStdString());
}
