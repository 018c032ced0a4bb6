/*
 * Wires the dialogs' buttons and the Enter key. DialogButtons ties a button box to the dialog's
 * accept and reject slots. EnterConfirms makes a button the default and installs one shared event
 * filter on the several-line fields it finds, so they must already be in the dialog when it is
 * called.
 */
#include "DialogButtons.h"

#include <QDialog>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

class EnterPressesConfirm : public QObject {
 public:
  EnterPressesConfirm(QPushButton* confirm, QObject* parent) : QObject(parent), confirm_(confirm) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    if (key->modifiers() & Qt::ControlModifier) {
      static_cast<QPlainTextEdit*>(watched)->insertPlainText("\n");
      return true;
    }
    // The key is swallowed even while the button is disabled, so Enter then neither confirms nor
    // breaks the line.
    if (confirm_->isEnabled()) confirm_->click();
    return true;
  }

 private:
  QPushButton* confirm_;
};

}  // namespace

QDialogButtonBox* DialogButtons(QDialog* dialog, QDialogButtonBox::StandardButtons standard) {
  auto* buttons = new QDialogButtonBox(standard);
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  return buttons;
}

void EnterConfirms(QDialog* dialog, QPushButton* confirm) {
  confirm->setDefault(true);
  // The dialog owns the filter.
  auto* filter = new EnterPressesConfirm(confirm, dialog);
  for (QPlainTextEdit* edit : dialog->findChildren<QPlainTextEdit*>())
    if (!edit->isReadOnly()) edit->installEventFilter(filter);
}
