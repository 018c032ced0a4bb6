#pragma once
// Wrapper of the radio's CosLwLog::LogProducer. Writing is oneway: 0 means only that the request
// went out; whether the log stored the records is found by reading it.
#include <cstdint>

#include "wrappers/LogStatusInterface.h"

class LogProducerInterface : public LogStatusInterface<CosLwLog::LogProducer> {
 public:
  LogProducerInterface();

  // A duplicate of the held reference; the caller releases it.
  CosLwLog::LogProducer_ptr getLogProducer() const;

  uint32_t writeRecords(const CosLwLog::ProducerLogRecordSequence& records,
                        CResultsString& results);
  uint32_t writeRecord(const CosLwLog::ProducerLogRecord& record, CResultsString& results);

  using LogStatusInterface::getCurrentSize;  // delayed
  using LogStatusInterface::getNumRecords;   // delayed
};
