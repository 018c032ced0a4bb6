#pragma once
// Wrapper of the radio's CosLwLog::LogConsumer: finding and reading records, and the log's state.
//
// The retrievals hand currentId and howMany to the log and back: after a call that returned 0 they
// hold what the log answered (the id to go on from, the number of records returned), and records
// owns the returned sequence, the one it held before freed. A call that failed changes none of
// the three, so one variable can serve several retrievals in a row.
#include <cstdint>

#include "wrappers/LogStatusInterface.h"

class LogConsumerInterface : public LogStatusInterface<CosLwLog::LogConsumer> {
 public:
  LogConsumerInterface();

  // A duplicate of the held reference; the caller releases it.
  CosLwLog::LogConsumer_ptr getLogConsumer() const;

  // Every operation of this class but the four getters of the log's settings waits the delay.
  uint32_t getRecordIdFromTime(const CosLwLog::LogTime& fromTime, CosLwLog::RecordId& id,
                               CResultsString& results);
  uint32_t retrieveRecords(CosLwLog::RecordId& currentId, CORBA::ULong& howMany,
                           CosLwLog::LogRecordSequence_var& records, CResultsString& results);
  uint32_t retrieveRecordsByLevel(CosLwLog::RecordId& currentId, CORBA::ULong& howMany,
                                  const CosLwLog::LogLevelSequence& levels,
                                  CosLwLog::LogRecordSequence_var& records,
                                  CResultsString& results);
  uint32_t retrieveRecordsByProducerName(CosLwLog::RecordId& currentId, CORBA::ULong& howMany,
                                         const CosLwLog::StringSeq& producerNames,
                                         CosLwLog::LogRecordSequence_var& records,
                                         CResultsString& results);
  uint32_t retrieveRecordsByProducerId(CosLwLog::RecordId& currentId, CORBA::ULong& howMany,
                                       const CosLwLog::StringSeq& producerIds,
                                       CosLwLog::LogRecordSequence_var& records,
                                       CResultsString& results);

  using LogStatusInterface::getAdministrativeState;
  using LogStatusInterface::getAvailabilityStatus;
  using LogStatusInterface::getCurrentSize;
  using LogStatusInterface::getLogFullAction;
  using LogStatusInterface::getMaxSize;
  using LogStatusInterface::getNumRecords;
  using LogStatusInterface::getOperationalState;

 private:
  // One retrieval: its trace line naming the remote operation, the delay, then the call on copies
  // of the counters, which are handed back only when it returned.
  template <class Retrieve>
  uint32_t retrieve(const char* operation, CosLwLog::RecordId& currentId, CORBA::ULong& howMany,
                    CosLwLog::LogRecordSequence_var& records, CResultsString& results,
                    Retrieve retrieveFrom);
};
