/*
 * Joins the loaded test set, the settings, the log and the worker thread behind the commands of
 * the user interface. Loading a set parses its XML, reloads the test libraries and compares the
 * tree with what they offer. Run commands are posted as messages, so the tests execute on the
 * worker thread, while m_runState follows what was posted. Log text is first stored in m_log and
 * then shown by PumpLog, which lets a long summary be held back and shown in batches.
 */
#include "CTestCtrlDoc.h"

#include <QSettings>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "CSectionNode.h"
#include "CTaskMgr.h"
#include "CTestDataXml.h"
#include "CTestNode.h"
#include "CTestSession.h"
#include "Core.h"
#include "DocumentHost.h"
#include "KivoError.h"
#include "KivoPaths.h"
#include "PromptsBeforeRun.h"
#include "TaskMessage.h"
#include "WaitScale.h"

namespace {

const char* const kPhantomSection = "Phantoms";
const char* const kPhantomSectionText =
    "Tests in a loaded DLL that registered requirements, but do not appear in the test tree XML.";
const char* const kPhantomTestText =
    "Uknown test that exists in a loaded DLL and registers requirements, but did not appear in the "
    "test tree XML.";

}  // namespace

// Members are initialised in declaration order, so m_fsDirectory must be declared before
// m_settings and m_logger, which use it. The settings are read before PostRunOptions, because that
// sends their values to the new worker. The store may be null: the defaults then stay in force and
// no settings are saved.
CTestCtrlDoc::CTestCtrlDoc(DocumentHost& host, std::unique_ptr<QSettings> store)
    : m_host(host),
      m_store(std::move(store)),
      m_fsDirectory(KivoPaths::FsDirectory()),
      m_settings(m_fsDirectory),
      m_logger(m_fsDirectory, [this](const std::string& text) { AddLogText(text); }) {
  TestTimes times;
  if (m_store) {
    m_settings.ReadSettings(*m_store);
    times.Load(*m_store);
  }
  times.LoadShipped(m_fsDirectory + "/XML");
  m_progress.SetTimes(std::move(times));
  m_logger.SetColours(m_settings.colors);
  m_worker = std::make_unique<CTaskMgr>(this);
  PostRunOptions();
  m_lastGixPath = m_fsDirectory + "/XML/*.gix";
  if (!KivoPaths::FsDirectoryFromEnvironment())
    AddLogText("KIVO_FS_DIRECTORY is not set; the station keeps its files in " + m_fsDirectory +
               "\n");
}

CTestCtrlDoc::~CTestCtrlDoc() {
  // The worker was given this document, so its thread has to be joined before the members go away.
  m_worker.reset();
  WriteSettings();
}

void CTestCtrlDoc::WriteSettings() {
  if (!m_store) return;
  m_settings.WriteSettings(*m_store);
  m_progress.Times().Save(*m_store);
}

// Returns when the worker ended within the grace time; otherwise it saves what it can and does not
// return.
void CTestCtrlDoc::StopWorkerOrEndProcess() {
  if (m_worker->Stop(scaledWait(kWorkerStopGrace))) return;
  const std::string text =
      "Kivo ended while a test was still waiting for an answer from the radio.";
  errLogWrite("Kivo", text.c_str());
  m_logger.AppendText(text + "\n");
  WriteSettings();
  // Times().Save runs after the sync inside CSettings::WriteSettings, and _Exit runs no destructor
  // that would flush the store, so it is synced once more.
  if (m_store) m_store->sync();
  // Nothing else may be torn down: the blocked thread still uses the tree, the document and Core.
  std::_Exit(0);
}

void CTestCtrlDoc::ShowError(const std::string& text) { m_host.ShowError(text); }

void CTestCtrlDoc::ReportLoadError(const std::string& text) {
  {
    // Destroyed at the end of the inner block, so its destructor has run before the error is
    // shown.
    CResultsString results;
    results << CLogMsg::ERR << "XML parsing error occurred.\n" << text << "\n";
  }
  ShowError(text);
}

