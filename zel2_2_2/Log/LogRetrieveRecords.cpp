// retrieve_records begins with the record currentId names, returns at most howMany records and
// says how many it returned, moves currentId past the last record returned, and answers a
// currentId that names no record, or an empty log, with currentId 0 and nothing.
#include <algorithm>
#include <chrono>
#include <functional>
#include <initializer_list>
#include <optional>
#include <random>
#include <set>
#include <string>

#include "Core.h"
#include "wrappers/LogStatusTable.h"
#include "Log/LogTestFrame.h"
#include "TestRegistrar.h"
#include "Utils/ResultsPrintUtils.h"
#include "Utils/TestStatus.h"
#include "Utils/TraceScope.h"

namespace {

using Codes = LogStatusTable;

const LogBanner kBanner = {"Log RetrieveRecords", "1.0.0", "Sep, 2007"};
const LogParameterLines kLines = {"Error retrieving Log Service name parameter.\n",
                                  "Error retrieving LogAdmin Service name parameter.\n",
                                  "Error retrieving LogProducer Service name parameter.\n",
                                  "Error retrieving LogConsumer Service name parameter.\n",
                                  "Error retrieving logServiceDelay parameter.\n",
                                  nullptr};
constexpr CosLwLog::LogLevel kAdministrativeEvent = 8;
constexpr CORBA::ULong kRecords = 5;
// Fewer than the log holds from the id on: the log must stop at howMany.
constexpr CORBA::ULong kFewer = 3;
// More than a cleared log holds once the test wrote its records, others' included.
constexpr CORBA::ULong kReadAtOnce = 200;
// A record id that names no record is drawn among the ids a 15-bit generator gives.
constexpr CosLwLog::RecordId kRandomIds = 32768;
// A check another producer's records disturbed is made again, up to this many times in all.
constexpr int kAttempts = 3;

using Texts = std::vector<std::string>;

class LogRetrieveRecords : public LogTestFrame {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    return runBody(
        "LogRetrieveRecords", params, results, kLines, &kBanner,
        [&](const LogParameters& parameters) { return testRetrieveRecords(parameters, results); });
  }

  uint32_t testRetrieveRecords(const LogParameters& parameters, CResultsString& results) {
    const TraceScope trace("LogRetrieveRecords::testRetrieveRecords", __FILE__, __LINE__, results);
    TestStatus status;
    findAndPrepareLog(
        parameters,
        {"Attempting to get the Log Service Interface...\n", "Found Log Service Interface.\n",
         "Verify the Log Service is ready to use...\n", "Log Service is ready to use.\n"},
        status, results);
    const std::function<uint32_t(CResultsString&)> subTests[] = {
        [this](CResultsString& r) { return seqBeginsWithCurrId(r); },
        [this](CResultsString& r) { return retrieveHowMany(r); },
        [this](CResultsString& r) { return currIdIncrement(r); },
        [this](CResultsString& r) { return retrieveFutureId(r); },
        [this](CResultsString& r) { return currIdNotValid(r); },
    };
    for (const auto& subTest : subTests) {
      if (status.top() != 0) break;
      status.push(static_cast<int>(undisturbed(subTest, results)));
    }
    written_.reset();
    restoreLog();
    return static_cast<uint32_t>(status.top());
  }

 private:
  // Each check reads back what the test wrote into a log it cleared: another producer's record
  // among them is no fault of retrieve_records, and the check is made again; after kAttempts
  // disturbed attempts it judges nothing.
  uint32_t undisturbed(const std::function<uint32_t(CResultsString&)>& subTest,
                       CResultsString& results) {
    for (int attempt = 1;; ++attempt) {
      disturbed_ = false;
      const uint32_t outcome = subTest(results);
      if (!disturbed_) return outcome;
      if (attempt == kAttempts) {
        results << CLogMsg::ERR << "Other producers wrote into the log in each of " << kAttempts
                << " attempts; the check cannot be judged.\n";
        return Codes::kTestSetUpFailed;
      }
      results << CLogMsg::WRN << "Another producer wrote into the log; the check is made again.\n";
    }
  }

