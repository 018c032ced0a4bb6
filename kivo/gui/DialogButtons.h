#pragma once
// The button row of Kivo's dialogs. accept() and reject() are reached through the dialog's virtual
// slots, so a dialog that checks its fields in accept() keeps doing so.

#include <QDialogButtonBox>

class QDialog;
class QPushButton;

// A box with the given standard buttons (more may be added to it), its accept and reject roles
// closing the dialog.
QDialogButtonBox* DialogButtons(QDialog* dialog, QDialogButtonBox::StandardButtons standard);

// Enter presses confirm: it becomes the dialog's default button (call this once the button is in
// the dialog, or Qt picks the first button of the focus chain), and Enter in a several-line field
// presses it too, Ctrl+Enter putting the line break in.
void EnterConfirms(QDialog* dialog, QPushButton* confirm);
