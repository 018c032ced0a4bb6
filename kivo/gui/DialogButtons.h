#pragma once
// The button row of Kivo's dialogs. accept() and reject() are reached through the dialog's virtual
// slots, so a dialog that checks its fields in accept() keeps doing so.

#include <QDialogButtonBox>

class QDialog;

// A box with the given standard buttons (more may be added to it), its accept and reject roles
// closing the dialog.
QDialogButtonBox* DialogButtons(QDialog* dialog, QDialogButtonBox::StandardButtons standard);
