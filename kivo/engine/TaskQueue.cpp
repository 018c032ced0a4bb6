/*
 * Passes messages between threads through a deque under one mutex; Post wakes the waiting threads,
 * and the peeks and Take return without waiting for a message.
 */
#include "TaskQueue.h"

#include <algorithm>

void TaskQueue::Post(TaskMessage message) {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_messages.push_back(std::move(message));
    ++m_postCount;
  }
  m_posted.notify_all();
}

bool TaskQueue::PeekAny() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return !m_messages.empty();
}

bool TaskQueue::PeekId(TaskMessageId id) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return std::any_of(m_messages.begin(), m_messages.end(),
                     [id](const TaskMessage& m) { return m.id() == id; });
}

std::optional<TaskMessage> TaskQueue::Take(TaskMessageId id) {
  std::lock_guard<std::mutex> lock(m_mutex);
  auto it = std::find_if(m_messages.begin(), m_messages.end(),
                         [id](const TaskMessage& m) { return m.id() == id; });
  // An absent id is a normal outcome and leaves the queue untouched.
  if (it == m_messages.end()) return std::nullopt;
  TaskMessage message = std::move(*it);
  m_messages.erase(it);
  return message;
}

TaskMessage TaskQueue::WaitNext() {
  std::unique_lock<std::mutex> lock(m_mutex);
  m_posted.wait(lock, [this] { return !m_messages.empty(); });
  TaskMessage message = std::move(m_messages.front());
  m_messages.pop_front();
  return message;
}

void TaskQueue::WaitForPost(std::chrono::milliseconds timeout) {
  std::unique_lock<std::mutex> lock(m_mutex);
  // Waiting on the count rather than on a non-empty queue means that messages already queued do
  // not end the wait. Only a post after this point does, even if another thread removes its
  // message at once.
  const unsigned long seen = m_postCount;
  m_posted.wait_for(lock, timeout, [&] { return m_postCount != seen; });
}
