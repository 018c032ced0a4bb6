// The Device tests of attributes through the acceptance harness: adminState (with its
// StateChangeEvents), compositeDevice, identifier, label, operationalState, usageState and
// softwareProfile. Each passes on the compliant simulated radio with every requirement it judges
// PASSED, and under each fault gives its failure code and the FAILED verdict of the requirement
// the fault breaks; the radio holds nothing a test made.
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "RadioDeviceParameters.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;
using namespace acceptance;

namespace {

const char* const kAdminState = "Device adminState Attribute";
const char* const kComposite = "Device compositeDevice Attribute";
const char* const kIdentifier = "Device identifier Attribute";
const char* const kLabel = "Device label Attribute";
const char* const kOperational = "Device operationalState Attribute";
const char* const kUsage = "Device usageState Attribute";
const char* const kProfile = "Device softwareProfile Attribute";

const std::vector<std::string> kAdminStatePairs = {"OE0386",      "OE0387",      "OE0388",
                                                   "OE0390",      "OE0390-C087", "OE0390-C088",
                                                   "OE0390-C089", "OE0390-C090", "OE0390-C091"};

const RequirementPairs kPairs = {
    {kAdminState, kAdminStatePairs},
    {kComposite, {"OE0404", "OE0729"}},
    {kIdentifier, {"OE0101"}},
    {kLabel, {"OE0403"}},
    {kOperational, {"OE0395"}},
    {kUsage, {"OE0345"}},
    {kProfile, {"OE0401", "OE0588", "OE0626"}},
};

// The suite's pseudo device manager and its PseudoDevice.
const char* const kPseudoManager = "DCE:12345678-3100-1000-8000-00A0C9E780D8";
const char* const kPseudoDevice = "DCE:12345678-0100-1000-8000-00A0C9E780D8";

// The event waits: one second each, scaled down by the harness.
const std::string kGppAdminState = params({kExecManager, kGpp, "10"});
const std::string kChassisAdminState = params({kExecManager, kChassis, "10"});

std::vector<ExpectedVerdict> adminStateWith(const std::vector<ExpectedVerdict>& failed) {
  return allBut(kAdminStatePairs, failed);
}

// A set the device refuses with a system exception is its answer.
const AcceptanceRow kAdminStateSetRefused = underRules(
    {"AdminStateSetRefused", kAdminState, kGppAdminState, {}, 0x10007,
     adminStateWith({{"OE0386", FAILED}, {"OE0387", FAILED}, {"OE0388", UNTESTED}, {"OE0390", UNTESTED},
                     {"OE0390-C087", UNTESTED}, {"OE0390-C088", UNTESTED}, {"OE0390-C089", UNTESTED},
                     {"OE0390-C090", UNTESTED}, {"OE0390-C091", UNTESTED}})},
    {"CF::Device _set_adminState every raise NO_PERMISSION COMPLETED_NO"});

// The tests as a run of the group calls them, each passing on the compliant radio.
const std::vector<AcceptanceRow> kCompliant = {
    {"AdminStateCompliant", kAdminState, kGppAdminState},
    {"CompositeCompliant",
     kComposite,
     params({kExecManager, kGpp, "true"}),
     {},
     0,
     {{"OE0404", PASSED}, {"OE0729", UNTESTED}}},
    {"IdentifierCompliant", kIdentifier, gpp()},
    {"LabelCompliant", kLabel, gpp()},
    {"OperationalCompliant", kOperational, gpp()},
    {"UsageCompliant", kUsage, gpp()},
    {"ProfileCompliant", kProfile, gpp()},
};

std::vector<AcceptanceRow> rows() {
  // clang-format off
  const std::vector<AcceptanceRow> faultRows = {
    // Device adminState Attribute: a failure both changes show is one verdict.
    {"AdminStateParent", kAdminState, kChassisAdminState},
    {"AdminStateParentNamesItself", kAdminState, kChassisAdminState, {fault::kCompositeNamesItself}},
    judgedOnce({"AdminStateNoEvent", kAdminState, kGppAdminState, {fault::kDeviceNoStateEvent}, 0x60014,
     {{"OE0390", FAILED}, {"OE0388", FAILED}, {"OE0386", PASSED}, {"OE0387", PASSED}, {"OE0390-C087", UNTESTED}}}, {"OE0390"}),
    {"AdminStateLockSkipsShuttingDown", kAdminState, kGppAdminState, {fault::kDeviceLockSkipsShuttingDown}, 0x6001E,
     adminStateWith({{"OE0388", FAILED}, {"OE0390", FAILED}, {"OE0390-C091", FAILED}, {"OE0390-C090", UNTESTED}})},
    // The registration step connects its consumer to ODM_Channel: the state changes are judged from
    // what IDM_Channel carries, and the registration alone is charged.
    withSecondary({"AdminStateIdmRegistrationOnOdm", kAdminState, kGppAdminState, {fault::kIdmRegistrationOnOdm}, 0,
                   all(kAdminStatePairs, PASSED)}, {{"OE0338", FAILED}}),
    {"AdminStateShuttingDownAccepted", kAdminState, kGppAdminState, {fault::kDeviceShuttingDownAccepted}, 0x60032,
     adminStateWith({{"OE0387", FAILED}})},
    judgedOnce({"AdminStateWrongProducer", kAdminState, kGppAdminState, {fault::kDeviceEventWrongProducer}, 0x60014,
     {{"OE0390", FAILED}, {"OE0390-C087", FAILED}, {"OE0386", PASSED}}}, {"OE0390", "OE0390-C087"}),
    judgedOnce({"AdminStateWrongSource", kAdminState, kGppAdminState, {fault::kDeviceEventWrongSource}, 0x60020,
     adminStateWith({{"OE0390", FAILED}, {"OE0390-C088", FAILED}, {"OE0388", FAILED}})}, {"OE0390-C088"}),
    judgedOnce({"AdminStateWrongCategory", kAdminState, kGppAdminState, {fault::kDeviceEventWrongCategory}, 0x60021,
     adminStateWith({{"OE0390", FAILED}, {"OE0390-C089", FAILED}, {"OE0388", FAILED}})}, {"OE0390-C089"}),
    judgedOnce({"AdminStateFromIsTo", kAdminState, kGppAdminState, {fault::kDeviceEventFromIsTo}, 0x6001E,
     {{"OE0390", FAILED}, {"OE0390-C090", FAILED}, {"OE0388", FAILED}, {"OE0390-C091", UNTESTED}}}, {"OE0390-C090"}),
    {"AdminStateIgnored", kAdminState, kGppAdminState, {fault::kDeviceAdminStateIgnored}, 0x60031,
     {{"OE0386", FAILED}, {"OE0387", FAILED}, {"OE0388", FAILED}, {"OE0390", FAILED}}},
    // The devices a device's SHUTTING_DOWN waits for are its own aggregated devices, never those
    // beside it in the aggregate that holds it: a device that aggregates nothing has none.
    {"AdminStateAggregateListsItself", kAdminState, kGppAdminState, {fault::kAggregateListsItself}},
    {"AdminStateMemberBesideUnlocked", kAdminState, kGppAdminState, {}, 0, all(kAdminStatePairs, PASSED),
     RadioKind::startedWith(fault::kAggregateHoldsFpga)},
    {"AdminStateParentOfTwo", kAdminState, kChassisAdminState, {}, 0, all(kAdminStatePairs, PASSED),
     RadioKind::startedWith(fault::kAggregateHoldsFpga)},
    {"AdminStateParentLeavesMembers", kAdminState, kChassisAdminState, {fault::kAggregateLockLeavesMembers}, 0x60042,
     adminStateWith({{"OE0388", FAILED}})},
    // An aggregate that lists no members has them all the same: its DCD names them.
    {"AdminStateParentKeepsNoMembers", kAdminState, kChassisAdminState, {fault::kAggregateKeepsNoMembers}, 0x60042,
     adminStateWith({{"OE0388", FAILED}})},
    // A member whose own attribute shows its LOCKED late, after its event said so: its lag is its
    // own, not the aggregate's.
    warningOnce({"AdminStateParentMemberShownLate", kAdminState, kChassisAdminState, {fault::kMemberAdminStateShownLate}, 0,
                 all(kAdminStatePairs, PASSED)},
                {"its adminState attribute still reads"}),
    // Members locked only after the aggregate shows LOCKED: seen at that moment, they are not.
    {"AdminStateParentLocksMembersLate", kAdminState, kChassisAdminState, {fault::kAggregateLocksMembersLate}, 0x60042,
     adminStateWith({{"OE0388", FAILED}})},
    // Each wait judges the event it awaits among those that came.
    {"AdminStateEventsTwice", kAdminState, kGppAdminState, {fault::kDeviceStateEventsTwice}},
    {"AdminStateParentEventsTwice", kAdminState, kChassisAdminState, {fault::kDeviceStateEventsTwice}},
    {"AdminStateLockEventsReordered", kAdminState, kGppAdminState, {fault::kDeviceLockEventsReordered}, 0,
     all(kAdminStatePairs, PASSED)},
    {"AdminStateParentLockEventsReordered", kAdminState, kChassisAdminState, {fault::kDeviceLockEventsReordered}, 0,
     all(kAdminStatePairs, PASSED)},
    // Only the members' events come: they are another producer's, and say nothing of OE0390-C087.
    judgedOnce({"AdminStateParentNoOwnEvent", kAdminState, kChassisAdminState, {fault::kCompositeNoStateEvent}, 0x60014,
     {{"OE0390", FAILED}, {"OE0388", FAILED}, {"OE0386", PASSED}, {"OE0387", PASSED}, {"OE0390-C087", UNTESTED}}}, {"OE0390"}),
    kAdminStateSetRefused,
    // The second set is made, then answered with an exception: the SHUTTING_DOWN command is judged
    // against the state the device shows, not the one the test had set before.
    underRules(showingOnce({"AdminStateSecondSetRaisedAfterMade", kAdminState, kGppAdminState, {}, 0x10007,
                            adminStateWith({{"OE0386", FAILED}, {"OE0387", FAILED}, {"OE0390", UNTESTED}, {"OE0390-C087", UNTESTED},
                                            {"OE0390-C088", UNTESTED}, {"OE0390-C089", UNTESTED}, {"OE0390-C090", UNTESTED},
                                            {"OE0390-C091", UNTESTED}})},
                           {"The adminState correctly ignored command to SHUTTING_DOWN state"}),
               {"CF::Device _set_adminState 2 raise NO_RESOURCES COMPLETED_YES"}),
    // A look while the state changes refused, and the state's put-back refused: the verdicts rest
    // on the reads the test judges; what the device answered is said.
    warningOnce(underRules({"AdminStateLookRefused", kAdminState, kGppAdminState, {}, 0, adminStateWith({})},
                           {"CF::Device _get_adminState 2 raise DATA_CONVERSION COMPLETED_NO"}),
                {"A look at the Device's adminState"}),
    warningOnce(underRules({"AdminStatePutBackRefused", kAdminState, kGppAdminState, {}, 0, adminStateWith({})},
                           {"CF::Device _set_adminState 4 raise BAD_PARAM COMPLETED_NO"}),
                {"could not be set back to"}),
    // The unregistration of an earlier run's consumer refused: the line names the call refused.
    warningOnce(underRules({"AdminStateStaleUnregistrationRefused", kAdminState, kGppAdminState, {}, 0,
                            adminStateWith({})},
                           {"CF::DomainManager unregisterFromEventChannel first raise BAD_PARAM COMPLETED_NO"}),
                {"its unregisterFromEventChannel failed"}),
    // The read after a set to LOCKED shows SHUTTING_DOWN once the device was seen LOCKED: the set
    // was not taken, though the state changed.
    underRules({"AdminStateReadPastLocked", kAdminState, kGppAdminState, {}, 0x60031, adminStateWith({{"OE0386", FAILED}, {"OE0387", FAILED}})},
               {"answer CF::ExecutableDevice _get_adminState 3 value next-member"}),
    {"AdminStateShuttingDownRefused", kAdminState, kGppAdminState, {fault::kDeviceShuttingDownRefused}, 0x10007,
     adminStateWith({{"OE0387", FAILED}})},
    // The state shows the change only after the (scaled) delay: the set fails OE0386 and OE0387;
    // the device is then in a state the test did not read, from which no second change is judged.
    {"AdminStateShownAfterDelay", kAdminState, params({kBasicManager, kFpga, "10"}), {fault::kDeviceAdminStateShownLate}, 0x60031,
     adminStateWith({{"OE0386", FAILED}, {"OE0387", FAILED}})},

    // Device compositeDevice Attribute
    {"CompositeStandalone", kComposite, params({kBasicManager, kFpga, "false"}), {}, 0,
     {{"OE0729", PASSED}, {"OE0404", UNTESTED}}},
    {"CompositeParentNamesItself", kComposite, params({kExecManager, kChassis, "true"}), {fault::kCompositeNamesItself}, 0,
     {{"OE0404", PASSED}, {"OE0729", UNTESTED}}},
    {"CompositeNil", kComposite, params({kExecManager, kGpp, "true"}), {fault::kDeviceCompositeNil}, 0x6003F,
     {{"OE0404", FAILED}, {"OE0729", UNTESTED}}},
    // An aggregate's reference of the right type that no servant holds is not the aggregate the
    // DCD places the device in.
    showingOnce({"CompositeUnheldAggregate", kComposite, params({kExecManager, kGpp, "true"}), {fault::kCompositeNamesUnheldAggregate},
                 0x60012, {{"OE0404", FAILED}, {"OE0729", UNTESTED}}},
                {"is not the aggregate the DCD places it in"}),
    // A refused read fails only the requirement the operator's parameter selects.
    underRules({"CompositeRefused", kComposite, params({kExecManager, kGpp, "true"}), {}, 0x60011,
     {{"OE0404", FAILED}, {"OE0729", UNTESTED}}}, {"CF::Device _get_compositeDevice every raise NO_PERMISSION COMPLETED_NO"}),
    underRules({"CompositeStandaloneRefused", kComposite, params({kBasicManager, kFpga, "false"}), {}, 0x60011,
     {{"OE0729", FAILED}, {"OE0404", UNTESTED}}}, {"CF::Device _get_compositeDevice every raise NO_PERMISSION COMPLETED_NO"}),
    // The DCD the answer is compared with left unread by the radio's silence: no verdict, and the
    // test says it could not judge; the manager's list refused while looking for the aggregate
    // fails the list's own requirement.
    underRules({"CompositeDcdUnanswered", kComposite, params({kExecManager, kGpp, "true"}), {}, 0x10007,
                {{"OE0404", UNTESTED}, {"OE0729", UNTESTED}}},
               {"CF::DeviceManager _get_deviceConfigurationProfile first raise TRANSIENT COMPLETED_NO"}),
    withSecondary(underRules({"CompositeAggregateListRefused", kComposite, params({kExecManager, kGpp, "true"}), {}, 0x10007,
                             {{"OE0404", UNTESTED}, {"OE0729", UNTESTED}}},
                             {"CF::DeviceManager _get_registeredDevices 2 raise BAD_OPERATION COMPLETED_NO"}), {{"OE0471", FAILED}}),
    // The aggregate's own identifier read refused while it is looked for in that list fails the
    // read's requirement; the aggregate is not found and the answer not compared.
    withSecondary(underRules({"CompositeAggregateIdentifierRefused", kComposite, params({kExecManager, kGpp, "true"}), {}, 0x60006,
                             {{"OE0404", UNTESTED}, {"OE0729", UNTESTED}}},
                             {"CF::Device _get_identifier 7 raise BAD_PARAM COMPLETED_NO"}), {{"OE0101", FAILED}}),
    // Every device refusing its identifier: the device under test is not found, and each refusal
    // fails the identifier's requirement.
    withSecondary(underRules({"CompositeIdentifiersRefused", kComposite, params({kExecManager, kGpp, "true"}), {}, 0x60007,
                             {{"OE0404", UNTESTED}, {"OE0729", UNTESTED}}},
                             {"CF::Device _get_identifier every raise NO_PERMISSION COMPLETED_NO"}), {{"OE0101", FAILED}}),
    {"CompositeStandaloneNotNil", kComposite, params({kBasicManager, kFpga, "false"}), {fault::kStandaloneCompositeSelf}, 0x60012,
     {{"OE0729", FAILED}, {"OE0404", UNTESTED}}},

    // Device identifier Attribute
    {"IdentifierAnyManager", kIdentifier, params({"Empty Param", kGpp})},
    {"IdentifierIsLabel", kIdentifier, gpp(), {fault::kDeviceIdentifierIsLabel}, 0x60006, {{"OE0101", FAILED}}},
    {"IdentifierGppOther", kIdentifier, gpp(), {fault::kGppIdentifierOtherToClients}, 0x60006, {{"OE0101", FAILED}}},
    // The device answers the search with a neighbour's identifier and its own when found through
    // its DCD: one object that answered two identifiers fails, on the read that answered the other.
    underRules({"IdentifierNeighbourOnce", kIdentifier, gpp(), {}, 0x60006, {{"OE0101", FAILED}}},
               {"answer CF::ExecutableDevice _get_identifier 2 value neighbour-string"}),
    // The same when the search goes through every manager of the domain.
    underRules({"IdentifierNeighbourOnceAnyManager", kIdentifier, params({"Empty Param", kGpp}), {}, 0x60006,
                {{"OE0101", FAILED}}},
               {"answer CF::ExecutableDevice _get_identifier 2 value neighbour-string"}),
    // A DeviceManager the domain lists is gone when the DCDs are read for an id none places: the
    // dead entry fails the domain's list, not that manager's attribute, and nothing shows whether
    // the id is placed.
    givingSecondary(withSecondary(
        underRules({"IdentifierUnplacedDeadManager", kIdentifier, params({"Empty Param", "DCE:00000000-0000-0000-0000-000000000000"}),
                    {}, 0x10007, {{"OE0101", UNTESTED}}},
                   {"CF::DeviceManager _get_deviceConfigurationProfile 2 raise OBJECT_NOT_EXIST COMPLETED_NO"}),
        {{"OE0470", UNTESTED}}),
                    {{"OE0204", FAILED}}),
    // The device is missing from its manager's list, not answering another identifier: the list
    // is not the identifier's to fail.
    warningOnce({"IdentifierLeftOutOfList", kIdentifier, gpp(), {fault::kDevMgrDevicesOmitLast}, 0x60006, {{"OE0101", UNTESTED}}},
                {"is missing from its DeviceManager's registeredDevices"}),

    // Device label Attribute
    // A device that answers another identifier than its DCD's is there all the same: the test
    // cannot tell it from its neighbours, and says what did not match, not that it is missing.
    showingNone(showingOnce({"LabelPlacedAnswersOther", kLabel, gpp(), {fault::kGppIdentifierOtherToClients}, 0x60007, {{"OE0403", UNTESTED}}},
                            {"is registered (found by its label), but answers DCE:7c3e1a52-1d0b-4f6e-8a21-5b9d0c4e1209 as its identifier"}),
                {"Could not find the Device."}),
    showingNone(showingOnce({"LabelIdentifierIsLabel", kLabel, gpp(), {fault::kDeviceIdentifierIsLabel}, 0x60007, {{"OE0403", UNTESTED}}},
                            {"but answers GPP as its identifier"}),
                {"Could not find the Device."}),
    showingNone(showingOnce({"CompositePlacedAnswersOther", kComposite, params({kExecManager, kGpp, "true"}), {fault::kGppIdentifierOtherToClients}, 0x60007,
                             {{"OE0404", UNTESTED}, {"OE0729", UNTESTED}}},
                            {"is registered (found by its label), but answers DCE:7c3e1a52-1d0b-4f6e-8a21-5b9d0c4e1209 as its identifier"}),
                {"Could not find the Device."}),
    showingNone(showingOnce({"ProfilePlacedAnswersOther", kProfile, gpp(), {fault::kGppIdentifierOtherToClients}, 0x60007,
                             all({"OE0401", "OE0588", "OE0626"}, UNTESTED)},
                            {"is registered (found by its label), but answers DCE:7c3e1a52-1d0b-4f6e-8a21-5b9d0c4e1209 as its identifier"}),
                {"Could not find the Device."}),
    showingNone(showingOnce({"AdminStatePlacedAnswersOther", kAdminState, kGppAdminState, {fault::kGppIdentifierOtherToClients}, 0x60007,
                             all(kAdminStatePairs, UNTESTED)},
                            {"is registered (found by its label), but answers DCE:7c3e1a52-1d0b-4f6e-8a21-5b9d0c4e1209 as its identifier"}),
                {"Could not find the Device."}),
    {"LabelLowerCase", kLabel, gpp(), {fault::kDeviceLabelLowerCase}, 0x60010, {{"OE0403", FAILED}}},
    // The device its manager leaves out of its list is found as the domain knows it, to tell the
    // operator why the test stops.
    warningOnce({"LabelLeftOutOfList", kLabel, gpp(), {fault::kDevMgrDevicesOmitLast}, 0x60007, {{"OE0403", UNTESTED}}},
                {"is missing from its DeviceManager's registeredDevices"}),

    // Device operationalState and usageState Attribute: a read the device refuses is its answer,
    // and so is a value beyond the enumeration, which the station's ORB refuses.
    {"OperationalReadRefused", kOperational, gpp(), {fault::kDeviceStateReadsRefused}, 0x6000D, {{"OE0395", FAILED}}},
    {"UsageReadRefused", kUsage, gpp(), {fault::kDeviceStateReadsRefused}, 0x6000B, {{"OE0345", FAILED}}},
    {"OperationalOutOfRange", kOperational, gpp(), {fault::kDeviceStatesOutOfRange}, 0x6000E, {{"OE0395", FAILED}}},
    {"UsageOutOfRange", kUsage, gpp(), {fault::kDeviceStatesOutOfRange}, 0x6000C, {{"OE0345", FAILED}}},

    // Device softwareProfile Attribute
    {"ProfileOnPlainFileSystem", kProfile, fpga()},
    // The pseudo device's manager names its files by their absolute paths: each is found where it
    // is named.
    {"ProfileDcdAbsoluteNames", kProfile, params({kPseudoManager, kPseudoDevice}), {fault::kDevMgrDcdAbsoluteSpdNames}},
    {"ProfileSpdMissing", kProfile, gpp(), {fault::kDeviceSpdMissing}, 0x60040,
     {{"OE0401", FAILED}, {"OE0588", UNTESTED}, {"OE0626", UNTESTED}}},
    // An SPD that is not the one the DCD places for the device the operator named (one placed for
    // no device, another device's, its manager's) fails the attribute: it is compared with the DCD's
    // placement of the device, not found through the SPD the device names. Its form is still judged;
    // the files it names, not the device's, are not looked for.
    {"ProfileUndeclaredElement", kProfile, gpp(), {fault::kDeviceSpdUndeclaredElement}, 0x1C0005,
     {{"OE0401", FAILED}, {"OE0588", FAILED}, {"OE0626", UNTESTED}}},
    {"ProfileNotPlaced", kProfile, gpp(), {fault::kDeviceSpdNotPlaced}, 0x60046,
     {{"OE0401", FAILED}, {"OE0588", PASSED}, {"OE0626", UNTESTED}}},
    {"ProfileOfAggregate", kProfile, gpp(), {fault::kDeviceSpdOfAggregate}, 0x60046,
     {{"OE0401", FAILED}, {"OE0588", PASSED}, {"OE0626", UNTESTED}}},
    {"ProfileOfManager", kProfile, gpp(), {fault::kDeviceSpdOfManager}, 0x60046,
     {{"OE0401", FAILED}, {"OE0588", PASSED}, {"OE0626", UNTESTED}}},
    // The DCD that names the device package is not read: the package is neither found nor missing.
    underRules({"ProfileDcdUnanswered", kProfile, gpp(), {}, 0x10007,
                {{"OE0401", PASSED}, {"OE0588", PASSED}, {"OE0626", UNTESTED}}},
               {"CF::DeviceManager _get_deviceConfigurationProfile 2 raise TRANSIENT COMPLETED_NO"}),
    // The DCD that tells the device's own SPD is not read: the SPD named is not judged.
    underRules({"ProfileOwnSpdDcdUnanswered", kProfile, gpp(), {}, 0x10007,
                {{"OE0401", UNTESTED}, {"OE0588", UNTESTED}, {"OE0626", UNTESTED}}},
               {"CF::DeviceManager _get_deviceConfigurationProfile first raise TRANSIENT COMPLETED_NO"}),
    // The device manager's file system holds the SPD: the domain's is not needed, and is warned of.
    warningOnce(underRules({"ProfileFileMgrRefused", kProfile, gpp(), {}, 0, allPaired(kPairs, kProfile, PASSED)},
                           {"CF::DomainManager _get_fileMgr first raise NO_PERMISSION COMPLETED_NO"}),
                {"The DomainManager's fileMgr could not be read"}),
    warningOnce(underRules({"ProfileFileMgrUnanswered", kProfile, gpp(), {}, 0, allPaired(kPairs, kProfile, PASSED)},
                           {"CF::DomainManager _get_fileMgr first raise TRANSIENT COMPLETED_NO"}),
                {"The DomainManager's fileMgr could not be read"}),
    // A refused read of where the SPD is looked for, or of the DCD it is compared with, fails that
    // read's own requirement and leaves the attribute unjudged.
    withSecondary(underRules({"ProfileFileSysRefused", kProfile, gpp(), {}, 0x11002E, all({"OE0401", "OE0588", "OE0626"}, UNTESTED)},
                             {"CF::DeviceManager _get_fileSys first raise BAD_OPERATION COMPLETED_NO"}), {{"OE0469", FAILED}}),
    withSecondary(underRules({"ProfileOwnSpdDcdRefused", kProfile, gpp(), {}, 0x10007, all({"OE0401", "OE0588", "OE0626"}, UNTESTED)},
                             {"CF::DeviceManager _get_deviceConfigurationProfile first raise BAD_OPERATION COMPLETED_NO"}), {{"OE0470", FAILED}}),

    // An executable device's SCD may name its own kind of device.
    {"LabelExecutableDeviceType", kLabel, gpp(), {}, 0, {{"OE0403", PASSED}},
     RadioKind::startedWith(fault::kScdExecutableDeviceType)},

    // A read answered after the station's call time-out is no verdict.
    {"AdminStateReadLate", kAdminState, kGppAdminState, {fault::kDeviceAdminStateLate}, 0x10007,
     all(kAdminStatePairs, UNTESTED), RadioKind::withShortCallTimeout()},
    {"LabelLate", kLabel, gpp(), {fault::kDeviceLabelLate}, 0x6000F, {{"OE0403", UNTESTED}},
     RadioKind::withShortCallTimeout()},
    // A nil fileSys, through which no DCD can be read, fails the attribute, not the label.
    withSecondary({"LabelFileSysNil", kLabel, gpp(), {fault::kDeviceManagerFileSysNil}, 0x50011,
                   {{"OE0403", UNTESTED}}}, {{"OE0469", FAILED}}),
    // The DCD is not on the file system the manager's fileSys answers: the line blames neither
    // attribute, and no other line names the profile, which was read.
    underRules(showingNone({"LabelDcdNotOnFileSys", kLabel, gpp(), {}, 0x40073, {{"OE0403", UNTESTED}}},
                           {"getting the deviceConfigurationProfile"}),
               {"answer CF::FileSystem exists first value negated"}),
    // The unregistration asked as a precaution, with nothing of this run's to undo, is refused:
    // one line says so, and the test goes on.
    underRules(showingNone({"AdminStatePrecautionRefused", kAdminState, kGppAdminState}, {"what it was to undo"}),
               {"CF::DomainManager unregisterFromEventChannel first raise NO_RESOURCES COMPLETED_NO"}),
  };
  // clang-format on
  std::vector<AcceptanceRow> rows = tableOf(kCompliant, faultRows, kPairs);
  // Without event channels the adminState test cannot watch its events: it gives no verdict.
  for (auto& row : rows)
    if (!row.radio.withEvents && row.test == kAdminState) {
      row.status = 0x60015;
      row.verdicts = all(kAdminStatePairs, UNTESTED);
    }
  return rows;
}

const Group kGroup = {kPairs, rows(), calls(kCompliant)};

KIVO_ACCEPTANCE_GROUP(DeviceAttributesAcceptance, kGroup);

// The refused set fails both requirements on that very call, not on the reads around it.
TEST(DeviceAttributesAcceptance_Basis, ARefusedSetFailsOnTheSetItself) {
  const StationHarness::TestRun run = station(kGroup).run(kAdminStateSetRefused);
  const VerdictBasis expected{{{"CF::ExecutableDevice", "_set_adminState", 1}}, ""};
  for (const char* requirement : {"OE0386", "OE0387"}) {
    bool seen = false;
    for (const StationHarness::Verdict& verdict : run.verdicts) {
      if (verdict.requirement != requirement || verdict.status != FAILED) continue;
      seen = true;
      EXPECT_EQ(verdict.basis.text(), expected.text()) << requirement;
    }
    EXPECT_TRUE(seen) << requirement;
  }
}

}  // namespace
