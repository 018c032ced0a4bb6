// The log tests that read records back (retrieve_records, get_n_records, get_record_id_from_time)
// through the acceptance harness: each passes on the compliant simulated radio with every paired
// requirement PASSED, and under each fault gives its failure code and the FAILED verdict of the
// requirement the fault breaks; on radios without a log service or event channels each ends with a
// clear result.
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "common/FaultTable.h"
#include "common/Variations.h"

namespace fault = simradio::fault;
namespace variation = simradio::variation;
using namespace acceptance;

namespace {

const char* const kRetrieveRecords = "Log RetrieveRecords";
const char* const kNumRecords = "Log GetNumRecords";
const char* const kIdFromTime = "Log GetRecordIdFromTime";

// The radio's Log by its name, the three roles from it, a delay of 1 s (scaled down further).
const char* const kLog = "(Log, Empty Param, Empty Param, Empty Param, 1)";

const std::vector<std::string> kRetrieveRequirements = {"OE0700-C203", "OE0700-C204", "OE0700-C205",
                                                        "OE0700-C206", "OE0700-C207"};

const RequirementPairs kPairs = {
    {kRetrieveRecords, kRetrieveRequirements},
    {kNumRecords, {"OE0700-C186"}},
    {kIdFromTime, {"OE0700-C201", "OE0700-C202"}},
};

const std::vector<TestCall> kCalls = {
    {kRetrieveRecords, kLog}, {kNumRecords, kLog}, {kIdFromTime, kLog}};

std::vector<AcceptanceRow> rows() {
  // clang-format off
  std::vector<AcceptanceRow> rows = {
      // Log RetrieveRecords: each fault fails the sub-test of its requirement; the sub-tests before
      // it pass and those after it are not reached.
      {"RetrieveRecordsCompliant", kRetrieveRecords, kLog},
      {"RetrieveRecordsNewestFirst", kRetrieveRecords, kLog, {fault::kLogRetrieveNewestFirst}, 0x30047,
       byPlace(kRetrieveRequirements, {0})},
      {"RetrieveRecordsHowManyNotUpdated", kRetrieveRecords, kLog, {fault::kLogHowManyNotUpdated}, 0x30047,
       byPlace(kRetrieveRequirements, {1}, {0})},
      {"RetrieveRecordsEndCurrentIdLast", kRetrieveRecords, kLog, {fault::kLogEndCurrentIdLast}, 0x30047,
       byPlace(kRetrieveRequirements, {2}, {0, 1})},
      {"RetrieveRecordsNextIdCurrentIdZeroed", kRetrieveRecords, kLog, {fault::kLogNextIdCurrentIdZeroed},
       0x30047, byPlace(kRetrieveRequirements, {3}, {0, 1, 2})},
      {"RetrieveRecordsUnknownIdNotZero", kRetrieveRecords, kLog, {fault::kLogUnknownIdNotZero}, 0x30047,
       byPlace(kRetrieveRequirements, {4}, {0, 1, 2, 3})},
      {"RetrieveRecordsEmptyCurrentIdKept", kRetrieveRecords, kLog, {fault::kLogEmptyCurrentIdKept}, 0x30047,
       byPlace(kRetrieveRequirements, {4}, {0, 1, 2, 3})},
      {"RetrieveRecordsHowManyIgnored", kRetrieveRecords, kLog, {fault::kLogRetrieveHowManyIgnored}, 0x30047,
       byPlace(kRetrieveRequirements, {1}, {0})},
      // The radio stops answering at the first read of the records the test wrote: the read's
      // own code, and nothing is judged.
      endingRadio({"RetrieveRecordsRadioEnds", kRetrieveRecords, kLog, {fault::kLogEndsAtRetrieve},
                   0x10007, all(kRetrieveRequirements, UNTESTED)}),
      // A log that cannot be reached while it is searched, though it answers otherwise: nothing
      // is judged.
      {"RetrieveRecordsUnanswered", kRetrieveRecords, kLog, {fault::kLogRetrieveUnanswered}, 0x30005,
       all(kRetrieveRequirements, UNTESTED)},
      // A retrieval equal to the log's records from the id is right, whatever the log stored: the
      // records it holds twice are the writes' fault.
      // A log that refuses every retrieval: the first check's read fails it, the rest wait on it.
      underRules({"RetrieveRecordsRefused", kRetrieveRecords, kLog, {}, 0x30047, byPlace(kRetrieveRequirements, {0})},
                 {"CosLwLog::LogConsumer retrieve_records every raise NO_IMPLEMENT COMPLETED_NO"}),
      {"RetrieveRecordsWritesStoredTwice", kRetrieveRecords, kLog, {fault::kLogWritesStoredTwice}, 0x30021,
       byPlace(kRetrieveRequirements, {}, {0})},
      // The test's records read back short of their last character: nothing is judged, and the
      // line names the retrieval's answer, not records missing from the log.
      showingNone(warningOnce({"RetrieveRecordsRetrievalCut", kRetrieveRecords, kLog, {fault::kLogRetrieveDataCut},
                               0x30059, all(kRetrieveRequirements, UNTESTED)},
                              {"none of the texts the test wrote"}),
                  {"The log holds"}),
      // The read-back names one record twice in place of another: nothing is judged, and the line
      // names the record answered twice, not one missing from the log.
      showingNone(warningOnce({"RetrieveRecordsLastRepeatsFirst", kRetrieveRecords, kLog,
                               {fault::kLogRetrieveLastRepeatsFirst}, 0x30021,
                               all(kRetrieveRequirements, UNTESTED)},
                              {"twice"}),
                  {"The log holds"}),
      // The read-back of the five records from a first id one low finds none: the line names the
      // first id's answer, and nothing is judged.
      warningOnce(underRules({"RetrieveRecordsFirstIdOneLow", kRetrieveRecords, kLog, {}, 0x30022,
                              all(kRetrieveRequirements, UNTESTED)},
                             {"answer CosLwLog::Log get_record_id_from_time 2 value minus-one"}),
                  {"as get_record_id_from_time answered it"}),
      // The read-back answering the first record's id one high, and the read the first check is
      // judged against answering its first record twice: the retrieval under test fails.
      underRules({"RetrieveRecordsReadBackIdOneHigh", kRetrieveRecords, kLog, {}, 0x30047,
                  byPlace(kRetrieveRequirements, {0})},
                 {"answer CosLwLog::Log retrieve_records 2 value plus-one"}),
      underRules({"RetrieveRecordsWideReadRepeated", kRetrieveRecords, kLog, {}, 0x30047,
                  byPlace(kRetrieveRequirements, {0})},
                 {"answer CosLwLog::Log retrieve_records 5 value repeat-entry"}),
      // A next id one low, with the five records the test wrote before it in the log: the id's
      // read fails, and the check that rests on it is not made.
      withSecondary(underRules({"RetrieveRecordsNextIdOneLow", kRetrieveRecords, kLog, {}, 0x30058,
                                all(kRetrieveRequirements, UNTESTED)},
                               {"answer CosLwLog::Log get_record_id_from_time 3 value minus-one"}),
                    {{"OE0700-C201", FAILED}}),
      {"RetrieveRecordsSixthField", kRetrieveRecords, "(Log, Empty Param, Empty Param, Empty Param, 1, 2)",
       {}, 0x1000B, all(kRetrieveRequirements, UNTESTED)},
      // Another producer that writes now and then, at a delay of 60 s scaled to 0.6 s: as the real
      // delay of 1 s is to a writer every 0.3 s. Its records join the ones the test reads back.
      {"RetrieveRecordsOtherProducerSlowlyLongDelay", kRetrieveRecords,
       "(Log, Empty Param, Empty Param, Empty Param, 60)", {fault::kLogOtherProducerWritesSlowly}, 0,
       all(kRetrieveRequirements, PASSED)},
      // A check failed by the radio, not by another producer's records in the log, at a delay of
      // 100 s scaled to 1 s against a writer every 0.3 s: the real delay.
      {"RetrieveRecordsNextIdCurrentIdZeroedOtherProducer", kRetrieveRecords,
       "(Log, Empty Param, Empty Param, Empty Param, 100)", {fault::kLogNextIdCurrentIdZeroed}, 0x30047,
       byPlace(kRetrieveRequirements, {3}, {0, 1, 2}), RadioKind::varied({variation::kOtherLogProducer})},

      // Log GetNumRecords
      {"NumRecordsCompliant", kNumRecords, kLog},
      {"NumRecordsOneLow", kNumRecords, kLog, {fault::kLogRecordCountOneLow}, 0x3000C, {{"OE0700-C186", FAILED}}},
      {"NumRecordsOneHigh", kNumRecords, kLog, {fault::kLogRecordCountOneHigh}, 0x3000C, {{"OE0700-C186", FAILED}}},
      // A log that refuses every count has answered the operation under test, already in the set-up.
      underRules({"NumRecordsRefused", kNumRecords, kLog, {}, 0x10007, {{"OE0700-C186", FAILED}}},
                 {"CosLwLog::LogStatus get_n_records every raise BAD_PARAM COMPLETED_NO"}),
      // The log's records read back with the first one's id one high, the id of the record after
      // it: the retrieval is charged, and the count is not judged on that reading.
      withSecondary(underRules({"NumRecordsRetrievedIdOneHigh", kNumRecords, kLog, {}, 0x30047,
                                {{"OE0700-C186", UNTESTED}}},
                               {"answer CosLwLog::Log retrieve_records 9 value plus-one"}),
                    {{"OE0700-C203", FAILED}}),
      // A count's reading of the log from a first id one low, or from a retrieval that answers
      // the one before it again (nothing, from the next id), finds none of the records counted;
      // read up to a next id one low, it holds a record the test wrote before that id: the
      // reading is not borne out, and judges no count.
      warningOnce(underRules({"NumRecordsFirstIdOneLow", kNumRecords, kLog, {}, 0x30046,
                              {{"OE0700-C186", UNTESTED}}},
                             {"answer CosLwLog::Log get_record_id_from_time 10 value minus-one"}),
                  {"answered none from its first record's id"}),
      warningOnce(underRules({"NumRecordsReadingOldAnswer", kNumRecords, kLog, {}, 0x30046,
                              {{"OE0700-C186", UNTESTED}}},
                             {"answer CosLwLog::Log retrieve_records 12 old-answer"}),
                  {"answered none from its first record's id"}),
      warningOnce(underRules({"NumRecordsNextIdOneLow", kNumRecords, kLog, {}, 0x30058,
                              {{"OE0700-C186", UNTESTED}}},
                             {"answer CosLwLog::Log get_record_id_from_time 11 value minus-one"}),
                  {"as the log's next record id, though the log held"}),
      // The log looked up among a device manager's services, whose list names a service with no
      // object, or one name twice: the list fails, and the log found is judged.
      givingSecondary(underRules({"NumRecordsServiceListedNil", kNumRecords, kLog, {}, 0, {{"OE0700-C186", PASSED}}},
                                 {"answer PseudoDeviceMgr::DeviceMgr _get_registeredServices 1 value nil"}),
                      {{"OE0472", FAILED}}),
      givingSecondary(underRules({"NumRecordsServiceListedTwice", kNumRecords, kLog, {}, 0, {{"OE0700-C186", PASSED}}},
                                 {"answer PseudoDeviceMgr::DeviceMgr _get_registeredServices 1 value repeat-entry"}),
                      {{"OE0472", FAILED}}),
      // Records read back otherwise judge no count: the count is right.
      showingNone(warningOnce({"NumRecordsRetrievalCut", kNumRecords, kLog, {fault::kLogRetrieveDataCut}, 0x30059,
                               {{"OE0700-C186", UNTESTED}}},
                              {"none of the texts the test wrote"}),
                  {"The log holds"}),
      // A next record id the log's records do not bear out judges no count: the count is right.
      {"NumRecordsIdFromTimeFutureZero", kNumRecords, kLog, {fault::kLogIdFromTimeFutureZero}, 0x30058,
       {{"OE0700-C186", UNTESTED}}},
      {"NumRecordsIdFromTimeOneHigh", kNumRecords, kLog, {fault::kLogIdFromTimeOneHigh}, 0x30058,
       {{"OE0700-C186", UNTESTED}}},
      {"NumRecordsIdFromTimeLastRecord", kNumRecords, kLog, {fault::kLogIdFromTimeLastRecord}, 0x30058,
       {{"OE0700-C186", UNTESTED}}},

      // Log GetRecordIdFromTime
      {"IdFromTimeCompliant", kIdFromTime, kLog},
      {"IdFromTimeFloors", kIdFromTime, kLog, {fault::kLogIdFromTimeFloors}, 0x30017,
       {{"OE0700-C201", FAILED}, {"OE0700-C202", PASSED}}},
      // A next record id that the log's records do not bear out fails the operation under test,
      // not the writes whose records it holds.
      {"IdFromTimeFutureZero", kIdFromTime, kLog, {fault::kLogIdFromTimeFutureZero}, 0x30058,
       {{"OE0700-C201", FAILED}, {"OE0700-C202", UNTESTED}}},
      {"IdFromTimeOneHigh", kIdFromTime, kLog, {fault::kLogIdFromTimeOneHigh}, 0x30058,
       {{"OE0700-C201", FAILED}, {"OE0700-C202", UNTESTED}}},
      {"IdFromTimeLastRecord", kIdFromTime, kLog, {fault::kLogIdFromTimeLastRecord}, 0x30058,
       {{"OE0700-C201", FAILED}, {"OE0700-C202", UNTESTED}}},
      {"IdFromTimeWritesDropped", kIdFromTime, kLog, {fault::kLogWritesDropped}, 0x3000A,
       {{"OE0700-C201", UNTESTED}, {"OE0700-C202", FAILED}}},
      // Another producer's records are not the three the test wrote, whether the log keeps the
      // test's or drops them.
      {"IdFromTimeOtherProducer", kIdFromTime, kLog, {fault::kLogOtherProducerWrites}},
      // A log stamping whole seconds: a record of the same second that came first is the answer.
      {"IdFromTimeCoarseLogTimes", kIdFromTime, kLog, {}, 0, {},
       RadioKind::varied({variation::kCoarseLogTimes})},
      {"IdFromTimeOtherProducerWritesDropped", kIdFromTime, kLog,
       {fault::kLogOtherProducerWrites, fault::kLogWritesDropped}, 0x3000A,
       {{"OE0700-C201", UNTESTED}, {"OE0700-C202", FAILED}}},
      // The mark is the operation under test: its refusal fails it.
      {"IdFromTimeNotImplemented", kIdFromTime, kLog, {fault::kLogIdFromTimeNotImplemented}, 0x30009,
       {{"OE0700-C201", FAILED}, {"OE0700-C202", UNTESTED}}},
      // Records that could not be read back, or were read back otherwise, judge nothing.
      showingNone(warningOnce({"IdFromTimeRetrievalCut", kIdFromTime, kLog, {fault::kLogRetrieveDataCut}, 0x30059,
                               all({"OE0700-C201", "OE0700-C202"}, UNTESTED)},
                              {"none of the texts the test wrote"}),
                  {"records written are in the log"}),
      {"IdFromTimeRetrieveCommFailure", kIdFromTime, kLog, {fault::kLogRetrieveCommFailure}, 0x3000B,
       all({"OE0700-C201", "OE0700-C202"}, UNTESTED)},
  };
  // clang-format on
  // Radios unlike ours. Without a log service there is nothing to check: a code, no verdict.
  return joined(
      {rows, untestedOn(kCalls, kPairs, RadioKind::withoutLogService(), "NoLogService", 0x30054),
       passingOn(kCalls, kPairs, RadioKind::withoutEventChannels(), "NoEventChannels")});
}

const Group kGroup = {kPairs, rows(), kCalls};

KIVO_ACCEPTANCE_GROUP(LogRecordsAcceptance, kGroup);

}  // namespace
