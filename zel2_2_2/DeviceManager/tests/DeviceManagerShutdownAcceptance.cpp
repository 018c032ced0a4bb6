// "DeviceManager shutdown" through the acceptance harness, where it needs no full shutdown: a
// shutdown that does not wait for the devices gives its code and no verdict, and the next test
// starts the pseudo device manager the radio made again; and the test ends with a clear result on
// a radio that dies at its first or middle call (a check that runs full shutdowns).
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "ShutdownTable.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;
using namespace acceptance;
using namespace shutdown_table;

namespace {

const char* const kLabel = "DeviceManager label Attribute";

std::vector<AcceptanceRow> rows() {
  AcceptanceRow withoutWait = shuttingDown({"ShutdownWithoutWait",
                                            kShutdown,
                                            kPseudo,
                                            {fault::kPdUnregisterAtOnce},
                                            0x50043,
                                            all({"OE0501", "OE0502", "OE0503"}, UNTESTED)});
  // The next row starts on the radio this one leaves.
  withoutWait.resetAfter = false;
  // clang-format off
  return {
    withoutWait,
    // The test base starts the pseudo device manager again, and the label test passes.
    keeping({"LabelAfterShutdown", kLabel, kPseudo, {}, 0, all({"OE0468", "OE0474"}, PASSED)}, kEnded),
  };
  // clang-format on
}

Group group() {
  Group group{kPairs, rows(), {{kShutdown, kPseudo}}};
  group.dyingAt = {StationAcceptance::DeathPoint::First, StationAcceptance::DeathPoint::Middle};
  return group;
}

const Group kGroup = group();

KIVO_ACCEPTANCE_GROUP(DeviceManagerShutdownAcceptance, kGroup);

}  // namespace
