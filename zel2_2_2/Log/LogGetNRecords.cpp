// get_n_records counts what the log holds: after a clear and after each of ten batches written, the
// count equals the records retrieve_records returns, and the log holds every record the test
// wrote. Records of other producers are allowed for when they are found, are not the test's and
// are new.
#include <cstdio>
#include <ctime>
#include <iterator>
#include <set>
#include <string>

#include "Core.h"
#include "support/LogRecordRules.h"
#include "wrappers/LogStatusTable.h"
#include "Log/StagedLogTest.h"
#include "TestRegistrar.h"
#include "Utils/ResultsPrintUtils.h"
#include "Utils/TraceScope.h"

namespace {

using Codes = LogStatusTable;

const char* const kTestName = "Log GetNumRecords";
const std::vector<std::string> kRequirements = {"OE0700-C186"};
const int kWritePlan[] = {2, 4, 1, 2, 7, 3, 2, 5, 1, 1};
// Twice the records of the plan.
constexpr CORBA::ULongLong kRecordsRoom = 56;
const char* const kTimeDifferenceData = "DETERMINE TIME DIFFERENCE";
// How long before the count a record of another producer may have been written.
constexpr long kOutsideRecordAge = 30;

long secondsNow() { return static_cast<long>(std::time(nullptr)); }

class LogGetNRecords : public StagedLogTest {
 public:
  LogGetNRecords()
      : StagedLogTest("LogGetNRecords", {kTestName, "1.1.0", "Aug, 2007"}, kRequirements) {}

  // Producer D0 "Kivo Test Producer #00", level 10, numbered log data.
  void buildTestRecordValues(std::string& recordProducerId, std::string& recordProducerName,
                             CosLwLog::LogLevel& level, std::string& logData,
                             CResultsString& /*results*/) override {
    char text[64];
    std::snprintf(text, sizeof text, "DCE:12345678-3001-1000-8000-00A0C9E780D%d", 0);
    recordProducerId = text;
    std::snprintf(text, sizeof text, "Kivo Test Producer #%02d", 0);
    recordProducerName = text;
    level = 10;
    std::snprintf(text, sizeof text, "Kivo write_records Test message #%04u",
                  static_cast<unsigned>(testRecordNumber_ & 0xFFFFFFFFu));
    logData = text;
  }

 protected:
  void initializeTest(CResultsString& results) override {
    StagedLogTest::initializeTest(results);
    recordSize_ = testRecordNumber_ = 0;
    written_.clear();
    lastCount_ = false;
    timeDifference_ = 0;
  }

  uint32_t setupLogForTest(CResultsString& results) override {
    const TraceScope trace("LogGetNRecords::setupLogForTest", __FILE__, __LINE__, results);
    results << CLogMsg::DBG << "Setting up log for this test...\n";
    results << CLogMsg::INF << "Clearing pre-existing Log Records...\n";
    if (const uint32_t cleared = clearLog(results)) {
      results << CLogMsg::ERR << "clear_log failed.\n";
      return cleared;
    }
    if (const uint32_t room = ensureRoom(results)) return room;
    if (const uint32_t measured = determineTimeDifference(results)) return measured;
    testRecordNumber_ = 0;
    results << CLogMsg::DBG << "Clearing records generated for set up...\n";
    if (const uint32_t cleared = clearLog(results)) {
      results << CLogMsg::ERR << "clear_log failed.\n";
      return cleared;
    }
    results << CLogMsg::DBG << "Set up of log for this test complete.\n";
    return 0;
  }

  uint32_t performTests(CResultsString& results) override {
    const TraceScope trace("LogGetNRecords::performTests", __FILE__, __LINE__, results);
    results << CLogMsg::INF << "\nReady to test get_n_records (" << requirement(0) << ").\n"
            << "\nChecking count following clear_log...\n";
    written_.clear();
    if (const uint32_t counted = validateCount(results)) return counted;
    for (const int& batch : kWritePlan) {
      // The last count waits the whole delay: a record the log stores twice, late, shows there,
      // as it would in one of the counts if each waited the whole delay.
      lastCount_ = &batch == &kWritePlan[std::size(kWritePlan) - 1];
      results << CLogMsg::INF << "\n";
      if (const uint32_t written = writeRecords(batch, results)) return written;
      if (const uint32_t counted = validateCount(results)) return counted;
    }
    pass(0);
    return 0;
  }

