#pragma once
// The base of every test that checks the radio's log: the log tests themselves and the test bases
// whose tests check that the Core Framework writes log records. It finds the log service, prepares
// the log for a test (unlocked, WRAP, room enough) and puts back what it changed, writes test
// records and fills the log, and finds and checks the record an operation under test must write.
//
// A deriving test calls getLogInterface with the names and delay from its parameters ("Empty
// Param" for a name not given), then initLogService, its own steps, and resetLogToPretestConditions
// at the end. To check that an operation logged: findNextLogRecord before it, then
// validateLogRecordGeneric with that id, which it advances.
//
// Operations without a CResultsString write into one of their own; its lines reach the log at once.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "CBaseTest.h"
#include "CResultsString.h"
#include "CaseInsensitiveString.h"
#include "CosLwLog.hh"
#include "wrappers/LogServiceEntry.h"
#include "wrappers/LogAdminInterface.h"
#include "wrappers/LogConsumerInterface.h"
#include "wrappers/LogProducerInterface.h"
#include "Utils/CommunicationWatch.h"

class PropertySetInterface;
class TestStatus;

class NewLogBase : public CBaseTest {
 public:
  // The six leading parameters of the tests that check the records the radio writes.
  struct LogServiceParameters {
    bool present = false;
    std::string logName;
    std::string logAdminName;
    std::string logProducerName;
    std::string logConsumerName;
    unsigned long delay = 0;
  };

  NewLogBase();
  ~NewLogBase() override;

  // ---- Finding the log service

  // By the Log's name (one object serving all three roles), else by the three names, else from
  // the log services the DMD names. 0 when all three wrappers are ready; otherwise the last
  // failure's code, whose text the caller writes (the earlier failures' are written here).
  uint32_t getLogInterface(const std::string& logName, const std::string& adminName,
                           const std::string& producerName, const std::string& consumerName,
                           unsigned long delaySeconds);
  // Fills the holders still nil from the DMD's list: a whole Log first, else one entry per role.
  void getNeededServices(std::vector<LogServiceEntry>& services, CosLwLog::Log_var& log,
                         CosLwLog::LogAdministrator_var& admin, CosLwLog::LogProducer_var& producer,
                         CosLwLog::LogConsumer_var& consumer);
  // The first entry of that kind, or nullptr.
  static const LogServiceEntry* findServiceOfKind(const std::vector<LogServiceEntry>& services,
                                                  int kind);
  // Readies the three wrappers; failures as getLogInterface's.
  uint32_t initInterfaces(CosLwLog::LogAdministrator_var admin, CosLwLog::LogProducer_var producer,
                          CosLwLog::LogConsumer_var consumer, unsigned long delaySeconds);
  void setDelay(unsigned long seconds, TestStatus& status);

  // ---- Preparing the log and putting it back

  // Unlocked, available, WRAP, at least testMaxSize; each setting found is saved first.
  uint32_t initLogService(CResultsString& results);
  uint32_t setRequiredMaxSize(CResultsString& results);
  // Finds and readies the log service (getLogInterface, initLogService), then has `producer` log
  // FAILURE_ALARM and ADMINISTRATIVE_EVENT. Saves nothing: what it changed is the caller's to put
  // back.
  uint32_t prepareLogServiceFor(PropertySetInterface& producer, const std::string& logName,
                                const std::string& logAdminName, const std::string& logProducerName,
                                const std::string& logConsumerName, unsigned long logServiceDelay,
                                CResultsString& results);
  // Puts back each saved setting that differs, or that can no longer be read: a log left LOCKED
  // or on HALT would hold every later log test of the run. A setting that was never saved is left
  // alone.
  void resetLogToPretestConditions();
  // Reads the Log, LogAdmin, LogProducer and LogConsumer names that follow the log service's
  // present flag in a test's parameters, with an ERR line for each one missing; a missing
  // LogConsumer name, the last, ends the reading with its code.
  uint32_t readLogServiceNames(std::string& logName, std::string& logAdminName,
                               std::string& logProducerName, std::string& logConsumerName,
                               CResultsString& results);

  // ---- Pass-through operations (0x3004E, 0x3004F or 0x30050 while the wrapper is not ready)

