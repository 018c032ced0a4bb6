// The three log-service wrappers over IIOP against the simulated radio's log: every operation's
// success path with what the log answers, the refusals the wrappers map both ways under the faults
// that remove them, and a log that is gone or no longer answers. The log's settings are put back.
#include <gtest/gtest.h>

#include "Core.h"
#include "CoreStatusCodes.h"
#include "wrappers/LogAdminInterface.h"
#include "wrappers/LogConsumerInterface.h"
#include "wrappers/LogProducerInterface.h"
#include "wrappers/LogStatusTable.h"
#include "StationHarness.h"
#include "Utils/NamingPathHelper.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;

namespace {

using Codes = LogStatusTable;

// The producer id and name are fixed because the searches by producer name and id in the first
// test look for these same two strings. A change here has to be made there too.
CosLwLog::ProducerLogRecord record(CosLwLog::LogLevel level, const char* data) {
  CosLwLog::ProducerLogRecord made;
  made.producerId = "DCE:12345678-3001-1000-8000-00A0C9E780D8";
  made.producerName = "KIVO_TEST_NAME";
  made.level = level;
  made.logData = data;
  return made;
}

// gtest builds a new fixture for each test, so every test starts with its own harness and wrappers
// and reads the log's settings afresh.
class LogInterfacesRadioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The ORB has to be running before the name below can be resolved. A fatal failure in SetUp
    // also keeps the test body from running.
    ASSERT_EQ(harness.initializeOrb().status, 0u);
    // The radio's log serves all three roles, as a Log the tests are given does.
    CosNaming::Name name;
    NamingPathHelper(harness.radio().domain() + "/Log").getName(name);
    CORBA::Object_var object = NameServiceResolve(name);
    CosLwLog::Log_var log = CosLwLog::Log::_narrow(object);
    // _narrow gives nil when the object bound to the name is not a Log, and the wrappers would
    // then have nothing to talk to.
    ASSERT_FALSE(CORBA::is_nil(log.in()));
    // The _var releases its own reference when SetUp returns, so each wrapper is handed a
    // duplicate. The three then address one and the same log.
    ASSERT_EQ(admin.initializeInterface(CosLwLog::Log::_duplicate(log), results), 0u);
    ASSERT_EQ(consumer.initializeInterface(CosLwLog::Log::_duplicate(log), results), 0u);
    ASSERT_EQ(producer.initializeInterface(CosLwLog::Log::_duplicate(log), results), 0u);
    // Both settings are read before a test can change them, since restoreSettings writes these two
    // values back.
    ASSERT_EQ(admin.getMaxSize(savedMaxSize, results), 0u);
    ASSERT_EQ(admin.getLogFullAction(savedFullAction, results), 0u);
  }

  // The id the next record written gets.
  CosLwLog::RecordId nextId() {
    // The time asked for is the largest a signed 32-bit second count can hold. With no record that
    // late, the log answers with the id after its last one: first before three writes, first + 3
    // after them.
    CosLwLog::RecordId id = 0;
    EXPECT_EQ(consumer.getRecordIdFromTime({2147483647, 0}, id, results), 0u);
    return id;
  }

  // The expectations are not fatal, so one setting that cannot be put back does not stop the
  // others. The state is not saved beforehand: it goes back to unlocked whatever it was.
  void restoreSettings() {
    EXPECT_EQ(admin.setAdministrativeState(CosLwLog::unlocked, results), 0u);
    EXPECT_EQ(admin.setLogFullAction(savedFullAction, results), 0u);
    EXPECT_EQ(admin.setMaxSize(savedMaxSize, results), 0u);
  }

  // Declared first and so destroyed last: the wrappers let go of their references while the
  // harness still exists.
  StationHarness harness;
  LogAdminInterface admin;
  LogConsumerInterface consumer;
  LogProducerInterface producer;
  CResultsString results;
  CORBA::ULongLong savedMaxSize = 0;
  CosLwLog::LogFullAction savedFullAction = CosLwLog::WRAP;
};

