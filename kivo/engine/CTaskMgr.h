#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "TaskQueue.h"
#include "ViewMessage.h"

class CLogMsg;
class CTestMgr;
class RunnerDocument;
class ViewSink;

// The worker thread: runs every test, prompt and pause, so that the windows stay responsive.
// The user-interface side reaches it only through Post; it tells the view everything through
// the ViewSink that the set-log-callback message names.
class CTaskMgr {
 public:
  explicit CTaskMgr(RunnerDocument* document);
  // Ends the loop after the message being handled and joins the thread (unless Stop did).
  ~CTaskMgr();
  CTaskMgr(const CTaskMgr&) = delete;
  CTaskMgr& operator=(const CTaskMgr&) = delete;

  void Post(TaskMessage message) { m_queue.Post(std::move(message)); }
  // Asks the loop to end (a run ends at its next look into the queue, a prompt wait at once) and
  // waits at most grace. True when the thread ended and was joined; false when it is still inside
  // a node, that is, blocked in a call to a radio that stopped answering.
  bool Stop(std::chrono::milliseconds grace);
  TaskQueue& Queue() { return m_queue; }
  CTestMgr& RunEngine() { return *m_runEngine; }

  // Worker side: a window message to the view (dropped while no view is registered).
  void PostToView(ViewMessage message);
  void ShowErrorBox(const std::string& text);

  // Log messages posted and not yet handled by the view; the log pump waits while one is.
  int PendingLogMessages() const { return m_pendingLogMessages.load(); }
  // The view calls this for every 1378 it has handled.
  void LogMessageHandled() { --m_pendingLogMessages; }

 private:
  void ThreadMain();
  void Dispatch(const TaskMessage& message);
  static void OnCoreLogMsg(CLogMsg* message, void* context);
  static void OnCoreShowDialog(const char* caption, const char* text, void* context);

  TaskQueue m_queue;
  std::atomic<ViewSink*> m_view{nullptr};
  std::atomic<ViewSink*> m_dialogView{nullptr};
  std::unique_ptr<CTestMgr> m_runEngine;
  std::atomic<int> m_pendingLogMessages{0};
  bool m_callbacksRegistered = false;
  std::mutex m_endMutex;
  std::condition_variable m_endedSignal;
  bool m_ended = false;
  std::thread m_thread;
};
