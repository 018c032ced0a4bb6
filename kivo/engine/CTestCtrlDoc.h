#pragma once
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CDocGeneralInfo.h"
#include "CLogMsgs.h"
#include "CLogPump.h"
#include "CLogger.h"
#include "COrbInitState.h"
#include "CReqTreeModel.h"
#include "CSettings.h"
#include "CTestLibraries.h"
#include "GeneralInfoRecord.h"
#include "RunProgress.h"
#include "RunState.h"
#include "RunnerDocument.h"

class CLogReqMsg;
class CTaskMgr;
class DocumentHost;
class QSettings;
class ViewSink;

// The hub of the test manager: general information, settings, run state, the loaded test set and
// its libraries, the log store and the requirements tree. It owns the worker and reaches it only by
// thread messages. Everything here runs on the user-interface thread, except the two
// RunnerDocument operations, which the worker calls.
class CTestCtrlDoc : public RunnerDocument {
 public:
  // Reads the settings from the store, starts the worker and hands it the run options.
  CTestCtrlDoc(DocumentHost& host, std::unique_ptr<QSettings> store);
  // Writes "Test Features" and "Message Color"; the worker ends first.
  ~CTestCtrlDoc() override;

  // ---- Exit
  // How long a worker asked to stop at exit may take before it counts as blocked.
  static constexpr std::chrono::milliseconds kWorkerStopGrace{3000};
  // The program is ending: the worker is asked to stop and given kWorkerStopGrace (scaled). A
  // worker still inside a node then is blocked in a call to a radio that stopped answering, which
  // the operator chose not to wait for: the settings are written, the reason is logged, and the
  // process ends here. Returns only when the worker stopped.
  void StopWorkerOrEndProcess();

  // ---- Test-set commands (the GUI asks its questions and file names first)
  // 0 on success, 1 on failure (reported in the log and with ShowError).
  int ParseTestDataXML(const std::string& path);
  void LoadTestSet(const std::string& path);
  void NewTestSet();
  // False when the file could not be written: reported, and the test set stays changed.
  bool SaveTestSetAs(const std::string& path);

  // ---- Run commands
  void Run();
  void SingleStep();
  void Pause();
  // Posts a pause at once, then asks; Yes aborts, No lets a running run go on.
  void Abort(const std::function<bool()>& operatorConfirms);
  void PostPromptAnswer(const std::string& value, uint32_t flags);
  // The log view hands its window to the worker, which registers Core's callbacks with it.
  void PostLogCallbackWindow(ViewSink* view);
  void PostDialogCallbackWindow(ViewSink* view);
  void PostRunOptions();

  // ---- Reports and summary
  bool SaveLogResults(const std::string& path);
  bool SaveRequirementsResults(const std::string& path);
  void DisplayTestSummary();

  // ---- General information
  // 0 on success; 1 when the file could not be read (reported, nothing changed).
  int LoadGeneralInfo(const std::string& path);
  // False when the file could not be written: reported, and the information stays changed.
  bool WriteGeneralInfo(const std::string& path);

  // ---- Log
  void AddLogText(const std::string& text);
  void AddLogLine(const std::string& text) { AddLogText(text); }
  void PumpLog();
  // Shows the stored log again from its start (after a change of the filter level): the window
  // and log.txt are emptied, and a batch still waiting is dropped, so that each holds the log once.
  void ShowLogAgain();
  void AddRequirementMessage(CLogReqMsg& message);
  void ShowError(const std::string& text);

  // ---- RunnerDocument, called on the worker thread
  int DefaultPromptMode() const override { return m_defaultPromptMode.load(); }
  void SetTestSetChanged() override { m_testSetChanged = true; }
  RunProgress* Progress() override { return &m_progress; }

  // ---- State the views read and write
  RunState::Value GetRunState() const { return m_runState; }
  // The handler of the worker's messages moves the run state on.
  RunState& State() { return m_runState; }
  bool TestSetChanged() const { return m_testSetChanged; }
  bool GeneralInfoChanged() const { return m_generalInfoChanged; }
  bool TreeParsed() const { return m_treeParsed; }
  bool TreeExists() const { return m_treeExists; }
  bool HeaderDue() const { return m_headerDue; }
  void SetHeaderDue(bool due) { m_headerDue = due; }
  const std::string& CurrentTestName() const { return m_currentTestName; }
  void SetCurrentTestName(const std::string& name) { m_currentTestName = name; }
  bool PauseRequested() const { return m_pauseRequested; }
  void ClearPauseRequested() { m_pauseRequested = false; }
  bool AbortRequested() const { return m_abortRequested; }
  bool AbortInProgress() const { return m_abortInProgress; }
  void ClearAbortFlags() { m_abortRequested = m_abortInProgress = false; }
  const std::vector<std::string>& LibraryNames() const { return m_libraryNames; }
  const std::vector<std::string>& HelpFiles() const { return m_helpFiles; }
  const std::vector<std::string>& HelpMenuTexts() const { return m_helpMenuTexts; }
  const std::string& LastGixPath() const { return m_lastGixPath; }
  void SetLastGixPath(const std::string& path) { m_lastGixPath = path; }
  const std::string& FsDirectory() const { return m_fsDirectory; }

  CSettings& Settings() { return m_settings; }
  CDocGeneralInfo& GeneralInfo() { return m_settings.generalInfo; }
  COrbInitState& OrbState() { return m_orbState; }
  CLogMsgs& LogStore() { return m_log; }
  CLogger& Logger() { return m_logger; }
  CReqTreeModel& Requirements() { return m_requirements; }
  CTaskMgr& Worker() { return *m_worker; }

 private:
  void ClearTestSet();
  void PostRun(bool singleStep);
  void ReportLoadError(const std::string& text);
  void WriteGeneralInfoSettings();
  // "Test Features", "Message Color" and the tests' times.
  void WriteSettings();

  DocumentHost& m_host;
  std::unique_ptr<QSettings> m_store;
  std::string m_fsDirectory;
  CSettings m_settings;
  std::atomic<int> m_defaultPromptMode{0};
  std::atomic<bool> m_testSetChanged{false};
  bool m_pauseRequested = false;
  bool m_abortRequested = false;
  bool m_abortInProgress = false;
  bool m_treeParsed = false;
  bool m_treeExists = false;
  bool m_headerDue = false;
  bool m_generalInfoChanged = false;
  std::string m_lastGixPath;
  std::vector<std::string> m_libraryNames;
  std::vector<std::string> m_helpFiles;
  std::vector<std::string> m_helpMenuTexts;
  CTestLibraries m_libraries;
  RunState m_runState;
  GeneralInfoRecord m_generalInfoRecord;
  CLogMsgs m_log;
  CLogPump m_pump;
  // While the run's summary is written, its lines are stored and shown together afterwards.
  bool m_logHeld = false;
  CLogger m_logger;
  CReqTreeModel m_requirements;
  COrbInitState m_orbState;
  RunProgress m_progress;
  std::string m_currentTestName;
  // Last, so that it starts after everything it may touch and ends before it.
  std::unique_ptr<CTaskMgr> m_worker;
};
