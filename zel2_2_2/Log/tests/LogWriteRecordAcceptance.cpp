// The write_record test through the acceptance harness: it passes on the compliant simulated radio
// with every paired requirement PASSED, and under each fault gives its failure code and the FAILED
// verdict of the requirement the fault breaks; on radios without a log service or event channels
// it ends with a clear result.
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "common/FaultTable.h"
#include "common/Variations.h"

namespace fault = simradio::fault;
namespace variation = simradio::variation;
using namespace acceptance;

namespace {

const char* const kWriteRecord = "Log WriteRecord";

// The radio's Log by its name, a delay of 1 s (scaled down further), clocks that agree.
const char* const kLog = "(Log, Empty Param, Empty Param, Empty Param, 1, 0)";

const std::vector<std::string> kRequirements = {"OE0700-C231", "OE0700-C232", "OE0700-C233",
                                                "OE0700-C234", "OE0700-C235"};
const RequirementPairs kPairs = {{kWriteRecord, kRequirements}};
const std::vector<TestCall> kCalls = {{kWriteRecord, kLog}};

RadioKind busyAndLate() {
  RadioKind kind = RadioKind::varied({variation::kOtherLogProducer, variation::kLateAnswers});
  kind.lateAnswerMs = 50;
  return kind;
}

std::vector<AcceptanceRow> rows() {
  // The steps run in order: general writing (C231, C234 of its records' times), HALT (C232), WRAP
  // (C233), then ids (C234) and order (C235) after each. A failed step ends the test.
  // clang-format off
  std::vector<AcceptanceRow> rows = {
      {"WriteRecordCompliant", kWriteRecord, kLog},
      {"WriteRecordProducerNameDropped", kWriteRecord, kLog, {fault::kLogProducerNameDropped}, 0x30049,
       byPlace(kRequirements, {0})},
      {"WriteRecordHaltNeverFull", kWriteRecord, kLog, {fault::kLogHaltNeverFull}, 0x30044,
       byPlace(kRequirements, {1}, {0})},
      {"WriteRecordWrapNoEvict", kWriteRecord, kLog, {fault::kLogWrapNoEvict}, 0x30045,
       byPlace(kRequirements, {2}, {0, 1})},
      // Records stamped ahead stay ahead of the records after them: the radio is reset.
      resettingAfter({"WriteRecordClockAhead", kWriteRecord, kLog, {fault::kLogClockAhead}, 0x30025,
                      byPlace(kRequirements, {3})}),
      // The operator's time difference takes a radio clock ahead into account.
      resettingAfter({"WriteRecordClockAheadAllowedFor", kWriteRecord,
                      "(Log, Empty Param, Empty Param, Empty Param, 1, -300)", {fault::kLogClockAhead}, 0,
                      all(kRequirements, PASSED)}),
      resettingAfter({"WriteRecordClockStepsBack", kWriteRecord, kLog, {fault::kLogClockStepsBack}, 0x30048,
                      byPlace(kRequirements, {4}, {0})}),
      // Records read back short of their last character: the line names the retrieval and its
      // answer, not a record of another set.
      showingNone(warningOnce({"WriteRecordRetrievalCut", kWriteRecord, kLog, {fault::kLogRetrieveDataCut}, 0x30049,
                               byPlace(kRequirements, {0})},
                              {"with values other than those write_record wrote."}),
                  {"a record of another set"}),
      // The full flag a HALT log shows after a set is what the HALT step judges: refused, it fails
      // the step; the steps after it are not judged.
      underRules({"WriteRecordHaltFullFlagRefused", kWriteRecord, kLog, {}, 0x10007,
                  byPlace(kRequirements, {1}, {0})},
                 {"CosLwLog::LogConsumer get_availability_status 4 raise INV_OBJREF COMPLETED_NO"}),
      // A switch of the full action between the sets that returned without being taken: the set
      // fails, and the writes after it, under an action the test does not know, are not judged.
      withSecondary(underRules({"WriteRecordFullActionSwitchNotTaken", kWriteRecord, kLog, {}, 0x3000F,
                                all(kRequirements, UNTESTED)},
                               {"answer CosLwLog::Log set_log_full_action 1 not-carried-out"}),
                    {{"OE0700-C189", FAILED}}),
      // The set read back from the mark's id with its first record's id one off: the retrieval
      // is charged, and the write judges nothing of it.
      withSecondary(underRules({"WriteRecordRetrievedIdOneHigh", kWriteRecord, kLog, {}, 0x30047,
                                all(kRequirements, UNTESTED)},
                               {"answer CosLwLog::Log retrieve_records 9 value plus-one"}),
                    {{"OE0700-C203", FAILED}}),
      {"WriteRecordNoTimeDifference", kWriteRecord, "(Log, Empty Param, Empty Param, Empty Param, 1)", {},
       0x10009, all(kRequirements, UNTESTED)},
      // Another producer writing every 0.3 s at a delay of 100 s scaled to 1 s: the real delay.
      {"WriteRecordOtherProducerLongDelay", kWriteRecord, "(Log, Empty Param, Empty Param, Empty Param, 100, 0)", {}, 0,
       all(kRequirements, PASSED), RadioKind::varied({variation::kOtherLogProducer})},
      // The records are read from the log's next record id: one its records do not bear out judges
      // none of the writes.
      {"WriteRecordIdFromTimeFutureZero", kWriteRecord, kLog, {fault::kLogIdFromTimeFutureZero}, 0x30058,
       all(kRequirements, UNTESTED)},
      {"WriteRecordIdFromTimeOneHigh", kWriteRecord, kLog, {fault::kLogIdFromTimeOneHigh}, 0x30058,
       all(kRequirements, UNTESTED)},
      {"WriteRecordIdFromTimeLastRecord", kWriteRecord, kLog, {fault::kLogIdFromTimeLastRecord}, 0x30058,
       all(kRequirements, UNTESTED)},
      // Another producer and late answers at once: hardly two readings without another's record
      // between them. The full-log steps need a record's size alone and are not judged; the
      // writes before them, their ids and their order are. Answers 50 ms late already put a
      // record of the other producer's within every measure, at a sixth of the run's time.
      {"WriteRecordOtherProducerLateAnswers", kWriteRecord, kLog, {}, 0x3003F, byPlace(kRequirements, {}, {0, 3, 4}),
       busyAndLate()},
  };
  // clang-format on
  // Radios unlike ours. Without a log service there is nothing to check: a code, no verdict.
  return joined(
      {rows, untestedOn(kCalls, kPairs, RadioKind::withoutLogService(), "NoLogService", 0x30054),
       passingOn(kCalls, kPairs, RadioKind::withoutEventChannels(), "NoEventChannels")});
}

const Group kGroup = {kPairs, rows(), kCalls};

KIVO_ACCEPTANCE_GROUP(LogWriteRecordAcceptance, kGroup);

}  // namespace