  uint32_t seqBeginsWithCurrId(CResultsString& results) {
    const char* const requirement = "OE0700-C203";
    starting(requirement, results);
    Texts texts;
    CosLwLog::RecordId firstId = 0;
    if (const uint32_t prepared = prepareFive("Writing ", texts, firstId, results)) return prepared;
    CORBA::ULong howMany = kRecords;
    CosLwLog::LogRecordSequence_var records;
    if (const uint32_t failed = retrieveChecked(requirement, firstId, howMany, records, results))
      return failed;
    if (!matches(records[0], texts[0]))
      return failCheck(requirement, 0,
                       "LogRecordSequence does not begin with the record "
                       "specified by the currentId parameter.\n",
                       results, fromAnotherProducer(records[0]));
    return pass(requirement, results);
  }

  uint32_t retrieveHowMany(CResultsString& results) {
    const char* const requirement = "OE0700-C204";
    starting(requirement, results);
    if (const uint32_t equal = howManyRetrieval(requirement, kRecords, "Writing ", results))
      return equal;
    if (const uint32_t greater = howManyRetrieval(requirement, kRecords + 1, "Writing ", results))
      return greater;
    if (const uint32_t fewer = howManyRetrieval(requirement, kFewer, "Writing ", results))
      return fewer;
    return pass(requirement, results);
  }

  // Five records retrieved with howMany asked: as many as asked must come back, up to the five,
  // howMany saying how many, in the order written after the first.
  uint32_t howManyRetrieval(const char* requirement, CORBA::ULong asked, const char* writing,
                            CResultsString& results) {
    Texts texts;
    CosLwLog::RecordId firstId = 0;
    if (const uint32_t prepared = prepareFive(writing, texts, firstId, results)) return prepared;
    // Asking for more than were written judges that no more come: the whole delay since the write.
    if (asked > kRecords) written_.reset();
    CORBA::ULong howMany = asked;
    CosLwLog::LogRecordSequence_var records;
    if (const uint32_t failed = retrieveChecked(requirement, firstId, howMany, records, results))
      return failed;
    if (records->length() == 0 || !matches(records[0], texts[0]))
      return failCheck(requirement, 0,
                       "LogRecordSequence does not begin with the record "
                       "specified by the currentId parameter.\n",
                       results, records->length() != 0 && fromAnotherProducer(records[0]));
    // The retrieval is the log's records from the id: texts missing among them were not stored
    // one after another as written, which is the writes' doing, not the retrieval's.
    texts.resize(std::min<std::size_t>(howMany, texts.size()));
    for (std::size_t k = 1; k < texts.size(); ++k) {
      bool found = false;
      for (CORBA::ULong i = 1; i < records->length() && !found; ++i)
        found = matches(records[i], texts[k]);
      if (found) continue;
      results << CLogMsg::ERR << "The log does not hold the records written one after another "
              << "(none at index " << k << " of those retrieved): howMany cannot be judged.\n";
      return Codes::kNoMatchingLogRecord;
    }
    return 0;
  }

  uint32_t currIdIncrement(CResultsString& results) {
    const char* const requirement = "OE0700-C205";
    starting(requirement, results);
    if (const uint32_t following = currIdIncFollowing(requirement, results)) return following;
    Texts texts;
    CosLwLog::LogRecordSequence_var records;
    CosLwLog::RecordId currentId = 0, nextId = 0, following = 0;
    if (const uint32_t prepared =
            writeAndRetrieveN(texts, records, currentId, nextId, results, &following))
      return prepared;
    // The record after the last one returned: the next to be recorded, unless another producer's
    // came meanwhile.
    if (currentId != following)
      return failCheck(requirement, 0, "currentId not set to next record that will be recorded.\n",
                       results);
    return pass(requirement, results);
  }

