/*
 * Runs one sequence of checks against a CORBA log for a retrieval operation chosen by the
 * subclass. It clears the log, writes 120 known records in batches, reads them back and keeps the
 * ids and positions found; later steps turn a record's number into its id through these, so the
 * read-back must succeed first. Seven retrievals from a table follow, then one from the next id to
 * be written, one from an id that names no record and one on a cleared log, which comes last
 * because it removes the records. Checks mark numbered entries as passed or failed; a nonzero
 * status ends the run.
 */
#include "Log/LogRetrieveByTest.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <set>

#include "CResultsString.h"
#include "wrappers/LogStatusTable.h"
#include "Utils/CallJudgement.h"
#include "Utils/ResultsPrintUtils.h"
#include "Utils/TraceScope.h"

namespace {

using Codes = LogStatusTable;

// The selector class of each test record: 20 records of each class 0 to 5; class 6 has none.
constexpr int kClassOf[LogRetrieveByTest::kTestRecords] = {
    0, 1, 2, 3, 4, 5, 1, 1, 5, 4, 3, 3, 5, 2, 2, 0, 5, 4, 4, 4,  //
    5, 4, 0, 1, 2, 0, 1, 2, 4, 3, 1, 5, 5, 5, 5, 2, 4, 0, 1, 1,  //
    3, 3, 5, 0, 4, 4, 2, 2, 3, 5, 1, 1, 1, 5, 4, 3, 2, 1, 0, 0,  //
    4, 5, 4, 5, 2, 2, 2, 2, 2, 4, 5, 4, 5, 2, 2, 0, 0, 0, 0, 0,  //
    1, 1, 1, 3, 1, 1, 3, 3, 3, 3, 0, 1, 2, 3, 4, 5, 4, 2, 0, 0,  //
    3, 3, 1, 2, 4, 5, 0, 0, 3, 4, 3, 3, 1, 2, 4, 5, 0, 0, 3, 5};

// Must divide kTestRecords evenly: 120 records make 6 batches, and generateTestRecords fills
// kBatch records each time without allowing for a shorter last one.
constexpr int kBatch = 20;
constexpr std::chrono::milliseconds kWaitAfterBatch{5000};
// The room the test asks for, in records: the 120 and what other producers may add meanwhile.
constexpr CORBA::ULongLong kRoomInRecords = 180;
// A check another producer's record disturbed is made again, up to this many times in all.
constexpr int kAttempts = 3;

}  // namespace

// Each row holds the classes selected, the test record to start from, howMany, the record after
// the last one read, and the count expected. Test #1: of classes 0, 3 and 4 the fifteenth record
// from 0 is record 29, so reading stops before record 30. Test #3: from record 100, classes 1 and
// 2 match only records 102, 103, 112 and 113, so 4 come back for 5 asked. A change to kClassOf or
// to a row means working these numbers out again.
const LogRetrieveByTest::Definition LogRetrieveByTest::kDefinitions[] = {
    {{0, 3, 4, 6}, 0, 15, 30, 15},
    {{0, 5}, 30, 24, 100, 24},
    {{1, 2, 6}, 100, 5, 120, 4},
    {{0, 1, 2, 3, 4, 5, 6}, 0, 200, 120, 120},
    {{0, 1, 2, 3, 4, 5, 6}, 60, 10, 70, 10},
    {{1, 6}, 113, 120, 120, 0},
    {{6}, 0, 1000, 120, 0},
};

LogRetrieveByTest::LogRetrieveByTest(const char* className, const char* testName,
                                     std::vector<std::string> requirements, Member member)
    : StagedLogTest(className, {testName, "1.2.0", "Oct, 2007"}, std::move(requirements)),
      member_(member) {}

int LogRetrieveByTest::classOf(int k) { return kClassOf[k]; }

// Offers record 0 as the sample of a test record. It can stand for all 120, since the subclasses'
// strings have fixed widths: one digit for the class in the id, two in the name, four for k in the
// log data.
void LogRetrieveByTest::buildTestRecordValues(std::string& recordProducerId,
                                              std::string& recordProducerName,
                                              CosLwLog::LogLevel& level, std::string& logData,
                                              CResultsString& /*results*/) {
  CosLwLog::ProducerLogRecord record;
  recordValues(0, record);
  recordProducerId = record.producerId.in();
  recordProducerName = record.producerName.in();
  level = record.level;
  logData = record.logData.in();
}

// With a record size of 200 this asks for 36000, enough for the 120 test records and 60 of other
// producers.
CORBA::ULongLong LogRetrieveByTest::getDesiredMaxSize(CORBA::ULongLong sizeOfOneRecord) {
  return kRoomInRecords * sizeOfOneRecord;
}

// Leaves a cleared log with room enough. The clear is made again after the size step, so that the
// writing starts from a cleared log whatever that step did to it.
uint32_t LogRetrieveByTest::setupLogForTest(CResultsString& results) {
  const TraceScope trace(std::string(className) + "::setupLogForTest", __FILE__, __LINE__, results);
  results << CLogMsg::DBG << "Setting up Log for this test...\n";
  results << CLogMsg::INF << "Clearing pre-existing Log Records...\n";
  if (const uint32_t cleared = clearLog(results)) {
    results << CLogMsg::ERR << "clear_log failed.\n";
    return cleared;
  }
  if (const uint32_t room = ensureMaxSizeLargeEnough(results)) return room;
  if (const uint32_t cleared = clearLog(results)) {
    results << CLogMsg::ERR << "clear_log failed.\n";
    return cleared;
  }
  results << CLogMsg::DBG << "Set up of Log for this test complete.\n";
  return 0;
}

uint32_t LogRetrieveByTest::performTests(CResultsString& results) {
  const TraceScope trace(std::string(className) + "::performTests", __FILE__, __LINE__, results);
  if (const uint32_t generated = generateTestRecords(results)) return generated;
  if (const uint32_t validated = validateTestRecords(results)) return validated;
  results << CLogMsg::INF << "Defining tests to be executed...\n"
          << "Tests have been defined.\n";
  // The bound is the number of rows in kDefinitions and must change with it. A retrieval that
  // fails an entry returns a nonzero status here, so the pass calls below are reached only when no
  // row failed entries 0 to 3.
  for (int t = 0; t < 7; ++t)
    if (const uint32_t status = executeRetrievalTest(t, results)) return status;
  for (std::size_t entry = 0; entry < 4; ++entry) pass(entry);
  if (const uint32_t status = executeNextRecordTest(results)) return status;
  if (const uint32_t status = executeInvalidIdTest(results)) return status;
  // The empty log decides the entry the invalid id shares with it.
  undecide(5);
  return executeEmptyLogTest(results);
}

