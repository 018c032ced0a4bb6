// The DomainManager tests that register device managers and install applications, through the
// acceptance harness: each passes on the compliant simulated radio with every paired requirement
// PASSED, and under each fault gives its failure code and the FAILED verdict of the requirement
// the fault breaks; the radio holds nothing a test made. Beyond the table: radios without a log
// service or event channels, and a DomainManager that dies in the middle of the group.
#include <gtest/gtest.h>

#include "StationAcceptance.h"

namespace {

const auto PASSED = CLogMsg::PASSED;
const auto FAILED = CLogMsg::FAILED;
const auto UNTESTED = CLogMsg::UNTESTED;

const char* const kNaming = "DomainManager Naming Service Register";
const char* const kFileName = "DomainManager installApplication InvalidFileName";
const char* const kProfile = "DomainManager installApplication InvalidProfile";
const char* const kAlready = "DomainManager installApplication ApplicationAlreadyInstalled";
const char* const kInstall = "DomainManager installApplication uninstallApplication";

// The parameters of the default test set: the log service found through the DMD.
const char* const kLogged = "(true, Empty Param, Empty Param, Empty Param, Empty Param, 10)";
const char* const kUnlogged = "(false, Empty Param, Empty Param, Empty Param, Empty Param, 10)";

const std::vector<std::string> kFileNamePairs = {"OE0270", "OE0261",      "OE0269",
                                                 "OE0259", "OE0259-C052", "OE0599"};
const std::vector<std::string> kProfilePairs = {"OE0271", "OE0261", "OE0272", "OE0272-C058"};
const std::vector<std::string> kAlreadyPairs = {"OE0261", "OE0722"};
const std::vector<std::string> kAddedEvent = {"OE0262",      "OE0262-C053", "OE0262-C054",
                                              "OE0262-C055", "OE0262-C056", "OE0262-C057"};
const std::vector<std::string> kRemovedEvent = {"OE0303", "OE0303-C067", "OE0303-C068",
                                                "OE0303-C069", "OE0303-C070"};
const std::vector<std::string> kInstallPairs = {
    "OE0259",      "OE0259-C052", "OE0260",      "OE0262",      "OE0262-C053", "OE0262-C054",
    "OE0262-C055", "OE0262-C056", "OE0262-C057", "OE0299",      "OE0300",      "OE0303",
    "OE0303-C067", "OE0303-C068", "OE0303-C069", "OE0303-C070", "OE0299-C02"};

std::vector<ExpectedVerdict> all(const std::vector<std::string>& requirements,
                                 CLogMsg::EReqStatus status) {
  std::vector<ExpectedVerdict> verdicts;
  for (const auto& requirement : requirements) verdicts.push_back({requirement, status});
  return verdicts;
}

// Every requirement of the list PASSED but those named.
std::vector<ExpectedVerdict> allBut(const std::vector<std::string>& requirements,
                                    const std::vector<ExpectedVerdict>& exceptions) {
  std::vector<ExpectedVerdict> verdicts = exceptions;
  for (const auto& requirement : requirements) {
    bool named = false;
    for (const auto& exception : exceptions) named = named || exception.requirement == requirement;
    if (!named) verdicts.push_back({requirement, PASSED});
  }
  return verdicts;
}

RadioKind withoutLog() {
  RadioKind kind;
  kind.withLog = false;
  return kind;
}

RadioKind withoutEvents() {
  RadioKind kind;
  kind.withEvents = false;
  return kind;
}

// A row whose fault makes the radio keep what the test undid, as far as the radio let it.
AcceptanceRow keeping(AcceptanceRow row, std::vector<std::string> kept) {
  row.keptByRadio = std::move(kept);
  row.resetAfter = true;
  return row;
}

// One row a line where it fits: the table reads as what each fault does to each test.
// clang-format off
const std::vector<AcceptanceRow> kRows = {
    // DomainManager installApplication InvalidFileName
    {"FileNameCompliant", kFileName, kLogged},
    {"FileNameCodeFileUnchecked", kFileName, kLogged, {"installCodeFileUnchecked"}, 0x40032,
     {{"OE0269", FAILED}, {"OE0259", FAILED}, {"OE0259-C052", FAILED}, {"OE0270", UNTESTED},
      {"OE0261", UNTESTED}, {"OE0599", UNTESTED}}},
    {"FileNameMissingDtdAsInvalidProfile", kFileName, kLogged, {"installMissingDtdAsInvalidProfile"}, 0x40021,
     {{"OE0269", FAILED}, {"OE0259", FAILED}, {"OE0259-C052", FAILED}}},
    {"FileNameNonAbsoluteIgnored", kFileName, kLogged, {"installNonAbsoluteIgnored"}, 0x10011,
     {{"OE0269", FAILED}, {"OE0259", FAILED}, {"OE0259-C052", FAILED}}},
    {"FileNameNoFailureAlarm", kFileName, kLogged, {"dmNoFailureAlarmRecords"}, 0x30021,
     allBut(kFileNamePairs, {{"OE0270", FAILED}, {"OE0261", FAILED}})},
    // The cases run without the log checks when the operator says there is no log service.
    {"FileNameWithoutLogParameter", kFileName, kUnlogged, {}, 0,
     allBut(kFileNamePairs, {{"OE0270", UNTESTED}, {"OE0261", UNTESTED}})},

    // DomainManager installApplication InvalidProfile
    {"ProfileCompliant", kProfile, kLogged},
    {"ProfileDtdIgnored", kProfile, kLogged, {"installDtdIgnored"}, 0x40028,
     {{"OE0271", FAILED}, {"OE0272", UNTESTED}, {"OE0272-C058", UNTESTED}, {"OE0261", UNTESTED}}},
    {"ProfileAsInstallationError", kProfile, kLogged, {"invalidProfileAsInstallationError"}, 0x40029,
     {{"OE0271", FAILED}, {"OE0272", UNTESTED}, {"OE0272-C058", UNTESTED}, {"OE0261", UNTESTED}}},
    {"ProfileNoFailureAlarm", kProfile, kLogged, {"dmNoFailureAlarmRecords"}, 0x30021,
     {{"OE0271", PASSED}, {"OE0272", FAILED}, {"OE0272-C058", FAILED}, {"OE0261", FAILED}}},
    {"ProfileWithoutLogParameter", kProfile, kUnlogged, {}, 0,
     {{"OE0271", PASSED}, {"OE0272", UNTESTED}, {"OE0272-C058", UNTESTED}, {"OE0261", UNTESTED}}},

    // DomainManager installApplication ApplicationAlreadyInstalled
    {"AlreadyCompliant", kAlready, kLogged},
    {"AlreadyReinstallIgnored", kAlready, kLogged, {"reinstallIgnored"}, 0x40095,
     {{"OE0722", FAILED}, {"OE0261", UNTESTED}}},
    {"AlreadyReinstallInstallationError", kAlready, kLogged, {"reinstallInstallationError"}, 0x40096,
     {{"OE0722", FAILED}, {"OE0261", UNTESTED}}},
    {"AlreadyNoFailureAlarm", kAlready, kLogged, {"dmNoFailureAlarmRecords"}, 0x30022,
     {{"OE0722", PASSED}, {"OE0261", FAILED}}},
    {"AlreadyUninstallRaises", kAlready, kLogged, {"uninstallRaisesAfterRemoving"}, 0x4000E,
     all(kAlreadyPairs, PASSED)},

    // DomainManager installApplication uninstallApplication
    {"InstallCompliant", kInstall, kLogged},
    {"InstallNonPathAccepted", kInstall, kLogged, {"installNonAbsoluteIgnored"}, 0x40018,
     {{"OE0259-C052", FAILED}, {"OE0259", FAILED}, {"OE0299-C02", UNTESTED}, {"OE0262", UNTESTED}}},
    {"InstallFactoryIdNotSadId", kInstall, kLogged, {"factoryIdentifierNotSadId"}, 0x4004C,
     {{"OE0259-C052", PASSED}, {"OE0260", PASSED}, {"OE0259", FAILED}, {"OE0299-C02", UNTESTED},
      {"OE0303", UNTESTED}}},
    {"InstallNoAddedEvent", kInstall, kLogged, {"noObjectAddedEvent"}, 0x1E0009,
     {{"OE0259", PASSED}, {"OE0262", FAILED}, {"OE0299-C02", PASSED}, {"OE0299", PASSED},
      {"OE0303", UNTESTED}}},
    {"InstallNoRemovedEvent", kInstall, kLogged, {"noObjectRemovedEvent"}, 0x1E000A,
     allBut(kInstallPairs, {{"OE0303", FAILED}, {"OE0303-C067", UNTESTED}, {"OE0303-C068", UNTESTED},
                            {"OE0303-C069", UNTESTED}, {"OE0303-C070", UNTESTED}})},
    {"InstallUninstallRaises", kInstall, kLogged, {"uninstallRaisesAfterRemoving"}, 0x4000E,
     {{"OE0259", PASSED}, {"OE0262", PASSED}, {"OE0299-C02", FAILED}, {"OE0300", UNTESTED},
      {"OE0299", UNTESTED}, {"OE0303", UNTESTED}}},
    keeping({"InstallFactoryKept", kInstall, kLogged, {"uninstalledFactoryListed"}, 0x4007B,
             {{"OE0299-C02", PASSED}, {"OE0300", PASSED}, {"OE0299", FAILED}, {"OE0303", PASSED}}},
            {"applicationFactory="}),
    {"InstallNoAdministrativeRecords", kInstall, kLogged, {"dmNoAdministrativeEventRecords"}, 0x30022,
     {{"OE0259", PASSED}, {"OE0260", FAILED}, {"OE0300", UNTESTED}, {"OE0299", PASSED}}},
    {"InstallWithoutLogParameter", kInstall, kUnlogged, {}, 0,
     allBut(kInstallPairs, {{"OE0260", UNTESTED}, {"OE0300", UNTESTED}})},

    // Radios unlike ours. Without a log service the operator's "present" finds none: the log
    // service's code (no LogConsumer), and no verdict for what could not be checked.
    {"FileNameNoLogService", kFileName, kLogged, {}, 0x30054, all(kFileNamePairs, UNTESTED), withoutLog()},
    {"ProfileNoLogService", kProfile, kLogged, {}, 0x30054,
     {{"OE0271", PASSED}, {"OE0272", UNTESTED}, {"OE0272-C058", UNTESTED}, {"OE0261", UNTESTED}},
     withoutLog()},
    {"AlreadyNoLogService", kAlready, kLogged, {}, 0x30054,
     {{"OE0722", PASSED}, {"OE0261", UNTESTED}}, withoutLog()},
    {"InstallNoLogService", kInstall, kLogged, {}, 0x30054,
     allBut(kInstallPairs, {{"OE0260", UNTESTED}, {"OE0300", UNTESTED}}), withoutLog()},
    // Without event channels only the events go unchecked.
    {"InstallNoEventChannels", kInstall, kLogged, {}, 0x4000B,
     allBut(kInstallPairs, {{"OE0262", UNTESTED}, {"OE0262-C053", UNTESTED}, {"OE0262-C054", UNTESTED},
                            {"OE0262-C055", UNTESTED}, {"OE0262-C056", UNTESTED}, {"OE0262-C057", UNTESTED},
                            {"OE0303", UNTESTED}, {"OE0303-C067", UNTESTED}, {"OE0303-C068", UNTESTED},
                            {"OE0303-C069", UNTESTED}, {"OE0303-C070", UNTESTED}}),
     withoutEvents()},
    {"FileNameNoEventChannels", kFileName, kLogged, {}, 0, all(kFileNamePairs, PASSED), withoutEvents()},
};
// clang-format on

StationAcceptance& acceptance() {
  return StationAcceptance::shared("Zel2_2_2", {{kNaming, "(DomainManager)"}});
}

class DomainManagerRegistrationAcceptance : public ::testing::TestWithParam<AcceptanceRow> {};

TEST_P(DomainManagerRegistrationAcceptance, Row) { acceptance().check(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Each, DomainManagerRegistrationAcceptance, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<AcceptanceRow>& info) {
                           return info.param.name;
                         });

TEST(DomainManagerRegistration, EveryTestPairsItsRequirementsInOrder) {
  acceptance();
  const std::vector<std::pair<const char*, const std::vector<std::string>*>> pairs = {
      {kFileName, &kFileNamePairs},
      {kProfile, &kProfilePairs},
      {kAlready, &kAlreadyPairs},
      {kInstall, &kInstallPairs}};
  for (const auto& [test, requirements] : pairs)
    EXPECT_EQ(*requirements, StationAcceptance::pairedRequirements(test)) << test;
}

// A DomainManager whose process ends in the middle of the group: each test ends with a clear
// result, and the run goes on to the next.
TEST(DomainManagerRegistration, ADyingDomainManager) {
  acceptance().checkDyingRadio(
      {{kFileName, kLogged}, {kProfile, kLogged}, {kAlready, kLogged}, {kInstall, kLogged}});
}

}  // namespace