  uint32_t setMaxSize(CORBA::ULongLong size, CResultsString& results);
  uint32_t setLogFullAction(CosLwLog::LogFullAction action, CResultsString& results);
  uint32_t setAdministrativeState(CosLwLog::AdministrativeState state, CResultsString& results);
  uint32_t clearLog(CResultsString& results);
  uint32_t destroy(CResultsString& results);
  uint32_t writeRecords(CosLwLog::ProducerLogRecordSequence records, CResultsString& results);
  uint32_t writeRecord(CosLwLog::ProducerLogRecord record, CResultsString& results);
  uint32_t getRecordIdFromTime(const CosLwLog::LogTime& fromTime, CosLwLog::RecordId& id,
                               CResultsString& results);
  uint32_t retrieveRecords(CosLwLog::RecordId& currentId, CORBA::ULong& howMany,
                           CosLwLog::LogRecordSequence_var& records, CResultsString& results);
  uint32_t retrieveRecordsByLevel(CosLwLog::RecordId& currentId, CORBA::ULong& howMany,
                                  CosLwLog::LogLevelSequence levels,
                                  CosLwLog::LogRecordSequence_var& records,
                                  CResultsString& results);
  uint32_t retrieveRecordsByProducerName(CosLwLog::RecordId& currentId, CORBA::ULong& howMany,
                                         CosLwLog::StringSeq names,
                                         CosLwLog::LogRecordSequence_var& records,
                                         CResultsString& results);
  uint32_t retrieveRecordsByProducerId(CosLwLog::RecordId& currentId, CORBA::ULong& howMany,
                                       CosLwLog::StringSeq ids,
                                       CosLwLog::LogRecordSequence_var& records,
                                       CResultsString& results);
  uint32_t getMaxSize(CORBA::ULongLong& size, CResultsString& results);
  uint32_t getCurrentSize(CORBA::ULongLong& size, CResultsString& results);
  uint32_t getNumRecords(CORBA::ULongLong& count, CResultsString& results);
  uint32_t getLogFullAction(CosLwLog::LogFullAction& action, CResultsString& results);
  uint32_t getAvailabilityStatus(CosLwLog::AvailabilityStatus& status, CResultsString& results);
  // The same for a read that expects what the test's own setting brings: the delay ends as soon as
  // the log shows a status that `expected` accepts, and the read is made then.
  uint32_t getAvailabilityStatusOnceShown(
      const std::function<bool(const CosLwLog::AvailabilityStatus&)>& expected,
      CosLwLog::AvailabilityStatus& status, CResultsString& results);
  uint32_t getAdministrativeState(CosLwLog::AdministrativeState& state, CResultsString& results);
  uint32_t getOperationalState(CosLwLog::OperationalState& state, CResultsString& results);

  // ---- Test records

