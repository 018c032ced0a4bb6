/*
 * Registers itself as Core's message callback for as long as it lives and stores what arrives, in
 * order of delivery. A mutex guards the store, so threads may deliver while a test reads. The
 * readers pick messages by their dynamic type and return copies, which stay good after a clear or
 * further deliveries.
 */
#pragma once
// Stands in for the test manager's log callback: keeps every message Core delivers.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Core.h"

class MessageCapture {
 public:
  struct Line {
    CLogMsg::ELevel level;
    std::string text;
    // Lets tests compare whole lists of lines with expected ones.
    bool operator==(const Line& other) const { return level == other.level && text == other.text; }
  };
  struct Verdict {
    CLogMsg::EReqType type;
    std::string requirement;
    CLogMsg::EReqStatus status;
    bool operator==(const Verdict& other) const {
      return type == other.type && requirement == other.requirement && status == other.status;
    }
  };

  // Core is given this object's address, so the capture must stay where it was built.
  MessageCapture() { CoreSetHCICallback(&MessageCapture::receive, this); }
  // Unregisters first, so that later messages don't reach a destroyed object.
  ~MessageCapture() { CoreSetHCICallback(nullptr, nullptr); }

  std::vector<Line> lines() {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<Line> out;
    for (const auto& message : m_messages) {
      // Messages of another type give a null pointer here and are skipped.
      if (auto* line = dynamic_cast<CLogResultMsg*>(message.get()))
        out.push_back({line->m_level, line->m_text});
    }
    return out;
  }
  std::vector<Verdict> verdicts() {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<Verdict> out;
    for (const auto& message : m_messages) {
      if (auto* req = dynamic_cast<CLogReqMsg*>(message.get()))
        out.push_back({req->m_reqType, req->m_reqText, req->m_reqStatus});
    }
    return out;
  }
  // Covers the messages of every type, so lines and verdicts are numbered together.
  std::vector<int32_t> sequenceNumbers() {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<int32_t> out;
    for (const auto& message : m_messages) out.push_back(message->m_sequenceNumber);
    return out;
  }
  void clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_messages.clear();
  }

 private:
  // Static, because the callback is a plain function; the context pointer leads back to the
  // object.
  static void receive(CLogMsg* message, void* context) {
    auto* self = static_cast<MessageCapture*>(context);
    std::lock_guard<std::mutex> lock(self->m_mutex);
    // Takes ownership of the message, which is deleted by clear() or with the capture.
    self->m_messages.emplace_back(message);
  }

  std::mutex m_mutex;
  std::vector<std::unique_ptr<CLogMsg>> m_messages;
};

// Gives failed comparisons readable text instead of raw bytes.
inline std::ostream& operator<<(std::ostream& out, const MessageCapture::Line& line) {
  return out << CLogMsg::levelName(line.level) << ":" << line.text;
}
inline std::ostream& operator<<(std::ostream& out, const MessageCapture::Verdict& verdict) {
  return out << CLogMsg::reqTypeName(verdict.type) << " " << verdict.requirement << " "
             << CLogMsg::reqStatusName(verdict.status);
}
