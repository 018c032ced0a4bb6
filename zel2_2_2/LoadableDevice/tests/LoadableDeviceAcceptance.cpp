// The LoadableDevice tests through the acceptance harness: load InvalidFileName, InvalidLoadKind,
// InvalidState and LoadFail, unload InvalidFileName and InvalidState. Each passes on the
// compliant simulated radio with every requirement it judges PASSED, and under each fault gives
// its failure code and the FAILED verdict of the requirement the fault breaks; the radio holds
// nothing a test made.
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "RadioDeviceParameters.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;
using namespace acceptance;

namespace {

const char* const kLoadFileName = "Device load InvalidFileName";
const char* const kLoadKind = "Device load InvalidLoadKind";
const char* const kLoadState = "Device load InvalidState";
const char* const kLoadFail = "Device load LoadFail";
const char* const kUnloadFileName = "Device unload InvalidFileName";
const char* const kUnloadState = "Device unload InvalidState";

const RequirementPairs kPairs = {
    {kLoadFileName, {"OE0431"}},
    {kLoadKind, {"OE0430"}},
    {kLoadState, {"OE0429"}},
    {kLoadFail, {"OE0424", "OE0432", "OE0424-C100"}},
    {kUnloadFileName, {"OE0436", "OE0599"}},
    {kUnloadState, {"OE0435"}},
};

// The FPGA's load-type property lists EXECUTABLE only.
const std::string kFpgaLoadTypeGiven = params({kBasicManager, kFpga, kFpgaLoadType});
const std::string kLoadFailOnFpga =
    params({kBasicManager, kFpga, kFpgaLoadType, "KivoLoadAndExecute"});

const std::vector<AcceptanceRow> kCompliant = {
    {"LoadFileNameCompliant", kLoadFileName, kFpgaLoadTypeGiven},
    {"LoadKindCompliant", kLoadKind, kFpgaLoadTypeGiven},
    {"LoadStateCompliant", kLoadState, kFpgaLoadTypeGiven},
    {"LoadFailCompliant", kLoadFail, kLoadFailOnFpga},
    {"UnloadFileNameCompliant", kUnloadFileName, fpga()},
    {"UnloadStateCompliant", kUnloadState, fpga()},
};

std::vector<AcceptanceRow> rows() {
  // clang-format off
  const std::vector<AcceptanceRow> faultRows = {
    {"LoadFileNameOnExecutable", kLoadFileName, params({kExecManager, kGpp, kGppLoadType})},
    // The device names another device's SPD: its profile fails, and its load types are still
    // those of the SPD its DCD places for it.
    withSecondary(underRules({"LoadFileNameProfileNeighbours", kLoadFileName, kFpgaLoadTypeGiven, {}, 0, {{"OE0431", PASSED}}},
                             {"answer CF::LoadableDevice _get_softwareProfile 1 value neighbour-string"}),
                  {{"OE0401", FAILED}}),
    {"LoadFileNameAsLoadFail", kLoadFileName, kFpgaLoadTypeGiven, {fault::kLoadMissingFileLoadFail}, 0x10012, {{"OE0431", FAILED}}},
    {"LoadKindAccepted", kLoadKind, kFpgaLoadTypeGiven, {fault::kLoadAnyKind}, 0x10011, {{"OE0430", FAILED}}},
    // Which load types the device refuses is known from its PRF only.
    {"LoadKindNoLoadTypeGiven", kLoadKind, fpga(), {}, 0x160014, {{"OE0430", UNTESTED}}},
    // The device names an SPD beside its own, whose PRF lists every load type, that its DCD does
    // not place for it: the profile fails, and the load types are those of the SPD placed.
    withSecondary({"LoadKindEverySupported", kLoadKind, kFpgaLoadTypeGiven, {fault::kPrfListsEveryLoadType}, 0,
                   {{"OE0430", PASSED}}}, {{"OE0401", FAILED}}),
    {"LoadStateServed", kLoadState, kFpgaLoadTypeGiven, {fault::kDeviceLockedServes}, 0x10011, {{"OE0429", FAILED}}},
    {"LoadFailNoMessage", kLoadFail, kLoadFailOnFpga, {fault::kLoadFailNoMessage}, 0x160016,
     {{"OE0432", PASSED}, {"OE0424-C100", FAILED}, {"OE0424", FAILED}}},
    {"LoadFailAsInvalidFileName", kLoadFail, kLoadFailOnFpga, {fault::kLoadReadFailureInvalidFileName}, 0x10012,
     {{"OE0432", FAILED}, {"OE0424", UNTESTED}, {"OE0424-C100", UNTESTED}}},
    // An errorNumber beyond ErrorNumberType fails the errorNumber; what the exception was, the
    // station's ORB could not read.
    {"LoadFailErrorNumberOutOfRange", kLoadFail, kLoadFailOnFpga, {fault::kDeviceErrorNumberOutOfRange}, 0x160017,
     {{"OE0424", FAILED}, {"OE0432", UNTESTED}, {"OE0424-C100", UNTESTED}}},
    {"UnloadFileNameAccepted", kUnloadFileName, fpga(), {fault::kDeviceUnloadBeyondLoads}, 0x15000B,
     {{"OE0436", FAILED}, {"OE0599", UNTESTED}}},
    showingOnce({"UnloadFileNameErrorNumberOutOfRange", kUnloadFileName, fpga(), {fault::kDeviceErrorNumberOutOfRange}, 0x160019,
     {{"OE0599", FAILED}, {"OE0436", UNTESTED}}}, {"The InvalidFileName exception number was not a CF ErrorNumberType value."}),
    // A LOCKED device that looks at the name first refuses the name, not the state.
    {"UnloadStateServed", kUnloadState, fpga(), {fault::kDeviceLockedServes}, 0x10012, {{"OE0435", FAILED}}},
    // A set of the adminState the device answered without carrying it out fails the set: the
    // one that locks it (the state check is then not made), and the one that puts it back.
    withSecondary({"LoadStateLockIgnored", kLoadState, kFpgaLoadTypeGiven, {fault::kDeviceAdminStateIgnored}, 0x16000B,
                   {{"OE0429", UNTESTED}}}, {{"OE0387", FAILED}}),
    keeping(withSecondary(underRules({"LoadStatePutBackNotCarriedOut", kLoadState, kFpgaLoadTypeGiven, {}, 0x16000B, {{"OE0429", PASSED}}},
                                     {"answer CF::LoadableDevice _set_adminState 2 not-carried-out"}),
                          {{"OE0387", FAILED}}),
            {"adminState=", "load="}),
    withSecondary({"UnloadStateLockIgnored", kUnloadState, fpga(), {fault::kDeviceAdminStateIgnored}, 0x16000B,
                   {{"OE0435", UNTESTED}}}, {{"OE0387", FAILED}}),
    keeping(withSecondary(underRules({"UnloadStatePutBackNotCarriedOut", kUnloadState, fpga(), {}, 0x16000B, {{"OE0435", PASSED}}},
                                     {"answer CF::LoadableDevice _set_adminState 2 not-carried-out"}),
                          {{"OE0387", FAILED}}),
            {"adminState=", "load="}),

    // A DISABLED device refuses every load and unload with InvalidState: the checks need an ENABLED
    // one, and judge nothing.
    {"LoadFileNameDisabled", kLoadFileName, kFpgaLoadTypeGiven, {fault::kDevicesDisabled}, 0x60045, {{"OE0431", UNTESTED}}},
    {"LoadKindDisabled", kLoadKind, kFpgaLoadTypeGiven, {fault::kDevicesDisabled}, 0x60045, {{"OE0430", UNTESTED}}},
    {"LoadFailDisabled", kLoadFail, kLoadFailOnFpga, {fault::kDevicesDisabled}, 0x60045,
     all({"OE0424", "OE0432", "OE0424-C100"}, UNTESTED)},
    {"UnloadFileNameDisabled", kUnloadFileName, fpga(), {fault::kDevicesDisabled}, 0x60045,
     all({"OE0436", "OE0599"}, UNTESTED)},

    // A device that refuses the read of its state fails that attribute; the test goes on, warned.
    withSecondary(warningOnce(underRules({"LoadFileNameStateReadRefused", kLoadFileName, kFpgaLoadTypeGiven, {}, 0, {{"OE0431", PASSED}}},
                                         {"CF::Device _get_operationalState first raise NO_PERMISSION COMPLETED_NO"}),
                              {"The Device's operationalState could not be read"}),
                  {{"OE0395", FAILED}}),
    // A device that does not say whether it is of the other kind is not used as one, and the
    // operator is told.
    warningOnce(underRules({"LoadFileNameNarrowRefused", kLoadFileName, kFpgaLoadTypeGiven, {}, 0, {{"OE0431", PASSED}}},
                           {"CF::LoadableDevice _is_a first raise NO_PERMISSION COMPLETED_NO"}),
                {"Asking the Device whether it is a"}),
    // A property file left unread leaves the load type the test had: the operator is told.
    warningOnce(underRules({"LoadFileNameProfileUnanswered", kLoadFileName, kFpgaLoadTypeGiven, {}, 0, {{"OE0431", PASSED}}},
                           {"CF::File read 4 raise TRANSIENT COMPLETED_NO"}),
                {"could not be read for its load types"}),
    warningOnce(underRules({"UnloadStateNarrowUnanswered", kUnloadState, fpga(), {}, 0, {{"OE0435", PASSED}}},
                           {"CF::LoadableDevice _is_a first raise TRANSIENT COMPLETED_NO"}),
                {"Asking the Device whether it is a"}),

    // The set-up's read of the adminState refused: the test goes on, and the operator is told of it.
    warningOnce(underRules({"LoadFailAdminStateReadRefused", kLoadFail, kLoadFailOnFpga, {}, 0, allPaired(kPairs, kLoadFail, PASSED)},
                           {"CF::LoadableDevice _get_adminState first raise NO_PERMISSION COMPLETED_NO"}),
                {"the Device's adminState was answered with an exception"}),
    // The property file's load types left unread by the radio's silence: the test keeps the code.
    underRules({"LoadFailProfileUnanswered", kLoadFail, kLoadFailOnFpga, {}, 0x60009, all({"OE0424", "OE0432", "OE0424-C100"}, UNTESTED)},
               {"CF::DeviceManager _get_deviceConfigurationProfile first raise TRANSIENT COMPLETED_NO"}),

    // A refusal that comes after the station's call time-out is no verdict.
    {"UnloadFileNameRefusedLate", kUnloadFileName, fpga(), {fault::kDeviceRefusalsLate}, 0x10007,
     {{"OE0436", UNTESTED}, {"OE0599", UNTESTED}}, RadioKind::withShortCallTimeout()},
  };
  // clang-format on
  return tableOf(kCompliant, faultRows, kPairs);
}

const Group kGroup = {kPairs, rows(), calls(kCompliant)};

KIVO_ACCEPTANCE_GROUP(LoadableDeviceAcceptance, kGroup);

}  // namespace
