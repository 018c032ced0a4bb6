#pragma once
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

#include "TaskMessage.h"

// The worker's message queue. Besides taking the next message it can look for any message or
// for one id without removing anything, and take out the first message of one id, leaving the
// others in order: the run engine decides between nodes by what waits here.
class TaskQueue {
 public:
  void Post(TaskMessage message);
  bool PeekAny() const;
  bool PeekId(TaskMessageId id) const;
  std::optional<TaskMessage> Take(TaskMessageId id);
  // Blocks until a message is there and removes the first one.
  TaskMessage WaitNext();
  // Returns when a message is posted or the time is up.
  void WaitForPost(std::chrono::milliseconds timeout);

 private:
  mutable std::mutex m_mutex;
  std::condition_variable m_posted;
  std::deque<TaskMessage> m_messages;
  unsigned long m_postCount = 0;
};