  // One record at a time, currentId carried from each retrieval to the next.
  uint32_t currIdIncFollowing(const char* requirement, CResultsString& results) {
    Texts texts;
    CosLwLog::LogRecordSequence_var records;
    CosLwLog::RecordId currentId = 0, nextId = 0;
    if (const uint32_t prepared = writeAndRetrieveN(texts, records, currentId, nextId, results))
      return prepared;
    results << CLogMsg::INF << "Retrieve first Log Record id...\n";
    if (getFirstRecordId(currentId, results) != 0) {
      results << CLogMsg::ERR << "Unable to get first recordId.\n";
      return Codes::kFirstRecordIdFailed;
    }
    const LogDelay::Search search = searchOfNewRecords();
    for (std::size_t k = 0; k + 1 < kRecords; ++k) {
      CORBA::ULong howMany = 1;
      CosLwLog::LogRecordSequence_var one;
      const CosLwLog::RecordId asked = currentId;
      if (const uint32_t retrieved = retrieveRecords(currentId, howMany, one, results))
        return failCheck(requirement, retrieved, "Unable to retrieve records.\n", results);
      if (answerWrong(one, asked, 1, results)) return failCheck(requirement, 0, "", results);
      if (howMany != 1 || one.operator->() == nullptr || one->length() != 1)
        return failCheck(requirement, 0, "Retrieved no record where one was written.\n", results);
      if (!matches(one[0], texts[k])) {
        results << CLogMsg::ERR << "Expected record with logData = \"" << texts[k] << "\". "
                << "Retrieved record with logData = \"" << one[0].info.logData.in() << "\". "
                << endl;
        return failCheck(requirement, 0, "", results, fromAnotherProducer(one[0]));
      }
    }
    return 0;
  }

  uint32_t retrieveFutureId(CResultsString& results) {
    const char* const requirement = "OE0700-C206";
    starting(requirement, results);
    Texts texts;
    CosLwLog::LogRecordSequence_var records;
    CosLwLog::RecordId currentId = 0, nextId = 0;
    if (const uint32_t prepared = writeAndRetrieveN(texts, records, currentId, nextId, results))
      return prepared;
    // Nothing may come at the next id: it is read once the whole delay since the write has
    // passed, and retrieved at once, before another producer's record can take it.
    written_.reset();
    results << CLogMsg::INF << "Retrieve Next Log Record id...\n";
    if (getLastRecordId(nextId, results) != 0) {
      results << CLogMsg::ERR << "Unable to get last recordId.\n";
      return Codes::kLastRecordIdFailed;
    }
    currentId = nextId;
    CORBA::ULong howMany = 1;
    CosLwLog::LogRecordSequence_var none;
    if (const uint32_t retrieved = retrieveRecords(currentId, howMany, none, results))
      return failCheck(requirement, retrieved, "Unable to retrieve records.\n", results);
    bool answered = true;
    if (currentId != nextId) {
      results << CLogMsg::ERR << "currentId changed by retrieve_records.\n";
      answered = false;
    }
    return judgeNothingReturned(requirement, answered, howMany, none, results, false);
  }

  uint32_t currIdNotValid(CResultsString& results) {
    const char* const requirement = "OE0700-C207";
    starting(requirement, results);
    if (const uint32_t notExist = currIdNotExist(requirement, results)) return notExist;
    return retrieveEmptyLog(requirement, results);
  }

  uint32_t currIdNotExist(const char* requirement, CResultsString& results) {
    Texts texts;
    CosLwLog::LogRecordSequence_var records;
    CosLwLog::RecordId currentId = 0, nextId = 0;
    if (const uint32_t prepared = writeAndRetrieveN(texts, records, currentId, nextId, results))
      return prepared;
    const CosLwLog::RecordId missing = randomRecordId(nextId, records.in());
    return retrieveNothing(requirement, missing, results, false);
  }

  uint32_t retrieveEmptyLog(const char* requirement, CResultsString& results) {
    results << CLogMsg::INF << "Clear the Log Service...\n";
    written_.reset();
    sinceClear_.clear();
    if (clearLog(results) != 0) {
      results << CLogMsg::ERR << "Unable to clear log.\n";
      return Codes::kClearLogFailed;
    }
    // Read as soon as the log shows itself empty, before another producer's record comes.
    LogDelay::Search search = searchOfNewRecords();
    if (const uint32_t unanswered = waitUntilShown(search, results,
                                                   [](CosLwLog::LogConsumer_ptr consumer) {
                                                     return consumer->get_n_records() == 0;
                                                   })
                                        .unanswered)
      return unanswered;
    results << CLogMsg::INF << "Retrieve first Log Record id...\n";
    CosLwLog::RecordId firstId = 0;
    if (getFirstRecordId(firstId, results) != 0) {
      results << CLogMsg::ERR << "Unable to get first recordId.\n";
      return Codes::kFirstRecordIdFailed;
    }
    return retrieveNothing(requirement, firstId, results, true);
  }