  // The values of the next test record: the test's producer, level 10 and buildLogData's text.
  virtual void buildTestRecordValues(std::string& recordProducerId, std::string& recordProducerName,
                                     CosLwLog::LogLevel& level, std::string& logData,
                                     CResultsString& results);
  // A record of the values buildTestRecordValues gives next.
  CosLwLog::ProducerLogRecord buildTestRecord(CResultsString& results);
  // get_n_records, then get_current_size; a failed read is written at ERR and its status returned.
  uint32_t getNumRecordsAndCurrentSize(CORBA::ULongLong& count, CORBA::ULongLong& size,
                                       CResultsString& results);
  // The same in the other order, for the reading after a record measured: read count, size before
  // it and size, count after it, a record of another producer stored between the readings always
  // shows in the counts.
  uint32_t getCurrentSizeAndNumRecords(CORBA::ULongLong& size, CORBA::ULongLong& count,
                                       CResultsString& results);
  // The maximum size the test needs, given the size of one record: testMaxSize.
  virtual CORBA::ULongLong getDesiredMaxSize(CORBA::ULongLong sizeOfOneRecord);
  // "This is a test message at level <name><nnnn>", numbered across the process from 1.
  void buildLogData(std::string& logData, CosLwLog::LogLevel level);
  uint32_t writeLogRecord(std::string recordProducerId, std::string recordProducerName,
                          CosLwLog::LogLevel level, const std::string& logData);
  // One record per text; 0x3000A when the write fails.
  uint32_t writeLogRecords(std::string recordProducerId, std::string recordProducerName,
                           CosLwLog::LogLevel level, const std::vector<std::string>& logData);
  // Writes test records until the log's current size reaches target. 0x3003F when the log does
  // not grow by what a record adds, or the target is not reached within the passes it should take.
  uint32_t fillLog(CORBA::ULongLong target, CResultsString& results);
  // What one test record adds to the log's size. Exact: the growth by that record alone, for
  // checks about sizes. AtMost: the growth while the log stored it, whatever other producers
  // stored meanwhile, which only makes room for more than the test needs. 0 when ten attempts
  // could not tell.
  enum class RecordMeasure { Exact, AtMost };
  uint32_t determineSizeOneRecord(CORBA::ULongLong& size, CResultsString& results,
                                  RecordMeasure measure = RecordMeasure::Exact);
  // Room for what the test writes (getDesiredMaxSize of a record's size at most).
  uint32_t ensureMaxSizeLargeEnough(CResultsString& results);
  uint32_t getFirstRecordId(CosLwLog::RecordId& id, CResultsString& results);
  // The id the next record written will get, as get_record_id_from_time answers it past the last
  // record and the log's records bear it out; 0x30058 when they do not (checkNextRecordId).
  uint32_t getLastRecordId(CosLwLog::RecordId& id, CResultsString& results);
  // Whether the log bears out nextId as the id of its next record: the id of a record it holds
  // (another producer wrote meanwhile), or the id retrieve_records keeps after the last record.
  // 0x30058 with an ERR line naming the id when it does not; 0 when the log's answers cannot tell;
  // the call's status when the log left a call unanswered.
  uint32_t checkNextRecordId(CosLwLog::RecordId nextId, CResultsString& results);
  // 0x30058 when the log's next record id, read again now, is not borne out: records missing
  // since a mark taken from it were looked for from a wrong id, which judges nothing of the writes.
  uint32_t recheckNextRecordId(CResultsString& results);
  // The id the next record will get with the log's record count and current size at that id: read
  // between two readings of the id that agree, so that no record another producer wrote in
  // between is counted but not past the id. After five disagreeing tries, the last reading, with
  // how far the id moved during it: that many records past the id may already be in the count.
  // withSize false: the size is not read (a caller that does not use it rests nothing on it).
  struct Mark {
    CosLwLog::RecordId nextId = 0;
    CORBA::ULongLong count = 0;
    CORBA::ULongLong size = 0;
    CosLwLog::RecordId unsettled = 0;
  };
  uint32_t markLog(Mark& mark, CResultsString& results, bool withSize = true);
  // What a retrieval's currentId named: a record the log holds, or one that may have gone since
  // it was named (a walk's next batch), whose answer may begin past it but never before it.
  enum class AskedFrom { Record, RecordOrLater };
  // Whether a retrieval of `asked` records from askedFrom answered otherwise: more records than
  // asked (OE0700-C204), or a first record of another id (before it, for RecordOrLater), or ids
  // that do not rise along the answer, one record twice among them (OE0700-C203). An ERR line
  // and the requirement broken; nullptr for a right answer. askedFrom 0: the first id is not
  // known, and not checked.
  static const char* retrievalAnswerWrong(const CosLwLog::LogRecordSequence& records,
                                          CosLwLog::RecordId askedFrom, CORBA::ULong asked,
                                          CResultsString& results,
                                          AskedFrom from = AskedFrom::Record);
  // Every record of the log; records stays empty for an empty log.
  uint32_t retrieveAllRecords(CosLwLog::LogRecordSequence_var& records, CResultsString& results);
  // Every record from the id on, to the end of the log, read in batches: what was written since
  // the mark the id is. 0x30047 when the log's answers do not walk forwards. A batch that comes
  // back empty before the end the log named (its next record id, given back in `end`) ends the
  // walk with a WRN line: the record asked for went, or one of the two answers is wrong.
  uint32_t retrieveRecordsSince(CosLwLog::RecordId fromId, CosLwLog::LogRecordSequence& records,
                                CResultsString& results, CosLwLog::RecordId* end = nullptr);
  // Every record the log holds, from its first on. A log that wraps while others write may drop
  // its first record before it is read: a reading that found nothing of a log that counts
  // records is made again, up to `attempts` readings in all, each such reading named in a WRN
  // line; the last stands, empty or not. `end`: as retrieveRecordsSince's.
  uint32_t retrieveWholeLog(CosLwLog::LogRecordSequence& records, CResultsString& results,
                            int attempts = 3, CosLwLog::RecordId* end = nullptr);
  // Whether the log holds a record that is not the test's own (texts: every text the test wrote
  // since it last cleared the log): another producer wrote meanwhile, so a check of what the log
  // holds is to be made again rather than judged. False when the log could not be read: the check
  // then stands as it was made. True too for a record of the test's producer read back otherwise,
  // which no attempt again can judge: ownRecordsReadOtherwise() then says so.
  bool othersWrote(const std::set<std::string>& texts, CResultsString& results);
  // Whether one of the records is the test's own (ownProducerId, ownProducerName) read back with
  // log data that is none of the texts it wrote (LogRecordRules::readOtherwise); if so an ERR line
  // names the record and what retrieve_records answered for it. Whether the log holds what the
  // test wrote cannot then be seen: the write's or the retrieval's failure, judged by their own
  // tests, never by a check of another operation that rests on finding the records.
  bool ownRecordReadOtherwise(const CosLwLog::LogRecordSequence& records,
                              const std::set<std::string>& texts,
                              const std::string& ownProducerId,
                              const std::string& ownProducerName, CResultsString& results);
  // A record of the test's producer was seen read back otherwise since the test began.
  bool ownRecordsReadOtherwise() const { return ownRecordsReadOtherwise_; }
  uint32_t retrieveAllRecordIds(std::vector<CosLwLog::RecordId>& ids, CResultsString& results);

