/*
 * Keeps log records in id order within a size limit and serves reads that start at an id or a
 * time. Writes go through store(), which checks the lock state, to storeOne(), which makes room or
 * refuses, then numbers and stamps the record. One mutex guards the records, sizes and states,
 * while a second guards only the list of threads that store late. Faults are looked up during each
 * call and change single steps of it.
 */
#include "log/LogRecordStore.h"

#include <algorithm>
#include <chrono>
#include <iterator>

#include "common/Faults.h"
#include "common/Lateness.h"
#include "common/Variations.h"

namespace simradio {

namespace {

LogTimeValue systemClock() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
  return {static_cast<int32_t>(ns / 1000000000), static_cast<int32_t>(ns % 1000000000)};
}

// Clients send times such as "t - 100 ns" without normalising, so nanoseconds
// may be negative or beyond a second; compare on one scale.
int64_t onScale(LogTimeValue t) { return int64_t(t.seconds) * 1000000000 + t.nanoseconds; }

}  // namespace

LogRecordStore::LogRecordStore() : LogRecordStore(systemClock) {}

LogRecordStore::LogRecordStore(Clock clock) : clock_(std::move(clock)) {}

// The late threads use this object, so they must end before its members go. Holding lateMutex_
// while joining cannot block them: store() takes only mutex_.
LogRecordStore::~LogRecordStore() {
  std::lock_guard<std::mutex> guard(lateMutex_);
  for (std::thread& late : late_) late.join();
}

uint64_t LogRecordStore::recordSize(const ProducerRecord& record) {
  return record.producerId.size() + record.producerName.size() + record.logData.size() +
         kRecordOverhead;
}

// Times may repeat but do not go back unless kLogClockStepsBack is on. With coarse times, a last
// time of 10.4 s and a clock at 10.7 s give 10.0, which is raised to 11.0; a clock at 10.9 s then
// gives 11.0 again.
LogTimeValue LogRecordStore::stamp() {
  LogTimeValue t = clock_();
  const bool coarse = Variations::on(variation::kCoarseLogTimes);
  if (coarse) t.nanoseconds = 0;
  if (Faults::on(fault::kLogClockAhead)) t.seconds += 300;
  // Readers check that record times never go backwards; a finer time just before stays behind
  // the next whole second.
  if (onScale(t) < onScale(lastTime_))
    t = coarse && lastTime_.nanoseconds != 0 ? LogTimeValue{lastTime_.seconds + 1, 0} : lastTime_;
  // Each record is stamped 1 ms before the previous one; the first has no predecessor and keeps
  // its time.
  if (Faults::on(fault::kLogClockStepsBack) && onScale(lastTime_) != 0) {
    const int64_t back = onScale(lastTime_) - 1000000;
    t = {static_cast<int32_t>(back / 1000000000), static_cast<int32_t>(back % 1000000000)};
  }
  lastTime_ = t;
  return t;
}

// An exact fit is accepted: at 4900 of 5000, a record of size 100 goes in. Under
// kLogHaltExactFitRefused a halting log refuses it.
bool LogRecordStore::storeOne(const ProducerRecord& record) {
  const uint64_t size = recordSize(record);
  const bool exactFitRefused =
      fullAction_ == FullAction::Halt && Faults::on(fault::kLogHaltExactFitRefused);
  const bool fits =
      exactFitRefused ? currentSize_ + size < maxSize_ : currentSize_ + size <= maxSize_;
  if (!fits && !Faults::on(fault::kLogMaxSizeNotEnforced)) {
    // A record larger than the whole log is refused before the eviction below, which would
    // otherwise empty the log without making enough room.
    if (fullAction_ == FullAction::Halt || Faults::on(fault::kLogWrapNoEvict) || size > maxSize_) {
      // Lets logFull() report a full log although currentSize_ is still below the maximum, as when
      // 4960 of 5000 is used and a record of 124 was refused.
      if (fullAction_ == FullAction::Halt) haltRefused_ = true;
      return false;
    }
    while (!records_.empty() && currentSize_ + size > maxSize_) {
      currentSize_ -= recordSize(records_.front().info);
      records_.pop_front();
    }
  }
  // Refused records have returned above, so they use up no id.
  records_.push_back({nextId_++, stamp(), record});
  currentSize_ += size;
  return true;
}

