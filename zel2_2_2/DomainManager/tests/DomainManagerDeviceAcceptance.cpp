// "DomainManager registerDevice unregisterDevice" through the acceptance harness: it passes on the
// compliant simulated radio with every paired requirement PASSED, and under each fault gives its
// failure code and the FAILED verdict of the requirement the fault breaks; the radio holds nothing
// the test made. Beyond the faults: radios without a log service or without event channels, and a
// DomainManager that dies.
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;
using namespace acceptance;

namespace {

const char* const kDevice = "DomainManager registerDevice unregisterDevice";

const std::vector<std::string> kPairs = {
    "OE0242",      "OE0244",      "OE0249",      "OE0249-C047", "OE0249-C048", "OE0249-C049",
    "OE0249-C050", "OE0249-C051", "OE0286",      "OE0287",      "OE0288",      "OE0289",
    "OE0291",      "OE0291-C063", "OE0291-C064", "OE0291-C065", "OE0291-C066", "OE0716",
    "OE0717",      "OE0718",      "OE0724"};
const std::vector<ExpectedVerdict> kLogUntested = {
    {"OE0244", UNTESTED}, {"OE0289", UNTESTED}, {"OE0718", UNTESTED}};

// clang-format off
const std::vector<AcceptanceRow> kRows = {
    keepingDcdChannel({"DeviceCompliant", kDevice, kWithLog}),
    keepingDcdChannel({"DeviceSameObjectAnnounced", kDevice, kWithLog, {fault::kRepeatDeviceAnnounced}, 0x40037,
                             allBut(kPairs, {{"OE0716", FAILED}})}),
    keepingDcdChannel({"DeviceNotAnnounced", kDevice, kWithLog, {fault::kNoObjectAddedEvent}, 0x1E0009,
                             {{"OE0716", PASSED}, {"OE0717", FAILED}, {"OE0718", PASSED}, {"OE0249", FAILED}}}),
    // The source object of the added event is the one field a mismatch cannot fail.
    keepingDcdChannel({"DeviceEventsScrambled", kDevice, kWithLog, {fault::kEventFieldsScrambled}, 0x1E000A,
                             allBut(kPairs, {{"OE0249", FAILED}, {"OE0249-C047", FAILED}, {"OE0249-C048", FAILED},
                                             {"OE0249-C049", FAILED}, {"OE0249-C051", FAILED}, {"OE0291", FAILED},
                                             {"OE0291-C063", FAILED}, {"OE0291-C064", FAILED}, {"OE0291-C065", FAILED},
                                             {"OE0291-C066", FAILED}})}),
    keepingDcdChannel({"DeviceRemovalNotAnnounced", kDevice, kWithLog, {fault::kNoObjectRemovedEvent}, 0x1E0009,
                             allBut(kPairs, {{"OE0291", FAILED}, {"OE0291-C063", UNTESTED}, {"OE0291-C064", UNTESTED},
                                             {"OE0291-C065", UNTESTED}, {"OE0291-C066", UNTESTED}})}),
    keepingDcdChannel({"DeviceNotLogged", kDevice, kWithLog, {fault::kDmNoAdministrativeEventRecords}, 0x30022,
                             {{"OE0718", FAILED}, {"OE0244", FAILED}, {"OE0289", FAILED}, {"OE0717", PASSED}}}),
    keepingDcdChannel({"DeviceChannelNotConnected", kDevice, kWithLog, {fault::kDcdConsumerPortNotConnected}, 0x400A5,
                             allBut(kPairs, {{"OE0724", FAILED}, {"OE0288", UNTESTED}})}),
    keepingDcdChannel({"DeviceChannelLeftConnected", kDevice, kWithLog, {fault::kDcdConnectionsLeftOnUnregister}, 0x40097,
                             allBut(kPairs, {{"OE0288", FAILED}})}),
    keepingDcdChannel({"DeviceNotUsedForApplications", kDevice, kWithLog, {fault::kRemoteDevicesNotDeployable}, 0x70004,
                             {{"OE0242", FAILED}}}),
    keepingDcdChannel({"DeviceStillUsedAfterUnregistration", kDevice, kWithLog, {fault::kUnregisteredDeviceDeployable}, 0x40091,
                             allBut(kPairs, {{"OE0286", FAILED}, {"OE0287", FAILED}})}),
    keepingDcdChannel({"DeviceWithoutLogChecks", kDevice, kWithoutLog, {}, 0, allBut(kPairs, kLogUntested)}),
    {"DeviceDelayMissing", kDevice, "(true, Log, Empty Param, Empty Param, Empty Param)", {}, 0x10009,
     all(kPairs, UNTESTED)},

    // Without event channels: no ODM events to check and no channel for the device; the push of
    // the device manager's test event finds no channel.
    keepingDcdChannel({"DeviceNoEventChannels", kDevice, kWithLog, {}, 0x4000D,
                             {{"OE0242", PASSED}, {"OE0244", PASSED}, {"OE0249", UNTESTED}, {"OE0716", UNTESTED}, {"OE0724", UNTESTED}},
                             RadioKind::withoutEventChannels()}),
    // Without a log service the log requirements are untested; the log's failure is not the test's.
    keepingDcdChannel({"DeviceNoLogService", kDevice, kWithLog, {}, 0, allBut(kPairs, kLogUntested),
                             RadioKind::withoutLogService()}),
};
// clang-format on

const Group kGroup = {{{kDevice, kPairs}}, kRows, {{kDevice, kWithLog}}};

KIVO_ACCEPTANCE_GROUP(DomainManagerDeviceAcceptance, kGroup);

}  // namespace