  // Whether a call that returned status was answered by the log: 0, or a failure the log itself
  // gave. A log that no longer answers at all (COMM_FAILURE, TRANSIENT, TIMEOUT) has told nothing,
  // and its failure is never a verdict; nor is any failure once a call of the test on the log's
  // service went unanswered, even if the log answers again.
  bool logAnswered(uint32_t status) const;

  // ---- Checking a record

  // One search of the records written since a mark, through any of the three wrappers: the log
  // delay is waited once, before its first query (LogDelay::Search).
  LogDelay::Search searchOfNewRecords() {
    return LogDelay::Search{&logAdmin.delay(), &logProducer.delay(), &logConsumer.delay()};
  }
  // The next record id: the mark a search starts from. A read of it the log refuses fails
  // get_record_id_from_time's own requirement, and the search is not to be made.
  uint32_t findNextLogRecord(CosLwLog::RecordId& nextId, CResultsString& results);
  // Searches the records written since startId for one of that producer id and level whose log
  // data holds every keyword (a keyword may list alternatives: "a|b"; "\|" is a bar). startId
  // moves past the last record examined. 0x30022 no new record, 0x30021 none matched, 0x30023 an
  // empty producer name, 0x30024 another producer name (exactProducerName), 0x30025 a record time
  // more than 120 s from timeOfAction (0.0: not checked); the log's own code when it could not be
  // read.
  uint32_t validateLogRecordGeneric(CosLwLog::RecordId& startId,
                                    const std::vector<std::string>& keywords,
                                    const std::string& expectedProducerId,
                                    const std::string& expectedProducerName,
                                    CosLwLog::LogLevel level, bool exactProducerName,
                                    double timeOfAction);
  uint32_t validateLogRecordGeneric(CosLwLog::RecordId& startId, const std::string& keyword,
                                    const std::string& expectedProducerId,
                                    const std::string& expectedProducerName,
                                    CosLwLog::LogLevel level, bool exactProducerName,
                                    double timeOfAction);
  // The search for a record the test wrote itself, logData its whole text: a search whose new
  // records matched none gives 0x30059, which judges nothing, when one of them is the test's
  // producer's read back otherwise (ownRecordReadOtherwise); the read's code when they could not
  // be read again.
  uint32_t validateWrittenRecord(CosLwLog::RecordId& startId, const std::string& logData,
                                 const std::string& ownProducerId,
                                 const std::string& ownProducerName, CosLwLog::LogLevel level);
  // Who writes the record a test looks for, read before its mark is taken: a call to the
  // producer between the mark and the search could itself be the record found.
  struct Producer {
    std::string name;
    std::string identifier;
  };
  // A search for another producer's record is only as good as the log's retrieval: code, unless it
  // is 0x30021 (new records, none of them the producer's) and a record the test then writes
  // itself is not read back as written, when an ERR line names what the retrieval answered and
  // 0x3005A judges nothing of the producer.
  // When code stays 0x30021 and the search met the producer's record under another producerId
  // (LogRecordRules::underOtherProducerId), an ERR line names the record and both ids:
  // recordUnderOtherProducerId() then holds.
  uint32_t unlessRetrievalAlters(uint32_t code);
  // The last search that found none of the producer's records met one of them under another
  // producerId, and the log's retrieval was not shown to alter records.
  bool recordUnderOtherProducerId() const { return underOtherProducerId_.has_value(); }
  // validateLogRecordGeneric for that producer, without the exact-name and time checks, and
  // unlessRetrievalAlters.
  uint32_t validateLogRecordOf(const Producer& producer, CosLwLog::RecordId& startId,
                               const std::vector<std::string>& keywords, CosLwLog::LogLevel level);
  // Reports a search for the producer's record on `requirement`, resting on `basis`: a record
  // found under another producerId (recordUnderOtherProducerId, its line written) fails the
  // producerId instead, a secondary OE0012, and leaves `requirement` unjudged, as that producer's
  // other records would be judged; a search not made judges nothing. The code to keep comes back:
  // 0x3005B for the other producerId, else `search`. A `search` kept already (0x3005B) is given
  // back and judges nothing: reportOtherProducerId failed the producerId once for it.
  uint32_t reportLogSearch(uint32_t search, const char* requirement, const VerdictBasis& basis,
                           CResultsString& results) const;
  // For a search whose requirement is judged later, with others: the code to keep, 0x3005B when
  // the search met the producer's record under another producerId, else `search`.
  uint32_t keptLogSearch(uint32_t search) const;
  // Fails the producerId (secondary OE0012, resting on `basis`) when a kept code is 0x3005B;
  // true then.
  bool reportOtherProducerId(uint32_t kept, const VerdictBasis& basis,
                             CResultsString& results) const;
  // What a search's code says: a record was found (0; 0x30023, 0x30024 or 0x30025 for one found
  // with a fault of its own), or the log was searched and held none (0x30022, 0x30021). Any other
  // code is a log that could not be searched, which judges nothing.
  static bool recordFound(uint32_t code);
  static bool noRecordFound(uint32_t code);
  static bool searchMade(uint32_t code) { return recordFound(code) || noRecordFound(code); }
  // The record the last search that found one matched, as the log answered it (time stamp and id
  // included).
  const CosLwLog::LogRecord& lastRecordFound() const { return lastRecordFound_; }
  // The calls no verdict rests on: those made only to tell the operator something (the log's size
  // beside a record id), a mark's read of the next record id, the looks of a search's wait, the
  // records a search passed over before the one it found, and a read refused as a search's step
  // (its own log requirement failed on it).
  const VerdictBasis& notJudged() const { return notJudged_; }
  // The calls the watch saw but those: what a verdict on a search made since the watch began rests
  // on.
  VerdictBasis judgedCalls(const CommunicationWatch& watch) const;
  void clearNotJudged() { notJudged_ = VerdictBasis(); }
  // get_n_records for a count that only sizes a request or tells whether others wrote: no verdict
  // rests on it, as a wrong count shows in what the request then answers. A refusal fails
  // get_n_records' own requirement, a secondary verdict resting on that call alone. The watch,
  // when given, sees the call, for a check the caller can make of the count itself.
  uint32_t getNumRecordsForStep(CORBA::ULongLong& count, CResultsString& results,
                                VerdictBasis* read = nullptr);
  // Takes the calls out of every verdict's basis: a read answered that only chose what a check
  // asks or what the station then sets and checks, when any answer it could give leaves the
  // check's expectation the same.
  void setApart(const VerdictBasis& calls) { notJudged_.add(calls); }
  // Reports OE0012 (secondary) on the producer id of the record, resting on the retrieval that
  // answered it.
  bool validateLogRecord(const CosLwLog::LogRecord& record,
                         const std::vector<std::string>& keywords,
                         const std::string& expectedProducerId, CosLwLog::LogLevel level,
                         const VerdictBasis& retrieval);
  bool isTimeCurrent(double now, const CosLwLog::LogTime& written, double tolerance,
                     CResultsString& results);
  // What a search's wait saw, each look read straight from the log with nothing reported: whether
  // the log showed what the search waits for at the last look (or answered a look with an
  // exception, which the search's own call then judges), and the status of a look the log left
  // unanswered (0 when it answered every one). A search stops at an unanswered look with its
  // status, as it would at its own unanswered call, and judges nothing.
  struct Shown {
    bool shown = false;
    uint32_t unanswered = 0;
    bool refusalNamed = false;  // a look's refusal has its WRN line
  };
  // The search's wait (LogDelay::Search::waitUntil) until the log shows a record since startId
  // that the search would match.
  Shown waitUntilMatchingRecordShown(LogDelay::Search& search, CResultsString& results,
                                     CosLwLog::RecordId startId,
                                     const std::vector<std::string>& keywords,
                                     const std::string& expectedProducerId,
                                     CosLwLog::LogLevel level);
  // The same until the log counts at least `atLeast` records and shows every record whose log
  // data is one of `texts`, among those from fromId on (from its first record when none is
  // given), and, given `sizeAbove`, its size is above it (a log may count a record before its
  // size shows it). By their texts, not by the count alone: a record of another producer that
  // shows first must not end the wait before the test's own.
  Shown waitUntilRecordsShown(LogDelay::Search& search, CResultsString& results,
                              std::optional<CosLwLog::RecordId> fromId,
                              const std::vector<std::string>& texts, CORBA::ULongLong atLeast,
                              std::optional<CORBA::ULongLong> sizeAbove = std::nullopt);

