// The log's administrative state is set and read back; a locked log can be read but stores no
// record, and once unlocked it stores records again.
#include "Core.h"
#include "wrappers/LogStatusTable.h"
#include "Log/LogTestFrame.h"
#include "TestRegistrar.h"
#include "Utils/ResultsPrintUtils.h"
#include "Utils/TestStatus.h"
#include "Utils/UnansweredStep.h"
#include "Utils/TraceScope.h"

namespace {

using Codes = LogStatusTable;

// Judges six requirements on one log by taking it through the locked state and then the unlocked
// one. For each state, lockAndUnlock sets it, has readBack confirm it, and then has
// testLockedState or testUnlockedState make one retrieval and hand over to testWriteLog. The order
// matters: passes that need both states are given only in the unlocked half. The retrieval_ field
// carries a failed retrieval past the writing checks to the end of the run. Whatever the outcome,
// restoreLog is called last.
const LogBanner kBanner = {"Log Get/Set Administrative State", "1.1.0", "Aug, 2007"};
// The same level is given to both writes and to the searches that look for them, so a record
// stored with another level would not match what was written.
constexpr CosLwLog::LogLevel kFlowControlError = 5;

class LogGetAdministrativeStateSetAdministrativeState : public LogTestFrame {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    return runBody("LogGetAdministrativeStateSetAdministrativeState", params, results,
                   kRetrievingLines, &kBanner, [&](const LogParameters& parameters) {
                     return getAdministrativeStateSetAdministrativeState(parameters, results);
                   });
  }

  uint32_t getAdministrativeStateSetAdministrativeState(const LogParameters& parameters,
                                                        CResultsString& results) {
    const TraceScope trace(
        "LogGetAdministrativeStateSetAdministrativeState::"
        "getAdministrativeStateSetAdministrativeState",
        __FILE__, __LINE__, results);
    TestStatus status;
    findAndPrepareLog(
        parameters,
        {"Attempting to get the Log Service Interface...\n", nullptr,
         "Verify the Log Service is ready to use...\n", "Log Service is ready to use.\n"},
        status, results);
    // An early return from lockAndUnlock can leave the log locked; the restoreLog call after it is
    // reached on those paths as well, and also when the preparation failed.
    if (status.top() == 0) lockAndUnlock(status, results);
    restoreLog();
    return static_cast<uint32_t>(status.top());
  }

 private:
  void lockAndUnlock(TestStatus& status, CResultsString& results) {
    // The field outlives a run of the same object, so a code kept by an earlier run must be
    // cleared before the first retrieval.
    retrieval_ = 0;
    results << CLogMsg::INF << "Setting the Log Service administrative state to "
            << CosLwLog::locked << "...\n";
    // Without the lock nothing later can be judged, so a refusal fails OE0700-C195 and ends the
    // checks here.
    if (const uint32_t locked = logAdmin.setAdministrativeState(CosLwLog::locked, results)) {
      status.push(static_cast<int>(locked));
      status.push(Codes::kSetAdministrativeStateFailed);
      results << CLogMsg::ERR << "Unable to set Log Service administrative state to "
              << CosLwLog::locked << ".\n";
      reportCheck("OE0700-C195", false, locked, results);
      return;
    }
    if (!readBack(CosLwLog::locked, status, results)) return;
    std::string logData;
    // One text serves both states. The records of the two halves are told apart by the mark
    // testWriteLog takes before its own writes, not by their content.
    buildLogData(logData, kFlowControlError);
    // Only an unread record id or a failed write check comes back nonzero here. A failed retrieval
    // in the locked state is held in retrieval_ instead, so the unlocked half still runs.
    if (status.push(static_cast<int>(testLockedState(kFlowControlError, logData, results)))) return;

    // Each state's checks rest on the calls made in that state, each write check on its own.
    beginCheck();
    results << CLogMsg::INF << "Setting the Log Service administrative state to "
            << CosLwLog::unlocked << "...\n";
    // A refused unlock ends the checks with its own code and gives no verdict at this point.
    if (status.push(static_cast<int>(logAdmin.setAdministrativeState(CosLwLog::unlocked, results))))
      return;
    if (!readBack(CosLwLog::unlocked, status, results)) return;
    status.push(static_cast<int>(testUnlockedState(kFlowControlError, logData, results)));
    // A retrieval that failed does not stop the writing checks, but the run ends with its code.
    endWithKept(status, retrieval_);
  }

