// "DomainManager registerDevice unregisterDevice" through the acceptance harness, the device's
// event channel and its use by applications: under each fault the test gives its failure code and
// the FAILED verdict of the requirement the fault breaks; the radio holds nothing the test made.
// Beyond the faults: a radio without event channels, and a DomainManager that dies at the test's
// last call. DomainManagerDeviceAcceptance shows the compliant radio.
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "DeviceTable.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;
using namespace acceptance;
using namespace device_table;

namespace {

// clang-format off
const std::vector<AcceptanceRow> kRows = {
    keepingDcdChannel({"DeviceChannelNotConnected", kDevice, kWithLog, {fault::kDcdConsumerPortNotConnected}, 0x400A5,
                             allBut(kPairs, {{"OE0724", FAILED}, {"OE0288", UNTESTED}})}),
    keepingDcdChannel({"DeviceChannelLeftConnected", kDevice, kWithLog, {fault::kDcdConnectionsLeftOnUnregister}, 0x40097,
                             allBut(kPairs, {{"OE0288", FAILED}})}),
    keepingDcdChannel({"DeviceNotUsedForApplications", kDevice, kWithLog, {fault::kRemoteDevicesNotDeployable}, 0x70004,
                             {{"OE0242", FAILED}}}),
    // The station's device fetches the file the radio loads on it from the radio's file manager:
    // a fetch left unanswered fails the load, and the create the radio then refuses judges nothing.
    // The fourth exists is the first create's fetch, after the DMD's and the SAD's two.
    showingOnce(keepingDcdChannel(underRules({"DeviceApplicationFetchUnanswered", kDevice, kWithLog, {}, 0x70004,
                                  {{"OE0242", UNTESTED}}},
                                 {"CF::FileManager exists 4 raise COMM_FAILURE COMPLETED_NO"})),
                {"the station's device could not fetch the file to load"}),
    // The device's fetch answered past the radio's own call time-out: the radio gave up on the
    // station's device, and its refusal of the create judges nothing (nor the next create's, made
    // while the device still serves the first load).
    keepingDcdChannel(underRules({"DeviceApplicationFetchOutlivesRadio", kDevice, kWithLog, {}, 0x70004,
                                  {{"OE0242", UNTESTED}}},
                                 {"CF::FileManager exists 4 hold 15000"})),
    // The radio's refusal of a create the registered device should have let it make is judged.
    keepingDcdChannel(underRules({"DeviceApplicationCreateRefused", kDevice, kWithLog, {}, 0x10007,
                                  {{"OE0242", FAILED}}},
                                 {"CF::ApplicationFactory create first raise BAD_PARAM COMPLETED_NO"})),
    // So is its refusal to name the devices of the application's components.
    keepingDcdChannel(underRules({"DeviceApplicationDevicesRefused", kDevice, kWithLog, {}, 0x10007,
                                  {{"OE0242", FAILED}}},
                                 {"CF::Application _get_componentDevices first raise BAD_PARAM COMPLETED_NO"})),
    keepingDcdChannel({"DeviceStillUsedAfterUnregistration", kDevice, kWithLog, {fault::kUnregisteredDeviceDeployable}, 0x40091,
                             allBut(kPairs, {{"OE0286", FAILED}, {"OE0287", FAILED}})}),
    // The radio loading on the unregistered device used it, though the load failed when the
    // device's fetch went unanswered. The seventh exists is the second create's fetch.
    showingOnce(keepingDcdChannel(underRules({"DeviceStillUsedFetchUnanswered", kDevice, kWithLog, {fault::kUnregisteredDeviceDeployable}, 0x40091,
                                  {{"OE0286", FAILED}, {"OE0287", FAILED}, {"OE0242", PASSED}}},
                                 {"CF::FileManager exists 7 raise COMM_FAILURE COMPLETED_NO"})),
                {"the station's device could not fetch the file to load",
                 "The radio deployed on the Device after its unregistration."}),

    // Without event channels: no ODM events to check and no channel for the device; the push of
    // the device manager's test event finds no channel.
    keepingDcdChannel({"DeviceNoEventChannels", kDevice, kWithLog, {}, 0x4000D,
                             {{"OE0242", PASSED}, {"OE0244", PASSED}, {"OE0249", UNTESTED}, {"OE0716", UNTESTED}, {"OE0724", UNTESTED}},
                             RadioKind::withoutEventChannels()}),
};
// clang-format on

Group group() {
  Group group{{{kDevice, kPairs}}, kRows, {{kDevice, kWithLog}}};
  group.dyingAt = kDyingThere;
  return group;
}

const Group kGroup = group();

KIVO_ACCEPTANCE_GROUP(DomainManagerDeviceChannelAcceptance, kGroup);

}  // namespace
