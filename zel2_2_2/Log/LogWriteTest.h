#pragma once
// The procedure of the two writing tests, write_record and write_records: 44 numbered sets of test
// records, each written with one call. Sets 0 to 39 are written with the full action switched
// every fourth set and each is read back (values, time stamp); the log's ids must be unique and
// its records in time and write order. Then the log is shrunk to 5000 bytes and filled: under
// HALT sets 40 and 41 must be refused and the log say it is full, under WRAP sets 42 and 43 must
// take the place of the oldest records.
//
// requirementResults entries: 0 the records land with the values written, 1 HALT, 2 WRAP, 3
// unique ids and current time stamps, 4 order; the writing of sequences adds 5, a HALT sequence
// that only partly fits.
#include <cstdint>
#include <string>
#include <vector>

#include "Log/StagedLogTest.h"

class LogWriteTest : public StagedLogTest {
 public:
  // The test record of set 0, slot 0, with the next number: the records NewLogBase writes itself
  // (the size of one, the fills) are numbered test records too.
  void buildTestRecordValues(std::string& recordProducerId, std::string& recordProducerName,
                             CosLwLog::LogLevel& level, std::string& logData,
                             CResultsString& results) override;
  // Room for the variant's records.
  CORBA::ULongLong getDesiredMaxSize(CORBA::ULongLong sizeOfOneRecord) override;

 protected:
  static constexpr int kSets = 44;
  static constexpr int kFirstHaltSet = 40;
  static constexpr int kFirstWrapSet = 42;

  // What differs between the two tests.
  struct Variant {
    const char* operation;            // "write_record"
    const char* logDataFormat;        // "Kivo write_record Test message #%06d"
    uint32_t incorrectCode;           // a set that did not land as written
    CORBA::ULongLong roomInRecords;   // the maximum size asked for, in records
    CORBA::ULongLong fitAfterFill;    // records that still fit once the log is filled
    CORBA::ULongLong wrapOverwrites;  // records the WRAP sets must take the place of
    CORBA::ULongLong wrapReadFactor;  // records read back after the WRAP sets, per record written
    uint32_t fullBeforeHaltCode;      // a filled log that already says it is full, before HALT
    uint32_t fullBeforeWrapCode;      // the same before WRAP
    const char* writingLine;          // "Writing test record...\n"
    const char* validatingLine;       // "Validating written test record...\n"
    const char* setUpClearLine;
  };

  LogWriteTest(const char* className, const char* testName, std::vector<std::string> requirements,
               Variant variant);

  // The producers of a set's records, in slot order.
  virtual std::vector<int> producersOf(int set) const = 0;
  // Writes the set's records in one call.
  virtual uint32_t writeSet(const CosLwLog::ProducerLogRecordSequence& records,
                            CResultsString& results) = 0;
  // What the log holds of a run of sets, read from the id the first of their records would take.
  struct SetsContent {
    // The places, among the records the sets wrote, of those the log holds, in the log's order;
    // kNotWritten for a record of the test's form that none of the sets wrote.
    std::vector<std::size_t> stored;
    // Records of other producers the log stored meanwhile.
    std::size_t others = 0;
    // One of them lies before the test's first record, or the log holds none of the test's: it may
    // have taken room the test's records were to have.
    bool othersFirst = false;
  };
  static constexpr std::size_t kNotWritten = static_cast<std::size_t>(-1);

  // What the log must show after the HALT sets; entries 1 (and 5) are decided here. disturbed: the
  // step cannot be judged, as another producer took room the test's records were to have.
  virtual uint32_t validateHaltResult(CosLwLog::RecordId nextId, CORBA::ULongLong countAtStart,
                                      CORBA::ULongLong countBefore, CORBA::ULongLong sizeBefore,
                                      bool& disturbed, CResultsString& results) = 0;
  // The records and bytes the WRAP sets must have changed the log by, and the checks of them.
  virtual uint32_t checkWrapGrowth(long long countIncrease, long long sizeIncrease,
                                   long long remaining, CResultsString& results) = 0;
  // The HALT and WRAP steps (LogWriteTestFullActions.cpp).
  uint32_t executeHaltTest(CResultsString& results);
  uint32_t executeWrapTest(CResultsString& results);

  void initializeTest(CResultsString& results) override;
  uint32_t validateParams(char* params, CResultsString& results) override;
  uint32_t setupLogForTest(CResultsString& results) override;
  uint32_t performTests(CResultsString& results) override;

