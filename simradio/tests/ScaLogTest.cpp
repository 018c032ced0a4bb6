// The SCA LogService::Log face of the radio's log, as the browser sees it,
// over the same records and settings as the CosLwLog face.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "common/Faults.h"
#include "log/LogLevelMapping.h"
#include "log/LogService.h"
#include "log/LogWriter.h"
#include "LoopbackOrb.h"

namespace simradio {
namespace {

using ScaLog = ::LogService::Log;

::LogService::ProducerLogRecordType scaRecord(::LogService::LogLevelType level, const char* data) {
  ::LogService::ProducerLogRecordType r;
  // Producer id and name differ from those cosRecord sets, so a record read back shows which face
  // it was written through.
  r.producerId = "DCE:sca-producer";
  r.producerName = "sca producer";
  r.level = level;
  r.logData = data;
  return r;
}

// The CosLwLog counterpart of scaRecord: the same four fields, but with the level as that
// interface numbers it, one step off the SCA enum.
CosLwLog::ProducerLogRecord cosRecord(CosLwLog::LogLevel level, const char* data) {
  CosLwLog::ProducerLogRecord r;
  r.producerId = "DCE:cos-producer";
  r.producerName = "cos producer";
  r.level = level;
  r.logData = data;
  return r;
}

// Checks chosen pairs in both directions, then each SCA level there and back, then numbers that
// name no level.
TEST(ScaLogLevelMappingTest, LevelsCrossWithTheOneStepOffsetAndUnnamedLevelsClampToTheEnds) {
  struct Case {
    uint16_t cos;
    ::LogService::LogLevelType sca;
  };
  const Case kNamed[] = {{CosLwLog::SECURITY_ALARM, ::LogService::SECURITY_ALARM},
                         {CosLwLog::FAILURE_ALARM, ::LogService::FAILURE_ALARM},
                         {CosLwLog::STATISTIC_REPORT, ::LogService::STATISTIC_REPORT},
                         {CosLwLog::PROGRAMMER_DEBUG1, ::LogService::PROGRAMMER_DEBUG1},
                         {CosLwLog::PROGRAMMER_DEBUG16, ::LogService::PROGRAMMER_DEBUG16}};
  for (const Case& c : kNamed) {
    EXPECT_EQ(LogLevelMapping::toSca(c.cos), c.sca) << c.cos;
    EXPECT_EQ(LogLevelMapping::fromSca(c.sca), c.cos) << c.cos;
  }
  // The round trip starts from the SCA side because toSca is not one-to-one: 26 and 65535 both
  // become PROGRAMMER_DEBUG16, so starting from those CosLwLog numbers could not lead back.
  for (int v = ::LogService::SECURITY_ALARM; v <= ::LogService::PROGRAMMER_DEBUG16; ++v) {
    const auto level = static_cast<::LogService::LogLevelType>(v);
    EXPECT_EQ(LogLevelMapping::toSca(LogLevelMapping::fromSca(level)), level) << v;
  }
  // 0 lies below the first named level and 26 just above the last; 65535 is the largest uint16_t.
  // Plain subtraction of the offset would turn 0 into a value outside the enum, hence the clamp.
  const Case kUnnamed[] = {{0, ::LogService::SECURITY_ALARM},
                           {26, ::LogService::PROGRAMMER_DEBUG16},
                           {65535, ::LogService::PROGRAMMER_DEBUG16}};
  for (const Case& c : kUnnamed) EXPECT_EQ(LogLevelMapping::toSca(c.cos), c.sca) << c.cos;
}

// Gives each test a service of its own with one reference per face, both leading to the same
// store. Tests write or set through one reference and read through the other.
class ScaLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    service_ = std::make_unique<LogService>(LoopbackOrb::instance().rootPoa(), "ScaLogTest");
    cos_ = service_->reference();
    sca_ = service_->scaReference();
  }
  // Faults are set through static calls, not on the service, so one left on would reach the next
  // test. The references are dropped before the service they point to is destroyed.
  void TearDown() override {
    Faults::clear();
    cos_ = CosLwLog::Log::_nil();
    sca_ = ScaLog::_nil();
    service_.reset();
  }

