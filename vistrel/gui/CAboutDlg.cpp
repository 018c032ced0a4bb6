/*
 * Builds a fixed dialog from the version, a line of description and an OK button; the widgets have
 * the dialog as parent, so Qt deletes them with it.
 */
#include "CAboutDlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle("About Vistrel");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QString("Vistrel Version %1").arg(VISTREL_VERSION), this));
  layout->addWidget(new QLabel("Naming service and Core Framework browser", this));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);
}
