/*
 * Sorts each posted message under one mutex: result lines go to the log, everything else becomes
 * an event text, and both may add a time stamp. Waiting test threads are then woken, and a prompt
 * request is answered by posting back to the worker after the mutex is released. ShowDialog blocks
 * its caller until another thread calls CloseDialog, so a test first calls WaitForDialog, looks at
 * the state it wants and then closes the dialog. The readers hand out copies or move the events
 * out, so a test can compare them while the worker goes on posting.
 */
#pragma once
// A ViewSink that records what the worker posts, as short texts in posting order, and plays the
// operator: it answers prompt requests from a script and holds test dialogs until released.
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <ctime>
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
  // A START or STATUS instant the worker took, or the stamp Core gave a test's line, as
  // milliseconds since local midnight.
  struct Stamp {
    std::string what;  // "START", "line" or "STATUS"
    long millisecond;
  };

  // A scripted answer to a prompt request: a value (nullopt: the operator cancels, which aborts).
  struct Answer {
    // An empty string is still an answer; only nullopt stands for Cancel.
    std::optional<std::string> value;
  };

  // Keeps a reference to the caller's pointer, not its present value, so the worker may be created
  // after the view. The pointer variable must outlive the view and must be set before a prompt
  // request arrives.
  explicit RecordingView(CTaskMgr*& worker) : m_worker(worker) {}

  void Post(ViewMessage message) override {
    // Filled under the lock but used after it, so that the worker's Post is not called with
    // m_mutex held.
    std::optional<Answer> answer;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      // Log messages return early: they add no event and wake no waiter, so WaitFor cannot be used
      // to wait for a log line.
      if (message.id() == ViewMessageId::WM_VIEW_LOG_MESSAGE) {
        const auto& logged = message.payload<ViewPayload::LogMessage>();
        if (auto* line = dynamic_cast<CLogResultMsg*>(logged.message.get())) {
          m_log.push_back(line->m_text);
          m_stamps.push_back({"line", CoreStampMillisecond(line->m_timeStamp)});
        }
        // Acknowledged for every log message, including those of another type that are not
        // recorded.
        if (m_worker) m_worker->LogMessageHandled();
        return;
      }
      m_events.push_back(Render(message));
      if (message.id() == ViewMessageId::WM_VIEW_TEST_START)
        m_stamps.push_back({"START", Millisecond(message.payload<ViewPayload::TestStart>().at)});
      if (message.id() == ViewMessageId::WM_VIEW_TEST_RESULT)
        m_stamps.push_back({"STATUS", Millisecond(message.payload<ViewPayload::Status>().at)});
      if (message.id() == ViewMessageId::WM_VIEW_PROMPT_REQUEST) {
        // With the script used up, or none set, the answer is an empty value and not a cancel, so
        // an unscripted prompt does not abort the run.
        answer = m_answers.empty() ? Answer{std::string()} : m_answers.front();
        if (!m_answers.empty()) m_answers.pop_front();
      }
    }
    m_changed.notify_all();
    // The document's side of the prompt dialog: post the answer, or an abort on Cancel.
    if (answer) {
      // The reference points into message, which lives until Post returns. The request's own mode
      // goes back with the value.
      const PromptRequest& prompt = message.payload<ViewPayload::Prompt>().request;
      m_worker->Post(answer->value
                         ? TaskMessage::PromptAnswer(answer->value,
                                                     static_cast<uint32_t>(prompt.showPromptMode))
                         : TaskMessage::Abort());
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
    // The wait gives up the mutex, so other threads can post and read events while the dialog is
    // open. It has no time limit: without CloseDialog the caller stays here.
    m_changed.wait(lock, [this] { return !m_dialogOpen; });
  }

  // Replaces the answers still left over instead of adding to them.
  void Script(std::vector<Answer> answers) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_answers.assign(answers.begin(), answers.end());
  }

  void CloseDialog() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_dialogOpen = false;
    m_changed.notify_all();
  }

  // Gives false after 20 seconds without a dialog. One that opened before the call counts at once,
  // because the flag stays set until CloseDialog.
  bool WaitForDialog() {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::seconds(20), [this] { return m_dialogOpen; });
  }

  // Waits until `count` events begin with one of the ids (as text, e.g. "1374").
  bool WaitFor(const std::vector<std::string>& ids, size_t count = 1) {
    // Counts over all ids together and over events recorded before the call; those removed by
    // TakeEvents no longer count. The comparison is by prefix, so "137" would also match an event
    // beginning "1374".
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
  // Leaves the list empty, so that the next part of a test sees only its own events.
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
  std::vector<Stamp> Stamps() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_stamps;
  }

 private:
  static long Millisecond(WallTime at) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(at);
    std::tm local{};
    // The variant with a caller's buffer, because plain localtime shares one buffer between
    // threads.
    localtime_r(&seconds, &local);
    const auto sinceSecond = at - std::chrono::system_clock::from_time_t(seconds);
    // 01:02:03.456 gives ((1 * 60 + 2) * 60 + 3) * 1000 + 456 = 3723456, the same scale as
    // CoreStampMillisecond, so the two kinds of stamp can be compared.
    return ((local.tm_hour * 60L + local.tm_min) * 60 + local.tm_sec) * 1000 +
           std::chrono::duration_cast<std::chrono::milliseconds>(sinceSecond).count();
  }
  // Core's "%H:%M:%S:mmm".
  static long CoreStampMillisecond(const std::string& stamp) {
    // Fields that sscanf cannot read stay zero, so a text that does not fit at all counts as
    // midnight.
    int hour = 0, minute = 0, second = 0, millisecond = 0;
    std::sscanf(stamp.c_str(), "%d:%d:%d:%d", &hour, &minute, &second, &millisecond);
    return ((hour * 60L + minute) * 60 + second) * 1000 + millisecond;
  }

  static std::string Render(const ViewMessage& m) {
    using Id = ViewMessageId;
    std::ostringstream text;
    // Written before any case switches the stream to hexadecimal, so the id stays decimal, as the
    // prefixes given to WaitFor expect.
    text << static_cast<int>(m.id());
    switch (m.id()) {
      case Id::WM_VIEW_ORB_INIT_DONE:
      case Id::WM_VIEW_TEST_RESULT:
        text << " 0x" << std::hex << m.payload<ViewPayload::Status>().status;
        break;
      case Id::WM_VIEW_RUN_COMPLETE:
        text << " " << (m.payload<ViewPayload::RunComplete>().failed ? 1 : 0);
        break;
      case Id::WM_VIEW_TEST_START: {
        const auto& start = m.payload<ViewPayload::TestStart>();
        text << " " << start.name << " " << start.parameters;
        break;
      }
      case Id::WM_VIEW_UNDEFINED_VARIABLE: {
        const auto& undefined = m.payload<ViewPayload::UndefinedVariable>();
        text << " " << undefined.testName << " " << undefined.parameters;
        break;
      }
      case Id::WM_VIEW_PROMPT_REQUEST: {
        const PromptRequest& prompt = m.payload<ViewPayload::Prompt>().request;
        text << " " << prompt.variable << " for " << prompt.runningNodeName;
        break;
      }
      case Id::WM_VIEW_TEST_LOOPING: {
        const auto& looping = m.payload<ViewPayload::TestLooping>();
        text << " " << looping.name << " " << looping.loopIndex << " of " << looping.loopCount;
        break;
      }
      case Id::WM_VIEW_SECTION_LOOPING:
        text << " " << m.payload<ViewPayload::SectionLooping>().text;
        break;
      // Any other message is recorded as its bare id.
      default:
        break;
    }
    return text.str();
  }

  CTaskMgr*& m_worker;
  // Guards the members below it; m_worker is not covered.
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::vector<std::string> m_events;
  std::vector<std::string> m_log;
  std::vector<Stamp> m_stamps;
  std::deque<Answer> m_answers;
  bool m_dialogOpen = false;
};
