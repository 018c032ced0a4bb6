/*
 * Builds the complete dialog in its constructor from the version text passed in and from fixed
 * notices. The widgets are created without a parent and get one when they are added to the tabs or
 * the layout, which settles who deletes them.
 */
#include "CAboutDlg.h"

#include <QDialogButtonBox>

#include "DialogButtons.h"
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include "StationVersions.h"

namespace {
// The caller has to place the result in a parent; addTab does that here.
QPlainTextEdit* notice(const char* text) {
  auto* edit = new QPlainTextEdit(text);
  edit->setReadOnly(true);
  return edit;
}
}  // namespace

CAboutDlg::CAboutDlg(const std::string& versionText, QWidget* parent) : QDialog(parent) {
  setWindowTitle("About Kivo");
  programVersion = new QLabel(QString::fromStdString("Kivo version : " + StationVersions::kivo()));
  // CRLF pairs are reduced to single line feeds before display.
  versions = new QPlainTextEdit(QString::fromStdString(versionText).replace("\r\n", "\n"));
  versions->setReadOnly(true);
  // With the height fixed, a longer version list scrolls instead of taking room from the tabs.
  versions->setFixedHeight(110);
  tabs = new QTabWidget;
  tabs->addTab(
      notice(
          "Kivo tests software radios built to the Software Communications Architecture 2.2.2.\n\n"
          "A run talks to the radio under test over CORBA; tests may create files and "
          "directories on the station's and the radio's file systems."),
      "About");
  tabs->addTab(
      notice("Results depend on the radio, its configuration and the test set used. A passed "
             "test shows that the radio behaved as the test expected in that run, nothing more."),
      "Results");
  tabs->addTab(
      notice("The station runs with omniORB, Xerces-C and Qt. Their licences come with the "
             "installed packages."),
      "Libraries");
  auto* buttons = DialogButtons(this, QDialogButtonBox::Ok);
  // Passing the dialog installs the layout at once, so the widgets added below become the dialog's
  // children.
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(programVersion);
  layout->addWidget(versions);
  layout->addWidget(tabs);
  layout->addWidget(buttons);
  EnterConfirms(this, buttons->button(QDialogButtonBox::Ok));
  resize(480, 420);
}
