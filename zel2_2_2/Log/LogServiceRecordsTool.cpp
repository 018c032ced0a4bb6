// Prints a range of the log's records, one block a record, for an operator who wants to look at
// the log between tests. It only reads: the log is found, not prepared.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>

#include "Core.h"
#include "wrappers/LogStatusTable.h"
#include "Log/LogTestFrame.h"
#include "TestRegistrar.h"
#include "Utils/ResultsPrintUtils.h"
#include "Utils/TraceScope.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = LogStatusTable;

const LogBanner kBanner = {"N/A", "1.1.0", "Jul, 2007"};
const LogParameterLines kLines = {"Failed to get Log Service Name.\n",
                                  "Failed to get LogAdmin Service Name parameter.\n",
                                  "Failed to get LogProducer Service Name parameter.\n",
                                  "Failed to get LogConsumer Service Name parameter.\n",
                                  "Failed to get Log Delay Time (seconds).\n",
                                  "Unexpected input parameter(s).\n",
                                  LogParameterLines::Missing::namesFirst};
// Records asked for in one retrieval.
constexpr CORBA::ULongLong kChunk = 200;

// Gives a null text field of a record a visible marker, so that no null pointer is handed to the
// output.
const char* orNull(const char* text) { return text ? text : "(NULL)"; }

// The parameters are read first, then the log's interfaces are obtained from them, and only then
// are records counted, skipped and printed. A position in the log is turned into a record id by
// retrieving from the first id onwards, as retrieveRecords moves the id past what it returned.
class LogServiceRecordsTool : public LogTestFrame {
 public:
  // A failed step skips the steps after it, but the End banner is printed on every path and the
  // first failure's status is returned.
  uint32_t RunTest(char* params, CResultsString& results) override {
    const TraceScope trace("LogServiceRecordsTool::RunTest", __FILE__, __LINE__, results);
    ZelUtils::printTestBanner("Start", kBanner.name, kBanner.version, kBanner.date, results);
    results << CLogMsg::INF << "\nInitializing...\n";
    uint32_t status = validateParams(params, results);
    if (status == 0) {
      status = getLogInterface(parameters_.log, parameters_.admin, parameters_.producer,
                               parameters_.consumer, parameters_.delay);
      if (status != 0)
        results << CLogMsg::ERR << "Failed to get Log Service interface.\n";
      else
        status = outputLogRecordsInfo(results);
    }
    ZelUtils::printTestBanner("End", kBanner.name, kBanner.version, kBanner.date, results);
    return status;
  }

 private:
  // The reads follow one another in the order of the parameters: those of the log, the first
  // record, the number of records. The first failure ends the reading, and anything left over is
  // refused with kInvalidParam.
  uint32_t validateParams(char* params, CResultsString& results) {
    if (const uint32_t status = readLogParameters(params, kLines, parameters_, results, true))
      return status;
    if (const uint32_t status = getIntegerParameter(&firstRecord_, nullptr)) {
      results << CLogMsg::ERR << "Failed to get First Record to Output.\n";
      return status;
    }
    if (const uint32_t status = getIntegerParameter(&numberOfRecords_, nullptr)) {
      results << CLogMsg::ERR << "Failed to get Number of Records to Output.\n";
      return status;
    }
    if (checkNoMoreParameters(kLines, results) != 0) return Codes::kInvalidParam;
    // Records are counted from 1.
    if (firstRecord_ == 0) firstRecord_ = 1;
    return 0;
  }

