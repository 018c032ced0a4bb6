// The radio's CosLwLog log as its consumers, producers and administrators see
// it through an object reference.
#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/Faults.h"
#include "log/LogService.h"
#include "LoopbackOrb.h"

namespace simradio {
namespace {

// Drives the log through its CORBA reference, so arguments, in/out cursors and exceptions take the
// same route as for a client. The fixture makes a new LogService for each test, and its helpers
// write records and find the first and next ids by asking for the id at a very early or very late
// time. Two tests are table driven: a plain read and a selective read, each comparing the records
// returned, the count and the cursor left behind. The rest cover size accounting, the full log
// under WRAP and HALT, locking, clearing and destroying.
CosLwLog::ProducerLogRecord record(const std::string& data, CosLwLog::LogLevel level = 8,
                                   const std::string& id = "DCE:producer",
                                   const std::string& name = "producer") {
  CosLwLog::ProducerLogRecord r;
  r.producerId = id.c_str();
  r.producerName = name.c_str();
  r.level = level;
  r.logData = data.c_str();
  return r;
}

// 100 characters of strings: with the fixed overhead one record is 124 bytes.
const std::string kHundredCharData(100 - 12 - 8, 'x');
// The id has 12 characters, the name 8 and the data 80, which makes the 100; the remaining 24
// bytes are the overhead that an empty record shows too.
CosLwLog::ProducerLogRecord hundredCharRecord() {
  return record(kHundredCharData, 8, "DCE:12345678", "producer");
}

class LogServiceTest : public ::testing::Test {
 protected:
  // Every service is activated under the same name on the shared root POA, so one test's service
  // has to be gone before the next test makes its own.
  void SetUp() override {
    service_ = std::make_unique<LogService>(LoopbackOrb::instance().rootPoa(), "LogServiceTest");
    log_ = service_->reference();
  }
  void TearDown() override {
    Faults::clear();
    // The reference is released while the service behind it still exists; only then is the service
    // destroyed.
    log_ = CosLwLog::Log::_nil();
    service_.reset();
  }

  // Returns the ids the records are expected to get, each asked for just before its write. They
  // name stored records only if the log accepts the writes: on a locked log the ids come back all
  // the same.
  std::vector<CosLwLog::RecordId> writeN(int n, const std::string& prefix = "record ") {
    std::vector<CosLwLog::RecordId> ids;
    for (int i = 0; i < n; ++i) {
      const CosLwLog::RecordId next = nextId();
      log_->write_record(record(prefix + std::to_string(i)));
      ids.push_back(next);
    }
    return ids;
  }
  // No record is as late as this time, the largest 32-bit signed number of seconds, so the log
  // answers with the id that the next stored record will get.
  CosLwLog::RecordId nextId() { return log_->get_record_id_from_time({0x7FFFFFFF, 0}); }
  // Every record is later than time zero, so this is the oldest one still in the log. On an empty
  // log it is the next id instead.
  CosLwLog::RecordId firstId() { return log_->get_record_id_from_time({0, 0}); }
  // Measures one record alone in the log. It clears the log before and after, so calling it
  // discards whatever a test has written so far.
  uint64_t sizeOf(const CosLwLog::ProducerLogRecord& r) {
    log_->clear_log();
    log_->write_record(r);
    const uint64_t size = log_->get_current_size();
    log_->clear_log();
    return size;
  }

