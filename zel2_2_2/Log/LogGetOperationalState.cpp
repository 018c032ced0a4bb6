// The log's operational state means what it says: an enabled log stores a record written to it,
// a disabled one does not.
#include "Core.h"
#include "wrappers/LogStatusTable.h"
#include "Log/LogTestFrame.h"
#include "TestRegistrar.h"
#include "Utils/ResultsPrintUtils.h"
#include "Utils/TestStatus.h"
#include "Utils/TraceScope.h"

namespace {

using Codes = LogStatusTable;

constexpr CosLwLog::LogLevel kAdministrativeEvent = 8;

class LogGetOperationalState : public LogTestFrame {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    return runBody(
        "LogGetOperationalState", params, results, kRetrievingLines, nullptr,
        [&](const LogParameters& parameters) { return getOperationalState(parameters, results); });
  }

  uint32_t getOperationalState(const LogParameters& parameters, CResultsString& results) {
    const TraceScope trace("LogGetOperationalState::getOperationalState", __FILE__, __LINE__,
                           results);
    TestStatus status;
    findAndPrepareLog(
        parameters,
        {"Attempting to get the Log Service Interface...\n", "Found Log Service Interface.\n",
         "Verify the Log Service is ready to use...\n", "Log Service is ready to use.\n"},
        status, results);
    if (status.top() == 0) checkOperationalState(status, results);
    restoreLog();
    return static_cast<uint32_t>(status.top());
  }

 private:
  void checkOperationalState(TestStatus& status, CResultsString& results) {
    results << CLogMsg::INF << "Retrieve the Log Service operational state...\n";
    CosLwLog::OperationalState state;
    if (const uint32_t read = LogTestFrame::getOperationalState(state, results)) {
      status.push(static_cast<int>(read));
      status.push(Codes::kOperationalStateFailed);
      reportBoth(false, read, results);
      return;
    }
    results << CLogMsg::DBG << "Retrieved Log Service operational state " << state << ".\n";
    if (state == CosLwLog::enabled) {
      checkEnabled(status, results);
    } else if (state == CosLwLog::disabled) {
      checkDisabled(status, results);
      results << CLogMsg::WRN << "Log Service is disabled.  Subsequent log tests"
              << " are expected to fail.\n";
    }
  }

  // An enabled log must store the record; one it loses fails both requirements.
  void checkEnabled(TestStatus& status, CResultsString& results) {
    CosLwLog::RecordId nextId = 0;
    std::string logData;
    const uint32_t written = writeOneRecord(nextId, logData, results);
    if (written != 0) {
      status.push(static_cast<int>(written));
      // A refused clear is the clear's own fault, charged once the checks are over.
      if (written != Codes::kClearLogFailed) reportBoth(false, written, results);
      return;
    }
    const uint32_t found = validateWrittenRecord(nextId, logData, producerId, producerName,
                                                 kAdministrativeEvent);
    status.push(static_cast<int>(found));
    // A log that could not be searched judges nothing, even when it refused the search.
    if (searchMade(found)) reportBoth(found == 0, found, results);
  }

  // A disabled log may refuse the operations; if it takes the record, it must not store it.
  void checkDisabled(TestStatus& status, CResultsString& results) {
    CosLwLog::RecordId nextId = 0;
    std::string logData;
    const uint32_t refused = writeOneRecord(nextId, logData, results);
    if (refused != 0) {
      if (logAnswered(refused)) {
        reportBoth(true, 0, results);
      } else {
        status.push(static_cast<int>(refused));
      }
      return;
    }
    const uint32_t found = validateWrittenRecord(nextId, logData, producerId, producerName,
                                                 kAdministrativeEvent);
    if (found == 0) {
      status.push(Codes::kDisabledLogWrote);
      reportBoth(false, 0, results);
    } else if (!searchMade(found)) {
      status.push(static_cast<int>(found));
    }
  }

  // Clears the log and writes one record at ADMINISTRATIVE_EVENT, its mark taken just before.
  // The clear only makes room: the state is judged on the record written after the mark, which a
  // log holding its older records stores all the same, so no verdict rests on the clear.
  uint32_t writeOneRecord(CosLwLog::RecordId& nextId, std::string& logData,
                          CResultsString& results) {
    results << CLogMsg::INF << "Clear the Log Service...\n";
    if (const uint32_t cleared = clearLog(results))
      return logAnswered(cleared) ? Codes::kClearLogFailed : cleared;
    beginCheck();
    results << CLogMsg::INF << "Retrieve last Log Record id...\n";
    if (const uint32_t read = getLastRecordId(nextId, results)) return read;
    results << CLogMsg::INF << "Write one record to the Log Service...\n";
    buildLogData(logData, kAdministrativeEvent);
    return writeLogRecord(producerId, producerName, kAdministrativeEvent, logData);
  }

  void reportBoth(bool passed, uint32_t status, CResultsString& results) {
    if (reportCheck("OE0700-C199", passed, status, results))
      reportCheck("OE0700-C200", passed, status, results);
  }
};

const TestRegistrar<LogGetOperationalState> reg("Log GetOperationalState",
                                                {"OE0700-C199", "OE0700-C200"});

}  // namespace