void LogRecordStore::write(const std::vector<ProducerRecord>& records) {
  if (Faults::on(fault::kLogRecordsShownLate)) {
    std::lock_guard<std::mutex> guard(lateMutex_);
    // The records are captured by value because the caller's vector may be gone when the thread
    // wakes. Lock state and space are judged then, not at the time of the call.
    late_.emplace_back([this, records] {
      std::this_thread::sleep_for(late(kShownLate));
      store(records);
    });
    return;
  }
  store(records);
}

void LogRecordStore::store(const std::vector<ProducerRecord>& records) {
  std::lock_guard<std::mutex> guard(mutex_);
  if (locked_ && !Faults::on(fault::kLogLockedStores)) return;
  if (fullAction_ == FullAction::Halt && Faults::on(fault::kLogHaltAllOrNothing)) {
    uint64_t needed = 0;
    for (const ProducerRecord& r : records) needed += recordSize(r);
    if (currentSize_ + needed > maxSize_) {
      haltRefused_ = true;
      return;
    }
  }
  // A halting log stops at the first refusal, even if a smaller record further on would fit, so
  // what it keeps is an unbroken start of the batch. A wrapping log skips the refused record and
  // goes on.
  for (const ProducerRecord& r : records)
    if (!storeOne(r) && fullAction_ == FullAction::Halt) break;
}

void LogRecordStore::write(const ProducerRecord& record) {
  write(std::vector<ProducerRecord>{record});
}

// Finds the first record at or after the time. With ids 32768 at 10 s and 32769 at 20 s, 15 s
// gives 32769, or 32768 under kLogIdFromTimeFloors. A time past the last record gives nextId_,
// 32770, which retrieve() accepts as a position with nothing to read yet.
uint64_t LogRecordStore::recordIdFromTime(LogTimeValue from) const {
  std::lock_guard<std::mutex> guard(mutex_);
  const int64_t t = onScale(from);
  for (auto it = records_.begin(); it != records_.end(); ++it) {
    if (onScale(it->time) < t) continue;
    if (onScale(it->time) > t && it != records_.begin() && Faults::on(fault::kLogIdFromTimeFloors))
      return std::prev(it)->id;
    return it->id;
  }
  if (!records_.empty() && Faults::on(fault::kLogIdFromTimeLastRecord)) return records_.back().id;
  return Faults::on(fault::kLogIdFromTimeFutureZero) ? 0 : nextId_;
}

// currentId is the record to start from and, on return, where the next call goes on; howMany is
// the limit and then the number returned. An empty log or an id it does not hold, such as an
// evicted one, sets both to 0.
std::vector<StoredLogRecord> LogRecordStore::retrieve(uint64_t& currentId, uint32_t& howMany,
                                                      const Match& match) const {
  std::lock_guard<std::mutex> guard(mutex_);
  std::vector<StoredLogRecord> out;
  const uint32_t asked = howMany;
  if (records_.empty()) {
    if (!Faults::on(fault::kLogEmptyCurrentIdKept)) currentId = 0;
    howMany = 0;
    return out;
  }
  // A reader that has caught up keeps its id, so it can ask again with it once more records
  // arrive.
  if (currentId == nextId_) {
    if (Faults::on(fault::kLogNextIdCurrentIdZeroed)) currentId = 0;
    howMany = 0;
    return out;
  }
  // The binary search relies on records_ being in ascending id order, which appending at the back
  // and evicting from the front preserve.
  auto it = std::lower_bound(records_.begin(), records_.end(), currentId,
                             [](const StoredLogRecord& r, uint64_t id) { return r.id < id; });
  if (it == records_.end() || it->id != currentId) {
    if (!Faults::on(fault::kLogUnknownIdNotZero)) currentId = 0;
    howMany = 0;
    return out;
  }
  // Only the selective retrievals pass a match.
  const bool selective = static_cast<bool>(match);
  if (selective && Faults::on(fault::kLogRetrieveByFromFirst)) it = records_.begin();
  // The test for 0 keeps the unsigned subtraction from wrapping round to a huge limit.
  const uint32_t limit =
      selective && asked != 0 && Faults::on(fault::kLogRetrieveByShort) ? asked - 1 : asked;
  const bool unfiltered = selective && Faults::on(fault::kLogRetrieveByUnfiltered);
  for (; it != records_.end() && out.size() < limit; ++it)
    if (!match || unfiltered || match(*it)) out.push_back(*it);
  // Normally currentId moves to the first record not examined: with ids 32768 to 32770, asking for
  // 2 from the first leaves 32770, and asking for 5 leaves nextId_, 32771. A match that selects
  // nothing also ends at nextId_, while asking for 0 leaves the id alone.
  if (Faults::on(fault::kLogCurrentIdNotAdvanced) && !out.empty())
    currentId = out.back().id;
  else if (it == records_.end() && !out.empty() && Faults::on(fault::kLogEndCurrentIdLast))
    currentId = out.back().id;
  else if (!out.empty() || asked != 0)
    currentId = it == records_.end() ? nextId_ : it->id;
  if (!Faults::on(fault::kLogHowManyNotUpdated)) howMany = static_cast<uint32_t>(out.size());
  return out;
}

