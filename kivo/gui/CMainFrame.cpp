/*
 * Builds the main window around the test document and connects the two in both directions. Menu
 * items, tool buttons and most keys end in execute, which checks the enabling table and then calls
 * the document, DocumentCommands or a dialog. Coming back, messages from the log view go to
 * ViewMessageHandler, the document calls the DocumentHost methods, and a timer polls the run's
 * progress. The constructor needs its order: views first, then document, commands and handler,
 * then actions before menus. Closing asks its questions first, then shuts down the sink and stops
 * the worker.
 */
#include "CMainFrame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QEventLoop>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QTextBlock>
#include <QTimer>
#include <QToolBar>

#include "CAboutDlg.h"
#include "CConfigureSheet.h"
#include "CDoubleTreeView.h"
#include "CFind.h"
#include "CGeneralInfoDlg.h"
#include "CHelpViewer.h"
#include "CLogLevelFilter.h"
#include "CLogWindow.h"
#include "COrbOptions.h"
#include "CPrompt.h"
#include "CReqTreeCtrl.h"
#include "CSettings.h"
#include "CStatusBarGray.h"
#include "CTestCtrlDoc.h"
#include "CTestFeaturesView.h"
#include "CTestNode.h"
#include "CTestTreeCtrl.h"
#include "CloseQuestions.h"
#include "DocumentCommands.h"
#include "HelpLocator.h"
#include "KivoIcons.h"
#include "StationVersions.h"
#include "StatusPanes.h"
#include "ViewMessageHandler.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// Keeps the column boundary at least 100 pixels from either side.
class CLockSplitter : public QSplitter {
 public:
  using QSplitter::QSplitter;
  // The minimum width alone would not hold the boundary, because a splitter lets a pane be dragged
  // shut unless it is marked as not collapsible. That mark needs the pane's index, so it follows
  // addWidget.
  void addPane(QWidget* pane) {
    pane->setMinimumWidth(100);
    addWidget(pane);
    setCollapsible(count() - 1, false);
  }
};

const int kRecentHelpEntries = 33;  // help entries that open a file

}  // namespace

