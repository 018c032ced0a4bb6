// The three log-service wrappers against a scripted log in Core's root POA: every operation's
// lines, delay, answers and failures, the silent not-initialised answer, the initialisation lines,
// and the delay setting with its warnings and its bounds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "CF.hh"
#include "CoreStatusCodes.h"
#include "wrappers/LogAdminInterface.h"
#include "wrappers/LogConsumerInterface.h"
#include "wrappers/LogProducerInterface.h"
#include "wrappers/LogStatusTable.h"
#include "wrappers/tests/ScriptedLog.h"
#include "ServantLifetime.h"
#include "Utils/TestStatus.h"
#include "WaitScale.h"

namespace {

using wrappertest::raising;
using wrappertest::ScriptedLog;
using wrappertest::texts;
using wrappertest::textsAt;
using Codes = LogStatusTable;
using Line = MessageCapture::Line;
using Strings = std::vector<std::string>;

// Before anything reads the scale: the operator's 10 seconds become 1 ms here.
const bool kShortWaits = [] { return setenv("KIVO_WAIT_SCALE", "0.0001", 1) == 0; }();

const std::string& kSystemStart = wrappertest::kSystemExceptionStart;
// The text gives the setting before scaling. It says 10 seconds although the wait itself is 1 ms
// here.
const std::string kDelay10 = "Delay 10 seconds in case a log was written.";

// The wrappers start out uninitialised. The fixture initialises its set in SetUp, while the
// not-initialised test uses a fresh set as it is.
struct LogWrappers {
  LogAdminInterface admin;
  LogConsumerInterface consumer;
  LogProducerInterface producer;
};

// The answer a query handed back, as text; a failed call leaves what the caller held.
using Call = std::function<uint32_t(LogWrappers&, std::string& answer, CResultsString&)>;

// One row of the table that the tests run through. A new wrapper operation needs only a row here
// to be checked against every outcome and in the uninitialised state.
struct Operation {
  const char* name;
  Strings lines;         // written before the remote call: the trace line, the delay line
  // The operation's name followed by the arguments the script notes, such as "set_max_size 500".
  // Some rows show the name alone.
  const char* received;  // what the log receives
  std::string answer;    // after a call that returned 0; the caller's values otherwise
  // What the caller's variables held before the call. It has to differ from answer wherever there
  // is one, or a getter that writes nothing on success, or something on failure, would go
  // unnoticed.
  std::string kept;
  Call call;
};

// Enumerators and booleans convert to the parameter type, so this one function serves sizes, ids,
// states and flags alike: locked becomes "0" and a set off_duty becomes "1".
std::string text(CORBA::ULongLong value) { return std::to_string(value); }

// currentId, howMany and the records the caller's variables hold.
std::string retrieved(CosLwLog::RecordId id, CORBA::ULong howMany,
                      const CosLwLog::LogRecordSequence& records) {
  // The next id and the count come first, then each record as id:data. "101 1 100:scripted record"
  // reads as next id 101, one record, and that record has id 100.
  std::string answer = text(id) + " " + text(howMany);
  for (CORBA::ULong i = 0; i < records.length(); ++i)
    answer += " " + text(records[i].id) + ":" + records[i].info.logData.in();
  return answer;
}

// A retrieval from id 100 for 3 records into a variable that holds one record of its own.
template <class Retrieve>
Call retrieval(Retrieve retrieve) {
  // The callable is captured by value because the returned Call lives on in the table after this
  // function has returned.
  return [retrieve](LogWrappers& log, std::string& answer, CResultsString& results) {
    CosLwLog::RecordId id = 100;
    CORBA::ULong howMany = 3;
    CosLwLog::LogRecordSequence_var records = new CosLwLog::LogRecordSequence;
    records->length(1);
    // This record makes a failure visible: "100 3 9:held" comes out only if the id, the count and
    // the sequence are all untouched.
    records[0].id = 9;
    records[0].info.logData = "held";
    // The records are passed as the _var itself, so the wrapper can put a new sequence in place of
    // the one held here.
    const uint32_t code = retrieve(log.consumer, id, howMany, records, results);
    // The text is built whether or not the call succeeded, since the tests compare it after
    // failures too.
    answer = retrieved(id, howMany, records.in());
    return code;
  };
}

// A query of one value, which holds held before the call.
template <class Wrapper, class Get, class Value>
Call query(Wrapper LogWrappers::*wrapper, Get get, Value held) {
  // One member pointer picks the wrapper and the other its getter. Value is deduced from held and
  // must be exactly the type the getter takes by reference, which is why the rows pass
  // CORBA::ULongLong(7) and not a plain 7.
  return [wrapper, get, held](LogWrappers& log, std::string& answer, CResultsString& results) {
    Value value = held;
    const uint32_t code = ((log.*wrapper).*get)(value, results);
    answer = text(value);
    return code;
  };
}

// The parameter is a plain function pointer, so the lambdas given in the table must not capture
// anything.
Call availability(uint32_t (*get)(LogWrappers&, CosLwLog::AvailabilityStatus&, CResultsString&)) {
  return [get](LogWrappers& log, std::string& answer, CResultsString& results) {
    // Both flags are the reverse of the scripted answer, off_duty 1 and log_full 0, so each of
    // them has to be written by a successful call.
    CosLwLog::AvailabilityStatus status = {false, true};
    const uint32_t code = get(log, status, results);
    answer = "off_duty " + text(status.off_duty) + " log_full " + text(status.log_full);
    return code;
  };
}

// The script notes such a record as id/name/level/data. record("third") is received as
// "DCE:7/KIVO_TEST_NAME/2/third", where 2 is FAILURE_ALARM.
CosLwLog::ProducerLogRecord record(const char* data) {
  CosLwLog::ProducerLogRecord made;
  made.producerId = "DCE:7";
  made.producerName = "KIVO_TEST_NAME";
  made.level = CosLwLog::FAILURE_ALARM;
  made.logData = data;
  return made;
}

CosLwLog::StringSeq strings(std::initializer_list<const char*> values) {
  CosLwLog::StringSeq sequence;
  // The length has to be set before the elements are assigned, because indexing does not make a
  // CORBA sequence grow.
  sequence.length(static_cast<CORBA::ULong>(values.size()));
  CORBA::ULong i = 0;
  for (const char* value : values) sequence[i++] = value;
  return sequence;
}

// The table is built at the first call and shared by the tests from then on. By that time the
// namespace-scope strings it copies, such as kDelay10, have been initialised.
const std::vector<Operation>& operations() {
  using Admin = LogAdminInterface;
  using Consumer = LogConsumerInterface;
  using Producer = LogProducerInterface;
  // Adapts a command that hands nothing back to the Call signature. The answer stays empty, so
  // these rows have "" for both answer and kept.
  const auto done = [](auto call) {
    return [call](LogWrappers& log, std::string&, CResultsString& results) {
      return call(log, results);
    };
  };
  static const std::vector<Operation> all = {
      {"LogAdmin setMaxSize",
       {"Calling set_max_size(500)."},
       "set_max_size 500",
       "",
       "",
       done([](LogWrappers& log, CResultsString& r) { return log.admin.setMaxSize(500, r); })},
      {"LogAdmin setLogFullAction",
       {"Calling set_log_full_action(HALT)."},
       "set_log_full_action 1",
       "",
       "",
       done([](LogWrappers& log, CResultsString& r) {
         // HALT is written by name in the trace line but noted by the log as its number, 1.
         return log.admin.setLogFullAction(CosLwLog::HALT, r);
       })},
      {"LogAdmin setAdministrativeState",
       {"Calling set_administrative_state(locked)."},
       "set_administrative_state 0",
       "",
       "",
       done([](LogWrappers& log, CResultsString& r) {
         return log.admin.setAdministrativeState(CosLwLog::locked, r);
       })},
      {"LogAdmin clearLog",
       {"Calling clear_log()."},
       "clear_log",
       "",
       "",
       done([](LogWrappers& log, CResultsString& r) { return log.admin.clearLog(r); })},
      {"LogAdmin destroy",
       {"Calling destroy()."},
       "destroy",
       "",
       "",
       done([](LogWrappers& log, CResultsString& r) { return log.admin.destroy(r); })},
      {"LogAdmin getMaxSize",
       {"Calling get_max_size()."},
       "get_max_size",
       "30000",
       "7",
       query(&LogWrappers::admin, &Admin::getMaxSize, CORBA::ULongLong(7))},
      {"LogAdmin getCurrentSize",
       {"Calling get_current_size().", kDelay10},
       "get_current_size",
       "1234",
       "7",
       query(&LogWrappers::admin, &Admin::getCurrentSize, CORBA::ULongLong(7))},
      {"LogAdmin getLogFullAction",
       {"Calling get_log_full_action()."},
       "get_log_full_action",
       "1",
       "0",
       query(&LogWrappers::admin, &Admin::getLogFullAction, CosLwLog::WRAP)},
      {"LogAdmin getAvailabilityStatus",
       {"Calling get_availability_status().", kDelay10},
       "get_availability_status",
       "off_duty 1 log_full 0",
       "off_duty 0 log_full 1",
       availability([](LogWrappers& log, CosLwLog::AvailabilityStatus& s, CResultsString& r) {
         return log.admin.getAvailabilityStatus(s, r);
       })},
      {"LogAdmin getAdministrativeState",
       {"Calling get_administrative_state( )."},
       "get_administrative_state",
       "0",
       "1",
       query(&LogWrappers::admin, &Admin::getAdministrativeState, CosLwLog::unlocked)},

      {"LogConsumer getRecordIdFromTime",
       {kDelay10},
       "get_record_id_from_time 2147483647.0",
       "42",
       "7",
       [](LogWrappers& log, std::string& answer, CResultsString& r) {
         // Written out in full because the getter takes a time as well, which query has no place
         // for. The 7 is the value kept on failure.
         CosLwLog::RecordId id = 7;
         // This operation writes no trace line of its own: the delay line is the only one
         // expected.
         const uint32_t code = log.consumer.getRecordIdFromTime({2147483647, 0}, id, r);
         answer = text(id);
         return code;
       }},
      {"LogConsumer retrieveRecords",
       {"Calling retrieve_records(Id: 100, Count: 3).", kDelay10},
       "retrieve_records",
       "101 1 100:scripted record",
       "100 3 9:held",
       retrieval([](Consumer& c, auto& id, auto& n, auto& records, CResultsString& r) {
         // The generic parameters stand for the variables declared in retrieval, taken by
         // reference so that what the wrapper changes is seen there.
         return c.retrieveRecords(id, n, records, r);
       })},
      {"LogConsumer retrieveRecordsByLevel",
       {"Calling retrieve_records_by_level(Id: 100, Count: 3).", kDelay10},
       "retrieve_records_by_level 2 7",
       "101 1 100:scripted record",
       "100 3 9:held",
       retrieval([](Consumer& c, auto& id, auto& n, auto& records, CResultsString& r) {
         // The two levels arrive as "2 7", which shows that the whole sequence is passed on and in
         // its order.
         CosLwLog::LogLevelSequence levels;
         levels.length(2);
         levels[0] = CosLwLog::FAILURE_ALARM;
         levels[1] = CosLwLog::USAGE_ERROR;
         return c.retrieveRecordsByLevel(id, n, levels, records, r);
       })},
      {"LogConsumer retrieveRecordsByProducerName",
       {"Calling retrieve_records_by_producer_name(Id: 100, Count: 3).", kDelay10},
       "retrieve_records_by_producer_name KIVO_TEST_NAME other",
       "101 1 100:scripted record",
       "100 3 9:held",
       retrieval([](Consumer& c, auto& id, auto& n, auto& records, CResultsString& r) {
         // The second name checks that the wrapper does not stop at the first one.
         return c.retrieveRecordsByProducerName(id, n, strings({"KIVO_TEST_NAME", "other"}),
                                                records, r);
       })},
      {"LogConsumer retrieveRecordsByProducerId",
       {"Calling retrieve_records_by_producer_id(Id: 100, Count: 3).", kDelay10},
       "retrieve_records_by_producer_id DCE:7",
       "101 1 100:scripted record",
       "100 3 9:held",
       retrieval([](Consumer& c, auto& id, auto& n, auto& records, CResultsString& r) {
         return c.retrieveRecordsByProducerId(id, n, strings({"DCE:7"}), records, r);
       })},
      {"LogConsumer getMaxSize",
       {"Calling get_max_size()."},
       "get_max_size",
       "30000",
       "7",
       query(&LogWrappers::consumer, &Consumer::getMaxSize, CORBA::ULongLong(7))},
      {"LogConsumer getCurrentSize",
       {"Calling get_current_size().", kDelay10},
       "get_current_size",
       "1234",
       "7",
       query(&LogWrappers::consumer, &Consumer::getCurrentSize, CORBA::ULongLong(7))},
      {"LogConsumer getNumRecords",
       {"Calling get_n_records().", kDelay10},
       "get_n_records",
       "5",
       "7",
       query(&LogWrappers::consumer, &Consumer::getNumRecords, CORBA::ULongLong(7))},
      {"LogConsumer getLogFullAction",
       {"Calling get_log_full_action()."},
       "get_log_full_action",
       "1",
       "0",
       query(&LogWrappers::consumer, &Consumer::getLogFullAction, CosLwLog::WRAP)},
      {"LogConsumer getAvailabilityStatus",
       {"Calling get_availability_status().", kDelay10},
       "get_availability_status",
       "off_duty 1 log_full 0",
       "off_duty 0 log_full 1",
       availability([](LogWrappers& log, CosLwLog::AvailabilityStatus& s, CResultsString& r) {
         return log.consumer.getAvailabilityStatus(s, r);
       })},
      {"LogConsumer getAdministrativeState",
       {"Calling get_administrative_state( )."},
       "get_administrative_state",
       "0",
       "1",
       query(&LogWrappers::consumer, &Consumer::getAdministrativeState, CosLwLog::unlocked)},
      {"LogConsumer getOperationalState",
       {"Calling get_operational_state()."},
       "get_operational_state",
       "0",
       "1",
       query(&LogWrappers::consumer, &Consumer::getOperationalState, CosLwLog::enabled)},

      // Oneway: over IIOP nothing the log raises comes back; in this process it does.
      {"LogProducer writeRecords",
       {"Calling write_records()."},
       "write_records DCE:7/KIVO_TEST_NAME/2/first DCE:7/KIVO_TEST_NAME/2/second",
       "",
       "",
       done([](LogWrappers& log, CResultsString& r) {
         // Both records must arrive in one write_records call, in this order. The received text
         // lists them one after the other.
         CosLwLog::ProducerLogRecordSequence records;
         records.length(2);
         records[0] = record("first");
         records[1] = record("second");
         return log.producer.writeRecords(records, r);
       })},
      {"LogProducer writeRecord",
       {"Calling write_record()."},
       "write_record DCE:7/KIVO_TEST_NAME/2/third",
       "",
       "",
       done([](LogWrappers& log, CResultsString& r) {
         return log.producer.writeRecord(record("third"), r);
       })},
      {"LogProducer getCurrentSize",
       {"Calling get_current_size().", kDelay10},
       "get_current_size",
       "1234",
       "7",
       query(&LogWrappers::producer, &Producer::getCurrentSize, CORBA::ULongLong(7))},
      {"LogProducer getNumRecords",
       {"Calling get_n_records().", kDelay10},
       "get_n_records",
       "5",
       "7",
       query(&LogWrappers::producer, &Producer::getNumRecords, CORBA::ULongLong(7))},
  };
  return all;
}

// One scripted servant plays all three roles, so its list of received calls covers whatever any of
// the wrappers sends.
class LogInterfacesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Without the short scale the table test alone would wait ten minutes: 12 of the rows have a
    // delay of 10 seconds, and each runs under 5 outcomes.
    ASSERT_TRUE(kShortWaits);
    ASSERT_TRUE(orb.started()) << orb.failure();
    CResultsString results;
    // Each wrapper gets the servant under the interface of its own role.
    ASSERT_EQ(
        log.admin.initializeInterface(servant.reference<CosLwLog::LogAdministrator>(), results),
        0u);
    ASSERT_EQ(log.consumer.initializeInterface(servant.reference<CosLwLog::LogConsumer>(), results),
              0u);
    ASSERT_EQ(log.producer.initializeInterface(servant.reference<CosLwLog::LogProducer>(), results),
              0u);
    // Initialising writes lines of its own. They are dropped so that each test compares only what
    // it causes itself.
    capture.clear();
  }

  wrappertest::CoreOrb orb;
  // The servant is activated in the ORB's root POA, so it has to be declared after orb. The
  // wrappers come after both and release their references before either is destroyed.
  sca::ActiveServant<ScriptedLog> servant = sca::activate(orb.rootPoa(), new ScriptedLog);
  LogWrappers log;
  MessageCapture capture;
};

