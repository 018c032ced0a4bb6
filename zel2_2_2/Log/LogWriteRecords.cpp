// write_records: sequences of two to five records land with the values written, unique ids and
// current time stamps, in order; a HALT log keeps of a sequence exactly the records that fit and
// says it is full, a full WRAP log overwrites its oldest records instead.
#include <algorithm>

#include "CResultsString.h"
#include "wrappers/LogStatusTable.h"
#include "Log/LogWriteTest.h"
#include "TestRegistrar.h"

namespace {

using Codes = LogStatusTable;

const char* const kTestName = "Log WriteRecords";
// Index 5 is used by this variant alone, for the verdict on the HALT stage; indexes 0 to 4 are the
// ones the base class and the WRAP check refer to.
const std::vector<std::string> kRequirements = {"OE0700-C226", "OE0700-C227", "OE0700-C228",
                                                "OE0700-C229", "OE0700-C230", "OE0700-C240"};
// The producers of each set's records, one slot a record; 0 ends the set.
constexpr int kSlots[][5] = {
    {1, 2, 3, 2, 3}, {3, 1, 1, 0, 0}, {2, 1, 2, 0, 0}, {1, 3, 3, 0, 0}, {3, 2, 1, 1, 1},
    {2, 1, 0, 0, 0}, {3, 1, 2, 2, 0}, {3, 2, 0, 0, 0}, {2, 1, 2, 3, 3}, {1, 2, 3, 2, 3},
    {1, 1, 2, 0, 0}, {1, 3, 3, 0, 0}, {2, 1, 2, 0, 0}, {1, 3, 3, 0, 0}, {3, 1, 2, 1, 2},
    {1, 2, 1, 3, 2}, {3, 2, 2, 0, 0}, {1, 3, 3, 2, 2}, {3, 3, 2, 1, 0}, {1, 2, 3, 3, 2},
    {2, 1, 2, 0, 0}, {1, 3, 1, 0, 0}, {2, 2, 2, 1, 3}, {1, 2, 2, 3, 2}, {1, 3, 2, 0, 0},
    {1, 3, 2, 2, 0}, {1, 1, 2, 1, 3}, {1, 2, 1, 3, 1}, {2, 2, 2, 0, 0}, {1, 3, 2, 2, 0},
    {2, 3, 2, 1, 3}, {1, 2, 1, 3, 3}, {2, 1, 2, 1, 3}, {1, 3, 3, 1, 2}, {1, 3, 2, 0, 0},
    {1, 3, 0, 0, 0}, {1, 1, 3, 0, 0}, {1, 3, 2, 0, 0}, {2, 2, 2, 1, 0}, {1, 2, 1, 3, 3},
    {1, 1, 3, 0, 0}, {1, 3, 3, 2, 0}, {2, 2, 2, 1, 0}, {1, 2, 1, 0, 0}};

// Supplies the base test with sets of several records and with verdicts for a log that the fill
// left with room for two more. Both full-log checks rest on that room: HALT must cut the sequence
// where the room ends, and WRAP must grow by two records before it starts to overwrite.
class LogWriteRecords : public LogWriteTest {
 public:
  LogWriteRecords()
      : LogWriteTest("LogWriteRecords", kTestName, kRequirements,
                     {"write_records", "Kivo write_records Test message #%06d",
                      Codes::kWriteRecordsIncorrect, 220, 2, 5, 2, Codes::kTestSetUpFailed,
                      Codes::kTestSetUpFailed, "Writing test records...\n",
                      "Validating written test records...\n",
                      "Clearing log of records used for set up...\n"}) {}

 protected:
  // Zero slots are dropped, so the length of the result is the number of records in the set: set
  // 1, {3, 1, 1, 0, 0}, gives three records. writeTestSet, setTexts and validateTestSet all depend
  // on that length through the base class.
  std::vector<int> producersOf(int set) const override {
    std::vector<int> producers;
    for (const int producer : kSlots[set])
      if (producer != 0) producers.push_back(producer);
    return producers;
  }

  uint32_t writeSet(const CosLwLog::ProducerLogRecordSequence& records,
                    CResultsString& results) override {
    // The whole set goes out in one call, so a partly stored sequence is the doing of the log and
    // not of separate writes.
    return writeRecords(records, results);
  }

