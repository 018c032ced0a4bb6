/*
 * Runs the staged test of record writing that its variants share: they supply the producers of
 * each set, the write call and the verdicts on a full log. After the log is cleared and sized,
 * numbered sets are written and read back one by one, then the HALT and WRAP stages follow, with
 * ids and order checked again after each stage. The running testRecordCount ties it together:
 * expected records are rebuilt from set, slot and number instead of being stored, so the count may
 * advance only once a set has been validated.
 */
#include "Log/LogWriteTest.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "CResultsString.h"
#include "wrappers/LogStatusTable.h"
#include "Utils/ResultsPrintUtils.h"
#include "Utils/TraceScope.h"

namespace {

using Codes = LogStatusTable;

// How far a record's time stamp, with the operator's time difference, may lie from its writing.
constexpr long kTimeTolerance = 120;

}  // namespace

LogWriteTest::LogWriteTest(const char* className, const char* testName,
                           std::vector<std::string> requirements, Variant variant)
    : StagedLogTest(className, {testName, "1.2.0", "Oct, 2007"}, std::move(requirements)),
      variant(variant) {
  // The format without its "%06d".
  const std::string format = variant.logDataFormat;
  // The format must end in exactly those four characters. For "Kivo write_record Test message
  // #%06d" the prefix keeps everything up to and including the "#", so the number starts right
  // behind it in testRecordNumber.
  prefix_ = format.substr(0, format.size() - 4);
}

// The result depends only on the arguments and the variant, so calling this again with the same
// set, slot and number gives the values that were written. A negative set or a slot beyond the set
// gives producer 0, which the sets themselves do not use.
void LogWriteTest::buildSetRecord(int set, int slot, CORBA::ULongLong number,
                                  CosLwLog::ProducerLogRecord& record) const {
  const std::vector<int> producers = producersOf(set < 0 ? 0 : set);
  const int producer =
      set < 0 || slot < 0 || slot >= static_cast<int>(producers.size()) ? 0 : producers[slot];
  char text[96];
  std::snprintf(text, sizeof text, "DCE:12345678-3001-1000-8000-00A0C9E780D%d", producer);
  // The cast matters: a CORBA string member copies a const char* but takes ownership of a plain
  // char*, so without it the member would later free this stack buffer. It also lets the buffer be
  // reused for the next field.
  record.producerId = static_cast<const char*>(text);
  std::snprintf(text, sizeof text, "Kivo Test Producer #%02d", producer);
  record.producerName = static_cast<const char*>(text);
  record.level = 10;
  // The mask and cast bring the 64-bit number to the int that "%06d" needs. Number 7 becomes
  // "#000007"; numbers above 999999 simply take more digits.
  std::snprintf(text, sizeof text, variant.logDataFormat, static_cast<int>(number & 0xFFFFFFFFu));
  record.logData = static_cast<const char*>(text);
}

// Hands out the next single record, with the producer of set 0, slot 0. Each call uses up a
// number, so callers that write such records move the numbering on, and it must be reset where a
// stage expects to start at 1.
void LogWriteTest::buildTestRecordValues(std::string& recordProducerId,
                                         std::string& recordProducerName, CosLwLog::LogLevel& level,
                                         std::string& logData, CResultsString& /*results*/) {
  CosLwLog::ProducerLogRecord record;
  buildSetRecord(0, 0, testRecordCount + 1, record);
  ++testRecordCount;
  recordProducerId = record.producerId.in();
  recordProducerName = record.producerName.in();
  level = record.level;
  logData = record.logData.in();
}

CORBA::ULongLong LogWriteTest::getDesiredMaxSize(CORBA::ULongLong sizeOfOneRecord) {
  return variant.roomInRecords * sizeOfOneRecord;
}

// Forgetting recordSize makes the next fill measure it again, so a size from an earlier run is not
// carried over to this one.
void LogWriteTest::initializeTest(CResultsString& results) {
  StagedLogTest::initializeTest(results);
  testRecordCount = recordSize = 0;
}