uint32_t LogRetrieveByTest::generateTestRecords(CResultsString& results) {
  results << CLogMsg::INF << "Generating test Records...\n";
  // Read before the first write: the id marks where the test's records begin, and both the look
  // after each batch and the read-back start from it. getLastRecordId is used here as giving the
  // id the next record will get.
  if (const uint32_t read = getLastRecordId(firstRecordId_, results)) {
    results << CLogMsg::ERR << "Unable to get the id of the next record "
            << "to be written.\n";
    return read;
  }
  results << CLogMsg::DBG << "Id of next record to be written is " << firstRecordId_ << ".\n";
  // With first = 40, records 40 to 59 go to places 0 to 19 of the batch, and the look below then
  // waits for 60 records in all.
  for (int first = 0; first < kTestRecords; first += kBatch) {
    CosLwLog::ProducerLogRecordSequence batch;
    batch.length(kBatch);
    for (int k = first; k < first + kBatch; ++k) {
      recordValues(k, batch[static_cast<CORBA::ULong>(k - first)]);
      printRecord("Test Record #", k + 1, batch[static_cast<CORBA::ULong>(k - first)], results);
    }
    results << CLogMsg::INF << "Writing test Records...\n";
    if (const uint32_t written = writeRecords(batch, results)) {
      results << CLogMsg::INF << "Failed to write test Records.\n";
      return written;
    }
    // The batch is given its time to be stored before the next one: the test goes on as soon as
    // the log shows it.
    const int written = first + kBatch;
    // Only a look left unanswered stops the writing. A batch that has not shown within the wait is
    // not reported here; missing records come out in validateTestRecords.
    if (const uint32_t unanswered =
            waitUntilShown(kWaitAfterBatch, results, [&](CosLwLog::LogConsumer_ptr consumer) {
              return testRecordsShown(consumer, written);
            }).unanswered)
      return unanswered;
  }
  results << CLogMsg::INF << member_.recordsWritten;
  return 0;
}

// Reads the log from firstRecordId_ and matches the test's records in the order they were written.
// On success logRecordIds_ and testRecordPositions_ are filled for the later steps. On a failure
// no entry is marked, since the operation under test has not been called yet.
uint32_t LogRetrieveByTest::validateTestRecords(CResultsString& results) {
  results << CLogMsg::INF << "Validating test records...\n";
  // The whole delay since the last batch: the read-back names the ids of other producers' records
  // too, and one of those may show after the test's own.
  const LogDelay::Search search = searchOfNewRecords();
  // The count only sizes the read-back, which finds the test's records itself.
  CORBA::ULongLong count = 0;
  VerdictBasis counted;
  if (const uint32_t read = getNumRecordsForStep(count, results, &counted)) return read;
  if (count < kTestRecords) {
    // The log was cleared before the test wrote its records and has shown each of them since;
    // other producers only add to them.
    results << CLogMsg::ERR << "get_n_records answered " << count << " after the test wrote "
            << kTestRecords << " records into the log it had cleared.\n";
    CallJudgement::report(results, "OE0700-C186", CallJudgement::Verdict::Failed.restsOn(counted),
                          CLogMsg::SECONDARY_REQUIREMENT);
    return Codes::kTestSetUpFailed;
  }
  // The call works on both variables: currentId comes back as the id where reading stopped and
  // howMany as the number of records, and the checks below use them as such.
  CosLwLog::RecordId currentId = firstRecordId_;
  CORBA::ULong howMany = static_cast<CORBA::ULong>(count);
  CosLwLog::LogRecordSequence_var records;
  const CommunicationWatch readBack;
  if (const uint32_t read = retrieveRecords(currentId, howMany, records, results)) {
    results << CLogMsg::ERR << "Error while retrieving the records.\n";
    return read;
  }
  // Every retrieval is judged against the ids this read-back finds: it must be the log's own. Its
  // first record may lie past the id asked when that id, read before the writing, was wrong.
  const CosLwLog::LogRecordSequence none;
  // A non-null result names the requirement broken and goes straight into the report; an absent
  // sequence is judged as an empty one.
  if (const char* wrong = retrievalAnswerWrong(
          records.operator->() ? records.in() : none, firstRecordId_,
          static_cast<CORBA::ULong>(count), results, AskedFrom::RecordOrLater)) {
    CallJudgement::report(results, wrong, CallJudgement::Verdict::Failed.restsOn(readBack),
                          CLogMsg::SECONDARY_REQUIREMENT);
    return Codes::kRetrieveRecordsFailed;
  }
  if (howMany < kTestRecords || records.operator->() == nullptr ||
      records->length() < kTestRecords) {
    results << CLogMsg::ERR << member_.tooFewRecords;
    results << CLogMsg::DBG << "Expecting at least " << kTestRecords << ", retrieved " << howMany
            << ".\n";
    reportTestRecordsMissing(results);
    return Codes::kTestSetUpFailed;
  }
  // logRecordIds_ lists the id of every record read, in log order, and testRecordPositions_[k]
  // says where test record k lies in it. If the only foreign record lies between test records 4
  // and 5, record 4 has position 4 and record 5 has position 6.
  logRecordIds_.clear();
  testRecordPositions_.assign(kTestRecords, 0);
  int m = 0;
  for (CORBA::ULong i = 0; i < records->length(); ++i) {
    const CosLwLog::LogRecord& record = records[i];
    logRecordIds_.push_back(record.id);
    results << CLogMsg::DBG << "Retrieved Record #" << i + 1 << "\n"
            << "    Id           = " << record.id << "\n"
            << "    Time         = " << record.time << "\n";
    printRecord(nullptr, 0, record.info, results);
    // Once all 120 are found, later records are still printed and their ids kept, but they are
    // compared with nothing.
    if (m >= kTestRecords) continue;
    // The comparison is with the first test record not yet found; m moves on only after a full
    // match, so the records must appear in the order written.
    CosLwLog::ProducerLogRecord expected;
    recordValues(m, expected);
    // A record of another producer is passed over.
    if (std::string(expected.producerId.in()) != record.info.producerId.in()) continue;
    bool differs = false;
    if (std::string(expected.producerName.in()) != record.info.producerName.in()) {
      results << CLogMsg::ERR << "Record # " << i + 1 << " ProducerName doesn't match.  Expecting "
              << expected.producerName.in() << " , retrieved " << record.info.producerName.in()
              << ".\n";
      differs = true;
    }
    if (expected.level != record.info.level) {
      results << CLogMsg::ERR << "Record # " << i + 1 << " Level doesn't match.  Expecting "
              << expected.level << " , retrieved " << record.info.level << ".\n";
      differs = true;
    }
    if (std::string(expected.logData.in()) != record.info.logData.in()) {
      results << CLogMsg::ERR << "Record # " << i + 1 << " LogData doesn't match.  Expecting "
              << expected.logData.in() << " , retrieved " << record.info.logData.in() << ".\n";
      differs = true;
    }
    if (differs) return Codes::kTestSetUpFailed;
    testRecordPositions_[static_cast<std::size_t>(m++)] = i;
  }
  // The id where the read-back stopped closes the list, so that position + 1 has an entry even for
  // the last record read; validateRetrievalTest takes that step to find the id after a record.
  logRecordIds_.push_back(currentId);
  if (m != kTestRecords) {
    results << CLogMsg::ERR << "Incorrect number of test records retrieved.\n";
    results << CLogMsg::DBG << "Expecting " << kTestRecords << ", retrieved " << m << ".\n";
    reportTestRecordsMissing(results);
    return Codes::kTestSetUpFailed;
  }
  results << CLogMsg::INF << "Test records have been validated.\n";
  return 0;
}

