// The HALT and WRAP steps of the writing tests: a log filled nearly full must refuse further
// records under HALT and say it is full, and under WRAP take the place of its oldest records.
#include "CResultsString.h"
#include "support/LogRecordRules.h"
#include "wrappers/LogStatusTable.h"
#include "Log/LogWriteTest.h"
#include "Utils/ResultsPrintUtils.h"

namespace {

using Codes = LogStatusTable;

constexpr CORBA::ULong kMostPreWrapRecords = 200;
// A HALT step another producer disturbed is made again, up to this many times in all.
constexpr int kHaltAttempts = 3;
const char* const kFullBeforeLine = "Log full flag is currently true, expecting false.\n";

}  // namespace

uint32_t LogWriteTest::executeHaltTest(CResultsString& results) {
  results << CLogMsg::INF << "\nTesting " << variant.operation << " with log full action = HALT ("
          << requirement(1);
  if (requirementResults.size() > 5) results << " " << requirement(5);
  results << ")...\n\n";

  for (int attempt = 1;; ++attempt) {
    CORBA::ULongLong countBefore = 0, sizeBefore = 0;
    bool fullBefore = false;
    const uint32_t prepared =
        prepareFullAction(CosLwLog::HALT, countBefore, sizeBefore, fullBefore, results);
    // A HALT log refuses another producer's record that no longer fits, and may say it is full
    // for it before the test wrote anything.
    if (fullBefore && attempt < kHaltAttempts) {
      results << CLogMsg::WRN << kFullBeforeLine << CLogMsg::WRN << "The HALT step is made again.\n";
      continue;
    }
    // Still so at the last attempt on a log other producers write into: the log is rightly full,
    // and the test's records must be refused all the same.
    bool othersFilled = false;
    if (fullBefore)
      if (const uint32_t read = othersInLog(othersFilled, results)) return read;
    if (othersFilled) {
      results << CLogMsg::WRN << kFullBeforeLine << CLogMsg::WRN
              << "Other producers' records are in the log: the HALT step goes on with a full log.\n";
    } else if (prepared != 0) {
      if (fullBefore) results << CLogMsg::ERR << kFullBeforeLine;
      return prepared;
    }
    // The room the test's records have is what the log held at the id the first of them takes.
    Mark mark;
    if (const uint32_t read = markLog(mark, results)) {
      results << CLogMsg::ERR << "Unable to get the id of the next record "
              << "to be written.\n";
      return read;
    }
    const CosLwLog::RecordId nextId = mark.nextId;
    countBefore = mark.count;
    sizeBefore = mark.size;

    const CORBA::ULongLong countAtStart = testRecordCount;
    bool full = false;
    // Each set's mark follows the whole wait of the mark above or of the full flag read after the
    // set before, with nothing written since.
    lastSetShown = true;
    for (int set = kFirstHaltSet; set < kFirstWrapSet; ++set) {
      SetWritten setWritten;
      if (const uint32_t written = writeTestSet(set, 1, setWritten, results)) return written;
      testRecordCount += setWritten.written;
      // The flag is what the step judges.
      if (const uint32_t read = isLogFull(full, results)) {
        fail(1, read);
        return read;
      }
      lastSetShown = true;
      if (!full) {
        results << CLogMsg::ERR << "Log full flag not true as expected.\n";
        return haltFailed(1);
      }
    }
    lastSetShown = false;
    bool disturbed = false;
    const uint32_t validated =
        validateHaltResult(nextId, countAtStart, countBefore, sizeBefore, disturbed, results);
    if (!disturbed) {
      if (validated != 0) return validated;
      break;
    }
    if (attempt == kHaltAttempts) {
      results << CLogMsg::ERR << "Other producers took the room of the test's records in each of "
              << kHaltAttempts << " attempts; HALT cannot be judged.\n";
      return Codes::kTestSetUpFailed;
    }
    results << CLogMsg::WRN << "Another producer's record took room the test's records were to "
            << "have; the HALT step is made again.\n";
  }
  pass(1);
  results << CLogMsg::INF << "\n"
          << variant.operation << " testing with log full action "
          << "= HALT complete.\n";
  return 0;
}

