#pragma once
// The main window: menus, tool bar with the filter combo box, status bar, and the splitter with
// the tree view on the left and the log on the right. It is the document's host and carries
// out the commands of the File, View, Run, Options and Help menus.

#include <QMainWindow>
#include <QSettings>
#include <map>
#include <memory>

#include "DocumentHost.h"
#include "LogFind.h"
#include "MenuEnabling.h"
#include "QtPrompter.h"

class CConfigureSheet;
class CDoubleTreeView;
class CHelpViewer;
class CStatusBarGray;
class CTestCtrlDoc;
class CTestFeaturesView;
class DocumentCommands;
class QComboBox;
class QMenu;
class QSettings;
class QSplitter;
class ViewMessageHandler;
struct RunTimePromptForm;

class CMainFrame : public QMainWindow, public DocumentHost {
  Q_OBJECT
 public:
  // prompter: who answers the boxes and dialogs (the operator when null).
  explicit CMainFrame(Prompter* prompter = nullptr, std::unique_ptr<QSettings> store = nullptr);
  ~CMainFrame() override;

  // The end of start-up: the option panes, then the general-information dialog.
  void Start();

  // DocumentHost
  void ShowError(const std::string& text) override;
  void RefreshTree() override;
  void ClearTestTree() override;
  void UpdateAllViews() override;
  void HelpEntriesChanged() override;

  void execute(Command command);
  QAction* action(Command command) const { return actions_.at(command); }
  void updateCommandUi();
  void applyMenuTable(bool menuOpen);
  void setFilterLevel(int index);

  CTestCtrlDoc& document() { return *doc_; }
  DocumentCommands& commands() { return *commands_; }
  ViewMessageHandler& viewHandler() { return *handler_; }
  Prompter& prompter() { return *prompter_; }

  CDoubleTreeView* treeView;
  CTestFeaturesView* logView;
  CStatusBarGray* statusPanes;
  QComboBox* filterCombo;
  QSplitter* splitter;
  QMenu* helpMenu;
  CConfigureSheet* configureSheet;
  CHelpViewer* helpViewer;
  LogFind find;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildActions();
  void buildMenus();
  QAction* add(Command command, const char* text, const QList<QKeySequence>& keys = {});
  void OnGeneralInfo();
  void OnLoadTestSet();
  bool OnSaveTestSetAs();
  void OnSaveLogResults();
  void OnSaveRequirementsResults();
  void OnAbort();
  void OnFind(bool again);
  void FindText();
  void ShowTestInLog(const std::string& testName);
  void OnHelpEntry(int index);
  void showHelp(const std::string& page);
  bool runPrompt(RunTimePromptForm& form);
  void UpdateOptionPanes();
  // The run's progress in the status bar and the test under way marked in the tree.
  void ShowProgress();
  // A verdict came since the requirements tree was last brought up to date.
  bool requirementsStale_ = false;

  QtPrompter operatorPrompter_;
  Prompter* prompter_;
  std::map<Command, QAction*> actions_;
  QList<QAction*> helpEntryActions_;
  QAction* problemReportAction_ = nullptr;
  std::unique_ptr<CTestCtrlDoc> doc_;
  std::unique_ptr<DocumentCommands> commands_;
  std::unique_ptr<ViewMessageHandler> handler_;
  bool closing_ = false;
  bool runShown_ = false;
};
