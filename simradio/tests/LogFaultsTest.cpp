// Each log fault shown both ways: the check holds on the compliant log and
// fails with the fault switched on.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "common/FaultTable.h"
#include "common/Faults.h"
#include "log/LogService.h"
#include "LoopbackOrb.h"

namespace simradio {
namespace {

CosLwLog::ProducerLogRecord record(const char* data) {
  CosLwLog::ProducerLogRecord r;
  r.producerId = "DCE:producer";
  r.producerName = "producer";
  r.level = 8;
  r.logData = data;
  return r;
}

CosLwLog::RecordId nextId(CosLwLog::Log_ptr log) {
  return log->get_record_id_from_time({0x7FFFFFFF, 0});
}

struct FaultCase {
  const char* fault;
  // True when the log behaves as it must.
  std::function<bool(CosLwLog::Log_ptr)> check;
};

const FaultCase kCases[] = {
    {fault::kLogIdsRestartOnClear,
     [](CosLwLog::Log_ptr log) {
       log->write_record(record("a"));
       const CosLwLog::RecordId before = nextId(log);
       log->clear_log();
       return nextId(log) == before;
     }},
    {fault::kLogUnknownIdNotZero,
     [](CosLwLog::Log_ptr log) {
       log->write_record(record("a"));
       CosLwLog::RecordId cur = nextId(log) + 1;
       CORBA::ULong howMany = 1;
       CosLwLog::LogRecordSequence_var got = log->retrieve_records(cur, howMany);
       return cur == 0 && howMany == 0;
     }},
    {fault::kLogEmptyCurrentIdKept,
     [](CosLwLog::Log_ptr log) {
       CosLwLog::RecordId cur = nextId(log);
       CORBA::ULong howMany = 1;
       CosLwLog::LogRecordSequence_var got = log->retrieve_records(cur, howMany);
       return cur == 0;
     }},
    {fault::kLogHowManyNotUpdated,
     [](CosLwLog::Log_ptr log) {
       CosLwLog::RecordId cur = nextId(log);
       log->write_record(record("a"));
       CORBA::ULong howMany = 6;
       CosLwLog::LogRecordSequence_var got = log->retrieve_records(cur, howMany);
       return howMany == 1;
     }},
    {fault::kLogCurrentIdNotAdvanced,
     [](CosLwLog::Log_ptr log) {
       CosLwLog::RecordId cur = nextId(log);
       log->write_record(record("a"));
       log->write_record(record("b"));
       CORBA::ULong howMany = 1;
       CosLwLog::LogRecordSequence_var got = log->retrieve_records(cur, howMany);
       return got->length() == 1 && cur == got[0].id + 1;
     }},
    {fault::kLogIdFromTimeFutureZero, [](CosLwLog::Log_ptr log) { return nextId(log) != 0; }},
    {fault::kLogWrapNoEvict,
     [](CosLwLog::Log_ptr log) {
       log->write_record(record("a"));
       log->set_max_size(log->get_current_size());
       const CosLwLog::RecordId newest = nextId(log);
       log->write_record(record("b"));
       return log->get_record_id_from_time({0, 0}) == newest;
     }},
    {fault::kLogWrapReportsFull,
     [](CosLwLog::Log_ptr log) {
       log->write_record(record("a"));
       log->set_max_size(log->get_current_size());
       return !log->get_availability_status().log_full;
     }},
    {fault::kLogHaltNeverFull,
     [](CosLwLog::Log_ptr log) {
       log->set_log_full_action(CosLwLog::HALT);
       log->write_record(record("a"));
       log->set_max_size(log->get_current_size());
       return bool(log->get_availability_status().log_full);
     }},
    {fault::kLogLockedStores,
     [](CosLwLog::Log_ptr log) {
       log->set_administrative_state(CosLwLog::locked);
       log->write_record(record("a"));
       return log->get_n_records() == 0;
     }},
    {fault::kLogLockedOnDuty,
     [](CosLwLog::Log_ptr log) {
       log->set_administrative_state(CosLwLog::locked);
       return bool(log->get_availability_status().off_duty);
     }},
    {fault::kLogDisabled,
     [](CosLwLog::Log_ptr log) { return log->get_operational_state() == CosLwLog::enabled; }},
    {fault::kLogMaxSizeZeroRefused,
     [](CosLwLog::Log_ptr log) {
       try {
         log->set_max_size(0);
         return true;
       } catch (const CosLwLog::InvalidParam&) {
         return false;
       }
     }},
    {fault::kLogMaxSizeAnyAccepted,
     [](CosLwLog::Log_ptr log) {
       log->write_record(record("a"));
       try {
         log->set_max_size(log->get_current_size() - 1);
         return false;
       } catch (const CosLwLog::InvalidParam&) {
         return true;
       }
     }},
    {fault::kLogClearResetsMaxSize,
     [](CosLwLog::Log_ptr log) {
       log->set_max_size(40000);
       log->clear_log();
       return log->get_max_size() == 40000;
     }},
    {fault::kLogDestroyRefused,
     [](CosLwLog::Log_ptr log) {
       try {
         log->destroy();
         return true;
       } catch (const CORBA::SystemException&) {
         return false;
       }
     }},
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.fault; }

class LogFaultsTest : public ::testing::TestWithParam<FaultCase> {
 protected:
  bool compliant() {
    LogService service(LoopbackOrb::instance().rootPoa(), "LogFaultsTest");
    CosLwLog::Log_var log = service.reference();
    return GetParam().check(log);
  }
  void TearDown() override { Faults::clear(); }
};

TEST_P(LogFaultsTest, CheckPassesOnlyWithoutTheFault) {
  ASSERT_TRUE(Faults::isKnown(GetParam().fault)) << "missing from the fault table";
  EXPECT_TRUE(compliant());
  Faults::set(GetParam().fault, true);
  EXPECT_FALSE(compliant());
}

INSTANTIATE_TEST_SUITE_P(Log, LogFaultsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FaultCase>& info) {
                           return std::string(info.param.fault);
                         });

}  // namespace
}  // namespace simradio