// One way a remote call can end, combined in the table test with every operation. That works
// because the mapping does not depend on the operation.
struct Outcome {
  const char* name;
  std::function<void()> raise;  // nullptr: the call succeeds
  uint32_t code;
  Strings extraDbg;  // after the operation's own lines
  // Only the start is fixed: a failure may write further INF lines, and the test does not compare
  // those.
  Strings infLines;  // the first lines written at INF
};

// OBJECT_NOT_EXIST and TRANSIENT have a status code and a DBG line of their own. The other
// failures share kCoreSystemException and add nothing at DBG. The texts are compared exactly, down
// to the space that ends the TRANSIENT one.
const Outcome kOutcomes[] = {
    {"success", nullptr, 0, {}, {}},
    {"OBJECT_NOT_EXIST",
     raising(CORBA::OBJECT_NOT_EXIST()),
     Codes::kObjectNotExist,
     {"While trying to access Log Service received a CORBA Object Not Exist exception."},
     {kSystemStart, "Caught CORBA SystemException =  (OBJECT_NOT_EXIST)"}},
    {"TRANSIENT",
     raising(CORBA::TRANSIENT()),
     Codes::kTransient,
     {"While trying to access Log Service received a CORBA Transient exception."},
     {kSystemStart, "Caught CORBA SystemException =  (TRANSIENT) "}},
    {"COMM_FAILURE",
     raising(CORBA::COMM_FAILURE()),
     kCoreSystemException,
     {},
     {kSystemStart, "Caught CORBA SystemException =  (COMM_FAILURE)"}},
    // An exception the operation does not declare cannot pass the radio's ORB: it is UNKNOWN.
    {"an undeclared user exception",
     raising(CF::InvalidProfile()),
     kCoreSystemException,
     {},
     {kSystemStart, "Caught CORBA SystemException =  (UNKNOWN)"}},
};