CMainFrame::CMainFrame(Prompter* prompter, std::unique_ptr<QSettings> store)
    : operatorPrompter_(this), prompter_(prompter ? prompter : &operatorPrompter_) {
  setWindowTitle("Drel Test Application (Kivo)");
  setMinimumSize(850, 600);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect area = screen->availableGeometry();
    // Takes 95% of the width and 80% of the height, centred. On a free area of 1920 by 1080 this
    // gives 1824 by 864, placed 48 pixels from the left and 108 from the top.
    int w = area.width() * 95 / 100, h = area.height() * 80 / 100;
    setGeometry(area.left() + (area.width() - w) / 2, area.top() + (area.height() - h) / 2, w, h);
  }

  treeView = new CDoubleTreeView(*prompter_);
  logView = new CTestFeaturesView(*prompter_, [this](const ViewMessage& m) {
    // The view exists before the handler does, so a message that arrives in between is dropped.
    if (!handler_) return;
    handler_->Handle(m);
    updateCommandUi();
  });
  auto* lock = new CLockSplitter(Qt::Horizontal);
  lock->addPane(treeView);
  lock->addPane(logView);
  lock->setSizes({320, 900});
  splitter = lock;
  setCentralWidget(splitter);
  statusPanes = new CStatusBarGray;
  setStatusBar(statusPanes);

  if (!store) store = CSettings::OpenStore();
  doc_ = std::make_unique<CTestCtrlDoc>(*this, std::move(store));
  commands_ =
      std::make_unique<DocumentCommands>(*doc_, *prompter_, [] { return CSettings::OpenStore(); });
  commands_->updateAllViews = [this] { UpdateAllViews(); };
  commands_->optionPanesChanged = [this] { UpdateOptionPanes(); };

  ViewMessageHandler::Ui ui;
  ui.refreshTree = [this] { RefreshTree(); };
  ui.runPrompt = [this](RunTimePromptForm& form) { return runPrompt(form); };
  // A verdict marks the requirements tree stale; it is brought up to date twice a second and at
  // each refresh of the test tree. Brought up to date at every verdict, it kept the window a long
  // way behind the run, and a run's end showed that much later.
  ui.requirementsChanged = [this] { requirementsStale_ = true; };
  // Waits in a nested event loop, so the window keeps painting and reacting during the delay.
  // Other commands and messages can therefore run before this call returns, and a caller must not
  // assume that the state is unchanged.
  ui.wait = [](std::chrono::milliseconds delay) {
    QEventLoop loop;
    QTimer::singleShot(delay, &loop, &QEventLoop::quit);
    loop.exec();
  };
  handler_ = std::make_unique<ViewMessageHandler>(*doc_, *prompter_, ui);

  CLogWindow* window = logView->logWindow;
  window->setColours(doc_->Settings().colors);
  doc_->Logger().SetColours(doc_->Settings().colors);
  doc_->Logger().SetDisplay(
      {[window](const std::string& plain, const std::string&) { window->appendPlain(plain); },
       [window] { window->emptyWindow(); }});

  // The callbacks ask the document at the moment of the call, so the tree sees a changed setting
  // or run state without being given a new host.
  CTestTreeCtrl::Host host;
  host.runState = [this] { return doc_->GetRunState(); };
  host.dependenciesDisabled = [this] { return doc_->Settings().disableDependencies; };
  host.saveTfxPrompt = [this] { return doc_->Settings().saveTfxPrompt; };
  host.setTestSetModified = [this] { doc_->SetTestSetChanged(); };
  host.showTestInLog = [this](const std::string& name) { ShowTestInLog(name); };
  treeView->testTree->setHost(host);
  treeView->requirementsTree->setModel(&doc_->Requirements());
  treeView->requirementsTree->setShowTestInLog(
      [this](const std::string& name) { ShowTestInLog(name); });

  configureSheet = new CConfigureSheet(*prompter_, this);
  configureSheet->setValues(commands_->ConfigureFromSettings());
  configureSheet->setApply([this, window](const ConfigureValues& values) {
    commands_->ApplyConfigure(values);
    window->setColours(doc_->Settings().colors);
    updateCommandUi();
  });
  helpViewer = new CHelpViewer(this);

  // Must come before buildMenus, which fetches the actions with action(); that uses at() and
  // throws for a command that has not been added.
  buildActions();
  buildMenus();

  // The log view is shown: the worker registers Core's callbacks with it before any run.
  doc_->PostLogCallbackWindow(logView->sink);
  doc_->PostDialogCallbackWindow(logView->sink);
  // Needs the combo box made in buildMenus. Setting the index in code does not emit activated, the
  // signal the box is connected to, so the level is shown here without running a filter change.
  filterCombo->setCurrentIndex(CLogLevelFilter::LevelIndex(doc_->Settings().filterLevel));
  UpdateAllViews();

  // The worker keeps the progress as it happens; the window reads it at its own pace, ahead of
  // the log lines still queued for it.
  auto* progressTimer = new QTimer(this);
  connect(progressTimer, &QTimer::timeout, this, [this] { ShowProgress(); });
  progressTimer->start(500);
}

void CMainFrame::ShowProgress() {
  if (requirementsStale_) {
    // Cleared here and in RefreshTree, so verdicts that a refresh has already brought into the
    // tree do not cost a second Sync at the next tick.
    requirementsStale_ = false;
    treeView->requirementsTree->Sync();
  }
  const RunProgress::Snapshot snapshot = doc_->Progress()->Take(RunProgress::Clock::now());
  // runShown_ holds what the previous tick saw. RunStarted is thus called on the first tick that
  // finds a run under way, and not again until a tick has found none.
  if (snapshot.underWay && !runShown_) treeView->testTree->RunStarted();
  runShown_ = snapshot.underWay;
  // With no run under way and a total of zero there is nothing to report, so the status text and
  // the tree's mark stay as they are.
  if (snapshot.total == 0 && !snapshot.underWay) return;
  statusPanes->setProgress(RunProgress::Text(snapshot));
  // Between two tests the mark stays on the last one.
  if (!snapshot.underWay)
    treeView->testTree->ShowRunning(nullptr);
  else if (snapshot.test)
    treeView->testTree->ShowRunning(snapshot.test);
}

CMainFrame::~CMainFrame() {
  // After an accepted close this is the second call, since closeEvent has shut the sink down
  // already; shutDown has to bear being repeated.
  logView->sink->shutDown();
  doc_.reset();  // ends the worker before the widgets go
}