  // A retrieval from an id that names no record: currentId 0, howMany 0 and no record.
  uint32_t retrieveNothing(const char* requirement, CosLwLog::RecordId currentId,
                           CResultsString& results, bool last) {
    CORBA::ULong howMany = 1;
    CosLwLog::LogRecordSequence_var none;
    if (const uint32_t retrieved = retrieveRecords(currentId, howMany, none, results))
      return failCheck(requirement, retrieved, "Unable to retrieve records.\n", results);
    bool answered = true;
    if (currentId != 0) {
      results << CLogMsg::ERR << "currentId not set to zero by retrieve_records.\n";
      answered = false;
    }
    if (!last) {
      if (!answered || howMany != 0 || (none.operator->() && none->length() != 0))
        return judgeNothingReturned(requirement, answered, howMany, none, results, false);
      return 0;
    }
    return judgeNothingReturned(requirement, answered, howMany, none, results, true);
  }

  // The howMany and sequence checks of a retrieval that must return nothing; currentIdRight
  // tells whether its currentId check held. A record of another producer returned may have come
  // meanwhile at the id asked; on a log read as empty (emptyLog), any of theirs in it.
  uint32_t judgeNothingReturned(const char* requirement, bool currentIdRight, CORBA::ULong howMany,
                                const CosLwLog::LogRecordSequence_var& records,
                                CResultsString& results, bool emptyLog) {
    bool right = currentIdRight;
    if (howMany != 0) {
      results << CLogMsg::ERR << "howMany not set to zero by retrieve_records.\n";
      right = false;
    }
    if (records.operator->() != nullptr && records->length() != 0) {
      results << CLogMsg::ERR << "LogRecordSequence is not empty.\n";
      right = false;
    }
    if (right) return pass(requirement, results);
    bool others = false;
    const CosLwLog::LogRecordSequence* returned = records.operator->();
    for (CORBA::ULong i = 0; returned != nullptr && i < returned->length(); ++i)
      others = others || fromAnotherProducer((*returned)[i]);
    return failCheck(requirement, 0, "", results,
                     others || (emptyLog && othersWrote(sinceClear_, results)));
  }

  // Clears the log, writes five records and checks that they are there, from the first id.
  uint32_t prepareFive(const char* writing, Texts& texts, CosLwLog::RecordId& firstId,
                       CResultsString& results) {
    results << CLogMsg::INF << "Clear the Log Service...\n";
    written_.reset();
    sinceClear_.clear();
    if (clearLog(results) != 0) return Codes::kClearLogFailed;
    results << CLogMsg::INF << writing << kRecords << " records to the log...\n";
    texts.assign(kRecords, std::string());
    for (std::string& text : texts) buildLogData(text, kAdministrativeEvent);
    sinceClear_.insert(texts.begin(), texts.end());
    if (const uint32_t written =
            writeLogRecords(producerId, producerName, kAdministrativeEvent, texts))
      return written;
    // The first id is read once the log shows every record written: before, a log that shows its
    // records late may name an id past them.
    const auto allShown = [&](CosLwLog::LogConsumer_ptr consumer) {
      const CosLwLog::LogTime earliest = {0, 0};
      CosLwLog::RecordId id = consumer->get_record_id_from_time(earliest);
      CORBA::ULong howMany = kReadAtOnce;
      CosLwLog::LogRecordSequence_var records = consumer->retrieve_records(id, howMany);
      // The clear shown too: the first record is one of these, none from before the clear.
      if (records->length() == 0 ||
          std::none_of(texts.begin(), texts.end(),
                       [&](const std::string& text) { return matches(records[0], text); }))
        return false;
      // A log may show them out of order: every one is looked for.
      return std::all_of(texts.begin(), texts.end(), [&](const std::string& text) {
        for (CORBA::ULong i = 0; i < records->length(); ++i)
          if (matches(records[i], text)) return true;
        return false;
      });
    };
    {
      LogDelay::Search search = searchOfNewRecords();
      if (const uint32_t unanswered = waitUntilShown(search, results, allShown).unanswered)
        return unanswered;
      results << CLogMsg::INF << "Retrieve first Log Record id...\n";
      if (getFirstRecordId(firstId, results) != 0) {
        results << CLogMsg::ERR << "Unable to get first recordId.\n";
        return Codes::kFirstRecordIdFailed;
      }
      if (const uint32_t verified = verifyWritten(texts, firstId, results)) {
        results << CLogMsg::ERR << "Unable to verify written records.\n";
        return verified;
      }
    }
    written_.emplace(std::initializer_list<LogDelay*>{&logAdmin.delay(), &logProducer.delay(),
                                                      &logConsumer.delay()});
    written_->skipWait();
    return 0;
  }