// Gives the texts by which the wait recognizes the set in the log. It numbers from testRecordCount
// + 1 like writeTestSet, so it must be called before the count is moved past the set.
std::vector<std::string> LogWriteTest::setTexts(int set, const SetWritten& setWritten) const {
  std::vector<std::string> texts;
  for (CORBA::ULongLong slot = 0; slot < setWritten.written; ++slot) {
    CosLwLog::ProducerLogRecord record;
    buildSetRecord(set, static_cast<int>(slot), testRecordCount + 1 + slot, record);
    texts.emplace_back(record.logData.in());
  }
  return texts;
}

// The parameters are read in sequence: those of the log first, then the time difference, and last
// the check that nothing follows. Changing the order of the calls would change which value each
// one gets.
uint32_t LogWriteTest::validateParams(char* params, CResultsString& results) {
  results << CLogMsg::DBG << "Validating input parameters...\n";
  if (const uint32_t status = readLogParameters(params, kStagedLines, parameters, results, true))
    return status;
  // A difference behind the station's clock is negative: the field wraps as the getter reads it.
  uint32_t difference = 0;
  if (const uint32_t status = getIntegerParameter(&difference, nullptr)) {
    results << CLogMsg::ERR << "Failed to get Time Difference parameter.\n";
    return status;
  }
  // Reads the wrapped field as signed again: 4294967236 becomes -60, a difference of one minute
  // behind.
  timeDifference = static_cast<int32_t>(difference);
  if (const uint32_t status = checkNoMoreParameters(kStagedLines, results)) return status;
  results << CLogMsg::DBG << "Validation of input parameters complete.\n";
  return 0;
}

// The log is cleared twice: first so that old records do not take part in the sizing, then to
// remove what the sizing itself may have written.
uint32_t LogWriteTest::setupLogForTest(CResultsString& results) {
  const TraceScope trace(std::string(className) + "::setupLogForTest", __FILE__, __LINE__, results);
  results << CLogMsg::DBG << "Setting up log for this test...\n";
  results << CLogMsg::INF << "Clearing pre-existing Log Records...\n";
  if (const uint32_t cleared = clearLog(results)) {
    results << CLogMsg::ERR << "clear_log failed.\n";
    return cleared;
  }
  if (const uint32_t room = ensureMaxSizeLargeEnough(results)) return room;
  // Sizing may have used up numbers through buildTestRecordValues. The first record of the general
  // stage must be number 1, because the order check after it insists on that.
  testRecordCount = 0;
  results << CLogMsg::DBG << variant.setUpClearLine;
  if (const uint32_t cleared = clearLog(results)) {
    results << CLogMsg::ERR << "clear_log failed.\n";
    return cleared;
  }
  results << CLogMsg::DBG << "Set up of log for this test complete.\n";
  return 0;
}

// The stages build on each other and the first failing status ends the run. Indexes 3 and 4 get
// their pass only at the end, since each stage can still refute them, or when a full-log stage
// could not be set up.
uint32_t LogWriteTest::performTests(CResultsString& results) {
  const TraceScope trace(std::string(className) + "::performTests", __FILE__, __LINE__, results);
  if (const uint32_t status = executeWriteTest(results)) return status;
  if (const uint32_t status = validateUniqueIds(results)) return status;
  // The general stage loses no records, so the numbers must start at 1 and run without a gap.
  if (const uint32_t status = validateOrder(true, false, results)) return status;
  // A full-log step that could not be set up (a record's size not measured, the fill disturbed)
  // judges nothing of it; the ids and the order are judged on the records written until then.
  const auto unlessNotSetUp = [this](uint32_t status) {
    if (status == Codes::kTestSetUpFailed) {
      pass(3);
      pass(4);
    }
    return status;
  };
  if (const uint32_t status = executeHaltTest(results)) return unlessNotSetUp(status);
  if (const uint32_t status = validateUniqueIds(results)) return status;
  // Records refused by a full HALT log have used up their numbers, so gaps are allowed from here
  // on, but the oldest record must still be number 1.
  if (const uint32_t status = validateOrder(true, true, results)) return status;
  if (const uint32_t status = executeWrapTest(results)) return unlessNotSetUp(status);
  if (const uint32_t status = validateUniqueIds(results)) return status;
  // Unique ids are now confirmed after all three stages. The pass is given before the order check,
  // so a failure there does not take it away.
  pass(3);
  // Wrapping overwrites the oldest records, so the sequence may begin at any number.
  if (const uint32_t status = validateOrder(false, true, results)) return status;
  pass(4);
  return 0;
}