TEST_F(LogInterfacesRadioTest, EveryOperationSucceedsOnTheCompliantRadio) {
  // Emptying the log first makes the exact counts below hold whatever it contained before.
  EXPECT_EQ(admin.clearLog(results), 0u);
  // The 7 is a wrong value on purpose: the 0 expected next can only come from the call.
  CORBA::ULongLong count = 7;
  EXPECT_EQ(consumer.getNumRecords(count, results), 0u);
  EXPECT_EQ(count, 0u);

  // Ids are compared relative to this one, so the test does not depend on where the log's
  // numbering stands.
  const CosLwLog::RecordId first = nextId();
  CosLwLog::ProducerLogRecordSequence records;
  records.length(2);
  records[0] = record(CosLwLog::FAILURE_ALARM, "wrapper radio test one");
  records[1] = record(CosLwLog::USAGE_ERROR, "wrapper radio test two");
  EXPECT_EQ(producer.writeRecords(records, results), 0u);
  EXPECT_EQ(
      producer.writeRecord(record(CosLwLog::FAILURE_ALARM, "wrapper radio test three"), results),
      0u);
  // The writes are oneway: the counts show the log stored them.
  EXPECT_EQ(producer.getNumRecords(count, results), 0u);
  // Two records from the sequence and one written singly make three.
  EXPECT_EQ(count, 3u);
  CORBA::ULongLong size = 0;
  EXPECT_EQ(producer.getCurrentSize(size, results), 0u);
  EXPECT_GT(size, 0u);
  CORBA::ULongLong consumerSize = 0;
  EXPECT_EQ(consumer.getCurrentSize(consumerSize, results), 0u);
  CORBA::ULongLong adminSize = 0;
  EXPECT_EQ(admin.getCurrentSize(adminSize, results), 0u);
  // Nothing is written between the three queries, so all three wrappers must report the same size.
  EXPECT_EQ(consumerSize, size);
  EXPECT_EQ(adminSize, size);
  EXPECT_EQ(nextId(), first + 3);

  // The id and the count go in and come back changed. Asked for 10 from first, the log returns the
  // 3 it has, sets the count to 3 and moves the id to first + 3, where a next read would go on.
  CosLwLog::RecordId id = first;
  CORBA::ULong howMany = 10;
  CosLwLog::LogRecordSequence_var found;
  EXPECT_EQ(consumer.retrieveRecords(id, howMany, found, results), 0u);
  ASSERT_EQ(found->length(), 3u);
  EXPECT_EQ(howMany, 3u);
  EXPECT_EQ(id, first + 3);
  EXPECT_STREQ(found[2].info.logData.in(), "wrapper radio test three");

  // The previous retrieval moved both variables. Without this reset the search would start at
  // first + 3, past the last record.
  id = first;
  howMany = 10;
  CosLwLog::LogLevelSequence levels;
  levels.length(1);
  levels[0] = CosLwLog::USAGE_ERROR;
  EXPECT_EQ(consumer.retrieveRecordsByLevel(id, howMany, levels, found, results), 0u);
  // Of the three records only the second was written as USAGE_ERROR.
  ASSERT_EQ(found->length(), 1u);
  EXPECT_STREQ(found[0].info.logData.in(), "wrapper radio test two");

  CosLwLog::StringSeq producers;
  producers.length(1);
  producers[0] = "KIVO_TEST_NAME";
  id = first;
  howMany = 10;
  EXPECT_EQ(consumer.retrieveRecordsByProducerName(id, howMany, producers, found, results), 0u);
  EXPECT_EQ(found->length(), 3u);
  producers[0] = "DCE:12345678-3001-1000-8000-00A0C9E780D8";
  id = first;
  // All three records carry this producer id, so getting 2 shows that the count limits the result.
  howMany = 2;
  EXPECT_EQ(consumer.retrieveRecordsByProducerId(id, howMany, producers, found, results), 0u);
  EXPECT_EQ(found->length(), 2u);

  CORBA::ULongLong maxSize = 0;
  EXPECT_EQ(consumer.getMaxSize(maxSize, results), 0u);
  EXPECT_EQ(maxSize, savedMaxSize);
  // The size is raised, not lowered, because the log refuses a limit below what it already holds.
  EXPECT_EQ(admin.setMaxSize(savedMaxSize + 1000, results), 0u);
  EXPECT_EQ(admin.getMaxSize(maxSize, results), 0u);
  EXPECT_EQ(maxSize, savedMaxSize + 1000);

  // Taking the action that is not in force makes the setter change something: WRAP becomes HALT,
  // and anything else becomes WRAP.
  const CosLwLog::LogFullAction other =
      savedFullAction == CosLwLog::WRAP ? CosLwLog::HALT : CosLwLog::WRAP;
  EXPECT_EQ(admin.setLogFullAction(other, results), 0u);
  CosLwLog::LogFullAction action = savedFullAction;
  EXPECT_EQ(consumer.getLogFullAction(action, results), 0u);
  EXPECT_EQ(action, other);

  // It starts as the opposite of what is expected, so a getter that left it alone would fail the
  // check for locked.
  CosLwLog::AdministrativeState state = CosLwLog::unlocked;
  EXPECT_EQ(admin.setAdministrativeState(CosLwLog::locked, results), 0u);
  EXPECT_EQ(admin.getAdministrativeState(state, results), 0u);
  EXPECT_EQ(state, CosLwLog::locked);
  CosLwLog::AvailabilityStatus availability = {false, false};
  EXPECT_EQ(admin.getAvailabilityStatus(availability, results), 0u);
  // A locked log reports itself off duty, and the flag clears again once the log is unlocked.
  EXPECT_TRUE(availability.off_duty);
  EXPECT_EQ(admin.setAdministrativeState(CosLwLog::unlocked, results), 0u);
  EXPECT_EQ(consumer.getAdministrativeState(state, results), 0u);
  EXPECT_EQ(state, CosLwLog::unlocked);
  EXPECT_EQ(consumer.getAvailabilityStatus(availability, results), 0u);
  EXPECT_FALSE(availability.off_duty);
  CosLwLog::OperationalState operational = CosLwLog::disabled;
  EXPECT_EQ(consumer.getOperationalState(operational, results), 0u);
  EXPECT_EQ(operational, CosLwLog::enabled);

  EXPECT_EQ(admin.clearLog(results), 0u);
  EXPECT_EQ(consumer.getNumRecords(count, results), 0u);
  EXPECT_EQ(count, 0u);
  restoreSettings();
}