void LogRetrieveByTest::reportTestRecordsMissing(CResultsString& results) const {
  // The records were written after the id was read, into a log with room for them and others.
  results << CLogMsg::ERR << "The read-back from id " << firstRecordId_ << ", which "
          << "get_record_id_from_time gave for the next record before the writing, misses some of "
          << "the " << kTestRecords << " test records written since: that id or retrieve_records' "
          << "answer is wrong, and no retrieval is judged.\n";
}

// Tells whether the first test records, as many as written says, can be retrieved. They are
// recognised by logData, which contains the record number and so differs for each: with written =
// 40 the texts for 0 to 39 must all be there, in any order.
bool LogRetrieveByTest::testRecordsShown(CosLwLog::LogConsumer_ptr consumer, int written) const {
  CosLwLog::RecordId id = firstRecordId_;
  // Room for what other producers may write meanwhile.
  CORBA::ULong howMany = static_cast<CORBA::ULong>(kRoomInRecords);
  CosLwLog::LogRecordSequence_var records = consumer->retrieve_records(id, howMany);
  std::set<std::string> shown;
  for (CORBA::ULong i = 0; i < records->length(); ++i) shown.insert(records[i].info.logData.in());
  for (int k = 0; k < written; ++k) {
    CosLwLog::ProducerLogRecord record;
    recordValues(k, record);
    if (shown.count(record.logData.in()) == 0) return false;
  }
  return true;
}

// Goes from record number to position to id, since other producers' records may lie between the
// test's and the id cannot be taken as first id + k. Valid only after validateTestRecords has
// succeeded, and for k from 0 to 119.
CosLwLog::RecordId LogRetrieveByTest::idOfTestRecord(int k) const {
  return logRecordIds_[testRecordPositions_[static_cast<std::size_t>(k)]];
}

// Returns -1 for an id that none of the test's records has, which callers take to mean another
// producer's record.
int LogRetrieveByTest::testRecordOf(CosLwLog::RecordId id) const {
  for (int k = 0; k < kTestRecords; ++k)
    if (idOfTestRecord(k) == id) return k;
  return -1;
}

// For one of the test's own records the class it was written with decides, not the value in the
// answer: a record of class 2 returned with the level of class 3 is still not selected by {3}.
// Other records have only the value they carry to go by.
bool LogRetrieveByTest::selectsAsWritten(const Classes& classes,
                                         const CosLwLog::LogRecord& record) const {
  const int k = testRecordOf(record.id);
  if (k < 0) return selects(classes, record);
  return std::find(classes.begin(), classes.end(), classOf(k)) != classes.end();
}

void LogRetrieveByTest::reportNotSelected(const CosLwLog::LogRecord& record,
                                          CResultsString& results) const {
  results << CLogMsg::ERR << "Records do not correspond to supplied " << member_.selected
          << ".\n";
  const int k = testRecordOf(record.id);
  if (k < 0) {
    results << CLogMsg::DBG << member_.nonCorresponding << selectorOf(record)
            << ", record id = " << record.id << ".\n";
    return;
  }
  // recordValues rebuilds what was written, so that selectorOf can print the written selector
  // beside the one in the answer.
  CosLwLog::LogRecord written;
  written.id = record.id;
  recordValues(k, written.info);
  results << CLogMsg::ERR << "Record " << record.id << " was written with "
          << selectorOf(written) << ", which the " << member_.selected
          << " asked do not select; the answer gives it " << selectorOf(record) << ".\n";
}