  // Every text written is in the log from the first id on, read in one retrieval of more records
  // than the cleared log holds: a check that the log holds them must not rest on the howMany or
  // the currentId this test judges. Made within the search that saw every text shown.
  uint32_t verifyWritten(const Texts& texts, CosLwLog::RecordId firstId, CResultsString& results) {
    CosLwLog::RecordId currentId = firstId;
    CORBA::ULong howMany = kReadAtOnce;
    CosLwLog::LogRecordSequence_var records;
    // The read asks for records the log showed from an id it gave: refused, it is the retrieval
    // under test that failed, whatever check it prepared.
    if (const uint32_t read = retrieveRecords(currentId, howMany, records, results))
      return failCheck(checking_, read, "retrieve_records refused to read back the records written.\n",
                       results);
    const CORBA::ULong got = records.operator->() == nullptr ? 0 : records->length();
    std::size_t found = 0;
    for (const std::string& text : texts)
      for (CORBA::ULong i = 0; i < got; ++i)
        if (matches(records[i], text)) {
          ++found;
          break;
        }
    // Every text read back: the answer is then held to what was asked of it, as any retrieval.
    if (found == texts.size())
      return answerWrong(records, firstId, kReadAtOnce, results)
                 ? failCheck(checking_, 0, "", results)
                 : 0;
    if (records.operator->() != nullptr &&
        ownRecordReadOtherwise(records.in(), {texts.begin(), texts.end()}, producerId,
                               producerName, results))
      return Codes::kRecordReadOtherwise;
    // A record answered twice takes the place of another in the answer: what the log holds of
    // the rest is not seen.
    for (CORBA::ULong i = 0; i < got; ++i)
      for (CORBA::ULong j = i + 1; j < got; ++j)
        if (records[i].id == records[j].id) {
          results << CLogMsg::ERR << "retrieve_records answered record id " << records[i].id
                  << " twice, at places " << i + 1 << " and " << j + 1 << " of " << got
                  << "; its answer holds " << found << " of the " << texts.size()
                  << " records written.\n";
          return found == 0 ? Codes::kNoLogRecordProduced : Codes::kNoMatchingLogRecord;
        }
    results << CLogMsg::ERR << "The log holds " << found << " of the " << texts.size()
            << " records written, read from id " << firstId
            << ", its first record's as get_record_id_from_time answered it.\n";
    return found == 0 ? Codes::kNoLogRecordProduced : Codes::kNoMatchingLogRecord;
  }

  // A retrieval the test reads from, held to what it asked (retrievalAnswerWrong, which writes
  // the ERR line): like its refusal, a wrong answer is the retrieval under test failing, whatever
  // check it served.
  bool answerWrong(const CosLwLog::LogRecordSequence_var& records, CosLwLog::RecordId from,
                   CORBA::ULong asked, CResultsString& results) const {
    return records.operator->() != nullptr &&
           retrievalAnswerWrong(records.in(), from, asked, results) != nullptr;
  }

  // The five-record preparation, then all five retrieved from the first id; currentId is what
  // the log answered, nextId the id of the next record to be written, read afterwards.
  uint32_t writeAndRetrieveN(Texts& texts, CosLwLog::LogRecordSequence_var& records,
                             CosLwLog::RecordId& currentId, CosLwLog::RecordId& nextId,
                             CResultsString& results, CosLwLog::RecordId* following = nullptr) {
    const uint32_t status = [&]() -> uint32_t {
      // A preparation: its checks judge no requirement.
      const char* const requirement = nullptr;
      CosLwLog::RecordId firstId = 0;
      if (const uint32_t prepared = prepareFive("Writing ", texts, firstId, results))
        return prepared;
      currentId = firstId;
      CORBA::ULong howMany = kRecords;
      if (const uint32_t failed =
              retrieveChecked(requirement, currentId, howMany, records, results, following))
        return failed;
      if (const uint32_t failed = verifySequence(requirement, texts, records.in(), results)) {
        results << CLogMsg::ERR << "Unable to verify sequence.\n";
        return failed;
      }
      results << CLogMsg::INF << "Retrieve Next Log Record id...\n";
      if (getLastRecordId(nextId, results) != 0) {
        results << CLogMsg::ERR << "Unable to get last recordId.\n";
        return Codes::kLastRecordIdFailed;
      }
      return 0;
    }();
    if (status != 0) results << CLogMsg::ERR << "Unable to write and retrieve specified records.\n";
    return status;
  }