// Returns 0 on success and 1 after a KivoError has been reported. The file is parsed before the
// libraries are touched, so one that cannot be parsed leaves them loaded. Tests missing from the
// factory are listed for the operator but do not make the load fail.
int CTestCtrlDoc::ParseTestDataXML(const std::string& path) {
  try {
    CTestDataXml* xml = CTestDataXml::GetInstance();
    xml->ParseTestSet(path);
    const std::vector<std::string> libraries = xml->GetLibraryNames();

    // The registries are emptied before the new libraries load; done afterwards, this would wipe
    // out what they had just registered.
    clearReqTestNames();
    reqTestClear();
    clearAllTests();
    // Noted before the unload, which can change the answer; the ORB state is told only when there
    // was something to unload.
    const bool hadLibraries = !m_libraries.Names().empty();
    m_libraries.UnloadAll();
    if (hadLibraries) m_orbState.OnOrbStopped();
    m_libraryNames = libraries;
    for (const std::string& name : libraries) {
      // Set before Load, so the name already fits for code that runs while the library is loading.
      setLibraryName(name);
      m_libraries.Load(name);
    }
    xml->GetHelpFiles(m_helpFiles, m_helpMenuTexts);
    m_host.HelpEntriesChanged();

    CTestSession* session = CTestSession::GetInstance();
    CSectionNode* root = session->GetRoot();
    PromptsBeforeRun::ApplyStationAnswers(root, m_settings.promptAnswers);
    if (root) {
      std::string missing;
      // Reading up to the empty key also ends the walk inside the root, so the next one starts
      // from the beginning.
      for (std::string key = root->GetTestKeyText(); !key.empty(); key = root->GetTestKeyText())
        if (!factoryTestNameCheck(key)) missing += key + "\r\n";
      if (!missing.empty())
        ShowError(
            "These tests appear in the test tree but do not exist in the test factory:   \r\n"
            "Test name format shown is \"DLL - TestName\"\r\n\r\n" +
            missing);
    }

    // Looks for tests that registered requirements but are not in the tree. The counts decide
    // whether the search is made: 5 registered against 5 test nodes goes in, 4 against 5 does not.
    if (testReqGetCount() >= CTestNode::Count()) {
      try {
        CSectionNode* phantoms =
            session->AddChildSection(root, nullptr, kPhantomSection, kPhantomSectionText, 1);
        // GetNextRunNode skips an unselected section, so phantom tests do not run until they are
        // checked.
        phantoms->SetCheckState(CConfigNode::UNSELECTED);
        const std::string library = libraries.empty() ? std::string() : libraries.front();
        testReqResetCurrent();
        std::string name;
        while (testReqGetNext(name)) {
          // Starting from phantoms searches the nodes before it and leaves out the phantom section
          // itself. The search goes by name alone, so the type is checked too: a section of that
          // name does not stand for the test.
          CConfigNode* found = root->FindNodeReverse(name, phantoms);
          if (found && found->GetNodeType() == CConfigNode::TEST) continue;
          CTestNode* test =
              session->AddChildTest(phantoms, nullptr, name, library, kPhantomTestText, "", "", 1);
          test->SetCheckState(CConfigNode::UNSELECTED);
        }
        root->SetChecksAbove();
      } catch (const KivoError&) {
        ShowError("CTestCtrlDoc::ParseTestDataXML():  Invalid Node Pointer(1)");
      }
    }
    return 0;
  } catch (const KivoError& error) {
    ReportLoadError(error.what());
    return 1;
  }
}

// LoadTestSet comes here after a failed parse, NewTestSet before it builds an empty tree. The
// shown tree is cleared even when DeleteRoot throws.
void CTestCtrlDoc::ClearTestSet() {
  m_runState.TestSetCleared();
  m_treeExists = false;
  try {
    CTestSession::GetInstance()->DeleteRoot();
  } catch (const KivoError& error) {
    ShowError(error.what());
  }
  m_host.ClearTestTree();
}

void CTestCtrlDoc::WriteGeneralInfoSettings() {
  if (!m_store) return;
  std::error_code ignored;
  m_settings.WriteGeneralInfoSettings(*m_store, std::filesystem::current_path(ignored).string());
}

// The path becomes the current test set name before parsing, so it is kept even when the load
// fails. A failed parse clears the set, so that no half-built tree can be run, and the general
// information is written to the store only after a good one.
void CTestCtrlDoc::LoadTestSet(const std::string& path) {
  if (path != GeneralInfo().testSetFilename) {
    GeneralInfo().testSetFilename = path;
    m_headerDue = true;
  }
  if (ParseTestDataXML(path) != 0) {
    ClearTestSet();
  } else {
    m_treeExists = m_treeParsed = true;
    m_runState.TestSetLoaded();
    m_requirements.RebuildRequirementsTree();
    WriteGeneralInfoSettings();
  }
  m_testSetChanged = false;
  m_host.UpdateAllViews();
}

