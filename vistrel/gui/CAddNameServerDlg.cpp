/*
 * Edits one name and reference pair. The public strings go into the fields when exec starts and
 * come back only when accept finds no refusal, so a cancelled or refused dialog leaves them as
 * they were.
 */
#include "CAddNameServerDlg.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>

#include "ServerEntryCheck.h"

CAddNameServerDlg::CAddNameServerDlg(Operator& op, QWidget* parent)
    : QDialog(parent),
      reference(ServerEntryCheck::Template()),
      op_(op),
      name_(new QLineEdit(this)),
      reference_(new QLineEdit(this)) {
  setWindowTitle("Add Name Server");
  auto* form = new QFormLayout;
  form->addRow("Name:", name_);
  form->addRow("IOR:", reference_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &CAddNameServerDlg::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &CAddNameServerDlg::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
  resize(480, sizeHint().height());
  name_->setText(name);
  reference_->setText(reference);
}

// The strings can be preset after construction, so what the constructor put into the fields may be
// out of date by now.
int CAddNameServerDlg::exec() {
  name_->setText(name);
  reference_->setText(reference);
  return QDialog::exec();
}

void CAddNameServerDlg::accept() {
  const QString typedName = name_->text();
  // Only the reference loses surrounding white space; the name is checked and kept as typed.
  const QString typedReference = reference_->text().trimmed();
  if (const auto refusal =
          ServerEntryCheck::Check(typedName.toStdString(), typedReference.toStdString())) {
    op_.Message(refusal->text, refusal->caption);
    return;
  }
  name = typedName;
  reference = typedReference;
  QDialog::accept();
}