// Marks the log, builds the set and writes it, leaving in setWritten what the later checks need.
// The entry argument is the index to fail if the write is refused. testRecordCount is left alone,
// because the caller still needs the old value to rebuild the set.
uint32_t LogWriteTest::writeTestSet(int set, std::size_t entry, SetWritten& setWritten,
                                    CResultsString& results) {
  {
    // The count and the next id are taken together: a record another producer writes between the
    // two would be counted but lie before the id. No wait when the log showed the last set.
    LogDelay::Search search = searchOfNewRecords();
    if (lastSetShown) search.skipWait();
    // The shortcut holds for one set only: it is used up here, and executeWriteTest grants it anew
    // once the next set has been seen.
    lastSetShown = false;
    Mark mark;
    if (const uint32_t read = markLog(mark, results, false)) {
      results << CLogMsg::ERR << "Unable to get the id of the next record "
              << "to be written.\n";
      return read;
    }
    setWritten.countBefore = mark.count;
    setWritten.nextId = mark.nextId;
    // Remembers how many records the mark may have missed, so that validateTestSet can widen its
    // reading window by that number.
    setWritten.unsettled = mark.unsettled;
  }
  results << CLogMsg::INF << variant.writingLine;
  const std::vector<int> producers = producersOf(set);
  CosLwLog::ProducerLogRecordSequence records;
  records.length(static_cast<CORBA::ULong>(producers.size()));
  for (CORBA::ULong slot = 0; slot < records.length(); ++slot) {
    const CORBA::ULongLong number = testRecordCount + 1 + slot;
    buildSetRecord(set, static_cast<int>(slot), number, records[slot]);
    results << CLogMsg::DBG << "Test Record #" << number << "\n"
            << "    ProducerId   = " << records[slot].producerId.in() << "\n"
            << "    ProducerName = " << records[slot].producerName.in() << "\n"
            << "    Level        =  " << logLevelToString(records[slot].level) << "\n"
            << "    LogData      =  " << records[slot].logData.in() << "\n";
  }
  // Set before the write, so the number attempted is known even when the call fails.
  setWritten.written = records.length();
  if (const uint32_t written = writeSet(records, results)) {
    results << CLogMsg::ERR << variant.operation << " failed.\n";
    fail(entry, written);
    return written;
  }
  // Taken as soon as the write has returned, because timeIsCurrent measures the records' stamps
  // against this moment.
  setWritten.writeTime = static_cast<long>(std::time(nullptr));
  return 0;
}

// Other producers may write too, so growth beyond the set is accepted and only a shortfall fails.
// With 10 records before and a set of 3, a count of 12 fails while 13 and 14 pass. The failure is
// only returned here; the caller records it.
uint32_t LogWriteTest::checkIncrease(SetWritten& setWritten, CResultsString& results) {
  CORBA::ULongLong countAfter = 0;
  if (const uint32_t read = getNumRecords(countAfter, results)) {
    results << CLogMsg::ERR << "get_n_records failed.\n";
    return read;
  }
  setWritten.increase = countAfter - setWritten.countBefore;
  if (countAfter < setWritten.countBefore + setWritten.written) {
    results << CLogMsg::ERR << "Increase in records less than expected.\n";
    results << CLogMsg::DBG << "Expecting at least" << setWritten.written << ", but increased by "
            << setWritten.increase << ".\n";
    return variant.incorrectCode;
  }
  return 0;
}

