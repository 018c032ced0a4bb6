// "DomainManager Restore ApplicationFactories Verification" through the acceptance harness, whose
// answer to the test's request for a restart restarts the radio's Core Framework: the test passes
// on the compliant simulated radio, fails when the restart restores no factory, and ends with the
// restart's absence as its code when OK comes without a restart; the radio holds nothing the test
// made. Beyond the faults: radios without a log service or without event channels, and a
// DomainManager that dies.
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;
using namespace acceptance;

namespace {

const char* const kRestore = "DomainManager Restore ApplicationFactories Verification";
const std::vector<std::string> kRestorePairs = {"OE0220", "OE0221"};

// clang-format off
const std::vector<AcceptanceRow> kRows = {
    {"RestoreCompliant", kRestore, "(true)"},
    // Neither factory comes back: the native lookup's code, after the code for both missing.
    {"RestoreNothingRestored", kRestore, "(true)", {fault::kFactoriesNotRestored}, 0x4004C, all(kRestorePairs, FAILED)},
    // The device manager of the set-up is still there: nothing is judged, everything undone.
    withoutRestart({"RestoreWithoutRestart", kRestore, "(true)", {}, 0x400A6, all(kRestorePairs, UNTESTED)}),
    // The operator has not allowed the restart: nothing happens.
    {"RestoreNotEnabled", kRestore, "(false)", {}, 0, all(kRestorePairs, UNTESTED)},
    {"RestoreParameterMissing", kRestore, "", {}, 0x10009, all(kRestorePairs, UNTESTED)},
    {"RestoreParameterTooMany", kRestore, "(true, 1)", {}, 0x1000B, all(kRestorePairs, UNTESTED)},
    {"RestoreNoLogService", kRestore, "(true)", {}, 0, all(kRestorePairs, PASSED), RadioKind::withoutLogService()},
    {"RestoreNoEventChannels", kRestore, "(true)", {}, 0, all(kRestorePairs, PASSED), RadioKind::withoutEventChannels()},
};
// clang-format on

const Group kGroup = {{{kRestore, kRestorePairs}}, kRows, {{kRestore, "(true)"}}};

KIVO_ACCEPTANCE_GROUP(DomainManagerRestoreAcceptance, kGroup);

}  // namespace
