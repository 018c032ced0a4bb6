// The DomainManager tests of registrations the domain manager must refuse (a device manager it does
// not know, invalid profiles) and of an uninstallation under an unknown identifier, through the
// acceptance harness: each passes on the compliant simulated radio with every paired requirement
// PASSED, and under each fault gives its failure code and the FAILED verdict of the requirement
// the fault breaks; the radio holds nothing a test made. Beyond the faults: radios without a log
// service or without event channels, and a DomainManager that dies.
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;
using namespace acceptance;

namespace {

const char* const kDeviceUnknownManager = "DomainManager registerDevice DeviceManagerNotRegistered";
const char* const kServiceUnknownManager =
    "DomainManager registerService DeviceManagerNotRegistered";
const char* const kDeviceProfile = "DomainManager registerDevice InvalidProfile";
const char* const kManagerProfile = "DomainManager registerDeviceManager InvalidProfile";
const char* const kUnknownId = "DomainManager uninstallApplication InvalidIdentifier";

const RequirementPairs kPairs = {
    {kDeviceUnknownManager, {"OE0246", "OE0256"}},
    {kServiceUnknownManager, {"OE0311", "OE0317", "OE0324"}},
    {kDeviceProfile, {"OE0245", "OE0255"}},
    {kManagerProfile, {"OE0233", "OE0732"}},
    {kUnknownId, {"OE0301", "OE0308"}},
};

// Each test with the log requirement that only a radio with a log service can pass.
const std::vector<std::pair<TestCall, const char*>> kLogged = {
    {{kDeviceUnknownManager, kWithLog}, "OE0246"},
    {{kServiceUnknownManager, kWithLog}, "OE0317"},
    {{kDeviceProfile, kWithLog}, "OE0245"},
    {{kManagerProfile, kWithLog}, "OE0233"},
    {{kUnknownId, kWithLog}, "OE0301"},
};

const char* const kDelayMissing = "(true, Log, Empty Param, Empty Param, Empty Param)";
const char* const kOneTooMany = "(true, Log, Empty Param, Empty Param, Empty Param, 1, 1)";

std::vector<AcceptanceRow> rows() {
  // clang-format off
  std::vector<AcceptanceRow> rows = {
    // DomainManager registerDevice and registerService DeviceManagerNotRegistered
    // The test device manager, never registered, is ended without an unregistration the domain
    // could only refuse: nothing is warned of.
    showingNone({"DeviceUnknownManagerCompliant", kDeviceUnknownManager, kWithLog}, {"was answered with an exception"}),
    {"DeviceUnknownManagerAccepted", kDeviceUnknownManager, kWithLog, {fault::kUnregisteredManagerAccepted}, 0x400AC,
     {{"OE0256", FAILED}, {"OE0246", UNTESTED}}},
    // Parameters that do not fit end the test before it reaches the radio.
    {"DeviceUnknownManagerDelayMissing", kDeviceUnknownManager, kDelayMissing, {}, 0x10009, all({"OE0246", "OE0256"}, UNTESTED)},
    {"DeviceUnknownManagerParameterTooMany", kDeviceUnknownManager, kOneTooMany, {}, 0x1000B, all({"OE0246", "OE0256"}, UNTESTED)},
    showingNone({"ServiceUnknownManagerCompliant", kServiceUnknownManager, kWithLog}, {"was answered with an exception"}),
    // Its status line names a Service, not a DeviceManager registered as nil.
    showingOnce({"ServiceUnknownManagerAccepted", kServiceUnknownManager, kWithLog, {fault::kUnregisteredManagerAccepted}, 0x400C9,
                 {{"OE0311", FAILED}, {"OE0324", FAILED}, {"OE0317", UNTESTED}}},
                {"Registering a Service with a parent DeviceManager that isn't registered with the DomainManager failed"}),

    // DomainManager registerDevice and registerDeviceManager InvalidProfile
    {"DeviceProfileCompliant", kDeviceProfile, kWithLog},
    // Every kind is taken, and unregistered again: the code of the last kind tried.
    {"DeviceProfileUnchecked", kDeviceProfile, kWithLog, {fault::kDeviceProfileUnchecked}, 0x4009F,
     {{"OE0255", FAILED}, {"OE0245", UNTESTED}}},
    // One kind's registration left unanswered: neither its refusal nor its alarm is known, so
    // neither requirement is judged from the kinds that were.
    underRules({"DeviceProfileRegistrationUnanswered", kDeviceProfile, kWithLog, {}, 0x10007,
                all({"OE0245", "OE0255"}, UNTESTED)},
               {"CF::DomainManager registerDevice 3 raise TRANSIENT COMPLETED_NO"}),
    showingNone({"ManagerProfileCompliant", kManagerProfile, kWithLog}, {"was answered with an exception"}),
    // Taken, it is unregistered once.
    showingNone({"ManagerProfileUnchecked", kManagerProfile, kWithLog, {fault::kDeviceManagerProfileUnchecked}, 0x400A9,
                 {{"OE0732", FAILED}, {"OE0233", UNTESTED}}},
                {"was answered with an exception"}),

    // DomainManager uninstallApplication InvalidIdentifier
    {"UnknownIdCompliant", kUnknownId, kWithLog},
    {"UnknownIdAccepted", kUnknownId, kWithLog, {fault::kUninstallUnknownAccepted}, 0x4006F,
     {{"OE0308", FAILED}, {"OE0301", UNTESTED}}},
    {"UnknownIdParameterTooMany", kUnknownId, kOneTooMany, {}, 0x1000B, all({"OE0301", "OE0308"}, UNTESTED)},
  };
  // Refusals answered with a system exception are answers: FAILED with the test's code for
  // another exception, the log requirement not judged.
  const std::vector<std::pair<std::string, AcceptanceRow>> refusedWith = {
    {"DeviceUnknownManager", {"", kDeviceUnknownManager, kWithLog, {fault::kDmRefusesWithBadParam}, 0x400AD,
                              {{"OE0256", FAILED}, {"OE0246", UNTESTED}}}},
    {"ServiceUnknownManager", {"", kServiceUnknownManager, kWithLog, {fault::kDmRefusesWithNoPermission}, 0x400CA,
                               {{"OE0311", FAILED}, {"OE0324", FAILED}, {"OE0317", UNTESTED}}}},
    {"DeviceProfile", {"", kDeviceProfile, kWithLog, {fault::kDmRefusesWithObjectNotExist}, 0x400A0,
                       {{"OE0255", FAILED}, {"OE0245", UNTESTED}}}},
    {"ManagerProfile", {"", kManagerProfile, kWithLog, {fault::kDmRefusesWithBadInvOrder}, 0x400AA,
                        {{"OE0732", FAILED}, {"OE0233", UNTESTED}}}},
    // Its status line says another exception came, not that none did.
    {"UnknownId", showingOnce({"", kUnknownId, kWithLog, {fault::kDmRefusesWithBadParam}, 0x40070,
                               {{"OE0308", FAILED}, {"OE0301", UNTESTED}}},
                              {"threw an exception other than the InvalidIdentifier exception"})},
  };
  // clang-format on
  for (auto [name, row] : refusedWith) {
    row.name = name + "RefusedWithSystemException";
    rows.push_back(std::move(row));
  }
  for (std::size_t i = 0; i < kLogged.size(); ++i) {
    const auto& [call, logRequirement] = kLogged[i];
    const std::string n = std::to_string(i);
    // A domain manager that logs no FAILURE_ALARM fails the log requirement alone.
    rows.push_back(passingBut("NotLogged" + n, kPairs, call, {fault::kDmNoFailureAlarmRecords},
                              0x30022, {{logRequirement, FAILED}}));
    // The alarm there under the identifier in another case fails the producerId, and leaves
    // whether the refusal was logged unjudged.
    rows.push_back(withSecondary(passingBut("ProducerIdLowerCase" + n, kPairs, call,
                                            {fault::kDmLogProducerIdLowerCase}, 0x3005B,
                                            {{logRequirement, UNTESTED}}),
                                 {{"OE0012", FAILED}}));
    // A log whose search goes unanswered judges no log requirement; the refusal still is.
    rows.push_back(passingBut("LogSearchUnanswered" + n, kPairs, call,
                              {fault::kLogRetrieveCommFailure}, 0x10007,
                              {{logRequirement, UNTESTED}}));
    // Told there is no log service, the test leaves its log requirement untested.
    rows.push_back(passingBut("WithoutLogChecks" + n, kPairs, {call.test, kWithoutLog}, {}, 0,
                              {{logRequirement, UNTESTED}}));
  }
  // Without event channels nothing changes: no test looks at events.
  for (const auto& [call, logRequirement] : kLogged)
    rows.push_back(passingBut("NoEventChannels" + std::to_string(rows.size()), kPairs, call, {}, 0,
                              {}, RadioKind::withoutEventChannels()));
  // On a radio without a log service the log requirement is untested and the missing service's
  // code ends the test; every refusal is still judged.
  for (const auto& [call, logRequirement] : kLogged)
    rows.push_back(passingBut("NoLogService" + std::to_string(rows.size()), kPairs, call, {},
                              0x30054, {{logRequirement, UNTESTED}},
                              RadioKind::withoutLogService()));
  return rows;
}

std::vector<TestCall> calls() {
  std::vector<TestCall> out;
  for (const auto& logged : kLogged) out.push_back(logged.first);
  return out;
}

const Group kGroup = {kPairs, rows(), calls()};

KIVO_ACCEPTANCE_GROUP(DomainManagerRefusalAcceptance, kGroup);

}  // namespace
