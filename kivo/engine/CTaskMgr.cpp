#include "CTaskMgr.h"

#include "CTestMgr.h"
#include "Core.h"
#include "KivoError.h"
#include "ViewSink.h"

CTaskMgr::CTaskMgr(RunnerDocument* document)
    : m_runEngine(std::make_unique<CTestMgr>(this, document)),
      m_thread(&CTaskMgr::ThreadMain, this) {}

CTaskMgr::~CTaskMgr() {
  if (!m_thread.joinable()) return;
  // The quit message ends a run in progress at its next look into the queue.
  m_queue.Post(TaskMessage{});
  m_thread.join();
}

bool CTaskMgr::Stop(std::chrono::milliseconds grace) {
  if (!m_thread.joinable()) return true;
  m_queue.Post(TaskMessage{});
  {
    std::unique_lock<std::mutex> lock(m_endMutex);
    if (!m_endedSignal.wait_for(lock, grace, [this] { return m_ended; })) return false;
  }
  m_thread.join();
  return true;
}

void CTaskMgr::ThreadMain() {
  for (;;) {
    TaskMessage message = m_queue.WaitNext();
    if (message.id == WM_TASK_QUIT) break;
    try {
      Dispatch(message);
    } catch (const std::exception& error) {
      ShowErrorBox(error.what());
    }
  }
  if (m_callbacksRegistered) {
    CoreSetHCICallback(nullptr, nullptr);
    CoreSetHCIDialogCallback(nullptr, nullptr);
  }
  {
    std::lock_guard<std::mutex> lock(m_endMutex);
    m_ended = true;
  }
  m_endedSignal.notify_all();
}

void CTaskMgr::Dispatch(TaskMessage& message) {
  switch (message.id) {
    case WM_TASK_SET_LOG_CALLBACK:
      m_view = message.view;
      CoreSetHCICallback(&CTaskMgr::OnCoreLogMsg, this);
      m_callbacksRegistered = true;
      break;
    case WM_TASK_SET_DIALOG_CALLBACK:
      m_dialogView = message.view;
      CoreSetHCIDialogCallback(&CTaskMgr::OnCoreShowDialog, this);
      m_callbacksRegistered = true;
      break;
    case WM_TASK_RUN:
      // A pause still queued behind the run wins; the run is dropped.
      if (!m_queue.PeekId(WM_TASK_PAUSE)) m_runEngine->Run(message.text, message.orbOptions);
      break;
    case WM_TASK_SINGLE_STEP:
      m_runEngine->SingleStep(message.text, message.orbOptions);
      break;
    case WM_TASK_PROMPT_ANSWER:
      m_runEngine->PromptResults(message.text, message.value);
      break;
    case WM_TASK_PAUSE:
      if (!m_queue.PeekId(WM_TASK_RUN)) m_runEngine->Pause();
      break;
    case WM_TASK_ABORT:
      m_runEngine->Abort();
      break;
    case WM_TASK_SET_PAUSE_ON_FAILURE:
      m_runEngine->SetPauseOnFailure(message.value != 0);
      break;
    case WM_TASK_SET_DISABLE_PROMPT:
      m_runEngine->SetDisablePrompt(message.value != 0);
      break;
    case WM_TASK_SET_DISABLE_PAUSE:
      m_runEngine->SetDisablePause(message.value != 0);
      break;
    default:
      break;
  }
}

void CTaskMgr::PostToView(ViewMessage message) {
  if (ViewSink* view = m_view.load()) view->Post(std::move(message));
}

void CTaskMgr::ShowErrorBox(const std::string& text) {
  if (ViewSink* view = m_view.load())
    view->ShowErrorBox("ERROR:  " + text + "\n Please exit KIVO.");
}

void CTaskMgr::OnCoreLogMsg(CLogMsg* message, void* context) {
  auto* worker = static_cast<CTaskMgr*>(context);
  ViewSink* view = worker->m_view.load();
  if (!view) {
    delete message;
    return;
  }
  ViewMessage posted;
  posted.id = WM_VIEW_LOG_MESSAGE;
  posted.logMessage.reset(message);
  ++worker->m_pendingLogMessages;
  view->Post(std::move(posted));
}

void CTaskMgr::OnCoreShowDialog(const char* caption, const char* text, void* context) {
  auto* worker = static_cast<CTaskMgr*>(context);
  if (ViewSink* view = worker->m_dialogView.load())
    view->ShowDialog(caption ? caption : "", text ? text : "");
}
