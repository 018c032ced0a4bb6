// get_record_id_from_time answers, for a record's own time stamp and for one 100 ns earlier, the
// id of that record: three records are written a second apart and read back for their times,
// found among whatever other producers wrote meanwhile.
#include <set>
#include <string>
#include <vector>

#include "Core.h"
#include "support/LogRecordRules.h"
#include "wrappers/LogStatusTable.h"
#include "Log/LogTestFrame.h"
#include "PiloCommon.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/ResultsPrintUtils.h"
#include "Utils/TestStatus.h"
#include "Utils/TraceScope.h"

namespace {

using Codes = LogStatusTable;

constexpr CosLwLog::LogLevel kSecurityAlarm = 1;
constexpr CORBA::ULong kRecords = 3;

class LogGetRecordIdFromTime : public LogTestFrame {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    return runBody(
        "LogGetRecordIdFromTime", params, results, kRetrievingLines, nullptr,
        [&](const LogParameters& parameters) { return getRecordIdFromTime(parameters, results); });
  }

  uint32_t getRecordIdFromTime(const LogParameters& parameters, CResultsString& results) {
    const TraceScope trace("LogGetRecordIdFromTime::getRecordIdFromTime", __FILE__, __LINE__,
                           results);
    TestStatus status;
    findAndPrepareLog(
        parameters,
        {"Attempting to get the Log Service Interface...\n", "Found Log Service Interface\n",
         "Verify the Log Service is ready to use...\n", "Log Service is ready to use.\n"},
        status, results);
    if (status.top() == 0) checkIdsFromTimes(status, results);
    restoreLog();
    return static_cast<uint32_t>(status.top());
  }

 private:
  void checkIdsFromTimes(TestStatus& status, CResultsString& results) {
    results << CLogMsg::INF << "Retrieve last Log Record id...\n";
    CosLwLog::RecordId nextId = 0;
    {
      // The mark is get_record_id_from_time itself: an exception it answers with fails it.
      const CommunicationWatch watch;
      const uint32_t marked = getLastRecordId(nextId, results);
      if (marked == Codes::kNextRecordIdNotBorneOut)
        reportOnCheck("OE0700-C201", CLogMsg::FAILED, results);
      else if (marked != 0 && CallJudgement::answered(marked, watch))
        reportJudged("OE0700-C201", CallJudgement::returnVerdict(marked, watch, results), results);
      if (status.push(static_cast<int>(marked))) return;
    }
    CosLwLog::LogRecordSequence_var records;
    if (!retrieveFrom(nextId, 1, records, status, results)) return;

    std::set<std::string> written;
    for (CORBA::ULong i = 0; i < kRecords; ++i) {
      PiloCommon::instance()->sleep(1000);
      results << CLogMsg::INF << "Write single record to Log Service...\n";
      std::string logData;
      buildLogData(logData, kSecurityAlarm);
      written.insert(logData);
      status.push(
          static_cast<int>(writeLogRecord(producerId, producerName, kSecurityAlarm, logData)));
    }
    if (status.top() != 0) return;
    // Other producers may write meanwhile: every record since the mark is read, and only the
    // test's own are the three.
    CosLwLog::LogRecordSequence since;
    if (!retrieveSince(nextId, since, status, results)) return;
    std::vector<CosLwLog::LogRecord> own;
    for (CORBA::ULong i = 0; i < since.length(); ++i)
      if (LogRecordRules::isTestOwn(since[i], producerId, producerName, written))
        own.push_back(since[i]);

    results << CLogMsg::INF << "Verify that 3 logs were written...\n";
    const bool allWritten = own.size() == kRecords;
    // Records read back otherwise show neither that they were written nor where their ids lie.
    if (!allWritten && ownRecordReadOtherwise(since, written, producerId, producerName, results)) {
      status.push(Codes::kRecordReadOtherwise);
      return;
    }
    if (!allWritten)
      results << CLogMsg::ERR << own.size() << " of the " << kRecords
              << " records written are in the log.\n";
    reportOnCheck("OE0700-C202", allWritten ? CLogMsg::PASSED : CLogMsg::FAILED, results);
    if (!allWritten) {
      // The records written are what the probes need: without them nothing more is judged.
      status.push(Codes::kWriteRecordFailed);
      return;
    }

    bool equal = true;
    uint32_t lost = 0;
    for (const long before : {0L, 100L})
      for (CORBA::ULong i = 0; i < kRecords && lost == 0; ++i)
        lost = probe(i, own[i], before, since, equal, status, results);
    if (lost != 0 && !logAnswered(lost)) return;
    // A probe the log refused is a failed comparison.
    if (!equal) status.push(Codes::kRecordIdFromTimeFailed);
    reportCheck("OE0700-C201", equal && lost == 0, 0, results);
  }

