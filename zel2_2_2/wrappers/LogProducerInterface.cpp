/*
 * Sends records to the remote log producer and notes each write with RadioCalls. The note links
 * writing to reading: LogDelay works out what is left of its wait from the last noted call, so a
 * delayed query on another log wrapper also allows for a write made here.
 */
#include "wrappers/LogProducerInterface.h"

#include "RadioCalls.h"

namespace {

const WrapperFamily kFamily =
    logWrapperFamily("Overwriting previous instance of the LogProducerInterface.\n",
                     "LogProducerInterface initialized successfully.\n");

}  // namespace

LogProducerInterface::LogProducerInterface() : LogStatusInterface(kFamily) {}

CosLwLog::LogProducer_ptr LogProducerInterface::getLogProducer() const { return log_.duplicate(); }

uint32_t LogProducerInterface::writeRecords(const CosLwLog::ProducerLogRecordSequence& records,
                                            CResultsString& results) {
  return log_.call(results).trace("Calling write_records().\n").run([&] {
    log_->write_records(records);
    // A oneway call: no reply marks when the log has it all.
    RadioCalls::noteCall("write_records");
  });
}

uint32_t LogProducerInterface::writeRecord(const CosLwLog::ProducerLogRecord& record,
                                           CResultsString& results) {
  return log_.call(results).trace("Calling write_record().\n").run([&] {
    // The write comes before the note, so the delay counts from a request already sent, and a
    // write that throws is not noted here.
    log_->write_record(record);
    // With an unscaled delay of 10 seconds, a query made 4 seconds after this note waits about 6
    // more.
    RadioCalls::noteCall("write_record");
  });
}