// Reads the records written since the mark and matches them with the set, ignoring foreign ones.
// Faults in the retrieval are sorted out first, so that they are not blamed on the write. The
// matching loop goes on after a bad record to report the others too, and the status returned is
// that of the last fault found.
uint32_t LogWriteTest::validateTestSet(int set, const SetWritten& setWritten,
                                       CResultsString& results) {
  results << CLogMsg::INF << variant.validatingLine;
  CosLwLog::RecordId currentId = setWritten.nextId;
  // An unsteady mark leaves up to that many of the increase's records behind the window the
  // increase alone spans: the window is widened by as many, and the set looked for in it.
  CORBA::ULong howMany = static_cast<CORBA::ULong>(setWritten.increase + setWritten.unsettled);
  // The number asked for is kept apart because howMany is handed to the retrieval, while the check
  // of the answer needs the original request.
  const CORBA::ULong asked = howMany;
  CosLwLog::LogRecordSequence_var records;
  const CommunicationWatch retrieval;
  if (const uint32_t read = retrieveRecords(currentId, howMany, records, results)) {
    results << CLogMsg::ERR << "retrieve_records failed.\n";
    return read;
  }
  // The pointer inside the _var is tested before it is dereferenced, since length() on an empty
  // one would not be valid.
  if (records.operator->() == nullptr || records->length() == 0) {
    results << CLogMsg::ERR << "No records were retrieved.\n";
    // The next record id is checked again before the write is blamed: if that id was wrong, the
    // window was wrong too, and its status takes precedence.
    if (const uint32_t mark = recheckNextRecordId(results)) return mark;
    fail(0);
    return variant.incorrectCode;
  }
  // The mark's id names the first record written since, the set's or another producer's: an
  // answer that begins elsewhere or repeats a record is the retrieval's fault, and shows nothing
  // of what the write stored.
  if (const char* wrong = retrievalAnswerWrong(records.in(), setWritten.nextId, asked, results)) {
    if (const uint32_t mark = recheckNextRecordId(results)) return mark;
    reportJudged(wrong, CallJudgement::Verdict::Failed.restsOn(retrieval.calls()), results,
                 CLogMsg::SECONDARY_REQUIREMENT);
    return Codes::kRetrieveRecordsFailed;
  }
  // With an increase of 3 and 1 unsettled record, 4 are asked for and either 3 or 4 are accepted.
  // Without unsettled records the count must match exactly.
  if (records->length() < setWritten.increase ||
      records->length() > setWritten.increase + setWritten.unsettled) {
    results << CLogMsg::ERR << "Unexpected count of records from retrieve_records.\n";
    results << CLogMsg::DBG << "Expecting " << setWritten.increase << " but retrieved "
            << records->length() << ".\n";
    if (const uint32_t mark = recheckNextRecordId(results)) return mark;
    fail(0);
    return variant.incorrectCode;
  }
  // The set's records by their values, in any order: their order is the order check's to judge.
  std::vector<CosLwLog::ProducerLogRecord> expected(setWritten.written);
  for (CORBA::ULongLong k = 0; k < setWritten.written; ++k)
    buildSetRecord(set, static_cast<int>(k), testRecordCount + 1 + k, expected[k]);
  // Marks the expected records already matched, so that a record returned twice cannot stand in
  // for two of the set.
  std::vector<bool> found(expected.size(), false);
  uint32_t status = 0;
  CORBA::ULongLong matched = 0;
  // The place among the set's records of the next record retrieved; records of other producers
  // take none.
  std::size_t place = 0;
  // Stops once the whole set is matched, so records of other producers behind it are not examined.
  for (CORBA::ULong i = 0; i < records->length() && matched < setWritten.written; ++i) {
    const CosLwLog::LogRecord& record = records[i];
    results << CLogMsg::DBG << record << "\n";
    std::size_t at = 0;
    while (at < expected.size() &&
           (found[at] || std::string(expected[at].logData.in()) != record.info.logData.in()))
      ++at;
    // Compared with the record of the same text, else with the one written at its place, else
    // (that one already found) with the first one still missing.
    if (at == expected.size())
      at = place < expected.size() && !found[place]
               ? place
               : static_cast<std::size_t>(std::find(found.begin(), found.end(), false) -
                                          found.begin());
    // The index is valid here: the loop runs only while a record is unmatched, so the search for a
    // false entry finds one. If the first of three records matched and the second comes back with
    // a damaged text, place is 1 and it is compared with the second expected record.
    const CosLwLog::ProducerLogRecord& wanted = expected[at];
    const bool sameId = std::string(wanted.producerId.in()) == record.info.producerId.in();
    const bool sameName = std::string(wanted.producerName.in()) == record.info.producerName.in();
    const bool sameLevel = wanted.level == record.info.level;
    const bool sameData = std::string(wanted.logData.in()) == record.info.logData.in();
    if (sameId && sameName && sameLevel && sameData) {
      results << CLogMsg::DBG << "Record is a match.\n";
      found[at] = true;
      // A record with matching values counts as found even if its time is off; otherwise it would
      // also be reported as missing.
      ++matched;
      if (!timeIsCurrent(record, setWritten.writeTime, results))
        status = Codes::kRecordTimeNotCurrent;
    } else if (!isTestProducer(record.info.producerId.in()) ||
               (!sameId && !sameName && !sameLevel && !sameData)) {
      results << CLogMsg::DBG << "Record is a non-match, ignore it "
              << "as possibly from outside source.\n";
      // Skips the increase of place at the end of the loop, so a foreign record between two of the
      // set does not shift the comparison of those after it.
      continue;
    } else if (const long number = testRecordNumber(record.info.logData.in());
               number >= 0 && !sameData && isWholeTestRecord(record.info.logData.in(), number) &&
               static_cast<CORBA::ULongLong>(number) != testRecordCount + 1 + at) {
      // Another of the test's records, whole, where this set's was to be: values and place are
      // right for that record, so this is no partial match of it.
      results << CLogMsg::ERR << "Retrieved test record #" << number << " where record #"
              << testRecordCount + 1 + at << " was expected: a record of another set, late or "
              << "out of its place.\n";
      // With testRecordCount at 10 and the second record of the set expected, number 12 is wanted;
      // a complete record number 9 in its stead ends up here and is reported as misplaced, not as
      // damaged.
      fail(0);
      status = variant.incorrectCode;
    } else {
      results << CLogMsg::ERR << "retrieve_records answered record id " << record.id
              << " with values other than those " << variant.operation << " wrote.\n";
      results << CLogMsg::ERR << "Partial matching data for retrieved "
              << "record.\n"
              << "ProducerId = " << record.info.producerId.in() << " expecting "
              << wanted.producerId.in() << "\n"
              << "ProducerName = " << record.info.producerName.in() << " expecting "
              << wanted.producerName.in() << "\n"
              << "Level = " << record.info.level << " expecting " << wanted.level << "\n"
              << "LogData = " << record.info.logData.in() << " expecting " << wanted.logData.in()
              << "\n";
      fail(0);
      status = variant.incorrectCode;
    }
    // Advances for damaged and misplaced test records as well as for matches, since each of them
    // takes up a position of the set.
    ++place;
  }
  // Looked at only without an earlier fault, because a damaged or misplaced record already
  // explains why one is missing.
  if (status == 0 && matched < setWritten.written) {
    // Records of other producers only: the set's own never landed.
    results << CLogMsg::ERR << "The records written were not among those retrieved.\n";
    fail(0);
    status = variant.incorrectCode;
  }
  if (status == 0) results << CLogMsg::INF << "Validation completed successfully.\n";
  return status;
}