// Makes the one action that stands for a command in menus, tool bar and keyboard. The part of the
// text after the tab is just what the menu displays; the working shortcuts come from keys. Adding
// the action to the window itself keeps its keys working while the menu that holds it is closed.
QAction* CMainFrame::add(Command command, const char* text, const QList<QKeySequence>& keys) {
  auto* a = new QAction(QString::fromUtf8(text), this);
  a->setShortcuts(keys);
  a->setShortcutContext(Qt::WindowShortcut);
  connect(a, &QAction::triggered, this, [this, command] { execute(command); });
  actions_[command] = a;
  addAction(a);
  return a;
}

void CMainFrame::buildActions() {
  using K = QKeySequence;
  add(Command::LoadTestSet, "&Load Test Set\tCtrl+L", {K("Ctrl+L")});
  add(Command::NewTestSet, "&New Test Set\tCtrl+N", {K("Ctrl+N")});
  add(Command::SaveTestSetAs, "&Save Test Set As...\tCtrl+S", {K("Ctrl+S")});
  add(Command::SaveLogResults, "Save Log &Results\tCtrl+R", {K("Ctrl+R")});
  add(Command::SaveRequirementsResults, "Save Re&quirements Results\tCtrl+Q", {K("Ctrl+Q")});
  add(Command::Print, "&Print...\tCtrl+P", {K("Ctrl+P")});
  add(Command::Exit, "E&xit\tAlt+F4");
  add(Command::GeneralInformation, "&General Information \tF7", {K("F7")});
  add(Command::TestTree, "Test Tree\tF8", {K("F8")});
  add(Command::RequirementsTree, "Requirements Tree\tF9", {K("F9")});
  add(Command::Find, "&Find\tCtrl+F", {K("Ctrl+F")});
  add(Command::FindAgain, "Find Again\tF3", {K("F3")});
  add(Command::FindLastTest, "Find Last &Test\tCtrl+T", {K("Ctrl+T")});
  add(Command::Run, "&Run\tF5", {K("F5")});
  add(Command::SingleStep, "&Single Step\tF10", {K("F10")});
  add(Command::Pause, "&Pause\tF11", {K("F11")});
  add(Command::Abort, "&Abort\tEsc", {K("Esc"), K("Shift+F5")});
  add(Command::AskPrompts, "Ask Prompts &Now...");
  add(Command::ClearLog, "Clear Lo&g\tF2", {K("F2")});
  add(Command::Configure, "&Configure\tF4", {K("F4")});
  add(Command::HelpTopics, "&Help Topics\tF1", {K("F1")});
  // Kept in a member because HelpEntriesChanged inserts the variable help entries in front of this
  // item.
  problemReportAction_ = add(Command::ProblemReport, "&Problem Report\tCtrl+F1", {K("Ctrl+F1")});
  add(Command::About, "&About Kivo...");

  // Keys without a menu entry: the four filter levels and the log's top and end.
  const std::pair<const char*, int> levels[] = {
      {"Ctrl+G", 0}, {"Ctrl+D", 1}, {"Ctrl+I", 2}, {"Ctrl+E", 3}};
  // These actions are connected directly and not through execute, so the enabling table does not
  // apply to them. The index is copied by name in the capture because a structured binding cannot
  // be captured plainly before C++20.
  for (const auto& [key, index] : levels) {
    auto* a = new QAction(this);
    a->setShortcut(QKeySequence(key));
    connect(a, &QAction::triggered, this, [this, index = index] { setFilterLevel(index); });
    addAction(a);
  }
  auto* top = new QAction(this);
  top->setShortcut(QKeySequence("Ctrl+Home"));
  connect(top, &QAction::triggered, this, [this] { logView->logWindow->goTop(); });
  addAction(top);
  auto* end = new QAction(this);
  end->setShortcut(QKeySequence("Ctrl+End"));
  connect(end, &QAction::triggered, this, [this] { logView->logWindow->goEnd(); });
  addAction(end);
}