  // The state read back must be the one set; its read is what OE0700-C193 judges.
  bool readBack(CosLwLog::AdministrativeState expected, TestStatus& status,
                CResultsString& results) {
    results << CLogMsg::INF << "Retrieving the Log Service administrative state...\n";
    // Holds no value until the read has returned 0, so it must not be printed or compared before
    // that.
    CosLwLog::AdministrativeState state;
    if (const uint32_t read = logAdmin.getAdministrativeState(state, results)) {
      status.push(static_cast<int>(read));
      status.push(Codes::kGetAdministrativeStateFailed);
      results << CLogMsg::ERR << "Failed to get adminstrative state.\n";
      reportCheck("OE0700-C193", false, read, results);
      return false;
    }
    results << CLogMsg::INF << "Administrative state = " << state << ".\n";
    // The first call, made for locked, reports no pass. OE0700-C193 passes only at the second
    // call, once the state was read in both halves; the value read does not matter to it, which is
    // why this comes before the comparison.
    if (expected == CosLwLog::unlocked)
      reportOnCheck("OE0700-C193", CLogMsg::PASSED, results);
    // The set and the read were both answered but disagree. That fails OE0700-C195 with call code
    // 0, since no call returned an error to report.
    if (state != expected) {
      status.push(Codes::kAdministrativeStateNotSet);
      results << CLogMsg::ERR << "Expected administrative state <" << expected << ">, retrieved <"
              << state << ">\n";
      reportCheck("OE0700-C195", false, 0, results);
      return false;
    }
    // As above, a match in the locked half stays silent: OE0700-C195 passes only when locked and
    // then unlocked have both read back as set.
    if (expected == CosLwLog::unlocked)
      reportOnCheck("OE0700-C195", CLogMsg::PASSED, results);
    return true;
  }

  uint32_t testLockedState(CosLwLog::LogLevel level, const std::string& logData,
                           CResultsString& results) {
    const TraceScope trace("LogGetAdministrativeStateSetAdministrativeState::testLockedState",
                           __FILE__, __LINE__, results);
    results << CLogMsg::INF << "Retrieving the last log record id...\n";
    CosLwLog::RecordId id = 0;
    // Without an id no retrieval can be tried while locked. OE0700-C197, otherwise judged in
    // testUnlockedState, is failed here too because the code returned ends the run's checks before
    // that method is called.
    if (const uint32_t read = getLastRecordId(id, results)) {
      results << CLogMsg::ERR << "Could not retrieve an ID from the Log Service when the "
              << "administrative state is locked.\n";
      reportCheck("OE0700-C194", false, read, results);
      reportCheck("OE0700-C197", false, read, results);
      return read;
    }
    results << CLogMsg::DBG << "Retrieved an ID from the Log Service when the administrative "
            << "state is locked.\n";
    results << CLogMsg::INF
            << "Verify reading of records is not affected by adminstrative state = locked...\n";
    // A failure gives its verdict here but does not return: the write check below is independent
    // of it, and retrieveOne has already kept the code.
    if (const uint32_t retrieved = retrieveOne(id, results)) {
      results << CLogMsg::ERR << "Failed to retrieve records with adminstrative state=locked.\n";
      reportCheck("OE0700-C194", false, retrieved, results);
    } else {
      reportOnCheck("OE0700-C194", CLogMsg::PASSED, results);
    }
    // The result is the write check's alone. If the retrieval failed and the write check passed,
    // this returns 0 and the caller goes on to unlock the log.
    return testWriteLog("OE0700-C196", CosLwLog::locked, level, logData, results);
  }

  uint32_t testUnlockedState(CosLwLog::LogLevel level, const std::string& logData,
                             CResultsString& results) {
    const TraceScope trace("LogGetAdministrativeStateSetAdministrativeState::testUnlockedState",
                           __FILE__, __LINE__, results);
    results << CLogMsg::INF
            << "Verify reading of records is not affected by adminstrative state = unlocked...\n";
    CosLwLog::RecordId id = 0;
    uint32_t read = getLastRecordId(id, results);
    // A failed id read, as a failed retrieval, ends the run with its code.
    if (read != 0 && retrieval_ == 0) retrieval_ = read;
    // From here read stands for both steps: it keeps the id read's failure, or takes the
    // retrieval's result when the id was read. OE0700-C197 passes only if both gave 0.
    if (read == 0) read = retrieveOne(id, results);
    if (read == 0) {
      results << CLogMsg::INF
              << "Successfully retrieved records in both locked and unlocked states.\n";
      reportOnCheck("OE0700-C197", CLogMsg::PASSED, results);
    } else {
      results << CLogMsg::ERR << "Failed to retrieve records with adminstrative state=unlocked.\n";
      reportCheck("OE0700-C197", false, read, results);
    }
    // Runs even after a failed read above, so OE0700-C198 can still get its verdict.
    return testWriteLog("OE0700-C198", CosLwLog::unlocked, level, logData, results);
  }