// Adds the time difference to the record's stamp and compares the distance in either direction. A
// stamp of 1000 with a difference of -60 becomes 940, which lies 60 seconds from a write at 1000
// and passes. Exactly 120 seconds is still accepted, 121 is not.
bool LogWriteTest::timeIsCurrent(const CosLwLog::LogRecord& record, long writeTime,
                                 CResultsString& results) {
  const long adjusted = static_cast<long>(record.time.seconds) + timeDifference;
  const long difference = std::labs(adjusted - writeTime);
  if (difference <= kTimeTolerance) return true;
  results << CLogMsg::ERR << "Time stamp is outside the allowed "
          << "range (" << kTimeTolerance << " seconds) after accounting "
          << "for the machine time difference.\n";
  results << CLogMsg::DBG << "Time stamp is " << adjusted << " seconds.\n"
          << "Write time was " << writeTime << " seconds.\n"
          << "Machine time difference parameter is " << timeDifference << " seconds.\n"
          << "Adjusted time difference is " << difference << " seconds.\n";
  // Counted against index 3, which the id check also uses, so a wrong stamp and a duplicate id
  // fail the same requirement.
  fail(3);
  return false;
}

uint32_t LogWriteTest::executeWriteTest(CResultsString& results) {
  results << CLogMsg::INF << "\nTesting general " << variant.operation << " capabilities ("
          << requirement(0) << " " << requirement(3) << ")...\n\n";
  // Taken as the action already in force; the log is not asked. Sets 0 to 3 run under it, sets 4
  // to 7 under the other one, and so on in groups of four.
  CosLwLog::LogFullAction action = testFullAction;
  for (int set = 0; set < kFirstHaltSet; ++set) {
    SetWritten setWritten;
    if (const uint32_t written = writeTestSet(set, 0, setWritten, results)) return written;
    // The count after the write and the reading of the set are one search of the records written,
    // made as soon as the log holds them all.
    LogDelay::Search search = searchOfNewRecords();
    const Shown seen =
        waitUntilRecordsShown(search, results, setWritten.nextId, setTexts(set, setWritten),
                              setWritten.countBefore + setWritten.written);
    // Only a failed call ends the test here. If the wait merely ran out without showing the set,
    // the count and value checks below decide.
    if (seen.unanswered) {
      fail(0, seen.unanswered);
      return seen.unanswered;
    }
    if (const uint32_t increased = checkIncrease(setWritten, results)) {
      fail(0, increased);
      return increased;
    }
    // No fail call here, unlike after the steps above: validateTestSet has already recorded the
    // index that belongs to the fault it found.
    if (const uint32_t validated = validateTestSet(set, setWritten, results)) return validated;
    // Must come after the validation, which computes the expected numbers from the old count.
    // After sets of 3 and 2 records the count is 5, and the next set starts at number 6.
    testRecordCount += setWritten.written;
    // Withheld after each fourth set, because the change of the full action comes between that set
    // and the next mark.
    lastSetShown = seen.shown && set % 4 != 3;
    if (set % 4 == 3) {
      action = action == CosLwLog::WRAP ? CosLwLog::HALT : CosLwLog::WRAP;
      results << CLogMsg::DBG << "Setting Log Full Action to " << action << "...\n";
      // Created before the call it observes, so that the verdict in checkFullActionSet can rest on
      // the calls made while switching.
      const CommunicationWatch switching;
      if (const uint32_t switched = setLogFullAction(action, results)) {
        results << CLogMsg::ERR << "set_log_full_action failed.\n";
        return switched;
      }
      if (const uint32_t shown = checkFullActionSet(action, switching, results)) return shown;
    }
  }
  pass(0);
  results << CLogMsg::INF << "\nGeneral " << variant.operation << " testing complete.\n";
  return 0;
}