 protected:
  static constexpr CosLwLog::LogLevel kFailureAlarm = 2;
  static constexpr CosLwLog::LogLevel kAdministrativeEvent = 8;
  // Reads the log-service parameters in order, writing an ERR line for each that is missing.
  // 0x10009 when the LogConsumer name or the delay is missing (the delay is then not read); the
  // caller checks the parameter end itself.
  // presentMissing: the line for a missing first field, as the test names it.
  uint32_t readLogServiceParameters(char* params, LogServiceParameters& parameters,
                                    CResultsString& results,
                                    const char* presentMissing = kLogServicePresentMissing);
  // The same, then 0x1000B when a further parameter follows: written with its status text, or as
  // extraMessage at ERR when one is given.
  uint32_t readLogTestParameters(char* params, LogServiceParameters& parameters,
                                 CResultsString& results, const char* extraMessage = nullptr,
                                 const char* presentMissing = kLogServicePresentMissing);
  // The line for a missing first log-service parameter: the installation and same-identifier
  // tests' wording, and the attribute, fileMgr and PRODUCER_LOG_LEVEL tests'.
  static constexpr const char* kLogServicePresentMissing =
      "Error retrieving LogService Present parameter.\n";
  static constexpr const char* kLogServicePresentParameterMissing =
      "Error retrieving logServicePresent parameter.\n";

