#pragma once

#include <functional>
#include <string>

class CLogMsgs;

// Hands the stored entries that pass the level filter to the log window in batches: at most 30
// entries per append during a burst, and the rest only when no further log message is waiting. The
// batch and its counter live as long as the pump.
class CLogPump {
 public:
  using Append = std::function<void(const std::string& text)>;

  static constexpr int kBatchEntries = 30;
  static constexpr size_t kBatchReserve = 3000000;

  // logMessagePending: whether a log message is still queued for the view; then the tail of the
  // batch waits for the next pump.
  void PumpLog(CLogMsgs& store, const std::string& filterLevel, bool logMessagePending,
               const Append& append);

  const std::string& PendingBatch() const { return batch_; }
  // Call when the window is emptied to show the store again (filter or colour change, clear): a
  // tail still waiting would otherwise be shown twice.
  void DiscardBatch() { batch_.clear(); }

 private:
  std::string batch_;
  int count_ = 0;
};
