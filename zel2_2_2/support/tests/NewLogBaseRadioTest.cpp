// The log test base against the simulated radio's log over IIOP: finding the log service by its
// name, by the roles' names, from the DMD or not at all; preparing the log and putting back only
// what was saved; filling it; and finding the record an operation must have written.
#include "SourceRoot.h"
#include <gtest/gtest.h>


#include <algorithm>
#include <cstdlib>
#include <chrono>
#include <functional>
#include <thread>

#include "Core.h"
#include "wrappers/DomainManagerInterface.h"
#include "wrappers/LogStatusTable.h"
#include "support/NewLogBase.h"
#include "MessageCapture.h"
#include "StationHarness.h"
#include "Utils/Wait.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;

namespace {

using Codes = LogStatusTable;

// zel2_2_2/, which holds the station's XML.
std::string stationDirectory() { return KIVO_SOURCE_ROOT "/zel2_2_2"; }

// A log test reduced to the base: what a deriving test reaches is public here.
class ExposedLogTest : public NewLogBase {
 public:
  uint32_t RunTest(char*, CResultsString&) override { return 0; }
  using NewLogBase::adminReady;
  using NewLogBase::consumerReady;
  using NewLogBase::producerId;
  using NewLogBase::producerName;
  using NewLogBase::producerReady;
};

const char* const kEmpty = "Empty Param";
// One second, shortened further by the harness's wait scale.
constexpr unsigned long kDelay = 1;

class NewLogBaseRadioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("KIVO_FS_DIRECTORY", stationDirectory().c_str(), 1);
    ASSERT_EQ(harness.initializeOrb().status, 0u);
    DomainManagerInterface domainManager;
    ASSERT_EQ(domainManager.buildNamingContext(harness.radio().domain(), "DomainManager"), 0u);
    CosNaming::Name name;
    name.length(2);
    name[0].id = harness.radio().domain().c_str();
    name[1].id = "Log";
    CORBA::Object_var object = NameServiceResolve(name);
    log = CosLwLog::Log::_narrow(object);
    ASSERT_FALSE(CORBA::is_nil(log));
  }
  void TearDown() override { harness.radio().reset(); }

  // A ready base, found by the Log's name.
  void ready(ExposedLogTest& test) {
    ASSERT_EQ(test.getLogInterface("Log", kEmpty, kEmpty, kEmpty, kDelay), 0u);
  }

  bool saw(MessageCapture& capture, CLogMsg::ELevel level, const std::string& text) {
    const auto lines = capture.lines();
    return std::find(lines.begin(), lines.end(), MessageCapture::Line{level, text}) != lines.end();
  }

  StationHarness harness;
  CosLwLog::Log_var log;
};