uint32_t LogWriteTest::executeWrapTest(CResultsString& results) {
  results << CLogMsg::INF << "\nTesting " << variant.operation << " with log "
          << "full action = WRAP (" << requirement(2) << ")...\n\n";

  CORBA::ULongLong countBefore = 0, sizeBefore = 0;
  bool fullBefore = false;
  if (const uint32_t prepared =
          prepareFullAction(CosLwLog::WRAP, countBefore, sizeBefore, fullBefore, results))
    return prepared;
  // The whole log: under WRAP another producer's record may push out the first one meanwhile.
  CosLwLog::LogRecordSequence preWrap;
  if (const uint32_t read = retrieveWholeLog(preWrap, results)) {
    results << CLogMsg::ERR << "retrieve_records failed.\n";
    return read;
  }
  if (preWrap.length() > kMostPreWrapRecords) preWrap.length(kMostPreWrapRecords);
  // What the log held at the id the first of the test's records takes.
  Mark mark;
  if (const uint32_t read = markLog(mark, results)) {
    results << CLogMsg::ERR << "Unable to get the id of the next record "
            << "to be written.\n";
    return read;
  }
  const CosLwLog::RecordId nextId = mark.nextId;
  countBefore = mark.count;
  sizeBefore = mark.size;
  results << CLogMsg::DBG << "Set up of log for WRAP test complete.\n";

  const CORBA::ULongLong countAtStart = testRecordCount;
  CORBA::ULongLong written = 0;
  bool full = false;
  lastSetShown = true;
  for (int set = kFirstWrapSet; set < kSets; ++set) {
    SetWritten setWritten;
    if (const uint32_t status = writeTestSet(set, 2, setWritten, results)) return status;
    testRecordCount += setWritten.written;
    written += setWritten.written;
    if (const uint32_t read = isLogFull(full, results)) {
      fail(2, read);
      return read;
    }
    lastSetShown = true;
    if (full) {
      results << CLogMsg::ERR << "Log full flag not false as expected.\n";
      fail(2);
      return Codes::kWrapNotAsExpected;
    }
  }

  lastSetShown = false;
  results << CLogMsg::INF << "Validating result of WRAP test...\n";
  CORBA::ULongLong countAfter = 0, sizeAfter = 0, maxSize = 0;
  if (const uint32_t read = readCountSizeMax(countAfter, sizeAfter, maxSize, results)) return read;
  const auto signedOf = [](CORBA::ULongLong value) { return static_cast<long long>(value); };
  // The log's growth is the test's records' only while nobody else wrote.
  SetsContent content;
  if (const uint32_t read =
          readSetsContent(nextId, kFirstWrapSet, kSets, countAtStart, content, results))
    return read;
  // Records of others the WRAP sets pushed out change the growth too.
  std::size_t others = content.others;
  for (CORBA::ULong i = 0; i < preWrap.length(); ++i)
    if (!isTestProducer(preWrap[i].info.producerId.in())) ++others;
  uint32_t growth = 0;
  if (others == 0)
    growth = checkWrapGrowth(signedOf(countAfter) - signedOf(countBefore),
                             signedOf(sizeAfter) - signedOf(sizeBefore),
                             signedOf(maxSize) - signedOf(sizeAfter), results);
  else
    results << CLogMsg::WRN << others << " record(s) of other producers are in the log; "
            << "the log's growth is not the test's alone.\n";
  uint32_t examined = validateWrapAllWritten(nextId, written, countAtStart, results);
  if (examined == 0) examined = validateWrapOldestErased(preWrap, results);
  if (examined == 0) results << CLogMsg::INF << "Validation of WRAP test successful.\n";
  if (examined != 0) return examined;
  if (growth != 0) return growth;
  pass(2);
  results << CLogMsg::INF << "\n"
          << variant.operation << " testing with log full action "
          << "= WRAP complete.\n";
  return 0;
}

uint32_t LogWriteTest::prepareFullAction(CosLwLog::LogFullAction action,
                                         CORBA::ULongLong& countBefore,
                                         CORBA::ULongLong& sizeBefore, bool& fullBefore,
                                         CResultsString& results) {
  results << CLogMsg::DBG << "Setting up log for " << action << " test...\n";
  // A log may write a record of its own when one of its settings is set, which takes room in it:
  // the action under test is set first, and the fill is sized from what the log holds after the
  // last setting. A record another producer writes while a HALT log is filled fits until the
  // last of the fill; one refused then says the log is full, and the step is made again.
  results << CLogMsg::INF << "Setting log full action = " << action << "...\n";
  if (const uint32_t set = setLogFullAction(action, results)) {
    results << CLogMsg::ERR << "set_log_full_action failed.\n";
    return set;
  }
  results << CLogMsg::INF << "Adjusting max size/filling log to near capacity...\n";
  if (const uint32_t filled = fillNearlyFull(countBefore, sizeBefore, results)) return filled;
  results << CLogMsg::INF << "Verifying log_full = false...\n";
  bool full = false;
  {
    // Read as soon as the fill is seen whole: a nearly full HALT log rightly says it is full once
    // it refused another producer's record, and the longer the wait, the likelier one came.
    LogDelay::Search search = searchOfNewRecords();
    search.skipWait();
    if (const uint32_t read = isLogFull(full, results)) return read;
  }
  fullBefore = full;
  if (full) {
    // Under HALT another producer's refused record may be why: the HALT step says which.
    if (action != CosLwLog::HALT) results << CLogMsg::ERR << kFullBeforeLine;
    const uint32_t code =
        action == CosLwLog::HALT ? variant.fullBeforeHaltCode : variant.fullBeforeWrapCode;
    if (code == Codes::kWrapNotAsExpected)
      results << CLogMsg::WRN << "Test assumes setting log full action = WRAP "
              << "will clear the log full flag.\n";
    return code;
  }
  results << CLogMsg::INF << "Acquiring information to be used for validation...\n";
  return 0;
}

