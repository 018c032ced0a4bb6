/*
 * Collects Core's log messages through a static callback and hands them out as plain lines and
 * verdicts. The callback may run on any thread, so the message list is touched only under m_mutex.
 * Reading leaves the messages in place, while take and clear empty the list.
 */
#include "MessageCapture.h"

#include "Core.h"

MessageCapture::MessageCapture() { CoreSetHCICallback(&MessageCapture::receive, this); }

// Unregistering keeps Core from calling back with a pointer to a destroyed object.
MessageCapture::~MessageCapture() { CoreSetHCICallback(nullptr, nullptr); }

void MessageCapture::receive(CLogMsg* message, void* context) {
  auto* self = static_cast<MessageCapture*>(context);
  std::lock_guard<std::mutex> lock(self->m_mutex);
  // The capture takes ownership of the message here and deletes it when the list is emptied or
  // destroyed.
  self->m_messages.emplace_back(message);
}

// Sorts messages by their dynamic type, keeping arrival order within each list but not between the
// two. Other message types are dropped.
MessageCapture::Messages MessageCapture::split(
    const std::vector<std::unique_ptr<CLogMsg>>& messages) {
  Messages out;
  for (const auto& message : messages) {
    if (auto* line = dynamic_cast<CLogResultMsg*>(message.get()))
      out.lines.push_back({line->m_level, line->m_text});
    else if (auto* req = dynamic_cast<CLogReqMsg*>(message.get()))
      out.verdicts.push_back({req->m_reqType, req->m_reqText, req->m_reqStatus, req->m_basis});
  }
  return out;
}

std::vector<MessageCapture::Line> MessageCapture::lines() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return split(m_messages).lines;
}

std::vector<MessageCapture::Verdict> MessageCapture::verdicts() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return split(m_messages).verdicts;
}

// Covers every stored message, including types that split leaves out.
std::vector<int32_t> MessageCapture::sequenceNumbers() {
  std::lock_guard<std::mutex> lock(m_mutex);
  std::vector<int32_t> out;
  for (const auto& message : m_messages) out.push_back(message->m_sequenceNumber);
  return out;
}

void MessageCapture::clear() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_messages.clear();
}

// Only the swap happens under the lock; the slower conversion works on a private list, so
// delivering threads are not held up.
MessageCapture::Messages MessageCapture::take() {
  std::vector<std::unique_ptr<CLogMsg>> taken;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    taken.swap(m_messages);
  }
  return split(taken);
}

std::ostream& operator<<(std::ostream& out, const MessageCapture::Line& line) {
  return out << CLogMsg::levelName(line.level) << ":" << line.text;
}

std::ostream& operator<<(std::ostream& out, const MessageCapture::Verdict& verdict) {
  out << CLogMsg::reqTypeName(verdict.type) << " " << verdict.requirement << " "
      << CLogMsg::reqStatusName(verdict.status);
  if (verdict.basis.named()) out << " [" << verdict.basis.text() << "]";
  return out;
}
