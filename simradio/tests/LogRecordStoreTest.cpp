// The log's store as the radio's own producers use it: time stamps, several
// writers at once, and the PRODUCER_LOG_LEVEL filter of a producer.
#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

#include "common/Faults.h"
#include "common/Variations.h"
#include "log/BusyProducer.h"
#include "log/LogRecordStore.h"
#include "log/LogWriter.h"

namespace simradio {
namespace {

// Checks the record store in process: some tests write to it directly, others go through a
// LogWriter that filters by level before storing. Stored records are read back from kFirstId
// onwards. Faults and Variations are switched through static calls, so a test that sets one clears
// it again before its next step. The last test covers the level list alone, as it goes into and
// out of a CORBA Any.
ProducerRecord rec(const std::string& data) { return {"DCE:p", "p", 8, data}; }

TEST(LogRecordStoreTest, TimesNeverGoBackwardsAndIdFromTimeUsesThem) {
  std::vector<LogTimeValue> clock = {{100, 500}, {100, 400}, {101, 0}};
  size_t tick = 0;
  // The scripted clock has three readings for three writes; a further reading would index past the
  // end of the vector.
  LogRecordStore store([&] { return clock[tick++]; });
  for (int i = 0; i < 3; ++i) store.write(rec("r" + std::to_string(i)));
  uint64_t cur = LogRecordStore::kFirstId;
  uint32_t howMany = 3;
  const std::vector<StoredLogRecord> got = store.retrieve(cur, howMany);
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[1].time.seconds, 100);
  EXPECT_EQ(got[1].time.nanoseconds, 500) << "a clock step back is held at the last time";

  struct Case {
    LogTimeValue t;
    uint64_t expectedOffset;  // from kFirstId; 3 is the next id
  };
  // The answer is the first record at or after the given time. {100, 500} fits records 0 and 1 and
  // gives the earlier one; {101, -100} means 100.999999900 s and gives 2; {99, 1000000500} carries
  // over to {100, 500} and gives 0.
  const Case cases[] = {{{0, 0}, 0},     {{100, 499}, 0},      {{100, 500}, 0},
                        {{100, 501}, 2}, {{101, -100}, 2},     {{101, 0}, 2},
                        {{101, 1}, 3},   {{0x7FFFFFFF, 0}, 3}, {{99, 1000000500}, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(store.recordIdFromTime(c.t), LogRecordStore::kFirstId + c.expectedOffset)
        << c.t.seconds << "." << c.t.nanoseconds;
}

TEST(LogRecordStoreTest, ConcurrentWritersGetDistinctIdsAndExactSizes) {
  LogRecordStore store;
  constexpr int kThreads = 4, kEach = 250;
  std::vector<std::thread> writers;
  for (int t = 0; t < kThreads; ++t)
    writers.emplace_back([&store, t] {
      for (int i = 0; i < kEach; ++i) store.write(rec(std::to_string(t)));
    });
  for (int i = 0; i < 50; ++i) store.logFull();  // readers meanwhile
  // The totals below are exact only once all writers have finished, and the threads use the local
  // store by reference.
  for (auto& w : writers) w.join();
  EXPECT_EQ(store.recordCount(), uint64_t(kThreads * kEach));
  // Each thread logs its own number, 0 to 3, always one character, so all 1000 records are as
  // large as rec("0").
  EXPECT_EQ(store.currentSize(), uint64_t(kThreads * kEach) * LogRecordStore::recordSize(rec("0")));
  uint64_t cur = LogRecordStore::kFirstId;
  uint32_t howMany = kThreads * kEach;
  // A set drops duplicates, so it reaches 1000 entries only if no two writers were given the same
  // id.
  std::set<uint64_t> ids;
  for (const StoredLogRecord& r : store.retrieve(cur, howMany)) ids.insert(r.id);
  EXPECT_EQ(ids.size(), size_t(kThreads * kEach));
}

TEST(LogRecordStoreTest, WriterLogsOnlyItsEnabledLevels) {
  auto store = std::make_shared<LogRecordStore>();
  LogWriter writer(store, "DCE:dm", "DomainName/DomainManager");
  writer.write(2, "failure");
  writer.write(8, "registered");
  writer.write(10, "debug");  // not among the default levels
  EXPECT_EQ(store->recordCount(), 2u);

  writer.levels().setLevels({8});
  writer.write(2, "failure");
  EXPECT_EQ(store->recordCount(), 2u);
  // The same level 2 write that was just filtered out is now stored, which takes the count from 2
  // to 3.
  Faults::set(fault::kLogLevelFilterIgnored, true);
  writer.write(2, "failure");
  Faults::clear();
  EXPECT_EQ(store->recordCount(), 3u);

  uint64_t cur = LogRecordStore::kFirstId;
  uint32_t howMany = 1;
  const StoredLogRecord first = store->retrieve(cur, howMany).at(0);
  EXPECT_EQ(first.info.producerId, "DCE:dm");
  EXPECT_EQ(first.info.producerName, "DomainName/DomainManager");
  EXPECT_EQ(first.info.level, 2);
}

TEST(LogRecordStoreTest, UnderTheOtherLogProducerItsTwinGoesJustAheadOfEachRecord) {
  auto store = std::make_shared<LogRecordStore>();
  LogWriter writer(store, "DCE:dm", "DomainName/DomainManager");
  Variations::set(variation::kOtherLogProducer, true);
  writer.write(2, "failure");
  Variations::clear();
  writer.write(8, "registered");
  uint64_t cur = LogRecordStore::kFirstId;
  // Asking for more than the three expected records would also bring up an unwanted extra twin.
  uint32_t howMany = 5;
  const std::vector<StoredLogRecord> got = store->retrieve(cur, howMany);
  ASSERT_EQ(3u, got.size());
  EXPECT_EQ(BusyProducer::kAntennaId, got[0].info.producerId);
  EXPECT_EQ(BusyProducer::kAntennaName, got[0].info.producerName);
  EXPECT_EQ(2, got[0].info.level);
  EXPECT_EQ("failure", got[0].info.logData);
  EXPECT_EQ("DCE:dm", got[1].info.producerId);
  EXPECT_EQ("DCE:dm", got[2].info.producerId) << "no twin once the variation is off";
}

TEST(LogRecordStoreTest, ProducerLogLevelTravelsAsLogLevelSequence) {
  ProducerLogLevel levels;
  CosLwLog::LogLevelSequence seq;
  seq.length(2);
  seq[0] = 3;
  seq[1] = 16;
  CORBA::Any any;
  any <<= seq;
  ASSERT_TRUE(levels.fromAny(any));
  EXPECT_EQ(levels.levels(), (std::vector<uint16_t>{3, 16}));
  EXPECT_TRUE(levels.enabled(16));
  EXPECT_FALSE(levels.enabled(8));

  // The extracted pointer still belongs to the Any, so out has to outlive back and back must not
  // be deleted.
  const CosLwLog::LogLevelSequence* back = nullptr;
  CORBA::Any out = levels.toAny();
  ASSERT_TRUE(out >>= back);
  EXPECT_EQ(back->length(), 2u);

  CORBA::Any wrongType;
  wrongType <<= CORBA::ULong(3);
  EXPECT_FALSE(levels.fromAny(wrongType));
  EXPECT_EQ(levels.levels(), (std::vector<uint16_t>{3, 16})) << "a refused value changes nothing";
}

}  // namespace
}  // namespace simradio
