// write_record: the records land with the values written, unique ids and current time stamps, in
// order; a full HALT log refuses a record and says it is full, a full WRAP log overwrites its
// oldest record instead.
#include "CResultsString.h"
#include "wrappers/LogStatusTable.h"
#include "Log/LogWriteTest.h"
#include "TestRegistrar.h"

namespace {

using Codes = LogStatusTable;

const char* const kTestName = "Log WriteRecord";
// The positions matter: the base class prints requirement(0), requirement(3) and requirement(4),
// and results are passed or failed by index, so inserting or reordering an entry would shift what
// each index stands for.
const std::vector<std::string> kRequirements = {"OE0700-C231", "OE0700-C232", "OE0700-C233",
                                                "OE0700-C234", "OE0700-C235"};
// The producer of each set's one record.
constexpr int kProducers[] = {1, 3, 2, 1, 3, 2, 3, 3, 2, 1,  //
                              1, 2, 2, 1, 3, 1, 3, 2, 3, 1,  //
                              2, 1, 2, 3, 1, 1, 1, 2, 2, 3,  //
                              2, 1, 2, 1, 1, 1, 1, 3, 2, 1,  //
                              1, 3, 2, 1};

// Supplies the base test with sets of one record each and with the verdicts for a log that is
// already full. The fill leaves less than one record's room, so the HALT stage expects no trace of
// its sets and the WRAP stage expects count and size to stand still, one record going for each
// that comes.
class LogWriteRecord : public LogWriteTest {
 public:
  LogWriteRecord()
      : LogWriteTest(
            "LogWriteRecord", kTestName, kRequirements,
            {"write_record", "Kivo write_record Test message #%06d", Codes::kWriteRecordIncorrect,
             88, 0, 2, 4, Codes::kHaltNotAsExpected, Codes::kWrapNotAsExpected,
             "Writing test record...\n", "Validating written test record...\n",
             "Clearing test records used for setup...\n"}) {}

 protected:
  // The vector has exactly one element, and writeTestSet sizes its sequence by it, which is why
  // writeSet can take records[0] without a check. The table is indexed directly, so set must lie
  // within 0 to 43.
  std::vector<int> producersOf(int set) const override { return {kProducers[set]}; }

  uint32_t writeSet(const CosLwLog::ProducerLogRecordSequence& records,
                    CResultsString& results) override {
    return writeRecord(records[0], results);
  }

  // A full HALT log takes nothing: neither a record nor a byte, and no test record lies behind
  // the fill. What other producers wrote meanwhile is theirs: the count and size are judged only
  // when they wrote nothing.
  uint32_t validateHaltResult(CosLwLog::RecordId nextId, CORBA::ULongLong countAtStart,
                              CORBA::ULongLong countBefore, CORBA::ULongLong sizeBefore,
                              bool& /*disturbed*/, CResultsString& results) override {
    results << CLogMsg::INF << "Validating result of HALT test...\n";
    CORBA::ULongLong countAfter = 0, sizeAfter = 0, maxSize = 0;
    if (const uint32_t read = readCountSizeMax(countAfter, sizeAfter, maxSize, results))
      return read;
    SetsContent content;
    if (const uint32_t read =
            readSetsContent(nextId, kFirstHaltSet, kFirstWrapSet, countAtStart, content, results))
      return read;
    // The test's own records are looked for before the totals are compared, because a stored one
    // is a failure whatever other producers wrote in the meantime.
    if (!content.stored.empty()) {
      results << CLogMsg::ERR << "Expecting 0 records to have been written to the log. "
              << content.stored.size() << (content.stored.size() == 1 ? " has" : " have")
              << " been added.\n";
      return haltFailed(1);
    }
    if (content.others != 0) {
      results << CLogMsg::WRN << content.others
              << " record(s) of other producers were stored meanwhile.\n";
      results << CLogMsg::INF << "No test records found as expected.\n";
      return 0;
    }
    if (countAfter != countBefore) {
      const CORBA::ULongLong added = countAfter - countBefore;
      results << CLogMsg::ERR << "Expecting 0 records to have been written to the log. " << added
              << (added == 1 ? " has" : " have") << " been added.\n";
      return haltFailed(1);
    }
    results << CLogMsg::INF << "No records added to the log as expected.\n";
    // Reached only with an unchanged count, so this catches a refused write that still used up
    // space without leaving a record.
    if (sizeAfter != sizeBefore) {
      const CORBA::ULongLong added = sizeAfter - sizeBefore;
      results << CLogMsg::ERR << "Expecting no bytes to have been written to the log. " << added
              << (added == 1 ? " byte" : " bytes") << " added.\n";
      return haltFailed(1);
    }
    results << CLogMsg::INF << "No test records found as expected.\n";
    results << CLogMsg::INF << "Validation of HALT test successful.\n";
    return 0;
  }

  // Both figures are checked even when the first is wrong, so one run reports both. The values are
  // signed and compared with zero: a log that shrank by 80 bytes fails just as one that grew by
  // 80.
  uint32_t checkWrapGrowth(long long countIncrease, long long sizeIncrease, long long /*remaining*/,
                           CResultsString& results) override {
    uint32_t status = 0;
    if (countIncrease != 0) {
      results << CLogMsg::ERR << "Expecting an increase of 0 records to the record "
              << "count, but the increase is " << countIncrease << " instead.\n";
      fail(2);
      status = Codes::kWrapNotAsExpected;
    } else {
      results << CLogMsg::INF << "Number of records in the log did not increase "
              << "as expected.\n";
    }
    if (sizeIncrease != 0) {
      results << CLogMsg::WRN << "Expecting no increase to the log size. " << sizeIncrease
              << " byte increase instead.\n";
      fail(2);
      status = Codes::kWrapNotAsExpected;
    }
    return status;
  }
};

// Defined last on purpose: objects of one source file are initialized in the order of their
// definitions, so the requirements vector is already built when the registrar receives it.
const TestRegistrar<LogWriteRecord> reg(kTestName, kRequirements);

}  // namespace
