#include "ViewMessageHandler.h"

#include <cstdio>
#include <memory>

#include "CLogReqMsg.h"
#include "CTaskMgr.h"
#include "CTestCtrlDoc.h"
#include "Prompter.h"
#include "WaitScale.h"

ViewMessageHandler::ViewMessageHandler(CTestCtrlDoc& document, Prompter& prompter, Ui ui)
    : doc_(document), prompter_(prompter), ui_(std::move(ui)) {}

void ViewMessageHandler::Handle(const ViewMessage& m) {
  CLogger& log = doc_.Logger();
  auto refresh = [this] {
    if (ui_.refreshTree) ui_.refreshTree();
  };
  switch (m.id) {
    case WM_VIEW_ORB_INIT_DONE:
      log.WriteTestStatus(m.status == 0);
      doc_.OrbState().OnOrbInitDone(m.status);
      break;
    case WM_VIEW_NODE_STATUS_CHANGED:
      refresh();
      break;
    case WM_VIEW_TEST_START:
      if (m.text) {
        log.WriteTestStart(m.name, *m.text);
        doc_.SetCurrentTestName(m.name);
      }
      refresh();
      break;
    case WM_VIEW_TEST_RESULT:
      log.WriteTestStatus(m.status == 0);
      refresh();
      if (doc_.PauseRequested()) {
        log.WriteButton("Pause Button");
        doc_.ClearPauseRequested();
      }
      break;
    case WM_VIEW_RUN_COMPLETE:
      OnRunComplete(m.status != 0);
      break;
    case WM_VIEW_PAUSED:
      doc_.SetRunState(CTestCtrlDoc::PAUSED);
      break;
    case WM_VIEW_FAILURE_PAUSE:
      log.WriteFailurePause();
      prompter_.tell(Prompter::Icon::Information, CLogger::kFailurePauseCaption,
                     CLogger::kFailurePauseBox);
      pausedByFailure = true;
      break;
    case WM_VIEW_PAUSE_NODE:
      log.WritePauseNode();
      pausedAtPauseNode = true;
      break;
    case WM_VIEW_UNDEFINED_VARIABLE: {
      undefinedVariableSeen = true;
      std::string parameters = m.text.value_or("");
      log.WriteUndefinedVariable(m.name, parameters);
      prompter_.tell(Prompter::Icon::Error, "Undefined Variable in Test Parameter",
                     "Test name:    " + m.name + " \nParameters:   " + parameters +
                         " \n\nUndefined var value in the parameter string. \n");
      break;
    }
    case WM_VIEW_PROMPT_REQUEST:
      if (m.prompt) OnPromptRequest(*m.prompt);
      break;
    case WM_VIEW_TEST_LOOPING:
      log.WriteTestLooping(m.name, m.loopIndex, m.loopCount);
      break;
    case WM_VIEW_SECTION_LOOPING:
      log.WriteSectionLooping(m.text.value_or(""));
      break;
    case WM_VIEW_LOG_MESSAGE:
      doc_.Worker().LogMessageHandled();
      if (m.logMessage) OnLogMessage(*m.logMessage);
      break;
    default:
      break;
  }
}

void ViewMessageHandler::OnRunComplete(bool failed) {
  CLogger& log = doc_.Logger();
  if (ui_.refreshTree) ui_.refreshTree();
  if (doc_.AbortRequested()) {
    log.WriteButton("Abort Button");
    log.WriteRunAborted();
    doc_.ClearAbortFlags();
    abortFromPrompt_ = false;
  } else if (undefinedVariableSeen) {
    log.WriteRunAborted();
    undefinedVariableSeen = false;
  } else if (!doc_.AbortInProgress() && !abortFromPrompt_) {
    log.WriteRunComplete(failed);
    doc_.DisplayTestSummary();
    doc_.SetRunState(CTestCtrlDoc::LOADED);
    if (ui_.refreshTree) ui_.refreshTree();
    prompter_.tell(Prompter::Icon::Information, CLogger::kRunCompleteCaption,
                   log.RunCompleteBoxText(failed));
    if (ui_.requirementsChanged) ui_.requirementsChanged();
    return;
  } else {
    doc_.ClearAbortFlags();
    abortFromPrompt_ = false;
  }
  doc_.DisplayTestSummary();
  doc_.SetRunState(CTestCtrlDoc::LOADED);
  // The summary put the loop counters back; an aborted run must not leave "(1/2)" behind.
  if (ui_.refreshTree) ui_.refreshTree();
  if (ui_.requirementsChanged) ui_.requirementsChanged();
}

void ViewMessageHandler::OnPromptRequest(const PromptRequest& request) {
  promptOpen = true;
  doc_.SetRunState(CTestCtrlDoc::BUSY);
  RunTimePromptForm::Request r;
  r.runningNodeName = request.runningNodeName;
  r.variable = request.variable;
  r.statement = request.statement;
  r.defaultValue = request.defaultValue;
  r.value = request.value;
  r.answeredBefore = request.answeredBefore;
  r.showPromptMode = request.showPromptMode;
  r.promptingDisabled = doc_.Settings().disablePrompt;
  RunTimePromptForm form = RunTimePromptForm::fromRequest(r);
  if (ui_.runPrompt && ui_.runPrompt(form)) {
    doc_.PostPromptAnswer(form.answer, form.answerFlags());
    doc_.Logger().WritePromptValue(request.variable, form.answer);
  } else {
    abortFromPrompt_ = true;
    pausedByFailure = pausedAtPauseNode = false;
    TaskMessage abort;
    abort.id = WM_TASK_ABORT;
    doc_.Worker().Post(std::move(abort));
    if (ui_.wait) ui_.wait(scaledWait(std::chrono::milliseconds(500)));
    doc_.Logger().WritePromptCancelled(request.variable, request.runningNodeName);
  }
  promptOpen = false;
}

void ViewMessageHandler::OnLogMessage(CLogMsg& message) {
  if (message.m_level == CLogMsg::REQ) {
    if (auto* req = dynamic_cast<CLogReqMsg*>(&message)) {
      // A list of ids ("OE0431, OE0432") gives one record per id with the same verdict.
      const std::string list = req->m_reqText;
      std::size_t at = 0;
      while (at < list.size()) {
        std::size_t begin = list.find_first_not_of(", ", at);
        if (begin == std::string::npos) break;
        std::size_t end = list.find_first_of(", ", begin);
        CLogReqMsg one(*req);
        one.m_reqText = list.substr(begin, end - begin);
        doc_.AddRequirementMessage(one);
        at = end;
      }
      if (ui_.requirementsChanged) ui_.requirementsChanged();
    }
    return;
  }
  if (message.m_level == CLogMsg::SYS) doc_.SetCurrentTestName(message.m_testName);
  doc_.AddLogText(message.getMsgText());
}
