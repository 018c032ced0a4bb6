// A slow log against the station's own waits, in operator terms: a log that shows each record 8
// seconds after it was written. With the operator's delay of 10 seconds the test still sees the
// record it waits for and passes; with a delay of 5 seconds it gives up first and fails. Both the
// waits and the lateness run at half their lengths: the same races in half the time. Slow by
// nature: a few rows only, in a program of their own beside the slow event channels.
#include <gtest/gtest.h>

#include <cstdlib>

#include "AcceptanceTable.h"
#include "OperatorTimeScale.h"
#include "RadioDeviceParameters.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;
using namespace acceptance;

namespace {

// The operator's delays and the radio's lateness, both halved: the same races in half the time.
[[maybe_unused]] const bool kHalvedTime = scaleOperatorTime("0.5");

const char* const kApplications = "DomainManager applications Attribute";

const char* const kRetrieveRecords = "Log RetrieveRecords";
const char* const kRetrieveByLevel = "Log RetrieveRecordsByLevel";

const RequirementPairs kPairs = {
    {kApplications, {"OE0206", "OE0207"}},
    {kRetrieveRecords, {"OE0700-C203", "OE0700-C204", "OE0700-C205", "OE0700-C206", "OE0700-C207"}},
    {kRetrieveByLevel,
     {"OE0700-C208", "OE0700-C209", "OE0700-C210", "OE0700-C211", "OE0700-C212", "OE0700-C213"}},
};

std::string logDelay(const char* seconds) {
  return std::string("(true, Log, Empty Param, Empty Param, Empty Param, ") + seconds + ")";
}

// The late record of a row lands during the next one: the row that waits long enough comes first,
// so that the one that gives up sees nothing of it.
// clang-format off
const std::vector<AcceptanceRow> kRows = {
    {"ApplicationsRecordShownLateDelay10", kApplications, logDelay("10"), {fault::kLogRecordsShownLate}, 0,
     {{"OE0206", PASSED}, {"OE0207", PASSED}}},
    // The identifier read just before the mark shows 8 s after it, past the mark taken 5 s after
    // it: a new record, but not the one looked for.
    {"ApplicationsRecordShownLateDelay5", kApplications, logDelay("5"), {fault::kLogRecordsShownLate}, 0x30021,
     {{"OE0206", PASSED}, {"OE0207", FAILED}}},
    // Each batch of records is read back only once the log shows it, and the first id only then.
    {"RetrieveRecordsShownLateDelay10", kRetrieveRecords, "(Log, Empty Param, Empty Param, Empty Param, 10)",
     {fault::kLogRecordsShownLate}, 0,
     {{"OE0700-C203", PASSED}, {"OE0700-C204", PASSED}, {"OE0700-C205", PASSED}, {"OE0700-C206", PASSED},
      {"OE0700-C207", PASSED}}},
    // Each batch is given up to its 5 s to show, and the read-back still has the whole delay since
    // the last batch.
    {"RetrieveByLevelShownLateDelay10", kRetrieveByLevel, "(Log, Empty Param, Empty Param, Empty Param, 10)",
     {fault::kLogRecordsShownLate}, 0,
     {{"OE0700-C208", PASSED}, {"OE0700-C209", PASSED}, {"OE0700-C210", PASSED}, {"OE0700-C211", PASSED},
      {"OE0700-C212", PASSED}, {"OE0700-C213", PASSED}}},
};
// clang-format on

const Group kGroup = splitOffGroup(kPairs, kRows, "DomainManagerAcceptance");

KIVO_ACCEPTANCE_GROUP(SlowLogAcceptance, kGroup);

}  // namespace