// Runs one row of the table until its answer can be judged. validateRetrievalTest can mark entries
// as failed and still return 0, so the entries are read afterwards to choose the status.
uint32_t LogRetrieveByTest::executeRetrievalTest(int t, CResultsString& results) {
  results << CLogMsg::INF << "\nExecuting Retrieval Test #" << t + 1 << "...\n";
  const Definition& definition = kDefinitions[t];
  bool repeat = false;
  int repeats = 0;
  uint32_t status = 0;
  do {
    // Set anew in each round together with howMany, because the call may change both and the next
    // round must not start from the last answer.
    CosLwLog::RecordId currentId = idOfTestRecord(definition.startRecord);
    CORBA::ULong howMany = definition.howMany;
    printParameters(t, currentId, results);
    // Read only to tell whether other producers moved the end under the retrieval.
    CORBA::ULongLong countBefore = 0;
    if (const uint32_t counted = getNumRecordsForStep(countBefore, results)) return counted;
    CosLwLog::LogRecordSequence_var records;
    if (const uint32_t called =
            callOperation(definition.selected, currentId, howMany, records, {0, 1, 2, 3}, results))
      return called;
    const CosLwLog::LogRecordSequence none;
    status =
        validateRetrievalTest(t, currentId, howMany, records.operator->() ? records.in() : none,
                              countBefore, repeat, repeats, results);
  } while (status == 0 && repeat);
  if (status != 0) return status;
  for (std::size_t entry = 0; entry < 4; ++entry)
    if (failed(entry)) return member_.wrongCode;
  results << CLogMsg::INF << "Retrieval Test #" << t + 1 << " completed successfully.\n";
  return 0;
}

// Compares the answer with row t in two stages: first currentId, howMany and the number of
// records, where one failure does not stop the other checks, then the records themselves. repeat
// is set only when the end of the log moved; this round has failed no entry by then, so the next
// one is not burdened by it.
uint32_t LogRetrieveByTest::validateRetrievalTest(int t, CosLwLog::RecordId currentId,
                                                  CORBA::ULong howMany,
                                                  const CosLwLog::LogRecordSequence& records,
                                                  CORBA::ULongLong countBefore, bool& repeat,
                                                  int& repeats, CResultsString& results) {
  const Definition& definition = kDefinitions[t];
  repeat = false;
  results << CLogMsg::INF << "Validating results of Retrieval Test #" << t + 1 << "...\n";
  // A read that runs to the end of the log stops at the next record to be written.
  const bool toTheEnd = definition.expectedCount < definition.howMany;
  if (toTheEnd && holdsOthers(definition.selected, records)) {
    // Rightly returned, it moves the count and the end the table expects.
    results << CLogMsg::INF << "Another producer's record is among those read to the end of the "
            << "log; the retrieval is judged against the log's own records.\n";
    return judgeAgainstLog(t, currentId, howMany, records, results);
  }
  CosLwLog::RecordId expectedId = 0;
  if (toTheEnd) {
    if (const uint32_t read = getLastRecordId(expectedId, results)) {
      results << CLogMsg::ERR << "getLastRecordId failed.\n";
      return read;
    }
  } else {
    // The last record expected is expectedNextRecord - 1, and the entry after its position is the
    // next record in the log, whoever wrote it. Test #1: record 29 at position 29 gives
    // logRecordIds_[30]; with one foreign record before it, position 30 gives logRecordIds_[31].
    expectedId = logRecordIds_
        [testRecordPositions_[static_cast<std::size_t>(definition.expectedNextRecord - 1)] + 1];
  }
  results << CLogMsg::DBG << "currentId: Expecting " << expectedId << ", actual value is "
          << currentId << ".\n";
  if (currentId == expectedId) {
    results << CLogMsg::INF << "Returned currentId is correct.  " << requirement(3) << "\n";
  } else {
    results << CLogMsg::ERR << "Wrong currentId returned.\n";
    CORBA::ULongLong countNow = 0;
    // The count is read again only for a wrong currentId at the end of the log. If it stayed the
    // same, or could not be read, the mismatch fails the entry.
    if (toTheEnd && getNumRecords(countNow, results) == 0 && countNow != countBefore) {
      // Another producer wrote meanwhile: the end moved under the retrieval.
      results << CLogMsg::WRN << "Number of records changed during "
              << "retrieval validation.\n";
      // repeats counts over the rounds of one row: four repeats are allowed, so the retrieval is
      // made at most five times before the row is given up.
      if (repeats < 4) {
        results << CLogMsg::WRN << "Retrieval test will be repeated.\n";
        repeat = true;
        ++repeats;
        return 0;
      }
      // The end moved under every attempt: no answer could be held to it.
      results << CLogMsg::ERR << "Other producers wrote into the log during each retrieval; "
              << "its currentId cannot be judged.\n";
      return Codes::kTestSetUpFailed;
    }
    fail(3);
  }
  results << CLogMsg::DBG << "howMany: Expecting " << definition.expectedCount
          << ", actual value is " << howMany << ".\n";
  if (howMany == definition.expectedCount) {
    results << CLogMsg::INF << "Returned howMany is correct.  " << requirement(3) << "\n";
  } else {
    results << CLogMsg::ERR << "Wrong howMany returned.\n";
    fail(3);
  }
  results << CLogMsg::DBG << "record count: Expecting " << definition.expectedCount
          << ", actual value is " << records.length() << ".\n";
  if (records.length() == definition.expectedCount) {
    results << CLogMsg::INF << "Returned number of records is correct.  " << requirement(2) << "\n";
  } else {
    results << CLogMsg::ERR << "Wrong number of records returned.\n";
    fail(2);
  }
  results << CLogMsg::INF << "Evaluating returned records...\n";
  if (recordSequenceMatches(t, records, results)) {
    results << CLogMsg::INF << "Returned records are the expected ones.  " << requirement(0) << " "
            << requirement(1) << "\n";
    return 0;
  }
  // These look for the entry to blame, and the first to find a fault ends the search: position in
  // the log, then the selection, then the stored values. If none finds one, only the warning
  // follows.
  if (const uint32_t after = verifyAfterCurrentId(t, records, results)) return after;
  if (const uint32_t selection = verifySelection(t, records, results)) return selection;
  if (const uint32_t written = verifyAsWritten(records, results)) return written;
  results << CLogMsg::WRN << "Returned records are not the expected ones "
          << "or are out of order.\n";
  return 0;
}