void CTestCtrlDoc::NewTestSet() {
  ClearTestSet();
  // The new set has no file name until it is saved or another name is loaded.
  GeneralInfo().testSetFilename.clear();
  m_headerDue = true;
  try {
    CTestSession* session = CTestSession::GetInstance();
    session->AddRootSection("Root", "", 1);
    session->SetXmlVersion(1.0);
    session->SetDocTypeKeyword("SYSTEM");
    session->SetDocTypeName("root");
    session->SetSystemId("testtree.dtd");
  } catch (const KivoError& error) {
    ShowError(error.what());
  }
  m_treeExists = m_treeParsed = true;
  m_runState.TestSetLoaded();
  m_host.UpdateAllViews();
}

bool CTestCtrlDoc::SaveTestSetAs(const std::string& path) {
  try {
    CTestSession::GetInstance()->SaveTestSet(path, *CTestDataXml::GetInstance());
  } catch (const KivoError& error) {
    // The changes are not on disk: say so, and keep them marked as unsaved.
    errLogWrite("XML Parse", error.what());
    ShowError(error.what());
    return false;
  }
  // Reached only when the file has been written, so a failed save does not rename the set.
  GeneralInfo().testSetFilename = path;
  m_headerDue = true;
  m_testSetChanged = false;
  m_host.UpdateAllViews();
  WriteGeneralInfoSettings();
  return true;
}

// Shared by Run and SingleStep. In the LOADED state this is a fresh start: nodes, progress plan
// and requirement results are reset. In other states the tree is left alone, so the walk goes on
// from the cursors kept in the sections.
void CTestCtrlDoc::PostRun(bool singleStep) {
  if (singleStep)
    m_logger.WriteButton("Single Step Button");
  else if (m_runState <= RunState::RUNNING)
    m_logger.WriteButton("Run Button");
  else
    m_logger.WriteButton("Continue Button");

  const std::string options = m_orbState.OptionsForRun(GeneralInfo());
  if (m_runState == RunState::LOADED) {
    try {
      CTestSession::GetInstance()->ResetNodes();
      // Follows ResetNodes, so the plan is made on a tree without the results of the last run.
      m_progress.Plan(CTestSession::GetInstance()->GetRoot(), RunProgress::Clock::now());
      m_host.RefreshTree();
      m_requirements.ResetRequirementStatuses();
      resetAllReqUsage();
    } catch (const KivoError& error) {
      ShowError(error.what());
    }
  }
  // Changed before the message goes out, so the state is already right when the worker begins to
  // answer.
  m_runState.RunPosted();
  std::optional<std::string> orbOptions;
  // Empty options are sent as an absent value and not as empty text.
  if (!options.empty()) orbOptions = options;
  m_worker->Post(singleStep ? TaskMessage::SingleStep(GeneralInfo().context, orbOptions)
                            : TaskMessage::Run(GeneralInfo().context, orbOptions));
}

void CTestCtrlDoc::Run() { PostRun(false); }

void CTestCtrlDoc::SingleStep() { PostRun(true); }

void CTestCtrlDoc::Pause() {
  m_pauseRequested = true;
  m_runState.StopPosted();
  m_worker->Post(TaskMessage::Pause());
}

void CTestCtrlDoc::Abort(const std::function<bool()>& operatorConfirms) {
  // Taken before the question is asked, because it decides whether a declined abort has to resume
  // the run and is what AbortDeclined restores from.
  const RunState::Value remembered = m_runState;
  // The worker stops after the current test while the operator reads the question.
  m_worker->Post(TaskMessage::Pause());
  if (operatorConfirms()) {
    m_abortRequested = true;
    m_runState.StopPosted();
    m_worker->Post(TaskMessage::Abort());
    m_abortInProgress = true;
  } else {
    // A bare run: the worker continues where it paused.
    if (remembered == RunState::RUNNING)
      m_worker->Post(TaskMessage::Run(std::nullopt, std::nullopt));
    m_runState.AbortDeclined(remembered);
  }
}

void CTestCtrlDoc::PostPromptAnswer(const std::string& value, uint32_t flags) {
  m_worker->Post(TaskMessage::PromptAnswer(value, flags));
  // The answer lets the waiting run go on, so the state is set as for a posted run.
  m_runState.RunPosted();
}

void CTestCtrlDoc::PostLogCallbackWindow(ViewSink* view) {
  m_worker->Post(TaskMessage::LogCallback(view));
}

void CTestCtrlDoc::PostDialogCallbackWindow(ViewSink* view) {
  m_worker->Post(TaskMessage::DialogCallback(view));
}