TEST_F(LogInterfacesRadioTest, ARefusedSizeBothWays) {
  // A size of 0 on a log that holds a record is below its current size.
  ASSERT_EQ(producer.writeRecord(record(CosLwLog::FAILURE_ALARM, "size refusal"), results), 0u);
  CORBA::ULongLong count = 0;
  ASSERT_EQ(consumer.getNumRecords(count, results), 0u);
  ASSERT_GT(count, 0u);
  // The log answers with InvalidParam, which the wrapper turns into its own status code.
  EXPECT_EQ(admin.setMaxSize(0, results), Codes::kInvalidParam);
  // With this fault the radio takes any size, so the very same call now returns 0.
  harness.radio().setFault(fault::kLogMaxSizeAnyAccepted, true);
  EXPECT_EQ(admin.setMaxSize(0, results), 0u);
  harness.radio().setFault(fault::kLogMaxSizeAnyAccepted, false);
  // The limit is still 0 here. The record goes first, then restoreSettings brings back the saved
  // size.
  EXPECT_EQ(admin.clearLog(results), 0u);
  restoreSettings();
}

TEST_F(LogInterfacesRadioTest, ADestroyedLogIsObjectNotExistAndAStoppedRadioTransient) {
  // Refused: the log stays and answers.
  harness.radio().setFault(fault::kLogDestroyRefused, true);
  // The refusal arrives as a general system exception, and the query below shows that the log
  // survived it.
  EXPECT_EQ(admin.destroy(results), kCoreSystemException);
  harness.radio().setFault(fault::kLogDestroyRefused, false);
  CORBA::ULongLong count = 0;
  EXPECT_EQ(consumer.getNumRecords(count, results), 0u);

  EXPECT_EQ(admin.destroy(results), 0u);
  // The reference still points at the radio, but no object answers behind it. A two-way call
  // learns this from the reply.
  EXPECT_EQ(consumer.getNumRecords(count, results), Codes::kObjectNotExist);
  // A oneway write gets no reply, so it returns 0 even though the log is gone.
  EXPECT_EQ(producer.writeRecord(record(CosLwLog::FAILURE_ALARM, "gone"), results), 0u);
  // The radio's reset brings its log back under the same reference.
  harness.radio().reset();
  // The wrappers were not initialised again: the references they have held since SetUp work once
  // more.
  EXPECT_EQ(consumer.getNumRecords(count, results), 0u);

  harness.radio().stop();
  // The first call may still go out on the connection the radio dropped: COMM_FAILURE. After that
  // nobody answers at the address.
  const uint32_t dropped = consumer.getNumRecords(count, results);
  EXPECT_TRUE(dropped == kCoreSystemException || dropped == Codes::kTransient) << dropped;
  // The dropped connection has been noticed by now, so the call must connect anew and fails at
  // that.
  EXPECT_EQ(consumer.getNumRecords(count, results), Codes::kTransient);
  // The write fails too this time: connecting happens on the caller's side, before a oneway
  // request can be sent.
  EXPECT_EQ(producer.writeRecord(record(CosLwLog::FAILURE_ALARM, "nobody"), results),
            Codes::kTransient);
}

}  // namespace
