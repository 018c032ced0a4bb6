#include "DialogOperator.h"

#include <QApplication>
#include <QMessageBox>

#include "CBindDialog.h"
#include "CBindNewContext.h"
#include "CSelectObject.h"
#include "ViewIORDialog.h"

bool DialogOperator::Ask(const std::string& text, const std::string& caption, Buttons buttons,
                         Icon icon) {
  QMessageBox::StandardButtons shown = QMessageBox::Ok;
  if (buttons == Buttons::OkCancel) shown = QMessageBox::Ok | QMessageBox::Cancel;
  if (buttons == Buttons::YesNo) shown = QMessageBox::Yes | QMessageBox::No;
  QMessageBox box(icon == Icon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon,
                  QString::fromStdString(caption), QString::fromStdString(text), shown, owner_);
  // A wait cursor of a listing in progress must not hide that the box waits for the operator.
  QApplication::setOverrideCursor(Qt::ArrowCursor);
  const int answer = box.exec();
  QApplication::restoreOverrideCursor();
  return answer == QMessageBox::Ok || answer == QMessageBox::Yes;
}

void DialogOperator::SetBusy(bool busy) {
  if (busy)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

bool DialogOperator::BindObject(bool contextMode, CosNaming::Name& name,
                                CORBA::Object_var& object) {
  CBindDialog dialog(contextMode, orb_.in(), *this, owner_);
  if (dialog.exec() != QDialog::Accepted) return false;
  name = dialog.entry().Name();
  object = CORBA::Object::_duplicate(dialog.object());
  return true;
}

bool DialogOperator::BindNewContext(CosNaming::Name& name) {
  CBindNewContext dialog(owner_);
  if (dialog.exec() != QDialog::Accepted) return false;
  name = dialog.name();
  return true;
}

void DialogOperator::ViewReference(CORBA::Object_ptr object) {
  ViewIORDialog dialog(orb_.in(), object, *this, nullptr);
  dialog.exec();
}

bool DialogOperator::SelectObject(const CTreeNode* root, std::unique_ptr<CTreeNode>& chosen) {
  CSelectObject dialog(root, orb_.in(), owner_);
  if (dialog.exec() != QDialog::Accepted) return false;
  chosen = dialog.TakeChosenNode();
  return chosen != nullptr;
}