uint32_t LogWriteTest::checkFullActionSet(CosLwLog::LogFullAction action,
                                          const CommunicationWatch& switching,
                                          CResultsString& results) {
  // The writes go on under the action the test set: one the log does not show was not taken,
  // and the writes after it would be judged under an action the test does not know.
  CosLwLog::LogFullAction shown = action;
  if (const uint32_t read = getLogFullAction(shown, results)) {
    results << CLogMsg::ERR << "get_log_full_action failed.\n";
    return read;
  }
  if (shown == action) return 0;
  results << CLogMsg::ERR << "The log answers the full action " << shown
          << " after set_log_full_action(" << action << ") returned.\n";
  // A log that did not take the action is judged under the requirement for that call, as a
  // secondary one, and not as a fault of the write operation.
  reportJudged("OE0700-C189", CallJudgement::Verdict::Failed.restsOn(switching.calls()), results,
               CLogMsg::SECONDARY_REQUIREMENT);
  return Codes::kSetFullActionFailed;
}

// Compares each id with those after it. The break leaves only the inner loop, so further
// duplicates are still reported: 5, 7, 5, 7 yields one message for 5 and one for 7. A success is
// not passed here, since performTests repeats the check after later stages.
uint32_t LogWriteTest::validateUniqueIds(CResultsString& results) {
  results << CLogMsg::INF << "\nValidating unique record ids (" << requirement(3) << ")...\n";
  std::vector<CosLwLog::RecordId> ids;
  if (const uint32_t read = retrieveAllRecordIds(ids, results)) {
    results << CLogMsg::ERR << "retrieveAllRecords failed.\n";
    return read;
  }
  // An empty list would pass the comparison without proving anything, so it counts as a failed
  // retrieval.
  if (ids.empty()) {
    results << CLogMsg::ERR << "No record ids retrieved by retrieveAllRecordIds.\n";
    return Codes::kRetrieveRecordsFailed;
  }
  uint32_t status = 0;
  for (std::size_t i = 0; i < ids.size(); ++i)
    for (std::size_t j = i + 1; j < ids.size(); ++j)
      if (ids[i] == ids[j]) {
        results << CLogMsg::ERR << "Non-unique Record Id " << ids[i] << " found.\n";
        fail(3);
        status = Codes::kRecordIdsNotUnique;
        break;
      }
  if (status == 0)
    results << CLogMsg::INF << "Validation of unique record ids completed successfully.\n";
  return status;
}

