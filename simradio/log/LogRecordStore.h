#pragma once
// The radio's log: an ordered list of records with the size accounting, full
// actions and states that the log consumers and administrators observe.
// Thread-safe: the log servant is called on several ORB threads while the
// radio's own servants write records as producers.
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "log/StoredLogRecord.h"

namespace simradio {

class LogRecordStore {
 public:
  enum class FullAction { Wrap, Halt };

  // Ids start above 32767 so that a random "non-existent" id drawn from
  // 0..32767 by a client can never name a real record.
  static constexpr uint64_t kFirstId = 32768;
  // Added to the string lengths of every record. 24 keeps 5000 from being a
  // multiple of a 100-character record, so a log filled "to one record short
  // of full" never ends exactly full.
  static constexpr uint64_t kRecordOverhead = 24;
  static constexpr uint64_t kDefaultMaxSize = 1048576;
  // What clear_log leaves under fault::kLogClearResetsMaxSize: a size no client set.
  static constexpr uint64_t kClearedMaxSize = 8192;
  // Largest maximum size accepted; anything above is refused as out of range.
  static constexpr uint64_t kCapacity = uint64_t(1) << 30;

  using Clock = std::function<LogTimeValue()>;
  using Match = std::function<bool(const StoredLogRecord&)>;

  LogRecordStore();
  explicit LogRecordStore(Clock clock);
  // Waits for the records still to be stored late.
  ~LogRecordStore();
  LogRecordStore(const LogRecordStore&) = delete;
  LogRecordStore& operator=(const LogRecordStore&) = delete;

  static uint64_t recordSize(const ProducerRecord& record);

  // Stores what the administrative state and full action allow; never fails.
  // Under HALT the records that fit are kept in order and the rest dropped.
  // Under fault::kLogRecordsShownLate the records are stored kShownLate after the call.
  void write(const std::vector<ProducerRecord>& records);
  static constexpr std::chrono::seconds kShownLate{8};
  void write(const ProducerRecord& record);

  uint64_t recordIdFromTime(LogTimeValue from) const;
  std::vector<StoredLogRecord> retrieve(uint64_t& currentId, uint32_t& howMany,
                                        const Match& match = Match()) const;

  uint64_t maxSize() const;
  uint64_t currentSize() const;
  uint64_t recordCount() const;
  uint64_t nextId() const;
  FullAction fullAction() const;
  bool locked() const;
  // Whether the log has been locked since it started or was last reset.
  bool lockedSinceReset() const;
  bool enabled() const;
  bool offDuty() const;
  bool logFull() const;

  // False when the size is refused (below the current size or above kCapacity).
  bool setMaxSize(uint64_t size);
  void setFullAction(FullAction action);
  void setLocked(bool locked);
  void clear();
  // Back to the start state: empty, the sizes and states it started with, ids from kFirstId.
  void reset();
  // A log that starts with other settings than the defaults: what reset goes back to from now on.
  void startWith(uint64_t maxSize, FullAction action);
  uint64_t startMaxSize() const;
  FullAction startFullAction() const;

 private:
  void store(const std::vector<ProducerRecord>& records);
  bool storeOne(const ProducerRecord& record);  // caller holds mutex_
  LogTimeValue stamp();                         // caller holds mutex_

  Clock clock_;
  mutable std::mutex mutex_;
  std::deque<StoredLogRecord> records_;
  uint64_t nextId_ = kFirstId;
  uint64_t maxSize_ = kDefaultMaxSize;
  uint64_t currentSize_ = 0;
  FullAction fullAction_ = FullAction::Wrap;
  uint64_t startMaxSize_ = kDefaultMaxSize;
  FullAction startFullAction_ = FullAction::Wrap;
  bool locked_ = false;
  bool lockedSinceReset_ = false;
  bool haltRefused_ = false;
  LogTimeValue lastTime_;
  std::mutex lateMutex_;
  std::vector<std::thread> late_;
};

}  // namespace simradio