// Menus and tool bar share the same QAction objects, so enabling a command or changing its text
// takes effect in both places at once.
void CMainFrame::buildMenus() {
  QMenu* file = menuBar()->addMenu("&File");
  for (Command c : {Command::LoadTestSet, Command::NewTestSet, Command::SaveTestSetAs})
    file->addAction(action(c));
  file->addSeparator();
  file->addAction(action(Command::SaveLogResults));
  file->addAction(action(Command::SaveRequirementsResults));
  file->addSeparator();
  file->addAction(action(Command::Print));
  file->addSeparator();
  file->addAction(action(Command::Exit));
  QMenu* edit = menuBar()->addMenu("&Edit");
  for (Command c : {Command::Find, Command::FindAgain, Command::FindLastTest})
    edit->addAction(action(c));
  QMenu* view = menuBar()->addMenu("&View");
  for (Command c : {Command::GeneralInformation, Command::TestTree, Command::RequirementsTree})
    view->addAction(action(c));
  QMenu* run = menuBar()->addMenu("&Run");
  for (Command c : {Command::Run, Command::SingleStep, Command::Pause, Command::Abort})
    run->addAction(action(c));
  run->addSeparator();
  run->addAction(action(Command::AskPrompts));
  QMenu* options = menuBar()->addMenu("&Options");
  options->addAction(action(Command::ClearLog));
  options->addAction(action(Command::Configure));
  helpMenu = menuBar()->addMenu("&Help");
  helpMenu->addAction(action(Command::HelpTopics));
  helpMenu->addSeparator();
  helpMenu->addAction(problemReportAction_);
  helpMenu->addAction(action(Command::About));

  // The frame's table holds while a menu is open; the document's the rest of the time.
  for (QMenu* menu : {file, edit, view, run, options}) {
    // Help is not in the list, so opening it leaves the document's table in force.
    connect(menu, &QMenu::aboutToShow, this, [this] { applyMenuTable(true); });
    connect(menu, &QMenu::aboutToHide, this, [this] { applyMenuTable(false); });
  }

  QToolBar* bar = addToolBar("Kivo");
  bar->setObjectName("CKivoToolBar");
  for (Command c : {Command::NewTestSet, Command::LoadTestSet, Command::SaveTestSetAs})
    bar->addAction(action(c));
  bar->addSeparator();
  bar->addAction(action(Command::SaveRequirementsResults));
  bar->addAction(action(Command::SaveLogResults));
  bar->addSeparator();
  bar->addAction(action(Command::ClearLog));
  bar->addAction(action(Command::Print));
  bar->addSeparator();
  for (Command c : {Command::Run, Command::Pause, Command::SingleStep, Command::Abort})
    bar->addAction(action(c));
  bar->addAction(action(Command::AskPrompts));
  bar->addSeparator();
  bar->addAction(action(Command::TestTree));
  bar->addAction(action(Command::RequirementsTree));
  bar->addSeparator();
  for (Command c : {Command::HelpTopics, Command::ProblemReport, Command::About})
    bar->addAction(action(c));
  bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  for (auto& [command, a] : actions_) {
    // Derives the tool bar name from the menu text: "&Save Test Set As...\tCtrl+S" becomes "Save
    // Test Set As" with the tip "Save Test Set As (Ctrl+S)". A command without keys gets the bare
    // name, and one with two, such as Abort, shows the first. Because name and tip are set
    // explicitly, the later renaming of the Run item in applyMenuTable does not alter them.
    const QString name = a->text().section('\t', 0, 0).remove('&').remove("...").trimmed();
    const QString key = a->shortcut().toString(QKeySequence::NativeText);
    a->setIcon(KivoIcons::command(command, *style()));
    a->setIconText(name);
    a->setToolTip(key.isEmpty() ? name : name + " (" + key + ")");
  }
  filterCombo = new QComboBox;
  // The position of an entry is its level index. The order must agree with CLogLevelFilter and
  // with the indexes 0 to 3 bound to keys in buildActions.
  filterCombo->addItems({"FS Debug", "Debug", "Info", "Error"});
  filterCombo->setFixedWidth(100);
  bar->addWidget(filterCombo);
  // activated also fires when the operator picks the entry that is already current; the comparison
  // with the stored level spares the log a needless filter change. Focus then moves to the log, so
  // that the arrow keys scroll it instead of stepping through the levels.
  connect(filterCombo, QOverload<int>::of(&QComboBox::activated), this, [this](int index) {
    std::string level = filterCombo->itemText(index).toStdString();
    if (level != doc_->Settings().filterLevel) setFilterLevel(CLogLevelFilter::LevelIndex(level));
    logView->logWindow->setFocus();
  });
}

