// get_max_size, set_max_size and get_current_size: four maximum sizes set and read back, a log
// limited to two records that keeps two of three, and one limited to nothing that keeps none. When
// one of these fails, get_current_size is checked on its own, so that it still gets its verdict.
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "Core.h"
#include "support/LogRecordRules.h"
#include "wrappers/LogStatusTable.h"
#include "Log/LogTestFrame.h"
#include "PiloCommon.h"
#include "TestRegistrar.h"
#include "Utils/TestStatus.h"
#include "Utils/TraceScope.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = LogStatusTable;

const LogBanner kBanner = {"Log GetMaxSize SetMaxSize GetCurrentSize", "1.2.0", "Oct, 2007"};
const LogParameterLines kLines = {"Error retrieving Log Service Name parameter.\n",
                                  "Error retrieving LogAdmin Service name parameter.\n",
                                  "Error retrieving LogProducer Service name parameter.\n",
                                  "Error retrieving LogConsumer Service name parameter.\n",
                                  "Error retrieving Log Service Delay parameter.\n",
                                  "Unexpected parameters in list.\n"};
constexpr CosLwLog::LogLevel kExceptionError = 4;
constexpr CosLwLog::LogLevel kRangeError = 6;
// Writes that add no record to the log before the separate size test gives up.
constexpr int kMostUncountedWrites = 100;
// Writes whose growth another producer's records blur before the size test gives up unjudged: a
// busy log, unlike one that adds nothing, is no fault, and each such write costs readings.
constexpr int kMostDisturbedWrites = 3;
// A step that another producer's records disturbed is made again, up to this many times in all.
constexpr int kStepAttempts = 3;