  // The count taken at the start bounds the whole output. An empty log, or a first record past its
  // end, is reported and still returns 0.
  uint32_t outputLogRecordsInfo(CResultsString& results) {
    const TraceScope trace("LogServiceRecordsTool::outputLogRecordsInfo", __FILE__, __LINE__,
                           results);
    // The records are read in one pass: the log delay is waited once, before it.
    const LogDelay::Search search = searchOfNewRecords();
    CORBA::ULongLong count = 0;
    if (const uint32_t status = getNumRecords(count, results)) return status;
    if (count == 0) {
      results << CLogMsg::INF << "Log has no Records.\n";
      return 0;
    }
    // Past this check firstRecord_ is at most count, so the unsigned subtraction that shortens the
    // range cannot wrap and leaves at least 1.
    if (count < firstRecord_) {
      results << CLogMsg::ERR << "Initial record number " << firstRecord_
              << " is greater than number of records - " << count << ".\n";
      return 0;
    }
    results << CLogMsg::INF << "Total records in log is " << count << ".\n";
    CORBA::ULongLong number = numberOfRecords_;
    // Zero asks for everything up to the end, and a range running past the end is shortened: with
    // 60 records, first 41 and number 25, 65 is over 60, so 20 are printed.
    if (number == 0 || firstRecord_ + number - 1 > count) number = count - firstRecord_ + 1;

    results << CLogMsg::INF << "Getting ID of first Log Record...\n";
    CosLwLog::RecordId id = 0;
    // Time zero is the earliest that can be asked for, so the search starts from the log's oldest
    // record.
    if (const uint32_t status = getRecordIdFromTime({0, 0}, id, results)) {
      results << CLogMsg::ERR << "Failed to get ID of first log record.\n";
      return status;
    }
    results << CLogMsg::INF << "First Record ID is " << id << ".\n";
    if (firstRecord_ > 1) {
      results << CLogMsg::INF << "Skipping over first " << firstRecord_ - 1 << " records...\n";
      // Retrieval goes by id, not by position, so the records ahead are read and dropped just to
      // move id on. For firstRecord_ 451 the 450 before it go in chunks of 200, 200 and 50.
      for (CORBA::ULongLong skipped = 0; skipped < firstRecord_ - 1;) {
        CORBA::ULong howMany =
            static_cast<CORBA::ULong>(std::min(kChunk, firstRecord_ - 1 - skipped));
        // Added before the call, while howMany still holds the number asked: the call may
        // overwrite it with the number returned.
        skipped += howMany;
        CosLwLog::LogRecordSequence_var dropped;
        if (retrieveRecords(id, howMany, dropped, results) != 0) {
          results << CLogMsg::ERR << "Error while retrieving records.\n";
          break;
        }
      }
      results << CLogMsg::INF << "Next Record ID is " << id << ".\n";
    }

    results << CLogMsg::INF << "Retrieving Records " << firstRecord_ << "-"
            << firstRecord_ + number - 1 << "...\n"
            << "----------\n";
    uint32_t status = 0;
    CORBA::ULongLong printed = 0;
    for (CORBA::ULongLong remaining = number; remaining > 0;) {
      CORBA::ULong howMany = static_cast<CORBA::ULong>(std::min(kChunk, remaining));
      // At least 1 is taken off each turn, so the loop ends even when the log returns fewer than
      // asked; printed keeps the real number.
      remaining -= howMany;
      CosLwLog::LogRecordSequence_var records;
      status = retrieveRecords(id, howMany, records, results);
      if (status != 0) {
        results << CLogMsg::ERR << "Error while retrieving the record.\n";
        break;
      }
      // The log answers an id that names no record with howMany 0. Output stops here with status
      // still 0.
      if (howMany == 0) {
        results << CLogMsg::ERR << "No Log Records retrieved.\n";
        break;
      }
      // The pointer is tested before length(), which needs a sequence to be there.
      if (records.operator->() == nullptr || records->length() == 0) {
        results << CLogMsg::ERR << "No Log Record information returned.\n";
        break;
      }
      for (CORBA::ULong i = 0; i < records->length(); ++i) {
        // The number runs on across chunks: with firstRecord_ 41 the first record is #41, and the
        // next chunk continues where the last one stopped.
        results << CLogMsg::INF << "Record #" << firstRecord_ + printed++ << "\n";
        outputLogRecord(records[i], results);
      }
    }
    results << CLogMsg::INF << "Retrieved " << printed << " records.\n";
    return status;
  }

  void outputLogRecord(const CosLwLog::LogRecord& record, CResultsString& results) {
    const std::time_t seconds = record.time.seconds;
    // Stays empty when ctime cannot convert the time; the raw seconds are printed beside it either
    // way.
    char text[64] = "";
    // ctime ends its 24 characters with a newline, which %.24s cuts off. Its buffer is shared
    // between calls, so the text is copied at once.
    if (const char* formatted = std::ctime(&seconds))
      std::snprintf(text, sizeof text, "%.24s", formatted);
    results << CLogMsg::INF << "             ID: " << record.id << "\n"
            << "           Time: " << text << " (" << record.time.seconds << "."
            << record.time.nanoseconds << ")\n"
            << "    Producer ID: " << orNull(record.info.producerId.in()) << "\n"
            << "  Producer Name: " << orNull(record.info.producerName.in()) << "\n"
            << "          Level: " << logLevelToString(record.info.level) << " ("
            << record.info.level << ")\n"
            << "           Data: " << orNull(record.info.logData.in()) << "\n"
            << "----------\n";
  }

  LogParameters parameters_;
  // A position counted from 1, not a record id.
  unsigned long firstRecord_ = 1;
  // Zero means all records from firstRecord_ to the end.
  unsigned long numberOfRecords_ = 25;
};

// The requirement list is empty because the tool gives no verdict on any requirement.
const TestRegistrar<LogServiceRecordsTool> reg("Log Service Records Tool", {});

}  // namespace