TEST_F(LogInterfacesTest, EveryOperationMapsEveryOutcome) {
  for (const Operation& operation : operations()) {
    for (const Outcome& outcome : kOutcomes) {
      SCOPED_TRACE(std::string(operation.name) + ": " + outcome.name);
      // The exception is armed for the next call only, so the success row of the following
      // operation finds the log answering normally again.
      if (outcome.raise) servant->script.raiseNext(outcome.raise);
      std::string answer;
      CResultsString results;
      EXPECT_EQ(operation.call(log, answer, results), outcome.code);
      // After a failure the caller's variables must be as they were, even though the log was
      // reached.
      EXPECT_EQ(answer, outcome.raise ? operation.kept : operation.answer);
      ASSERT_FALSE(servant->received().empty());
      // The script notes a call before it raises, so a failed call appears here as well. The list
      // grows over the whole test, hence the look at its last entry.
      EXPECT_EQ(servant->received().back(), operation.received);

      // Taking the lines empties the capture, so each combination is compared with its own lines
      // alone.
      const std::vector<Line> lines = capture.take().lines;
      // The trace and delay lines precede the remote call, so what a failure adds always comes
      // after them.
      Strings dbg = operation.lines;
      dbg.insert(dbg.end(), outcome.extraDbg.begin(), outcome.extraDbg.end());
      EXPECT_EQ(textsAt(lines, CLogMsg::DBG), dbg);
      const Strings inf = textsAt(lines, CLogMsg::INF);
      // This has to be fatal: with fewer lines than expected, the range built below would run past
      // the end of inf.
      ASSERT_GE(inf.size(), outcome.infLines.size());
      EXPECT_EQ(Strings(inf.begin(), inf.begin() + outcome.infLines.size()), outcome.infLines);
      // Nothing is written above INF: a wrapper leaves the verdict on a failure to its caller.
      EXPECT_EQ(lines.size(), dbg.size() + inf.size());
    }
  }
}

