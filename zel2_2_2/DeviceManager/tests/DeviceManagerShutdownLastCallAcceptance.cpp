// "DeviceManager shutdown" through the acceptance harness left disabled, when it calls nothing;
// and on a radio that dies at the test's last call, after its full shutdown.
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "ShutdownTable.h"

using namespace acceptance;
using namespace shutdown_table;

namespace {

// clang-format off
const std::vector<AcceptanceRow> kRows = {
    // An operator who left the destructive test disabled: nothing is called.
    {"ShutdownNotEnabled", kShutdown, "(DCE:12345678-3100-1000-8000-00A0C9E780D8, false)", {}, 0x50042, all({"OE0501", "OE0502", "OE0503"}, UNTESTED)},
};
// clang-format on

Group group() {
  Group group{kPairs, kRows, {{kShutdown, kPseudo}}};
  group.dyingAt = {StationAcceptance::DeathPoint::Last};
  return group;
}

const Group kGroup = group();

KIVO_ACCEPTANCE_GROUP(DeviceManagerShutdownLastCallAcceptance, kGroup);

}  // namespace