// Serves both the combo box and the level keys, hence the index is set here as well. That cannot
// call back into this method, since activated answers to the operator and not to code.
void CMainFrame::setFilterLevel(int index) {
  filterCombo->setCurrentIndex(index);
  // Override cursors form a stack, so each set needs its own restore or the wait cursor stays.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  commands_->ChangeFilterLevel(CLogLevelFilter::LevelName(index));
  QApplication::restoreOverrideCursor();
}

// Chooses between two tables: menuEnabled while a menu is open, commandEnabled otherwise. Both
// depend on the run state and on which tree is showing, so this has to run again whenever either
// changes; updateCommandUi does so with the menu taken as closed.
void CMainFrame::applyMenuTable(bool menuOpen) {
  const RunState::Value state = doc_->GetRunState();
  bool testTree = treeView->testTreeShown();
  for (auto& [command, a] : actions_)
    a->setEnabled(menuOpen ? MenuEnabling::menuEnabled(command, state, testTree)
                           : MenuEnabling::commandEnabled(command, state, testTree));
  action(Command::Run)->setText(q(MenuEnabling::runItemText(state)));
}

// The pause, prompt and dependency settings are passed as stored, where true means the feature is
// disabled. pauseOnFailure goes the other way: true means it is on.
void CMainFrame::UpdateOptionPanes() {
  const CSettings& s = doc_->Settings();
  statusPanes->setOption(StatusPanes::PauseNodes, s.disablePause);
  statusPanes->setOption(StatusPanes::Prompting, s.disablePrompt);
  statusPanes->setOption(StatusPanes::PauseOnFailure, s.pauseOnFailure);
  statusPanes->setRunState(doc_->GetRunState());
  statusPanes->setOption(StatusPanes::Dependencies, s.disableDependencies);
}

void CMainFrame::updateCommandUi() {
  applyMenuTable(false);
  UpdateOptionPanes();
}

// The window is shown first because OnGeneralInfo places its dialog relative to the window's
// position. The call returns when that dialog has been answered.
void CMainFrame::Start() {
  show();
  UpdateOptionPanes();
  OnGeneralInfo();
}

// ---- DocumentHost ------------------------------------------------------------------------------

void CMainFrame::ShowError(const std::string& text) {
  prompter_->tell(Prompter::Icon::Error, "Kivo", "ERROR:  " + text);
}

void CMainFrame::RefreshTree() {
  treeView->testTree->RefreshAll();
  // The Sync below covers the verdicts received so far, so the timer need not repeat it.
  requirementsStale_ = false;
  treeView->requirementsTree->Sync();
}

void CMainFrame::ClearTestTree() { treeView->testTree->ClearTree(); }

void CMainFrame::UpdateAllViews() {
  commands_->WriteHeaderIfDue();
  // The test tree refills itself whenever the loaded tree is another one.
  treeView->testTree->Rebuild();
  treeView->requirementsTree->Sync();
  updateCommandUi();
}

// Rebuilds the variable part of the Help menu from scratch. The old actions belong to the window,
// so taking them out of the menu is not enough and they are deleted too. The closing separator is
// kept in the same list and disappears with them; with no entries there is no separator either.
void CMainFrame::HelpEntriesChanged() {
  for (QAction* a : helpEntryActions_) {
    helpMenu->removeAction(a);
    delete a;
  }
  helpEntryActions_.clear();
  const auto& texts = doc_->HelpMenuTexts();
  // The action remembers its position, which OnHelpEntry uses as an index into HelpFiles. The menu
  // texts and the files must therefore be in the same order.
  for (int i = 0; i < static_cast<int>(texts.size()) && i < kRecentHelpEntries; ++i) {
    auto* a = new QAction(q(texts[i]), this);
    connect(a, &QAction::triggered, this, [this, i] { OnHelpEntry(i); });
    helpMenu->insertAction(problemReportAction_, a);
    helpEntryActions_ << a;
  }
  if (!helpEntryActions_.isEmpty())
    helpEntryActions_ << helpMenu->insertSeparator(problemReportAction_);
}

// ---- Commands ----------------------------------------------------------------------------------

