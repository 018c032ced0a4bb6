// "DeviceManager shutdown" on a radio whose device manager stays in the CORBA environment after
// its shutdown: OE0503 FAILED with its code. A full shutdown, ten seconds.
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
    shuttingDown({"ShutdownStaysActive", kShutdown, kPseudo, {fault::kDevMgrShutdownStaysActive}, 0x5003F,
                  {{"OE0503", FAILED}, {"OE0501", UNTESTED}, {"OE0502", UNTESTED}}}),
};
// clang-format on

const Group kGroup = splitOffGroup(kPairs, kRows, kDyingProgram);

KIVO_ACCEPTANCE_GROUP(DeviceManagerShutdownStaysActiveAcceptance, kGroup);

}  // namespace
