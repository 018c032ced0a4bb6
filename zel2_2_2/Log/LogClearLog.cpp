// clear_log removes every record of the log and changes neither its maximum size nor its log-full
// flag.
#include "Core.h"
#include "support/LogRecordRules.h"
#include "wrappers/LogStatusTable.h"
#include "Log/LogTestFrame.h"
#include "TestRegistrar.h"
#include "Utils/ResultsPrintUtils.h"
#include "Utils/TestStatus.h"
#include "Utils/TraceScope.h"

namespace {

using Codes = LogStatusTable;

class LogClearLog : public LogTestFrame {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    return runBody("LogClearLog", params, results, kRetrievingLines, nullptr,
                   [&](const LogParameters& parameters) { return clearLog(parameters, results); });
  }

  uint32_t clearLog(const LogParameters& parameters, CResultsString& results) {
    const TraceScope trace("LogClearLog::clearLog", __FILE__, __LINE__, results);
    TestStatus status;
    findAndPrepareLog(
        parameters,
        {"Attempting to get the Log Service Interface\n", "Found Log Service Interface\n",
         "Verify the Log Service is ready to use\n", "Log Service is ready to use\n"},
        status, results);
    if (status.top() == 0) checkClearLog(status, results);
    restoreLog();
    return static_cast<uint32_t>(status.top());
  }

  void checkClearLog(TestStatus& status, CResultsString& results) {
    CORBA::ULongLong sizeBefore = 0;
    if (status.push(static_cast<int>(getMaxSize(sizeBefore, results)))) {
      results << CLogMsg::ERR << "Unable to obtain current log size\n";
      return;
    }

    results << CLogMsg::INF << "Retrieve last Log Record id\n";
    CosLwLog::RecordId nextId = 0;
    if (status.push(static_cast<int>(getLastRecordId(nextId, results)))) return;
    std::string logData;
    buildLogData(logData, CosLwLog::LogLevel(3));
    results << CLogMsg::INF << "Write single record to Log Service\n";
    if (status.push(static_cast<int>(writeLogRecord(producerId, producerName, 3, logData)))) return;
    results << CLogMsg::INF << "Retrieve Log Record(s), starting with id " << nextId << ", for "
            << 1 << " records\n";
    if (status.push(static_cast<int>(
            validateWrittenRecord(nextId, logData, producerId, producerName, 3))))
      return;
    // The log's own stamp of the test's record: a mark on the radio's clock, whatever the
    // station's says.
    const CosLwLog::LogRecord lastBeforeClear = lastRecordFound();

    results << CLogMsg::INF << "Retrieve the Log Service number of Log Records "
            << "and verify it does not return 0\n";
    // The count before the clear only shows the clear has something to remove: the log's other
    // records make its value free but for the test's own record, just found in the log.
    CORBA::ULongLong count = 0;
    VerdictBasis countRead;
    if (getNumRecordsForStep(count, results, &countRead) != 0) {
      status.push(Codes::kNumRecordsFailed);
      return;
    }
    results << CLogMsg::DBG << "Number of Log Service records returned " << count << "\n";
    if (count == 0) {
      results << CLogMsg::ERR << "get_n_records counted no record, yet the test's record was just "
              << "found in the log\n";
      CallJudgement::report(results, "OE0700-C186",
                            CallJudgement::Verdict::Failed.restsOn(countRead),
                            CLogMsg::SECONDARY_REQUIREMENT);
      status.push(Codes::kNoRecordsCounted);
      return;
    }

    results << CLogMsg::INF << "Clear the Log Service\n";
    if (const uint32_t cleared = NewLogBase::clearLog(results)) {
      status.push(static_cast<int>(cleared));
      status.push(Codes::kClearLogFailed);
      // A log that refuses to be cleared fails what a clear must leave.
      if (logAnswered(cleared))
        for (const char* requirement : {"OE0700-C236", "OE0700-C237"})
          reportCheck(requirement, false, cleared, results);
      return;
    }

    results << CLogMsg::INF << "Retrieve the Log Service number of Log Records\n";
    const uint32_t counted = getNumRecords(count, results);
    if (counted != 0) {
      status.push(Codes::kNumRecordsFailed);
      if (logAnswered(counted))
        reportOnCheck("OE0700-C186", CLogMsg::FAILED, results, CLogMsg::SECONDARY_REQUIREMENT);
      return;
    }
    results << CLogMsg::DBG << "Number of Log Service records returned " << count << "\n";
    if (count != 0 && !onlyWrittenSinceClear(count, lastBeforeClear, logData, status, results))
      return;
    reportOnCheck("OE0700-C186", CLogMsg::PASSED, results, CLogMsg::SECONDARY_REQUIREMENT);

    results << CLogMsg::INF << "Retrieve the Log Service's storage size.\n";
    CORBA::ULongLong sizeAfter = 0;
    if (const uint32_t read = getMaxSize(sizeAfter, results)) {
      status.push(Codes::kMaxSizeFailed);
      // The size a clear must leave is judged on this read.
      reportCheck("OE0700-C236", false, read, results);
      return;
    }
    results << CLogMsg::DBG << "Storage size is " << sizeAfter << "\n";
    if (sizeAfter != sizeBefore) {
      results << CLogMsg::ERR << "Log Service get max size, "
              << "expected " << sizeBefore << " size, received " << sizeAfter << "\n";
      status.push(Codes::kClearChangedMaxSize);
    }
    reportCheck("OE0700-C236", sizeAfter == sizeBefore, 0, results);
    if (sizeAfter != sizeBefore) return;

    results << CLogMsg::INF << "Retrieve the Log Service availability status\n";
    CosLwLog::AvailabilityStatus availability;
    if (const uint32_t read = getAvailabilityStatus(availability, results)) {
      status.push(Codes::kAvailabilityStatusFailed);
      reportCheck("OE0700-C237", false, read, results);
      return;
    }
    results << CLogMsg::DBG << "Available Log Service status " << availability << endl;
    if (availability.log_full) status.push(Codes::kLogFullWhenEmpty);
    reportCheck("OE0700-C237", !availability.log_full, 0, results);
  }

