// The log's full action is set to HALT and to WRAP and read back; a log exactly full reports
// itself full under HALT and not under WRAP. The maximum size is shrunk to two records for it.
#include <set>
#include <string>
#include <vector>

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
// A step another producer's records disturbed is made again, up to this many times in all.
constexpr int kAttempts = 3;

class LogGetLogFullActionSetLogFullAction : public LogTestFrame {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    return runBody("LogGetLogFullActionSetLogFullAction", params, results, kRetrievingLines,
                   nullptr, [&](const LogParameters& parameters) {
                     return getLogFullActionSetLogFullAction(parameters, results);
                   });
  }

  uint32_t getLogFullActionSetLogFullAction(const LogParameters& parameters,
                                            CResultsString& results) {
    const TraceScope trace("LogGetLogFullActionSetLogFullAction::getLogFullActionSetLogFullAction",
                           __FILE__, __LINE__, results);
    TestStatus status;
    findAndPrepareLog(
        parameters,
        {"Attempting to get the Log Service Interface\n", "Found Log Service Interface.\n",
         "Verify the Log Service is ready to use...\n", "Log Service is ready to use.\n"},
        status, results);
    if (status.top() == 0) checkFullActions(status, results);
    restoreLog();
    return static_cast<uint32_t>(status.top());
  }

 private:
  void checkFullActions(TestStatus& status, CResultsString& results) {
    results << CLogMsg::INF << "Clear the Log Service...\n";
    if (status.push(static_cast<int>(clearLog(results)))) {
      results << CLogMsg::ERR << "Unable to clear the Log Service.\n";
      return;
    }
    written_.clear();
    CORBA::ULongLong size = 0;
    // The size of two records is what the log grew by between two marks with nothing but the
    // test's two records between them; measured again when another producer wrote in between.
    for (int attempt = 1;; ++attempt) {
      results << CLogMsg::INF << "Find size of two messages, then set max size to that number...\n"
              << "Write two records to the Log Service to determine size of two records...\n";
      Mark before, after;
      if (status.push(static_cast<int>(markLog(before, results)))) {
        status.push(Codes::kCurrentSizeFailed);
        return;
      }
      std::vector<std::string> texts;
      if (status.push(static_cast<int>(writeTwoRecords(&texts)))) return;
      {
        // Read as soon as the log shows both: the shorter the time, the fewer records of others.
        LogDelay::Search search = searchOfNewRecords();
        if (status.push(static_cast<int>(
                waitUntilRecordsShown(search, results, before.nextId, texts, before.count + 2,
                                      before.size)
                    .unanswered)))
          return;
        results << CLogMsg::INF << "Retrieve the Log Service current size, "
                << "(size of two records)...\n";
        if (status.push(static_cast<int>(markLog(after, results)))) {
          status.push(Codes::kCurrentSizeFailed);
          return;
        }
      }
      if (after.nextId == before.nextId + 2 && after.count == before.count + 2) {
        if (after.size > before.size) {
          size = after.size - before.size;
          break;
        }
        // The current size is another test's to judge: without it nothing here can be set up.
        results << CLogMsg::ERR << "The log's current size did not grow with the two records "
                << "written; the size of two records cannot be measured.\n";
        status.push(Codes::kTestSetUpFailed);
        return;
      }
      if (attempt == kAttempts) {
        results << CLogMsg::ERR << "Other producers wrote into the log in each of " << kAttempts
                << " attempts; the size of two records cannot be measured.\n";
        status.push(Codes::kTestSetUpFailed);
        return;
      }
      results << CLogMsg::WRN << "Another producer wrote into the log; the size of two records "
              << "is measured again.\n";
    }
    results << CLogMsg::DBG << "Size of two records " << size << ".\n";
    // Only a log that holds no more than two records can take that size: one holding another
    // producer's too is cleared and asked again.
    for (int attempt = 1;; ++attempt) {
      results << CLogMsg::INF << "Set the Log Service maximum size to " << size << "...\n";
      const uint32_t set = setMaxSize(size, results);
      if (set == 0) break;
      if (attempt == kAttempts || !othersWrote(written_, results)) {
        status.push(static_cast<int>(set));
        status.push(Codes::kSetMaxSizeFailed);
        return;
      }
      results << CLogMsg::WRN << "Another producer wrote into the log; it is cleared and "
              << "set_max_size is called again.\n";
      if (status.push(static_cast<int>(clearLog(results)))) {
        status.push(Codes::kClearLogFailed);
        return;
      }
      written_.clear();
    }
    results << CLogMsg::INF << "Clear the Log Service...\n";
    if (status.push(static_cast<int>(clearLog(results)))) {
      status.push(Codes::kClearLogFailed);
      return;
    }

    // Under HALT two records fill the log exactly: it must say it is full.
    if (!setAndReadBack(CosLwLog::HALT, status, results)) return;
    results << CLogMsg::INF
            << "Write two records to the Log Service. The logFull state should be true.\n";
    if (status.push(static_cast<int>(writeTwoRecords()))) return;
    results << CLogMsg::INF << "Retrieve the Log Service availability status...\n";
    CosLwLog::AvailabilityStatus availability;
    if (!readAvailability(availability, status, results)) return;
    if (!availability.log_full && status.push(Codes::kLogFullNotSet)) return;

    // Under WRAP the same log always has room for the next record.
    if (!setAndReadBack(CosLwLog::WRAP, status, results)) return;
    results << CLogMsg::INF << "Retrieve the Log Service availability status...\n";
    if (!readAvailability(availability, status, results)) return;
    if (availability.log_full) status.push(Codes::kFullInWrap);
    reportCheck("OE0700-C191", !availability.log_full, 0, results);
  }

  uint32_t writeTwoRecords(std::vector<std::string>* texts = nullptr) {
    std::vector<std::string> logData(2);
    for (std::string& text : logData) buildLogData(text, kAdministrativeEvent);
    written_.insert(logData.begin(), logData.end());
    if (texts) *texts = logData;
    return writeLogRecords(producerId, producerName, kAdministrativeEvent, logData);
  }

  // Sets the action and reads it back. An action that does not read back fails OE0700-C189 and
  // OE0700-C190 and the test goes on; those two, with OE0700-C187 and OE0700-C188, pass only when
  // WRAP reads back at the end and neither failed before.
  bool setAndReadBack(CosLwLog::LogFullAction action, TestStatus& status, CResultsString& results) {
    results << CLogMsg::INF << "Set the Log Service Full Action to " << action << "...\n";
    if (const uint32_t set = setLogFullAction(action, results)) {
      status.push(static_cast<int>(set));
      status.push(Codes::kSetFullActionFailed);
      setFailed(set, results);
      return false;
    }
    results << CLogMsg::INF << "Retrieve the Log Service full action...\n";
    CosLwLog::LogFullAction read;
    if (const uint32_t got = getLogFullAction(read, results)) {
      status.push(static_cast<int>(got));
      status.push(Codes::kGetFullActionFailed);
      if (reportCheck("OE0700-C187", false, got, results))
        reportCheck("OE0700-C188", false, got, results);
      return false;
    }
    results << CLogMsg::DBG << "Retrieved Log Service full action " << read << ".\n";
    if (read != action) {
      results << CLogMsg::ERR << "Expected Log Service Full Action set to " << action << ".\n";
      // The action was not set: the status says so, whatever the later steps give.
      status.push(Codes::kSetFullActionFailed);
      setFailed(0, results);
    } else if (action == CosLwLog::WRAP && !setActionFailed_) {
      for (const char* requirement : {"OE0700-C187", "OE0700-C188", "OE0700-C189", "OE0700-C190"})
        reportOnCheck(requirement, CLogMsg::PASSED, results);
    }
    return true;
  }

  void setFailed(uint32_t status, CResultsString& results) {
    if (reportCheck("OE0700-C189", false, status, results)) {
      reportCheck("OE0700-C190", false, status, results);
      setActionFailed_ = true;
    }
  }

  bool readAvailability(CosLwLog::AvailabilityStatus& availability, TestStatus& status,
                        CResultsString& results) {
    if (status.push(static_cast<int>(getAvailabilityStatus(availability, results)))) {
      status.push(Codes::kAvailabilityStatusFailed);
      return false;
    }
    results << CLogMsg::DBG << "Available Log Service status " << availability << ".\n";
    return true;
  }

  bool setActionFailed_ = false;
  // The texts the test wrote since it last cleared the log.
  std::set<std::string> written_;
};

const TestRegistrar<LogGetLogFullActionSetLogFullAction> reg(
    "Log GetLogFullAction SetLogFullAction",
    {"OE0700-C187", "OE0700-C188", "OE0700-C189", "OE0700-C190", "OE0700-C191"});

}  // namespace