  std::unique_ptr<LogService> service_;
  CosLwLog::Log_var log_;
};

TEST_F(LogServiceTest, IdsStartAbove32767IncreaseAndAreNeverReused) {
  const CosLwLog::RecordId first = nextId();
  EXPECT_GT(first, 32767u);
  std::vector<CosLwLog::RecordId> ids = writeN(3);
  CosLwLog::RecordId cur = firstId();
  CORBA::ULong howMany = 10;
  CosLwLog::LogRecordSequence_var got = log_->retrieve_records(cur, howMany);
  ASSERT_EQ(got->length(), 3u);
  // Ids are consecutive, not merely increasing; later tests rely on this when they compute an id
  // as first plus an index.
  for (CORBA::ULong i = 0; i < 3; ++i) EXPECT_EQ(got[i].id, first + i);
  for (CORBA::ULong i = 1; i < 3; ++i) {
    const auto& a = got[i - 1].time;
    const auto& b = got[i].time;
    EXPECT_TRUE(a.seconds < b.seconds ||
                (a.seconds == b.seconds && a.nanoseconds <= b.nanoseconds));
  }
  log_->clear_log();
  EXPECT_EQ(log_->get_n_records(), 0u);
  // Clearing removes the records but does not restart the numbering: after three writes the next
  // id is still first + 3.
  EXPECT_EQ(nextId(), first + 3);
  writeN(1);
  EXPECT_EQ(firstId(), first + 3);
}

TEST_F(LogServiceTest, SizeIsContentLengthPlusFixedOverhead) {
  EXPECT_EQ(sizeOf(hundredCharRecord()), 124u);
  EXPECT_EQ(sizeOf(record("", 1, "", "")), 24u);
  // Only the text lengths count, not the level or the characters.
  EXPECT_EQ(sizeOf(record("abc", 2)), sizeOf(record("xyz", 16)));
  // Computed before the two writes because sizeOf empties the log. With the default id (12) and
  // name (8), "abc" takes 12 + 8 + 3 + 24 = 47 bytes and "abcdef" 50, so the log should hold 97.
  const uint64_t expected = sizeOf(record("abc")) + sizeOf(record("abcdef"));
  log_->write_record(record("abc"));
  log_->write_record(record("abcdef"));
  EXPECT_EQ(log_->get_current_size(), expected);
}

// One read: where the cursor starts, how many records are asked for, and what both in/out
// arguments should hold afterwards. Negative indexes stand for positions that are not written
// records.
struct RetrieveCase {
  const char* what;
  int startIndex;  // index of a written record, or: -1 next id, -2 next+1, -3 id 0
  CORBA::ULong howMany;
  std::vector<int> expected;  // indexes of written records
  int expectedNextIndex;      // -1 next id, -3 zero, -4 unchanged
  CORBA::ULong expectedHowMany;
};

TEST_F(LogServiceTest, RetrieveRecordsFollowsTheCursorModel) {
  // A read leaves the cursor on the record after the last one returned: from index 1, two records
  // give 1 and 2 and the cursor goes to 3. After the newest record it becomes the next id. Asking
  // for nothing, or starting at the next id, leaves it alone, while an id the log cannot place
  // turns it into 0.
  const std::vector<RetrieveCase> cases = {
      {"all five", 0, 5, {0, 1, 2, 3, 4}, -1, 5},
      {"more than there are", 0, 6, {0, 1, 2, 3, 4}, -1, 5},
      {"a window", 1, 2, {1, 2}, 3, 2},
      {"the last one", 4, 1, {4}, -1, 1},
      {"none asked", 2, 0, {}, -4, 0},
      {"next id on a non-empty log", -1, 1, {}, -4, 0},
      {"an id past the next one", -2, 1, {}, -3, 0},
      {"id zero", -3, 1, {}, -3, 0},
  };
  const std::vector<CosLwLog::RecordId> ids = writeN(5);
  const CosLwLog::RecordId next = nextId();
  for (const RetrieveCase& c : cases) {
    SCOPED_TRACE(c.what);
    const CosLwLog::RecordId passed = c.startIndex >= 0    ? ids[c.startIndex]
                                      : c.startIndex == -1 ? next
                                      : c.startIndex == -2 ? next + 1
                                                           : 0;
    // The call overwrites both arguments, so each case works on copies and passed keeps the start
    // value for the cases that expect an unchanged cursor.
    CosLwLog::RecordId cur = passed;
    CORBA::ULong howMany = c.howMany;
    CosLwLog::LogRecordSequence_var got = log_->retrieve_records(cur, howMany);
    ASSERT_EQ(got->length(), c.expected.size());
    for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_EQ(got[i].id, ids[c.expected[i]]);
    EXPECT_EQ(howMany, c.expectedHowMany);
    const CosLwLog::RecordId wantCur = c.expectedNextIndex >= 0    ? ids[c.expectedNextIndex]
                                       : c.expectedNextIndex == -1 ? next
                                       : c.expectedNextIndex == -3 ? 0
                                                                   : passed;
    EXPECT_EQ(cur, wantCur);
  }
}

TEST_F(LogServiceTest, RetrieveOnAnEmptyLogGivesZeroCursor) {
  writeN(2);
  log_->clear_log();
  // Even the next id gives a zero cursor here, whereas on a log with records it would stay as it
  // was.
  for (CosLwLog::RecordId start : {nextId(), firstId()}) {
    CosLwLog::RecordId cur = start;
    CORBA::ULong howMany = 1;
    CosLwLog::LogRecordSequence_var got = log_->retrieve_records(cur, howMany);
    EXPECT_EQ(got->length(), 0u);
    EXPECT_EQ(cur, 0u);
    EXPECT_EQ(howMany, 0u);
  }
}

// 120 records whose selector class follows a fixed sequence, and seven
// selective reads with their expected counts and cursors.
const int kClassOf[120] = {0, 1, 2, 3, 4, 5, 1, 1, 5, 4, 3, 3, 5, 2, 2, 0, 5, 4, 4, 4, 5, 4, 0, 1,
                           2, 0, 1, 2, 4, 3, 1, 5, 5, 5, 5, 2, 4, 0, 1, 1, 3, 3, 5, 0, 4, 4, 2, 2,
                           3, 5, 1, 1, 1, 5, 4, 3, 2, 1, 0, 0, 4, 5, 4, 5, 2, 2, 2, 2, 2, 4, 5, 4,
                           5, 2, 2, 0, 0, 0, 0, 0, 1, 1, 1, 3, 1, 1, 3, 3, 3, 3, 0, 1, 2, 3, 4, 5,
                           4, 2, 0, 0, 3, 3, 1, 2, 4, 5, 0, 0, 3, 4, 3, 3, 1, 2, 4, 5, 0, 0, 3, 5};

// Positions are indexes into kClassOf; the test adds the first id to turn them into record ids.
struct SelectiveRead {
  std::set<int> classes;
  int start;
  CORBA::ULong howMany;
  int expectedNext;  // 120: the next id to be written
  CORBA::ULong expectedCount;
};

// When enough matches are found, the cursor stops one past the last of them: the first read finds
// its fifteenth match at index 29 and ends at 30. When they run out, it goes to the next id: the
// third read finds only indexes 102, 103, 112 and 113, so it returns 4 of 5 and ends at 120. Class
// 6 does not occur in the table, so selecting it adds nothing.
const SelectiveRead kSelectiveReads[] = {
    {{0, 3, 4, 6}, 0, 15, 30, 15},
    {{0, 5}, 30, 24, 100, 24},
    {{1, 2, 6}, 100, 5, 120, 4},
    {{0, 1, 2, 3, 4, 5, 6}, 0, 200, 120, 120},
    {{0, 1, 2, 3, 4, 5, 6}, 60, 10, 70, 10},
    {{1, 6}, 113, 120, 120, 0},
    {{6}, 0, 1000, 120, 0},
};

// Gives every class a level of its own: 1 to 5 become 10 to 14, 0 becomes 15 and 6 becomes 16. If
// two classes shared a level, reads by level would return more than reads by id or name.
CosLwLog::LogLevel levelOfClass(int c) { return c == 0 ? 15 : c == 6 ? 16 : 9 + c; }
std::string idOfClass(int c) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "DCE:12345678-3001-1000-8000-00A0C9E780D%d", c);
  return buf;
}
std::string nameOfClass(int c) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "Kivo Test Producer #%02d", c);
  return buf;
}