 private:
  // Room for the plan twice over, from what one record takes at most.
  uint32_t ensureRoom(CResultsString& results) {
    results << CLogMsg::DBG << "Verifying max size is large enough for this test...\n";
    if (const uint32_t measured = measureOneRecord(results)) return measured;
    if (recordSize_ == 0) {
      results << CLogMsg::ERR << "Test set up was not successful.\n";
      return Codes::kTestSetUpFailed;
    }
    const CORBA::ULongLong desired = kRecordsRoom * recordSize_;
    results << CLogMsg::DBG << "Desired max size for this test is " << desired << ".\n";
    CORBA::ULongLong size = 0;
    if (const uint32_t read = getMaxSize(size, results)) {
      results << CLogMsg::INF << "get_max_size failed.\n";
      return read;
    }
    if (size >= desired) return 0;
    results << CLogMsg::DBG << "Increasing max size to " << desired << ".\n";
    if (const uint32_t set = setMaxSize(desired, results)) {
      results << CLogMsg::ERR << "set_max_size failed.\n";
      return set;
    }
    if (const uint32_t read = getMaxSize(size, results)) {
      results << CLogMsg::ERR << "get_max_size failed.\n";
      return read;
    }
    if (size >= desired) return 0;
    results << CLogMsg::ERR << "Unable to set max size large enough "
            << "for this test.\n";
    results << CLogMsg::DBG << "Mininum required max size = " << desired << "\n"
            << "Actual max size = " << size << "\n";
    return Codes::kTestSetUpFailed;
  }

  // One record written, and what the log grew by while it stored it, up to ten attempts: other
  // producers' records stored meanwhile only make the room asked for larger.
  uint32_t measureOneRecord(CResultsString& results) {
    for (int attempt = 0; attempt < 10 && recordSize_ == 0; ++attempt) {
      results << CLogMsg::DBG << "Determining size of one record...\n";
      const CosLwLog::ProducerLogRecord record = nextRecord(results);
      CORBA::ULongLong countBefore = 0, sizeBefore = 0, sizeAfter = 0, countAfter = 0;
      CosLwLog::RecordId nextId = 0;
      {
        const LogDelay::Search search = searchOfNewRecords();
        if (const uint32_t read = countRecords(countBefore, results)) return read;
        if (const uint32_t read = currentSize(sizeBefore, results)) return read;
        if (consumerReady)
          if (const uint32_t read = getLastRecordId(nextId, results)) return read;
      }
      if (const uint32_t written = writeRecord(record, results)) {
        results << CLogMsg::ERR << "write_record failed.\n";
        return written;
      }
      {
        // Read as soon as the log shows the record; without a consumer, after the whole delay.
        LogDelay::Search search = searchOfNewRecords();
        if (consumerReady) {
          const Shown seen =
              waitUntilRecordsShown(search, results, nextId, {std::string(record.logData.in())},
                                    countBefore + 1, sizeBefore);
          if (seen.unanswered) return seen.unanswered;
        }
        if (const uint32_t read = currentSize(sizeAfter, results)) return read;
        if (const uint32_t read = countRecords(countAfter, results)) return read;
      }
      if (countAfter > countBefore && sizeAfter > sizeBefore) {
        recordSize_ = sizeAfter - sizeBefore;
        results << CLogMsg::DBG << "Size of one record is "
                << (countAfter == countBefore + 1 ? "" : "at most ") << recordSize_ << ".\n";
      } else {
        results << CLogMsg::DBG << "Unable to determine size of a test record.  "
                << "The log's count or size did not grow by it.\n";
      }
    }
    if (recordSize_ == 0)
      results << CLogMsg::ERR << "Failed to determine size of a single record.\n";
    return 0;
  }

  // The set-up's counts are calls of the operation under test: a log that refuses one has
  // answered it, and fails the test as a refusal of any count would.
  uint32_t countRecords(CORBA::ULongLong& count, CResultsString& results) {
    const uint32_t status = getNumRecords(count, results);
    if (status == 0) return 0;
    results << CLogMsg::ERR << "get_n_records failed.\n";
    fail(0, status);
    return status;
  }

  uint32_t currentSize(CORBA::ULongLong& size, CResultsString& results) {
    const uint32_t status = getCurrentSize(size, results);
    if (status != 0) results << CLogMsg::ERR << "get_current_size failed.\n";
    return status;
  }

  // How far the radio's clock is ahead of the station's, from four records written.
  uint32_t determineTimeDifference(CResultsString& results) {
    results << CLogMsg::DBG << "Determining machine time difference...\n";
    CosLwLog::ProducerLogRecord record = nextRecord(results);
    record.logData = kTimeDifferenceData;
    results << CLogMsg::DBG << "Writing records to get time stamp...\n";
    long writeTimes[4];
    for (long& writeTime : writeTimes) {
      writeTime = secondsNow();
      if (const uint32_t written = writeRecord(record, results)) {
        results << CLogMsg::ERR << "write_records failed.\n";
        return written;
      }
    }
    CosLwLog::LogRecordSequence_var records;
    if (const uint32_t read = retrieveAllRecords(records, results)) {
      results << CLogMsg::ERR << "retrieveAllRecords failed.\n";
      return read;
    }
    if (records.operator->() == nullptr || records->length() == 0) {
      results << CLogMsg::ERR << "No records were retrieved.\n";
      return Codes::kRetrieveRecordsFailed;
    }
    long sum = 0;
    int matched = 0;
    for (CORBA::ULong i = 0; i < records->length() && matched < 4; ++i)
      if (std::string(records[i].info.logData.in()) == kTimeDifferenceData)
        sum += static_cast<long>(records[i].time.seconds) - writeTimes[matched++];
    if (matched == 4) {
      timeDifference_ = sum / 4;
      results << CLogMsg::DBG << "Calculated time difference (in seconds) is " << timeDifference_
              << ".\n";
    } else {
      results << CLogMsg::WRN << "Failed to determine the machine time difference.\n";
    }
    return 0;
  }