TEST_F(NewLogBaseRadioTest, TheLogServiceIsFoundByNameByRoleOrFromTheDmd) {
  const struct {
    const char* name;
    const char *log, *admin, *producer, *consumer;
    MessageCapture::Line sign;  // a line that shows the path taken
    bool dmdSearched;
  } rows[] = {
      {"the Log's name",
       "Log",
       kEmpty,
       kEmpty,
       kEmpty,
       {CLogMsg::INF, "Narrow was successful."},
       false},
      {"the roles' names",
       kEmpty,
       "Log",
       "Log",
       "Log",
       {CLogMsg::INF, "Attempting to narrow the returned object to a LogConsumer Service type."},
       false},
      {"a Log's name that is not registered",
       "KivoNoLog",
       "Log",
       "Log",
       "Log",
       {CLogMsg::WRN, "Unable to narrow to Log Service type."},
       false},
      {"no name at all",
       kEmpty,
       kEmpty,
       kEmpty,
       kEmpty,
       {CLogMsg::WRN, "Using Log <Log> found in DMD as LogConsumer."},
       true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    MessageCapture capture;
    ExposedLogTest test;
    EXPECT_EQ(test.getLogInterface(row.log, row.admin, row.producer, row.consumer, kDelay), 0u);
    EXPECT_TRUE(test.adminReady && test.producerReady && test.consumerReady);
    EXPECT_TRUE(saw(capture, row.sign.level, row.sign.text)) << row.sign;
    EXPECT_EQ(saw(capture, CLogMsg::INF, "Finding DomainManager Log services."), row.dmdSearched);
    EXPECT_TRUE(saw(capture, CLogMsg::INF, "Successfully obtained all three Log services."));
  }
}

TEST_F(NewLogBaseRadioTest, NoLogServiceAnywhere) {
  // The log is registered as a service of the pseudo device manager; without it nothing is found.
  CResultsString results;
  DomainManagerInterface domainManager;
  ASSERT_EQ(domainManager.initializeInterface(results), 0u);
  CF::DomainManager::DeviceManagerSequence_var managers;
  ASSERT_EQ(domainManager.deviceManagers(managers.out(), results), 0u);
  for (CORBA::ULong i = 0; i < managers->length(); ++i) {
    CF::DeviceManager::ServiceSequence_var services = managers[i]->registeredServices();
    for (CORBA::ULong s = 0; s < services->length(); ++s)
      if (std::string(services[s].serviceName.in()) == "Log")
        managers[i]->unregisterService(services[s].serviceObject, "Log");
  }

  MessageCapture capture;
  ExposedLogTest test;
  EXPECT_EQ(test.getLogInterface(kEmpty, kEmpty, kEmpty, kEmpty, kDelay), Codes::kNoLogConsumer);
  EXPECT_FALSE(test.adminReady || test.producerReady || test.consumerReady);
  EXPECT_TRUE(saw(capture, CLogMsg::WRN, "Cannot find service <Log> specified in the DMD."));
  for (const char* line : {"No LogAdmin service found.", "No LogProducer service found.",
                           "Cannot proceed without all three Log interfaces."})
    EXPECT_TRUE(saw(capture, CLogMsg::ERR, line)) << line;
  // The code the lookup ends with is its caller's to write, once.
  EXPECT_FALSE(saw(capture, CLogMsg::ERR, "No LogConsumer service found."));

  // Nothing is ready, so nothing reaches the radio.
  CosLwLog::RecordId id = 0;
  EXPECT_EQ(test.initLogService(results), Codes::kLogAdminNotReady);
  EXPECT_EQ(test.getLastRecordId(id, results), Codes::kLogConsumerNotReady);
  EXPECT_EQ(test.writeLogRecord("DCE:x", "x", 1, "x"), Codes::kLogProducerNotReady);
  EXPECT_EQ(test.fillLog(100, results), Codes::kLogConsumerNotReady);
}

TEST_F(NewLogBaseRadioTest, PreparedForTheTestAndPutBackAsItWas) {
  log->clear_log();
  log->set_administrative_state(CosLwLog::locked);
  log->set_log_full_action(CosLwLog::HALT);
  log->set_max_size(10000);

  CResultsString results;
  {
    ExposedLogTest test;
    ready(test);
    ASSERT_EQ(test.initLogService(results), 0u);
    EXPECT_EQ(log->get_administrative_state(), CosLwLog::unlocked);
    EXPECT_EQ(log->get_log_full_action(), CosLwLog::WRAP);
    EXPECT_EQ(log->get_max_size(), 30000u);
    test.resetLogToPretestConditions();
  }
  EXPECT_EQ(log->get_administrative_state(), CosLwLog::locked);
  EXPECT_EQ(log->get_log_full_action(), CosLwLog::HALT);
  EXPECT_EQ(log->get_max_size(), 10000u);

  // Only what was read before the change is put back: here the maximum size alone.
  {
    ExposedLogTest test;
    ready(test);
    ASSERT_EQ(test.setRequiredMaxSize(results), 0u);
    log->set_administrative_state(CosLwLog::unlocked);
    log->set_log_full_action(CosLwLog::WRAP);
    test.resetLogToPretestConditions();
  }
  EXPECT_EQ(log->get_administrative_state(), CosLwLog::unlocked);
  EXPECT_EQ(log->get_log_full_action(), CosLwLog::WRAP);
  EXPECT_EQ(log->get_max_size(), 10000u);
}

// A log whose setting cannot be read back while the test holds it changed (LOCKED, HALT) is put
// back all the same: left so, it would hold every later log test of the run.
TEST_F(NewLogBaseRadioTest, ASettingThatCannotBeReadBackIsPutBackAllTheSame) {
  const struct {
    const char* fault;
    std::function<uint32_t(ExposedLogTest&, CResultsString&)> change;
    std::function<bool(CosLwLog::Log_ptr)> putBack;
  } rows[] = {
      {fault::kLogLockedStateUnreadable,
       [](ExposedLogTest& test, CResultsString& results) {
         return test.setAdministrativeState(CosLwLog::locked, results);
       },
       [](CosLwLog::Log_ptr log) { return log->get_administrative_state() == CosLwLog::unlocked; }},
      {fault::kLogHaltActionUnreadable,
       [](ExposedLogTest& test, CResultsString& results) {
         return test.setLogFullAction(CosLwLog::HALT, results);
       },
       [](CosLwLog::Log_ptr log) { return log->get_log_full_action() == CosLwLog::WRAP; }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.fault);
    CResultsString results;
    ExposedLogTest test;
    ready(test);
    ASSERT_EQ(test.initLogService(results), 0u);
    harness.radio().setFault(row.fault, true);
    ASSERT_EQ(row.change(test, results), 0u);
    test.resetLogToPretestConditions();
    harness.radio().setFault(row.fault, false);
    EXPECT_TRUE(row.putBack(log.in()));
  }
}

TEST_F(NewLogBaseRadioTest, FillingReachesItsTargetOrStops) {
  log->clear_log();
  CResultsString results;
  ExposedLogTest test;
  ready(test);
  ASSERT_EQ(test.initLogService(results), 0u);
  EXPECT_EQ(test.fillLog(5000, results), 0u);
  EXPECT_GE(log->get_current_size(), 5000u);

  // A wrapping log smaller than the target never gets there: the fill ends and says so.
  log->clear_log();
  log->set_max_size(3000);
  EXPECT_EQ(test.fillLog(5000, results), Codes::kTestSetUpFailed);
  EXPECT_LE(log->get_current_size(), 3000u);
  test.resetLogToPretestConditions();
}

// The log shows every record 8 s after it was written and the radio's own producer writes all the
// while: the count grows before the test's record is there. The wait for the test's record looks
// for its text, so the records of the other producer never stand in for it.
TEST_F(NewLogBaseRadioTest, TheTestsRecordIsSeenByItsTextNotByTheCount) {
  CResultsString results;
  ExposedLogTest test;
  ready(test);
  ASSERT_EQ(test.initLogService(results), 0u);
  harness.radio().setFault(fault::kLogRecordsShownLate, true);
  harness.radio().setFault(fault::kLogOtherProducerWrites, true);
  // The other producer's late records are on their way before the test's is written.
  std::this_thread::sleep_for(std::chrono::seconds(5));
  CosLwLog::RecordId from = 0;
  ASSERT_EQ(test.getLastRecordId(from, results), 0u);
  const CORBA::ULongLong countBefore = log->get_n_records();
  CosLwLog::ProducerLogRecord own;
  own.producerId = test.producerId.c_str();
  own.producerName = test.producerName.c_str();
  own.level = 3;
  own.logData = "the test's own record";
  log->write_record(own);
  const auto look = [&] {
    LogDelay::Search search = test.searchOfNewRecords();
    search.skipWait();
    return test.waitUntilRecordsShown(search, results, from, {"the test's own record"},
                                      countBefore + 1);
  };

  ASSERT_TRUE(Wait::untilWithin(std::chrono::seconds(20),
                                [&] { return log->get_n_records() > countBefore; }));
  const NewLogBase::Shown early = look();
  EXPECT_EQ(early.unanswered, 0u);
  EXPECT_FALSE(early.shown);
  EXPECT_TRUE(Wait::untilWithin(std::chrono::seconds(20), [&] { return look().shown; }));
  harness.radio().setFault(fault::kLogOtherProducerWrites, false);
}

TEST_F(NewLogBaseRadioTest, TheRecordAnOperationWrote) {
  CResultsString results;
  ExposedLogTest test;
  ready(test);
  ASSERT_EQ(test.initLogService(results), 0u);
  const std::string id = test.producerId, name = test.producerName;
  const CosLwLog::LogLevel level = 3;
  const auto examined = [](MessageCapture& capture) {
    int count = 0;
    for (const auto& verdict : capture.verdicts()) count += verdict.requirement == "OE0012";
    return count;
  };

  CosLwLog::RecordId start = 0;
  ASSERT_EQ(test.findNextLogRecord(start, results), 0u);
  EXPECT_EQ(test.validateLogRecordGeneric(start, "anything", id, name, level, false, 0.0),
            Codes::kNoLogRecordProduced);

  // Three new records; the second is the one.
  ASSERT_EQ(test.findNextLogRecord(start, results), 0u);
  const CosLwLog::RecordId first = start;
  ASSERT_EQ(test.writeLogRecords(id, name, level,
                                 {"first record", "the Second | record", "third record"}),
            0u);
  {
    MessageCapture capture;
    EXPECT_EQ(test.validateLogRecordGeneric(start, std::vector<std::string>{"SECOND", "\\| rec"},
                                            id, name, level, false, 0.0),
              0u);
    EXPECT_EQ(start, first + 2);
    EXPECT_EQ(examined(capture), 2);
  }

  const struct {
    const char* name;
    std::string producerName;
    std::vector<std::string> keywords;
    uint32_t status;
  } rows[] = {
      {"alternatives, one of them there", name, {"absent|RECORD"}, 0},
      {"alternatives, none there", name, {"absent|missing"}, Codes::kNoMatchingLogRecord},
      {"a trailing bar matches anything", name, {"absent|"}, 0},
      {"an escaped bar is a bar", name, {"kivo\\|log"}, 0},
      {"an escaped bar does not split", name, {"kivo\\|absent"}, Codes::kNoMatchingLogRecord},
      {"another producer name only warns", "KIVO_OTHER_NAME", {"record"}, 0},
      {"an empty producer name", "", {"record"}, Codes::kEmptyProducerName},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_EQ(test.findNextLogRecord(start, results), 0u);
    ASSERT_EQ(test.writeLogRecord(id, row.producerName, level, "a kivo|log record"), 0u);
    EXPECT_EQ(test.validateLogRecordGeneric(start, row.keywords, id, name, level, false, 0.0),
              row.status);
  }
  test.resetLogToPretestConditions();
}

// A search that finds none of the producer's records says so, and names the producer's record it
// met under another producerId; another producer's record is no such record.
TEST_F(NewLogBaseRadioTest, TheProducersRecordUnderAnotherProducerIdIsNamed) {
  CResultsString results;
  ExposedLogTest test;
  ready(test);
  ASSERT_EQ(test.initLogService(results), 0u);
  const std::string id = test.producerId, name = test.producerName;
  const CosLwLog::LogLevel level = 3;
  const std::string lowerId = "dce:12345678-3001-1000-8000-00a0c9e780d8";
  const struct {
    const char* name;
    std::string recordId;
    std::string recordName;
    bool named;
  } rows[] = {
      {"its identifier in lower case", lowerId, name, true},
      {"another producer", lowerId, "KIVO_OTHER_NAME", false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    CosLwLog::RecordId start = 0;
    ASSERT_EQ(test.findNextLogRecord(start, results), 0u);
    ASSERT_EQ(test.writeLogRecord(row.recordId, row.recordName, level, "the producer's record"),
              0u);
    MessageCapture capture;
    const uint32_t code = test.unlessRetrievalAlters(
        test.validateLogRecordGeneric(start, "record", id, name, level, false, 0.0));
    EXPECT_EQ(code, Codes::kNoMatchingLogRecord);
    EXPECT_EQ(test.recordUnderOtherProducerId(), row.named);
    const auto lines = capture.lines();
    const bool named = std::any_of(lines.begin(), lines.end(), [&](const auto& line) {
      return line.level == CLogMsg::ERR &&
             line.text.find("came with the producerId " + lowerId + ", not the producer's "
                            "identifier " + id) != std::string::npos;
    });
    EXPECT_EQ(named, row.named);
  }
  test.resetLogToPretestConditions();
}

TEST_F(NewLogBaseRadioTest, ALogThatCannotBeReadIsNotSearched) {
  CResultsString results;
  ExposedLogTest test;
  ready(test);
  ASSERT_EQ(test.initLogService(results), 0u);
  CosLwLog::RecordId start = 0;
  ASSERT_EQ(test.findNextLogRecord(start, results), 0u);
  ASSERT_EQ(test.writeLogRecord(test.producerId, test.producerName, 3, "a record"), 0u);
  harness.radio().setFault(fault::kLogRetrieveUnanswered, true);
  const uint32_t code = test.validateLogRecordGeneric(start, "record", test.producerId,
                                                      test.producerName, 3, false, 0.0);
  harness.radio().setFault(fault::kLogRetrieveUnanswered, false);
  EXPECT_EQ(code, Codes::kTransient);
  EXPECT_FALSE(NewLogBase::searchMade(code));
  for (const uint32_t found : {0u, 0x30023u, 0x30024u, 0x30025u}) {
    EXPECT_TRUE(NewLogBase::recordFound(found)) << found;
    EXPECT_FALSE(NewLogBase::noRecordFound(found)) << found;
  }
  for (const uint32_t none : {0x30021u, 0x30022u}) EXPECT_TRUE(NewLogBase::noRecordFound(none));
  test.resetLogToPretestConditions();
}

TEST_F(NewLogBaseRadioTest, ALogWhoseIdsWentBackIsSearchedWhole) {
  // Cleared on a radio that starts its ids again: the next id lies before the test's start.
  harness.radio().setFault(fault::kLogIdsRestartOnClear, true);
  CResultsString results;
  ExposedLogTest test;
  ready(test);
  ASSERT_EQ(test.initLogService(results), 0u);
  const std::string id = test.producerId, name = test.producerName;
  const CosLwLog::LogLevel level = 3;
  const std::vector<std::string> before = {"one", "two", "three", "four", "five"};
  const struct {
    const char* name;
    std::vector<std::string> after;
    uint32_t status;
  } rows[] = {
      {"the record written after the clear", {"another record", "the wanted record"}, 0},
      {"nothing written after the clear", {}, Codes::kNoLogRecordProduced},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_EQ(test.writeLogRecords(id, name, level, before), 0u);
    CosLwLog::RecordId start = 0;
    ASSERT_EQ(test.findNextLogRecord(start, results), 0u);
    log->clear_log();
    if (!row.after.empty()) {
      ASSERT_EQ(test.writeLogRecords(id, name, level, row.after), 0u);
    }
    MessageCapture capture;
    EXPECT_EQ(test.validateLogRecordGeneric(start, "WANTED", id, name, level, false, 0.0),
              row.status);
    const auto lines = capture.lines();
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const MessageCapture::Line& line) {
                             return line.level == CLogMsg::WRN &&
                                    line.text.find("; searching the whole log.") !=
                                        std::string::npos;
                           }),
              lines.end());
  }
  test.resetLogToPretestConditions();
  harness.radio().setFault(fault::kLogIdsRestartOnClear, false);
}

}  // namespace