enum class Selector { Level, ProducerId, ProducerName };

TEST_F(LogServiceTest, SelectiveReadsSkipOtherRecordsAndMoveTheCursorPastTheLastReturned) {
  const CosLwLog::RecordId first = nextId();
  CosLwLog::ProducerLogRecordSequence batch;
  batch.length(120);
  for (int k = 0; k < 120; ++k)
    batch[k] = record("message " + std::to_string(k), levelOfClass(kClassOf[k]),
                      idOfClass(kClassOf[k]), nameOfClass(kClassOf[k]));
  // The batch goes in with one call to an empty log, so record k gets the id first + k, which all
  // the expectations below assume.
  log_->write_records(batch);
  ASSERT_EQ(log_->get_n_records(), 120u);

  // Each class has its own level, producer id and producer name, so the same seven reads must give
  // the same result whichever field selects.
  for (Selector sel : {Selector::Level, Selector::ProducerId, Selector::ProducerName}) {
    for (size_t t = 0; t < std::size(kSelectiveReads); ++t) {
      const SelectiveRead& read = kSelectiveReads[t];
      SCOPED_TRACE("selector " + std::to_string(int(sel)) + ", read " + std::to_string(t + 1));
      CosLwLog::RecordId cur = first + read.start;
      CORBA::ULong howMany = read.howMany;
      CosLwLog::LogRecordSequence_var got;
      if (sel == Selector::Level) {
        CosLwLog::LogLevelSequence levels;
        for (int c : read.classes) {
          // Lengthening a CORBA sequence keeps the elements already in it, so the classes can be
          // appended one at a time.
          levels.length(levels.length() + 1);
          levels[levels.length() - 1] = levelOfClass(c);
        }
        got = log_->retrieve_records_by_level(cur, howMany, levels);
      } else {
        CosLwLog::StringSeq values;
        for (int c : read.classes) {
          values.length(values.length() + 1);
          // The chosen string is a temporary. Assigning its const char* makes the sequence element
          // copy the text before the temporary goes away.
          values[values.length() - 1] =
              (sel == Selector::ProducerId ? idOfClass(c) : nameOfClass(c)).c_str();
        }
        got = sel == Selector::ProducerId
                  ? log_->retrieve_records_by_producer_id(cur, howMany, values)
                  : log_->retrieve_records_by_producer_name(cur, howMany, values);
      }
      // The expected ids are worked out from the class table alone, so a wrong record is noticed
      // even when the count and the cursor are right.
      std::vector<CosLwLog::RecordId> expected;
      for (int k = read.start; k < 120 && expected.size() < read.expectedCount; ++k)
        if (read.classes.count(kClassOf[k])) expected.push_back(first + k);
      ASSERT_EQ(got->length(), read.expectedCount);
      for (CORBA::ULong i = 0; i < got->length(); ++i) EXPECT_EQ(got[i].id, expected[i]);
      EXPECT_EQ(howMany, read.expectedCount);
      EXPECT_EQ(cur, first + read.expectedNext);
    }
  }
  // Matching is exact: a producer name differing in case selects nothing.
  CosLwLog::StringSeq upper;
  upper.length(1);
  upper[0] = "KIVO TEST PRODUCER #00";
  CosLwLog::RecordId cur = first;
  CORBA::ULong howMany = 200;
  CosLwLog::LogRecordSequence_var none =
      log_->retrieve_records_by_producer_name(cur, howMany, upper);
  EXPECT_EQ(none->length(), 0u);
}

