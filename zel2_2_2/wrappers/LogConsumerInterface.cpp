/*
 * Finds and reads log records through the remote consumer held in log_, each time after what is
 * left of the log delay. The public retrievals differ only in the remote operation and its filter,
 * and pass these to retrieve as a name and a lambda. retrieve does the rest for them: the trace
 * line, the delay, the call and handing back the answer.
 */
#include "wrappers/LogConsumerInterface.h"

namespace {

const WrapperFamily kFamily =
    logWrapperFamily("Overwriting previous instance of the LogConsumerInterface.\n",
                     "LogConsumerInterface initialized successfully.\n");

}  // namespace

LogConsumerInterface::LogConsumerInterface() : LogStatusInterface(kFamily) {}

CosLwLog::LogConsumer_ptr LogConsumerInterface::getLogConsumer() const { return log_.duplicate(); }

uint32_t LogConsumerInterface::getRecordIdFromTime(const CosLwLog::LogTime& fromTime,
                                                   CosLwLog::RecordId& id,
                                                   CResultsString& results) {
  // Unlike the retrievals, this chain has no trace step, so no line names the remote call.
  return log_.call(results).run([&] {
    delay_.wait(results);
    // Assigned only once the remote call has returned, so an exception leaves the caller's id as
    // it was.
    id = log_->get_record_id_from_time(fromTime);
  });
}

// Each caller passes its own lambda type, so the compiler makes one instance for each of them. The
// definition can stay in this file because the method is private and used only here.
template <class Retrieve>
uint32_t LogConsumerInterface::retrieve(const char* operation, CosLwLog::RecordId& currentId,
                                        CORBA::ULong& howMany,
                                        CosLwLog::LogRecordSequence_var& records,
                                        CResultsString& results, Retrieve retrieveFrom) {
  return log_.call(results)
      .trace([&](CResultsString& trace) {
        // Shows the values as sent, before the log changes them: an id of 5 and a count of 10 give
        // "(Id: 5, Count: 10)".
        trace << "Calling " << operation << "(Id: " << currentId << ", Count: " << howMany
              << ").\n";
      })
      .run([&] {
        // Waiting inside run keeps an uninitialised wrapper from spending the delay. Within a
        // LogDelay::Search that has already waited, this returns at once.
        delay_.wait(results);
        // The remote call writes to these copies, so one that throws halfway cannot disturb the
        // caller's counters.
        CosLwLog::RecordId id = currentId;
        CORBA::ULong count = howMany;
        // The _var owns the sequence from the moment it arrives.
        CosLwLog::LogRecordSequence_var answer = retrieveFrom(id, count);
        currentId = id;
        // The count comes back as the number returned. Sent as 10 and answered with 3 records,
        // howMany is now 3, and the next call asks for 3 unless the caller sets it again.
        howMany = count;
        // _retn hands the sequence over without copying it; assigning answer itself would make a
        // deep copy.
        records = answer._retn();
      });
}

uint32_t LogConsumerInterface::retrieveRecords(CosLwLog::RecordId& currentId, CORBA::ULong& howMany,
                                               CosLwLog::LogRecordSequence_var& records,
                                               CResultsString& results) {
  return retrieve("retrieve_records", currentId, howMany, records, results,
                  [&](CosLwLog::RecordId& id, CORBA::ULong& count) {
                    // id and count are retrieve's copies, not the caller's variables.
                    return log_->retrieve_records(id, count);
                  });
}

uint32_t LogConsumerInterface::retrieveRecordsByLevel(CosLwLog::RecordId& currentId,
                                                      CORBA::ULong& howMany,
                                                      const CosLwLog::LogLevelSequence& levels,
                                                      CosLwLog::LogRecordSequence_var& records,
                                                      CResultsString& results) {
  return retrieve("retrieve_records_by_level", currentId, howMany, records, results,
                  [&](CosLwLog::RecordId& id, CORBA::ULong& count) {
                    // levels goes to the log as the caller gave it; an empty sequence is not
                    // treated apart here.
                    return log_->retrieve_records_by_level(id, count, levels);
                  });
}

uint32_t LogConsumerInterface::retrieveRecordsByProducerName(
    CosLwLog::RecordId& currentId, CORBA::ULong& howMany, const CosLwLog::StringSeq& producerNames,
    CosLwLog::LogRecordSequence_var& records, CResultsString& results) {
  return retrieve("retrieve_records_by_producer_name", currentId, howMany, records, results,
                  [&](CosLwLog::RecordId& id, CORBA::ULong& count) {
                    return log_->retrieve_records_by_producer_name(id, count, producerNames);
                  });
}

uint32_t LogConsumerInterface::retrieveRecordsByProducerId(CosLwLog::RecordId& currentId,
                                                           CORBA::ULong& howMany,
                                                           const CosLwLog::StringSeq& producerIds,
                                                           CosLwLog::LogRecordSequence_var& records,
                                                           CResultsString& results) {
  return retrieve("retrieve_records_by_producer_id", currentId, howMany, records, results,
                  [&](CosLwLog::RecordId& id, CORBA::ULong& count) {
                    return log_->retrieve_records_by_producer_id(id, count, producerIds);
                  });
}
