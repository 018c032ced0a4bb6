// The Device tests of operations through the acceptance harness: getPort, runTest, stop start and
// releaseObject. Each passes on the compliant
// simulated radio with every requirement it judges PASSED, and under each fault gives its failure
// code and the FAILED verdict of the requirement the fault breaks; the radio holds nothing a test
// made, but the device a release ended.
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "RadioDeviceParameters.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;
using namespace acceptance;

namespace {

const char* const kGetPort = "Device getPort";
const char* const kUnknownPort = "Device getPort UnknownPort";
const char* const kRunTestProperties = "Device runtest UnknownProperties";
const char* const kRunTestUnknown = "Device runtest UnknownTest";
const char* const kStopStart = "Device stop start";
const char* const kRelease = "Device releaseObject";

const std::vector<std::string> kReleasePairs = {"OE0076", "OE0418", "OE0419",
                                                "OE0420", "OE0421", "OE0422"};

const RequirementPairs kPairs = {
    {kGetPort, {"OE0089"}},
    {kUnknownPort, {"OE0090"}},
    {kRunTestProperties, {"OE0086", "OE0087"}},
    {kRunTestUnknown, {"OE0085"}},
    {kStopStart, {"OE0102", "OE0704"}},
    {kRelease, kReleasePairs},
};

std::string released(const char* manager, const char* device) {
  return params({manager, device, "true"});
}

// A child leaves its aggregate; what a parent takes with it is not judged.
const std::vector<ExpectedVerdict> kChildReleased = allBut(kReleasePairs, {{"OE0418", UNTESTED}});
// With the (allowed) switch the parent names itself as its aggregate: what it takes with it is
// judged, and no aggregate is left to leave.
const std::vector<ExpectedVerdict> kParentReleased = allBut(kReleasePairs, {{"OE0421", UNTESTED}});

// The tests as a run of the group calls them, each passing on the compliant radio; the release
// last, since the device stays released.
const std::vector<AcceptanceRow> kCompliant = {
    {"GetPortCompliant", kGetPort, gpp()},
    {"UnknownPortCompliant", kUnknownPort, gpp()},
    {"RunTestPropertiesCompliant", kRunTestProperties, gpp()},
    {"RunTestUnknownCompliant", kRunTestUnknown, gpp()},
    {"StopStartCompliant", kStopStart, gpp()},
    ending({"ReleaseChild", kRelease, released(kExecManager, kGpp), {}, 0, kChildReleased},
           {"device="}),
};

std::vector<AcceptanceRow> rows() {
  // clang-format off
  const std::vector<AcceptanceRow> faultRows = {
    {"GetPortLabelOtherManager", kGetPort, gpp(), {fault::kDevMgrLabelOtherManager}},
    {"RunTestPropertiesLabelOtherManager", kRunTestProperties, gpp(), {fault::kDevMgrLabelOtherManager}},
    {"RunTestUnknownLabelOtherManager", kRunTestUnknown, gpp(), {fault::kDevMgrLabelOtherManager}},
    // The getPort tests
    {"GetPortNil", kGetPort, gpp(), {fault::kDevicePortNil}, 0x60023, {{"OE0089", FAILED}}},
    // The device names another device's SPD: its profile fails, and its ports are still those of
    // the SPD its DCD places for it.
    withSecondary(underRules({"GetPortProfileNeighbours", kGetPort, gpp(), {}, 0, {{"OE0089", PASSED}}},
                             {"answer CF::ExecutableDevice _get_softwareProfile 1 value neighbour-string"}),
                  {{"OE0401", FAILED}}),
    {"UnknownPortNil", kUnknownPort, gpp(), {fault::kDevicePortNil}, 0x10011, {{"OE0090", FAILED}}},

    // The runTest tests
    {"RunTestPropertiesIgnored", kRunTestProperties, gpp(), {fault::kRunTestUnknownIgnored}, 0x10011,
     {{"OE0086", FAILED}, {"OE0087", UNTESTED}}},
    {"RunTestPropertiesListEmpty", kRunTestProperties, gpp(), {fault::kRunTestUnknownListEmpty}, 0x60024,
     {{"OE0086", PASSED}, {"OE0087", FAILED}}},
    // The list names the property refused and nothing else.
    {"RunTestPropertiesListsGiven", kRunTestProperties, gpp(), {fault::kRunTestUnknownListsGiven}, 0xB0031,
     {{"OE0086", PASSED}, {"OE0087", FAILED}}},
    {"RunTestUnknownAccepted", kRunTestUnknown, gpp(), {fault::kRunTestUnknownIdAccepted}, 0x10011, {{"OE0085", FAILED}}},

    // Device stop start
    {"StopRefused", kStopStart, gpp(), {fault::kDeviceStopRefused}, 0x60025, {{"OE0102", FAILED}, {"OE0704", PASSED}}},
    {"StoppedConfigureRefused", kStopStart, gpp(), {fault::kDeviceStoppedConfigureRefused}, 0xB0005,
     {{"OE0102", PASSED}, {"OE0704", FAILED}}},

    // A stop refused with a system exception fails at once; only a StopError waits for the stop
    // after start. A call left unanswered after the stop leaves the stop's verdict standing.
    underRules({"StopRaisedOtherThanStopError", kStopStart, gpp(), {}, 0x60025, {{"OE0102", FAILED}, {"OE0704", PASSED}}},
               {"CF::ExecutableDevice stop first raise BAD_PARAM COMPLETED_NO"}),
    underRules({"StartUnansweredAfterStop", kStopStart, gpp(), {}, 0x10007, {{"OE0102", PASSED}, {"OE0704", UNTESTED}}},
               {"CF::ExecutableDevice start first raise TRANSIENT COMPLETED_NO"}),
    // Device releaseObject: every row but the disabled one ends the device for good.
    {"ReleaseDisabled", kRelease, params({kExecManager, kGpp, "false"}), {}, 0, all(kReleasePairs, UNTESTED)},
    ending({"ReleaseStandalone", kRelease, released(kBasicManager, kFpga), {}, 0,
            allBut(kReleasePairs, {{"OE0418", UNTESTED}, {"OE0421", UNTESTED}})}, {"device="}),
    ending({"ReleaseParent", kRelease, released(kExecManager, kChassis), {fault::kCompositeNamesItself}, 0,
            kParentReleased}, {"device="}),
    ending({"ReleaseNoStateEvent", kRelease, released(kExecManager, kGpp), {fault::kDeviceNoStateEvent}, 0x60014,
            {{"OE0419", FAILED}, {"OE0420", UNTESTED}, {"OE0421", PASSED}, {"OE0422", PASSED}, {"OE0076", PASSED}}},
           {"device="}),
    // Each wait judges the event it awaits among those that came.
    // The registration step connects its consumer to ODM_Channel: the state changes are judged from
    // what IDM_Channel carries, and the registration alone is charged.
    ending(withSecondary({"ReleaseIdmRegistrationOnOdm", kRelease, released(kExecManager, kGpp), {fault::kIdmRegistrationOnOdm}, 0,
                          kChildReleased}, {{"OE0338", FAILED}}), {"device="}),
    ending({"ReleaseEventsTwice", kRelease, released(kExecManager, kGpp), {fault::kDeviceStateEventsTwice}, 0,
            kChildReleased}, {"device="}),
    ending({"ReleaseLockEventsReordered", kRelease, released(kExecManager, kGpp), {fault::kDeviceLockEventsReordered}, 0,
            kChildReleased}, {"device="}),
    // A release refused with a system exception is the device's answer; nothing else is judged.
    underRules({"ReleaseRefused", kRelease, released(kExecManager, kGpp), {}, 0x10007,
           {{"OE0076", FAILED}, {"OE0418", UNTESTED}, {"OE0419", UNTESTED}, {"OE0420", UNTESTED}, {"OE0421", UNTESTED}, {"OE0422", UNTESTED}}},
          {"CF::Device releaseObject every raise BAD_INV_ORDER COMPLETED_NO"}),
    // Its operations refused, the object still exists: it was not released.
    ending({"ReleaseStaysActiveRefusing", kRelease, released(kExecManager, kGpp), {fault::kReleasedDeviceRaisesObjectNotExist}, 0x6002E,
            {{"OE0076", FAILED}, {"OE0420", UNTESTED}, {"OE0419", PASSED}, {"OE0421", PASSED}, {"OE0422", PASSED}, {"OE0418", UNTESTED}}},
           {"device="}),
    ending({"ReleaseStaysActive", kRelease, released(kExecManager, kGpp), {fault::kReleasedDeviceStaysActive}, 0x6002E,
            {{"OE0420", FAILED}, {"OE0076", FAILED}, {"OE0419", PASSED}, {"OE0421", PASSED}, {"OE0422", PASSED}}},
           {"device="}),
    ending({"ReleaseStaysInAggregate", kRelease, released(kExecManager, kGpp), {fault::kReleasedDeviceStaysInAggregate},
            0x60034, allBut(kReleasePairs, {{"OE0421", FAILED}, {"OE0418", UNTESTED}})}, {"device="}),
    ending({"ReleaseStaysRegistered", kRelease, released(kExecManager, kGpp), {fault::kReleasedDeviceStaysRegistered},
            0x6002F, allBut(kReleasePairs, {{"OE0422", FAILED}, {"OE0418", UNTESTED}})}, {"device="}),
    // The manager forwards the device's unregistration to the domain, which announces the removal,
    // yet keeps the device listed: its list is charged, not the release.
    ending(withSecondary({"ReleaseKeptListed", kRelease, released(kExecManager, kGpp), {fault::kDevMgrUnregisteredKept},
                          0x50062, allBut(kReleasePairs, {{"OE0422", UNTESTED}, {"OE0418", UNTESTED}})},
                         {{"OE0471", FAILED}}), {"device="}),
    // An aggregate is a parent by its own devices, whatever its compositeDevice answers.
    ending({"ReleaseParentOwnAggregate", kRelease, released(kExecManager, kChassis), {}, 0, kParentReleased},
           {"device="}),
    ending({"ReleaseParentOwnAggregateKeepsMembers", kRelease, released(kExecManager, kChassis),
            {fault::kReleasedCompositeKeepsMembers}, 0x60033, allBut(kReleasePairs, {{"OE0418", FAILED}, {"OE0421", UNTESTED}})},
           {"device="}),
    // An aggregate that lists none of its members is still judged by those its DCD places.
    ending({"ReleaseParentListsNoneKeepsMembers", kRelease, released(kExecManager, kChassis),
            {fault::kAggregateKeepsNoMembers, fault::kReleasedCompositeKeepsMembers}, 0x60033,
            allBut(kReleasePairs, {{"OE0418", FAILED}, {"OE0421", UNTESTED}})}, {"device="}),
    ending({"ReleaseParentKeepsMembers", kRelease, released(kExecManager, kChassis),
            {fault::kCompositeNamesItself, fault::kReleasedCompositeKeepsMembers}, 0x60033,
            allBut(kReleasePairs, {{"OE0418", FAILED}, {"OE0421", UNTESTED}})}, {"device="}),

    // A query answered after the station's call time-out judges nothing; the stop before it stands,
    // and the device is started again.
    {"StoppedQueryLate", kStopStart, gpp(), {fault::kStoppedDeviceQueryLate}, 0x10007,
     {{"OE0102", PASSED}, {"OE0704", UNTESTED}}, RadioKind::withShortCallTimeout()},
  };
  // A device found LOCKED that the test could not release is LOCKED again.
  RadioKind lockedWithoutEvents = RadioKind::startedWith(fault::kDevicesStartLocked);
  lockedWithoutEvents.withEvents = false;
  const AcceptanceRow lockedNotReleased = {"ReleaseStartsLockedNoEventChannels", kRelease,
                                           released(kExecManager, kGpp), {}, 0x60015,
                                           all(kReleasePairs, UNTESTED), lockedWithoutEvents};
  // clang-format on
  std::vector<AcceptanceRow> rows = tableOf(kCompliant, faultRows, kPairs);
  rows.push_back(lockedNotReleased);
  // Without event channels the release cannot watch its events: the device is not released.
  for (auto& row : rows)
    if (!row.radio.withEvents && row.test == kRelease)
      row = AcceptanceRow(row.name, row.test, row.params, {}, 0x60015, all(kReleasePairs, UNTESTED),
                          row.radio);
  return rows;
}

const Group kGroup = {kPairs, rows(), calls(kCompliant)};

KIVO_ACCEPTANCE_GROUP(DeviceOperationsAcceptance, kGroup);

}  // namespace