TEST_F(LogServiceTest, RecordIdFromTimeFindsFirstRecordAtOrAfter) {
  EXPECT_EQ(log_->get_record_id_from_time({0, 0}), nextId());  // empty log
  const std::vector<CosLwLog::RecordId> ids = writeN(3);
  CosLwLog::RecordId cur = ids[0];
  CORBA::ULong howMany = 3;
  CosLwLog::LogRecordSequence_var got = log_->retrieve_records(cur, howMany);
  ASSERT_EQ(got->length(), 3u);
  const CosLwLog::LogTime t = got[2].time;
  // The third record has to be later than the second for this to hold; with equal times the lookup
  // would give the earlier id. The next check needs them more than 100 ns apart.
  EXPECT_EQ(log_->get_record_id_from_time(t), ids[2]);
  // Unnormalised "t - 100 ns" as clients send it.
  EXPECT_EQ(log_->get_record_id_from_time({t.seconds + 1, t.nanoseconds - 1000000100}), ids[2]);
  // Nothing is that late, so the answer is the id after the newest record. The sum may reach a
  // full second of nanoseconds, which is another unnormalised time the log has to accept.
  EXPECT_EQ(log_->get_record_id_from_time({t.seconds, t.nanoseconds + 1}), ids[2] + 1);
  EXPECT_EQ(log_->get_record_id_from_time({0, -5}), ids[0]);
}

