/*
 * Runs a message loop on a thread of its own: messages are posted to m_queue, ThreadMain takes
 * them one at a time and Dispatch turns them into calls on the run engine. Log messages, dialogs
 * and errors go out through the registered ViewSink pointers. A quit message ends the loop, after
 * which Stop or the destructor joins the thread.
 */
#include "CTaskMgr.h"

#include "CTestMgr.h"
#include "Core.h"
#include "KivoError.h"
#include "ViewSink.h"

// m_thread is declared last in the class, so the queue, the engine and the end flag exist before
// ThreadMain uses them.
CTaskMgr::CTaskMgr(RunnerDocument* document)
    : m_runEngine(std::make_unique<CTestMgr>(this, document)),
      m_thread(&CTaskMgr::ThreadMain, this) {}

CTaskMgr::~CTaskMgr() {
  if (!m_thread.joinable()) return;
  // The quit message ends a run in progress at its next look into the queue.
  m_queue.Post(TaskMessage::Quit());
  m_thread.join();
}

bool CTaskMgr::Stop(std::chrono::milliseconds grace) {
  if (!m_thread.joinable()) return true;
  m_queue.Post(TaskMessage::Quit());
  {
    std::unique_lock<std::mutex> lock(m_endMutex);
    // m_ended is tested under the lock, so a thread that finished before this wait is not missed.
    // After false the thread is still joinable, and the destructor would wait for it without a
    // limit.
    if (!m_endedSignal.wait_for(lock, grace, [this] { return m_ended; })) return false;
  }
  m_thread.join();
  return true;
}

void CTaskMgr::ThreadMain() {
  for (;;) {
    TaskMessage message = m_queue.WaitNext();
    if (message.id() == TaskMessageId::WM_TASK_QUIT) break;
    // One failed message is reported and the loop goes on; an exception leaving the thread
    // function would end the process.
    try {
      Dispatch(message);
    } catch (const std::exception& error) {
      ShowErrorBox(error.what());
    }
  }
  // Core was given a pointer to this object, so the callbacks are taken back before the thread
  // reports its end.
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

void CTaskMgr::Dispatch(const TaskMessage& message) {
  using Id = TaskMessageId;
  switch (message.id()) {
    case Id::WM_TASK_SET_LOG_CALLBACK:
      m_view = message.payload<TaskPayload::Window>().view;
      CoreSetHCICallback(&CTaskMgr::OnCoreLogMsg, this);
      m_callbacksRegistered = true;
      break;
    case Id::WM_TASK_SET_DIALOG_CALLBACK:
      m_dialogView = message.payload<TaskPayload::Window>().view;
      CoreSetHCIDialogCallback(&CTaskMgr::OnCoreShowDialog, this);
      m_callbacksRegistered = true;
      break;
    case Id::WM_TASK_RUN: {
      // A pause still queued behind the run wins; the run is dropped.
      const auto& run = message.payload<TaskPayload::RunRequest>();
      if (!m_queue.PeekId(Id::WM_TASK_PAUSE)) m_runEngine->Run(run.context, run.orbOptions);
      break;
    }
    case Id::WM_TASK_SINGLE_STEP: {
      const auto& step = message.payload<TaskPayload::RunRequest>();
      m_runEngine->SingleStep(step.context, step.orbOptions);
      break;
    }
    case Id::WM_TASK_PROMPT_ANSWER: {
      const auto& reply = message.payload<TaskPayload::PromptAnswer>();
      m_runEngine->PromptResults(reply.answer, reply.flags);
      break;
    }
    case Id::WM_TASK_PAUSE:
      // The reverse of the run case: a run queued behind this pause wins, and the pause is
      // dropped.
      if (!m_queue.PeekId(Id::WM_TASK_RUN)) m_runEngine->Pause();
      break;
    case Id::WM_TASK_ABORT:
      m_runEngine->Abort();
      break;
    case Id::WM_TASK_SET_PAUSE_ON_FAILURE:
      m_runEngine->SetPauseOnFailure(message.payload<TaskPayload::Switch>().on);
      break;
    case Id::WM_TASK_SET_DISABLE_PROMPT:
      m_runEngine->SetDisablePrompt(message.payload<TaskPayload::Switch>().on);
      break;
    case Id::WM_TASK_SET_DISABLE_PAUSE:
      m_runEngine->SetDisablePause(message.payload<TaskPayload::Switch>().on);
      break;
    case Id::WM_TASK_QUIT:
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

// Takes over message: it is deleted here when no view is registered, otherwise the shared pointer
// frees it.
void CTaskMgr::OnCoreLogMsg(CLogMsg* message, void* context) {
  auto* worker = static_cast<CTaskMgr*>(context);
  ViewSink* view = worker->m_view.load();
  if (!view) {
    delete message;
    return;
  }
  // Counted before the post; the other way round, the view could handle the message first and take
  // the count to -1.
  ++worker->m_pendingLogMessages;
  view->Post(ViewMessage::LogMessage(std::shared_ptr<CLogMsg>(message)));
}

void CTaskMgr::OnCoreShowDialog(const char* caption, const char* text, void* context) {
  auto* worker = static_cast<CTaskMgr*>(context);
  if (ViewSink* view = worker->m_dialogView.load())
    view->ShowDialog(caption ? caption : "", text ? text : "");
}
