#include "DialogButtons.h"

#include <QDialog>

QDialogButtonBox* DialogButtons(QDialog* dialog, QDialogButtonBox::StandardButtons standard) {
  auto* buttons = new QDialogButtonBox(standard);
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  return buttons;
}