  // A retrieval of one record from the next record's id: the log answers, whatever it returns.
  // A failure's code is kept for the end of the run.
  uint32_t retrieveOne(CosLwLog::RecordId id, CResultsString& results) {
    CORBA::ULong howMany = 1;
    // The _var owns the sequence it receives and frees it on return. The records are not examined;
    // only the call's code counts.
    CosLwLog::LogRecordSequence_var records;
    const uint32_t retrieved = logConsumer.retrieveRecords(id, howMany, records, results);
    // The first failure is the one kept. If the locked retrieval returned 7 and the unlocked one
    // 9, the field stays 7 and the run ends with 7.
    if (retrieved != 0 && retrieval_ == 0) retrieval_ = retrieved;
    return retrieved;
  }

  // The first nonzero code among the retrievals and the unlocked half's id read, or 0 if there was
  // none. The locked half's id read is not kept here, because its failure is returned directly.
  uint32_t retrieval_ = 0;

  // Writes the record once through write_record and once through write_records, the mark of the
  // search taken just before; a locked log must have stored neither, an unlocked one both: each
  // write is a record of its own to find.
  uint32_t testWriteLog(const char* requirement, CosLwLog::AdministrativeState state,
                        CosLwLog::LogLevel level, const std::string& logData,
                        CResultsString& results) {
    const TraceScope trace("LogGetAdministrativeStateSetAdministrativeState::testWriteLog",
                           __FILE__, __LINE__, results);
    beginCheck();
    CosLwLog::RecordId fromId = 0;
    // The mark must come before both writes, since the searches start from it. If it cannot be
    // read, the method returns with no verdict on the requirement.
    if (const uint32_t read = getLastRecordId(fromId, results)) return read;
    results << CLogMsg::INF
            << "Write record to Log Service calling write_record(), admin state = " << state
            << ".\n";
    CosLwLog::ProducerLogRecord record;
    record.producerId = producerId.c_str();
    record.producerName = producerName.c_str();
    record.level = level;
    record.logData = logData.c_str();
    // The call must return 0 in both states. A locked log that answers a write with an error fails
    // its requirement, just as one that stores the record does; it has to accept the call and
    // store nothing.
    if (const uint32_t written = logProducer.writeRecord(record, results)) {
      results << CLogMsg::ERR << "Failed on call to write_record().\n";
      reportCheck(requirement, false, written, results);
      return written;
    }
    results << CLogMsg::INF
            << "Write record to Log Service calling write_records(), admin state = " << state
            << ".\n";
    if (const uint32_t written = writeLogRecord(producerId, producerName, level, logData)) {
      results << CLogMsg::ERR << "Failed on call to write_records().\n";
      reportCheck(requirement, false, written, results);
      return written;
    }
    // A result of 0 means a matching record was found. In the locked state this single search is
    // enough, as one stored record already breaks the requirement.
    uint32_t found = validateWrittenRecord(fromId, logData, producerId, producerName, level);
    // The two records carry the same values: an unlocked log must show the second after the first.
    if (state == CosLwLog::unlocked && found == 0) {
      found = validateWrittenRecord(fromId, logData, producerId, producerName, level);
      if (noRecordFound(found))
        results << CLogMsg::ERR << "Only one of the two records written while the service was "
                << "unlocked was found in the log.\n";
    }
    // A search that could not be made proves neither presence nor absence, so its code is returned
    // and the requirement gets neither PASSED nor FAILED.
    if (!searchMade(found)) {
      results << CLogMsg::ERR
              << (found == Codes::kRecordReadOtherwise ? "The test's records are not read back as "
                                                         "written; "
                                                       : "The log could not be searched; ")
              << requirement << " cannot be judged.\n";
      return found;
    }
    // Other producers' records are no record of the test's.
    if (state == CosLwLog::locked) {
      // While locked, finding nothing is the success: the search's nonzero code is turned into 0
      // so that lockAndUnlock goes on.
      if (noRecordFound(found)) {
        results << CLogMsg::INF
                << "No Log Records were written to the log while the service was locked: "
                << "passed " << requirement << ".\n";
        reportOnCheck(requirement, CLogMsg::PASSED, results);
        return 0;
      }
      reportOnCheck(requirement, CLogMsg::FAILED, results);
      return Codes::kLockedLogStored;
    }
    // For an unlocked log this needs both searches to have returned 0.
    if (found == 0) {
      results << CLogMsg::INF
              << "A log record was written to the log while the service was unlocked: "
              << "passed " << requirement << ".\n";
      reportOnCheck(requirement, CLogMsg::PASSED, results);
      return 0;
    }
    // Reached when either record is missing. For example, a first search giving 0 and a second
    // finding no record ends here, and kUnlockedRecordMissing replaces the search's own code.
    reportOnCheck(requirement, CLogMsg::FAILED, results);
    return Codes::kUnlockedRecordMissing;
  }
};

const TestRegistrar<LogGetAdministrativeStateSetAdministrativeState> reg(
    "Log Get/Set Administrative State",
    {"OE0700-C193", "OE0700-C194", "OE0700-C195", "OE0700-C196", "OE0700-C197", "OE0700-C198"});

}  // namespace
