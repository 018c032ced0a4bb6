// The DeviceManager tests of its attributes and ports through the acceptance harness: each passes
// on the compliant simulated radio with every paired requirement PASSED, gives under each fault the
// code and the FAILED verdict of the requirement the fault breaks, ends with a clear result on
// radios without a log service or event channels and on one that dies mid-run, and leaves the
// radio as it found it.
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;
using namespace acceptance;

namespace {

const char* const kIdentifier = "DeviceManager identifier Attribute";
const char* const kLabel = "DeviceManager label Attribute";
const char* const kDevices = "DeviceManager registeredDevices Attribute";
const char* const kServices = "DeviceManager registeredServices Attribute";
const char* const kProfile = "DeviceManager deviceConfigurationProfile Attribute";
const char* const kFileSys = "DeviceManager fileSys Attribute";
const char* const kImplementation = "DeviceManager getComponentImplementationId";
const char* const kGetPort = "DeviceManager getPort";
const char* const kUnknownPort = "DeviceManager getPort UnknownPort";

// The suite's pseudo device manager; the radio's device manager whose fileSys is a FileManager.
const char* const kPseudo = "(DCE:12345678-3100-1000-8000-00A0C9E780D8)";
const char* const kExec = "(DCE:7c3e1a52-1d0b-4f6e-8a21-5b9d0c4e1000)";

const RequirementPairs kPairs = {
    {kIdentifier, {"OE0467", "OE0474"}},
    {kLabel, {"OE0468", "OE0474"}},
    {kDevices, {"OE0471", "OE0474"}},
    {kServices, {"OE0472", "OE0474"}},
    {kProfile, {"OE0470", "OE0588"}},
    {kFileSys, {"OE0760", "OE0574", "OE0469", "OE0474", "OE0475", "OE0476"}},
    {kImplementation, {"OE0504", "OE0505"}},
    {kGetPort, {"OE0089"}},
    {kUnknownPort, {"OE0090"}},
};

std::vector<TestCall> calls() {
  std::vector<TestCall> calls;
  for (const auto& [test, requirements] : kPairs)
    calls.push_back({test, test == kFileSys ? kExec : kPseudo});
  return calls;
}

std::vector<AcceptanceRow> rows() {
  // clang-format off
  std::vector<AcceptanceRow> rows = {
    {"IdentifierCompliant", kIdentifier, kPseudo},
    // Asked for by the identifier it answers, the device manager is found; its DCD says otherwise.
    {"IdentifierNotDcdId", kIdentifier, "(dce:12345678-3100-1000-8000-00a0c9e780d8)", {fault::kDevMgrIdentifierNotDcdId}, 0x5004F, all({"OE0467", "OE0474"}, FAILED)},
    {"IdentifierUnknown", kIdentifier, "(NoSuchDeviceManager)", {}, 0x5000A, all({"OE0467", "OE0474"}, UNTESTED)},
    // Asked for by its DCD's id, which it does not answer: the device manager is found by its
    // profile, and its identifier judged.
    {"IdentifierNotDcdIdGivenDcdId", kIdentifier, kPseudo, {fault::kDevMgrIdentifierNotDcdId}, 0x5004F, all({"OE0467", "OE0474"}, FAILED)},
    {"IdentifierOtherIdGivenDcdId", kIdentifier, kPseudo, {fault::kDevMgrIdentifierOtherId}, 0x5004F, all({"OE0467", "OE0474"}, FAILED)},
    // Another manager's id, which another DCD holds: the DCD to compare with is the manager's own.
    {"IdentifierOtherManagerGivenDcdId", kIdentifier, kPseudo, {fault::kDevMgrIdentifierOtherManager}, 0x5004F, all({"OE0467", "OE0474"}, FAILED)},
    {"IdentifierOtherManagerGivenDcd", kIdentifier, "(/SimRadio/ExecDevMgr/files/dev/ExecDevMgr.dcd.xml)", {fault::kDevMgrIdentifierOtherManager}, 0x5004F,
     all({"OE0467", "OE0474"}, FAILED)},
    {"IdentifierOtherIdGivenDcd", kIdentifier, "(/SimRadio/ExecDevMgr/files/dev/ExecDevMgr.dcd.xml)", {fault::kDevMgrIdentifierOtherId}, 0x5004F,
     all({"OE0467", "OE0474"}, FAILED)},
    // A label that names another manager leaves the DCD to compare with where it was.
    {"IdentifierLabelOtherManager", kIdentifier, kPseudo, {fault::kDevMgrLabelOtherManager}},
    // A profile naming another manager's DCD leaves no DCD of the manager's own to compare with.
    {"IdentifierProfileOtherManagersDcd", kIdentifier, kPseudo, {}, 0x50036, all({"OE0467", "OE0474"}, UNTESTED), RadioKind::startedWith(fault::kDevMgrProfileOtherManagersDcd)},

    {"LabelCompliant", kLabel, kPseudo},
    {"LabelNotDcdName", kLabel, kPseudo, {}, 0x5000D, all({"OE0468", "OE0474"}, FAILED), RadioKind::startedWith(fault::kDevMgrLabelNotDcdName)},
    underRules({"LabelRefused", kLabel, kPseudo, {}, 0x5000E, {{"OE0468", FAILED}, {"OE0474", UNTESTED}}},
          {"CF::DeviceManager _get_label every raise BAD_OPERATION COMPLETED_NO"}),
    // The DCD is found without the label under test: by the identifier and the profile, below the
    // domain's mount points.
    warningOnce({"LabelOtherManager", kLabel, kPseudo, {fault::kDevMgrLabelOtherManager}, 0x5000D, all({"OE0468", "OE0474"}, FAILED)},
                {"The DeviceManager's label attribute did not match the name from the DCD."}),
    {"LabelOtherManagerOnFileManager", kLabel, kExec, {fault::kDevMgrLabelOtherManager}, 0x5000D, all({"OE0468", "OE0474"}, FAILED)},
    {"LabelProfileOtherManagersDcd", kLabel, kPseudo, {}, 0x50061, all({"OE0468", "OE0474"}, UNTESTED), RadioKind::startedWith(fault::kDevMgrProfileOtherManagersDcd)},
    withSecondary(underRules({"LabelProfileNeighbours", kLabel, kPseudo, {}, 0x50066, all({"OE0468", "OE0474"}, UNTESTED)},
                             {"answer PseudoDeviceMgr::DeviceMgr _get_deviceConfigurationProfile 1 value neighbour-string"}),
                  {{"OE0470", FAILED}}),
    // Read again for the DCD the label is compared with, the profile names another manager's: no
    // DCD is the manager's, and the label is not charged with it.
    givingSecondary(underRules({"LabelProfileNeighboursOnRead", kLabel, kPseudo, {}, 0x50061, all({"OE0468", "OE0474"}, UNTESTED)},
                               {"answer PseudoDeviceMgr::DeviceMgr _get_deviceConfigurationProfile 2 value neighbour-string"}),
                    {{"OE0470", FAILED}}),
    // Asked for by its DCD's id, which its identifier does not answer: the device manager is found
    // by its profile, and neither its label nor its profile is charged with the identifier.
    withSecondary({"LabelIdentifierNotDcdId", kLabel, kPseudo, {fault::kDevMgrIdentifierNotDcdId}}, {{"OE0470", PASSED}}),
    // The domain's FileManager, through which the look for another manager's DCD reads, left
    // unanswered: the look, which can only fail the profile, is passed over, and the read it
    // stopped at is named.
    warningOnce(underRules({"LabelFileMgrUnanswered", kLabel, kPseudo, {}, 0, all({"OE0468", "OE0474"}, PASSED)},
                           {"CF::DomainManager _get_fileMgr 1 raise TRANSIENT COMPLETED_NO"}),
                {"the read of the DomainManager's fileMgr did not come back with an answer"}),
    // The usual opening: a device manager the domain does not know is no verdict.
    {"LabelUnknownManager", kLabel, "(NoSuchDeviceManager)", {}, 0x4004A, all({"OE0468", "OE0474"}, UNTESTED)},

    {"DevicesCompliant", kDevices, kPseudo},
    // An entry whose object does not exist is no registered device.
    {"DevicesListDead", kDevices, kPseudo, {fault::kDevMgrDevicesListDead}, 0x50062, {{"OE0471", FAILED}, {"OE0474", PASSED}}},
    // Two entries for the DCD's two devices, one of them twice: a DCD device is missing.
    {"DevicesFirstRepeated", kDevices, kPseudo, {fault::kDevMgrDevicesFirstRepeated}, 0x50054, all({"OE0471", "OE0474"}, FAILED)},
    // Every DCD device listed, one of them twice: one registration shown as two.
    {"DevicesListedTwice", kDevices, kPseudo, {fault::kDevMgrDevicesListedTwice}, 0x50063, {{"OE0471", FAILED}, {"OE0474", PASSED}}},
    // A nil entry is no registered device.
    {"DevicesNilMember", kDevices, kPseudo, {fault::kDevMgrDevicesNilMember}, 0x50062, {{"OE0471", FAILED}, {"OE0474", PASSED}}},
    // The device manager under test is found through the domain's list, which is judged by its
    // entries.
    withSecondary({"DevicesManagersListedTwice", kDevices, kPseudo, {fault::kDmDeviceManagersListedTwice}, 0,
                   all({"OE0471", "OE0474"}, PASSED)}, {{"OE0204", FAILED}}),
    {"DevicesLabelOtherManager", kDevices, kPseudo, {fault::kDevMgrLabelOtherManager}},
    withSecondary({"DevicesIdentifierNotDcdId", kDevices, kPseudo, {fault::kDevMgrIdentifierNotDcdId}}, {{"OE0470", PASSED}}),
    // The profile names another manager's DCD on one of its two reads: on the first, the DCD is
    // that manager's; on the second, which DCD is the manager's cannot be told. The profile fails
    // and nothing is matched.
    givingSecondary(underRules({"DevicesProfileFirstNeighbours", kDevices, kPseudo, {}, 0x50066, all({"OE0471", "OE0474"}, UNTESTED)},
                               {"answer CF::DeviceManager _get_deviceConfigurationProfile first value neighbour-string"}),
                    {{"OE0470", FAILED}}),
    givingSecondary(underRules({"DevicesProfileAgainNeighbours", kDevices, kPseudo, {}, 0x50061, all({"OE0471", "OE0474"}, UNTESTED)},
                               {"answer CF::DeviceManager _get_deviceConfigurationProfile 2 value neighbour-string"}),
                    {{"OE0470", FAILED}}),
    // Which devices and services the DCD places does not rest on its SPDs' element order: an SPD
    // that departs from its DTD (the profile test's to judge) is read as it stands, and said.
    warningOnce({"DevicesSpdDescriptionFirst", kDevices, kPseudo, {fault::kDevMgrSpdDescriptionFirst}, 0, all({"OE0471", "OE0474"}, PASSED)},
                {"kivoInvalidPseudoCompositeDevice.spd.xml does not validate against its DTD"}),
    {"ServicesCompliant", kServices, kPseudo},
    warningOnce({"ServicesSpdDescriptionFirst", kServices, kPseudo, {fault::kDevMgrSpdDescriptionFirst}, 0, all({"OE0472", "OE0474"}, PASSED)},
                {"kivoInvalidPseudoCompositeDevice.spd.xml does not validate against its DTD"}),
    {"ServicesFirstRepeated", kServices, kPseudo, {fault::kDevMgrServicesFirstRepeated}, 0x50055, all({"OE0472", "OE0474"}, FAILED)},
    // Every DCD service named, the first's entry holding the next one's object: two of the DCD's
    // services listed as one object.
    {"ServicesFirstHoldsNext", kServices, kPseudo, {fault::kDevMgrServicesFirstHoldsNext}, 0x50067, {{"OE0472", FAILED}, {"OE0474", PASSED}}},
    // The first service's entry holding one of the manager's devices: a device is no service.
    {"ServicesFirstHoldsDevice", kServices, kPseudo, {fault::kDevMgrServicesFirstHoldsDevice}, 0x50067, {{"OE0472", FAILED}, {"OE0474", PASSED}}},
    // A service listed twice, or an entry with no object: no list of the registered services.
    underRules({"ServicesEntryRepeated", kServices, kPseudo, {}, 0x50069, {{"OE0472", FAILED}, {"OE0474", PASSED}}},
               {"answer PseudoDeviceMgr::DeviceMgr _get_registeredServices 1 value repeat-entry"}),
    underRules({"ServicesEntryNil", kServices, kPseudo, {}, 0x50069, {{"OE0472", FAILED}, {"OE0474", PASSED}}},
               {"answer PseudoDeviceMgr::DeviceMgr _get_registeredServices 1 value nil"}),
    // The devices that list cannot be read: the services are judged without them, and that is said.
    warningOnce(underRules({"ServicesDevicesRefused", kServices, kPseudo},
                           {"CF::DeviceManager _get_registeredDevices every raise BAD_OPERATION COMPLETED_NO"}),
                {"The search for Devices among the registeredServices"}),
    {"ServicesLabelOtherManager", kServices, kPseudo, {fault::kDevMgrLabelOtherManager}},
    withSecondary({"ServicesIdentifierNotDcdId", kServices, kPseudo, {fault::kDevMgrIdentifierNotDcdId}}, {{"OE0470", PASSED}}),

    {"ProfileCompliant", kProfile, kPseudo},
    // An SPD that departs from its DTD fails the form, naming it; the files it references are
    // found all the same, and the attribute that names them is judged.
    showingOnce({"ProfileSpdDescriptionFirst", kProfile, kPseudo, {fault::kDevMgrSpdDescriptionFirst}, 0x1C0005,
                 {{"OE0470", PASSED}, {"OE0588", FAILED}}},
                {"kivoInvalidPseudoCompositeDevice.spd.xml does not validate against its DTD: line 12"}),
    {"ProfileMissingSpd", kProfile, kPseudo, {fault::kDevMgrDcdNamesMissingSpd}, 0x40073, all({"OE0470", "OE0588"}, FAILED)},
    // A property file the walk reaches is a profile file of the domain as much as the DCD.
    {"ProfilePrfOtherDtd", kProfile, kPseudo, {fault::kDevMgrPrfServedAsScd}, 0x1C0018, {{"OE0470", UNTESTED}, {"OE0588", FAILED}}},
    // Neither a profile element nor a DCD's XML fails the form OE0470 states, with the validator's
    // code; nothing is left to validate.
    {"ProfileBareFileName", kProfile, kPseudo, {fault::kDevMgrProfileBareFileName}, 0x1C0016, {{"OE0470", FAILED}, {"OE0588", UNTESTED}}},
    // The DCD named is valid and present, but it is another manager's, which the domain knows.
    {"ProfileOtherManagersDcd", kProfile, kPseudo, {}, 0x50066, {{"OE0470", FAILED}, {"OE0588", PASSED}}, RadioKind::startedWith(fault::kDevMgrProfileOtherManagersDcd)},
    // A refused step to the files the attribute names leaves them unread and fails the step's own
    // requirement; the attribute itself is not charged with it.
    withSecondary(underRules({"ProfileFileSysRefused", kProfile, kPseudo, {}, 0x10007, all({"OE0470", "OE0588"}, UNTESTED)},
                             {"CF::DeviceManager _get_fileSys every raise BAD_OPERATION COMPLETED_NO"}), {{"OE0469", FAILED}}),
    withSecondary(underRules({"ProfileExistsRefused", kProfile, kPseudo, {}, 0x10007, all({"OE0470", "OE0588"}, UNTESTED)},
                             {"CF::FileSystem exists first raise BAD_OPERATION COMPLETED_NO"}), {{"OE0538", FAILED}}),

    // The DCD's id, read last to tell another manager's DCD apart, left unanswered: that look can
    // only fail the profile, which the files it names still pass; the read it stopped at is named.
    warningOnce(underRules({"ProfileOwnerLookUnanswered", kProfile, kPseudo, {}, 0, all({"OE0470", "OE0588"}, PASSED)},
                           {"CF::File read 42 raise TRANSIENT COMPLETED_NO"}),
                {"could not be read for its id (the last call made was read on a CF::File)"}),

    {"FileSysCompliant", kFileSys, kExec},
    // A plain FileSystem and a DCD without file system names: nothing to say of mounts.
    {"FileSysPlainFileSystem", kFileSys, kPseudo, {}, 0, {{"OE0469", PASSED}, {"OE0474", PASSED}, {"OE0475", PASSED}, {"OE0476", UNTESTED}, {"OE0574", UNTESTED}, {"OE0760", UNTESTED}}},
    {"FileSysNil", kFileSys, kExec, {fault::kDeviceManagerFileSysNil}, 0x50011, {{"OE0469", FAILED}, {"OE0476", UNTESTED}}},
    {"FileSysMountsTwice", kFileSys, kExec, {fault::kMountsListedTwice}, 0x50010, allBut(pairedWith(kPairs, kFileSys), {{"OE0760", FAILED}})},
    {"FileSysMountPointRelative", kFileSys, kExec, {fault::kMountPointsRelative}, 0x50010, {{"OE0574", FAILED}, {"OE0474", FAILED}, {"OE0760", PASSED}, {"OE0475", PASSED}}},
    {"FileSysNilFileSystem", kFileSys, kExec, {fault::kMountsNilFileSystem}, 0x5000F, {{"OE0475", FAILED}, {"OE0469", FAILED}, {"OE0474", FAILED}}},
    {"FileSysLabelOtherManager", kFileSys, kExec, {fault::kDevMgrLabelOtherManager}},

    {"ImplementationCompliant", kImplementation, kPseudo},
    {"ImplementationEmpty", kImplementation, kPseudo, {fault::kDevMgrImplementationIdEmpty}, 0x5005B, {{"OE0504", FAILED}, {"OE0505", PASSED}}},
    // A DCD that names its SPDs by their absolute paths: each is read where it names it.
    {"ImplementationAbsoluteSpdNames", kImplementation, kPseudo, {fault::kDevMgrDcdAbsoluteSpdNames}},
    // An SPD that departs from its DTD (the profile test's to judge) still holds the id answered.
    warningOnce({"ImplementationSpdDescriptionFirst", kImplementation, kPseudo, {fault::kDevMgrSpdDescriptionFirst}, 0,
                 all({"OE0504", "OE0505"}, PASSED)},
                {"kivoInvalidPseudoCompositeDevice.spd.xml does not validate against its DTD"}),
    {"ImplementationForUnknown", kImplementation, kPseudo, {fault::kDevMgrImplementationIdForUnknown}, 0x5002F, {{"OE0504", PASSED}, {"OE0505", FAILED}}},
    withSecondary({"ImplementationIdentifierNotDcdId", kImplementation, kPseudo, {fault::kDevMgrIdentifierNotDcdId}}, {{"OE0470", PASSED}}),
    // Without its DCD no known id can be checked; an identifier no DCD can hold still can.
    underRules({"ImplementationProfileRefused", kImplementation, kExec, {}, 0x5002C, {{"OE0504", UNTESTED}, {"OE0505", PASSED}}},
               {"CF::DeviceManager _get_deviceConfigurationProfile every raise BAD_OPERATION COMPLETED_NO"}),
    underRules({"ImplementationProfileRefusedForUnknown", kImplementation, kExec, {fault::kDevMgrImplementationIdForUnknown}, 0x5002F,
                {{"OE0504", UNTESTED}, {"OE0505", FAILED}}},
               {"CF::DeviceManager _get_deviceConfigurationProfile every raise BAD_OPERATION COMPLETED_NO"}),

    {"GetPortCompliant", kGetPort, kPseudo},
    // Every declared port fails: one verdict for them all.
    judgedOnce({"GetPortNotServed", kGetPort, kPseudo, {fault::kDevMgrPortNotServed}, 0x50039, {{"OE0089", FAILED}}}, {"OE0089"}),
    judgedOnce({"GetPortNil", kGetPort, kPseudo, {fault::kDevMgrPortNil}, 0x50039, {{"OE0089", FAILED}}}, {"OE0089"}),
    {"GetPortLabelOtherManager", kGetPort, kPseudo, {fault::kDevMgrLabelOtherManager}},
    // The profile read when the manager is found names another manager's DCD: the profile fails,
    // and nothing of the manager is judged.
    withSecondary(underRules({"GetPortProfileNeighbours", kGetPort, kPseudo, {}, 0x5002C, {{"OE0089", UNTESTED}}},
                             {"answer PseudoDeviceMgr::DeviceMgr _get_deviceConfigurationProfile 1 value neighbour-string"}),
                  {{"OE0470", FAILED}}),
    // An SCD without ports leaves nothing to ask for.
    {"GetPortNoPorts", kGetPort, kExec, {}, 0, {{"OE0089", UNTESTED}}},
    {"UnknownPortCompliant", kUnknownPort, kPseudo},
    {"UnknownPortServed", kUnknownPort, kPseudo, {fault::kDevMgrUnknownPortServed}, 0x50038, {{"OE0090", FAILED}}},
  };
  // clang-format on
  for (const auto& [kind, suffix] : radiosUnlikeOurs()) {
    for (auto& row : passingOn(calls(), kPairs, kind, suffix)) {
      // The DCD places the radio's log as a service: without one the device manager lists less.
      if (!kind.withLog && row.test == kServices) {
        row.status = 0x50055;
        row.verdicts = all({"OE0472", "OE0474"}, FAILED);
      }
      rows.push_back(row);
    }
  }
  return rows;
}

const Group kGroup = {kPairs, rows(), calls()};

KIVO_ACCEPTANCE_GROUP(DeviceManagerAttributesAcceptance, kGroup);

}  // namespace
