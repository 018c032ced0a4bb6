// The ExecutableDevice tests through the acceptance harness: ExecuteFail, InvalidFileName or
// InvalidFunction, InvalidProcess, and the exceptions on a loaded module. Each passes on the
// compliant simulated radio with every requirement it judges PASSED, and under each fault gives its
// failure code and the FAILED verdict of the requirement the fault breaks; the radio holds nothing
// a test made: no load, process or naming binding.
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "RadioDeviceParameters.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;
using namespace acceptance;

namespace {

const char* const kExecuteFail = "Device execute ExecuteFail";
const char* const kInvalidFileName = "Device execute InvalidFileName InvalidFunction";
const char* const kInvalidProcess = "Device terminate InvalidProcess";
const char* const kInvalidOptions = "Device execute InvalidOptions";
const char* const kInvalidParameters = "Device execute InvalidParameters";
const char* const kExecuteState = "Device execute InvalidState";
const char* const kTerminateState = "Device terminate InvalidState";

const RequirementPairs kPairs = {
    {kExecuteFail, {"OE0444", "OE0455"}},
    {kInvalidFileName, {"OE0451", "OE0452"}},
    {kInvalidProcess, {"OE0438", "OE0458"}},
    {kInvalidOptions, {"OE0454"}},
    {kInvalidParameters, {"OE0453", "OE0453-C105"}},
    {kExecuteState, {"OE0450"}},
    {kTerminateState, {"OE0457"}},
};

const char* const kModule = "KivoLoadAndExecute";

const RadioKind kStartsLocked = RadioKind::startedWith(fault::kDevicesStartLocked);

std::string onModule(const char* loadType = kGppLoadType) {
  return params({kExecManager, kGpp, loadType, kModule});
}

const std::vector<AcceptanceRow> kCompliant = {
    {"ExecuteFailCompliant", kExecuteFail, gpp()},
    // The radio refuses a file never loaded with InvalidFileName, not InvalidFunction.
    {"InvalidFileNameCompliant",
     kInvalidFileName,
     gpp(),
     {},
     0,
     {{"OE0452", PASSED}, {"OE0451", UNTESTED}}},
    {"InvalidProcessCompliant", kInvalidProcess, gpp()},
    {"InvalidOptionsCompliant", kInvalidOptions, params({kExecManager, kGpp, kGppLoadType})},
    {"InvalidParametersCompliant", kInvalidParameters, onModule()},
    {"ExecuteStateCompliant", kExecuteState, onModule()},
    {"TerminateStateCompliant", kTerminateState, onModule()},
};

std::vector<AcceptanceRow> rows() {
  // clang-format off
  const std::vector<AcceptanceRow> faultRows = {
    {"ExecuteFailAsInvalidFileName", kExecuteFail, gpp(), {fault::kExecuteNonProgramInvalidFileName}, 0x10012,
     {{"OE0455", FAILED}, {"OE0444", UNTESTED}}},
    // An errorNumber beyond ErrorNumberType fails the errorNumber; what the exception was, the
    // station's ORB could not read.
    {"ExecuteFailErrorNumberOutOfRange", kExecuteFail, gpp(), {fault::kDeviceErrorNumberOutOfRange}, 0x150015,
     {{"OE0444", FAILED}, {"OE0455", UNTESTED}}},
    {"InvalidFileNameExecuteFail", kInvalidFileName, gpp(), {fault::kExecuteUnloadedExecuteFail}, 0x15000A,
     {{"OE0451", FAILED}, {"OE0452", FAILED}}},
    {"InvalidProcessAccepted", kInvalidProcess, gpp(), {fault::kTerminateUnknownAccepted}, 0x10011,
     {{"OE0458", FAILED}, {"OE0438", UNTESTED}}},
    {"InvalidProcessErrorNumberOutOfRange", kInvalidProcess, gpp(), {fault::kDeviceErrorNumberOutOfRange}, 0x150015,
     {{"OE0438", FAILED}, {"OE0458", UNTESTED}}},

    // The tests on a loaded module
    {"InvalidOptionsUnchecked", kInvalidOptions, params({kExecManager, kGpp, kGppLoadType}),
     {fault::kExecuteOptionsUnchecked}, 0x10011, {{"OE0454", FAILED}}},
    {"InvalidParametersUnchecked", kInvalidParameters, onModule(), {fault::kExecuteParametersUnchecked}, 0x10011,
     {{"OE0453", FAILED}, {"OE0453-C105", UNTESTED}}},
    {"InvalidParametersEmpty", kInvalidParameters, onModule(), {fault::kInvalidParametersEmpty}, 0x150017,
     {{"OE0453", PASSED}, {"OE0453-C105", FAILED}}},
    // A device that never refuses an unload is given up on: nothing is judged.
    {"InvalidParametersUnloadBeyondLoads", kInvalidParameters, onModule(), {fault::kDeviceUnloadBeyondLoads}, 0x160012,
     {{"OE0453", UNTESTED}, {"OE0453-C105", UNTESTED}}},
    // An unload before the load refused otherwise than with InvalidFileName leaves unknown
    // whether the device held the module: the test goes on, warned.
    warningOnce(underRules({"InvalidParametersFirstUnloadRefused", kInvalidParameters, onModule(), {}, 0, allPaired(kPairs, kInvalidParameters, PASSED)},
                           {"CF::ExecutableDevice unload first raise DATA_CONVERSION COMPLETED_NO"}),
                {"with another exception than InvalidFileName"}),
    // The module's unload at the end, unanswered, decides nothing but is warned of.
    warningOnce(underRules({"InvalidOptionsUnloadUnanswered", kInvalidOptions, params({kExecManager, kGpp, kGppLoadType}), {}, 0, {{"OE0454", PASSED}}},
                           {"CF::ExecutableDevice unload first raise TRANSIENT COMPLETED_YES"}),
                {"Kivo failed to unload KivoLoadAndExecute"}),
    warningOnce(underRules({"InvalidOptionsProfileUnanswered", kInvalidOptions, params({kExecManager, kGpp, kGppLoadType}), {}, 0, {{"OE0454", PASSED}}},
                           {"CF::File read 4 raise COMM_FAILURE COMPLETED_NO"}),
                {"could not be read for its load types"}),
    // The way to the profile stopped at the manager's profile, left unanswered: the line names it.
    warningOnce(underRules({"InvalidOptionsManagerProfileUnanswered", kInvalidOptions, params({kExecManager, kGpp, kGppLoadType}), {}, 0, {{"OE0454", PASSED}}},
                           {"CF::DeviceManager _get_deviceConfigurationProfile first raise TRANSIENT COMPLETED_NO"}),
                {"the last call made was deviceConfigurationProfile on a CF::DeviceManager"}),
    // The module's load or unload the device answered without doing as answered: the station
    // loaded the file once, so its unload must find it, and one more unload must not (the unloads
    // before the load pass OE0434 on their own).
    givingSecondary(underRules({"InvalidParametersLoadTwice", kInvalidParameters, onModule(), {}, 0, allPaired(kPairs, kInvalidParameters, PASSED)},
                             {"answer CF::ExecutableDevice load 1 twice"}),
                  {{"OE0434", FAILED}}),
    givingSecondary(underRules({"ExecuteFailUnloadNotCarriedOut", kExecuteFail, gpp(), {}, 0, allPaired(kPairs, kExecuteFail, PASSED)},
                             {"answer CF::ExecutableDevice unload 1 not-carried-out"}),
                  {{"OE0434", FAILED}}),
    givingSecondary(underRules({"ExecuteStateLoadNotCarriedOut", kExecuteState, onModule(), {}, 0x160012, {{"OE0450", PASSED}}},
                             {"answer CF::ExecutableDevice load 1 not-carried-out"}),
                  {{"OE0434", FAILED}}),
    {"ExecuteStateServed", kExecuteState, onModule(), {fault::kDeviceLockedServes}, 0x10011, {{"OE0450", FAILED}}},
    // A read of the DCD's placement of the device refused, or a close refused after the device
    // manager's DCD was read: the test's own check stands, and no line calls a refusal a silence.
    showingNone(givingSecondary(underRules({"ExecuteStatePlacementRefused", kExecuteState, onModule(), {}, 0, {{"OE0450", PASSED}}},
                                           {"CF::FileManager open 2 raise NO_IMPLEMENT COMPLETED_NO"}),
                                {{"OE0552", FAILED}}),
                {"did not come back", "did not answer"}),
    showingNone(withSecondary(underRules({"InvalidParametersDcdCloseRefused", kInvalidParameters, onModule(), {}, 0,
                                          allPaired(kPairs, kInvalidParameters, PASSED)},
                                         {"CF::File close 1 raise NO_PERMISSION COMPLETED_NO"}),
                              {{"OE0523", FAILED}, {"OE0427", PASSED}}),
                {"did not come back", "did not answer"}),
    // The domain's mount table, looked through for the device manager's DCD on the way to the
    // device's profiles, lists a mount point twice: the table fails, the test's own check stands.
    withSecondary(underRules({"TerminateStateMountsRepeated", kTerminateState, onModule(), {}, 0, {{"OE0457", PASSED}}},
                             {"answer CF::FileManager getMounts 1 value repeat-entry"}),
                  {{"OE0580", FAILED}}),
    {"TerminateStateServed", kTerminateState, onModule(), {fault::kDeviceLockedServes}, 0x10011, {{"OE0457", FAILED}}},
    // A set of the adminState the device answered without carrying it out fails the set: the
    // one that locks it (the state check is then not made), and the one that puts it back.
    withSecondary({"ExecuteStateLockIgnored", kExecuteState, onModule(), {fault::kDeviceAdminStateIgnored}, 0x16000B,
                   {{"OE0450", UNTESTED}}}, {{"OE0387", FAILED}}),
    keeping(withSecondary(underRules({"ExecuteStatePutBackNotCarriedOut", kExecuteState, onModule(), {}, 0x16000B, {{"OE0450", PASSED}}},
                                     {"answer CF::ExecutableDevice _set_adminState 2 not-carried-out"}),
                          {{"OE0387", FAILED}}),
            {"adminState=", "load="}),
    withSecondary({"TerminateStateLockIgnored", kTerminateState, onModule(), {fault::kDeviceAdminStateIgnored}, 0x16000B,
                   {{"OE0457", UNTESTED}}}, {{"OE0387", FAILED}}),
    keeping(withSecondary(underRules({"TerminateStatePutBackNotCarriedOut", kTerminateState, onModule(), {}, 0x16000B, {{"OE0457", PASSED}}},
                                     {"answer CF::ExecutableDevice _set_adminState 2 not-carried-out"}),
                          {{"OE0387", FAILED}}),
            {"adminState=", "load=", "processes="}),
    // An execute refused after it started the process leaves no id to end it by: the station
    // says what may still run.
    warningOnce(keeping(underRules({"TerminateStateExecuteRefusedAfterStart", kTerminateState, onModule(), {}, 0x10007, {{"OE0457", UNTESTED}}},
                                   {"CF::ExecutableDevice execute first raise NO_RESOURCES COMPLETED_YES"}),
                        {"processes="}),
                {"may still run on the device"}),
    // One refused before it ran started nothing: no warning.
    showingNone(underRules({"TerminateStateExecuteRefusedBeforeStart", kTerminateState, onModule(), {}, 0x10007, {{"OE0457", UNTESTED}}},
                           {"CF::ExecutableDevice execute first raise NO_RESOURCES COMPLETED_NO"}),
                {"may still run on the device"}),
    // The unlock after the check left unanswered, or refused before it ran, once: it is made again
    // and holds, and the module is ended on the UNLOCKED device.
    warningOnce(withSecondary(underRules({"TerminateStateUnlockUnanswered", kTerminateState, onModule(), {}, 0, {{"OE0457", PASSED}}},
                                         {"CF::ExecutableDevice _set_adminState 2 raise COMM_FAILURE COMPLETED_NO"}),
                              {{"OE0456", PASSED}, {"OE0434", PASSED}}),
                {"back to UNLOCKED from LOCKED went unanswered"}),
    warningOnce(withSecondary(underRules({"TerminateStateUnlockRefused", kTerminateState, onModule(), {}, 0, {{"OE0457", PASSED}}},
                                         {"CF::ExecutableDevice _set_adminState 2 raise NO_PERMISSION COMPLETED_NO"}),
                              {{"OE0387", FAILED}, {"OE0456", PASSED}, {"OE0434", PASSED}}),
                {"back to UNLOCKED from LOCKED was refused"}),
    // Refused again: the device stays LOCKED, and the warning names it and the state it is in.
    warningOnce(keeping(underRules({"TerminateStateUnlockRefusedTwice", kTerminateState, onModule(), {}, 0x10007, {{"OE0457", PASSED}}},
                                   {"CF::ExecutableDevice _set_adminState 2 raise NO_PERMISSION COMPLETED_NO",
                                    "CF::ExecutableDevice _set_adminState 3 raise NO_PERMISSION COMPLETED_NO"}),
                        {"adminState=", "processes=", "load="}),
                {"The Device GPP (DCE:7c3e1a52-1d0b-4f6e-8a21-5b9d0c4e1201) is left LOCKED, not UNLOCKED"}),

    // A refusal that comes after the station's call time-out is no verdict.
    {"InvalidProcessRefusedLate", kInvalidProcess, gpp(), {fault::kDeviceRefusalsLate}, 0x10007,
     {{"OE0458", UNTESTED}, {"OE0438", UNTESTED}}, RadioKind::withShortCallTimeout()},

    // A device found LOCKED is LOCKED again afterwards, whichever way the test ends.
    {"ExecuteStateStartsLocked", kExecuteState, onModule(), {}, 0, {{"OE0450", PASSED}}, kStartsLocked},
    {"TerminateStateStartsLockedLoadTypeNotInPrf", kTerminateState, onModule("NO_SUCH_PROPERTY"), {}, 0x16000C,
     {{"OE0457", UNTESTED}}, kStartsLocked},
  };
  // clang-format on
  std::vector<AcceptanceRow> rows = tableOf(kCompliant, faultRows, kPairs);
  // A DISABLED device refuses every execute and terminate, and the module's load, with
  // InvalidState: the checks need an ENABLED one, and judge nothing.
  for (const AcceptanceRow& compliant : kCompliant)
    rows.push_back({rowName(compliant.test + " Disabled"), compliant.test, compliant.params,
                    {fault::kDevicesDisabled}, 0x60045, allPaired(kPairs, compliant.test, UNTESTED)});
  return rows;
}

const Group kGroup = {kPairs, rows(), calls(kCompliant)};

KIVO_ACCEPTANCE_GROUP(ExecutableDeviceAcceptance, kGroup);

}  // namespace