uint32_t LogWriteTest::othersInLog(bool& found, CResultsString& results) {
  found = false;
  CosLwLog::LogRecordSequence records;
  if (const uint32_t read = retrieveWholeLog(records, results)) {
    results << CLogMsg::ERR << "retrieve_records failed.\n";
    return read;
  }
  for (CORBA::ULong i = 0; i < records.length() && !found; ++i)
    found = !isTestProducer(records[i].info.producerId.in()) ||
            !isTestRecord(records[i].info.logData.in());
  return 0;
}

uint32_t LogWriteTest::haltFailed(std::size_t entry) {
  fail(entry);
  return Codes::kHaltNotAsExpected;
}

std::vector<CosLwLog::ProducerLogRecord> LogWriteTest::setRecords(
    int firstSet, int endSet, CORBA::ULongLong countAtStart) const {
  std::vector<CosLwLog::ProducerLogRecord> records;
  for (int set = firstSet; set < endSet; ++set) {
    const std::size_t slots = producersOf(set).size();
    for (std::size_t slot = 0; slot < slots; ++slot) {
      records.emplace_back();
      buildSetRecord(set, static_cast<int>(slot), countAtStart + records.size(), records.back());
    }
  }
  return records;
}

uint32_t LogWriteTest::readSetsContent(CosLwLog::RecordId nextId, int firstSet, int endSet,
                                       CORBA::ULongLong countAtStart, SetsContent& content,
                                       CResultsString& results) {
  results << CLogMsg::DBG << "Examining log contents...\n";
  content = SetsContent();
  CosLwLog::LogRecordSequence records;
  if (const uint32_t read = retrieveRecordsSince(nextId, records, results)) {
    results << CLogMsg::ERR << "retrieve_records failed.\n";
    return read;
  }
  const std::vector<CosLwLog::ProducerLogRecord> written =
      setRecords(firstSet, endSet, countAtStart);
  for (CORBA::ULong i = 0; i < records.length(); ++i) {
    const CosLwLog::LogRecord& record = records[i];
    std::size_t place = kNotWritten;
    for (std::size_t j = 0; j < written.size() && place == kNotWritten; ++j)
      if (LogRecordRules::isTestOwn(record, written[j].producerId.in(),
                                    written[j].producerName.in(), {written[j].logData.in()}))
        place = j;
    if (place != kNotWritten) {
      results << CLogMsg::DBG << "Retrieved record #" << countAtStart + place + 1 << ".\n";
      content.stored.push_back(place);
    } else if (isTestRecord(record.info.logData.in())) {
      results << CLogMsg::ERR
              << "Retrieved a test record the HALT sets did not write: " << record.info.logData.in()
              << ".\n";
      content.stored.push_back(kNotWritten);
    } else {
      results << CLogMsg::INF << "Found record from another source.\n";
      if (content.stored.empty()) content.othersFirst = true;
      ++content.others;
    }
  }
  if (content.stored.empty() && content.others != 0) content.othersFirst = true;
  return 0;
}

