// The Application tests of the operations the application passes on to its assembly controller,
// through the acceptance harness: initialize, start and stop, and the exceptions of configure,
// query, getPort, runTest, start and stop coming back unchanged. Before each row the group's
// preparation creates the PseudoWaveform when none runs. Each test passes on the compliant
// simulated radio with every paired requirement PASSED and under each fault gives its failure code
// and the FAILED verdict of the requirement the fault breaks.
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;
using namespace acceptance;

namespace {

const char* const kInvalidConfiguration = "Application configure InvalidConfiguration";
const char* const kPartialConfiguration = "Application configure PartialConfiguration";
const char* const kQueryUnknown = "Application query UnknownProperties";
const char* const kGetPortUnknown = "Application getPort UnknownPort";
const char* const kRunTestUnknownProperties = "Application runTest UnknownProperties";
const char* const kRunTestUnknownTest = "Application runTest UnknownTest";
const char* const kInitialize = "Application initialize";
const char* const kStart = "Application start";
const char* const kStartError = "Application start StartError";
const char* const kStop = "Application stop";
const char* const kStopError = "Application stop StopError";

const RequirementPairs kPairs = {
    {kInvalidConfiguration, {"OE0128", "C009"}},
    {kPartialConfiguration, {"OE0128"}},
    {kQueryUnknown, {"OE0128", "OE0087"}},
    {kGetPortUnknown, {"OE0151"}},
    {kRunTestUnknownProperties, {"OE0128", "OE0087"}},
    {kRunTestUnknownTest, {"OE0128"}},
    {kInitialize, {"OE0129"}},
    {kStart, {"OE0127"}},
    {kStartError, {"OE0128", "OE0099", "OE0105"}},
    {kStop, {"OE0127", "OE0704"}},
    {kStopError, {"OE0128", "OE0100", "OE0103"}},
};

// The application returns normally where its controller raised: both counters moved, so the
// exception was lost on its way back. An application refuses a port that is not external by
// itself: to reach the controller, it must serve one (appInternalPortServed).
const char* const kSwallowed = fault::kAppControllerExceptionsSwallowed;

// clang-format off
const std::vector<AcceptanceRow> kRows = {
    {"InvalidConfigurationCompliant", kInvalidConfiguration, ""},
    {"InvalidConfigurationSwallowed", kInvalidConfiguration, "", {kSwallowed}, 0x1F0008, {{"OE0128", FAILED}, {"C009", UNTESTED}}},
    {"InvalidConfigurationNoMessage", kInvalidConfiguration, "", {fault::kPwInvalidConfigurationNoMessage}, 0x1F000B,
     {{"OE0128", PASSED}, {"C009", FAILED}}},
    // A list of ids never sent is no list the controller gave; the message it kept is judged all the same.
    {"InvalidConfigurationListRenamed", kInvalidConfiguration, "", {fault::kAppInvalidListRenamed}, 0xB0031,
     {{"OE0128", FAILED}, {"C009", PASSED}}},
    {"PartialConfigurationCompliant", kPartialConfiguration, ""},
    {"PartialConfigurationAsInvalid", kPartialConfiguration, "", {fault::kPwPartialAsInvalid}, 0x1F0008, {{"OE0128", FAILED}}},
    // The controller's exception passed on with a list of the application's own: not the
    // controller's exception.
    {"PartialConfigurationListAltered", kPartialConfiguration, "", {fault::kAppPartialListAltered}, 0xB0031, {{"OE0128", FAILED}}},
    {"QueryUnknownCompliant", kQueryUnknown, ""},
    {"QueryUnknownSwallowed", kQueryUnknown, "", {kSwallowed}, 0x1F0008, {{"OE0128", FAILED}, {"OE0087", UNTESTED}}},
    {"QueryUnknownNamesNothing", kQueryUnknown, "", {fault::kPwUnknownPropertiesEmpty}, 0xB0031, {{"OE0128", PASSED}, {"OE0087", FAILED}}},
    // A counter read answered with more or other than the counter asked fails the query, and the
    // test that needs the counters gets no verdict.
    givingSecondary(underRules({"QueryUnknownCounterAnsweredTwice", kQueryUnknown, "", {}, 0xC0038,
                                {{"OE0128", UNTESTED}, {"OE0087", UNTESTED}}},
                               {"answer CF::Application query 1 value repeat-entry"}),
                    {{"OE0096", FAILED}}),
    givingSecondary(underRules({"RunTestUnknownTestExceptionCounterOldAnswer", kRunTestUnknownTest, "", {}, 0xC0038,
                                {{"OE0128", UNTESTED}}},
                               {"answer CF::Application query 2 old-answer"}),
                    {{"OE0096", FAILED}}),
    {"GetPortUnknownCompliant", kGetPortUnknown, ""},
    {"GetPortUnknownSwallowed", kGetPortUnknown, "", {fault::kAppInternalPortServed, kSwallowed}, 0x1F0008, {{"OE0151", FAILED}}},
    {"RunTestUnknownPropertiesCompliant", kRunTestUnknownProperties, ""},
    {"RunTestUnknownPropertiesSwallowed", kRunTestUnknownProperties, "", {kSwallowed}, 0x1F0008,
     {{"OE0128", FAILED}, {"OE0087", UNTESTED}}},
    {"RunTestUnknownPropertiesNamesNothing", kRunTestUnknownProperties, "", {fault::kPwUnknownPropertiesEmpty}, 0xB0031,
     {{"OE0128", PASSED}, {"OE0087", FAILED}}},
    {"RunTestUnknownTestCompliant", kRunTestUnknownTest, ""},
    {"RunTestUnknownTestSwallowed", kRunTestUnknownTest, "", {kSwallowed}, 0x1F0008, {{"OE0128", FAILED}}},
    // The refusal comes from the application, not from its controller, whose call counter does
    // not move; and a counter read after the call that is off by one shows the same.
    {"RunTestUnknownTestRefusedByApplication", kRunTestUnknownTest, "", {fault::kAppRunTestRefusedItself}, 0xC003A,
     {{"OE0128", FAILED}}},
    underRules({"StopErrorCounterAfterOffByOne", kStopError, "", {}, 0xC003A,
                {{"OE0128", FAILED}, {"OE0103", FAILED}, {"OE0100", PASSED}}},
               {"answer CF::Application query 4 value plus-one"}),
    {"InitializeCompliant", kInitialize, ""},
    {"InitializeForwarded", kInitialize, "", {fault::kAppInitializeForwarded}, 0xC003A, {{"OE0129", FAILED}}},
    {"StartCompliant", kStart, ""},
    {"StartNotForwarded", kStart, "", {fault::kAppStartNotForwarded}, 0xC003A, {{"OE0127", FAILED}}},
    {"StartErrorCompliant", kStartError, ""},
    {"StartErrorNumberNotSet", kStartError, "", {fault::kPwStartErrorNumberNotSet}, 0xC0035,
     {{"OE0128", PASSED}, {"OE0105", PASSED}, {"OE0099", FAILED}}},
    {"StartErrorSwallowed", kStartError, "", {fault::kAppStartErrorSwallowed}, 0x1F0008,
     {{"OE0128", FAILED}, {"OE0105", FAILED}, {"OE0099", UNTESTED}}},
    // A configure of the controller's mode answered but not carried out: the start that follows
    // would be judged in the normal mode, so the configure fails and start is not judged.
    underRules(withSecondary({"StartErrorModeNotTaken", kStartError, "", {}, 0xC0037, all(pairedWith(kPairs, kStartError), UNTESTED)},
                             {{"OE0091", FAILED}}),
               {"answer CF::Application configure 1 not-carried-out"}),
    // The mode read back answered twice: the read fails, and the mode is not known to be taken.
    underRules(givingSecondary({"StartErrorModeReadTwice", kStartError, "", {}, 0xC0037, all(pairedWith(kPairs, kStartError), UNTESTED)},
                               {{"OE0091", PASSED}, {"OE0096", FAILED}}),
               {"answer CF::Application query 3 value repeat-entry"}),
    {"StopCompliant", kStop, ""},
    {"StopNotForwarded", kStop, "", {fault::kAppStopNotForwarded}, 0xC003A, {{"OE0127", FAILED}, {"OE0704", PASSED}}},
    {"StopThenRefuses", kStop, "", {fault::kAppStoppedRefusesCalls}, 0xC0007, {{"OE0127", PASSED}, {"OE0704", FAILED}}},
    {"StopErrorCompliant", kStopError, ""},
    {"StopErrorNumberNotSet", kStopError, "", {fault::kPwStopErrorNumberNotSet}, 0xC0035,
     {{"OE0128", PASSED}, {"OE0103", PASSED}, {"OE0100", FAILED}}},
    {"StopErrorSwallowed", kStopError, "", {kSwallowed}, 0x1F0008, {{"OE0128", FAILED}, {"OE0103", FAILED}, {"OE0100", UNTESTED}}},
};
// clang-format on

// The tests as a run of the group calls them.
const std::vector<TestCall> kCalls = {{kInvalidConfiguration, ""},
                                      {kPartialConfiguration, ""},
                                      {kQueryUnknown, ""},
                                      {kGetPortUnknown, ""},
                                      {kRunTestUnknownProperties, ""},
                                      {kRunTestUnknownTest, ""},
                                      {kInitialize, ""},
                                      {kStart, ""},
                                      {kStartError, ""},
                                      {kStop, ""},
                                      {kStopError, ""}};

// Radios unlike ours: none of these tests needs the log service or the event channels.
std::vector<AcceptanceRow> rows() {
  std::vector<AcceptanceRow> all = kRows;
  addPassingOnRadiosUnlikeOurs(all, kCalls, kPairs);
  return all;
}

const Group kGroup = {kPairs, rows(), kCalls, pseudoWaveformPreparation()};

KIVO_ACCEPTANCE_GROUP(ApplicationOperationsAcceptance, kGroup);

}  // namespace
