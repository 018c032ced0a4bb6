/*
 * Puts the program's questions to the operator as modal dialogs. The input methods share one path:
 * build the dialog on the stack, run exec(), return false unless it was accepted, and copy the
 * input out before the dialog is destroyed. Out parameters are written after acceptance, so a
 * cancel leaves the caller's values as they were. The dialogs that work with references get orb_,
 * which is nil until SetOrb() has been called.
 */
#include "DialogOperator.h"

#include <QApplication>
#include <QMessageBox>

#include "CBindDialog.h"
#include "CCreateDlg.h"
#include "CFileViewer.h"
#include "CGeneralDialog.h"
#include "CRunTest.h"
#include "ChoiceDialog.h"
#include "TextFieldDialog.h"
#include "CBindNewContext.h"
#include "CSelectObject.h"
#include "ViewIORDialog.h"

// True for OK or Yes; Cancel, No and Escape on a box offering them give false. The button set
// starts as OK alone, so a kind other than the two tested below shows a plain acknowledgement.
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
  // Override cursors form a stack. This pops the arrow alone, so a wait cursor set earlier by
  // SetBusy(true) shows again.
  QApplication::restoreOverrideCursor();
  return answer == QMessageBox::Ok || answer == QMessageBox::Yes;
}

// Calls must be paired, because Qt stacks override cursors: after two calls with true, a single
// one with false still leaves the wait cursor.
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
  // The caller's _var releases what it holds, so it needs a reference count of its own that
  // outlasts the dialog.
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
  // An accepted dialog can still yield no node; that counts as no selection, with chosen left
  // null.
  return chosen != nullptr;
}

// answer works both ways: its value on entry fills the field, and the edited text replaces it on
// OK.
bool DialogOperator::GeneralDialog(const std::string& caption, const std::string& question,
                                   std::string& answer) {
  CGeneralDialog dialog(QString::fromStdString(caption), QString::fromStdString(question),
                        QString::fromStdString(answer));
  if (dialog.exec() != QDialog::Accepted) return false;
  answer = dialog.answer()->text().toStdString();
  return true;
}

bool DialogOperator::AdminState(int& choice) {
  CAdminState dialog;
  if (dialog.exec() != QDialog::Accepted) return false;
  // OK is possible with no button pressed, so a true result can come with choice -1; callers have
  // to allow for it.
  choice = dialog.choice();
  return true;
}

bool DialogOperator::ConfigProperty(PropertyInput& input) {
  CConfigDlg dialog;
  if (dialog.exec() != QDialog::Accepted) return false;
  input.id = dialog.id()->text().toStdString();
  input.value = dialog.value()->text().toStdString();
  input.type = dialog.choice();
  return true;
}

namespace {

// Shared by the dialogs whose whole answer is one text(); Dialog needs a default constructor. The
// text goes out as typed, so it may be empty.
template <class Dialog>
bool askText(std::string& answer) {
  Dialog dialog;
  if (dialog.exec() != QDialog::Accepted) return false;
  answer = dialog.text().toStdString();
  return true;
}

}  // namespace

bool DialogOperator::CreateApplication(std::string& name) { return askText<CCreateDlg>(name); }
bool DialogOperator::GetPort(std::string& portName) { return askText<GetPortDlg>(portName); }
bool DialogOperator::InstallApplication(std::string& path) {
  return askText<CInstallApplication>(path);
}
bool DialogOperator::Query(std::string& ids) { return askText<CQueryDlg>(ids); }

bool DialogOperator::RunTest(long& testId, long& parameterCount) {
  CRunTest dialog;
  if (dialog.exec() != QDialog::Accepted) return false;
  testId = dialog.testId()->value();
  parameterCount = dialog.parameterCount()->value();
  return true;
}

void DialogOperator::ViewFile(const std::string& text) {
  CFileViewer viewer(QString::fromStdString(text));
  viewer.exec();
}
