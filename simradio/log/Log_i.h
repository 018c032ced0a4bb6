#pragma once
// The radio's CosLwLog::Log servant: a thin CORBA face over the LogRecordStore,
// which holds the state and the locking.
#include <atomic>
#include <memory>
#include <string>

#include "CosLwLog.hh"
#include "ServantLifetime.h"
#include "log/LogRecordStore.h"

namespace simradio {

class Log_i : public POA_CosLwLog::Log {
 public:
  // recordsSettings: the log writes a record of its own each time one of its settings is set,
  // as a working radio's log may.
  Log_i(std::shared_ptr<LogRecordStore> store, PortableServer::POA_ptr poa,
        bool recordsSettings = false);
  void activated(const sca::Activation& self);

  PortableServer::POA_ptr _default_POA() override;

  CORBA::ULongLong get_max_size() override;
  CORBA::ULongLong get_current_size() override;
  CORBA::ULongLong get_n_records() override;
  CosLwLog::LogFullAction get_log_full_action() override;
  CosLwLog::AvailabilityStatus get_availability_status() override;
  CosLwLog::AdministrativeState get_administrative_state() override;
  CosLwLog::OperationalState get_operational_state() override;

  CosLwLog::RecordId get_record_id_from_time(const CosLwLog::LogTime& fromTime) override;
  CosLwLog::LogRecordSequence* retrieve_records(CosLwLog::RecordId& currentId,
                                                CORBA::ULong& howMany) override;
  CosLwLog::LogRecordSequence* retrieve_records_by_level(
      CosLwLog::RecordId& currentId, CORBA::ULong& howMany,
      const CosLwLog::LogLevelSequence& valueList) override;
  CosLwLog::LogRecordSequence* retrieve_records_by_producer_id(
      CosLwLog::RecordId& currentId, CORBA::ULong& howMany,
      const CosLwLog::StringSeq& valueList) override;
  CosLwLog::LogRecordSequence* retrieve_records_by_producer_name(
      CosLwLog::RecordId& currentId, CORBA::ULong& howMany,
      const CosLwLog::StringSeq& valueList) override;

  void write_records(const CosLwLog::ProducerLogRecordSequence& records) override;
  void write_record(const CosLwLog::ProducerLogRecord& record) override;

  void set_max_size(CORBA::ULongLong size) override;
  void set_log_full_action(CosLwLog::LogFullAction action) override;
  void set_administrative_state(CosLwLog::AdministrativeState state) override;
  void clear_log() override;
  // Deactivates this servant: later calls on the reference give OBJECT_NOT_EXIST.
  void destroy() override;

 private:
  CosLwLog::LogRecordSequence* retrieve(CosLwLog::RecordId& currentId, CORBA::ULong& howMany,
                                        const LogRecordStore::Match& match);
  // A locked log under fault::kLogLockedRefusesReads refuses to be read.
  void checkReadable() const;
  // The log's own record that a setting was set, when it records its settings.
  void recordSetting(const std::string& what);

  std::shared_ptr<LogRecordStore> store_;
  PortableServer::POA_var poa_;
  const bool recordsSettings_;
  sca::Activation self_;  // what destroy ends
  // The records the last clear_log removed, which fault::kLogCountKeptOverClear still counts.
  std::atomic<uint64_t> removedByClear_{0};
};

}  // namespace simradio