  // Retrieves howMany records from the id; OE0049 is judged on the call.
  bool retrieveFrom(CosLwLog::RecordId id, CORBA::ULong howMany,
                    CosLwLog::LogRecordSequence_var& records, TestStatus& status,
                    CResultsString& results) {
    results << CLogMsg::INF << "Retrieve Log Record(s), starting with id " << id << ", for "
            << howMany << " records...\n";
    CosLwLog::RecordId currentId = id;
    const uint32_t retrieved = retrieveRecords(currentId, howMany, records, results);
    if (retrieved == 0) {
      results << CLogMsg::DBG << records;
      reportOnCheck("OE0049", CLogMsg::PASSED, results, CLogMsg::SECONDARY_REQUIREMENT);
      return true;
    }
    status.push(static_cast<int>(retrieved));
    status.push(Codes::kRetrieveByIdFailed);
    results << CLogMsg::DBG << "Log Service record, id " << id << ", could not be retieved.\n";
    if (logAnswered(retrieved))
      reportOnCheck("OE0049", CLogMsg::FAILED, results, CLogMsg::SECONDARY_REQUIREMENT);
    return false;
  }

  // Every record from the id on; OE0049 is judged on the reading.
  bool retrieveSince(CosLwLog::RecordId id, CosLwLog::LogRecordSequence& records,
                     TestStatus& status, CResultsString& results) {
    results << CLogMsg::INF << "Retrieve Log Record(s), starting with id " << id << "...\n";
    const uint32_t retrieved = retrieveRecordsSince(id, records, results);
    if (retrieved == 0) {
      results << CLogMsg::DBG << records;
      reportOnCheck("OE0049", CLogMsg::PASSED, results, CLogMsg::SECONDARY_REQUIREMENT);
      return true;
    }
    // The end of the reading is get_record_id_from_time's next id, the operation under test.
    if (retrieved == Codes::kNextRecordIdNotBorneOut) {
      status.push(static_cast<int>(retrieved));
      reportOnCheck("OE0700-C201", CLogMsg::FAILED, results);
      return false;
    }
    status.push(static_cast<int>(retrieved));
    status.push(Codes::kRetrieveByIdFailed);
    results << CLogMsg::DBG << "Log Service record, id " << id << ", could not be retieved.\n";
    if (logAnswered(retrieved))
      reportOnCheck("OE0049", CLogMsg::FAILED, results, CLogMsg::SECONDARY_REQUIREMENT);
    return false;
  }

  // Whether the record of the id is stamped no earlier than `from` and no later than `to`.
  bool sameStampBefore(CosLwLog::RecordId id, const CosLwLog::LogTime& from,
                       const CosLwLog::LogTime& to, CResultsString& results) {
    CosLwLog::RecordId currentId = id;
    CORBA::ULong howMany = 1;
    CosLwLog::LogRecordSequence_var answered;
    if (retrieveRecords(currentId, howMany, answered, results) != 0 || answered->length() != 1 ||
        answered[0].id != id)
      return false;
    const CosLwLog::LogTime& t = answered[0].time;
    const auto before = [](const CosLwLog::LogTime& a, const CosLwLog::LogTime& b) {
      return a.seconds < b.seconds || (a.seconds == b.seconds && a.nanoseconds < b.nanoseconds);
    };
    return !before(t, from) && !before(to, t);
  }

  // The id the log answers for the record's time less `before` nanoseconds must be the first id
  // whose time is not earlier: the record's own, unless another record since the mark has the
  // same time stamp and came first (a log whose clock counts whole seconds). The probe's status,
  // 0 when it was answered.
  uint32_t probe(CORBA::ULong index, const CosLwLog::LogRecord& record, long before,
                 const CosLwLog::LogRecordSequence& since, bool& equal, TestStatus& status,
                 CResultsString& results) {
    CosLwLog::LogTime time = record.time;
    time.nanoseconds -= before;
    if (time.nanoseconds < 0) {
      time.nanoseconds += 1000000000;
      time.seconds -= 1;
    }
    results << CLogMsg::INF << "Get record id from time, with time " << time << "...\n";
    CosLwLog::RecordId id = 0;
    if (const uint32_t read = NewLogBase::getRecordIdFromTime(time, id, results)) {
      status.push(static_cast<int>(read));
      status.push(Codes::kLastRecordIdFailed);
      results << CLogMsg::DBG << "Log Service record, for time " << time
              << ", could not be retieved.\n";
      return read;
    }
    results << CLogMsg::INF << "Compare Log Record[" << static_cast<int>(index) << "] id "
            << record.id << " to retrieved record id " << id << "...\n";
    const auto notEarlier = [&time](const CosLwLog::LogTime& t) {
      return t.seconds > time.seconds ||
             (t.seconds == time.seconds && t.nanoseconds >= time.nanoseconds);
    };
    CosLwLog::RecordId expected = record.id;
    for (CORBA::ULong i = 0; i < since.length(); ++i)
      if (since[i].id < expected && notEarlier(since[i].time)) expected = since[i].id;
    if (expected != record.id)
      results << CLogMsg::INF << "Record id " << expected
              << " has the same time stamp and comes first: it is the id to answer.\n";
    // A record before the mark may share the stamp too (a log counting whole seconds, waits
    // shortened): an earlier answer whose own record is stamped from the time on, and not after
    // the test's record, is that first record.
    if (id != expected && id < expected && sameStampBefore(id, time, record.time, results))
      expected = id;
    if (id != expected) {
      equal = false;
      results << CLogMsg::ERR << "Log Record[" << static_cast<int>(index) << "] id " << record.id
              << " not equal to retrieved record id " << id << (before == 0 ? "...\n" : ".\n");
    }
    return 0;
  }
};

const TestRegistrar<LogGetRecordIdFromTime> reg("Log GetRecordIdFromTime",
                                                {"OE0700-C201", "OE0700-C202"});

}  // namespace
