// The write_records test through the acceptance harness: it passes on the compliant simulated
// radio with every paired requirement PASSED, and under each fault gives its failure code and the
// FAILED verdict of the requirement the fault breaks; on radios without a log service or event
// channels it ends with a clear result.
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "common/FaultTable.h"
#include "common/Variations.h"

namespace fault = simradio::fault;
namespace variation = simradio::variation;
using namespace acceptance;

namespace {

const char* const kWriteRecords = "Log WriteRecords";

// The radio's Log by its name, a delay of 1 s (scaled down further), clocks that agree.
const char* const kLog = "(Log, Empty Param, Empty Param, Empty Param, 1, 0)";

const std::vector<std::string> kRequirements = {"OE0700-C226", "OE0700-C227", "OE0700-C228",
                                                "OE0700-C229", "OE0700-C230", "OE0700-C240"};
const RequirementPairs kPairs = {{kWriteRecords, kRequirements}};
const std::vector<TestCall> kCalls = {{kWriteRecords, kLog}};

RadioKind busyAndLate() {
  RadioKind kind = RadioKind::varied({variation::kOtherLogProducer, variation::kLateAnswers});
  kind.lateAnswerMs = 50;
  return kind;
}

std::vector<AcceptanceRow> rows() {
  // As for write_record; a HALT sequence that only partly fits is judged with HALT (C240).
  // clang-format off
  std::vector<AcceptanceRow> rows = {
      {"WriteRecordsCompliant", kWriteRecords, kLog},
      {"WriteRecordsProducerNameDropped", kWriteRecords, kLog, {fault::kLogProducerNameDropped}, 0x30042,
       byPlace(kRequirements, {0})},
      {"WriteRecordsHaltNeverFull", kWriteRecords, kLog, {fault::kLogHaltNeverFull}, 0x30044,
       byPlace(kRequirements, {1}, {0})},
      {"WriteRecordsHaltAllOrNothing", kWriteRecords, kLog, {fault::kLogHaltAllOrNothing}, 0x30044,
       byPlace(kRequirements, {5}, {0})},
      // The fill leaves room for exactly two records: both must be kept.
      {"WriteRecordsHaltExactFitRefused", kWriteRecords, kLog, {fault::kLogHaltExactFitRefused}, 0x30044,
       byPlace(kRequirements, {5}, {0})},
      {"WriteRecordsWrapNoEvict", kWriteRecords, kLog, {fault::kLogWrapNoEvict}, 0x30045,
       byPlace(kRequirements, {2}, {0, 1, 5})},
      // Records stamped ahead stay ahead of the records after them: the radio is reset.
      resettingAfter({"WriteRecordsClockAhead", kWriteRecords, kLog, {fault::kLogClockAhead}, 0x30025,
                      byPlace(kRequirements, {3})}),
      resettingAfter({"WriteRecordsClockStepsBack", kWriteRecords, kLog, {fault::kLogClockStepsBack},
                      0x30048, byPlace(kRequirements, {4}, {0})}),
      // The values landed as written: only their order is wrong.
      {"WriteRecordsReordered", kWriteRecords, kLog, {fault::kLogWriteRecordsReordered}, 0x30048,
       byPlace(kRequirements, {4}, {0})},
      // Records read back short of their last character: each line names the retrieval and its
      // answer, none a record of another set, and each record is compared with the one written at
      // its place, not with the first of the set.
      showingNone({"WriteRecordsRetrievalCut", kWriteRecords, kLog, {fault::kLogRetrieveDataCut}, 0x30042,
                   byPlace(kRequirements, {0})},
                  {"a record of another set", "Producer #02 expecting Kivo Test Producer #01",
                   "Producer #03 expecting Kivo Test Producer #01"}),
      // A switch of the full action between the sets that returned without being taken: the set
      // fails, and the writes after it, under an action the test does not know, are not judged.
      withSecondary(underRules({"WriteRecordsFullActionSwitchNotTaken", kWriteRecords, kLog, {}, 0x3000F,
                                all(kRequirements, UNTESTED)},
                               {"answer CosLwLog::Log set_log_full_action 2 not-carried-out"}),
                    {{"OE0700-C189", FAILED}}),
      // The sets read back from the mark's id beginning one record early: the retrieval is
      // charged, and the write judges nothing of it.
      withSecondary(underRules({"WriteRecordsRetrievedIdOneLow", kWriteRecords, kLog, {}, 0x30047,
                                all(kRequirements, UNTESTED)},
                               {"answer CosLwLog::Log retrieve_records 9 value minus-one"}),
                    {{"OE0700-C203", FAILED}}),
      // Another producer writing every 0.3 s at a delay of 100 s scaled to 1 s: the real delay.
      {"WriteRecordsOtherProducerLongDelay", kWriteRecords, "(Log, Empty Param, Empty Param, Empty Param, 100, 0)", {}, 0,
       all(kRequirements, PASSED), RadioKind::varied({variation::kOtherLogProducer})},
      // The records are read from the log's next record id: one its records do not bear out judges
      // none of the writes.
      {"WriteRecordsIdFromTimeFutureZero", kWriteRecords, kLog, {fault::kLogIdFromTimeFutureZero}, 0x30058,
       all(kRequirements, UNTESTED)},
      {"WriteRecordsIdFromTimeOneHigh", kWriteRecords, kLog, {fault::kLogIdFromTimeOneHigh}, 0x30058,
       all(kRequirements, UNTESTED)},
      {"WriteRecordsIdFromTimeLastRecord", kWriteRecords, kLog, {fault::kLogIdFromTimeLastRecord}, 0x30058,
       all(kRequirements, UNTESTED)},
      // Another producer and late answers at once: hardly two readings without another's record
      // between them. The full-log steps need a record's size alone and are not judged; the
      // writes before them, their ids and their order are. Answers 50 ms late already put a
      // record of the other producer's within every measure, at a sixth of the run's time.
      {"WriteRecordsOtherProducerLateAnswers", kWriteRecords, kLog, {}, 0x3003F, byPlace(kRequirements, {}, {0, 3, 4}),
       busyAndLate()},
  };
  // clang-format on
  // Radios unlike ours. Without a log service there is nothing to check: a code, no verdict.
  return joined(
      {rows, untestedOn(kCalls, kPairs, RadioKind::withoutLogService(), "NoLogService", 0x30054),
       passingOn(kCalls, kPairs, RadioKind::withoutEventChannels(), "NoEventChannels")});
}

const Group kGroup = {kPairs, rows(), kCalls};

KIVO_ACCEPTANCE_GROUP(LogWriteRecordsAcceptance, kGroup);

}  // namespace
