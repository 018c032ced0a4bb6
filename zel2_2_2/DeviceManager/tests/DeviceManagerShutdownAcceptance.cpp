// "DeviceManager shutdown" through the acceptance harness, where it needs no full shutdown: left
// disabled it calls nothing; a shutdown that does not wait for the devices gives its code and no
// verdict, and the next test starts the pseudo device manager the radio made again; and the test
// ends with a clear result on a radio that dies mid-run (a check that runs full shutdowns).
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
    // An operator who left the destructive test disabled: nothing is called.
    {"ShutdownNotEnabled", kShutdown, "(DCE:12345678-3100-1000-8000-00A0C9E780D8, false)", {}, 0x50042, all({"OE0501", "OE0502", "OE0503"}, UNTESTED)},
    withoutWait,
    // The test base starts the pseudo device manager again, and the label test passes.
    keeping({"LabelAfterShutdown", kLabel, kPseudo, {}, 0, all({"OE0468", "OE0474"}, PASSED)}, kEnded),
  };
  // clang-format on
}

const Group kGroup = {kPairs, rows(), {{kShutdown, kPseudo}}};

KIVO_ACCEPTANCE_GROUP(DeviceManagerShutdownAcceptance, kGroup);

}  // namespace