  uint32_t writeRecords(int count, CResultsString& results) {
    results << CLogMsg::INF << "Writing " << count << " record" << (count == 1 ? "" : "s")
            << "...\n";
    CosLwLog::ProducerLogRecordSequence records;
    records.length(static_cast<CORBA::ULong>(count));
    for (CORBA::ULong i = 0; i < records.length(); ++i) {
      records[i] = nextRecord(results);
      results << CLogMsg::DBG << "Test Record #" << testRecordNumber_ << "\n"
              << "    ProducerId   = " << records[i].producerId.in() << "\n"
              << "    ProducerName = " << records[i].producerName.in() << "\n"
              << "    Level        =  " << logLevelToString(records[i].level) << "\n"
              << "    LogData      =  " << records[i].logData.in() << "\n";
    }
    if (const uint32_t written = NewLogBase::writeRecords(records, results)) {
      results << CLogMsg::ERR << "write_records failed.\n";
      return written;
    }
    for (CORBA::ULong i = 0; i < records.length(); ++i) written_.insert(records[i].logData.in());
    return 0;
  }

  // The count must be what the log holds, read record by record, and the log must hold every
  // record the test wrote. Others may write meanwhile: when a second count after the reading
  // agrees with the first, nobody did and the two must be equal; otherwise records beyond the
  // count must be another producer's, written about the time of the count.
  uint32_t validateCount(CResultsString& results) {
    const TraceScope trace("LogGetNRecords::validateCount", __FILE__, __LINE__, results);
    // The count, the reading and the second count are one look at the log: read as soon as it
    // shows every record the test wrote, and after the whole delay when it wrote none.
    LogDelay::Search search = searchOfNewRecords();
    if (consumerReady && !written_.empty() && !lastCount_) {
      const Shown seen = waitUntilRecordsShown(search, results, std::nullopt,
                                               {written_.begin(), written_.end()}, written_.size());
      if (seen.unanswered) {
        fail(0, seen.unanswered);
        return seen.unanswered;
      }
    }
    const long countTime = secondsNow();
    results << CLogMsg::INF << "Calling get_n_records...\n";
    CORBA::ULongLong count = 0;
    if (const uint32_t read = getNumRecords(count, results)) {
      results << CLogMsg::ERR << "get_n_records failed.\n";
      fail(0, read);
      return read;
    }
    results << CLogMsg::INF << "Validating get_n_records result...\n";
    results << CLogMsg::INF << "Comparing against retrieved record count...\n";
    CosLwLog::LogRecordSequence records;
    const CommunicationWatch reading;
    // One reading: the log has room for every record of the test, so its first record cannot go
    // before it is read.
    CosLwLog::RecordId end = 0;
    if (const uint32_t read = retrieveWholeLog(records, results, 1, &end)) {
      results << CLogMsg::ERR << "retrieveAllRecords failed.\n";
      // The count is checked against the log's own reading: a log that refuses it fails the
      // check; one that answered what cannot be read judges nothing of the count.
      if (reading.raised() || reading.refusedOnReceipt()) fail(0, read);
      return read;
    }
    // Read empty, though the log counts records and showed the test's own: the reading is not
    // borne out (its line names the first id's answer), and judges no count. Read empty before
    // the test wrote, or of a log that counts none, the count is judged by it.
    if (records.length() == 0 && count != 0 && !written_.empty()) {
      results << CLogMsg::ERR << "The log's records could not be read: get_n_records is not "
              << "judged.\n";
      return Codes::kFirstRecordIdFailed;
    }
    std::string testProducerId, testProducerName, logData;
    CosLwLog::LogLevel level = 0;
    buildTestRecordValues(testProducerId, testProducerName, level, logData, results);
    const std::size_t own =
        LogRecordRules::countTestOwn(records, testProducerId, testProducerName, written_);
    // The count is judged against the test's records as read back: read otherwise, they judge
    // nothing of get_n_records.
    if (own != written_.size() &&
        ownRecordReadOtherwise(records, written_, testProducerId, testProducerName, results))
      return Codes::kRecordReadOtherwise;
    // The test wrote its records before the reading asked for the log's next record id: one of
    // them at that id or past it shows the id wrong, and the end of the reading with it.
    for (CORBA::ULong i = 0; i < records.length(); ++i)
      if (records[i].id >= end &&
          LogRecordRules::isTestOwn(records[i], testProducerId, testProducerName, written_)) {
        results << CLogMsg::ERR << "get_record_id_from_time answered " << end
                << " as the log's next record id, though the log held the record of id "
                << records[i].id << " the test wrote before: the count is not judged on that "
                << "reading.\n";
        return Codes::kNextRecordIdNotBorneOut;
      }
    if (own != written_.size()) {
      results << CLogMsg::ERR << "The log holds " << own << " of the " << written_.size()
              << " records the test wrote.\n"
              << "get_n_records failed or other log problems exist.\n";
      fail(0);
      return Codes::kNumRecordsFailed;
    }
    const CORBA::ULongLong retrieved = records.length();
    if (retrieved == count) {
      results << CLogMsg::INF << "Retrieved number of records and retrieved count "
              << "are the same (" << count << ").\n";
      results << CLogMsg::INF << "Validation of get_n_records result complete.\n";
      return 0;
    }
    // Whether others wrote since the count only matters for a reading that differs from it: the
    // second count is taken then, with no call of the log's between it and the reading.
    CORBA::ULongLong countAfter = 0;
    if (const uint32_t again = getNumRecords(countAfter, results)) {
      results << CLogMsg::ERR << "get_n_records failed.\n";
      fail(0, again);
      return again;
    }
    if (countAfter == count || retrieved < count) {
      results << CLogMsg::ERR << "Retrieved number of records (" << retrieved
              << ") differs from the retrieved count of records (" << count << ").\n";
      fail(0);
      return Codes::kNumRecordsFailed;
    }
    results << CLogMsg::WRN << "Retrieved number of records (" << retrieved
            << ") is greater than retrieved count of records (" << count << ").\n";
    results << CLogMsg::INF << "Checking for addition of outside records...\n";
    if (const uint32_t outside = checkForOutsideRecords(records, count, countTime, results))
      return outside;
    results << CLogMsg::INF << "Validation of get_n_records result complete.\n";
    return 0;
  }