void CMainFrame::execute(Command command) {
  // Keys reach here even for a command the table disables at the moment.
  if (!MenuEnabling::commandEnabled(command, doc_->GetRunState(), treeView->testTreeShown()))
    return;
  switch (command) {
    case Command::LoadTestSet:
      OnLoadTestSet();
      break;
    case Command::NewTestSet:
      doc_->NewTestSet();
      break;
    case Command::SaveTestSetAs:
      OnSaveTestSetAs();
      break;
    case Command::SaveLogResults:
      OnSaveLogResults();
      break;
    case Command::SaveRequirementsResults:
      OnSaveRequirementsResults();
      break;
    case Command::Exit:
      // Leads to closeEvent, the same path as closing the window by its frame, so the closing
      // questions are asked either way.
      close();
      break;
    case Command::GeneralInformation:
      OnGeneralInfo();
      break;
    case Command::TestTree:
      treeView->ToggleTree();
      break;
    case Command::RequirementsTree:
      // The sort setting is applied and the tree synced before the switch, so the requirements are
      // up to date when they appear.
      doc_->Requirements().SetRequirementSortOrder(doc_->Settings().sortByStatus);
      treeView->requirementsTree->Sync();
      treeView->ToggleTree();
      break;
    case Command::Find:
      OnFind(false);
      break;
    case Command::FindAgain:
      OnFind(true);
      break;
    case Command::FindLastTest:
      // The search runs in whichever tree is showing.
      if (treeView->testTreeShown())
        treeView->testTree->OnFindLastTest();
      else
        treeView->requirementsTree->OnFindLastTest();
      break;
    case Command::Run:
      doc_->Run();
      break;
    case Command::SingleStep:
      doc_->SingleStep();
      break;
    case Command::Pause:
      doc_->Pause();
      break;
    case Command::Abort:
      OnAbort();
      break;
    case Command::ClearLog:
      commands_->ClearLog();
      break;
    case Command::Configure:
      configureSheet->setWindowTitle("Configure");
      prompter_->runDialog(*configureSheet);
      break;
    case Command::HelpTopics:
      // The locator is made anew for each call, so it follows the document's current directory.
      showHelp(HelpLocator(doc_->FsDirectory() + "/help").guidePage());
      break;
    case Command::ProblemReport:
      showHelp(HelpLocator(doc_->FsDirectory() + "/help").problemReportPage());
      break;
    case Command::About: {
      CAboutDlg about(StationVersions::aboutText(StationVersions::collect(doc_->LibraryNames())),
                      this);
      prompter_->runDialog(about);
      break;
    }
    case Command::AskPrompts:
      commands_->AskPromptsNow([this](RunTimePromptForm& form) { return runPrompt(form); });
      break;
    case Command::Print:
      break;
  }
  // A command may have changed the run state, a setting or the visible tree, so the enabling and
  // the option panes are refreshed once here for all cases.
  updateCommandUi();
}

