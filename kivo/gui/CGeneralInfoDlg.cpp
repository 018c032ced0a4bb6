/*
 * Collects the details of the unit under test, its ORB settings and the test set path, and shows
 * the resulting ORB option string. setValues and values() convert between the widgets and
 * CDocGeneralInfo. Changes to the context, the endpoints or the additional parameters lead to
 * rebuildOptions, which derives the string from values(). OK and Cancel both ask GeneralInfoChecks
 * first, and either can leave the dialog open. Loading and saving a .gix go through hooks that may
 * be unset, and the last path used is kept in a string owned by the creator, which must outlive
 * the dialog.
 */
#include "CGeneralInfoDlg.h"

#include "DialogButtons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <fstream>

#include "COrbOptions.h"
#include "GeneralInfoChecks.h"
#include "Prompter.h"

namespace {

// Starts blank although it has items: filling an empty combo box selects its first entry, which
// values() would then report as if the operator had chosen it.
QComboBox* editableCombo(const QStringList& items) {
  auto* c = new QComboBox;
  c->setEditable(true);
  c->addItems(items);
  c->setCurrentIndex(-1);
  c->setEditText(QString());
  return c;
}

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s(const QString& q) { return q.toStdString(); }

}  // namespace

CGeneralInfoDlg::CGeneralInfoDlg(Prompter& prompter, std::string fsDirectory, Hooks hooks,
                                 QWidget* parent)
    : QDialog(parent),
      prompter_(prompter),
      fsDirectory_(std::move(fsDirectory)),
      hooks_(std::move(hooks)) {
  setWindowTitle("Kivo Opening Information Screen");
  organization = editableCombo({"Ostrana", "Drel", "Enter your own..."});
  operatorName = new QLineEdit;
  scaVersion = editableCombo({"1.0", "2.0", "2.1", "2.2 ", "2.2.2 ", "Enter your own."});
  serialNo = new QLineEdit;
  operSystem = editableCombo({"Linux", "Debian", "Greenhills", "Lynx", "SUSE", "Unix", "VxWorks",
                              "Windows", "Enter your own..."});
  processor = editableCombo({"MIPS", "Power PC", "x86", "Enter your own..."});
  orb = editableCombo({"omniORB", "TAO", "ORBexpress", "Enter your own..."});
  context = new QLineEdit;
  // This combo box is not editable, so its value is an entry from setEndpointList, or empty text
  // when nothing is selected.
  localEndpoint = new QComboBox;
  useEndPoint = new QCheckBox("Use Naming Service Endpoint");
  endpoint = new QLineEdit;
  useAdditionalParam = new QCheckBox("Use Additional Parameters");
  additionalParam = new QLineEdit;
  testSetFilename = new QLineEdit;
  browseButton = new QPushButton("Bro&wse...");
  orbParameterString = new QPlainTextEdit;
  orbParameterString->setReadOnly(true);
  orbParameterString->setFixedHeight(48);
  comments = new QPlainTextEdit;
  comments->setFixedHeight(60);
  loadButton = new QPushButton("Load...");
  saveButton = new QPushButton("Save...");

  auto* unit = new QFormLayout;
  unit->addRow("Organization:", organization);
  unit->addRow("Operator:", operatorName);
  unit->addRow("SCA Version:", scaVersion);
  unit->addRow("Vask Serial No:", serialNo);
  unit->addRow("UUT OS:", operSystem);
  unit->addRow("UUT Processor:", processor);
  unit->addRow("ORB:", orb);
  unit->addRow("UUT Context:", context);
  unit->addRow("Local Endpoint IP", localEndpoint);
  unit->addRow(useEndPoint);
  unit->addRow("Endpoint:", endpoint);
  unit->addRow(useAdditionalParam);
  unit->addRow("Parameters:", additionalParam);
  auto* pathRow = new QHBoxLayout;
  pathRow->addWidget(testSetFilename);
  pathRow->addWidget(browseButton);
  unit->addRow("Load Test Set:", pathRow);
  unit->addRow("ORB Parameter String:", orbParameterString);
  unit->addRow("Comments:", comments);

  auto* buttons = DialogButtons(this, QDialogButtonBox::NoButton);
  QPushButton* ok = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
  // Buttons with the action role leave the dialog open and do nothing by themselves, hence the
  // clicked connections below.
  buttons->addButton(loadButton, QDialogButtonBox::ActionRole);
  buttons->addButton(saveButton, QDialogButtonBox::ActionRole);
  buttons->addButton("Cancel", QDialogButtonBox::RejectRole);
  connect(browseButton, &QPushButton::clicked, this, &CGeneralInfoDlg::browse);
  connect(loadButton, &QPushButton::clicked, this, &CGeneralInfoDlg::loadGix);
  connect(saveButton, &QPushButton::clicked, this, &CGeneralInfoDlg::saveGix);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(unit);
  layout->addWidget(buttons);
  EnterConfirms(this, ok);

  // The connections come after all widgets exist, because rebuildOptions reads every field through
  // values(). Text set by the program raises textChanged too, so setValues also passes through
  // here.
  for (QLineEdit* e : {endpoint, additionalParam, context})
    connect(e, &QLineEdit::textChanged, this, &CGeneralInfoDlg::rebuildOptions);
  // Unticking disables the field but keeps its text, so ticking the box again brings the earlier
  // endpoint back into use.
  connect(useEndPoint, &QCheckBox::toggled, this, [this](bool on) {
    endpoint->setEnabled(on);
    rebuildOptions();
  });
  connect(useAdditionalParam, &QCheckBox::toggled, this, [this](bool on) {
    additionalParam->setEnabled(on);
    rebuildOptions();
  });
  connect(localEndpoint, &QComboBox::currentTextChanged, this, &CGeneralInfoDlg::rebuildOptions);
  // Both boxes start unticked, and toggled is not raised for a starting state, so the two fields
  // are disabled by hand.
  endpoint->setEnabled(false);
  additionalParam->setEnabled(false);
}

