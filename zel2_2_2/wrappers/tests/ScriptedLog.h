/*
 * Imitates a log that stores nothing: what is written or set is turned into a line of text, and
 * reads return constants or one made-up record. Operations first go through begin, which notes the
 * line and then plays the script, so received also shows calls that raised. A test sets up script,
 * makes its calls through the wrapper and compares the lines. The list of lines is the one member
 * guarded by the mutex.
 */
#pragma once
// A CosLwLog::Log for the log wrapper tests (it serves as LogAdministrator, LogConsumer and
// LogProducer at once): every call plays the servant's CallScript first, so it can be made to
// raise anything, and records what it received; the answers are canned.
#include <mutex>
#include <string>
#include <vector>

#include "CosLwLog.hh"
#include "Utils/tests/WrapperTestSupport.h"

namespace wrappertest {

// Has its own begin and a public script, because the noted text carries arguments as well as the
// operation's name.
class ScriptedLog : public POA_CosLwLog::Log {
 public:
  // Public so that tests can compare against the same constants. The setters do not touch them:
  // after set_max_size(50), get_max_size still answers 30000.
  static constexpr CORBA::ULongLong kMaxSize = 30000;
  static constexpr CORBA::ULongLong kCurrentSize = 1234;
  static constexpr CORBA::ULongLong kNumRecords = 5;
  static constexpr CosLwLog::RecordId kIdFromTime = 42;

  CallScript script;

  // What the log received, in order: the operation and its arguments as text.
  std::vector<std::string> received() {
    std::lock_guard<std::mutex> lock(mutex_);
    return received_;
  }

  CORBA::ULongLong get_max_size() override {
    begin("get_max_size");
    return kMaxSize;
  }
  CORBA::ULongLong get_current_size() override {
    begin("get_current_size");
    return kCurrentSize;
  }
  CORBA::ULongLong get_n_records() override {
    begin("get_n_records");
    return kNumRecords;
  }
  CosLwLog::LogFullAction get_log_full_action() override {
    begin("get_log_full_action");
    return CosLwLog::HALT;
  }
  CosLwLog::AvailabilityStatus get_availability_status() override {
    begin("get_availability_status");
    return {true, false};
  }
  CosLwLog::AdministrativeState get_administrative_state() override {
    begin("get_administrative_state");
    return CosLwLog::locked;
  }
  CosLwLog::OperationalState get_operational_state() override {
    begin("get_operational_state");
    return CosLwLog::disabled;
  }

  CosLwLog::RecordId get_record_id_from_time(const CosLwLog::LogTime& fromTime) override {
    // The nanoseconds are not padded with zeros: 12 seconds and 5 nanoseconds give
    // "get_record_id_from_time 12.5".
    begin("get_record_id_from_time " + std::to_string(fromTime.seconds) + "." +
          std::to_string(fromTime.nanoseconds));
    return kIdFromTime;
  }
  // Each retrieval answers one record whose id is currentId, and moves currentId past it.
  CosLwLog::LogRecordSequence* retrieve_records(CosLwLog::RecordId& currentId,
                                                CORBA::ULong& howMany) override {
    begin("retrieve_records");
    // Reached only if the script did not raise, so a failed retrieval leaves currentId and howMany
    // as the caller passed them.
    return oneRecord(currentId, howMany);
  }
  CosLwLog::LogRecordSequence* retrieve_records_by_level(
      CosLwLog::RecordId& currentId, CORBA::ULong& howMany,
      const CosLwLog::LogLevelSequence& valueList) override {
    // Levels 3 and 4 give "retrieve_records_by_level 3 4", and an empty list gives the bare name.
    // The levels are only noted; they do not filter the record returned.
    std::string levels;
    for (CORBA::ULong i = 0; i < valueList.length(); ++i)
      levels += " " + std::to_string(valueList[i]);
    begin("retrieve_records_by_level" + levels);
    return oneRecord(currentId, howMany);
  }
  CosLwLog::LogRecordSequence* retrieve_records_by_producer_id(
      CosLwLog::RecordId& currentId, CORBA::ULong& howMany,
      const CosLwLog::StringSeq& valueList) override {
    begin("retrieve_records_by_producer_id" + joined(valueList));
    return oneRecord(currentId, howMany);
  }
  CosLwLog::LogRecordSequence* retrieve_records_by_producer_name(
      CosLwLog::RecordId& currentId, CORBA::ULong& howMany,
      const CosLwLog::StringSeq& valueList) override {
    begin("retrieve_records_by_producer_name" + joined(valueList));
    return oneRecord(currentId, howMany);
  }

  void write_records(const CosLwLog::ProducerLogRecordSequence& records) override {
    std::string data;
    // Two records become one line, their texts separated by a space, so a batch can be told from
    // two write_record calls.
    for (CORBA::ULong i = 0; i < records.length(); ++i) data += " " + text(records[i]);
    begin("write_records" + data);
  }
  void write_record(const CosLwLog::ProducerLogRecord& record) override {
    begin("write_record " + text(record));
  }

  void set_max_size(CORBA::ULongLong size) override {
    begin("set_max_size " + std::to_string(size));
  }
  void set_log_full_action(CosLwLog::LogFullAction action) override {
    // The enum is noted as its number, not its name.
    begin("set_log_full_action " + std::to_string(action));
  }
  void set_administrative_state(CosLwLog::AdministrativeState state) override {
    begin("set_administrative_state " + std::to_string(state));
  }
  void clear_log() override { begin("clear_log"); }
  void destroy() override { begin("destroy"); }

 private:
  void begin(const std::string& call) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // Noted before the script plays, so a call that raises is still listed. The lock ends with
      // this block, leaving received callable while the script runs.
      received_.push_back(call);
    }
    script.play();
  }
  static std::string joined(const CosLwLog::StringSeq& values) {
    std::string all;
    // Puts a space before each value, so the result can follow the operation's name directly and
    // is empty for an empty list.
    for (CORBA::ULong i = 0; i < values.length(); ++i) all += std::string(" ") + values[i].in();
    return all;
  }
  static std::string text(const CosLwLog::ProducerLogRecord& record) {
    // Producer id, name, level and data joined by slashes, such as "DCE:1/APP/3/hello". Starting
    // from a std::string makes the additions join text rather than add pointers.
    return std::string(record.producerId.in()) + "/" + record.producerName.in() + "/" +
           std::to_string(record.level) + "/" + record.logData.in();
  }
  static CosLwLog::LogRecordSequence* oneRecord(CosLwLog::RecordId& currentId,
                                                CORBA::ULong& howMany) {
    // The 1 only reserves room; the length must still be set before records[0] may be used. The
    // _var frees the sequence if a later step throws, until _retn hands it to the caller.
    CosLwLog::LogRecordSequence_var records = new CosLwLog::LogRecordSequence(1);
    records->length(1);
    records[0].id = currentId;
    records[0].time = {1000, 5};
    records[0].info.producerId = "DCE:1";
    records[0].info.producerName = "SCRIPTED";
    records[0].info.level = CosLwLog::USAGE_ERROR;
    records[0].info.logData = "scripted record";
    // With currentId 7 the record gets id 7 and the caller's variable becomes 8, so repeated
    // retrievals walk through the ids without end. howMany becomes 1 whatever number was asked
    // for.
    currentId += 1;
    howMany = 1;
    return records._retn();
  }

  std::mutex mutex_;
  std::vector<std::string> received_;
};

}  // namespace wrappertest