uint64_t LogRecordStore::maxSize() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return maxSize_;
}

uint64_t LogRecordStore::currentSize() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return currentSize_;
}

uint64_t LogRecordStore::recordCount() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return records_.size();
}

uint64_t LogRecordStore::nextId() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return nextId_;
}

LogRecordStore::FullAction LogRecordStore::fullAction() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return fullAction_;
}

bool LogRecordStore::locked() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return locked_;
}

bool LogRecordStore::enabled() const { return !Faults::on(fault::kLogDisabled); }

bool LogRecordStore::offDuty() const { return locked() && !Faults::on(fault::kLogLockedOnDuty); }

bool LogRecordStore::logFull() const {
  std::lock_guard<std::mutex> guard(mutex_);
  if (Faults::on(fault::kLogHaltNeverFull)) return false;
  if (records_.empty() && Faults::on(fault::kLogFullWhenEmpty)) return true;
  // A wrapping log always has room for the next record.
  if (fullAction_ == FullAction::Wrap && !Faults::on(fault::kLogWrapReportsFull)) return false;
  return haltRefused_ || currentSize_ >= maxSize_;
}

// Shrinking evicts nothing: a size below what is stored is refused, so 0 is normally accepted only
// by an empty log. An accepted size also forgets an earlier refusal, and logFull() goes by the
// sizes again.
bool LogRecordStore::setMaxSize(uint64_t size) {
  std::lock_guard<std::mutex> guard(mutex_);
  if (size == 0 && Faults::on(fault::kLogMaxSizeZeroRefused)) return false;
  if ((size < currentSize_ || size > kCapacity) && !Faults::on(fault::kLogMaxSizeAnyAccepted))
    return false;
  maxSize_ = size;
  haltRefused_ = false;
  return true;
}

void LogRecordStore::setFullAction(FullAction action) {
  std::lock_guard<std::mutex> guard(mutex_);
  fullAction_ = action;
  haltRefused_ = false;
}

void LogRecordStore::setLocked(bool locked) {
  std::lock_guard<std::mutex> guard(mutex_);
  locked_ = locked;
  if (locked) lockedSinceReset_ = true;
}

bool LogRecordStore::lockedSinceReset() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return lockedSinceReset_;
}

// Settings, lock state and lastTime_ stay, and ids normally continue, so an id held from before
// the clear does not name a newer record.
void LogRecordStore::clear() {
  std::lock_guard<std::mutex> guard(mutex_);
  records_.clear();
  currentSize_ = 0;
  haltRefused_ = false;
  if (Faults::on(fault::kLogClearResetsMaxSize)) maxSize_ = kClearedMaxSize;
  if (Faults::on(fault::kLogIdsRestartOnClear)) nextId_ = kFirstId;
}

void LogRecordStore::reset() {
  std::lock_guard<std::mutex> guard(mutex_);
  records_.clear();
  currentSize_ = 0;
  haltRefused_ = false;
  nextId_ = kFirstId;
  maxSize_ = startMaxSize_;
  fullAction_ = startFullAction_;
  locked_ = false;
  lockedSinceReset_ = false;
  // Without this, stamps made after a run with kLogClockAhead would stay at the last advanced time
  // until the clock caught up, up to 300 s later.
  lastTime_ = {};
}

// Takes effect at once as well as at later resets; records already held are not touched.
void LogRecordStore::startWith(uint64_t maxSize, FullAction action) {
  std::lock_guard<std::mutex> guard(mutex_);
  startMaxSize_ = maxSize_ = maxSize;
  startFullAction_ = fullAction_ = action;
}

uint64_t LogRecordStore::startMaxSize() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return startMaxSize_;
}

LogRecordStore::FullAction LogRecordStore::startFullAction() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return startFullAction_;
}

}  // namespace simradio