// Used when another producer's selected record is in the answer, so the fixed counts of the table
// no longer hold. The log is read again from the same start, the selected records are picked out
// here, and the answer must be the beginning of that list. It need not be the whole list, because
// the second read is later and may hold records written after the retrieval. Faults are marked on
// entries 0 to 3; the return value is nonzero only when a read fails.
uint32_t LogRetrieveByTest::judgeAgainstLog(int t, CosLwLog::RecordId currentId,
                                            CORBA::ULong howMany,
                                            const CosLwLog::LogRecordSequence& records,
                                            CResultsString& results) {
  const Definition& definition = kDefinitions[t];
  const CosLwLog::RecordId from = idOfTestRecord(definition.startRecord);
  CosLwLog::RecordId readFrom = from;
  CORBA::ULong wide = static_cast<CORBA::ULong>(kRoomInRecords);
  CosLwLog::LogRecordSequence_var all;
  if (const uint32_t read = retrieveRecords(readFrom, wide, all, results)) return read;
  // Read after the retrieval, so it serves as an upper limit for the end of the log as the
  // retrieval saw it.
  CosLwLog::RecordId nextAfter = 0;
  if (const uint32_t read = getLastRecordId(nextAfter, results)) return read;
  const CosLwLog::LogRecordSequence& log = all.in();
  std::vector<CORBA::ULong> selected;
  for (CORBA::ULong i = 0; i < log.length(); ++i)
    if (selectsAsWritten(definition.selected, log[i])) selected.push_back(i);
  // The test's own selected records were all in the log before the retrieval.
  CORBA::ULong ownSelected = 0;
  // For test #3 this counts records 102, 103, 112 and 113, so ownSelected is 4.
  for (int k = definition.startRecord; k < kTestRecords; ++k)
    if (std::find(definition.selected.begin(), definition.selected.end(), classOf(k)) !=
        definition.selected.end())
      ++ownSelected;
  const CORBA::ULong got = records.length();
  for (CORBA::ULong i = 0; i < got; ++i) {
    if (selectsAsWritten(definition.selected, records[i])) continue;
    reportNotSelected(records[i], results);
    fail(0);
  }
  // A record the selection wrongly took is the selector's failure; one it rightly took must be
  // the record written.
  for (CORBA::ULong i = 0; i < got && !failed(0); ++i) {
    if (asWritten(records[i], results)) continue;
    fail(1);
    break;
  }
  for (CORBA::ULong i = 0; i < got; ++i) {
    if (records[i].id >= from) continue;
    results << CLogMsg::ERR << "Records sequentially earlier than specified "
            << "currentId are included.\n";
    fail(1);
    break;
  }
  // An answer longer than the list cannot be its beginning, and testing the size first keeps
  // selected[i] within bounds in the loop.
  bool prefix = got <= selected.size();
  for (CORBA::ULong i = 0; prefix && i < got; ++i)
    prefix = records[i].id == log[selected[i]].id &&
             std::string(records[i].info.logData.in()) == log[selected[i]].info.logData.in();
  // For test #3, with howMany 5 and ownSelected 4, the answer must hold 4 or 5 records. A shorter
  // one misses records that were already in the log.
  if (!prefix || got < std::min(definition.howMany, ownSelected) || got > definition.howMany) {
    results << CLogMsg::ERR << "The " << got << " records returned are not the log's first "
            << "selected records from currentId.\n";
    fail(2);
  }
  if (howMany != got) {
    results << CLogMsg::ERR << "Wrong howMany returned.\n";
    fail(3);
  }
  // Short of howMany, the retrieval ran to the end of the log as it then was: currentId is the
  // next id then, past every selected record it did not return.
  if (got < definition.howMany && prefix) {
    // Suppose the last record returned has id 110 and the first selected one not returned has id
    // 115: currentId may then be 111 to 115, and no more than nextAfter, while 116 would skip
    // record 115. With an empty answer the lower limit is the start id.
    const CosLwLog::RecordId last = got == 0 ? from : records[got - 1].id + 1;
    const bool skipped = got < selected.size() && log[selected[got]].id < currentId;
    if (currentId < last || currentId > nextAfter || skipped) {
      results << CLogMsg::ERR << "Wrong currentId returned.\n";
      fail(3);
    }
  }
  return 0;
}

// True when a record in the answer matches the selection by its value but has an id that none of
// the test's records has. One such record is enough to send the caller to judgeAgainstLog.
bool LogRetrieveByTest::holdsOthers(const Classes& selected,
                                    const CosLwLog::LogRecordSequence& records) const {
  for (CORBA::ULong i = 0; i < records.length(); ++i) {
    // One the selection should not have taken is judged by the checks, not passed over here.
    if (!selects(selected, records[i])) continue;
    bool own = false;
    for (int k = 0; k < kTestRecords && !own; ++k) own = records[i].id == idOfTestRecord(k);
    if (!own) return true;
  }
  return false;
}

// Walks the test records from the row's start, passing over the classes not selected, and holds
// each one found against the next place in the answer. For test #3, places 0 to 3 stand for
// records 102, 103, 112 and 113. It fails no entry itself; the caller's narrower checks do that.
bool LogRetrieveByTest::recordSequenceMatches(int t, const CosLwLog::LogRecordSequence& records,
                                              CResultsString& results) {
  const Definition& definition = kDefinitions[t];
  const auto selected = [&](int k) {
    return std::find(definition.selected.begin(), definition.selected.end(), classOf(k)) !=
           definition.selected.end();
  };
  int k = definition.startRecord;
  for (CORBA::ULong place = 0; place < definition.expectedCount; ++place, ++k) {
    while (k < kTestRecords && !selected(k)) ++k;
    // Reached only if expectedCount is larger than the number of selected records from the start
    // on, so kDefinitions and kClassOf disagree and the answer is not to blame.
    if (k >= kTestRecords) {
      results << CLogMsg::ERR << "Internal Kivo processing error.\n";
      return false;
    }
    if (place >= records.length()) return false;
    const CosLwLog::LogRecord& record = records[place];
    const CosLwLog::RecordId expectedId = idOfTestRecord(k);
    if (record.id != expectedId) {
      results << CLogMsg::WRN << "Expecting record " << place + 1 << " to be id " << expectedId
              << ", but it is " << record.id << ".\n";
      return false;
    }
    CosLwLog::ProducerLogRecord expected;
    recordValues(k, expected);
    bool same = true;
    const auto compare = [&](const char* field, const std::string& want, const std::string& got) {
      if (want == got) return;
      results << CLogMsg::DBG << "Record " << record.id << " " << field
              << " doesn't match.  Expecting " << want << " , retrieved " << got << ".\n";
      same = false;
    };
    compare("ProducerId", expected.producerId.in(), record.info.producerId.in());
    compare("ProducerName", expected.producerName.in(), record.info.producerName.in());
    compare("Level", std::to_string(expected.level), std::to_string(record.info.level));
    compare("LogData", expected.logData.in(), record.info.logData.in());
    if (!same) return false;
  }
  return true;
}

