/*
 * Setters, port calls and record writes return at once and keep nothing, so a getter gives the
 * same answer before and after them: after set_max_size(1000), get_max_size still gives 0. Calls
 * need no order, and an operation raises no exception of its own to tell the caller that its
 * request had no effect. Answers returned by pointer are made anew for each call and belong to the
 * caller.
 */
#include "Kivo_Service_i.h"

Kivo_Service_i::Kivo_Service_i() : name_("Service Not Named") {}

Kivo_Service_i::Kivo_Service_i(const std::string& name) : name_(name) {}

// The caller frees the returned string, as the CORBA C++ mapping has it, so it gets a copy and
// never name_'s own buffer.
char* Kivo_Service_i::name() { return CORBA::string_dup(name_.c_str()); }

void Kivo_Service_i::configure(const CF::Properties&) {}
// The list goes back just as it came: an empty one stays empty, and requested ids keep the values
// they arrived with.
void Kivo_Service_i::query(CF::Properties&) {}
void Kivo_Service_i::connectPort(CORBA::Object_ptr, const char*) {}
void Kivo_Service_i::disconnectPort(const char*) {}

CORBA::ULongLong Kivo_Service_i::get_max_size() { return 0; }
CORBA::ULongLong Kivo_Service_i::get_current_size() { return 0; }
CORBA::ULongLong Kivo_Service_i::get_n_records() { return 0; }
CosLwLog::LogFullAction Kivo_Service_i::get_log_full_action() { return CosLwLog::WRAP; }

CosLwLog::AvailabilityStatus Kivo_Service_i::get_availability_status() {
  CosLwLog::AvailabilityStatus status;
  status.off_duty = false;
  status.log_full = false;
  return status;
}

CosLwLog::AdministrativeState Kivo_Service_i::get_administrative_state() {
  return CosLwLog::unlocked;
}
CosLwLog::OperationalState Kivo_Service_i::get_operational_state() { return CosLwLog::enabled; }

void Kivo_Service_i::set_max_size(CORBA::ULongLong) {}
void Kivo_Service_i::set_log_full_action(CosLwLog::LogFullAction) {}
void Kivo_Service_i::set_administrative_state(CosLwLog::AdministrativeState) {}
void Kivo_Service_i::clear_log() {}
void Kivo_Service_i::destroy() {}

CosLwLog::RecordId Kivo_Service_i::get_record_id_from_time(const CosLwLog::LogTime&) { return 0; }

CosLwLog::LogRecordSequence* Kivo_Service_i::retrieve_records(CosLwLog::RecordId&, CORBA::ULong&) {
  // An empty sequence rather than null, which the mapping forbids as a result. Both reference
  // arguments keep the caller's values: a request for 10 records still says 10 beside a length of
  // 0.
  return new CosLwLog::LogRecordSequence();
}

CosLwLog::LogRecordSequence* Kivo_Service_i::retrieve_records_by_level(
    CosLwLog::RecordId&, CORBA::ULong&, const CosLwLog::LogLevelSequence&) {
  return new CosLwLog::LogRecordSequence();
}

CosLwLog::LogRecordSequence* Kivo_Service_i::retrieve_records_by_producer_id(
    CosLwLog::RecordId&, CORBA::ULong&, const CosLwLog::StringSeq&) {
  return new CosLwLog::LogRecordSequence();
}

CosLwLog::LogRecordSequence* Kivo_Service_i::retrieve_records_by_producer_name(
    CosLwLog::RecordId&, CORBA::ULong&, const CosLwLog::StringSeq&) {
  return new CosLwLog::LogRecordSequence();
}

void Kivo_Service_i::write_records(const CosLwLog::ProducerLogRecordSequence&) {}
void Kivo_Service_i::write_record(const CosLwLog::ProducerLogRecord&) {}
