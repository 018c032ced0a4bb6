#pragma once
// The procedure of the three selective-retrieval tests (by level, by producer id, by producer
// name), which differ only in what carries a record's selector class and in their texts. The log
// is emptied and given 120 test records whose classes follow a fixed sequence; seven retrievals
// of a fixed table are checked against the records read back, then a retrieval from the next
// record's id, one from an id that names no record and one on an empty log.
//
// requirementResults entries: 0 the records returned carry only selected values, 1 none lies
// before currentId, 2 their number, 3 the currentId and howMany returned, 4 the retrieval from the
// next record's id, 5 the retrievals from an id that names no record and on an empty log.
#include <cstdint>
#include <string>
#include <vector>

#include "Log/StagedLogTest.h"

class LogRetrieveByTest : public StagedLogTest {
 public:
  static constexpr int kTestRecords = 120;
  static constexpr int kClasses = 7;
  // The selector classes of the retrieval tests.
  using Classes = std::vector<int>;

  // Test record 0's values, which NewLogBase measures the log with.
  void buildTestRecordValues(std::string& recordProducerId, std::string& recordProducerName,
                             CosLwLog::LogLevel& level, std::string& logData,
                             CResultsString& results) override;
  CORBA::ULongLong getDesiredMaxSize(CORBA::ULongLong sizeOfOneRecord) override;

 protected:
  // What differs between the three tests.
  struct Member {
    const char* operation;         // "retrieve_records_by_level"
    uint32_t failedCode;           // the operation raised
    uint32_t wrongCode;            // it answered wrongly
    const char* selected;          // "levels", "producer ids", "producer names"
    const char* nonCorresponding;  // "Non-corresponding levels is "
    int invalidIdTest;             // the retrieval test whose parameters the invalid-id test uses
    const char* recordsWritten;    // the last line of the writing
    const char* tooFewRecords;     // the read-back's line on a short read
  };

  LogRetrieveByTest(const char* className, const char* testName,
                    std::vector<std::string> requirements, Member member);

  // The values of test record k.
  virtual void recordValues(int k, CosLwLog::ProducerLogRecord& record) const = 0;
  // The operation with the selector values of the classes.
  virtual uint32_t retrieveBy(const Classes& classes, CosLwLog::RecordId& currentId,
                              CORBA::ULong& howMany, CosLwLog::LogRecordSequence_var& records,
                              CResultsString& results) = 0;
  // Whether the record carries one of the classes' selector values.
  virtual bool selects(const Classes& classes, const CosLwLog::LogRecord& record) const = 0;
  // A record's selector value as the selector check prints it.
  virtual std::string selectorOf(const CosLwLog::LogRecord& record) const = 0;
  // The value list's lines, in the order the operation is given them.
  virtual void printValues(const Classes& classes, CResultsString& results) const = 0;

  uint32_t setupLogForTest(CResultsString& results) override;
  uint32_t performTests(CResultsString& results) override;

  // The selector class of test record k.
  static int classOf(int k);

 private:
  struct Definition {
    Classes selected;
    int startRecord;
    CORBA::ULong howMany;
    int expectedNextRecord;
    CORBA::ULong expectedCount;
  };
  static const Definition kDefinitions[];

  uint32_t generateTestRecords(CResultsString& results);
  uint32_t validateTestRecords(CResultsString& results);
  // The line of a read-back short of the test records: which of its two calls is wrong cannot be
  // told.
  void reportTestRecordsMissing(CResultsString& results) const;
  uint32_t executeRetrievalTest(int t, CResultsString& results);
  uint32_t validateRetrievalTest(int t, CosLwLog::RecordId currentId, CORBA::ULong howMany,
                                 const CosLwLog::LogRecordSequence& records,
                                 CORBA::ULongLong countBefore, bool& repeat, int& repeats,
                                 CResultsString& results);
  bool recordSequenceMatches(int t, const CosLwLog::LogRecordSequence& records,
                             CResultsString& results);
  // A retrieval to the end of a log other producers write into, judged against one plain read of
  // the same range made right after it, their records included.
  uint32_t judgeAgainstLog(int t, CosLwLog::RecordId currentId, CORBA::ULong howMany,
                           const CosLwLog::LogRecordSequence& records, CResultsString& results);
  uint32_t verifyAfterCurrentId(int t, const CosLwLog::LogRecordSequence& records,
                                CResultsString& results);
  uint32_t verifySelection(int t, const CosLwLog::LogRecordSequence& records,
                           CResultsString& results);
  // Each returned test record against the values the test wrote it with: a retrieval hands back
  // the records the log holds, not others under their ids.
  uint32_t verifyAsWritten(const CosLwLog::LogRecordSequence& records, CResultsString& results);
  // Whether the record, when it is a test record, carries the values it was written with; a line
  // names each one the answer gives otherwise.
  bool asWritten(const CosLwLog::LogRecord& record, CResultsString& results) const;
  uint32_t executeNextRecordTest(CResultsString& results);
  uint32_t executeInvalidIdTest(CResultsString& results);
  uint32_t executeEmptyLogTest(CResultsString& results);
  // Whether the clear took the test's records: its first one read back after it fails clear_log,
  // on the clear and that read.
  uint32_t checkTestRecordsCleared(const VerdictBasis& clearCall, CResultsString& results);
  // The checks of a retrieval that must return nothing, on one entry.
  uint32_t checkNothingReturned(std::size_t entry, CosLwLog::RecordId expectedId,
                                CosLwLog::RecordId currentId, CORBA::ULong howMany,
                                const CosLwLog::LogRecordSequence_var& records,
                                CResultsString& results);
  // The operation's call, its failure marking the entries it judged.
  uint32_t callOperation(const Classes& classes, CosLwLog::RecordId& currentId,
                         CORBA::ULong& howMany, CosLwLog::LogRecordSequence_var& records,
                         std::initializer_list<std::size_t> judged, CResultsString& results);
  uint32_t nextRecordId(CosLwLog::RecordId& id, CResultsString& results);
  // The same once the test records are written: an id not past every one of them is wrong, and
  // fails get_record_id_from_time on that read.
  uint32_t nextRecordIdPastTestRecords(CosLwLog::RecordId& id, CResultsString& results);
  void printParameters(int t, CosLwLog::RecordId currentId, CResultsString& results);
  void printRecord(const char* heading, int number, const CosLwLog::ProducerLogRecord& record,
                   CResultsString& results) const;
  CosLwLog::RecordId idOfTestRecord(int k) const;
  // The test record the id names, or -1 when it names none.
  int testRecordOf(CosLwLog::RecordId id) const;
  // Whether the classes select the record: a test record by the values the test wrote it with,
  // which the answer under judgement may misstate; another producer's by what the answer says.
  bool selectsAsWritten(const Classes& classes, const CosLwLog::LogRecord& record) const;
  // The line naming a test record the classes do not select, as written and as answered.
  void reportNotSelected(const CosLwLog::LogRecord& record, CResultsString& results) const;
  // Whether the records hold one the test did not write that the selection rightly takes: another
  // producer's.
  bool holdsOthers(const Classes& selected, const CosLwLog::LogRecordSequence& records) const;
  // Whether the log shows the first written test records since the first id, in any order.
  bool testRecordsShown(CosLwLog::LogConsumer_ptr consumer, int written) const;

  const Member member_;
  CosLwLog::RecordId firstRecordId_ = 0;
  // The ids of the records read back, in log order, then the currentId the read returned.
  std::vector<CosLwLog::RecordId> logRecordIds_;
  // Entry k: the index in logRecordIds_ of test record k.
  std::vector<std::size_t> testRecordPositions_;
};