// Checks two orders in one pass: time stamps over all records, and numbers over the test's own.
// Missing numbers are tolerated only with gapsAllowed, while a repeated or smaller number fails in
// either mode.
uint32_t LogWriteTest::validateOrder(bool firstMustBeOne, bool gapsAllowed,
                                     CResultsString& results) {
  results << CLogMsg::INF << "\nValidating record order (" << requirement(4) << ")...\n";
  CosLwLog::LogRecordSequence records;
  if (const uint32_t read = retrieveWholeLog(records, results)) {
    results << CLogMsg::ERR << "retrieve_records failed.\n";
    return read;
  }
  if (records.length() == 0) {
    results << CLogMsg::ERR << "No records were retrieved.\n";
    return Codes::kRetrieveRecordsFailed;
  }
  long expected = 1;
  CosLwLog::LogTime last = {0, 0};
  for (CORBA::ULong i = 0; i < records.length(); ++i) {
    const CosLwLog::LogRecord& record = records[i];
    // Equal stamps are accepted, as several records can share one clock reading; nanoseconds count
    // only when the seconds agree.
    if (record.time.seconds < last.seconds ||
        (record.time.seconds == last.seconds && record.time.nanoseconds < last.nanoseconds)) {
      results << CLogMsg::ERR << "Record retrieved out of time order.\n";
      results << CLogMsg::DBG << "Last Time = " << last << "\n"
              << "Out of Order Record = " << record.time << "\n"
              << record << "\n";
      fail(4);
      return Codes::kRecordsOutOfOrder;
    }
    last = record.time;
    const long number = testRecordNumber(record.info.logData.in());
    // Records of other producers carry no test number, but their time stamps were still checked
    // above.
    if (number < 0) continue;
    // While expected is still 1, no test record has fixed the sequence yet, so without
    // firstMustBeOne the first number is accepted as it is. Starting at 5 makes 6 the next one
    // expected; an 8 then counts as a gap, and a later 7 fails.
    if (number != expected && (firstMustBeOne || expected != 1)) {
      if (gapsAllowed && number > expected) {
        results << CLogMsg::WRN << "Skipped test record number " << expected << ".\n";
      } else {
        results << CLogMsg::ERR << "Record retrieved out of order.\n";
        results << CLogMsg::DBG << "Next expected test record number - " << expected << "\n"
                << "Actual next test record number - " << number << "\n";
        fail(4);
        return Codes::kRecordsOutOfOrder;
      }
    }
    expected = number + 1;
  }
  results << CLogMsg::INF << "Validation of record order completed successfully.\n";
  return 0;
}

// The length is compared as well, so a longer id that merely begins like the test's is refused.
// The last character itself is not examined.
bool LogWriteTest::isTestProducer(const std::string& producerId) {
  // The test's producers differ in the last digit of one id.
  const std::string family = "DCE:12345678-3001-1000-8000-00A0C9E780D";
  return producerId.size() == family.size() + 1 &&
         producerId.compare(0, family.size(), family) == 0;
}

bool LogWriteTest::isTestRecord(const std::string& logData) const {
  return logData.find(prefix_) != std::string::npos;
}

// Formats the number anew and looks for the full text. A damaged "#00012" still reads as 12, but
// does not contain "#000012" and so is not whole.
bool LogWriteTest::isWholeTestRecord(const std::string& logData, long number) const {
  char text[96];
  std::snprintf(text, sizeof text, variant.logDataFormat, static_cast<int>(number));
  return logData.find(text) != std::string::npos;
}