// InvalidParam is declared by set_max_size and so reaches the wrapper as itself, unlike the
// undeclared user exception in the table, which arrives as UNKNOWN.
TEST_F(LogInterfacesTest, ARefusedSizeIsInvalidParamWithItsDetails) {
  servant->script.raiseNext(raising(CosLwLog::InvalidParam("below the current size")));
  CResultsString results;
  EXPECT_EQ(log.admin.setMaxSize(10, results), Codes::kInvalidParam);
  // The complete list is compared, so this refusal writes nothing at INF. The text the log gave is
  // passed on in the details line.
  EXPECT_EQ(capture.take().lines,
            (std::vector<Line>{{CLogMsg::DBG, "Calling set_max_size(10)."},
                               {CLogMsg::DBG, "Caught InvalidParam exception."},
                               {CLogMsg::DBG, "details: below the current size"}}));
  EXPECT_EQ(getStatusString(Codes::kInvalidParam),
            "Received an InvalidParam exception from setMaxSize.");
}

// A oneway write cannot hear what the log says, but it does learn that nobody is there.
TEST_F(LogInterfacesTest, ALogThatCannotBeReachedIsTransientEvenForAWrite) {
  // Nothing listens on port 1 of the loopback.
  CORBA::Object_var nowhere = OrbStringToObject("corbaloc:iiop:127.0.0.1:1/Log");
  LogProducerInterface producer;
  CResultsString results;
  // The unchecked narrow makes no remote call. A checked one might have to ask the object for its
  // type, and there is nobody to answer.
  ASSERT_EQ(
      producer.initializeInterface(CosLwLog::LogProducer::_unchecked_narrow(nowhere), results), 0u);
  capture.clear();
  EXPECT_EQ(producer.writeRecord(record("nowhere"), results), Codes::kTransient);
  const Strings lines = texts(capture.take().lines);
  // Guards the range below. Only the first three lines are fixed; the system exception's further
  // text is left open.
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(Strings(lines.begin(), lines.begin() + 3),
            (Strings{"Calling write_record().",
                     "While trying to access Log Service received a CORBA Transient exception.",
                     kSystemStart}));
}