// Judges by position in the read-back rather than by comparing ids, through a map from each test
// record's id to its position. An id not in the map is reported as invalid. Either fault fails
// entry 1 and ends the check at the first record concerned.
uint32_t LogRetrieveByTest::verifyAfterCurrentId(int t, const CosLwLog::LogRecordSequence& records,
                                                 CResultsString& results) {
  results << CLogMsg::INF << "Validating candidate records begin with the "
          << "record specified by the currentId parameter...\n";
  std::map<CosLwLog::RecordId, std::size_t> positionOfId;
  for (int k = 0; k < kTestRecords; ++k)
    positionOfId[idOfTestRecord(k)] = testRecordPositions_[static_cast<std::size_t>(k)];
  const std::size_t begin =
      testRecordPositions_[static_cast<std::size_t>(kDefinitions[t].startRecord)];
  for (CORBA::ULong i = 0; i < records.length(); ++i) {
    const auto found = positionOfId.find(records[i].id);
    if (found == positionOfId.end()) {
      results << CLogMsg::ERR << "Invalid id in record - " << records[i].id << ".\n";
    } else if (found->second < begin) {
      results << CLogMsg::ERR << "Records sequentially earlier than specified "
              << "currentId are included.\n";
      results << CLogMsg::DBG << "currentId was " << logRecordIds_[begin] << ", record id is "
              << records[i].id << ".\n";
    } else {
      continue;
    }
    fail(1);
    return member_.wrongCode;
  }
  results << CLogMsg::INF << "Records are valid.  " << requirement(1) << "\n";
  return 0;
}

// Stops at the first record the selection should not have brought, unlike judgeAgainstLog, which
// reports each of them.
uint32_t LogRetrieveByTest::verifySelection(int t, const CosLwLog::LogRecordSequence& records,
                                            CResultsString& results) {
  results << CLogMsg::INF << "Validating records correspond to the supplied " << member_.selected
          << "...\n";
  for (CORBA::ULong i = 0; i < records.length(); ++i) {
    if (selectsAsWritten(kDefinitions[t].selected, records[i])) continue;
    reportNotSelected(records[i], results);
    fail(0);
    return member_.wrongCode;
  }
  results << CLogMsg::INF << "Records are valid.  " << requirement(0) << "\n";
  return 0;
}

uint32_t LogRetrieveByTest::verifyAsWritten(const CosLwLog::LogRecordSequence& records,
                                            CResultsString& results) {
  results << CLogMsg::INF << "Validating records carry the values they were written with...\n";
  for (CORBA::ULong i = 0; i < records.length(); ++i) {
    if (asWritten(records[i], results)) continue;
    fail(1);
    return member_.wrongCode;
  }
  results << CLogMsg::INF << "Records are valid.  " << requirement(1) << "\n";
  return 0;
}

bool LogRetrieveByTest::asWritten(const CosLwLog::LogRecord& record,
                                  CResultsString& results) const {
  const int k = testRecordOf(record.id);
  // What another producer wrote is unknown here, so its record is not counted as altered.
  if (k < 0) return true;
  CosLwLog::ProducerLogRecord written;
  recordValues(k, written);
  bool same = true;
  const auto compare = [&](const char* field, const std::string& want, const std::string& got) {
    if (want == got) return;
    results << CLogMsg::ERR << "Record " << record.id << " was written with " << field << " "
            << want << "; the answer gives it " << got << ".\n";
    same = false;
  };
  compare("ProducerId", written.producerId.in(), record.info.producerId.in());
  compare("ProducerName", written.producerName.in(), record.info.producerName.in());
  compare("Level", std::to_string(written.level), std::to_string(record.info.level));
  compare("LogData", written.logData.in(), record.info.logData.in());
  return same;
}

// Decides entry 4: starting at the id the next record will get, the operation must return no
// records, set howMany to 0 and leave currentId as passed. This holds only while that id is still
// free, so a moved currentId is held against a fresh read of the next id before it is judged.
uint32_t LogRetrieveByTest::executeNextRecordTest(CResultsString& results) {
  results << CLogMsg::INF << "\nExecuting test with currentId equal to next "
          << "record to be written...\n";
  for (int attempt = 1;; ++attempt) {
    CosLwLog::RecordId currentId = 0;
    if (const uint32_t read = nextRecordIdPastTestRecords(currentId, results)) return read;
    const CosLwLog::RecordId passed = currentId;
    printParameters(0, currentId, results);
    CORBA::ULong howMany = kDefinitions[0].howMany;
    CosLwLog::LogRecordSequence_var records;
    if (const uint32_t called =
            callOperation(kDefinitions[0].selected, currentId, howMany, records, {4}, results))
      return called;
    // Another producer's record may have taken the id meanwhile: it is no longer the next one.
    CosLwLog::RecordId next = passed;
    // If currentId came back unchanged, the log is not asked again. If it moved and the next id
    // did too, the attempt does not count and is made again, up to three in all.
    if (currentId != passed && nextRecordIdPastTestRecords(next, results) == 0 &&
        next != passed) {
      if (attempt == kAttempts) {
        results << CLogMsg::ERR << "Other producers wrote into the log in each of " << kAttempts
                << " attempts; the retrieval from the next record's id is not judged.\n";
        return Codes::kTestSetUpFailed;
      }
      results << CLogMsg::WRN << "Another producer wrote meanwhile; the test is made again.\n";
      continue;
    }
    return checkNothingReturned(4, passed, currentId, howMany, records, results);
  }
}

