#pragma once
// What the tables of "DeviceManager shutdown" share. A shutdown lasts ten seconds and more, the
// radio's own timing: its rows are spread over programs of their own, and two of them show the
// test on a dying radio, one where it dies early in the test, one where it dies at its end.
#include <string>
#include <utility>
#include <vector>

#include "AcceptanceTable.h"

namespace shutdown_table {

inline constexpr const char* kShutdown = "DeviceManager shutdown";
inline constexpr const char* kPseudo = "(DCE:12345678-3100-1000-8000-00A0C9E780D8)";
inline constexpr const char* kDyingProgram =
    "DeviceManagerShutdownAcceptance and DeviceManagerShutdownLastCallAcceptance";

inline const acceptance::RequirementPairs kPairs = {
    {kShutdown, {"OE0501", "OE0502", "OE0503"}},
};

// What the pseudo device manager held in the domain goes with its shutdown; the radio makes it
// again, unregistered.
inline const std::vector<std::string> kEnded = {"deviceManager=", "device=", "service=", "mount="};

inline AcceptanceRow shuttingDown(AcceptanceRow row) {
  return acceptance::ending(std::move(row), kEnded);
}

}  // namespace shutdown_table