  // A retrieval of howMany records from currentId, judged against one large read of the same range
  // made right after it, another producer's records included: it must return the records the log
  // holds from that id, as many as asked where the log held them, and say how many it returned.
  // following: the id of the record after the last one returned, as the large read shows it (the
  // next id when none follows).
  uint32_t retrieveChecked(const char* requirement, CosLwLog::RecordId& currentId,
                           CORBA::ULong& howMany, CosLwLog::LogRecordSequence_var& records,
                           CResultsString& results, CosLwLog::RecordId* following = nullptr) {
    const CosLwLog::RecordId from = currentId;
    const CORBA::ULong asked = howMany;
    CosLwLog::RecordId nextBefore = 0, nextAfter = 0;
    const CommunicationWatch nextBeforeRead;
    if (getLastRecordId(nextBefore, results) != 0) return Codes::kLastRecordIdFailed;
    const VerdictBasis nextBeforeCalls = nextBeforeRead.calls();
    if (const uint32_t retrieved = retrieveRecords(currentId, howMany, records, results))
      return failCheck(requirement, retrieved, "Unable to retrieve records.\n", results);
    CosLwLog::RecordId id = from;
    CORBA::ULong wide = kReadAtOnce;
    CosLwLog::LogRecordSequence_var all;
    if (const uint32_t read = retrieveRecords(id, wide, all, results)) return read;
    // The wide read is what the retrieval is judged against: it is held to what it asked first.
    if (answerWrong(all, from, kReadAtOnce, results)) return failCheck(checking_, 0, "", results);
    // The records the test wrote since the clear were all in the log before the retrieval: the
    // next id the log named then is past each of them.
    for (CORBA::ULong i = 0; all.operator->() != nullptr && i < all->length(); ++i)
      if (all[i].id >= nextBefore && writtenSinceClear(all[i])) {
        results << CLogMsg::ERR << "get_record_id_from_time answered " << nextBefore
                << " as the log's next record id, though the log held the record of id "
                << all[i].id << " the test wrote before.\n";
        reportJudged("OE0700-C201", CallJudgement::Verdict::Failed.restsOn(nextBeforeCalls),
                     results, CLogMsg::SECONDARY_REQUIREMENT);
        return Codes::kNextRecordIdNotBorneOut;
      }
    // The next id after the retrieval only tells the record that follows the last one returned.
    if (following != nullptr && getLastRecordId(nextAfter, results) != 0)
      return Codes::kLastRecordIdFailed;
    const CORBA::ULong got = records.operator->() == nullptr ? 0 : records->length();
    const CORBA::ULong held = all.operator->() == nullptr ? 0 : all->length();
    // The records from the id that were there before the retrieval, and those there after it.
    CORBA::ULong before = 0;
    while (before < held && all[before].id < nextBefore) ++before;
    const CORBA::ULong fewest = std::min(asked, before), most = std::min(asked, held);
    if (howMany != got || got < fewest || got > most) {
      results << CLogMsg::ERR << "Retrieved " << got << " records, howMany " << howMany
              << ", expected " << fewest << (most == fewest ? "" : " or more") << " records.\n";
      return failCheck(requirement, 0, "", results);
    }
    for (CORBA::ULong i = 0; i < got; ++i)
      if (records[i].id != all[i].id ||
          std::string(records[i].info.logData.in()) != all[i].info.logData.in()) {
        results << CLogMsg::ERR << "Retrieved record " << i << " (id " << records[i].id
                << ") is not the log's record at that place (id " << all[i].id << ").\n";
        return failCheck(requirement, 0, "", results);
      }
    if (following) *following = got < held ? all[got].id : nextAfter;
    return 0;
  }

