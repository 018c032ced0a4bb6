/*
 * Serves the CosLwLog interface by turning client calls into calls on the shared record store and
 * converting the types both ways. Named faults, looked up during the call, make single operations
 * refuse, drop, reorder or misreport. The four retrieval operations meet in one private retrieve,
 * which gives the store an optional match function and builds the reply. A setter changes the
 * store first and may then add a record of the log's own. The activation handle has to arrive
 * through activated before destroy can end the servant.
 */
#include "log/Log_i.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "common/Faults.h"
#include "common/ProcessEnd.h"

namespace simradio {

namespace {

// The log's own producer, for the records it writes about itself.
const char* const kOwnProducerId = "DCE:5f1d7c2a-8e0b-4c61-9a37-2b6e4d90c1f8";
const char* const kOwnProducerName = "SimRadio Log";
constexpr uint16_t kAdministrativeEvent = 8;

ProducerRecord fromCorba(const CosLwLog::ProducerLogRecord& r) {
  const char* name = Faults::on(fault::kLogProducerNameDropped) ? "" : r.producerName.in();
  return {r.producerId.in(), name, r.level, r.logData.in()};
}

// A selection that takes every record, still a selective retrieval to the store.
bool everyRecord(const StoredLogRecord&) { return true; }

// The check for a non-empty list comes first because callers go on to read valueList[0] when this
// returns true.
bool stamped(CORBA::ULong values) {
  return values != 0 && Faults::on(fault::kLogRetrieveByStamped);
}

// Compares whole strings and respects case. An empty list matches nothing, so a retrieval with no
// values finds no records.
bool inStrings(const CosLwLog::StringSeq& list, const std::string& value) {
  for (CORBA::ULong i = 0; i < list.length(); ++i)
    if (value == list[i].in()) return true;
  return false;
}

}  // namespace

Log_i::Log_i(std::shared_ptr<LogRecordStore> store, PortableServer::POA_ptr poa,
             bool recordsSettings)
    : store_(std::move(store)),
      poa_(PortableServer::POA::_duplicate(poa)),
      recordsSettings_(recordsSettings) {}

// The caller takes ownership of the returned reference, so it gets a duplicate and poa_ keeps its
// own.
PortableServer::POA_ptr Log_i::_default_POA() { return PortableServer::POA::_duplicate(poa_); }

CORBA::ULongLong Log_i::get_max_size() { return store_->maxSize(); }

CORBA::ULongLong Log_i::get_current_size() {
  if (Faults::on(fault::kLogCurrentSizeZero)) return 0;
  return store_->currentSize() + (Faults::on(fault::kLogCurrentSizeWithHeader) ? 24 : 0);
}

// The faults build on each other. After clearing 5 records and writing 2, the kept count reads 7,
// and one high makes it 8. One high wins when both off-by-one faults are on. One low leaves an
// empty log at 0, since subtracting from an unsigned 0 would wrap to a huge number.
CORBA::ULongLong Log_i::get_n_records() {
  uint64_t count = store_->recordCount();
  if (Faults::on(fault::kLogCountKeptOverClear)) count += removedByClear_;
  if (Faults::on(fault::kLogRecordCountOneHigh)) return count + 1;
  return count != 0 && Faults::on(fault::kLogRecordCountOneLow) ? count - 1 : count;
}

CosLwLog::LogFullAction Log_i::get_log_full_action() {
  const bool halt = store_->fullAction() == LogRecordStore::FullAction::Halt;
  // Reading fails only while the action is HALT; a log set to wrap still answers under this fault.
  if (halt && Faults::on(fault::kLogHaltActionUnreadable)) throw CORBA::NO_IMPLEMENT();
  return halt ? CosLwLog::HALT : CosLwLog::WRAP;
}

CosLwLog::AvailabilityStatus Log_i::get_availability_status() {
  CosLwLog::AvailabilityStatus status;
  status.off_duty = store_->offDuty();
  status.log_full = store_->logFull();
  return status;
}

CosLwLog::AdministrativeState Log_i::get_administrative_state() {
  const bool locked = store_->locked();
  if (locked && Faults::on(fault::kLogLockedStateUnreadable)) throw CORBA::NO_IMPLEMENT();
  return locked ? CosLwLog::locked : CosLwLog::unlocked;
}

CosLwLog::OperationalState Log_i::get_operational_state() {
  return store_->enabled() ? CosLwLog::enabled : CosLwLog::disabled;
}

void Log_i::checkReadable() const {
  if (store_->locked() && Faults::on(fault::kLogLockedRefusesReads)) throw CORBA::NO_PERMISSION();
}

CosLwLog::RecordId Log_i::get_record_id_from_time(const CosLwLog::LogTime& fromTime) {
  if (Faults::on(fault::kLogIdFromTimeNotImplemented)) throw CORBA::NO_IMPLEMENT();
  // Comes before the store is asked, so a refused read throws without a lookup.
  checkReadable();
  return store_->recordIdFromTime({fromTime.seconds, fromTime.nanoseconds}) +
         (Faults::on(fault::kLogIdFromTimeOneHigh) ? 1 : 0);
}

// Common path of all retrieval operations. An empty match stands for the plain retrieval, and some
// faults below use that to tell the two kinds apart. The caller owns the returned sequence.
CosLwLog::LogRecordSequence* Log_i::retrieve(CosLwLog::RecordId& currentId, CORBA::ULong& howMany,
                                             const LogRecordStore::Match& match) {
  if (Faults::on(fault::kLogEndsAtRetrieve)) endProcessAsAsked("Log's");
  if (Faults::on(fault::kLogRetrieveUnanswered)) throw CORBA::TRANSIENT();
  // COMPLETED_MAYBE tells the client that it cannot know whether the call was carried out.
  if (Faults::on(fault::kLogRetrieveCommFailure))
    throw CORBA::COMM_FAILURE(0, CORBA::COMPLETED_MAYBE);
  checkReadable();
  // The store works on local copies of its own integer types. They are copied back after it
  // returns, so an exception before that leaves the caller's in-out arguments as they were.
  uint64_t id = currentId;
  uint32_t count = howMany;
  if (!match && Faults::on(fault::kLogRetrieveHowManyIgnored)) count = UINT32_MAX;
  std::vector<StoredLogRecord> found = store_->retrieve(id, count, match);
  // Only the order within the reply changes: currentId still gets the position that the store
  // reported, so a client that continues from it is not affected.
  if (!match && found.size() > 1 && Faults::on(fault::kLogRetrieveNewestFirst))
    std::reverse(found.begin(), found.end());
  currentId = id;
  howMany = count;
  // The var frees the sequence if filling it throws; _retn at the end passes ownership to the
  // caller.
  CosLwLog::LogRecordSequence_var out = new CosLwLog::LogRecordSequence;
  out->length(static_cast<CORBA::ULong>(found.size()));
  for (CORBA::ULong i = 0; i < found.size(); ++i) {
    CosLwLog::LogRecord& r = out[i];
    r.id = found[i].id;
    r.time.seconds = found[i].time.seconds;
    r.time.nanoseconds = found[i].time.nanoseconds;
    std::string producerId = found[i].info.producerId;
    // The check for an empty string is needed because pop_back on one is undefined. The same holds
    // for logData below.
    if (!producerId.empty() && Faults::on(fault::kLogRetrieveProducerIdCut)) producerId.pop_back();
    // Assigning a const char* makes the CORBA string copy the text, so the reply does not depend
    // on the local string.
    r.info.producerId = producerId.c_str();
    std::string producerName = found[i].info.producerName;
    // match is set for retrievals by level, by producer id and by producer name alike, so the
    // suffix appears in all three.
    if (match && Faults::on(fault::kLogRetrieveByNameChanged)) producerName += " (changed)";
    r.info.producerName = producerName.c_str();
    r.info.level = found[i].info.level;
    std::string logData = found[i].info.logData;
    if (!logData.empty() && Faults::on(fault::kLogRetrieveDataCut)) logData.pop_back();
    r.info.logData = logData.c_str();
  }
  return out._retn();
}

CosLwLog::LogRecordSequence* Log_i::retrieve_records(CosLwLog::RecordId& currentId,
                                                     CORBA::ULong& howMany) {
  CosLwLog::LogRecordSequence* found = retrieve(currentId, howMany, LogRecordStore::Match());
  const CORBA::ULong count = found->length();
  // With ids 4, 5, 6 the reply becomes 4, 5, 4. A single record is left alone, as it is first and
  // last at once.
  if (count > 1 && Faults::on(fault::kLogRetrieveLastRepeatsFirst))
    (*found)[count - 1] = (*found)[0];
  return found;
}

CosLwLog::LogRecordSequence* Log_i::retrieve_records_by_level(
    CosLwLog::RecordId& currentId, CORBA::ULong& howMany,
    const CosLwLog::LogLevelSequence& valueList) {
  // Under the fault the selection is skipped: every record is eligible, and each one returned is
  // relabelled with the first requested level. For the list {3, 5} all of them claim level 3.
  // Passing everyRecord instead of an empty match keeps retrieve on its selective path.
  if (stamped(valueList.length())) {
    CosLwLog::LogRecordSequence* all = retrieve(currentId, howMany, everyRecord);
    for (CORBA::ULong i = 0; i < all->length(); ++i) (*all)[i].info.level = valueList[0];
    return all;
  }
  return retrieve(currentId, howMany, [&valueList](const StoredLogRecord& r) {
    for (CORBA::ULong i = 0; i < valueList.length(); ++i)
      if (valueList[i] == r.info.level) return true;
    return false;
  });
}

CosLwLog::LogRecordSequence* Log_i::retrieve_records_by_producer_id(
    CosLwLog::RecordId& currentId, CORBA::ULong& howMany, const CosLwLog::StringSeq& valueList) {
  // Works as in the retrieval by level, with the first requested id written over each returned
  // record.
  if (stamped(valueList.length())) {
    CosLwLog::LogRecordSequence* all = retrieve(currentId, howMany, everyRecord);
    for (CORBA::ULong i = 0; i < all->length(); ++i)
      (*all)[i].info.producerId = valueList[0].in();
    return all;
  }
  return retrieve(currentId, howMany, [&valueList](const StoredLogRecord& r) {
    return inStrings(valueList, r.info.producerId);
  });
}

CosLwLog::LogRecordSequence* Log_i::retrieve_records_by_producer_name(
    CosLwLog::RecordId& currentId, CORBA::ULong& howMany, const CosLwLog::StringSeq& valueList) {
  // The stamp is applied after retrieve has built the reply, so it also replaces a name that
  // retrieve had changed.
  if (stamped(valueList.length())) {
    CosLwLog::LogRecordSequence* all = retrieve(currentId, howMany, everyRecord);
    for (CORBA::ULong i = 0; i < all->length(); ++i)
      (*all)[i].info.producerName = valueList[0].in();
    return all;
  }
  return retrieve(currentId, howMany, [&valueList](const StoredLogRecord& r) {
    return inStrings(valueList, r.info.producerName);
  });
}

// Hands all records to the store in a single call, in the order given unless a fault reverses
// them.
void Log_i::write_records(const CosLwLog::ProducerLogRecordSequence& records) {
  if (Faults::on(fault::kLogWritesDropped)) return;
  std::vector<ProducerRecord> batch;
  batch.reserve(records.length());
  // Asks whether the log was locked since its reset, not whether it is locked now. Only this
  // operation looks at it, so write_record still reaches the store.
  if (Faults::on(fault::kLogWriteRecordsDeadAfterLock) && store_->lockedSinceReset()) return;
  for (CORBA::ULong i = 0; i < records.length(); ++i) {
    batch.push_back(fromCorba(records[i]));
    // The copy follows its original directly: a, b becomes a, a, b, b, and reversing that gives b,
    // b, a, a.
    if (Faults::on(fault::kLogWritesStoredTwice)) batch.push_back(fromCorba(records[i]));
  }
  if (Faults::on(fault::kLogWriteRecordsReordered)) std::reverse(batch.begin(), batch.end());
  store_->write(batch);
}

void Log_i::write_record(const CosLwLog::ProducerLogRecord& record) {
  if (Faults::on(fault::kLogWritesDropped)) return;
  if (Faults::on(fault::kLogWritesStoredTwice)) {
    store_->write(std::vector<ProducerRecord>{fromCorba(record), fromCorba(record)});
    return;
  }
  store_->write(fromCorba(record));
}

// A size that the store refuses raises an exception, so the log's own record is written only after
// the change has been accepted. When the ignoring fault is on, the client sees success but neither
// the size nor the log changes.
void Log_i::set_max_size(CORBA::ULongLong size) {
  if (Faults::on(fault::kLogMaxSizeIgnored)) return;
  if (!store_->setMaxSize(size)) {
    if (Faults::on(fault::kLogMaxSizeBadParam)) throw CORBA::BAD_PARAM();
    throw CosLwLog::InvalidParam("maximum size below the current size or above the capacity");
  }
  recordSetting("maximum size set to " + std::to_string(size));
}

void Log_i::set_log_full_action(CosLwLog::LogFullAction action) {
  if (Faults::on(fault::kLogFullActionIgnored)) return;
  // Any value other than HALT is stored as Wrap.
  store_->setFullAction(action == CosLwLog::HALT ? LogRecordStore::FullAction::Halt
                                                 : LogRecordStore::FullAction::Wrap);
  recordSetting(action == CosLwLog::HALT ? "full action set to HALT" : "full action set to WRAP");
}

void Log_i::set_administrative_state(CosLwLog::AdministrativeState state) {
  // Both faults concern locking alone; a request to unlock always goes through.
  if (state == CosLwLog::locked && Faults::on(fault::kLogLockIgnored)) return;
  if (state == CosLwLog::locked && Faults::on(fault::kLogLockNoPermission))
    throw CORBA::NO_PERMISSION();
  store_->setLocked(state == CosLwLog::locked);
  // Written after the new state is in place, so the store handles the "locked" record as a write
  // to a log already locked.
  recordSetting(state == CosLwLog::locked ? "locked" : "unlocked");
}

void Log_i::clear_log() {
  // The count has to be taken before the clear, which would leave nothing to count. It replaces
  // the previous value, so only the last clear is remembered.
  removedByClear_ = store_->recordCount();
  store_->clear();
  // Written after the clear so that the record survives it: the log then starts with this entry.
  if (Faults::on(fault::kLogClearLogged))
    store_->write(ProducerRecord{kOwnProducerId, kOwnProducerName, kAdministrativeEvent,
                                 "The log was cleared."});
}

void Log_i::recordSetting(const std::string& what) {
  if (recordsSettings_)
    store_->write(ProducerRecord{kOwnProducerId, kOwnProducerName, kAdministrativeEvent,
                                 "Log " + what + "."});
}

void Log_i::destroy() {
  if (Faults::on(fault::kLogDestroyRefused)) throw CORBA::NO_PERMISSION();
  // Ends this servant's activation only. The records stay in the shared store, where the other
  // face and a later servant find them.
  self_.deactivate();
}

void Log_i::activated(const sca::Activation& self) { self_ = self; }

}  // namespace simradio