  LogAdminInterface logAdmin;
  LogProducerInterface logProducer;
  LogConsumerInterface logConsumer;
  bool adminReady = false;
  bool producerReady = false;
  bool consumerReady = false;
  bool offDuty = false;
  std::string producerId = "DCE:12345678-3001-1000-8000-00A0C9E780D8";
  std::string producerName = "KIVO_TEST_NAME";
  CosLwLog::AdministrativeState testAdminState = CosLwLog::unlocked;
  CosLwLog::LogFullAction testFullAction = CosLwLog::WRAP;
  CORBA::ULongLong testMaxSize = 30000;
  // What initLogService and setRequiredMaxSize found, and whether they got to read it.
  CosLwLog::AdministrativeState savedAdminState = CosLwLog::unlocked;
  CosLwLog::LogFullAction savedFullAction = CosLwLog::WRAP;
  CORBA::ULongLong savedMaxSize = 0;
  bool adminStateSaved = false;
  bool fullActionSaved = false;
  bool maxSizeSaved = false;

  // The search's wait until look holds in the log's consumer; a consumer not ready ends it at once.
  Shown waitUntilShown(LogDelay::Search& search, CResultsString& results,
                       const std::function<bool(CosLwLog::LogConsumer_ptr)>& look);
  // The same through a fixed wait of the test's own, up to operatorWait (scaled), in place of the
  // log delay.
  Shown waitUntilShown(std::chrono::milliseconds operatorWait, CResultsString& results,
                       const std::function<bool(CosLwLog::LogConsumer_ptr)>& look);

 private:
  // look in the log's consumer as a wait's look: an exception ends the wait, an unanswered one
  // kept in seen with its status.
  // unlessRetrievalAlters' look at the log's retrieval: code, or 0x3005A.
  uint32_t retrievalAlters(uint32_t code);
  std::function<bool()> watchedLook(const std::function<bool(CosLwLog::LogConsumer_ptr)>& look,
                                    Shown& seen, CResultsString& results);

  // The calls left unanswered since the log service was looked up, on the test's thread.
  std::optional<CommunicationWatch> communication_;
  CosLwLog::LogRecord lastRecordFound_;
  // What the last search met of the producer's under another producerId, and the id it sought.
  std::optional<CosLwLog::LogRecord> underOtherProducerId_;
  std::string soughtProducerId_;
  VerdictBasis notJudged_;
  bool ownRecordsReadOtherwise_ = false;
};
