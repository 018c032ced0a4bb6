/*
 * Offers the shared record store through the SCA log interface, translating types, enumerations
 * and levels on the way in and out. It keeps no log state of its own, so a change made here shows
 * at once through the other interface, and the reverse. The activation handle passed to activated
 * is what destroy later uses to take the servant out of service.
 */
#include "log/ScaLog_i.h"

#include "log/LogLevelMapping.h"

namespace simradio {

using ScaLog = ::LogService::Log;

ScaLog_i::ScaLog_i(std::shared_ptr<LogRecordStore> store, PortableServer::POA_ptr poa)
    : store_(std::move(store)), poa_(PortableServer::POA::_duplicate(poa)) {}

PortableServer::POA_ptr ScaLog_i::_default_POA() { return PortableServer::POA::_duplicate(poa_); }

CORBA::ULongLong ScaLog_i::getMaxSize() { return store_->maxSize(); }

// The store decides whether the size is acceptable, and its refusal becomes the interface's own
// exception.
void ScaLog_i::setMaxSize(CORBA::ULongLong size) {
  if (!store_->setMaxSize(size))
    throw ScaLog::InvalidParam("maximum size below the current size or above the capacity");
}

CORBA::ULongLong ScaLog_i::getCurrentSize() { return store_->currentSize(); }

CORBA::ULongLong ScaLog_i::getNumRecords() { return store_->recordCount(); }

ScaLog::LogFullActionType ScaLog_i::getLogFullAction() {
  return store_->fullAction() == LogRecordStore::FullAction::Halt ? ScaLog::HALT : ScaLog::WRAP;
}

void ScaLog_i::setLogFullAction(ScaLog::LogFullActionType action) {
  // Any value other than HALT is stored as Wrap.
  store_->setFullAction(action == ScaLog::HALT ? LogRecordStore::FullAction::Halt
                                               : LogRecordStore::FullAction::Wrap);
}

ScaLog::AvailabilityStatusType ScaLog_i::getAvailabilityStatus() {
  ScaLog::AvailabilityStatusType status;
  status.offDuty = store_->offDuty();
  status.logFull = store_->logFull();
  return status;
}

ScaLog::AdministrativeStateType ScaLog_i::getAdministrativeState() {
  return store_->locked() ? ScaLog::LOCKED : ScaLog::UNLOCKED;
}

void ScaLog_i::setAdministrativeState(ScaLog::AdministrativeStateType state) {
  store_->setLocked(state == ScaLog::LOCKED);
}

ScaLog::OperationalStateType ScaLog_i::getOperationalState() {
  return store_->enabled() ? ScaLog::ENABLED : ScaLog::DISABLED;
}

// Collects the whole sequence before a single store call. Levels are translated to the store's
// numbering here and back again in retrieveById, so both conversions have to stay in step.
void ScaLog_i::writeRecords(const ::LogService::ProducerLogRecordSequence& records) {
  std::vector<ProducerRecord> batch;
  batch.reserve(records.length());
  for (CORBA::ULong i = 0; i < records.length(); ++i)
    batch.push_back({records[i].producerId.in(), records[i].producerName.in(),
                     LogLevelMapping::fromSca(records[i].level), records[i].logData.in()});
  store_->write(batch);
}

ScaLog::RecordIdType ScaLog_i::getRecordIdFromTime(const ScaLog::LogTimeType& fromTime) {
  return store_->recordIdFromTime({fromTime.seconds, fromTime.nanoseconds});
}

// Returns a sequence that the caller owns and moves currentId on to the position the store
// reports.
ScaLog::LogRecordSequence* ScaLog_i::retrieveById(ScaLog::RecordIdType& currentId,
                                                  CORBA::ULong howMany) {
  uint64_t id = currentId;
  // howMany is an input only, so the count is a local that is not passed back; the client learns
  // the number of records from the length of the sequence.
  uint32_t count = howMany;
  const std::vector<StoredLogRecord> found = store_->retrieve(id, count);
  currentId = id;
  // Held in a var so that an exception while filling it does not leak the sequence.
  ScaLog::LogRecordSequence_var out = new ScaLog::LogRecordSequence;
  out->length(static_cast<CORBA::ULong>(found.size()));
  for (CORBA::ULong i = 0; i < found.size(); ++i) {
    ScaLog::LogRecordType& r = out[i];
    r.id = found[i].id;
    r.time.seconds = found[i].time.seconds;
    r.time.nanoseconds = found[i].time.nanoseconds;
    // The CORBA strings copy from const char*, so the reply stays valid after found is gone.
    r.info.producerId = found[i].info.producerId.c_str();
    r.info.producerName = found[i].info.producerName.c_str();
    r.info.level = LogLevelMapping::toSca(found[i].info.level);
    r.info.logData = found[i].info.logData.c_str();
  }
  return out._retn();
}

void ScaLog_i::clearLog() { store_->clear(); }

// Leaves the store and its records in place; only this servant's activation ends.
void ScaLog_i::destroy() { self_.deactivate(); }

void ScaLog_i::activated(const sca::Activation& self) { self_ = self; }

}  // namespace simradio