uint32_t LogWriteTest::validateWrapAllWritten(CosLwLog::RecordId nextId, CORBA::ULongLong written,
                                              CORBA::ULongLong countAtStart,
                                              CResultsString& results) {
  results << CLogMsg::INF << "Validating that all written records are in "
          << "the log...\n";
  CosLwLog::RecordId currentId = nextId;
  CORBA::ULong asked = static_cast<CORBA::ULong>(variant.wrapReadFactor * written);
  const CORBA::ULong wanted = asked;
  CosLwLog::LogRecordSequence_var records;
  if (const uint32_t read = retrieveRecords(currentId, asked, records, results)) {
    results << CLogMsg::ERR << "retrieve_records failed.\n";
    return read;
  }
  if (records.operator->() == nullptr || records->length() == 0) {
    // Not one of the records written is in the log.
    results << CLogMsg::ERR << "No records were retrieved.\n";
    fail(2);
    return Codes::kWrapNotAsExpected;
  }
  CORBA::ULongLong seen = 0;
  for (CORBA::ULong i = 0; i < records->length(); ++i) {
    const long number = testRecordNumber(records[i].info.logData.in());
    if (number < 0) {
      results << CLogMsg::INF << "Found record from another source.\n";
      continue;
    }
    ++seen;
    if (static_cast<CORBA::ULongLong>(number) != countAtStart + seen || seen > written) {
      results << CLogMsg::ERR << "Retrieved unexpected record #" << number << ".\n";
      fail(2);
      return Codes::kWrapNotAsExpected;
    }
    results << CLogMsg::DBG << "Retrieved record #" << number << " as expected.\n";
  }
  if (seen == written) {
    results << CLogMsg::INF << "Validation that all written records are in the "
            << "log completed successfully.\n";
    return 0;
  }
  results << CLogMsg::ERR << "Retrieved fewer records than the number written.\n"
          << "Wrote " << written << ", retrieved " << seen << ".\n";
  if (records->length() == wanted) {
    results << CLogMsg::WRN << "Excessive records from outside sources "
            << "are interfering with the expected results.\n";
    results << CLogMsg::INF << "Validation that all written records are in the "
            << "log completed successfully.\n";
  } else {
    fail(2);
  }
  return Codes::kWrapNotAsExpected;
}

uint32_t LogWriteTest::validateWrapOldestErased(const CosLwLog::LogRecordSequence& preWrap,
                                                CResultsString& results) {
  results << CLogMsg::INF << "Validating that oldest records were overwritten...\n";
  const CORBA::ULong preCount = preWrap.length();
  // Read whole: under WRAP another producer's record may push out the first one meanwhile.
  CosLwLog::LogRecordSequence postWrap;
  if (const uint32_t read = retrieveWholeLog(postWrap, results)) {
    results << CLogMsg::ERR << "retrieve_records failed.\n";
    return read;
  }
  if (postWrap.length() == 0) {
    results << CLogMsg::ERR << "No records were retrieved.\n";
    return Codes::kWriteRecordIncorrect;
  }
  CORBA::ULong overwritten = 0;
  while (overwritten < preCount && preWrap[overwritten].id != postWrap[0].id) ++overwritten;
  if (overwritten == preCount) {
    results << CLogMsg::ERR << "Failed to match up first record post-wrap with "
            << "a pre-wrap record.\n";
    fail(2);
    return Codes::kWrapNotAsExpected;
  }
  if (overwritten != variant.wrapOverwrites) {
    results << CLogMsg::DBG << "Expected number of overwrites was " << variant.wrapOverwrites
            << ".  Actual number of overwrites was " << overwritten << ".\n";
    if (overwritten < variant.wrapOverwrites) {
      results << CLogMsg::ERR << "Fewer records overwritten than expected "
              << "or oldest weren't overwritten.\n";
      fail(2);
      return Codes::kWrapNotAsExpected;
    }
    results << CLogMsg::WRN << "Unexpected number of records overwritten.\n";
  }
  if (postWrap.length() < preCount - overwritten) {
    results << CLogMsg::ERR << "Post-wrap records are not the expected ones.\n";
    results << CLogMsg::DBG << "Number of pre-wrap records (" << preCount
            << ") minus overwritten records (" << overwritten
            << ") greater than number of post-wrap records (" << postWrap.length() << ").\n";
    fail(2);
    return Codes::kWrapNotAsExpected;
  }
  for (CORBA::ULong j = 0; overwritten + j < preCount; ++j) {
    const CosLwLog::LogRecord& before = preWrap[overwritten + j];
    const CosLwLog::LogRecord& after = postWrap[j];
    const bool sameId = before.id == after.id;
    if (sameId && std::string(before.info.logData.in()) == after.info.logData.in()) continue;
    results << CLogMsg::ERR << "Pre-wrap and post-wrap record sequences "
            << "are out of sync.\n";
    if (!sameId)
      results << CLogMsg::DBG << "Next pre-wrap record id is " << before.id << ".\n"
              << "Next post-wrap record id is " << after.id << ".\n";
    else
      results << CLogMsg::DBG << "Next pre-wrap record log data is " << before.info.logData.in()
              << ".\n"
              << "Next post-wrap record log data is " << after.info.logData.in() << ".\n";
    fail(2);
    return Codes::kWrapNotAsExpected;
  }
  results << CLogMsg::INF << "Validation that oldest records were "
          << "overwritten completed successfully.\n";
  return 0;
}
