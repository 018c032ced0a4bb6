// Each log fault shown both ways: the check holds on the compliant log and
// fails with the fault switched on.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <thread>

#include "common/FaultTable.h"
#include "common/Faults.h"
#include "log/LogService.h"
#include "LoopbackOrb.h"

namespace simradio {
namespace {

// Runs each fault in a table against two fresh logs: the check paired with it must return true on
// the first and false on the second, where the fault is on. A check acts through the log's CORBA
// interface, usually writing records, changing a setting and comparing ids, counts or states. The
// small functions ahead of the table build records with a fixed producer and level 8, find ids and
// wrap retrieval. Fault switches are shared by the whole process, so the test class clears them
// after each case.
CosLwLog::ProducerLogRecord record(const char* data) {
  CosLwLog::ProducerLogRecord r;
  r.producerId = "DCE:producer";
  r.producerName = "producer";
  r.level = 8;
  r.logData = data;
  return r;
}

// The time lies after that of any record written here. A compliant log then answers with the id
// its next record will get, not with 0, so checks can learn an id before writing the record.
CosLwLog::RecordId nextId(CosLwLog::Log_ptr log) {
  return log->get_record_id_from_time({0x7FFFFFFF, 0});
}

// True when the call raises a system exception.
template <class Call>
bool refuses(Call call) {
  // Only system exceptions count as a refusal; a user exception such as InvalidParam passes
  // through to the caller.
  try {
    call();
    return false;
  } catch (const CORBA::SystemException&) {
    return true;
  }
}

// The records from the oldest on, at most howMany.
CosLwLog::LogRecordSequence* oldest(CosLwLog::Log_ptr log, CORBA::ULong howMany) {
  // Time zero lies before any record, so this finds the oldest id. The id goes into a local
  // because retrieve_records updates it; the caller owns the returned sequence.
  CosLwLog::RecordId first = log->get_record_id_from_time({0, 0});
  return log->retrieve_records(first, howMany);
}

// from and howMany are references so that the caller sees what the log writes back to them. The
// filter holds a single level, and the caller owns the result.
CosLwLog::LogRecordSequence* byLevel(CosLwLog::Log_ptr log, CosLwLog::RecordId& from,
                                     CORBA::ULong& howMany, CosLwLog::LogLevel level) {
  CosLwLog::LogLevelSequence levels;
  levels.length(1);
  levels[0] = level;
  return log->retrieve_records_by_level(from, howMany, levels);
}

// A check gets an empty log with default settings and may leave it locked, full or destroyed,
// since no other check uses it. An exception it lets through fails the test.
struct FaultCase {
  const char* fault;
  // True when the log behaves as it must.
  std::function<bool(CosLwLog::Log_ptr)> check;
};

const FaultCase kCases[] = {
    {fault::kLogIdsRestartOnClear,
     [](CosLwLog::Log_ptr log) {
       // The record moves the next id past its starting value, so a log that restarts its ids on
       // clearing gives a different answer.
       log->write_record(record("a"));
       const CosLwLog::RecordId before = nextId(log);
       log->clear_log();
       return nextId(log) == before;
     }},
    {fault::kLogUnknownIdNotZero,
     [](CosLwLog::Log_ptr log) {
       log->write_record(record("a"));
       // One past the next id is an id the log has not reached. Both the id and the count must
       // come back as 0.
       CosLwLog::RecordId cur = nextId(log) + 1;
       CORBA::ULong howMany = 1;
       CosLwLog::LogRecordSequence_var got = log->retrieve_records(cur, howMany);
       return cur == 0 && howMany == 0;
     }},
    {fault::kLogEmptyCurrentIdKept,
     [](CosLwLog::Log_ptr log) {
       // On an empty log even the next id comes back as 0. Once the log holds a record, the next
       // id is kept instead, as the kLogNextIdCurrentIdZeroed case checks.
       CosLwLog::RecordId cur = nextId(log);
       CORBA::ULong howMany = 1;
       CosLwLog::LogRecordSequence_var got = log->retrieve_records(cur, howMany);
       return cur == 0;
     }},
    {fault::kLogHowManyNotUpdated,
     [](CosLwLog::Log_ptr log) {
       // Taken before the write, this is the id the record then gets. Six are asked for and one
       // exists, so howMany must drop to 1.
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
       // Asking for one of two records leaves a remainder, so the id must move to the second
       // record for the next call.
       CORBA::ULong howMany = 1;
       CosLwLog::LogRecordSequence_var got = log->retrieve_records(cur, howMany);
       return got->length() == 1 && cur == got[0].id + 1;
     }},
    {fault::kLogIdFromTimeFutureZero, [](CosLwLog::Log_ptr log) { return nextId(log) != 0; }},
    {fault::kLogIdFromTimeLastRecord,
     [](CosLwLog::Log_ptr log) {
       log->write_record(record("a"));
       // The next id lies past the last record, so reading from it finds nothing; the last
       // record's own id would return one record.
       CosLwLog::RecordId cur = nextId(log);
       CORBA::ULong howMany = 1;
       CosLwLog::LogRecordSequence_var got = log->retrieve_records(cur, howMany);
       return got->length() == 0;
     }},
    {fault::kLogIdFromTimeOneHigh,
     [](CosLwLog::Log_ptr log) {
       // The id foretold on the empty log must be exactly the one the first record receives.
       const CosLwLog::RecordId next = nextId(log);
       log->write_record(record("a"));
       CosLwLog::RecordId cur = next;
       CORBA::ULong howMany = 1;
       CosLwLog::LogRecordSequence_var got = log->retrieve_records(cur, howMany);
       return got->length() == 1 && got[0].id == next;
     }},
    {fault::kLogWrapNoEvict,
     [](CosLwLog::Log_ptr log) {
       log->write_record(record("a"));
       // The limit now equals the size in use, so there is no room left. Record "b" is as large as
       // "a" and can be stored only by evicting it, which makes the id read beforehand the oldest
       // one.
       log->set_max_size(log->get_current_size());
       const CosLwLog::RecordId newest = nextId(log);
       log->write_record(record("b"));
       return log->get_record_id_from_time({0, 0}) == newest;
     }},
    {fault::kLogWrapReportsFull,
     [](CosLwLog::Log_ptr log) {
       log->write_record(record("a"));
       log->set_max_size(log->get_current_size());
       // With the default full action a log at its limit still takes records by dropping old ones,
       // so it must not report itself full.
       return !log->get_availability_status().log_full;
     }},
    {fault::kLogHaltNeverFull,
     [](CosLwLog::Log_ptr log) {
       log->set_log_full_action(CosLwLog::HALT);
       log->write_record(record("a"));
       // The same limit as in the wrapping case, but under HALT the log must now report that it is
       // full.
       log->set_max_size(log->get_current_size());
       return bool(log->get_availability_status().log_full);
     }},
    {fault::kLogLockedStores,
     [](CosLwLog::Log_ptr log) {
       log->set_administrative_state(CosLwLog::locked);
       // The write must return normally although nothing is stored; an exception would fail the
       // check.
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
         // Zero must be accepted as a limit, although other limits below the current size are
         // refused, as the next case shows.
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
         // One below the size in use is the nearest limit that must be refused.
         log->set_max_size(log->get_current_size() - 1);
         return false;
       } catch (const CosLwLog::InvalidParam&) {
         return true;
       }
     }},
    {fault::kLogWritesDropped,
     [](CosLwLog::Log_ptr log) {
       log->write_record(record("a"));
       return log->get_n_records() == 1;
     }},
    {fault::kLogLockIgnored,
     [](CosLwLog::Log_ptr log) {
       log->set_administrative_state(CosLwLog::locked);
       return log->get_administrative_state() == CosLwLog::locked;
     }},
    {fault::kLogLockedStateUnreadable,
     [](CosLwLog::Log_ptr log) {
       log->set_administrative_state(CosLwLog::locked);
       // The value is not compared here, just whether the call answers; the case before this one
       // checks the value.
       return !refuses([&] { log->get_administrative_state(); });
     }},
    {fault::kLogLockedRefusesReads,
     [](CosLwLog::Log_ptr log) {
       log->set_administrative_state(CosLwLog::locked);
       return !refuses([&] { nextId(log); });
     }},
    {fault::kLogFullWhenEmpty,
     [](CosLwLog::Log_ptr log) {
       // HALT is set because a wrapping log does not report full even at its limit, which would
       // leave this check less direct.
       log->set_log_full_action(CosLwLog::HALT);
       return !log->get_availability_status().log_full;
     }},
    {fault::kLogFullActionIgnored,
     [](CosLwLog::Log_ptr log) {
       log->set_log_full_action(CosLwLog::HALT);
       return log->get_log_full_action() == CosLwLog::HALT;
     }},
    {fault::kLogHaltActionUnreadable,
     [](CosLwLog::Log_ptr log) {
       log->set_log_full_action(CosLwLog::HALT);
       return !refuses([&] { log->get_log_full_action(); });
     }},
    {fault::kLogMaxSizeIgnored,
     [](CosLwLog::Log_ptr log) {
       // The value must differ from the default limit, or a log that ignored the call would pass.
       log->set_max_size(40000);
       return log->get_max_size() == 40000;
     }},
    {fault::kLogMaxSizeNotEnforced,
     [](CosLwLog::Log_ptr log) {
       log->write_record(record("a"));
       log->set_max_size(log->get_current_size());
       // The limit leaves room for one record, so "b" replaces "a" and the count stays at 1.
       log->write_record(record("b"));
       return log->get_n_records() == 1;
     }},
    {fault::kLogMaxSizeBadParam,
     [](CosLwLog::Log_ptr log) {
       try {
         log->set_max_size(0xFFFFFFFFFFFFFFFFULL);
         return false;
       } catch (const CosLwLog::InvalidParam&) {
         return true;
       } catch (const CORBA::SystemException&) {
         // The refusal has to be InvalidParam; a system exception for the same value counts as
         // wrong behaviour.
         return false;
       }
     }},
    {fault::kLogCurrentSizeWithHeader,
     [](CosLwLog::Log_ptr log) { return log->get_current_size() == 0; }},
    {fault::kLogCurrentSizeZero,
     [](CosLwLog::Log_ptr log) {
       log->write_record(record("a"));
       return log->get_current_size() != 0;
     }},
    {fault::kLogRecordCountOneLow,
     [](CosLwLog::Log_ptr log) {
       // The same check as for kLogWritesDropped, since either fault must make the count after one
       // write differ from 1.
       log->write_record(record("a"));
       return log->get_n_records() == 1;
     }},
    {fault::kLogRetrieveNewestFirst,
     [](CosLwLog::Log_ptr log) {
       log->write_record(record("a"));
       log->write_record(record("b"));
       CosLwLog::LogRecordSequence_var got = oldest(log, 2);
       return got->length() == 2 && std::string(got[0].info.logData.in()) == "a";
     }},
    {fault::kLogNextIdCurrentIdZeroed,
     [](CosLwLog::Log_ptr log) {
       log->write_record(record("a"));
       CosLwLog::RecordId cur = nextId(log);
       // retrieve_records overwrites cur, so the value passed in is kept for the comparison.
       const CosLwLog::RecordId next = cur;
       CORBA::ULong howMany = 1;
       CosLwLog::LogRecordSequence_var got = log->retrieve_records(cur, howMany);
       return cur == next;
     }},
    {fault::kLogEndCurrentIdLast,
     [](CosLwLog::Log_ptr log) {
       log->write_record(record("a"));
       CosLwLog::RecordId cur = log->get_record_id_from_time({0, 0});
       // Asking for five when one exists runs into the end. The id must then stand at the next
       // record to come, so a reader can go on from there.
       CORBA::ULong howMany = 5;
       CosLwLog::LogRecordSequence_var got = log->retrieve_records(cur, howMany);
       return cur == nextId(log);
     }},
    {fault::kLogRetrieveByUnfiltered,
     [](CosLwLog::Log_ptr log) {
       log->write_record(record("a"));
       CosLwLog::RecordId cur = log->get_record_id_from_time({0, 0});
       CORBA::ULong howMany = 5;
       // record() writes level 8, so a filter on level 9 must match nothing.
       CosLwLog::LogRecordSequence_var got = byLevel(log, cur, howMany, 9);
       return got->length() == 0;
     }},
    {fault::kLogRetrieveByFromFirst,
     [](CosLwLog::Log_ptr log) {
       log->write_record(record("a"));
       // The start lies between the two records. Both match level 8, so a length of 1 shows that
       // the search began at the given id and not at the oldest record.
       CosLwLog::RecordId cur = nextId(log);
       log->write_record(record("b"));
       CORBA::ULong howMany = 5;
       CosLwLog::LogRecordSequence_var got = byLevel(log, cur, howMany, 8);
       return got->length() == 1;
     }},
    {fault::kLogRetrieveByShort,
     [](CosLwLog::Log_ptr log) {
       log->write_record(record("a"));
       log->write_record(record("b"));
       CosLwLog::RecordId cur = log->get_record_id_from_time({0, 0});
       // Two matching records and a request for two: the result must not fall short of the count
       // asked for.
       CORBA::ULong howMany = 2;
       CosLwLog::LogRecordSequence_var got = byLevel(log, cur, howMany, 8);
       return got->length() == 2;
     }},
    {fault::kLogRetrieveByStamped,
     [](CosLwLog::Log_ptr log) {
       log->write_record(record("a"));
       CosLwLog::RecordId cur = log->get_record_id_from_time({0, 0});
       CORBA::ULong howMany = 5;
       CosLwLog::LogRecordSequence_var got = byLevel(log, cur, howMany, 9);
       return got->length() == 0;
     }},
    {fault::kLogRetrieveByNameChanged,
     [](CosLwLog::Log_ptr log) {
       log->write_record(record("a"));
       CosLwLog::RecordId cur = log->get_record_id_from_time({0, 0});
       CORBA::ULong howMany = 5;
       CosLwLog::LogRecordSequence_var got = byLevel(log, cur, howMany, 8);
       return got->length() == 1 && std::string(got[0].info.producerName.in()) == "producer";
     }},
    {fault::kLogRetrieveLastRepeatsFirst,
     [](CosLwLog::Log_ptr log) {
       log->write_record(record("a"));
       log->write_record(record("b"));
       CosLwLog::LogRecordSequence_var got = oldest(log, 2);
       return got->length() == 2 && std::string(got[1].info.logData.in()) == "b";
     }},
    {fault::kLogIdFromTimeFloors,
     [](CosLwLog::Log_ptr log) {
       log->write_record(record("a"));
       // The pause separates the two time stamps, so that a time just before the second still lies
       // after the first.
       std::this_thread::sleep_for(std::chrono::milliseconds(2));
       log->write_record(record("b"));
       CosLwLog::LogRecordSequence_var got = oldest(log, 2);
       CosLwLog::LogTime before = got[1].time;
       // No record carries this time. The lookup must round up to the later record, not down to
       // the earlier one.
       before.nanoseconds -= 1;
       return log->get_record_id_from_time(before) == got[1].id;
     }},
    {fault::kLogProducerNameDropped,
     [](CosLwLog::Log_ptr log) {
       log->write_record(record("a"));
       CosLwLog::LogRecordSequence_var got = oldest(log, 1);
       return std::string(got[0].info.producerName.in()) == "producer";
     }},
    {fault::kLogClockAhead,
     [](CosLwLog::Log_ptr log) {
       // The clock is read before the write, so the difference holds the delay of the call as
       // well. The 60 seconds leave room for a slow run.
       const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
       log->write_record(record("a"));
       CosLwLog::LogRecordSequence_var got = oldest(log, 1);
       return got[0].time.seconds - now < 60;
     }},
    {fault::kLogClockStepsBack,
     [](CosLwLog::Log_ptr log) {
       log->write_record(record("a"));
       log->write_record(record("b"));
       CosLwLog::LogRecordSequence_var got = oldest(log, 2);
       // Nanoseconds decide when the seconds are equal. Equal stamps pass, since two quick writes
       // may fall on the same clock reading.
       return got[1].time.seconds > got[0].time.seconds ||
              (got[1].time.seconds == got[0].time.seconds &&
               got[1].time.nanoseconds >= got[0].time.nanoseconds);
     }},
    {fault::kLogHaltAllOrNothing,
     [](CosLwLog::Log_ptr log) {
       log->set_log_full_action(CosLwLog::HALT);
       log->write_record(record("a"));
       // Three equal-sized records meet a limit of two. With "a" already stored, "b" fits and "c"
       // does not, so the count must be 2; refusing the whole batch would leave it at 1.
       log->set_max_size(2 * log->get_current_size());
       CosLwLog::ProducerLogRecordSequence two;
       two.length(2);
       two[0] = record("b");
       two[1] = record("c");
       log->write_records(two);
       return log->get_n_records() == 2;
     }},
    {fault::kLogClearResetsMaxSize,
     [](CosLwLog::Log_ptr log) {
       log->set_max_size(40000);
       // Clearing removes the records but must leave the limit as it was set.
       log->clear_log();
       return log->get_max_size() == 40000;
     }},
    {fault::kLogDestroyRefused,
     [](CosLwLog::Log_ptr log) {
       try {
         // The log is gone after this, so the check makes no further call on it.
         log->destroy();
         return true;
       } catch (const CORBA::SystemException&) {
         return false;
       }
     }},
};

// GoogleTest finds this by argument-dependent lookup and prints the fault's name in place of the
// raw bytes of the struct.
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.fault; }