// An id past the next one to be written must give currentId 0, howMany 0 and no records, which is
// entry 5. Other producers may reach the candidate meanwhile; then the next higher id is tried,
// until an answer can be judged or the attempts run out.
uint32_t LogRetrieveByTest::executeInvalidIdTest(CResultsString& results) {
  results << CLogMsg::INF << "\nExecuting test with non-existent currentId that "
          << "is not equal to the next record to be written...\n";
  const Definition& definition = kDefinitions[member_.invalidIdTest - 1];
  CosLwLog::RecordId candidate = 0;
  if (const uint32_t read = nextRecordIdPastTestRecords(candidate, results)) return read;
  for (CORBA::ULongLong attempts = 0;;) {
    // The candidate starts at the next id, so the first one tried is one past it. On overflow 0 is
    // left out, since 0 is also the value expected back: after the largest id comes 1.
    if (++candidate == 0) ++candidate;
    results << CLogMsg::INF << "Using currentId value " << candidate << ".\n";
    CosLwLog::RecordId currentId = candidate;
    CORBA::ULong howMany = definition.howMany;
    CosLwLog::LogRecordSequence_var records;
    if (const uint32_t called =
            callOperation(definition.selected, currentId, howMany, records, {5}, results))
      return called;
    results << CLogMsg::DBG << "Returned currentId = " << currentId
            << ", Returned howMany = " << howMany << "\n";
    if (currentId == 0 && howMany == 0)
      return checkNothingReturned(5, 0, currentId, howMany, records, results);
    // Only another producer's record, written since the id was read, lets the candidate name a
    // record; one that still lies at or past the log's next id names none.
    CosLwLog::RecordId next = 0;
    if (const uint32_t read = nextRecordIdPastTestRecords(next, results)) return read;
    // If the next id is 500 and the candidate 501, no record has that id and the wrong answer is
    // failed. If the next id has reached 502, the candidate may name a record and another is
    // tried.
    if (next <= candidate) {
      results << CLogMsg::ERR << "currentId " << candidate << " names no record of the log, whose "
              << "next record's id is " << next << ", yet " << member_.operation
              << " answered currentId " << currentId << " and howMany " << howMany << ".\n";
      fail(5);
      return member_.wrongCode;
    }
    CORBA::ULongLong count = 0;
    if (const uint32_t counted = getNumRecords(count, results)) return counted;
    // The limit follows the size of the log as counted in this round: with 120 records, 130 misses
    // are allowed and the 131st fails the entry.
    if (++attempts > count + 10) {
      results << CLogMsg::DBG << "Stopping after " << attempts << " attempts.\n";
      results << CLogMsg::ERR << "Failed to find currentId value that resulted "
              << "in currentId = 0 and howMany = 0.\n";
      fail(5);
      return member_.wrongCode;
    }
  }
}

// Decides entry 5 on a log just cleared. An answer that is not empty has three possible causes,
// looked at in this order: the clear was not carried out, another producer wrote, or the operation
// is wrong. Only the last fails the entry for its answer.
uint32_t LogRetrieveByTest::executeEmptyLogTest(CResultsString& results) {
  results << CLogMsg::INF << "\nExecuting test with currentId equal to next "
          << "record to be written and an empty log...\n";
  for (int attempt = 1;; ++attempt) {
    VerdictBasis clearCall;
    {
      // The watch is to cover just the clear, so its block ends before the next call; the calls it
      // saw are kept as the basis for a verdict on clear_log.
      const CommunicationWatch clearing;
      if (const uint32_t cleared = clearLog(results)) {
        results << CLogMsg::ERR << "clear_log failed.\n";
        return cleared;
      }
      clearCall = clearing.calls();
    }
    // The test wrote nothing since the clear, and the log showed every record it wrote before:
    // there is nothing to wait for. Read at once, the log is likeliest still empty when other
    // producers write into it.
    LogDelay::Search search = searchOfNewRecords();
    search.skipWait();
    CosLwLog::RecordId currentId = 0;
    const CommunicationWatch idRead;
    if (const uint32_t read = nextRecordId(currentId, results)) return read;
    // On an empty log every id names no record, and the answer asked is the same.
    setApart(idRead.calls());
    printParameters(0, currentId, results);
    CORBA::ULong howMany = kDefinitions[0].howMany;
    CosLwLog::LogRecordSequence_var records;
    if (const uint32_t called =
            callOperation(kDefinitions[0].selected, currentId, howMany, records, {5}, results))
      return called;
    // A log another producer wrote into since the clear is not empty.
    const bool nothing = currentId == 0 && howMany == 0 &&
                         (records.operator->() == nullptr || records->length() == 0);
    // A clear the log did not carry out is no other producer's doing.
    if (!nothing)
      if (const uint32_t kept = checkTestRecordsCleared(clearCall, results)) return kept;
    if (!nothing && othersWrote({}, results)) {
      if (attempt == kAttempts) {
        results << CLogMsg::WRN << "The log held records after each clear; the retrieval from an "
                << "empty log is not judged.\n";
        return Codes::kTestSetUpFailed;
      }
      results << CLogMsg::WRN << "Another producer wrote meanwhile; the test is made again.\n";
      continue;
    }
    // Not final yet: if the check below finds the test's first record still there, it withdraws
    // entry 5 and its status is returned instead of this one.
    const uint32_t judged = checkNothingReturned(5, 0, currentId, howMany, records, results);
    // Looked at after the retrieval is judged, so that a look the log leaves unanswered takes
    // nothing from it.
    if (const uint32_t kept = checkTestRecordsCleared(clearCall, results)) return kept;
    return judged;
  }
}

// Asks for one record from the id of test record 0 and looks at what comes back. The log data
// identifies it, since a record of another producer may be returned instead. The result is 0 when
// the test's record is gone; if it is still there, entry 5 is withdrawn and the failure is
// reported against clear_log.
uint32_t LogRetrieveByTest::checkTestRecordsCleared(const VerdictBasis& clearCall,
                                                    CResultsString& results) {
  const CommunicationWatch look;
  CosLwLog::RecordId id = idOfTestRecord(0);
  CORBA::ULong howMany = 1;
  CosLwLog::LogRecordSequence_var records;
  if (const uint32_t read = retrieveRecords(id, howMany, records, results)) return read;
  // Only a clear the log did not carry out shows in it: the empty log's checks do not rest on it.
  setApart(look.calls());
  CosLwLog::ProducerLogRecord first;
  recordValues(0, first);
  if (records.operator->() == nullptr || records->length() == 0 ||
      std::string(records[0].info.logData.in()) != first.logData.in())
    return 0;
  undecide(5);
  results << CLogMsg::ERR << "clear_log returned, yet the log still holds the test's first "
          << "record (id " << records[0].id << "); the retrieval from an empty log is not "
          << "judged.\n";
  VerdictBasis basis = clearCall;
  basis.add(look.calls());
  CallJudgement::report(results, requirementOf("clear_log"),
                        CallJudgement::Verdict::Failed.restsOn(basis),
                        CLogMsg::SECONDARY_REQUIREMENT);
  return Codes::kRecordsAfterClear;
}

