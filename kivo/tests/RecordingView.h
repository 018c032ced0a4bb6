#pragma once
// A ViewSink that records what the worker posts, as short texts in posting order, and plays the
// operator: it answers prompt requests from a script and holds test dialogs until released.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "CLogResultMsg.h"
#include "CTaskMgr.h"
#include "ViewSink.h"

class RecordingView : public ViewSink {
 public:
  // A scripted answer to a prompt request: a value (nullopt: the operator cancels, which aborts).
  struct Answer {
    std::optional<std::string> value;
  };

  explicit RecordingView(CTaskMgr*& worker) : m_worker(worker) {}

  void Post(ViewMessage message) override {
    std::optional<Answer> answer;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      if (message.id == WM_VIEW_LOG_MESSAGE) {
        if (auto* line = dynamic_cast<CLogResultMsg*>(message.logMessage.get()))
          m_log.push_back(line->m_text);
        if (m_worker) m_worker->LogMessageHandled();
        return;
      }
      m_events.push_back(Render(message));
      if (message.id == WM_VIEW_PROMPT_REQUEST) {
        answer = m_answers.empty() ? Answer{std::string()} : m_answers.front();
        if (!m_answers.empty()) m_answers.pop_front();
      }
    }
    m_changed.notify_all();
    // The document's side of the prompt dialog: post the answer, or an abort on Cancel.
    if (answer) {
      TaskMessage reply;
      if (answer->value) {
        reply.id = WM_TASK_PROMPT_ANSWER;
        reply.text = answer->value;
        reply.value = static_cast<uint32_t>(message.prompt->showPromptMode);
      } else {
        reply.id = WM_TASK_ABORT;
      }
      m_worker->Post(std::move(reply));
    }
  }

  void ShowErrorBox(const std::string& text) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_events.push_back("error " + text);
  }

  void ShowDialog(const std::string& caption, const std::string&) override {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_events.push_back("dialog " + caption);
    m_dialogOpen = true;
    m_changed.notify_all();
    m_changed.wait(lock, [this] { return !m_dialogOpen; });
  }

  void Script(std::vector<Answer> answers) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_answers.assign(answers.begin(), answers.end());
  }

  void CloseDialog() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_dialogOpen = false;
    m_changed.notify_all();
  }

  bool WaitForDialog() {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::seconds(20), [this] { return m_dialogOpen; });
  }

  // Waits until `count` events begin with one of the ids (as text, e.g. "1374").
  bool WaitFor(const std::vector<std::string>& ids, size_t count = 1) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::seconds(20), [&] {
      size_t seen = 0;
      for (const std::string& event : m_events)
        for (const std::string& id : ids)
          if (event.compare(0, id.size(), id) == 0) ++seen;
      return seen >= count;
    });
  }

  std::vector<std::string> Events() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_events;
  }
  std::vector<std::string> TakeEvents() {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> events;
    events.swap(m_events);
    return events;
  }
  std::vector<std::string> Log() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_log;
  }

 private:
  static std::string Render(const ViewMessage& m) {
    std::ostringstream text;
    text << m.id;
    switch (m.id) {
      case WM_VIEW_ORB_INIT_DONE:
      case WM_VIEW_TEST_RESULT:
        text << " 0x" << std::hex << m.status;
        break;
      case WM_VIEW_RUN_COMPLETE:
        text << " " << m.status;
        break;
      case WM_VIEW_TEST_START:
      case WM_VIEW_UNDEFINED_VARIABLE:
        text << " " << m.name << " " << m.text.value_or("(none)");
        break;
      case WM_VIEW_PROMPT_REQUEST:
        text << " " << m.prompt->variable << " for " << m.prompt->runningNodeName;
        break;
      case WM_VIEW_TEST_LOOPING:
        text << " " << m.name << " " << m.loopIndex << " of " << m.loopCount;
        break;
      case WM_VIEW_SECTION_LOOPING:
        text << " " << m.text.value_or("(none)");
        break;
      default:
        break;
    }
    return text.str();
  }

  CTaskMgr*& m_worker;
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::vector<std::string> m_events;
  std::vector<std::string> m_log;
  std::deque<Answer> m_answers;
  bool m_dialogOpen = false;
};