// Runs the general-information dialog. The hooks let it load and save files through the document
// while it is open; the values reach DocumentCommands only on OK. The hooks point to the local
// lastGix, which must outlive the dialog.
void CMainFrame::OnGeneralInfo() {
  CGeneralInfoDlg::Hooks hooks;
  std::string lastGix = doc_->LastGixPath();
  hooks.lastGixPath = &lastGix;
  hooks.loadGeneralInfo = [this](const std::string& path) {
    // LoadGeneralInfo returns 0 on success, while the hook reports success as true.
    return doc_->LoadGeneralInfo(path) == 0;
  };
  hooks.documentInfo = [this] { return doc_->GeneralInfo(); };
  // Writes the dialog's values by putting them into the document first, because WriteGeneralInfo
  // takes its data from there. The document's own endpoint is put back before the write and its
  // test set path after it, so the file gets a relative path while the document goes on with the
  // one it had.
  hooks.saveGeneralInfo = [this](const std::string& path, const CDocGeneralInfo& values) {
    CDocGeneralInfo& info = doc_->GeneralInfo();
    std::string keepEndpoint = info.localEndpoint, keepPath = info.testSetFilename;
    info = values;
    info.localEndpoint = keepEndpoint;
    // The .gix names its test set relative to itself.
    QDir gixFolder = QFileInfo(q(path)).absoluteDir();
    // For a .gix in C:/work/cfg and a test set C:/work/sets/a.tfx this gives ../sets/a.tfx. Across
    // Windows drives no relative path exists, and Qt returns the absolute one.
    info.testSetFilename = gixFolder.relativeFilePath(q(values.testSetFilename)).toStdString();
    if (doc_->WriteGeneralInfo(path)) commands_->GeneralInfoSaved();
    info.testSetFilename = keepPath;
  };
  CGeneralInfoDlg dialog(*prompter_, doc_->FsDirectory(), hooks, this);
  std::string error;
  std::vector<std::string> endpoints = COrbOptions::LocalEndpointList(&error);
  if (!error.empty()) prompter_->tell(Prompter::Icon::Error, "WinSock Error", error);
  dialog.setEndpointList(endpoints);
  // The first local endpoint becomes the document's choice before the dialog's values are fetched.
  // If the list is empty, the previous endpoint stays.
  if (!endpoints.empty()) doc_->GeneralInfo().localEndpoint = endpoints.front();
  dialog.setValues(commands_->GeneralInfoForDialog());
  dialog.move(pos() + QPoint(60, 70));
  bool ok = prompter_->runDialog(dialog);
  // Stored after a cancel as well, so the last .gix path used in the dialog is remembered either
  // way.
  doc_->SetLastGixPath(lastGix);
  if (ok) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    commands_->GeneralInfoConfirmed(dialog.values());
    QApplication::restoreOverrideCursor();
  } else {
    commands_->GeneralInfoCancelled();
  }
  updateCommandUi();
}

void CMainFrame::OnLoadTestSet() {
  // Cancel leaves the loaded set alone, No goes straight to the choice of file, and Yes offers the
  // save dialog first.
  if (doc_->TestSetChanged()) {
    auto answer = prompter_->ask(Prompter::Icon::Question, "Kivo",
                                 "Do you want to save the changes to the Test Set XML file?",
                                 Prompter::Buttons::YesNoCancel);
    if (answer == Prompter::Answer::Cancel) return;
    if (answer == Prompter::Answer::Yes) OnSaveTestSetAs();
  }
  std::string path;
  if (!prompter_->openFile({doc_->GeneralInfo().testSetFilename, "tfx",
                            "Test Features XML (*.tfx)|*.tfx|All Files (*.*)|*.*||", false},
                           path))
    return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  doc_->LoadTestSet(path);
  QApplication::restoreOverrideCursor();
}

// False means that the operator cancelled the file dialog or that the document reported a failed
// save. closeEvent passes this result on to CloseQuestions.
bool CMainFrame::OnSaveTestSetAs() {
  std::string path;
  if (!prompter_->saveFile(
          {doc_->GeneralInfo().testSetFilename, "tfx", "Test XML File (*.tfx)|*.tfx||", true},
          path))
    return false;
  return doc_->SaveTestSetAs(path);
}

void CMainFrame::OnSaveLogResults() {
  std::string path;
  if (prompter_->saveFile({doc_->Settings().logResultsFilePath, "rtf",
                           "Rich Text File (*.rtf)|*.rtf|All Files (*.*)|*.*||", true},
                          path))
    doc_->SaveLogResults(path);
}

void CMainFrame::OnSaveRequirementsResults() {
  std::string path;
  if (prompter_->saveFile({doc_->Settings().reqResultsFilePath, "rtf",
                           "Rich Text File (*.rtf)|*.rtf|All Files (*.*)|*.*||", true},
                          path))
    doc_->SaveRequirementsResults(path);
}

// The question is handed over as a callback, so the document decides whether it is asked.
// AbortRequested then tells the outcome; the handler's pause marks are cleared only if an abort is
// really under way, and a refusal leaves a paused run marked as paused.
void CMainFrame::OnAbort() {
  doc_->Abort([this] {
    return prompter_->ask(Prompter::Icon::Information, "Kivo",
                          "You have chosen to abort the tests in process.\n Do you want to abort?",
                          Prompter::Buttons::YesNo) == Prompter::Answer::Yes;
  });
  if (doc_->AbortRequested()) handler_->pausedByFailure = handler_->pausedAtPauseNode = false;
}

