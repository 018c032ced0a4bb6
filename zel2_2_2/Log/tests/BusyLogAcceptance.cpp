// A busy log against the station's own waits at an operator's pace: another producer writes a
// record every 0.3 s, and the station waits as long as it does for an operator. A test that passes
// on the quiet radio passes here too. Slow by nature: a row or two only, in a program of its own.
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "OperatorTimeScale.h"
#include "common/Variations.h"

namespace variation = simradio::variation;
using namespace acceptance;

namespace {

// The operator's waits, unscaled: the other producer's pace is an operator's already.
[[maybe_unused]] const bool kOperatorTime = scaleOperatorTime("1");

const char* const kWriteRecord = "Log WriteRecord";
const std::vector<std::string> kWriteRecordRequirements = {"OE0700-C231", "OE0700-C232", "OE0700-C233",
                                                           "OE0700-C234", "OE0700-C235"};

const RequirementPairs kPairs = {{kWriteRecord, kWriteRecordRequirements}};

// clang-format off
const std::vector<AcceptanceRow> kRows = {
    // Filling the log to less than one record's room takes a few seconds, in which the other
    // producer's records take room the fill counted on: the HALT log refuses one and says it is
    // full before the test writes. The test's records are refused all the same.
    {"WriteRecordOtherProducer", kWriteRecord, "(Log, Empty Param, Empty Param, Empty Param, 1, 0)", {}, 0,
     all(kWriteRecordRequirements, PASSED), RadioKind::varied({variation::kOtherLogProducer})},
};
// clang-format on

const Group kGroup = splitOffGroup(kPairs, kRows, "LogWriteRecordAcceptance");

KIVO_ACCEPTANCE_GROUP(BusyLogAcceptance, kGroup);

}  // namespace
