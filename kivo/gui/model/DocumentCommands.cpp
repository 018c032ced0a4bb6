/*
 * Carries out the operator's commands on the document: filter level, log clearing, the Configure
 * sheet, the general information dialog and answering prompts ahead of a run. Dialog values are
 * copied out of the document or its settings, edited elsewhere and handed back to be compared with
 * the stored ones, so that work such as reparsing or telling the worker follows only where needed.
 * The log header is mostly not written directly: commands mark it due, and WriteHeaderIfDue writes
 * it later.
 */
#include "DocumentCommands.h"

#include <QSettings>
#include <unistd.h>

#include "CPromptNode.h"
#include "CTaskMgr.h"
#include "CTestCtrlDoc.h"
#include "CTestNode.h"
#include "CTestSession.h"
#include "GeneralInfoChecks.h"
#include "Prompter.h"
#include "PromptsBeforeRun.h"
#include "RunTimePromptForm.h"
#include "StationVersions.h"

DocumentCommands::DocumentCommands(CTestCtrlDoc& document, Prompter& prompter, OpenStore openStore)
    : doc_(document), prompter_(prompter), openStore_(std::move(openStore)) {}

// The new level must be stored before the log is shown again. The due header is cancelled before
// the views update, so that update can't bring a header with it.
void DocumentCommands::ChangeFilterLevel(const std::string& level) {
  doc_.Settings().filterLevel = level;
  doc_.ShowLogAgain();
  doc_.Logger().ShowFilterLevel(level);
  doc_.SetHeaderDue(false);
  if (updateAllViews) updateAllViews();
  doc_.PumpLog();
}

void DocumentCommands::ClearLog() {
  bool yes =
      prompter_.ask(Prompter::Icon::Question, CLogger::kClearLogCaption, CLogger::kClearLogQuestion,
                    Prompter::Buttons::YesNo) == Prompter::Answer::Yes;
  // The logger is called after a No as well and decides by the flag; its result tells whether the
  // header has to be written again.
  if (doc_.Logger().ClearLog(yes, doc_.LogStore())) WriteGeneralInfoHeader();
}

void DocumentCommands::WriteGeneralInfoHeader() {
  doc_.Logger().WriteGeneralInfoHeader(doc_.GeneralInfo(),
                                       StationVersions::collect(doc_.LibraryNames()));
}

void DocumentCommands::WriteHeaderIfDue() {
  if (!doc_.HeaderDue()) return;
  // Cleared first, so one request gives one header.
  doc_.SetHeaderDue(false);
  WriteGeneralInfoHeader();
}

ConfigureValues DocumentCommands::ConfigureFromSettings() const {
  const CSettings& s = doc_.Settings();
  ConfigureValues v;
  v.skipPauseNodes = s.disablePause;
  v.pauseOnFailure = s.pauseOnFailure;
  v.saveGixPrompt = s.saveGixPrompt;
  v.saveTfxPrompt = s.saveTfxPrompt;
  // The sheet has a single choice for two settings: with prompting disabled it shows 4, whatever
  // mode is stored in defaultPrompt.
  v.promptingChoice = s.disablePrompt ? 4 : s.defaultPrompt;
  v.disableDependencies = s.disableDependencies;
  v.sortChoice = s.sortByStatus;
  v.requirementsSummary = s.writeRequirements;
  v.colors = s.colors;
  return v;
}

// The worker has its own copy of some settings, so a change to one of these is posted to it, and
// an unchanged one causes no message.
void DocumentCommands::ApplyConfigure(const ConfigureValues& v) {
  CSettings& s = doc_.Settings();
  if (v.pauseOnFailure != s.pauseOnFailure) {
    s.pauseOnFailure = v.pauseOnFailure;
    doc_.Worker().Post(TaskMessage::PauseOnFailure(s.pauseOnFailure));
  }
  bool promptingDisabled = v.promptingChoice == 4;
  if (promptingDisabled != s.disablePrompt) {
    s.disablePrompt = promptingDisabled;
    doc_.Worker().Post(TaskMessage::DisablePrompt(s.disablePrompt));
  }
  // Choice 4 is stored here too: going from mode 1 to 4 sets disablePrompt, posts it, and then
  // makes defaultPrompt 4 and posts the run options.
  if (v.promptingChoice != s.defaultPrompt) {
    s.defaultPrompt = v.promptingChoice;
    doc_.PostRunOptions();  // also hands the worker's runner the new default mode
  }
  // A one-time action on the session's prompts, not a setting: ConfigureFromSettings leaves its
  // box unticked the next time.
  if (v.setAllPromptsToDefault) CTestSession::GetInstance()->SetPromptModes(3);
  if (v.skipPauseNodes != s.disablePause) {
    s.disablePause = v.skipPauseNodes;
    doc_.Worker().Post(TaskMessage::DisablePause(s.disablePause));
  }
  s.disableDependencies = v.disableDependencies;
  if (v.sortChoice != s.sortByStatus) {
    s.sortByStatus = v.sortChoice;
    doc_.Requirements().SetRequirementSortOrder(v.sortChoice);
  }
  s.writeRequirements = v.requirementsSummary;
  if (optionPanesChanged) optionPanesChanged();
  s.saveGixPrompt = v.saveGixPrompt;
  s.saveTfxPrompt = v.saveTfxPrompt;

  // Lines already shown have the old colours, so the window is emptied and the log read again from
  // the start. The new colours must be set before PumpLog, and the header is marked due because it
  // went with the window.
  if (v.colors != s.colors) {
    s.colors = v.colors;
    doc_.Logger().EmptyWindow();
    doc_.Logger().SetColours(s.colors);
    doc_.LogStore().SetCursor(0);
    doc_.SetHeaderDue(true);
    if (updateAllViews) updateAllViews();
    doc_.PumpLog();
  }
}