// Replaces the list and selects its first entry, or nothing if the list is empty. The rebuild at
// the end covers the case where the current text did not change and no signal came.
void CGeneralInfoDlg::setEndpointList(const std::vector<std::string>& entries) {
  localEndpoint->clear();
  for (const auto& e : entries) localEndpoint->addItem(q(e));
  localEndpoint->setCurrentIndex(entries.empty() ? -1 : 0);
  rebuildOptions();
}

void CGeneralInfoDlg::setValues(const CDocGeneralInfo& info, bool keepLocalEndpoint) {
  organization->setEditText(q(info.organization));
  operatorName->setText(q(info.operatorName));
  scaVersion->setEditText(q(info.scaVersion));
  serialNo->setText(q(info.serialNo));
  operSystem->setEditText(q(info.operSystem));
  processor->setEditText(q(info.processor));
  orb->setEditText(q(info.orb));
  context->setText(q(info.context));
  if (!keepLocalEndpoint) {
    // findText gives -1 for an endpoint that is not in the list; the current selection then stays.
    int at = localEndpoint->findText(q(info.localEndpoint));
    if (at >= 0) localEndpoint->setCurrentIndex(at);
  }
  useEndPoint->setChecked(info.useEndPoint);
  endpoint->setText(q(info.endpoint));
  useAdditionalParam->setChecked(info.useAdditionalParam);
  additionalParam->setText(q(info.additionalParam));
  testSetFilename->setText(q(info.testSetFilename));
  comments->setPlainText(q(info.comments));
  // setChecked raises toggled only when the state changes, so the enabled states are set here in
  // any case.
  endpoint->setEnabled(info.useEndPoint);
  additionalParam->setEnabled(info.useAdditionalParam);
  // The signals raised above rebuilt the string while some fields still held old values; this last
  // call uses the complete set.
  rebuildOptions();
}

// Returns the endpoint and the additional parameters even when their boxes are unticked; the two
// flags tell the receiver whether they count.
CDocGeneralInfo CGeneralInfoDlg::values() const {
  CDocGeneralInfo info;
  info.organization = s(organization->currentText());
  info.operatorName = s(operatorName->text());
  info.scaVersion = s(scaVersion->currentText());
  info.serialNo = s(serialNo->text());
  info.operSystem = s(operSystem->currentText());
  info.processor = s(processor->currentText());
  info.orb = s(orb->currentText());
  info.context = s(context->text());
  info.localEndpoint = s(localEndpoint->currentText());
  info.useEndPoint = useEndPoint->isChecked();
  info.endpoint = s(endpoint->text());
  info.useAdditionalParam = useAdditionalParam->isChecked();
  info.additionalParam = s(additionalParam->text());
  info.testSetFilename = s(testSetFilename->text());
  info.comments = s(comments->toPlainText());
  return info;
}