TEST_F(LogInterfacesTest, NotInitialisedIsSilentMakesNoCallAndDoesNotWait) {
  // None of these wrappers has been given a log, in contrast to the fixture's own set.
  LogWrappers never;
  for (const Operation& operation : operations()) {
    SCOPED_TRACE(operation.name);
    std::string answer;
    CResultsString results;
    // The check comes before everything else an operation does: no trace line, no delay, no remote
    // call, and the caller's values stay.
    EXPECT_EQ(operation.call(never, answer, results), Codes::kNotInitialized);
    EXPECT_EQ(answer, operation.kept);
  }
  CResultsString results;
  EXPECT_TRUE(servant->received().empty());
  // A wait would have shown up as a delay line, so an empty capture also proves that no operation
  // waited.
  EXPECT_TRUE(capture.take().lines.empty());

  // Uninitialised after use: the same, though the reference is still held.
  log.consumer.uninitialize(results);
  CORBA::ULongLong count = 0;
  EXPECT_EQ(log.consumer.getNumRecords(count, results), Codes::kNotInitialized);
  // The _var takes over the reference the getter returns and releases it at the end of the test.
  CosLwLog::LogConsumer_var held = log.consumer.getLogConsumer();
  EXPECT_FALSE(CORBA::is_nil(held.in()));
  EXPECT_TRUE(servant->received().empty());
  // The refused query added nothing, so the line from uninitialize stands alone.
  EXPECT_EQ(capture.take().lines, (std::vector<Line>{{CLogMsg::DBG, "Interface uninitialized."}}));
}