  uint32_t checkForOutsideRecords(const CosLwLog::LogRecordSequence& records,
                                  CORBA::ULongLong firstExtra, long countTime,
                                  CResultsString& results) {
    std::string testProducerId, testProducerName, logData;
    CosLwLog::LogLevel level = 0;
    buildTestRecordValues(testProducerId, testProducerName, level, logData, results);
    results << CLogMsg::DBG << "Test Record Producer Id: " << testProducerId << "\n"
            << "Test Record Producer Name: " << testProducerName << "\n"
            << "Time (in seconds) of get_n_records call - " << countTime << "\n"
            << "Time adjustment is " << timeDifference_ << "\n";
    for (CORBA::ULongLong position = records.length(); position-- > firstExtra;) {
      const CosLwLog::LogRecord& record = records[static_cast<CORBA::ULong>(position)];
      results << CLogMsg::DBG << "Retrieved Producer Id: " << record.info.producerId.in() << "\n"
              << "Retrieved Producer Name: " << record.info.producerName.in() << "\n";
      if (testProducerId == record.info.producerId.in() &&
          testProducerName == record.info.producerName.in()) {
        results << CLogMsg::ERR << "Extra records are not from an outside source.\n"
                << "Conflict between get_n_records "
                << "and retrieve_records.\n";
        fail(0);
        return Codes::kNumRecordsFailed;
      }
      const long adjusted = static_cast<long>(record.time.seconds) - timeDifference_;
      results << CLogMsg::DBG << "Adjusted Time (in seconds) from record - " << adjusted << "\n";
      if (adjusted + kOutsideRecordAge < countTime) {
        results << CLogMsg::ERR << "Extra records are not new since get_n_records "
                << "call.\n"
                << "Conflict between get_n_records "
                << "and retrieve_records.\n";
        fail(0);
        return Codes::kNumRecordsFailed;
      }
    }
    results << CLogMsg::INF << "Extra records verified as outside source and "
            << "newly generated.\n";
    return 0;
  }

  // The next test record, numbered.
  CosLwLog::ProducerLogRecord nextRecord(CResultsString& results) {
    ++testRecordNumber_;
    return buildTestRecord(results);
  }

  // The texts of the records the test wrote since the log was cleared for it.
  std::set<std::string> written_;
  bool lastCount_ = false;
  CORBA::ULongLong recordSize_ = 0;
  CORBA::ULongLong testRecordNumber_ = 0;
  long timeDifference_ = 0;
};

const TestRegistrar<LogGetNRecords> reg(kTestName, kRequirements);

}  // namespace