  // Record 0 must be the first written; the others may follow in any order.
  uint32_t verifySequence(const char* requirement, const Texts& texts,
                          const CosLwLog::LogRecordSequence& records, CResultsString& results) {
    if (records.length() == 0 || !matches(records[0], texts[0]))
      return failCheck(requirement, 0,
                       "LogRecordSequence does not begin with the record "
                       "specified by the currentId parameter.\n",
                       results, records.length() != 0 && fromAnotherProducer(records[0]));
    bool others = false;
    for (CORBA::ULong i = 0; i < records.length(); ++i)
      others = others || fromAnotherProducer(records[i]);
    for (std::size_t k = 1; k < texts.size(); ++k) {
      bool found = false;
      for (CORBA::ULong i = 1; i < records.length() && !found; ++i)
        found = matches(records[i], texts[k]);
      if (!found) {
        results << CLogMsg::ERR << "Did not find an expected log record at index " << k << ".\n";
        return failCheck(requirement, 0, "", results, others);
      }
    }
    return 0;
  }

  bool writtenSinceClear(const CosLwLog::LogRecord& record) const {
    for (const std::string& text : sinceClear_)
      if (matches(record, text)) return true;
    return false;
  }

  bool fromAnotherProducer(const CosLwLog::LogRecord& record) const {
    return producerId != record.info.producerId.in();
  }

  bool matches(const CosLwLog::LogRecord& record, const std::string& text) const {
    return producerId == record.info.producerId.in() &&
           producerName == record.info.producerName.in() &&
           record.info.level == kAdministrativeEvent && text == record.info.logData.in();
  }

  // An id that names no record: neither the next id nor one of the records retrieved.
  CosLwLog::RecordId randomRecordId(CosLwLog::RecordId nextId,
                                    const CosLwLog::LogRecordSequence& records) {
    const auto taken = [&](CosLwLog::RecordId id) {
      if (id == nextId) return true;
      for (CORBA::ULong i = 0; i < records.length(); ++i)
        if (records[i].id == id) return true;
      return false;
    };
    for (int draw = 0; draw < 1000; ++draw) {
      const CosLwLog::RecordId id = random_() % kRandomIds;
      if (!taken(id)) return id;
    }
    // Ids increase, so the one after the next is no record's either.
    return nextId + 1;
  }

  void starting(const char* requirement, CResultsString& results) {
    checking_ = requirement;
    results << CLogMsg::INF << "Starting test of requirement " << requirement << "...\n";
  }

  uint32_t pass(const char* requirement, CResultsString& results) {
    reportOnCheck(requirement, CLogMsg::PASSED, results);
    return 0;
  }

  // A check that failed: FAILED and 0x30047, or the call's status and no verdict when the log
  // no longer answers. Without a requirement the check was a preparation's, which judges nothing.
  // othersInTheWay: a record of another producer stood where the check looked, so the check is
  // made again; a check that judges the log's own records, theirs included, is never disturbed.
  uint32_t failCheck(const char* requirement, uint32_t status, const char* line,
                     CResultsString& results, bool othersInTheWay = false) {
    if (*line) results << CLogMsg::ERR << line;
    if (status == 0 && othersInTheWay) {
      results << CLogMsg::WRN << "A record of another producer stood where the check looked.\n";
      disturbed_ = true;
      return Codes::kTestSetUpFailed;
    }
    const bool answered =
        requirement ? reportCheck(requirement, false, status, results) : logAnswered(status);
    return answered ? Codes::kRetrieveRecordsFailed : status;
  }

  // The texts the test wrote since it last cleared the log.
  std::set<std::string> sinceClear_;
  // From the five records seen in the log to the next clear: the sub-test's reads wait no more.
  std::optional<LogDelay::Search> written_;
  bool disturbed_ = false;
  // The requirement of the check under way.
  const char* checking_ = nullptr;

  // Seeded once a run, from the clock.
  std::minstd_rand random_{static_cast<std::minstd_rand::result_type>(
      std::chrono::steady_clock::now().time_since_epoch().count())};
};

const TestRegistrar<LogRetrieveRecords> reg("Log RetrieveRecords",
                                            {"OE0700-C203", "OE0700-C204", "OE0700-C205",
                                             "OE0700-C206", "OE0700-C207"});

}  // namespace