// The switches travel as messages because the engine works on the worker thread. A later change in
// m_settings does not reach the worker until this is called again.
void CTestCtrlDoc::PostRunOptions() {
  m_defaultPromptMode = m_settings.defaultPrompt;
  m_worker->Post(TaskMessage::PauseOnFailure(m_settings.pauseOnFailure));
  m_worker->Post(TaskMessage::DisablePrompt(m_settings.disablePrompt));
  m_worker->Post(TaskMessage::DisablePause(m_settings.disablePause));
}

// The path is remembered only after a successful save; without a store it lasts as long as this
// object.
bool CTestCtrlDoc::SaveLogResults(const std::string& path) {
  try {
    m_logger.SaveLog(path);
  } catch (const KivoError& error) {
    ShowError(error.what());
    return false;
  }
  m_settings.logResultsFilePath = path;
  if (m_store) m_settings.WriteLogResultsFilePath(*m_store, path);
  return true;
}

bool CTestCtrlDoc::SaveRequirementsResults(const std::string& path) {
  try {
    m_requirements.SaveReport(path, GeneralInfo().testSetFilename);
  } catch (const KivoError& error) {
    ShowError(error.what());
    return false;
  }
  m_settings.reqResultsFilePath = path;
  if (m_store) m_settings.WriteReqResultsFilePath(*m_store, path);
  return true;
}

// GetNextOnce ignores loop counts, so a test in a section that loops 3 times gets one line. An
// unexpected status is shown as an error and the walk goes on; an unknown one ends the summary
// before its totals.
void CTestCtrlDoc::DisplayTestSummary() {
  // A line per test: shown one by one, a long run's summary held the window for many seconds
  // after its last test. The pump shows the lines in batches once they are all stored.
  m_logHeld = true;
  struct Release {
    CTestCtrlDoc& document;
    // Being a destructor, it also runs on the early return below, so the log cannot stay held.
    ~Release() {
      document.m_logHeld = false;
      document.PumpLog();
    }
  } release{*this};
  CTestSession* session = CTestSession::GetInstance();
  // The sections keep their cursors from earlier walks, so they are rewound first; otherwise the
  // summary could start in the middle.
  session->ResetLoops();
  int executed = 0, passed = 0, failed = 0;
  for (CConfigNode* node = session->GetNextOnce(); node; node = session->GetNextOnce()) {
    const char* error = nullptr;
    bool endSummary = false;
    switch (node->GetStatus()) {
      case CConfigNode::NOT_RUN:
        break;
      case CConfigNode::PASSED:
        ++executed;
        ++passed;
        m_logger.WriteSummaryLine(node->GetName(), "PASSED", false);
        break;
      case CConfigNode::FAILED: {
        if (node->GetNodeType() != CConfigNode::TEST) {
          error = "CTestCtrlDoc::DisplayTestSummary():  Invalid Node Pointer";
          break;
        }
        ++executed;
        ++failed;
        const unsigned long code = static_cast<CTestNode*>(node)->GetErrorCode();
        char head[64];
        // Code 5 prints as 0x00000005. Even with 16 digits the text has 48 characters, so it fits
        // into head.
        std::snprintf(head, sizeof head, "        ErrorCode:  0x%08lX \n        ", code);
        m_logger.WriteSummaryLine(node->GetName(),
                                  head + getStatusString(static_cast<uint32_t>(code)), false);
        break;
      }
      case CConfigNode::RUNNING:
        error = "CTestCtrlDoc::DisplayTestSummary():  Running Node Status for test summary.";
        break;
      case CConfigNode::PARTLY_RUN:
        error = "CTestCtrlDoc::DisplayTestSummary():  Incomplete Node Status for test summary.";
        break;
      case CConfigNode::NOTHING_TO_REPORT:
        error = "CTestCtrlDoc::DisplayTestSummary():  Prompts Node Status for test summary.";
        break;
      case CConfigNode::NEXT_TO_RUN:
        error = "CTestCtrlDoc::DisplayTestSummary():  NextTest Node Status for test summary.";
        break;
      default:
        error = "CTestCtrlDoc::DisplayTestSummary():  Invalid Node Status for test summary.";
        endSummary = true;
    }
    if (error) ShowError(error);
    if (endSummary) return;
  }
  m_logger.WriteSummaryLine("", "", true);
  m_logger.WriteSummaryTotals(CTestNode::Count(), executed, passed, failed);
  std::string summary;
  m_requirements.GetRequirementsSummary(summary, m_settings.writeRequirements);
  AddLogText(summary);
}