TEST_F(LogInterfacesTest, InitialisationLinesAndTheFamilyTexts) {
  EXPECT_EQ(getStatusString(Codes::kNotInitialized),
            "The LogInterface class has not been initialized.");
  // The three wrappers share no type to loop over, so each row supplies the same steps as
  // functions: give it nil, give it the log, send it a call. They capture by reference and act on
  // the fixture's wrappers.
  const struct {
    const char* name;
    std::function<uint32_t(CResultsString&)> nil;
    std::function<uint32_t(CResultsString&)> log;
    std::function<uint32_t(CResultsString&)> query;
  } wrappers[] = {
      {"LogAdmin",
       [&](auto& r) {
         return log.admin.initializeInterface(CosLwLog::LogAdministrator::_nil(), r);
       },
       [&](auto& r) {
         return log.admin.initializeInterface(servant.reference<CosLwLog::LogAdministrator>(), r);
       },
       [&](auto& r) {
         CORBA::ULongLong size = 0;
         return log.admin.getMaxSize(size, r);
       }},
      {"LogConsumer",
       [&](auto& r) { return log.consumer.initializeInterface(CosLwLog::LogConsumer::_nil(), r); },
       [&](auto& r) {
         return log.consumer.initializeInterface(servant.reference<CosLwLog::LogConsumer>(), r);
       },
       [&](auto& r) {
         CORBA::ULongLong size = 0;
         return log.consumer.getMaxSize(size, r);
       }},
      {"LogProducer",
       [&](auto& r) { return log.producer.initializeInterface(CosLwLog::LogProducer::_nil(), r); },
       [&](auto& r) {
         return log.producer.initializeInterface(servant.reference<CosLwLog::LogProducer>(), r);
       },
       [&](auto& r) { return log.producer.writeRecord(record("x"), r); }},
  };
  // Common to all three wrappers: these texts do not name the class, while the lines built in the
  // loop do.
  const std::vector<Line> nilLines = {
      {CLogMsg::DBG, "The Log Service parameter provided to the interface class was a nil object."},
      {CLogMsg::DBG, "Internal Test Error."}};
  for (const auto& wrapper : wrappers) {
    SCOPED_TRACE(wrapper.name);
    const std::string name = std::string(wrapper.name) + "Interface";
    CResultsString results;
    // Initialised in SetUp: a second object replaces the first; a nil one leaves it not ready.
    EXPECT_EQ(wrapper.log(results), 0u);
    // A nil object does not leave the earlier reference in use: the wrapper counts as
    // uninitialised from here on.
    EXPECT_EQ(wrapper.nil(results), Codes::kNilObject);
    // The rows before this one have already reached the servant, so the check is that the count
    // does not move, not that it is zero.
    const int calls = static_cast<int>(servant->received().size());
    EXPECT_EQ(wrapper.query(results), Codes::kNotInitialized);
    EXPECT_EQ(static_cast<int>(servant->received().size()), calls);
    // The overwriting line appears twice because it is written before the new object is looked at,
    // for the nil one as well. The query in between adds nothing.
    std::vector<Line> expected = {
        {CLogMsg::DBG, "Overwriting previous instance of the " + name + "."},
        {CLogMsg::DBG, name + " initialized successfully."},
        {CLogMsg::DBG, "Overwriting previous instance of the " + name + "."}};
    expected.insert(expected.end(), nilLines.begin(), nilLines.end());
    EXPECT_EQ(capture.take().lines, expected);

    // From nil to an object: no overwriting line, since it was not initialised.
    EXPECT_EQ(wrapper.log(results), 0u);
    EXPECT_EQ(wrapper.query(results), 0u);
    // Only the first line is compared, because the query just made has written lines of its own
    // after it.
    EXPECT_EQ(capture.take().lines.front(),
              (Line{CLogMsg::DBG, name + " initialized successfully."}));
  }
}