  // writeRecords is oneway: wait, boundedly, until the records are in.
  void writeThroughSca(const ::LogService::ProducerLogRecordSequence& records,
                       uint64_t expectedCount) {
    // `expectedCount` is the total the log should hold afterwards, not the size of this batch, so
    // records already present must be added in.
    sca_->writeRecords(records);
    // At most 400 looks 5 ms apart, about two seconds; the loop ends as soon as the count is
    // reached.
    for (int i = 0; i < 400 && sca_->getNumRecords() < expectedCount; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Also catches a log that took too many records. A failed ASSERT leaves only this helper, so
    // the calling test goes on after it.
    ASSERT_EQ(sca_->getNumRecords(), expectedCount);
  }
  // No record is as late as 0x7FFFFFFF seconds, so the log answers with the id its next record
  // will get. Tests use this to know ids before they write.
  ScaLog::RecordIdType nextId() { return sca_->getRecordIdFromTime({0x7FFFFFFF, 0}); }
  // Time zero lies before any record, so the answer is the oldest record's id.
  ScaLog::RecordIdType firstId() { return sca_->getRecordIdFromTime({0, 0}); }

  std::unique_ptr<LogService> service_;
  CosLwLog::Log_var cos_;
  ScaLog::_var_type sca_;
};

// One record arrives through the CORBA interface and one straight into the store through
// LogWriter; both must look alike from either face, apart from the level numbers.
TEST_F(ScaLogTest, RecordsWrittenThroughCosLwLogAreReadThroughScaWithTheirLevelsMapped) {
  cos_->write_record(cosRecord(CosLwLog::FAILURE_ALARM, "from a CosLwLog producer"));
  LogWriter radio(service_->store(), "DCE:radio", "radio");
  radio.write(CosLwLog::ADMINISTRATIVE_EVENT, "from the radio");

  // The id and the count need variables of their own, since the call takes them by reference and
  // moves the id on.
  CosLwLog::RecordId cosId = cos_->get_record_id_from_time({0, 0});
  CORBA::ULong howMany = 10;
  CosLwLog::LogRecordSequence_var viaCos = cos_->retrieve_records(cosId, howMany);
  ScaLog::RecordIdType scaId = firstId();
  ScaLog::LogRecordSequence_var viaSca = sca_->retrieveById(scaId, 10);

  ASSERT_EQ(viaSca->length(), 2u);
  ASSERT_EQ(viaCos->length(), 2u);
  // Both ids have been moved by their retrievals, so this compares where the two faces stopped
  // reading, not where they began.
  EXPECT_EQ(scaId, cosId);
  for (CORBA::ULong i = 0; i < 2; ++i) {
    EXPECT_EQ(viaSca[i].id, viaCos[i].id);
    EXPECT_EQ(viaSca[i].time.seconds, viaCos[i].time.seconds);
    EXPECT_EQ(viaSca[i].time.nanoseconds, viaCos[i].time.nanoseconds);
    EXPECT_STREQ(viaSca[i].info.producerId.in(), viaCos[i].info.producerId.in());
    EXPECT_STREQ(viaSca[i].info.producerName.in(), viaCos[i].info.producerName.in());
    EXPECT_STREQ(viaSca[i].info.logData.in(), viaCos[i].info.logData.in());
  }
  EXPECT_EQ(viaSca[0].info.level, ::LogService::FAILURE_ALARM);
  EXPECT_EQ(viaSca[1].info.level, ::LogService::ADMINISTRATIVE_EVENT);
  EXPECT_STREQ(viaSca[1].info.producerName.in(), "radio");
}

TEST_F(ScaLogTest, RecordsWrittenThroughScaAreReadThroughCosLwLogWithTheirLevelsMapped) {
  ::LogService::ProducerLogRecordSequence batch;
  batch.length(2);
  batch[0] = scaRecord(::LogService::SECURITY_ALARM, "first");
  batch[1] = scaRecord(::LogService::PROGRAMMER_DEBUG16, "second");
  // The oneway write returns no ids, so the first one has to be asked for beforehand.
  const ScaLog::RecordIdType expectedFirst = nextId();
  writeThroughSca(batch, 2);

  // A copy, because retrieving moves the cursor and expectedFirst is still needed for the
  // comparisons below.
  CosLwLog::RecordId id = expectedFirst;
  CORBA::ULong howMany = 10;
  CosLwLog::LogRecordSequence_var got = cos_->retrieve_records(id, howMany);
  ASSERT_EQ(got->length(), 2u);
  EXPECT_EQ(got[0].id, expectedFirst);
  EXPECT_EQ(got[1].id, expectedFirst + 1);
  EXPECT_EQ(got[0].info.level, CosLwLog::SECURITY_ALARM);
  EXPECT_EQ(got[1].info.level, CosLwLog::PROGRAMMER_DEBUG16);
  EXPECT_STREQ(got[0].info.producerId.in(), "DCE:sca-producer");
  EXPECT_STREQ(got[0].info.producerName.in(), "sca producer");
  EXPECT_STREQ(got[1].info.logData.in(), "second");
  EXPECT_EQ(cos_->get_current_size(), sca_->getCurrentSize());
}

// Sets everything through one face and reads it through the other, then the reverse. The second
// round uses different values, so a setter that did nothing would leave the first round's values
// and fail.
TEST_F(ScaLogTest, SettingsMadeOnEitherFaceAreSeenOnTheOther) {
  sca_->setMaxSize(5000);
  sca_->setLogFullAction(ScaLog::HALT);
  sca_->setAdministrativeState(ScaLog::LOCKED);
  EXPECT_EQ(cos_->get_max_size(), 5000u);
  EXPECT_EQ(cos_->get_log_full_action(), CosLwLog::HALT);
  EXPECT_EQ(cos_->get_administrative_state(), CosLwLog::locked);
  // No call sets off duty directly; it follows from the log being locked.
  EXPECT_TRUE(cos_->get_availability_status().off_duty);

  cos_->set_max_size(7000);
  cos_->set_log_full_action(CosLwLog::WRAP);
  cos_->set_administrative_state(CosLwLog::unlocked);
  EXPECT_EQ(sca_->getMaxSize(), 7000u);
  EXPECT_EQ(sca_->getLogFullAction(), ScaLog::WRAP);
  EXPECT_EQ(sca_->getAdministrativeState(), ScaLog::UNLOCKED);
  EXPECT_FALSE(sca_->getAvailabilityStatus().offDuty);
  EXPECT_EQ(sca_->getOperationalState(), ScaLog::ENABLED);
}

TEST_F(ScaLogTest, ALockedHaltedLogThatRefusedARecordIsOffDutyAndFull) {
  // The size is computed from the same fields cosRecord fills in, with 8 as the number of
  // ADMINISTRATIVE_EVENT. The data "x" and "y" are equally long, so both records have this size.
  const uint64_t oneRecord =
      LogRecordStore::recordSize({"DCE:cos-producer", "cos producer", 8, "x"});
  // The limit leaves room for exactly one record: the first write fills the log, and the second
  // would need twice the limit and is refused under HALT.
  sca_->setMaxSize(oneRecord);
  sca_->setLogFullAction(ScaLog::HALT);
  cos_->write_record(cosRecord(CosLwLog::ADMINISTRATIVE_EVENT, "x"));
  cos_->write_record(cosRecord(CosLwLog::ADMINISTRATIVE_EVENT, "y"));
  // The lock comes after the writes, so that the second record is turned away for lack of room and
  // not because of the lock.
  sca_->setAdministrativeState(ScaLog::LOCKED);

  const ScaLog::AvailabilityStatusType status = sca_->getAvailabilityStatus();
  EXPECT_TRUE(status.offDuty);
  EXPECT_TRUE(status.logFull);
  EXPECT_EQ(sca_->getNumRecords(), 1u);
  EXPECT_EQ(sca_->getCurrentSize(), oneRecord);
}

TEST_F(ScaLogTest, SetMaxSizeRefusesSizesBelowTheCurrentSizeOrAboveTheCapacity) {
  cos_->write_record(cosRecord(CosLwLog::ADMINISTRATIVE_EVENT, "some data"));
  const uint64_t current = sca_->getCurrentSize();
  // Each value is one step outside the allowed range, and a refusal must leave the default limit
  // in place.
  for (const uint64_t refused : {current - 1, LogRecordStore::kCapacity + 1}) {
    try {
      sca_->setMaxSize(refused);
      ADD_FAILURE() << refused << " accepted";
    } catch (const ScaLog::InvalidParam& e) {
      EXPECT_STRNE(e.details.in(), "") << refused;
    }
    EXPECT_EQ(sca_->getMaxSize(), LogRecordStore::kDefaultMaxSize) << refused;
  }
  // Both ends of the range are allowed: a limit equal to the current size, and one equal to the
  // capacity.
  for (const uint64_t accepted : {current, LogRecordStore::kCapacity}) {
    EXPECT_NO_THROW(sca_->setMaxSize(accepted)) << accepted;
    EXPECT_EQ(sca_->getMaxSize(), accepted);
  }
}

TEST_F(ScaLogTest, RetrieveByIdWalksForwardAndMovesTheCursorPastTheLastRecordReturned) {
  ScaLog::RecordIdType cursor = nextId();
  ScaLog::LogRecordSequence_var none = sca_->retrieveById(cursor, 5);
  EXPECT_EQ(none->length(), 0u);
  EXPECT_EQ(cursor, 0u) << "an empty log answers cursor 0";

  const ScaLog::RecordIdType first = nextId();
  for (const char* data : {"r0", "r1", "r2", "r3", "r4"})
    cos_->write_record(cosRecord(CosLwLog::ADMINISTRATIVE_EVENT, data));
  ASSERT_EQ(firstId(), first);
  EXPECT_EQ(nextId(), first + 5) << "the next record id is the one the next record gets";

  struct Step {
    CORBA::ULong howMany;
    CORBA::ULong returned;
    ScaLog::RecordIdType cursorAfter;
  };
  // Five records take ids first to first+4. Asking for 2 returns r0 and r1 and leaves the cursor
  // at first+2; asking for 0 moves nothing; asking for 10 returns the remaining three and stops at
  // first+5, where a repeat finds nothing and stays.
  const Step kWalk[] = {
      {2, 2, first + 2}, {0, 0, first + 2}, {10, 3, first + 5}, {10, 0, first + 5}};
  cursor = first;
  for (const Step& s : kWalk) {
    ScaLog::LogRecordSequence_var got = sca_->retrieveById(cursor, s.howMany);
    EXPECT_EQ(got->length(), s.returned) << "howMany " << s.howMany;
    EXPECT_EQ(cursor, s.cursorAfter) << "howMany " << s.howMany;
  }

  // Two past the next id. Unlike first+5, which also names no record yet but is kept as the place
  // to continue from, this cursor is reset to 0.
  cursor = first + 7;
  ScaLog::LogRecordSequence_var unknown = sca_->retrieveById(cursor, 1);
  EXPECT_EQ(unknown->length(), 0u);
  EXPECT_EQ(cursor, 0u) << "an id that names no record answers cursor 0";
}

TEST_F(ScaLogTest, ClearLogThroughScaEmptiesBothFacesAndKeepsIdsGoing) {
  cos_->write_record(cosRecord(CosLwLog::ADMINISTRATIVE_EVENT, "a"));
  cos_->write_record(cosRecord(CosLwLog::ADMINISTRATIVE_EVENT, "b"));
  // Taken before the clearing, to show that ids are not used again: a reader holding an old cursor
  // cannot be given a new record under an old id.
  const ScaLog::RecordIdType next = nextId();
  sca_->clearLog();
  EXPECT_EQ(cos_->get_n_records(), 0u);
  EXPECT_EQ(cos_->get_current_size(), 0u);
  EXPECT_EQ(sca_->getNumRecords(), 0u);
  EXPECT_EQ(nextId(), next);
}

TEST_F(ScaLogTest, DestroyRemovesOnlyTheScaFaceUntilReset) {
  cos_->write_record(cosRecord(CosLwLog::ADMINISTRATIVE_EVENT, "kept"));
  // Only the SCA object goes away; the service, its records and the CosLwLog reference carry on.
  sca_->destroy();
  EXPECT_THROW(sca_->getNumRecords(), CORBA::OBJECT_NOT_EXIST);
  EXPECT_FALSE(service_->destroyed());
  EXPECT_EQ(cos_->get_n_records(), 1u);

  // Brings the SCA object back under the reference already held. In contrast to clearLog, it also
  // starts the ids over at kFirstId.
  service_->reset();
  EXPECT_EQ(sca_->getNumRecords(), 0u) << "the same reference works again";
  EXPECT_EQ(nextId(), LogRecordStore::kFirstId);
}

TEST_F(ScaLogTest, LevelNotMappedFaultShowsAFailureAlarmAsADegradedAlarm) {
  cos_->write_record(cosRecord(CosLwLog::FAILURE_ALARM, "alarm"));
  // Reads the level anew at each call. If no record comes back it answers PROGRAMMER_DEBUG16,
  // which neither check expects, so an empty read cannot pass.
  auto levelSeen = [this] {
    ScaLog::RecordIdType cursor = firstId();
    ScaLog::LogRecordSequence_var got = sca_->retrieveById(cursor, 1);
    return got->length() == 1 ? got[0].info.level : ::LogService::PROGRAMMER_DEBUG16;
  };
  EXPECT_EQ(levelSeen(), ::LogService::FAILURE_ALARM);
  // Switched on after the record was stored, so the changed level comes from the mapping at
  // reading time. Without the one-step offset, a failure alarm's CosLwLog number names the next
  // SCA level, DEGRADED_ALARM.
  Faults::set(fault::kScaLogLevelNotMapped, true);
  EXPECT_EQ(levelSeen(), ::LogService::DEGRADED_ALARM);
}

}  // namespace
}  // namespace simradio