  struct SetWritten {
    CORBA::ULongLong countBefore = 0;
    CosLwLog::RecordId nextId = 0;
    CORBA::ULongLong written = 0;
    CORBA::ULongLong increase = 0;
    // Records past nextId the count may already hold: the mark could not be taken steady.
    CORBA::ULongLong unsettled = 0;
    long writeTime = 0;
  };
  // The count and the next record's id, then the set written in one call. A write the log refused
  // fails the entry; the count and id only support the check (LogTestFrame).
  uint32_t writeTestSet(int set, std::size_t entry, SetWritten& setWritten,
                        CResultsString& results);
  // The log must have grown by the set at least (other producers may add theirs).
  uint32_t checkIncrease(SetWritten& setWritten, CResultsString& results);
  // A test record's number, read from its log data; -1 when it holds no test record's.
  long testRecordNumber(const std::string& logData) const;
  bool isTestRecord(const std::string& logData) const;
  // Whether the log data holds the whole text of the test record of that number, as written.
  bool isWholeTestRecord(const std::string& logData, long number) const;
  // One of the producer ids the test's records carry; any other is another producer's.
  static bool isTestProducer(const std::string& producerId);
  uint32_t isLogFull(bool& full, CResultsString& results);
  uint32_t readCountSizeMax(CORBA::ULongLong& count, CORBA::ULongLong& size,
                            CORBA::ULongLong& maxSize, CResultsString& results);
  // The full action set, the log filled nearly full and not yet saying it is full (fullBefore:
  // it said so).
  uint32_t prepareFullAction(CosLwLog::LogFullAction action, CORBA::ULongLong& countBefore,
                             CORBA::ULongLong& sizeBefore, bool& fullBefore,
                             CResultsString& results);
  // The records the sets firstSet to endSet (not included) write, in order, numbered on from
  // countAtStart.
  std::vector<CosLwLog::ProducerLogRecord> setRecords(int firstSet, int endSet,
                                                      CORBA::ULongLong countAtStart) const;
  uint32_t readSetsContent(CosLwLog::RecordId nextId, int firstSet, int endSet,
                           CORBA::ULongLong countAtStart, SetsContent& content,
                           CResultsString& results);
  // Whether the log holds a record that is none of the test's.
  uint32_t othersInLog(bool& found, CResultsString& results);
  // A full HALT log that took what it should not fails the entry; its code.
  uint32_t haltFailed(std::size_t entry);
  // Clears the log, shrinks it to 5000 bytes and fills it until the variant's records still fit.
  uint32_t fillNearlyFull(CORBA::ULongLong& countBefore, CORBA::ULongLong& sizeBefore,
                          CResultsString& results);

  const Variant variant;
  // The log showed every record of the set written last, and the test did nothing since: the
  // next set's count needs no wait for records still on their way.
  bool lastSetShown = false;
  int32_t timeDifference = 0;
  CORBA::ULongLong testRecordCount = 0;
  CORBA::ULongLong recordSize = 0;

 private:
  void buildSetRecord(int set, int slot, CORBA::ULongLong number,
                      CosLwLog::ProducerLogRecord& record) const;
  // The log data of the set's records, by which the log is seen to show them.
  std::vector<std::string> setTexts(int set, const SetWritten& setWritten) const;
  uint32_t executeWriteTest(CResultsString& results);
  uint32_t validateTestSet(int set, const SetWritten& setWritten, CResultsString& results);
  // The full action read back after the switch to it since `switching` began: another fails the
  // set (secondary), and the writes stop.
  uint32_t checkFullActionSet(CosLwLog::LogFullAction action, const CommunicationWatch& switching,
                              CResultsString& results);
  bool timeIsCurrent(const CosLwLog::LogRecord& record, long writeTime, CResultsString& results);
  uint32_t validateUniqueIds(CResultsString& results);
  uint32_t validateOrder(bool firstMustBeOne, bool gapsAllowed, CResultsString& results);
  uint32_t validateWrapAllWritten(CosLwLog::RecordId nextId, CORBA::ULongLong written,
                                  CORBA::ULongLong countAtStart, CResultsString& results);
  uint32_t validateWrapOldestErased(const CosLwLog::LogRecordSequence& preWrap,
                                    CResultsString& results);

  std::string prefix_;
};