// From 10 to 600 seconds a delay is taken as it is. Below 10 it is still used but warned about,
// and above 600 it is warned about and cut to 600.
TEST_F(LogInterfacesTest, TheDelayIsHeldBetweenItsBoundsAndWarnsWhenShort) {
  const std::string shortWarning =
      "The specified time (9 seconds) for Kivo to wait before  retrieving Log Records is less than "
      "Kivo's default wait time of 10 seconds.  Test may fail because this delay is inadequate.";
  // The text names both the value asked for and the 600 that is used in its place.
  const auto longWarning = [](const std::string& seconds) {
    return "The specified time (" + seconds +
           " seconds) for Kivo to wait before  retrieving Log Records is more than Kivo's longest "
           "wait time of 600 seconds.  Kivo waits 600 seconds.";
  };
  // The widest value the parameter can carry, for which any multiplication done before the limit
  // is applied would wrap around.
  const std::string maximum = std::to_string(std::numeric_limits<unsigned long>::max());
  const struct {
    unsigned long seconds;
    Strings warnings;
    const char* delayLine;
    // True for the delays below 10 seconds: the TestStatus given to setDelay then warns when a
    // missing record is pushed to it. Delays that are too long do not arm it.
    bool armed;
  } cases[] = {
      {10, {}, "Delay 10 seconds in case a log was written.", false},
      {600, {}, "Delay 600 seconds in case a log was written.", false},
      {9, {shortWarning}, "Delay 9 seconds in case a log was written.", true},
      {0,
       {"The specified time (0 seconds) for Kivo to wait before  retrieving Log Records is less "
        "than Kivo's default wait time of 10 seconds.  Test may fail because this delay is "
        "inadequate."},
       "Delay 0 seconds in case a log was written.",
       true},
      {601, {longWarning("601")}, "Delay 600 seconds in case a log was written.", false},
      // Times 1000 in 32 bits this would be 704 ms.
      {4294968, {longWarning("4294968")}, "Delay 600 seconds in case a log was written.", false},
      {std::numeric_limits<unsigned long>::max(),
       {longWarning(maximum)},
       "Delay 600 seconds in case a log was written.",
       false},
  };
  for (const auto& delay : cases) {
    SCOPED_TRACE(delay.seconds);
    // A new wrapper for each case, so that no delay is left over from the one before.
    LogConsumerInterface consumer;  // the delay needs no initialisation
    TestStatus status;
    // The status object is handed over here because a short delay leaves its warning with it, to
    // be given later.
    consumer.setDelay(delay.seconds, status);
    EXPECT_EQ(textsAt(capture.take().lines, CLogMsg::WRN), delay.warnings);

    // It holds across an initialisation.
    CResultsString results;
    ASSERT_EQ(consumer.initializeInterface(servant.reference<CosLwLog::LogConsumer>(), results),
              0u);
    CosLwLog::RecordId id = 0;
    // This query needs no trace line to be filtered out. Even the 600 second cases take only 60 ms
    // at the scale of 0.0001.
    EXPECT_EQ(consumer.getRecordIdFromTime({0, 0}, id, results), 0u);
    EXPECT_EQ(textsAt(capture.take().lines, CLogMsg::DBG),
              (Strings{"LogConsumerInterface initialized successfully.", delay.delayLine}));

    // A short delay names itself when the test later finds no record.
    status.push(Codes::kNoMatchingLogRecord);
    status.push(Codes::kNoLogRecordProduced);
    // A status that has nothing to do with missing records: it must not bring up the delay
    // warning.
    status.push(0x30023);
    const Strings watch =
        delay.armed ? Strings{"The specified wait time for a Log Record to appear (" +
                                  std::to_string(delay.seconds) +
                                  " seconds) is less than Kivo's default wait time of 10 seconds.",
                              "The delay may be insufficient for a Log Record to be available "
                              "from the Log Service."}
                    : Strings{};
    // Two of the three pushed codes report a missing record, and each repeats the two-line
    // warning. That makes four lines for a delay of 9 or 0 seconds and none for the others.
    Strings warnings = watch;
    warnings.insert(warnings.end(), watch.begin(), watch.end());
    EXPECT_EQ(textsAt(capture.take().lines, CLogMsg::WRN), warnings);
  }
  // Each of the seven cases makes exactly one call, so setting a delay and initialising reach the
  // log with nothing.
  EXPECT_EQ(servant->received().size(), std::size(cases));
  // The scale read here must be the one set before the tests started; otherwise the waits above
  // were not the short ones.
  EXPECT_DOUBLE_EQ(waitScale(), 0.0001);
}

}  // namespace