// A failed call is the log's answer while the log still answers, a refusal of its own; once the
// log's process has ended, a failure tells nothing, and judges nothing.
TEST(NewLogBaseAnswerTest, AFailureIsAnAnswerOnlyWhileTheLogStillAnswers) {
  ::setenv("KIVO_FS_DIRECTORY", stationDirectory().c_str(), 1);
  StationHarness harness;
  ASSERT_EQ(harness.initializeOrb().status, 0u);
  DomainManagerInterface domainManager;
  ASSERT_EQ(domainManager.buildNamingContext(harness.radio().domain(), "DomainManager"), 0u);
  ExposedLogTest test;
  ASSERT_EQ(test.getLogInterface("Log", kEmpty, kEmpty, kEmpty, kDelay), 0u);
  CResultsString results;
  EXPECT_TRUE(test.logAnswered(0));

  harness.radio().setFault(fault::kLogDestroyRefused, true);
  const uint32_t refused = test.destroy(results);
  EXPECT_NE(refused, 0u);
  EXPECT_TRUE(test.logAnswered(refused));
  harness.radio().setFault(fault::kLogDestroyRefused, false);

  // A search left unanswered tells nothing, and nor does a later refusal: the log answered again
  // only after a call of the test went unanswered.
  harness.radio().setFault(fault::kLogRetrieveUnanswered, true);
  CosLwLog::RecordId currentId = 0;
  CORBA::ULong howMany = 1;
  CosLwLog::LogRecordSequence_var records;
  const uint32_t unanswered = test.retrieveRecords(currentId, howMany, records, results);
  EXPECT_NE(unanswered, 0u);
  EXPECT_FALSE(test.logAnswered(unanswered));
  harness.radio().setFault(fault::kLogRetrieveUnanswered, false);
  harness.radio().setFault(fault::kLogDestroyRefused, true);
  EXPECT_FALSE(test.logAnswered(test.destroy(results)));
  harness.radio().setFault(fault::kLogDestroyRefused, false);

  harness.radio().stop();
  CORBA::ULongLong size = 0;
  const uint32_t lost = test.getMaxSize(size, results);
  EXPECT_NE(lost, 0u);
  EXPECT_FALSE(test.logAnswered(lost));
}