TEST_F(LogServiceTest, SetMaxSizeAcceptsAnySizeNotBelowTheCurrentOne) {
  // The log is still empty, so its current size is 0 and even a maximum of 0 is not below it.
  for (CORBA::ULongLong size : {2000ull, 1000ull, 500ull, 0ull}) {
    EXPECT_NO_THROW(log_->set_max_size(size)) << size;
    EXPECT_EQ(log_->get_max_size(), size);
  }
  log_->set_max_size(30000);
  writeN(2);
  const CORBA::ULongLong current = log_->get_current_size();
  // Two records of 52 bytes make 104, so 103 is refused, and so is 0 now that there is content.
  // The largest 64-bit value is refused as well, although it is above the current size. A refused
  // call leaves the old maximum in place.
  for (CORBA::ULongLong size : std::vector<CORBA::ULongLong>{
           current - 1, 0, std::numeric_limits<CORBA::ULongLong>::max()}) {
    EXPECT_THROW(log_->set_max_size(size), CosLwLog::InvalidParam) << size;
    EXPECT_EQ(log_->get_max_size(), 30000u);
  }
  EXPECT_NO_THROW(log_->set_max_size(current));
}

TEST_F(LogServiceTest, WrapEvictsTheOldestAndNeverReportsFull) {
  log_->set_log_full_action(CosLwLog::WRAP);
  const std::vector<CosLwLog::RecordId> ids = writeN(2);
  // The maximum is now exactly the 104 bytes in use, so any further record needs room to be made.
  // Under WRAP this does not count as full.
  log_->set_max_size(log_->get_current_size());
  EXPECT_FALSE(log_->get_availability_status().log_full);
  // "third 0" needs 51 bytes. Evicting the oldest record frees 52, which is enough, so the second
  // one stays.
  writeN(1, "third ");
  EXPECT_EQ(log_->get_n_records(), 2u);
  EXPECT_EQ(firstId(), ids[1]);
  EXPECT_FALSE(log_->get_availability_status().log_full);
  // A record larger than the whole log is dropped, nothing is evicted for it.
  log_->write_record(record(std::string(1000, 'y')));
  EXPECT_EQ(log_->get_n_records(), 2u);
  EXPECT_EQ(firstId(), ids[1]);
}

TEST_F(LogServiceTest, HaltKeepsWhatFitsAndReportsFull) {
  log_->set_log_full_action(CosLwLog::HALT);
  writeN(2);
  log_->set_max_size(log_->get_current_size());
  EXPECT_TRUE(log_->get_availability_status().log_full) << "exactly full";
  log_->clear_log();
  EXPECT_FALSE(log_->get_availability_status().log_full);

  CosLwLog::ProducerLogRecordSequence three;
  three.length(3);
  for (CORBA::ULong i = 0; i < 3; ++i) three[i] = record("batch " + std::to_string(i));
  const CosLwLog::RecordId first = nextId();
  // With a maximum of 104, two records of 51 bytes fit and the third would bring the total to 153.
  // The batch is not all or nothing: what fits is kept, and the refused record makes the log
  // report full at 102 bytes.
  log_->write_records(three);
  EXPECT_EQ(log_->get_n_records(), 2u);
  EXPECT_EQ(firstId(), first);
  EXPECT_TRUE(log_->get_availability_status().log_full);
}