// A search of new records waits the delay once, before its first query of whichever wrapper; the
// queries that follow within it, and a search opened inside it, do not wait again. Outside a search
// every delayed query waits.
TEST_F(LogInterfacesTest, ASearchOfNewRecordsWaitsTheDelayOnce) {
  // Counts the delay lines since it was last called, because taking the lines empties the capture.
  const auto delayLines = [&] {
    Strings delays;
    for (const auto& line : textsAt(capture.take().lines, CLogMsg::DBG))
      if (line == kDelay10) delays.push_back(line);
    return delays.size();
  };
  // Three delayed queries that change wrapper twice, so a wait remembered by one wrapper alone
  // would be noticed.
  const auto query = [&] {
    CResultsString results;
    CORBA::ULongLong size = 0;
    CosLwLog::RecordId id = 0;
    EXPECT_EQ(log.consumer.getRecordIdFromTime({0, 0}, id, results), 0u);
    EXPECT_EQ(log.admin.getCurrentSize(size, results), 0u);
    EXPECT_EQ(log.consumer.getRecordIdFromTime({0, 0}, id, results), 0u);
  };
  query();
  // Outside a search nothing is shared: three queries, three waits.
  EXPECT_EQ(delayLines(), 3u);
  {
    // The search is given the delays of both wrappers that query, and it lasts until the end of
    // this block.
    const LogDelay::Search search{&log.admin.delay(), &log.consumer.delay()};
    query();
    {
      // Opened after the outer search has already waited, and for the consumer only. Its queries
      // still use both wrappers.
      const LogDelay::Search inner{&log.consumer.delay()};
      query();
    }
    // The inner search is closed by now, and its end must not end the outer one: these queries may
    // not wait either.
    query();
  }
  // Nine queries ran inside the outer search, and only the first of them waited.
  EXPECT_EQ(delayLines(), 1u);
  query();
  // With the search gone each query waits for itself again, so the shared wait does not outlast
  // the block.
  EXPECT_EQ(delayLines(), 3u);
}
