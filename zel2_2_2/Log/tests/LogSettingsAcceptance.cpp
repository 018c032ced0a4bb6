// The log tests of the log's settings and states, and the log tools, through the acceptance
// harness: each passes on the compliant simulated radio with every paired requirement PASSED, and
// under each fault gives its failure code and the FAILED verdict of the requirement the fault
// breaks; on radios without a log service or event channels each ends with a clear result.
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "common/FaultTable.h"
#include "common/Variations.h"

namespace fault = simradio::fault;
namespace variation = simradio::variation;
using namespace acceptance;

namespace {

const char* const kClearLog = "Log ClearLog";
const char* const kDestroy = "Log Destroy";
const char* const kAdministrativeState = "Log Get/Set Administrative State";
const char* const kAvailability = "Log GetAvailabilityStatus";
const char* const kFullAction = "Log GetLogFullAction SetLogFullAction";
const char* const kMaxSize = "Log GetMaxSize SetMaxSize GetCurrentSize";
const char* const kInvalidParam = "Log SetMaxSize InvalidParam";
const char* const kOperationalState = "Log GetOperationalState";
const char* const kRecordsTool = "Log Service Records Tool";
const char* const kInformationTool = "Log Services Information Tool";

// The radio's Log by its name, the three roles from it, a delay of 1 s (scaled down further).
const char* const kLog = "(Log, Empty Param, Empty Param, Empty Param, 1)";
// Every role found through the DMD, as the default test set finds it.
const char* const kLogByDmd = "(Empty Param, Empty Param, Empty Param, Empty Param, 1)";
const char* const kDestroyEnabled = "(Log, Empty Param, Empty Param, Empty Param, true)";
const char* const kAllRecords = "(Log, Empty Param, Empty Param, Empty Param, 1, 1, 0)";

const std::vector<std::string> kAdministrativeRequirements = {
    "OE0700-C193", "OE0700-C194", "OE0700-C195", "OE0700-C196", "OE0700-C197", "OE0700-C198"};
const std::vector<std::string> kFullActionRequirements = {
    "OE0700-C187", "OE0700-C188", "OE0700-C189", "OE0700-C190", "OE0700-C191"};
const std::vector<std::string> kMaxSizeRequirements = {"OE0700-C182", "OE0700-C183", "OE0700-C185"};

const RequirementPairs kPairs = {
    {kClearLog, {"OE0700-C236", "OE0700-C237"}},
    {kDestroy, {"OE0700-C238"}},
    {kAdministrativeState, kAdministrativeRequirements},
    {kAvailability, {"OE0700-C192"}},
    {kFullAction, kFullActionRequirements},
    {kMaxSize, kMaxSizeRequirements},
    {kInvalidParam, {"OE0700-C184"}},
    {kOperationalState, {"OE0700-C199", "OE0700-C200"}},
    {kRecordsTool, {}},
    {kInformationTool, {}},
};

// One row a line where it fits: the table reads as what each fault does to each test.
// clang-format off
const std::vector<AcceptanceRow> kRows = {
    // Log ClearLog
    {"ClearLogCompliant", kClearLog, kLog},
    {"ClearLogByDmd", kClearLog, kLogByDmd, {}, 0, all({"OE0700-C236", "OE0700-C237"}, PASSED)},
    underRules({"ClearLogRefused", kClearLog, kLog, {}, 0x30010, all({"OE0700-C236", "OE0700-C237"}, FAILED)},
               {"CosLwLog::LogAdministrator clear_log every raise NO_PERMISSION COMPLETED_NO"}),
    // A refused mark of the next record id judges get_record_id_from_time, not the clear; a
    // refused read of what the clear left fails the clear.
    withSecondary(underRules({"ClearLogMarkRefused", kClearLog, kLog, {}, 0x30009,
                              all({"OE0700-C236", "OE0700-C237"}, UNTESTED)},
                             {"CosLwLog::LogConsumer get_record_id_from_time first raise BAD_PARAM COMPLETED_NO"}),
                  {{"OE0700-C201", FAILED}}),
    underRules({"ClearLogMaxSizeAfterClearRefused", kClearLog, kLog, {}, 0x3000E,
                {{"OE0700-C236", FAILED}, {"OE0700-C237", UNTESTED}}},
               {"CosLwLog::LogConsumer get_max_size 3 raise NO_IMPLEMENT COMPLETED_NO"}),
    {"ClearLogResetsMaxSize", kClearLog, kLog, {fault::kLogClearResetsMaxSize}, 0x30057,
     {{"OE0700-C236", FAILED}, {"OE0700-C237", UNTESTED}}},
    {"ClearLogFullWhenEmpty", kClearLog, kLog, {fault::kLogFullWhenEmpty}, 0x3003D,
     {{"OE0700-C236", PASSED}, {"OE0700-C237", FAILED}}},
    {"ClearLogNoDelay", kClearLog, "(Log, Empty Param, Empty Param, Empty Param)", {}, 0x10009,
     all({"OE0700-C236", "OE0700-C237"}, UNTESTED)},
    // Records other producers write after the clear are no record the clear left.
    withSecondary({"ClearLogClearLogged", kClearLog, kLog, {fault::kLogClearLogged}},
                  {{"OE0700-C186", PASSED}}),
    withSecondary({"ClearLogOtherProducer", kClearLog, kLog, {fault::kLogOtherProducerWrites}},
                  {{"OE0700-C186", PASSED}}),
    // A count after the clear that the records read back do not bear out is the count's fault.
    withSecondary({"ClearLogCountKeptOverClear", kClearLog, kLog, {fault::kLogCountKeptOverClear}, 0x3000C,
                   all({"OE0700-C236", "OE0700-C237"}, UNTESTED)},
                  {{"OE0700-C186", FAILED}}),
    // The test's own record could not be read back, or was read back otherwise: nothing is
    // judged, and the line names the retrieval's answer.
    showingNone(warningOnce({"ClearLogRetrievalCut", kClearLog, kLog, {fault::kLogRetrieveDataCut}, 0x30059,
                             all({"OE0700-C236", "OE0700-C237"}, UNTESTED)},
                            {"none of the texts the test wrote"}),
                {"Could not find a Log Record"}),
    {"ClearLogRetrieveCommFailure", kClearLog, kLog, {fault::kLogRetrieveCommFailure}, 0x10007,
     all({"OE0700-C236", "OE0700-C237"}, UNTESTED)},

    // Log Destroy
    {"DestroyNotEnabled", kDestroy, "(Log, Empty Param, Empty Param, Empty Param, false)", {}, 0x30018,
     {{"OE0700-C238", UNTESTED}}},
    {"DestroyTooManyParameters", kDestroy, "(Log, Empty Param, Empty Param, Empty Param, true, 1)", {},
     0x30018, {{"OE0700-C238", UNTESTED}}},
    // A destroyed log comes back only with a reset of the radio.
    resettingAfter({"DestroyCompliant", kDestroy, kDestroyEnabled}),
    {"DestroyRefused", kDestroy, kDestroyEnabled, {fault::kLogDestroyRefused}, 0x10007,
     {{"OE0700-C238", FAILED}}},

    // Log Get/Set Administrative State
    {"AdministrativeStateCompliant", kAdministrativeState, kLog},
    {"AdministrativeStateLockIgnored", kAdministrativeState, kLog, {fault::kLogLockIgnored}, 0x30020,
     {{"OE0700-C195", FAILED}, {"OE0700-C193", UNTESTED}, {"OE0700-C196", UNTESTED}}},
    {"AdministrativeStateUnreadableWhileLocked", kAdministrativeState, kLog,
     {fault::kLogLockedStateUnreadable}, 0x30013, {{"OE0700-C193", FAILED}, {"OE0700-C195", UNTESTED}}},
    {"AdministrativeStateLockedRefusesReads", kAdministrativeState, kLog, {fault::kLogLockedRefusesReads},
     0x30009, {{"OE0700-C194", FAILED}, {"OE0700-C197", FAILED}, {"OE0700-C196", UNTESTED}}},
    {"AdministrativeStateLockedStores", kAdministrativeState, kLog, {fault::kLogLockedStores}, 0x30055,
     {{"OE0700-C196", FAILED}, {"OE0700-C194", PASSED}, {"OE0700-C198", UNTESTED}}},
    {"AdministrativeStateWritesDropped", kAdministrativeState, kLog, {fault::kLogWritesDropped}, 0x30056,
     allBut(kAdministrativeRequirements, {{"OE0700-C198", FAILED}})},
    {"AdministrativeStateOtherProducer", kAdministrativeState, kLog, {fault::kLogOtherProducerWrites}},
    {"AdministrativeStateLockNoPermission", kAdministrativeState, kLog, {fault::kLogLockNoPermission}, 0x30012,
     {{"OE0700-C195", FAILED}, {"OE0700-C193", UNTESTED}, {"OE0700-C196", UNTESTED}}},
    // Both writes after the unlock must land, the one through write_records too.
    {"AdministrativeStateWriteRecordsDeadAfterLock", kAdministrativeState, kLog,
     {fault::kLogWriteRecordsDeadAfterLock}, 0x30056, allBut(kAdministrativeRequirements, {{"OE0700-C198", FAILED}})},
    // A log that cannot be read tells nothing of what it stored; that the locked log took no
    // record shows in its next id alone.
    {"AdministrativeStateRetrieveCommFailure", kAdministrativeState, kLog, {fault::kLogRetrieveCommFailure},
     0x10007, allBut(kAdministrativeRequirements, {{"OE0700-C194", UNTESTED}, {"OE0700-C197", UNTESTED},
                                                   {"OE0700-C198", UNTESTED}})},
    // The records written while unlocked read back otherwise: that check alone judges nothing (the
    // locked log stored nothing, which its next id shows), and no line says a record is missing.
    showingNone(warningOnce({"AdministrativeStateRetrievalCut", kAdministrativeState, kLog, {fault::kLogRetrieveDataCut},
                             0x30059, allBut(kAdministrativeRequirements, {{"OE0700-C198", UNTESTED}})},
                            {"OE0700-C198 cannot be judged"}),
                {"Could not find the log record"}),
    // The read while locked left unanswered: that check alone gets no verdict, and the run its code.
    underRules({"AdministrativeStateLockedReadUnanswered", kAdministrativeState, kLog, {}, 0x30005,
                allBut(kAdministrativeRequirements, {{"OE0700-C194", UNTESTED}})},
               {"CosLwLog::Log retrieve_records 2 raise TRANSIENT COMPLETED_NO"}),
    // So does the id read while unlocked left unanswered: that check alone, and the run its code.
    underRules({"AdministrativeStateUnlockedMarkUnanswered", kAdministrativeState, kLog, {}, 0x30009,
                allBut(kAdministrativeRequirements, {{"OE0700-C197", UNTESTED}})},
               {"CosLwLog::Log get_record_id_from_time 6 raise TRANSIENT COMPLETED_NO"}),

    // Log GetAvailabilityStatus
    {"AvailabilityCompliant", kAvailability, kLog},
    {"AvailabilityLockedOnDuty", kAvailability, kLog, {fault::kLogLockedOnDuty}, 0x30012, {{"OE0700-C192", FAILED}}},
    {"AvailabilityLockIgnored", kAvailability, kLog, {fault::kLogLockIgnored}, 0x30012, {{"OE0700-C192", FAILED}}},
    {"AvailabilityDisabled", kAvailability, kLog, {fault::kLogDisabled}, 0x3001F, {{"OE0700-C192", FAILED}}},
    // Without a lock the availability cannot be judged: the refusal is the administrative state's.
    {"AvailabilityLockNoPermission", kAvailability, kLog, {fault::kLogLockNoPermission}, 0x30012,
     {{"OE0700-C192", UNTESTED}}},
    // The unlock after the verdict puts the log back: refused, it fails its own requirement and
    // names itself, and the availability stands as judged.
    warningOnce(withSecondary(underRules({"AvailabilityUnlockRefused", kAvailability, kLog, {}, 0x10007,
                                          {{"OE0700-C192", PASSED}}},
                                         {"CosLwLog::Log set_administrative_state 2 raise BAD_PARAM COMPLETED_NO"}),
                              {{"OE0700-C195", FAILED}}),
                {"set_administrative_state(unlocked) was answered with an exception"}),
    {"AvailabilityStopAtFirstMissing", kAvailability, "(Log, Empty Param)", {}, 0x10009,
     {{"OE0700-C192", UNTESTED}}},

    // Log GetLogFullAction SetLogFullAction
    {"FullActionCompliant", kFullAction, kLog},
    {"FullActionWrapReportsFull", kFullAction, kLog, {fault::kLogWrapReportsFull}, 0x3004A,
     allBut(kFullActionRequirements, {{"OE0700-C191", FAILED}})},
    {"FullActionIgnored", kFullAction, kLog, {fault::kLogFullActionIgnored}, 0x30031,
     {{"OE0700-C189", FAILED}, {"OE0700-C190", FAILED}, {"OE0700-C187", UNTESTED}, {"OE0700-C191", UNTESTED}}},
    {"FullActionHaltUnreadable", kFullAction, kLog, {fault::kLogHaltActionUnreadable}, 0x30016,
     {{"OE0700-C187", FAILED}, {"OE0700-C188", FAILED}, {"OE0700-C189", UNTESTED}}},
    {"FullActionHaltNeverFull", kFullAction, kLog, {fault::kLogHaltNeverFull}, 0x30031,
     all(kFullActionRequirements, UNTESTED)},
    // Another producer writing every 0.3 s at a delay of 100 s scaled to 1 s: the real delay.
    {"FullActionOtherProducerLongDelay", kFullAction, "(Log, Empty Param, Empty Param, Empty Param, 100)", {}, 0,
     all(kFullActionRequirements, PASSED), RadioKind::varied({variation::kOtherLogProducer})},

    // Log GetMaxSize SetMaxSize GetCurrentSize
    {"MaxSizeCompliant", kMaxSize, kLog},
    // A log that holds records and answers a current size of 0.
    {"MaxSizeCurrentSizeZero", kMaxSize, kLog, {fault::kLogCurrentSizeZero}, 0x3000D,
     {{"OE0700-C182", UNTESTED}, {"OE0700-C183", FAILED}, {"OE0700-C185", UNTESTED}}},
    // The size read back is named with the calls and both values.
    showingOnce({"MaxSizeIgnored", kMaxSize, kLog, {fault::kLogMaxSizeIgnored}, 0x30028,
                 {{"OE0700-C182", FAILED}, {"OE0700-C183", PASSED}, {"OE0700-C185", FAILED}}},
                {"get_max_size() answered 1048576 after set_max_size(500) returned"}),
    {"MaxSizeZeroRefused", kMaxSize, kLog, {fault::kLogMaxSizeZeroRefused}, 0x30003,
     {{"OE0700-C182", UNTESTED}, {"OE0700-C183", PASSED}, {"OE0700-C185", FAILED}}},
    {"MaxSizeNotEnforced", kMaxSize, kLog, {fault::kLogMaxSizeNotEnforced}, 0x30015,
     {{"OE0700-C182", UNTESTED}, {"OE0700-C183", PASSED}, {"OE0700-C185", FAILED}}},
    // A log that stores nothing says nothing of its sizes.
    {"MaxSizeWritesDropped", kMaxSize, kLog, {fault::kLogWritesDropped}, 0x3003F,
     all(kMaxSizeRequirements, UNTESTED)},
    // A wrong record count says nothing of the sizes: the records read back are what the log kept.
    {"MaxSizeRecordCountOneHigh", kMaxSize, kLog, {fault::kLogRecordCountOneHigh}},
    {"MaxSizeCurrentSizeWithHeader", kMaxSize, kLog, {fault::kLogCurrentSizeWithHeader}, 0x30015,
     {{"OE0700-C182", UNTESTED}, {"OE0700-C183", FAILED}, {"OE0700-C185", UNTESTED}}},
    // A log that stores each record twice keeps what its maximum size holds: the duplicates are
    // the writes' fault, not the sizes'.
    {"MaxSizeWritesStoredTwice", kMaxSize, kLog, {fault::kLogWritesStoredTwice}, 0, all(kMaxSizeRequirements, PASSED)},
    // Another producer that writes now and then, as a working radio's do: each size is read as
    // soon as the log shows what it measures, a step it disturbs all the same is made again, and
    // one given up puts the log back before anything else is measured on it.
    {"MaxSizeOtherProducerSlowly", kMaxSize, kLog, {fault::kLogOtherProducerWritesSlowly}, 0,
     all(kMaxSizeRequirements, PASSED)},
    // A delay of 60 s, scaled to 0.6 s: as the real delay of 1 s is to a writer every 0.3 s.
    {"MaxSizeOtherProducerSlowlyLongDelay", kMaxSize, "(Log, Empty Param, Empty Param, Empty Param, 60)",
     {fault::kLogOtherProducerWritesSlowly}, 0, all(kMaxSizeRequirements, PASSED)},
    // Another producer and late answers at once: hardly two readings without another's record
    // between them. A write whose growth is blurred is no write the log failed to add: the size
    // test says the log was too busy and judges nothing, and soon. The log's InvalidParam to a
    // maximum below what others wrote is its right, no refusal that stopped the test.
    warningOnce(withSecondary({"MaxSizeOtherProducerLateAnswers", kMaxSize, kLog, {}, 0x3003F,
                               {{"OE0700-C183", UNTESTED}},
                               RadioKind::varied({variation::kOtherLogProducer, variation::kLateAnswers})},
                              {{"OE0700-C185", UNTESTED}}),
                {"get_current_size is not judged"}),

    // The look for other producers' records after the maximum of 0 was refused only decides
    // whether to ask again: refused, it judges nothing and names the read it could not make.
    warningOnce(underRules({"MaxSizeOthersLookRefused", kMaxSize, kLog, {}, 0, all(kMaxSizeRequirements, PASSED)},
                           {"CosLwLog::Log get_record_id_from_time 3 raise INV_OBJREF COMPLETED_NO"}),
                {"The look for other producers' records is passed over"}),

    // The test's records read back otherwise: no step can tell them from another producer's, and
    // no line says another producer wrote.
    showingNone({"MaxSizeRetrievalCut", kMaxSize, kLog, {fault::kLogRetrieveDataCut}, 0x30059,
                 all(kMaxSizeRequirements, UNTESTED)},
                {"another producer", "Other producers", "did not add a record"}),

    // Log SetMaxSize InvalidParam
    {"InvalidParamCompliant", kInvalidParam, kLog},
    {"InvalidParamAnyAccepted", kInvalidParam, kLog, {fault::kLogMaxSizeAnyAccepted}, 0x30015, {{"OE0700-C184", FAILED}}},
    {"InvalidParamBadParam", kInvalidParam, kLog, {fault::kLogMaxSizeBadParam}, 0x30008, {{"OE0700-C184", FAILED}}},

    // Log GetOperationalState
    {"OperationalStateCompliant", kOperationalState, kLog},
    {"OperationalStateDisabledStores", kOperationalState, kLog, {fault::kLogDisabled}, 0x3004B,
     all({"OE0700-C199", "OE0700-C200"}, FAILED)},
    {"OperationalStateRecordLost", kOperationalState, kLog, {fault::kLogWritesDropped}, 0x30022,
     all({"OE0700-C199", "OE0700-C200"}, FAILED)},
    // A record read back otherwise is no record lost: the state is not judged on it.
    showingNone(warningOnce({"OperationalStateRetrievalCut", kOperationalState, kLog, {fault::kLogRetrieveDataCut},
                             0x30059, all({"OE0700-C199", "OE0700-C200"}, UNTESTED)},
                            {"none of the texts the test wrote"}),
                {"Could not find a Log Record"}),

    // The tools only print: they end with the status of what they read.
    {"RecordsToolCompliant", kRecordsTool, kAllRecords},
    {"RecordsToolTooManyParameters", kRecordsTool, "(Log, Empty Param, Empty Param, Empty Param, 1, 1, 0, 9)",
     {}, 0x30003},
    {"InformationToolCompliant", kInformationTool, kLog},
    {"InformationToolTooManyParameters", kInformationTool, "(Log, Empty Param, Empty Param, Empty Param, 1, 9)",
     {}, 0x30003},

    // Without a log service nothing is found that has an availability status.
    {"AvailabilityNoLogService", kAvailability, kLog, {}, 0x3003E, {{"OE0700-C192", UNTESTED}},
     RadioKind::withoutLogService()},
};
// clang-format on

// Each test as a run of the group calls it, the destructive one last.
const std::vector<TestCall> kCalls = {{kClearLog, kLog},         {kAdministrativeState, kLog},
                                      {kAvailability, kLog},     {kFullAction, kLog},
                                      {kMaxSize, kLog},          {kInvalidParam, kLog},
                                      {kOperationalState, kLog}, {kRecordsTool, kAllRecords},
                                      {kInformationTool, kLog},  {kDestroy, kDestroyEnabled}};

std::vector<AcceptanceRow> rows() {
  // Radios unlike ours. Without a log service there is nothing to check: a code, no verdict.
  std::vector<TestCall> withoutLog;
  std::vector<TestCall> withoutEvents;
  for (const TestCall& call : kCalls) {
    if (call.test != kAvailability) withoutLog.push_back(call);
    if (call.test != kDestroy) withoutEvents.push_back(call);
  }
  return joined(
      {kRows,
       untestedOn(withoutLog, kPairs, RadioKind::withoutLogService(), "NoLogService", 0x30054),
       passingOn(withoutEvents, kPairs, RadioKind::withoutEventChannels(), "NoEventChannels"),
       // The destroyed log comes back only with a reset of the radio.
       {resettingAfter({"DestroyNoEventChannels",
                        kDestroy,
                        kDestroyEnabled,
                        {},
                        0,
                        {{"OE0700-C238", PASSED}},
                        RadioKind::withoutEventChannels()})}});
}

const Group kGroup = {kPairs, rows(), kCalls};

KIVO_ACCEPTANCE_GROUP(LogSettingsAcceptance, kGroup);

}  // namespace
