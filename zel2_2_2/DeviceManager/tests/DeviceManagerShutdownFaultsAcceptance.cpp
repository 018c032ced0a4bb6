// "DeviceManager shutdown" on the compliant simulated radio, with every paired requirement PASSED,
// and on one whose device manager stays listed in the domain and whose pseudo devices do not count
// their release: OE0501 and OE0502 FAILED. Full shutdowns, ten seconds each; and one the device
// manager refuses, after which the pseudo devices are in the mode they started in.
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "ShutdownTable.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;
using namespace acceptance;
using namespace shutdown_table;

namespace {

const char* const kPseudoInLowerCase = "(dce:12345678-3100-1000-8000-00a0c9e780d8)";

// clang-format off
const std::vector<AcceptanceRow> kRows = {
    shuttingDown({"ShutdownCompliant", kShutdown, kPseudo}),
    // Both pseudo devices report no release: one OE0502 verdict for the two.
    judgedOnce(shuttingDown({"ShutdownStaysListedReleaseNotCounted", kShutdown, kPseudo, {fault::kDevMgrShutdownStaysRegistered, fault::kPdReleaseNotCounted}, 0x50041,
                  {{"OE0501", FAILED}, {"OE0502", FAILED}, {"OE0503", PASSED}}}), {"OE0502"}),
    // A device manager other than the pseudo one by its identifier has its pseudo devices switched
    // to their shutdown mode first; a shutdown it refuses is its answer, and leaves them as they
    // were before.
    {"ShutdownRefusedModePutBack", kShutdown, kPseudoInLowerCase, {fault::kDevMgrIdentifierNotDcdId, fault::kDevMgrShutdownRefused}, 0x10007,
     all({"OE0501", "OE0502", "OE0503"}, FAILED)},
};
// clang-format on

const Group kGroup = splitOffGroup(kPairs, kRows, kDyingProgram);

KIVO_ACCEPTANCE_GROUP(DeviceManagerShutdownFaultsAcceptance, kGroup);

}  // namespace