// Returns 0 on success and 1 after a reported error. The file is read into a copy, so a failed
// load leaves the held record and the present values as they were.
int CTestCtrlDoc::LoadGeneralInfo(const std::string& path) {
  GeneralInfoRecord record = m_generalInfoRecord;
  try {
    CTestDataXml::GetInstance()->ParseGeneralInfo(path, record);
  } catch (const KivoError& error) {
    ReportLoadError(error.what());
    return 1;
  }
  CDocGeneralInfo& info = GeneralInfo();
  const CDocGeneralInfo before = info;
  // A value the record does not hold is not counted as a difference.
  auto differs = [](const std::optional<std::string>& held, const std::string& current) {
    return held && *held != current;
  };
  if (differs(record.organization, info.organization) ||
      differs(record.operatorName, info.operatorName) ||
      differs(record.scaVersion, info.scaVersion) || differs(record.serialNumber, info.serialNo) ||
      differs(record.operatingSystem, info.operSystem) ||
      differs(record.processorType, info.processor) || differs(record.comment, info.comments) ||
      record.useEndpoint != info.useEndPoint || record.selectParams != info.useAdditionalParam)
    m_generalInfoChanged = true;
  if (differs(record.testTreePath, info.testSetFilename)) {
    // The tree in memory came from another file than the one now named, so it no longer counts as
    // parsed.
    m_treeParsed = false;
    m_generalInfoChanged = true;
  }

  // Starts from defaults, so a field the record does not hold ends at its default and does not
  // keep the present value.
  CDocGeneralInfo loaded;
  auto take = [](const std::optional<std::string>& held, std::string& into) {
    if (held) into = *held;
  };
  take(record.organization, loaded.organization);
  take(record.operatorName, loaded.operatorName);
  take(record.scaVersion, loaded.scaVersion);
  take(record.context, loaded.context);
  take(record.endpoint, loaded.endpoint);
  take(record.serialNumber, loaded.serialNo);
  take(record.operatingSystem, loaded.operSystem);
  take(record.processorType, loaded.processor);
  take(record.orb, loaded.orb);
  take(record.orbParam, loaded.additionalParam);
  take(record.testTreePath, loaded.testSetFilename);
  take(record.comment, loaded.comments);
  loaded.useEndPoint = record.useEndpoint;
  loaded.useAdditionalParam = record.selectParams;
  // Gets the old and the new values together, so it can tell what changed.
  m_orbState.OnGeneralInfoLoaded(before, loaded);
  info = loaded;
  m_generalInfoRecord = record;
  return 0;
}

// Builds the record from the present values, not from the one kept at the last load. The changed
// mark is cleared only after the file is written; on failure it stays set.
bool CTestCtrlDoc::WriteGeneralInfo(const std::string& path) {
  const CDocGeneralInfo& info = GeneralInfo();
  GeneralInfoRecord record;
  record.organization = info.organization;
  record.operatorName = info.operatorName;
  record.scaVersion = info.scaVersion;
  record.context = info.context;
  record.useEndpoint = info.useEndPoint;
  record.endpoint = info.endpoint;
  record.serialNumber = info.serialNo;
  record.operatingSystem = info.operSystem;
  record.processorType = info.processor;
  record.orb = info.orb;
  record.selectParams = info.useAdditionalParam;
  record.orbParam = info.additionalParam;
  record.testTreePath = info.testSetFilename;
  record.comment = info.comments;
  try {
    CTestDataXml::WriteGeneralInfo(path, record);
  } catch (const KivoError& error) {
    ShowError(error.what());
    return false;
  }
  m_generalInfoChanged = false;
  return true;
}

void CTestCtrlDoc::AddLogText(const std::string& text) {
  // Stored even while the log is held, so the text is not lost but only shown later.
  m_log.Add(text);
  if (!m_logHeld) PumpLog();
}

// With the cursor back at 0, the next PumpLog goes through the stored text again from the start.
// The unfinished batch is dropped first, because its lines are among those stored and would appear
// twice.
void CTestCtrlDoc::ShowLogAgain() {
  m_pump.DiscardBatch();
  m_logger.EmptyWindowAndFile();
  m_log.SetCursor(0);
}

void CTestCtrlDoc::PumpLog() {
  // m_worker can still be null here: the logger gets its callback in the constructor before the
  // worker is made.
  const bool pending = m_worker && m_worker->PendingLogMessages() > 0;
  m_pump.PumpLog(m_log, m_settings.filterLevel, pending,
                 [this](const std::string& text) { m_logger.AppendText(text); });
}

void CTestCtrlDoc::AddRequirementMessage(CLogReqMsg& message) {
  // Filled in before the message is passed on, so the result is booked under the test that is
  // current now.
  message.m_testName = m_currentTestName;
  m_requirements.OnRequirementResult(message);
}