QString CGeneralInfoDlg::optionString() const { return orbParameterString->toPlainText(); }

// Builds the string anew instead of patching it. The field has no change handler, so setting it
// does not lead back here.
void CGeneralInfoDlg::rebuildOptions() {
  orbParameterString->setPlainText(q(COrbOptions::BuildOrbOptions(values())));
}

void CGeneralInfoDlg::accept() {
  // The check works on this copy, not on the widgets. Afterwards the test set path is put back
  // into its field even if the dialog stays open, so the operator sees the path as the check left
  // it.
  CDocGeneralInfo info = values();
  bool closes = GeneralInfoChecks::okAllowed(info, fsDirectory_, prompter_);
  testSetFilename->setText(q(info.testSetFilename));
  if (closes) QDialog::accept();
}

// Qt routes Escape and the window's close button here as well as Cancel, so a refusal by the check
// keeps the dialog open in those cases too.
void CGeneralInfoDlg::reject() {
  CDocGeneralInfo info = values();
  bool closes = GeneralInfoChecks::cancelAllowed(info, fsDirectory_, prompter_);
  testSetFilename->setText(q(info.testSetFilename));
  if (closes) QDialog::reject();
}

void CGeneralInfoDlg::browse() {
  std::string chosen;
  Prompter::FileRequest request{s(testSetFilename->text()), "tfx",
                                "Test Features XML (*.tfx)|*.tfx|All Files (*.*)|*.*||", false};
  if (!prompter_.openFile(request, chosen)) return;
  // Opening the file for reading is the whole test; the temporary stream is closed again before
  // the branch runs. If it fails, the field keeps its former path.
  if (std::ifstream(chosen))
    testSetFilename->setText(q(chosen));
  else
    prompter_.tell(Prompter::Icon::Error, "File Error",
                   "Error opening file or file does not exist");
}

void CGeneralInfoDlg::loadGix() {
  std::string chosen;
  Prompter::FileRequest request{hooks_.lastGixPath ? *hooks_.lastGixPath : std::string(), "gix",
                                "General Information XML (*.gix)|*.gix|All Files (*.*)|*.*||",
                                false};
  if (!prompter_.openFile(request, chosen)) return;
  if (hooks_.loadGeneralInfo) hooks_.loadGeneralInfo(chosen);
  // The fields are filled from the document, which the load hook has just updated, not from the
  // file directly.
  if (hooks_.documentInfo) {
    CDocGeneralInfo info = hooks_.documentInfo();
    // A relative test-set path in a .gix is relative to that file.
    QString path = q(info.testSetFilename);
    // With /sets/unit.gix chosen and ../tests/a.tfx stored in it, the field receives /tests/a.tfx.
    // An empty path is left alone, since joining it would turn it into the directory itself.
    if (!path.isEmpty() && QFileInfo(path).isRelative())
      info.testSetFilename = s(QDir::cleanPath(QFileInfo(q(chosen)).absolutePath() + "/" + path));
    // Passing true keeps the local endpoint selected in the dialog, whatever the loaded
    // information names.
    setValues(info, true);
  }
  if (hooks_.lastGixPath) *hooks_.lastGixPath = chosen;
  rebuildOptions();
}

void CGeneralInfoDlg::saveGix() {
  std::string chosen;
  Prompter::FileRequest request{hooks_.lastGixPath ? *hooks_.lastGixPath : std::string(), "gix",
                                "General Information XML (*.gix)|*.gix||", true};
  // Cancelling the file dialog leaves both the remembered path and the document untouched.
  if (!prompter_.saveFile(request, chosen)) return;
  if (hooks_.lastGixPath) *hooks_.lastGixPath = chosen;
  // The hook receives the fields as they are now, without the checks that OK makes, and runs when
  // the remembered path already names the new file.
  if (hooks_.saveGeneralInfo) hooks_.saveGeneralInfo(chosen, values());
}