TEST_F(LogServiceTest, HaltLogFilledToOneRecordShortIsNotFullUntilARecordIsRefused) {
  log_->set_log_full_action(CosLwLog::HALT);
  log_->set_max_size(5000);
  // The loop below writes while the size is under 4877. At 39 records it is 4836, so a fortieth
  // goes in and makes 4960; one more would need 5084, over the 5000 allowed.
  const uint64_t r = 124;
  while (log_->get_current_size() < 5000 - r + 1) log_->write_record(hundredCharRecord());
  EXPECT_FALSE(log_->get_availability_status().log_full);
  const CORBA::ULongLong count = log_->get_n_records();
  const CORBA::ULongLong size = log_->get_current_size();
  // The refusal changes neither count nor size, only the full flag, and switching to WRAP
  // afterwards takes that flag back.
  log_->write_record(hundredCharRecord());
  EXPECT_EQ(log_->get_n_records(), count);
  EXPECT_EQ(log_->get_current_size(), size);
  EXPECT_TRUE(log_->get_availability_status().log_full);
  log_->set_log_full_action(CosLwLog::WRAP);
  EXPECT_FALSE(log_->get_availability_status().log_full);
}

TEST_F(LogServiceTest, LockedLogAcceptsWritesStoresNothingAndIsOffDuty) {
  writeN(1);
  log_->set_administrative_state(CosLwLog::locked);
  EXPECT_EQ(log_->get_administrative_state(), CosLwLog::locked);
  EXPECT_TRUE(log_->get_availability_status().off_duty);
  // Writers get no error from a locked log. The two records are lost rather than held back: after
  // unlocking, one more write brings the count to 2, not 4.
  EXPECT_NO_THROW(writeN(2));
  EXPECT_EQ(log_->get_n_records(), 1u);
  EXPECT_EQ(log_->get_operational_state(), CosLwLog::enabled);
  log_->set_administrative_state(CosLwLog::unlocked);
  EXPECT_FALSE(log_->get_availability_status().off_duty);
  writeN(1);
  EXPECT_EQ(log_->get_n_records(), 2u);
}

TEST_F(LogServiceTest, ClearLogKeepsMaxSizeAndClearsFull) {
  log_->set_log_full_action(CosLwLog::HALT);
  writeN(1);
  // Shrinking the maximum to the size in use is enough to make a HALT log full, without any
  // refused write.
  log_->set_max_size(log_->get_current_size());
  ASSERT_TRUE(log_->get_availability_status().log_full);
  const CORBA::ULongLong max = log_->get_max_size();
  log_->clear_log();
  EXPECT_EQ(log_->get_max_size(), max);
  EXPECT_EQ(log_->get_current_size(), 0u);
  EXPECT_FALSE(log_->get_availability_status().log_full);
}

TEST_F(LogServiceTest, DestroyRemovesTheObjectUntilReset) {
  writeN(1);
  EXPECT_NO_THROW(log_->destroy());
  EXPECT_TRUE(service_->destroyed());
  // The client still holds its reference, but the object behind it is gone, so the call fails with
  // the standard CORBA exception until the service is reset.
  EXPECT_THROW(log_->get_n_records(), CORBA::OBJECT_NOT_EXIST);
  service_->reset();
  EXPECT_FALSE(service_->destroyed());
  EXPECT_EQ(log_->get_n_records(), 0u);  // the same reference works again
  // Unlike clear_log, a reset starts the ids again from kFirstId, so an id kept from before may
  // later name a different record.
  EXPECT_EQ(nextId(), LogRecordStore::kFirstId);
  EXPECT_EQ(log_->get_log_full_action(), CosLwLog::WRAP);
}

}  // namespace
}  // namespace simradio
