// The census line at a run's end: each device whose states differ from the run's start, a device
// gone or come, a reading that failed at the end, and nothing when nothing differs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DeviceCensus.h"

namespace {

// The defaults describe an unlocked, enabled, idle device, so a row spells out its states only as
// far as the one that differs. The label is built from the id: "B" gets "label B", which is why
// the expected lines read "label B (B)".
DeviceCensus::Device Device(const std::string& id, const std::string& admin = "UNLOCKED",
                            const std::string& operational = "ENABLED",
                            const std::string& usage = "IDLE") {
  return {id, "label " + id, admin, operational, usage};
}

// Marks the reading as one that succeeded. A failed reading is not made here but by hand, as
// notRead in the test below.
DeviceCensus::Reading Read(std::vector<DeviceCensus::Device> devices) {
  DeviceCensus::Reading reading;
  reading.read = true;
  reading.devices = std::move(devices);
  return reading;
}

TEST(DeviceCensusTest, TheLineNamesEachDeviceLeftOtherwise) {
  const DeviceCensus::Reading start = Read({Device("A"), Device("B"), Device("C")});
  // Only why is set; read keeps its default. The text in why comes back in brackets in the line
  // expected when the end was not read.
  DeviceCensus::Reading notRead;
  notRead.why = "a call raised TIMEOUT";
  // Devices are matched by id, not by position, so the first row's reordering gives an empty line.
  // In the third row the changed device A comes first with its two states joined by a comma, then
  // the new D, then the missing B, while C is left out because it did not change.
  const struct {
    const char* what;
    DeviceCensus::Reading start;
    DeviceCensus::Reading end;
    std::string line;
  } rows[] = {
      {"nothing differs, in another order", start, Read({Device("C"), Device("A"), Device("B")}),
       ""},
      {"one state of one device", start,
       Read({Device("A"), Device("B", "LOCKED"), Device("C")}),
       "Devices the run leaves in another state than it found them: label B (B) adminState "
       "UNLOCKED -> LOCKED."},
      {"two states, a device gone, one come", start,
       Read({Device("A", "UNLOCKED", "DISABLED", "BUSY"), Device("C"), Device("D")}),
       "Devices the run leaves in another state than it found them: label A (A) operationalState "
       "ENABLED -> DISABLED, usageState IDLE -> BUSY; label D (D) registered during the run; "
       "label B (B) no longer registered."},
      {"the end not read", start, notRead,
       "The devices' states were read at the run's start but not at its end (a call raised "
       "TIMEOUT): whether the run left a device otherwise is not known."},
      {"the start not read", notRead, start, ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(DeviceCensus::Differences(row.start, row.end), row.line);
  }
}

}  // namespace