  // Of the HALT sets, exactly the records that fit in the room the fill left must be in the log,
  // the first ones in order, and the next ones refused: all of them while any room for one is
  // left.
  uint32_t validateHaltResult(CosLwLog::RecordId nextId, CORBA::ULongLong countAtStart,
                              CORBA::ULongLong /*countBefore*/, CORBA::ULongLong sizeBefore,
                              bool& disturbed, CResultsString& results) override {
    results << CLogMsg::INF << "Validating result of HALT test...\n";
    CORBA::ULongLong countAfter = 0, sizeAfter = 0, maxSize = 0;
    if (const uint32_t read = readCountSizeMax(countAfter, sizeAfter, maxSize, results))
      return read;
    SetsContent content;
    if (const uint32_t read =
            readSetsContent(nextId, kFirstHaltSet, kFirstWrapSet, countAtStart, content, results))
      return read;
    // Counts the records of all the HALT sets taken together, as one run numbered on from
    // countAtStart; fit and the stored indexes below refer to places in that run, not within a
    // single set.
    const std::size_t written = setRecords(kFirstHaltSet, kFirstWrapSet, countAtStart).size();
    // Signed on purpose: if the size before the write already exceeded the maximum, unsigned
    // subtraction would give an enormous room instead of a negative one. With a maximum of 5000, a
    // size of 4760 and records of 100, the room is 240 and fit is 2.
    const long long room = static_cast<long long>(maxSize) - static_cast<long long>(sizeBefore);
    const std::size_t fit =
        room <= 0
            ? 0
            : static_cast<std::size_t>(std::min<long long>(
                  static_cast<long long>(written), room / static_cast<long long>(recordSize)));
    // Each stored entry is the place of a found record in the run, so a correct log gives 0, 1, 2
    // and so on, up to fit. With fit 2, {0, 1} is accepted, {0, 2} fails at its second entry for
    // the gap, and {0, 1, 2} fails at its third for storing too much.
    for (std::size_t i = 0; i < content.stored.size(); ++i)
      if (content.stored[i] != i || i >= fit) {
        results << CLogMsg::ERR << "Retrieved unexpected record.  The log holds records of the "
                << "HALT sets other than the first " << fit << ".\n";
        return haltFailed(5);
      }
    const long long remaining = static_cast<long long>(maxSize) - static_cast<long long>(sizeAfter);
    results << CLogMsg::DBG << "Remaining size is " << remaining << ".\n";
    // Applies only when some record had to be refused. Free space for a whole record would then
    // mean that the log stopped too early.
    if (fit < written && remaining >= static_cast<long long>(recordSize)) {
      results << CLogMsg::ERR << "Remaining size is at least the size of one record, "
              << "yet a record was refused.\n";
      return haltFailed(5);
    }
    if (content.stored.size() < fit) {
      // Records of other producers may have taken the room first, so a shortfall proves nothing.
      // The return value is 0 as for a success; only disturbed tells the caller that the stage was
      // not judged, and index 5 is not passed.
      if (content.othersFirst) {
        disturbed = true;
        return 0;
      }
      results << CLogMsg::ERR << "Expecting " << fit << " records to have been written to the log. "
              << content.stored.size() << (content.stored.size() == 1 ? " has" : " have")
              << " been added.\n";
      return haltFailed(5);
    }
    results << CLogMsg::INF << fit << " records added to the log as expected.\n";
    results << CLogMsg::INF << "Validation of HALT test successful.\n";
    pass(5);
    return 0;
  }

  uint32_t checkWrapGrowth(long long countIncrease, long long sizeIncrease, long long remaining,
                           CResultsString& results) override {
    uint32_t status = 0;
    // The three outcomes differ in weight: 2 is expected, 0 fails because the free room was not
    // used, and any other figure is only a warning.
    if (countIncrease == 2) {
      results << CLogMsg::INF << "Number of records in the log increased by 2 "
              << "as expected.\n";
    } else {
      results << (countIncrease == 0 ? CLogMsg::ERR : CLogMsg::WRN)
              << "Expecting an increase of 2 records to the record "
              << "count, but the increase is " << countIncrease << " instead.\n";
      if (countIncrease == 0) {
        fail(2);
        status = Codes::kWrapNotAsExpected;
      }
    }
    // A different byte count is reported but does not change the status; the test on the remaining
    // room decides.
    if (sizeIncrease != static_cast<long long>(2 * recordSize))
      results << CLogMsg::WRN << "Expecting " << 2 * recordSize
              << " byte increase to the log size. " << sizeIncrease << " byte increase instead.\n";
    // Exactly one record's size is still accepted: with records of 100 bytes, 100 remaining passes
    // and 101 fails.
    if (remaining > static_cast<long long>(recordSize)) {
      results << CLogMsg::ERR << "Remaining size is greater than the size of "
              << "one record.  This is larger than expected.\n";
      fail(2);
      status = Codes::kWrapNotAsExpected;
    } else {
      results << CLogMsg::DBG << "Remaining size is " << remaining << ".\n";
    }
    return status;
  }
};

const TestRegistrar<LogWriteRecords> reg(kTestName, kRequirements);

}  // namespace