// Starts a new round of change tracking. The default path is written into the document itself, not
// only into the returned copy, so it stays there even if the dialog is cancelled.
CDocGeneralInfo DocumentCommands::GeneralInfoForDialog() {
  changedInDialog_ = false;
  CDocGeneralInfo& info = doc_.GeneralInfo();
  if (info.testSetFilename.empty())
    info.testSetFilename = GeneralInfoChecks::defaultTestSetPath(doc_.FsDirectory());
  return info;
}

void DocumentCommands::GeneralInfoConfirmed(const CDocGeneralInfo& values) {
  CDocGeneralInfo before = doc_.GeneralInfo();
  // A default path filled in by GeneralInfoForDialog compares equal when left alone, so the
  // unparsed tree is what makes the first OK load it.
  bool reparse = !doc_.TreeParsed();
  if (values != before) {
    changedInDialog_ = true;
    if (values.testSetFilename != before.testSetFilename) reparse = true;
  }
  // Gets the old and the new values, and runs before a test set is loaded.
  doc_.OrbState().OnGeneralInfoConfirmed(before, values);
  doc_.GeneralInfo() = values;
  if (reparse) {
    if (!values.testSetFilename.empty()) {
      doc_.LoadTestSet(values.testSetFilename);
    } else {
      doc_.NewTestSet();
    }
  }
  if (openStore_) {
    char cwd[4096];
    // If the working directory can't be read, the folder is stored as an empty text.
    std::string folder = getcwd(cwd, sizeof cwd) ? cwd : "";
    if (auto store = openStore_()) doc_.Settings().WriteGeneralInfoSettings(*store, folder);
  }
  GeneralInfoClosed();
}

// Nothing is loaded here; the operator is told why the tree is still empty, either for want of a
// file name or because the named file was never parsed.
void DocumentCommands::GeneralInfoCancelled() {
  if (doc_.GeneralInfo().testSetFilename.empty())
    prompter_.tell(Prompter::Icon::Information, "Kivo",
                   "You must select an xml test set file in order to display the test information "
                   "in the tree view.");
  else if (!doc_.TreeParsed())
    prompter_.tell(Prompter::Icon::Information, "Kivo",
                   "You must select the OK button from the General Information Dialog box to allow "
                   "the Test Set "
                   "XML file to be parsed into the test tree.");
  GeneralInfoClosed();
}

void DocumentCommands::GeneralInfoClosed() {
  // The first closing marks the header due even without changes, and later ones only after a
  // change.
  if (GeneralInfoChanged() || !shownOnce) {
    doc_.SetHeaderDue(true);
    shownOnce = true;
  }
  if (updateAllViews) updateAllViews();
}

bool DocumentCommands::GeneralInfoChanged() const {
  // The dialog's own flag covers changes confirmed since it was last opened, whatever the
  // document's flag says.
  return doc_.GeneralInfoChanged() || changedInDialog_;
}

int DocumentCommands::AskPromptsNow(const std::function<bool(RunTimePromptForm&)>& runPrompt) {
  int answered = 0;
  for (const PromptsBeforeRun::Use& use :
       PromptsBeforeRun::UsedBySelectedTests(CTestSession::GetInstance()->GetRoot())) {
    CPromptNode& prompt = *use.prompt;
    RunTimePromptForm::Request request;
    // One prompt can serve several tests; the first selected one that uses it is named in the
    // form.
    request.runningNodeName = use.firstTest->GetName();
    request.variable = prompt.GetName();
    request.statement = prompt.GetStatement();
    request.defaultValue = prompt.GetDefault();
    request.value = prompt.GetValue();
    request.answeredBefore = prompt.GetAnswered();
    // The point of answering now: every run takes the answer, unless the operator picks a mode
    // that asks again.
    request.showPromptMode = CPromptNode::ONCE_FOR_ALL_RUNS;
    request.promptingDisabled = doc_.Settings().disablePrompt;
    request.beforeRun = true;
    RunTimePromptForm form = RunTimePromptForm::fromRequest(request);
    // Cancelling one prompt ends the round, but the answers given before it stay stored and are
    // counted in the result.
    if (!runPrompt(form)) break;
    // The test set counts as changed only when StoreAnswer reports it, while the answer is logged
    // either way.
    if (PromptsBeforeRun::StoreAnswer(prompt, form.answer, form.answerFlags()))
      doc_.SetTestSetChanged();
    doc_.Logger().WritePromptValue(prompt.GetName(), form.answer);
    ++answered;
  }
  return answered;
}