 private:
  // A log that counts records after the clear may hold only what other producers wrote since:
  // none of the test's records and none stamped before the test's last one, and at least the
  // records it counted (others may write after the count, never before it unseen). False with the
  // status pushed when it holds an older record or fewer than counted (OE0700-C186 FAILED) or
  // cannot be read (no verdict).
  bool onlyWrittenSinceClear(CORBA::ULongLong count, const CosLwLog::LogRecord& lastBeforeClear,
                             const std::string& logData, TestStatus& status,
                             CResultsString& results) {
    results << CLogMsg::INF << "Verify the records counted were all written since the clear\n";
    CosLwLog::LogRecordSequence records;
    if (const uint32_t read = retrieveWholeLog(records, results)) {
      results << CLogMsg::ERR << "The records after the clear could not be read; "
              << "OE0700-C186 cannot be judged.\n";
      status.push(static_cast<int>(read));
      return false;
    }
    std::size_t older = 0;
    for (CORBA::ULong i = 0; i < records.length(); ++i)
      if (LogRecordRules::isTestOwn(records[i], producerId, producerName, {logData}) ||
          LogRecordRules::writtenBefore(records[i], lastBeforeClear.time))
        ++older;
    if (older == 0 && records.length() >= count) {
      results << CLogMsg::INF << "The log holds " << records.length()
              << " record(s) of other producers written since the clear\n";
      return true;
    }
    if (older == 0) {
      results << CLogMsg::ERR << "get_n_records counted " << count << " record(s) after the "
              << "clear; the log holds " << records.length() << "\n";
      status.push(Codes::kNumRecordsFailed);
      reportOnCheck("OE0700-C186", CLogMsg::FAILED, results, CLogMsg::SECONDARY_REQUIREMENT);
      return false;
    }
    results << CLogMsg::ERR << "The log still holds " << older
            << " record(s) written before the clear\n";
    status.push(Codes::kRecordsAfterClear);
    reportOnCheck("OE0700-C186", CLogMsg::FAILED, results, CLogMsg::SECONDARY_REQUIREMENT);
    return false;
  }
};

const TestRegistrar<LogClearLog> reg("Log ClearLog", {"OE0700-C236", "OE0700-C237"});

}  // namespace
