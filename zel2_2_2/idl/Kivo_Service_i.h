/*
 * Declares a servant whose own state is a name fixed at construction and a mark that counts it as
 * alive. Since no call can change either, ORB threads may run its methods at the same time without
 * a lock. A setter that began to store its value would end that and need one.
 */
#pragma once
// The pseudo service: whatever the radio asks of a service (properties, ports, the lightweight log)
// it answers with a fixed neutral result; only its name carries information. It writes nothing.
#include <string>

#include "Kivo.hh"
#include "LiveServants.h"

class Kivo_Service_i : public POA_Kivo::Service {
 public:
  // Without an argument the name is a fixed placeholder text, so name() has an answer here too.
  Kivo_Service_i();
  // Explicit, so that a string is not turned into a servant unnoticed where one is expected.
  explicit Kivo_Service_i(const std::string& name);

  // Returns a fresh copy that the caller must free, usually by holding it in a String_var.
  char* name() override;

  void configure(const CF::Properties& configProperties) override;
  void query(CF::Properties& configProperties) override;
  void connectPort(CORBA::Object_ptr connection, const char* connectionId) override;
  void disconnectPort(const char* connectionId) override;

  CORBA::ULongLong get_max_size() override;
  CORBA::ULongLong get_current_size() override;
  CORBA::ULongLong get_n_records() override;
  CosLwLog::LogFullAction get_log_full_action() override;
  CosLwLog::AvailabilityStatus get_availability_status() override;
  CosLwLog::AdministrativeState get_administrative_state() override;
  CosLwLog::OperationalState get_operational_state() override;

  void set_max_size(CORBA::ULongLong size) override;
  void set_log_full_action(CosLwLog::LogFullAction action) override;
  void set_administrative_state(CosLwLog::AdministrativeState state) override;
  void clear_log() override;
  // Neither ends nor frees the servant: the station owns its life.
  void destroy() override;

  CosLwLog::RecordId get_record_id_from_time(const CosLwLog::LogTime& fromTime) override;
  // This and the three retrievals below hand over a new sequence that the caller owns; the ORB's
  // skeleton frees it after a remote call.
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

 private:
  // Const, which is what lets name() read it from several threads at once.
  const std::string name_;
  LiveServants::Mark mark_;
};
