// Slow event channels against the station's own waits, in operator terms: channels that hand each
// event on 8 seconds late. With the operator's delay of 10 seconds the tests still see what they
// wait for and pass; with a delay of 5 seconds they give up first and fail. Both the waits and the
// lateness run at 35 % of their lengths: the same races in a third of the time. Slow by nature: a
// few rows only, in a program of their own beside the slow log.
#include <gtest/gtest.h>

#include <cstdlib>

#include "AcceptanceTable.h"
#include "OperatorTimeScale.h"
#include "DomainManager/tests/DeviceTable.h"
#include "DomainManager/tests/RegistrationTable.h"
#include "RadioDeviceParameters.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;
using namespace acceptance;

namespace {

// The operator's delays and the radio's lateness, both at 35 %: the same races, the slowest row
// (which waits out the consumer's whole delay many times) within a minute.
[[maybe_unused]] const bool kShortenedTime = scaleOperatorTime("0.35");

const char* const kAdminState = "Device adminState Attribute";
const char* const kManager = "DomainManager registerDeviceManager";
using device_table::kDevice;
using registration_table::kRegister;

const std::vector<std::string> kAdminStatePairs = {"OE0386",      "OE0387",      "OE0388",
                                                   "OE0390",      "OE0390-C087", "OE0390-C088",
                                                   "OE0390-C089", "OE0390-C090", "OE0390-C091"};
const std::vector<std::string> kManagerPairs = {"OE0223",      "OE0712",      "OE0234",
                                                "OE0234-C041", "OE0234-C042", "OE0234-C043",
                                                "OE0234-C044", "OE0234-C045"};
const RequirementPairs kPairs = {
    {kAdminState, kAdminStatePairs},
    {kManager, kManagerPairs},
    {kDevice, device_table::kPairs},
    {kRegister, registration_table::kRegisterPairs},
};

// The events of a row come late into the next one while its consumer is not yet registered (it
// waits the delay first), so the order does not matter; the failing row comes first all the same.
// clang-format off
const std::vector<AcceptanceRow> kRows = {
    {"AdminStateEventsLateDelay5", kAdminState, params({kExecManager, kGpp, "5"}), {fault::kChannelEventsLate}, 0x60014,
     {{"OE0390", FAILED}, {"OE0388", FAILED}, {"OE0386", PASSED}, {"OE0387", PASSED}, {"OE0390-C087", UNTESTED}}},
    {"AdminStateEventsLateDelay10", kAdminState, params({kExecManager, kGpp, "10"}), {fault::kChannelEventsLate}, 0,
     all(kAdminStatePairs, PASSED)},
    // The state read after its event, looked at until it shows the change, up to the delay.
    // A device that shows its new adminState 2 s after the event: too late for a delay of 1 s. The
    // lock itself went through SHUTTING_DOWN to LOCKED, as its events show: OE0388 holds.
    {"AdminStateShownLateDelay1", kAdminState, params({kExecManager, kGpp, "1"}), {fault::kDeviceAdminStateShownLate}, 0x60031,
     {{"OE0386", FAILED}, {"OE0387", FAILED}, {"OE0388", PASSED}, {"OE0390", PASSED}}},
    {"AdminStateShownLateDelay10", kAdminState, params({kExecManager, kGpp, "10"}), {fault::kDeviceAdminStateShownLate}, 0,
     all(kAdminStatePairs, PASSED)},
    // The domain's ObjectAdded event, looked for up to the consumer's own 10 seconds.
    keepingDcdChannel({"ManagerAnnouncedLate", kManager, "()", {fault::kChannelEventsLate}, 0,
     all(kManagerPairs, PASSED)}),
    // The device's ObjectAdded is let in before the second registration of the same device, whose
    // own must not come: looked for up to the consumer's 10 seconds, not the 5 of the registration.
    keepingDcdChannel({"DeviceAnnouncedLate", kDevice, kWithoutLog, {fault::kChannelEventsLate}, 0,
     allBut(device_table::kPairs, device_table::kLogUntested)}),
    // The registration's four ObjectAdded events are let in, each by its source, before the
    // unregistration, whose own ObjectRemoved is looked for up to the consumer's 10 seconds.
    keepingDcdChannel({"ManagerUnregisteredLate", kRegister, "()", {fault::kChannelEventsLate}, 0,
     all(registration_table::kRegisterPairs, PASSED)}),
};
// clang-format on

const Group kGroup =
    splitOffGroup(kPairs, kRows, "DomainManagerAcceptance and DeviceAttributesAcceptance");

KIVO_ACCEPTANCE_GROUP(SlowEventsAcceptance, kGroup);

}  // namespace
