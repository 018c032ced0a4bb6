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
  using Id = ViewMessageId;
  CLogger& log = doc_.Logger();
  auto refresh = [this] {
    if (ui_.refreshTree) ui_.refreshTree();
  };
  switch (m.id()) {
    case Id::WM_VIEW_ORB_INIT_DONE: {
      const auto& done = m.payload<ViewPayload::Status>();
      log.WriteTestStatus(done.status == 0, done.at);
      doc_.OrbState().OnOrbInitDone(done.status);
      break;
    }
    case Id::WM_VIEW_NODE_STATUS_CHANGED:
      refresh();
      break;
    case Id::WM_VIEW_TEST_START: {
      const auto& start = m.payload<ViewPayload::TestStart>();
      log.WriteTestStart(start.name, start.parameters, start.at);
      doc_.SetCurrentTestName(start.name);
      refresh();
      break;
    }
    case Id::WM_VIEW_TEST_RESULT: {
      const auto& result = m.payload<ViewPayload::Status>();
      log.WriteTestStatus(result.status == 0, result.at);
      refresh();
      if (doc_.PauseRequested()) {
        log.WriteButton("Pause Button");
        doc_.ClearPauseRequested();
      }
      break;
    }
    case Id::WM_VIEW_RUN_COMPLETE:
      OnRunComplete(m.payload<ViewPayload::RunComplete>().failed,
                    m.payload<ViewPayload::RunComplete>().devicesLeft);
      break;
    case Id::WM_VIEW_PAUSED:
      doc_.State().WorkerPaused();
      break;
    case Id::WM_VIEW_FAILURE_PAUSE:
      log.WriteFailurePause();
      prompter_.tell(Prompter::Icon::Information, CLogger::kFailurePauseCaption,
                     CLogger::kFailurePauseBox);
      pausedByFailure = true;
      break;
    case Id::WM_VIEW_PAUSE_NODE:
      log.WritePauseNode();
      pausedAtPauseNode = true;
      break;
    case Id::WM_VIEW_UNDEFINED_VARIABLE: {
      const auto& undefined = m.payload<ViewPayload::UndefinedVariable>();
      undefinedVariableSeen = true;
      log.WriteUndefinedVariable(undefined.testName, undefined.parameters);
      prompter_.tell(Prompter::Icon::Error, "Undefined Variable in Test Parameter",
                     "Test name:    " + undefined.testName +
                         " \nParameters:   " + undefined.parameters +
                         " \n\nUndefined var value in the parameter string. \n");
      break;
    }
    case Id::WM_VIEW_PROMPT_REQUEST:
      OnPromptRequest(m.payload<ViewPayload::Prompt>().request);
      break;
    case Id::WM_VIEW_TEST_LOOPING: {
      const auto& looping = m.payload<ViewPayload::TestLooping>();
      log.WriteTestLooping(looping.name, looping.loopIndex, looping.loopCount);
      break;
    }
    case Id::WM_VIEW_SECTION_LOOPING:
      log.WriteSectionLooping(m.payload<ViewPayload::SectionLooping>().text);
      break;
    case Id::WM_VIEW_LOG_MESSAGE: {
      doc_.Worker().LogMessageHandled();
      const auto& logged = m.payload<ViewPayload::LogMessage>();
      if (logged.message) OnLogMessage(*logged.message);
      break;
    }
  }
}

void ViewMessageHandler::OnRunComplete(bool failed, const std::string& devicesLeft) {
  CLogger& log = doc_.Logger();
  // The run's last line, after its summary: a warning, which no filter level hides.
  const auto writeDevicesLeft = [&] {
    if (!devicesLeft.empty()) doc_.AddLogText(log.TimeStamp() + "WRN: " + devicesLeft + "\n\n");
  };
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
    doc_.State().RunCompleted();
    if (ui_.refreshTree) ui_.refreshTree();
    writeDevicesLeft();
    prompter_.tell(Prompter::Icon::Information, CLogger::kRunCompleteCaption,
                   log.RunCompleteBoxText(failed));
    if (ui_.requirementsChanged) ui_.requirementsChanged();
    return;
  } else {
    doc_.ClearAbortFlags();
    abortFromPrompt_ = false;
  }
  doc_.DisplayTestSummary();
  doc_.State().RunCompleted();
  writeDevicesLeft();
  // The summary put the loop counters back; an aborted run must not leave "(1/2)" behind.
  if (ui_.refreshTree) ui_.refreshTree();
  if (ui_.requirementsChanged) ui_.requirementsChanged();
}

void ViewMessageHandler::OnPromptRequest(const PromptRequest& request) {
  promptOpen = true;
  doc_.State().PromptShown();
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
    doc_.Worker().Post(TaskMessage::Abort());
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