class LogFaultsTest : public ::testing::TestWithParam<FaultCase> {
 protected:
  // The service is local, so each call starts with an empty log and drops it on return. It is
  // declared before the reference, which is therefore released first.
  bool compliant() {
    LogService service(LoopbackOrb::instance().rootPoa(), "LogFaultsTest");
    CosLwLog::Log_var log = service.reference();
    return GetParam().check(log);
  }
  // This also runs when an assertion has ended the test early, so a fault left on cannot spoil the
  // next case.
  void TearDown() override { Faults::clear(); }
};

TEST_P(LogFaultsTest, CheckPassesOnlyWithoutTheFault) {
  // A name the table does not know ends the test here, before the fault is used.
  ASSERT_TRUE(Faults::isKnown(GetParam().fault)) << "missing from the fault table";
  EXPECT_TRUE(compliant());
  // The switch comes after the compliant run, and the second call builds a new service that runs
  // with the fault on.
  Faults::set(GetParam().fault, true);
  EXPECT_FALSE(compliant());
}

INSTANTIATE_TEST_SUITE_P(Log, LogFaultsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FaultCase>& info) {
                           // The name becomes part of the test's name, so fault strings must be
                           // unique in the table and hold only letters, digits and underscores.
                           return std::string(info.param.fault);
                         });

}  // namespace
}  // namespace simradio