// All three outputs are checked even after one has failed. expectedId is 0 for an invalid id or an
// empty log; in the next-record case it is the id passed, as currentId must stay unchanged.
uint32_t LogRetrieveByTest::checkNothingReturned(std::size_t entry, CosLwLog::RecordId expectedId,
                                                 CosLwLog::RecordId currentId, CORBA::ULong howMany,
                                                 const CosLwLog::LogRecordSequence_var& records,
                                                 CResultsString& results) {
  uint32_t status = 0;
  if (currentId == expectedId) {
    results << CLogMsg::INF
            << (expectedId == 0 ? "Returned currentId is 0 as expected. "
                                : "Returned currentId is unchanged as expected. ")
            << requirement(entry) << "\n";
  } else {
    results << CLogMsg::ERR << "Returned currentId is not expected value.\n"
            << "Expecting " << expectedId << ", returned " << currentId << ".\n";
    fail(entry);
    status = member_.wrongCode;
  }
  if (howMany == 0) {
    results << CLogMsg::INF << "Returned howMany is 0 as expected. " << requirement(entry) << "\n";
  } else {
    results << CLogMsg::ERR << "Returned howMany is not 0 as expected.\n"
            << "Returned value is " << howMany << ".\n";
    fail(entry);
    status = member_.wrongCode;
  }
  // A null sequence counts as zero records and is not read through.
  const CORBA::ULong returned = records.operator->() ? records->length() : 0;
  if (returned == 0) {
    results << CLogMsg::INF << "Returned record sequence is empty as expected. "
            << requirement(entry) << "\n";
  } else {
    results << CLogMsg::ERR << "Returned record sequence is not empty as expected.\n"
            << "Returned number of records is " << returned << ".\n";
    fail(entry);
    status = member_.wrongCode;
  }
  if (!failed(entry)) {
    results << CLogMsg::INF << "Test successful.\n";
    pass(entry);
  }
  return status;
}

// Calls the subclass's operation and sorts a failure into two kinds. If the log did not answer,
// the status goes back unchanged and no entry is touched; if it answered with an error, the
// entries listed in judged are failed and the operation's own failure code is returned. Checking
// the records is left to the caller.
uint32_t LogRetrieveByTest::callOperation(const Classes& classes, CosLwLog::RecordId& currentId,
                                          CORBA::ULong& howMany,
                                          CosLwLog::LogRecordSequence_var& records,
                                          std::initializer_list<std::size_t> judged,
                                          CResultsString& results) {
  results << CLogMsg::INF << "Calling " << member_.operation << "...\n";
  const uint32_t status = retrieveBy(classes, currentId, howMany, records, results);
  if (status == 0) return 0;
  results << CLogMsg::ERR << member_.operation << " failed.\n";
  if (!logAnswered(status)) return status;
  for (const std::size_t entry : judged) fail(entry);
  return member_.failedCode;
}

// Holds the next id against what is already known: it must be higher than the ids of all 120 test
// records. If the highest is 620, 621 is accepted and 620 is not. The empty-log step uses
// nextRecordId directly, as the answer it expects does not depend on the id passed.
uint32_t LogRetrieveByTest::nextRecordIdPastTestRecords(CosLwLog::RecordId& id,
                                                        CResultsString& results) {
  const CommunicationWatch read;
  if (const uint32_t status = nextRecordId(id, results)) return status;
  CosLwLog::RecordId lastOwn = 0;
  for (int k = 0; k < kTestRecords; ++k) lastOwn = std::max(lastOwn, idOfTestRecord(k));
  if (id > lastOwn) return 0;
  results << CLogMsg::ERR << "get_record_id_from_time gave " << id << " for the next record's "
          << "id, yet the test's record of id " << lastOwn << " was written and read back before.\n";
  CallJudgement::report(results, "OE0700-C201", CallJudgement::Verdict::Failed.restsOn(read),
                        CLogMsg::SECONDARY_REQUIREMENT);
  return Codes::kNextRecordIdNotBorneOut;
}

uint32_t LogRetrieveByTest::nextRecordId(CosLwLog::RecordId& id, CResultsString& results) {
  if (const uint32_t read = getLastRecordId(id, results)) {
    results << CLogMsg::ERR << "Unable to get the id of the next record "
            << "to be written.\n";
    return read;
  }
  results << CLogMsg::DBG << "Id of next record to be written is " << id << ".\n";
  return 0;
}

// howMany is printed from row t and not from the call, so the caller must pass the row it takes
// its howMany from; the next-record and empty-log steps both use row 0.
void LogRetrieveByTest::printParameters(int t, CosLwLog::RecordId currentId,
                                        CResultsString& results) {
  results << CLogMsg::DBG << "Test Parameters:\n"
          << "    currentId = " << currentId << "\n"
          << "    howMany = " << kDefinitions[t].howMany << "\n"
          << "    valueList = \n";
  printValues(kDefinitions[t].selected, results);
}

// With a null heading only the values are printed; validateTestRecords does this after printing
// its own heading with id and time.
void LogRetrieveByTest::printRecord(const char* heading, int number,
                                    const CosLwLog::ProducerLogRecord& record,
                                    CResultsString& results) const {
  if (heading) results << CLogMsg::DBG << heading << number << "\n";
  results << CLogMsg::DBG << "    ProducerId   = " << record.producerId.in() << "\n"
          << "    ProducerName = " << record.producerName.in() << "\n"
          << "    Level        = " << logLevelToString(record.level) << " (" << record.level
          << ")\n"
          << "    LogData      = " << record.logData.in() << "\n";
}