// Find Again skips the dialog as long as the remembered request can be used. Cancelling the dialog
// leaves that request untouched, because it is replaced only after OK.
void CMainFrame::OnFind(bool again) {
  if (!again || find.needsDialogForFindAgain()) {
    CFind dialog(find.remembered, this);
    if (!prompter_->runDialog(dialog)) return;
    find.remembered = dialog.request();
  }
  FindText();
}

void CMainFrame::FindText() {
  CLogWindow* window = logView->logWindow;
  QTextCursor cursor = window->textCursor();
  // The search gets the current selection along with the text, so it can go on from the previous
  // match. Offsets in toPlainText agree with cursor positions, since a block end counts as one
  // character in both.
  LogFind::Result result = LogFind::find(window->toPlainText(), cursor.selectionStart(),
                                         cursor.selectionEnd(), find.remembered);
  if (result.start < 0) {
    prompter_->tell(Prompter::Icon::Information, "Not Found",
                    LogFind::notFoundText(find.remembered.pattern).toStdString());
    return;
  }
  cursor.setPosition(result.start);
  // Moving with KeepAnchor selects the match: a start of 120 and a pattern of 5 characters select
  // 120 to 125. This relies on a match being as long as its pattern.
  cursor.setPosition(result.start + find.remembered.pattern.size(), QTextCursor::KeepAnchor);
  window->setTextCursor(cursor);
  window->ensureCursorVisible();
}

void CMainFrame::ShowTestInLog(const std::string& testName) {
  const CLogger& logger = doc_->Logger();
  size_t at = logger.FindLastTestStart(testName);
  if (at == std::string::npos) {
    prompter_->tell(Prompter::Icon::Information, CLogger::kNotFoundCaption,
                    CLogger::TestNotFoundText(testName));
    return;
  }
  // The logger counts UTF-8 bytes, the widget UTF-16 units. Converting the text before the test
  // and taking its length translates one into the other: a prefix of "é" and a line break is 3
  // bytes but offset 2. The window must hold the same text as WindowText for this to fit.
  logView->logWindow->showOffset(q(logger.WindowText().substr(0, at)).size());
}

void CMainFrame::OnHelpEntry(int index) {
  const auto& files = doc_->HelpFiles();
  // The index dates from when the menu was built, so it is checked against the list as it is now.
  if (index >= static_cast<int>(files.size())) return;
  HelpLocator locator(doc_->FsDirectory() + "/help");
  std::string path = locator.locate(files[index]);
  if (path.empty()) {
    prompter_->tell(Prompter::Icon::Warning, "Failed to Find File",
                    HelpLocator::notFoundText(files[index]));
    return;
  }
  showHelp(path);
}

void CMainFrame::showHelp(const std::string& page) { helpViewer->showPage(q(page)); }

// The dialog's edits reach the caller's form only on OK; after a cancel the form is as it was
// passed in.
bool CMainFrame::runPrompt(RunTimePromptForm& form) {
  CPrompt dialog(*prompter_, form, this);
  bool ok = prompter_->runDialog(dialog);
  if (ok) form = dialog.form();
  return ok;
}

// Gathers the state, lets CloseQuestions ask about it, and ignores the event if the answer is to
// stay. Nothing has been shut down by then, so the window and the worker carry on as before.
void CMainFrame::closeEvent(QCloseEvent* event) {
  CloseQuestions::State state;
  state.runState = doc_->GetRunState();
  state.generalInfoChanged = commands_->GeneralInfoChanged();
  state.saveGixPrompt = doc_->Settings().saveGixPrompt;
  state.testSetChanged = doc_->TestSetChanged();
  state.lastGixPath = doc_->LastGixPath();
  CloseQuestions::Actions actions;
  actions.writeGeneralInfo = [this](const std::string& path) {
    bool written = doc_->WriteGeneralInfo(path);
    // Reported only after a successful write, so a failure does not count as saved.
    if (written) commands_->GeneralInfoSaved();
    return written;
  };
  actions.saveTestSetAs = [this] { return OnSaveTestSetAs(); };
  if (!CloseQuestions::ask(state, *prompter_, actions)) {
    event->ignore();
    return;
  }
  // Comes after the last point at which closing can be refused, because nothing here starts the
  // sink or the worker again.
  logView->sink->shutDown();
  doc_->StopWorkerOrEndProcess();
  event->accept();
}