// Returns -1 for a text without the prefix, which callers take as a foreign record. Base 10 is
// given explicitly so that leading zeros do not mean octal: "#000012" gives 12. If no digits
// follow the prefix, the result is 0.
long LogWriteTest::testRecordNumber(const std::string& logData) const {
  const std::size_t at = logData.find(prefix_);
  if (at == std::string::npos) return -1;
  return std::strtol(logData.c_str() + at + prefix_.size(), nullptr, 10);
}

// On a failed read, full keeps the caller's value, so it may be used only when 0 is returned.
uint32_t LogWriteTest::isLogFull(bool& full, CResultsString& results) {
  CosLwLog::AvailabilityStatus availability;
  if (const uint32_t read = getAvailabilityStatus(availability, results)) {
    results << CLogMsg::ERR << "get_availability_status failed.\n";
    return read;
  }
  full = availability.log_full;
  results << CLogMsg::INF << (full ? "Log full flag is true.\n" : "Log full flag is false.\n");
  return 0;
}

// Count and size come from one call, so they are not split by a read in between; the maximum is
// read after them.
uint32_t LogWriteTest::readCountSizeMax(CORBA::ULongLong& count, CORBA::ULongLong& size,
                                        CORBA::ULongLong& maxSize, CResultsString& results) {
  if (const uint32_t read = getNumRecordsAndCurrentSize(count, size, results)) return read;
  results << CLogMsg::DBG << "Record count post-write is " << count << ".\n";
  results << CLogMsg::DBG << "Size post-write is " << size << ".\n";
  if (const uint32_t read = getMaxSize(maxSize, results)) {
    results << CLogMsg::ERR << "get_max_size failed.\n";
    return read;
  }
  return 0;
}

// Brings the log to the fill level that the HALT and WRAP stages start from and returns count and
// size as their baseline. The size of a record must be known before the log is cleared, because
// measuring it may itself leave records and use up numbers.
uint32_t LogWriteTest::fillNearlyFull(CORBA::ULongLong& countBefore, CORBA::ULongLong& sizeBefore,
                                      CResultsString& results) {
  results << CLogMsg::DBG
          << (variant.fitAfterFill == 0 ? "Setting up log so no more records fit...\n"
                                        : "Setting up log so two more records fit...\n");
  // The fill leaves less than one record's room, or room for so many: that needs the size of a
  // record alone, measured once.
  if (recordSize == 0) {
    if (const uint32_t measured = determineSizeOneRecord(recordSize, results)) return measured;
    if (recordSize == 0) {
      results << CLogMsg::ERR << "Failed to determine size of a record.\n";
      return Codes::kTestSetUpFailed;
    }
  }
  testRecordCount = 0;
  if (const uint32_t cleared = clearLog(results)) {
    results << CLogMsg::ERR << "clear_log failed.\n";
    return cleared;
  }
  if (const uint32_t set = setMaxSize(5000, results)) {
    results << CLogMsg::ERR << "set_max_size failed.\n";
    return set;
  }
  CORBA::ULongLong maxSize = 0;
  // The maximum is read back, so the target rests on the limit the log reports and not on the one
  // requested.
  if (const uint32_t read = getMaxSize(maxSize, results)) {
    results << CLogMsg::ERR << "get_max_size failed.\n";
    return read;
  }
  // Less than one record free, or room for two more and less than three.
  const CORBA::ULongLong target = variant.fitAfterFill == 0
                                      ? maxSize - recordSize + 1
                                      : maxSize - 3 * recordSize + recordSize / 8;
  // With a maximum of 5000 and records of 100, the target is 4901 when nothing more may fit,
  // leaving at most 99 bytes. Otherwise it is 5000 - 300 + 12 = 4712, which leaves at most 288,
  // less than three records.
  if (const uint32_t filled = fillLog(target, results)) return filled;
  // No wait: the fill saw the log show each of its records.
  LogDelay::Search search = searchOfNewRecords();
  search.skipWait();
  return getNumRecordsAndCurrentSize(countBefore, sizeBefore, results);
}