class LogGetMaxSizeSetMaxSize : public LogTestFrame {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    const TraceScope trace("LogGetMaxSizeSetMaxSize::RunTest", __FILE__, __LINE__, results);
    ZelUtils::printTestBanner("Start", kBanner.name, kBanner.version, kBanner.date, results);
    LogParameters parameters;
    uint32_t status = readLogParameters(params, kLines, parameters, results);
    beginRun();
    beginCheck();
    limitChecks_.reset();
    if (status == 0) {
      status = setupLogInterface(parameters, results);
      // A log that could not be made ready, or no longer answers, is measured by no check.
      const bool ready = status == 0;
      if (status == 0) status = getMaxSizeSetMaxSize(results);
      if (status == 0) status = smallMaxSizeTest(results);
      if (status == 0) status = zeroMaxSizeTest(results);
      if (status == 0)
        getCurrentSizeVerified_ = true;
      else if (ready && consumerReady && producerReady && logAnswered(status)) {
        // A failed limit test may leave a maximum too small for a record: each size is measured
        // under the log's own.
        putBackMaxSize(results);
        // The size is judged on its own reads, not on those of the limit test that failed.
        limitChecks_ = checkCalls();
        beginCheck();
        testGetCurrentSize(results);
      }
      restoreLog();
    }
    reportTestResult(status, results);
    judgeStoppingRefusal(status, results);
    ZelUtils::printTestBanner("End", kBanner.name, kBanner.version, kBanner.date, results);
    return status;
  }

 private:
  uint32_t setupLogInterface(const LogParameters& parameters, CResultsString& results) {
    TestStatus status;
    return findAndPrepareLog(
        parameters,
        {"Attempting to get the Log Service Interface...\n", "Found Log Service Interface.\n",
         "Verifying the Log Service is ready to use...\n", "Log Service is ready to use.\n"},
        status, results);
  }

  uint32_t getMaxSizeSetMaxSize(CResultsString& results) {
    const TraceScope trace("LogGetMaxSizeSetMaxSize::getMaxSizeSetMaxSize", __FILE__, __LINE__,
                           results);
    results << CLogMsg::INF << "Clearing the Log Service records...\n";
    const uint32_t cleared = clearLog(results);
    results << CLogMsg::INF << "\nReady to execute general set/get tests.\n\n";
    if (cleared != 0) return cleared;
    results << CLogMsg::INF << "Retrieving the Log Service maximum size...\n";
    CORBA::ULongLong start = 0;
    if (const uint32_t read = getMaxSize(start, results)) {
      results << CLogMsg::ERR << "Bad status from get_max_size.\n";
      noteFailure(getMaxSizeFailed_, read);
      return Codes::kMaxSizeFailed;
    }
    results << CLogMsg::INF << "Current max size is " << start << ".\n";
    startMaxSize_ = start;

    int invalidParams = 0, unchanged = 0, unjudged = 0;
    for (const CORBA::ULongLong trial : {2000ULL, 1000ULL, 500ULL, 0ULL}) {
      results << CLogMsg::INF << "\n";
      // A trial equal to the starting size would not show whether anything changed.
      if (trial == 0 && start == 0) continue;
      uint32_t outcome = setMaxSizeAndCheck(trial == start ? trial + 100 : trial, start, results);
      // Only an empty log can take a maximum of 0: another producer's record refuses it rightly.
      bool othersEachTime = false;
      for (int attempt = 1; trial == 0 && outcome == Codes::kInvalidParam &&
                            (othersEachTime = othersWrote({}, results));
           ++attempt) {
        if (attempt == kStepAttempts) break;
        results << CLogMsg::WRN << "Another producer wrote into the log; it is cleared and "
                << "set_max_size is called again.\n";
        if (const uint32_t again = clearLog(results)) return again;
        outcome = setMaxSizeAndCheck(trial, start, results);
        othersEachTime = false;
      }
      if (othersEachTime) {
        results << CLogMsg::WRN << "Other producers wrote into the log in each of "
                << kStepAttempts << " attempts; the refusal of a maximum size of 0 cannot be "
                << "judged.\n";
        ++unjudged;
      } else if (outcome == Codes::kInvalidParam && holdsMoreThan(trial, results)) {
        // Another producer's records fill the log beyond the trial: its refusal is its right.
        results << CLogMsg::WRN << "The log holds more than " << trial << " of other producers' "
                << "records; its refusal of that maximum size cannot be judged.\n";
        ++unjudged;
      } else if (outcome == Codes::kInvalidParam) {
        noteFailure(setMaxSizeFailed_, 0);
        ++invalidParams;
      } else if (outcome == Codes::kMaxSizeNotSet) {
        ++unchanged;
      } else if (outcome != 0) {
        return outcome;
      }
    }
    results << CLogMsg::INF << "\n"
            << "Setting max size back to original value...\n";
    if (const uint32_t back = setMaxSizeAndCheck(start, start, results)) return back;
    if (unchanged != 0) return Codes::kMaxSizeNotSet;
    if (invalidParams != 0) return Codes::kInvalidParam;
    return unjudged != 0 ? Codes::kTestSetUpFailed : 0;
  }

  // False when the size could not be read: the refusal is then judged as it stands.
  bool holdsMoreThan(CORBA::ULongLong size, CResultsString& results) {
    CORBA::ULongLong current = 0;
    return getCurrentSize(current, results) == 0 && current > size;
  }

  uint32_t setMaxSizeAndCheck(CORBA::ULongLong size, CORBA::ULongLong previous,
                              CResultsString& results) {
    const TraceScope trace("LogGetMaxSizeSetMaxSize::setMaxSizeAndCheck", __FILE__, __LINE__,
                           results);
    results << CLogMsg::INF << "Calling set_max_size with new maximum size " << size << "...\n";
    if (const uint32_t set = setMaxSize(size, results)) {
      results << CLogMsg::INF << "set_max_size failed, checking for InvalidParam...\n";
      if (PiloCommon::instance()->checkExpectedStatus(Codes::kInvalidParam, set, results) == 0) {
        // The caller judges the refusal: it may be the log's right.
        results << CLogMsg::INF << "InvalidParam detected.\n";
        return set;
      }
      noteFailure(setMaxSizeFailed_, set);
      results << CLogMsg::ERR << "set_max_size failed with unexpected error.\n";
      return Codes::kSetMaxSizeFailed;
    }
    results << CLogMsg::INF << "set_max_size successful, calling get_max_size...\n";
    CORBA::ULongLong read = 0;
    if (const uint32_t got = getMaxSize(read, results)) {
      results << CLogMsg::ERR << "get_max_size failed.\n";
      noteFailure(getMaxSizeFailed_, got);
      return Codes::kMaxSizeFailed;
    }
    results << CLogMsg::INF << "get_max_size returned " << read << ".\n";
    if (read == size) return 0;
    results << CLogMsg::ERR << "Returned value was not expected value.\n"
            << "get_max_size() answered " << read << " after set_max_size(" << size
            << ") returned.\n";
    getMaxSizeFailed_ = setMaxSizeFailed_ = true;
    if (read == previous)
      results << CLogMsg::WRN << "Max size value didn't change.  Perform "
              << "manual inspection for possible no-op.\n";
    return Codes::kMaxSizeNotSet;
  }

  uint32_t smallMaxSizeTest(CResultsString& results) {
    const TraceScope trace("LogGetMaxSizeSetMaxSize::smallMaxSizeTest", __FILE__, __LINE__,
                           results);
    results << CLogMsg::INF << "\nReady to execute limit test with small max size.\n\n";
    return undisturbed("limit test with small max size", results,
                       [&](bool& disturbed) { return smallMaxSizeStep(disturbed, results); });
  }

  uint32_t smallMaxSizeStep(bool& disturbed, CResultsString& results) {
    if (const uint32_t cleared = clearRecords(results)) return cleared;
    results << CLogMsg::INF << "Writing two records to the Log Service, "
            << "to determine size of two records...\n";
    if (const uint32_t written = writeRecordsAt(kRangeError, 2)) return written;
    CORBA::ULongLong twoRecords = 0;
    {
      // Each size is read as soon as the log shows what it measures, and what else the log holds
      // is looked at then: another producer's record that comes later is no part of it.
      LogDelay::Search search = searchOfNewRecords();
      if (const uint32_t unanswered =
              waitUntilRecordsShown(search, results, std::nullopt, writtenLast_, 2, 0).unanswered)
        return unanswered;
      results << CLogMsg::INF << "Retrieving the Log Service current size, "
              << "(size of two records)...\n";
      if (const uint32_t read = readCurrentSize(twoRecords, results)) return read;
      results << CLogMsg::INF << "Size of two records is " << twoRecords << ".\n";
      if (twoRecords == 0)
        if (const uint32_t read = sizeOfHeldRecords(twoRecords, results)) return read;
      if (othersWrote(stepTexts_, results)) return disturbedStep(disturbed);
    }
    if (const uint32_t cleared = clearRecords(results)) return cleared;
    CORBA::ULongLong size = 0;
    {
      LogDelay::Search emptied = searchOfNewRecords();
      if (const uint32_t unanswered =
              waitUntilShown(emptied, results,
                             [](CosLwLog::LogConsumer_ptr consumer) {
                               return consumer->get_current_size() == 0;
                             })
                  .unanswered)
        return unanswered;
      results << CLogMsg::INF << "Executing get_current_size()...\n";
      if (const uint32_t read = readCurrentSize(size, results)) return read;
      if (size != 0) {
        if (othersWrote(stepTexts_, results)) return disturbedStep(disturbed);
        results << CLogMsg::ERR << "Expected return from get_current_size() "
                << "was 0, actual return value was " << size << ".\n"
                << "Verify that clear_log has passed testing...\n";
        getCurrentSizeFailed_ = true;
        return Codes::kSetMaxSizeFailed;
      }
    }
    results << CLogMsg::INF << "get_current_size returned 0 as expected.\n";

    results << CLogMsg::INF << "Setting the maximum size equal to two Log Records (" << twoRecords
            << ")...\n";
    if (const uint32_t set = setMaxSize(twoRecords, results)) {
      if (othersWrote(stepTexts_, results)) return disturbedStep(disturbed);
      results << CLogMsg::ERR << "set_max_size failed.\n";
      noteFailure(setMaxSizeFailed_, set);
      return Codes::kSetMaxSizeFailed;
    }
    if (const uint32_t read = checkMaxSize(twoRecords, results)) return read;

    results << CLogMsg::INF << "Writing 3 Log Service records in a single write...\n";
    if (const uint32_t written = writeRecordsAt(kRangeError, 3)) return written;
    // The log holds two of them once it shows the last two.
    LogDelay::Search kept = searchOfNewRecords();
    if (const uint32_t unanswered =
            waitUntilRecordsShown(kept, results, std::nullopt,
                                  {writtenLast_.end() - 2, writtenLast_.end()}, 2)
                .unanswered)
      return unanswered;
    const uint32_t counted = checkRecordCount(2, results);
    if (counted != 0 && counted != Codes::kSetMaxSizeFailed) return counted;
    results << CLogMsg::INF << "Retrieving the Log Service current size...\n";
    if (const uint32_t read = readCurrentSize(size, results)) return read;
    results << CLogMsg::INF << "Current Log Service size is " << size << " (expecting "
            << twoRecords << ").\n";
    if (counted == 0 && size == twoRecords) return 0;
    if (othersWrote(stepTexts_, results)) return disturbedStep(disturbed);
    if (counted != 0) {
      setMaxSizeFailed_ = true;
      return counted;
    }
    results << CLogMsg::ERR << "get_current_size() didn't return the expected "
            << "value (" << twoRecords << ").  Returned value was " << size << ".\n";
    getCurrentSizeFailed_ = setMaxSizeFailed_ = true;
    return Codes::kSetMaxSizeFailed;
  }

  uint32_t zeroMaxSizeTest(CResultsString& results) {
    const TraceScope trace("LogGetMaxSizeSetMaxSize::zeroMaxSizeTest", __FILE__, __LINE__, results);
    results << CLogMsg::INF << "\nReady to execute limit test with zero max size.\n\n";
    return undisturbed("limit test with zero max size", results,
                       [&](bool& disturbed) { return zeroMaxSizeStep(disturbed, results); });
  }

  uint32_t zeroMaxSizeStep(bool& disturbed, CResultsString& results) {
    if (const uint32_t cleared = clearRecords(results)) return cleared;
    results << CLogMsg::INF << "Setting the Log Service maximum size to 0.\n";
    if (const uint32_t set = setMaxSize(0, results)) {
      // Only an empty log can take a maximum of 0.
      if (othersWrote(stepTexts_, results)) return disturbedStep(disturbed);
      results << CLogMsg::ERR << "set_max_size failed.\n";
      noteFailure(setMaxSizeFailed_, set);
      return Codes::kSetMaxSizeFailed;
    }
    if (const uint32_t read = checkMaxSize(0, results)) return read;
    results << CLogMsg::INF << "Writing 1 Log Record...\n";
    if (const uint32_t written = writeRecordsAt(kExceptionError, 1)) return written;
    const uint32_t counted = checkRecordCount(0, results);
    if (counted != 0 && counted != Codes::kSetMaxSizeFailed) return counted;
    if (counted != 0) {
      setMaxSizeFailed_ = true;
      return counted;
    }
    results << CLogMsg::INF << "Retrieving the Log Service current size...\n";
    CORBA::ULongLong size = 0;
    if (const uint32_t read = readCurrentSize(size, results)) return read;
    results << CLogMsg::INF << "Current Log Service size is " << size << " (expecting " << 0
            << ").\n";
    if (size != 0) {
      results << CLogMsg::ERR << "Wrong current size returned.  "
              << "Expecting 0, but retrieved " << size << ".\n";
      getCurrentSizeFailed_ = true;
      return Codes::kMaxSizeNotSet;
    }
    return 0;
  }

  // Makes the step again while another producer's records disturb it; after kStepAttempts
  // disturbed attempts the step judges nothing.
  uint32_t undisturbed(const char* step, CResultsString& results,
                       const std::function<uint32_t(bool&)>& body) {
    for (int attempt = 1; attempt <= kStepAttempts; ++attempt) {
      bool disturbed = false;
      const uint32_t status = body(disturbed);
      if (!disturbed) return status;
      if (ownRecordsReadOtherwise()) {
        putBackMaxSize(results);
        results << CLogMsg::ERR << "The test's records are not read back as written; the " << step
                << " cannot be judged.\n";
        return Codes::kRecordReadOtherwise;
      }
      // The attempt may have left the log with room for two records, or none: what comes after
      // it, another attempt or the separate size test, starts from the size the log had.
      putBackMaxSize(results);
      if (attempt == kStepAttempts) break;
      results << CLogMsg::WRN << "Another producer wrote into the log; the " << step
              << " is made again.\n";
    }
    results << CLogMsg::ERR << "Other producers wrote into the log in each of " << kStepAttempts
            << " attempts; the " << step << " cannot be judged.\n";
    return Codes::kTestSetUpFailed;
  }

  void putBackMaxSize(CResultsString& results) {
    if (!startMaxSize_) return;
    results << CLogMsg::INF << "Setting max size back to original value...\n";
    if (setMaxSize(*startMaxSize_, results) != 0)
      results << CLogMsg::WRN << "The maximum size could not be set back to " << *startMaxSize_
              << ".\n";
  }

  // A log that holds records takes room: a current size of 0, read again once the records are
  // seen (a log may store them late), is get_current_size's wrong answer, whoever wrote them. A
  // log that holds none stored nothing, which says nothing of its sizes.
  uint32_t sizeOfHeldRecords(CORBA::ULongLong& twoRecords, CResultsString& results) {
    CosLwLog::LogRecordSequence records;
    if (const uint32_t read = retrieveWholeLog(records, results)) return read;
    if (records.length() == 0) {
      results << CLogMsg::ERR << "The log stored none of the records written.\n";
      return Codes::kTestSetUpFailed;
    }
    CORBA::ULongLong size = 0;
    if (const uint32_t read = readCurrentSize(size, results)) return read;
    if (size != 0) {
      twoRecords = size;
      results << CLogMsg::INF << "Size of two records is " << twoRecords << ".\n";
      return 0;
    }
    results << CLogMsg::ERR << "The log holds " << records.length()
            << " record(s) but get_current_size() returned 0.\n";
    getCurrentSizeFailed_ = true;
    return Codes::kCurrentSizeFailed;
  }

  static uint32_t disturbedStep(bool& disturbed) {
    disturbed = true;
    return 0;
  }

  // get_current_size on its own: each record that the log adds must add the size of one record.
  uint32_t testGetCurrentSize(CResultsString& results) {
    const TraceScope trace("LogGetMaxSizeSetMaxSize::testGetCurrentSize", __FILE__, __LINE__,
                           results);
    results << CLogMsg::INF << "\nTesting get_current_size...\n";
    if (const uint32_t cleared = clearLog(results)) {
      results << CLogMsg::ERR << "clear_log failed.\n";
      return cleared;
    }
    CORBA::ULongLong recordSize = 0;
    if (const uint32_t measured = determineSizeOneRecord(recordSize, results)) {
      results << CLogMsg::ERR << "determineSizeOneRecord failed.\n";
      return measured;
    }
    results << CLogMsg::DBG << "Size of one record is " << recordSize << ".\n";
    if (const uint32_t cleared = clearLog(results)) {
      results << CLogMsg::ERR << "clear_log failed.\n";
      return cleared;
    }
    CORBA::ULongLong size = 0, count = 0;
    if (const uint32_t read = getNumRecordsAndCurrentSize(count, size, results)) return read;
    if (count == 0 && size != 0) {
      results << CLogMsg::ERR << "Current size not 0 following clear log.\n";
      noteFailure(getCurrentSizeFailed_, 0);
      return Codes::kCurrentSizeFailed;
    }
    if (recordSize == 0) {
      results << CLogMsg::WRN << "The size of one record could not be measured: the log never "
              << "grew by one record alone; get_current_size is not judged.\n";
      return Codes::kTestSetUpFailed;
    }
    int counted = 0, uncounted = 0, disturbed = 0;
    while (counted < 10) {
      if (uncounted > kMostUncountedWrites) {
        // A log that stores no record (locked, say) gives no size to judge.
        results << CLogMsg::ERR << "The log did not add a record in " << kMostUncountedWrites
                << " writes.\n";
        return Codes::kCurrentSizeFailed;
      }
      if (disturbed > kMostDisturbedWrites) {
        results << CLogMsg::WRN << "The log was too busy to count: other producers' records came "
                << "between the readings of " << disturbed << " writes; get_current_size is not "
                << "judged.\n";
        return Codes::kTestSetUpFailed;
      }
      const CosLwLog::ProducerLogRecord record = buildTestRecord(results);
      // Count, then size before the write; size, then count after it: the two counts bracket the
      // two sizes, so another producer's record stored anywhere between them shows in the counts.
      CORBA::ULongLong countBefore = 0, sizeBefore = 0, countAfter = 0, sizeAfter = 0;
      CosLwLog::RecordId nextId = 0;
      Shown shown;
      if (const uint32_t read = getNumRecordsAndCurrentSize(countBefore, sizeBefore, results))
        return read;
      if (const uint32_t read = getLastRecordId(nextId, results)) return read;
      results << CLogMsg::INF << "Writing a record...\n";
      if (const uint32_t written = writeRecord(record, results)) {
        results << CLogMsg::ERR << "write_record failed.\n";
        return written;
      }
      {
        // Read as soon as the log shows the record: the less time between the two readings, the
        // fewer records of other producers come between them.
        LogDelay::Search search = searchOfNewRecords();
        shown = waitUntilRecordsShown(search, results, nextId, {std::string(record.logData.in())},
                                      countBefore + 1);
        if (shown.unanswered) return shown.unanswered;
        if (const uint32_t read = getCurrentSizeAndNumRecords(sizeAfter, countAfter, results))
          return read;
      }
      results << CLogMsg::INF << "Pre-Write Record Count: " << countBefore << ".\n"
              << "Pre-Write Size: " << sizeBefore << ".\n"
              << "Post-Write Record Count: " << countAfter << ".\n"
              << "Post-Write Size: " << sizeAfter << ".\n";
      // Growth by more than one record cannot be told apart from what other producers wrote: such
      // a write is not measured, and is no sign of a log that adds nothing.
      if (countAfter > countBefore + 1) {
        results << CLogMsg::DBG << "Another producer wrote meanwhile; the write is not measured.\n";
        ++disturbed;
        continue;
      }
      // The one record more, not shown by its text, may be the test's read back otherwise: then
      // no write can be told from another producer's.
      if (countAfter == countBefore + 1 && !shown.shown) {
        CosLwLog::LogRecordSequence since;
        if (retrieveRecordsSince(nextId, since, results) == 0 &&
            ownRecordReadOtherwise(since, {std::string(record.logData.in())}, producerId,
                                   producerName, results))
          return Codes::kRecordReadOtherwise;
      }
      // One record more that is not the test's is another producer's in place of it.
      if (countAfter != countBefore + 1 || !shown.shown) {
        ++uncounted;
        continue;
      }
      ++counted;
      if (sizeAfter - sizeBefore != recordSize) {
        results << CLogMsg::ERR << "Current size didn't increase as expected.\n"
                << "Expected increase was " << recordSize << ".\n"
                << "Actual increase was " << sizeAfter - sizeBefore << ".\n";
        noteFailure(getCurrentSizeFailed_, 0);
        return Codes::kCurrentSizeFailed;
      }
    }
    results << CLogMsg::INF << "Testing of get_current_size completed.\n";
    getCurrentSizeVerified_ = true;
    return 0;
  }

  void reportTestResult(uint32_t status, CResultsString& results) {
    results << CLogMsg::INF << "\nTest Result:\n";
    const TraceScope trace("LogGetMaxSizeSetMaxSize::reportTestResult", __FILE__, __LINE__,
                           results);
    const VerdictBasis sizes = checkCalls();
    const VerdictBasis limits = limitChecks_ ? *limitChecks_ : sizes;
    const auto report = [&](const char* requirement, bool failed, bool passed,
                            const VerdictBasis& basis) {
      const CLogMsg::EReqStatus verdict = status == 0 ? CLogMsg::PASSED
                                          : failed    ? CLogMsg::FAILED
                                          : passed    ? CLogMsg::PASSED
                                                      : CLogMsg::UNTESTED;
      if (verdict == CLogMsg::UNTESTED)
        reportOnCheck(requirement, verdict, results);
      else
        reportJudged(requirement,
                     CallJudgement::verdictOf(verdict == CLogMsg::PASSED).restsOn(basis), results);
    };
    report("OE0700-C182", getMaxSizeFailed_, false, limits);
    // A size read the limit tests saw fail rests on their calls.
    VerdictBasis sizeFailed = limits;
    sizeFailed.add(sizes);
    report("OE0700-C183", getCurrentSizeFailed_, getCurrentSizeVerified_,
           getCurrentSizeFailed_ ? sizeFailed : sizes);
    report("OE0700-C185", setMaxSizeFailed_, false, limits);
  }

  // The calls of the limit tests, when the size was then judged on its own.
  std::optional<VerdictBasis> limitChecks_;

  // A flag of a failed operation is set only when the log answered: a communication failure
  // judges nothing.
  void noteFailure(bool& flag, uint32_t status) {
    if (logAnswered(status)) flag = true;
  }

  uint32_t clearRecords(CResultsString& results) {
    results << CLogMsg::INF << "Clearing the Log Service records...\n";
    stepTexts_.clear();
    return clearLog(results);
  }

  uint32_t writeRecordsAt(CosLwLog::LogLevel level, std::size_t count) {
    std::vector<std::string> logData(count);
    for (std::string& text : logData) buildLogData(text, level);
    stepTexts_.insert(logData.begin(), logData.end());
    writtenLast_ = logData;
    return writeLogRecords(producerId, producerName, level, logData);
  }

  uint32_t readCurrentSize(CORBA::ULongLong& size, CResultsString& results) {
    if (const uint32_t read = getCurrentSize(size, results)) {
      results << CLogMsg::ERR << "get_current_size failed.\n";
      noteFailure(getCurrentSizeFailed_, read);
      return Codes::kCurrentSizeFailed;
    }
    return 0;
  }

  uint32_t checkMaxSize(CORBA::ULongLong expected, CResultsString& results) {
    results << CLogMsg::INF << "Retrieving the Log Service maximum size...\n";
    CORBA::ULongLong read = 0;
    if (const uint32_t got = getMaxSize(read, results)) {
      results << CLogMsg::ERR << "get_max_size failed.\n";
      noteFailure(getMaxSizeFailed_, got);
      return Codes::kMaxSizeFailed;
    }
    results << CLogMsg::INF << "Max Log Size: " << read << " (expecting " << expected << ").\n";
    if (read == expected) return 0;
    results << CLogMsg::ERR << "get_max_size() returned unexpected value.  "
            << "Returned " << read << " when expecting " << expected << ".\n";
    getMaxSizeFailed_ = setMaxSizeFailed_ = true;
    return Codes::kMaxSizeNotSet;
  }

  // What the log kept of the test's records, read back: the maximum size is judged on the records
  // the log holds, never on its own count of them. A record the log holds twice is one record
  // written: storing it twice is the write's fault, and the sizes measured take the copies in.
  uint32_t checkRecordCount(CORBA::ULongLong expected, CResultsString& results) {
    results << CLogMsg::INF << "Retrieving the records the Log Service holds...\n";
    CosLwLog::LogRecordSequence records;
    if (const uint32_t read = retrieveWholeLog(records, results)) return read;
    std::set<std::string> kept;
    std::size_t copies = 0;
    for (CORBA::ULong i = 0; i < records.length(); ++i) {
      if (!LogRecordRules::isTestOwn(records[i], producerId, producerName, stepTexts_)) continue;
      ++copies;
      kept.insert(records[i].info.logData.in());
    }
    if (copies != kept.size())
      results << CLogMsg::WRN << "The log holds " << copies << " records of the " << kept.size()
              << " written that it kept: it stored some of them more than once.\n";
    const CORBA::ULongLong count = kept.size();
    results << CLogMsg::INF << "Number of records is " << count << " (expecting " << expected
            << ").\n";
    if (count == expected) return 0;
    results << CLogMsg::ERR << "Number of records in the log is " << count << " when expecting "
            << expected << ".\n";
    // A log that kept none of the records that fit fails its writes, which says nothing of its
    // sizes.
    if (count == 0) {
      results << CLogMsg::ERR << "The log stored none of the records written.\n";
      return Codes::kTestSetUpFailed;
    }
    return Codes::kSetMaxSizeFailed;
  }

  bool getMaxSizeFailed_ = false;
  bool getCurrentSizeFailed_ = false;
  bool getCurrentSizeVerified_ = false;
  bool setMaxSizeFailed_ = false;
  // The texts the test wrote since it last cleared the log, and those of its last write.
  std::set<std::string> stepTexts_;
  std::vector<std::string> writtenLast_;
  // The maximum size the log had when the size tests began: a step that gives up puts it back.
  std::optional<CORBA::ULongLong> startMaxSize_;
};

const TestRegistrar<LogGetMaxSizeSetMaxSize> reg("Log GetMaxSize SetMaxSize GetCurrentSize",
                                                 {"OE0700-C182", "OE0700-C183", "OE0700-C185"});

}  // namespace
