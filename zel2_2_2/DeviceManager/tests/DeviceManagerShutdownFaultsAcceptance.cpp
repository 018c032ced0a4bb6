// "DeviceManager shutdown" on the compliant simulated radio, with every paired requirement PASSED,
// and on one whose device manager stays listed in the domain and whose pseudo devices do not count
// their release: OE0501 and OE0502 FAILED. Full shutdowns, ten seconds each.
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "ShutdownTable.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;
using namespace acceptance;
using namespace shutdown_table;

namespace {

// clang-format off
const std::vector<AcceptanceRow> kRows = {
    shuttingDown({"ShutdownCompliant", kShutdown, kPseudo}),
    shuttingDown({"ShutdownStaysListedReleaseNotCounted", kShutdown, kPseudo, {fault::kDevMgrShutdownStaysRegistered, fault::kPdReleaseNotCounted}, 0x50041,
                  {{"OE0501", FAILED}, {"OE0502", FAILED}, {"OE0503", PASSED}}}),
};
// clang-format on

Group group() {
  Group group{kPairs, kRows, {}};
  group.dyingCheckedIn = kDyingProgram;
  return group;
}

const Group kGroup = group();

KIVO_ACCEPTANCE_GROUP(DeviceManagerShutdownFaultsAcceptance, kGroup);

}  // namespace
