// The DeviceManager tests of its properties, its log levels and what it hands the components it
// starts, through the acceptance harness: each passes on the compliant simulated radio with every
// paired requirement PASSED, gives under each fault the code and the FAILED verdict of the
// requirement the fault breaks, ends with a clear result on radios without a log service or event
// channels and on one that dies mid-run, and leaves the radio as it found it. What a device manager
// hands its components is fixed when it starts them: those faults come with a radio started with
// them.
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;
using namespace acceptance;

namespace {

const char* const kInvalid = "DeviceManager configure InvalidConfiguration";
const char* const kPartial = "DeviceManager configure PartialConfiguration";
const char* const kQuery = "DeviceManager query";
const char* const kUnknown = "DeviceManager query UnknownProperties";
const char* const kLogLevel = "DeviceManager PRODUCER_LOG_LEVEL";
const char* const kComposite = "DeviceManager Execute Parameters For CompositeDevice";
const char* const kDevice = "DeviceManager Execute Parameters For Device";
const char* const kService = "DeviceManager Execute Parameters For Services";

const char* const kPseudo = "(DCE:12345678-3100-1000-8000-00A0C9E780D8)";

// The device manager, then the log-service parameters.
std::string withLog(const char* log) {
  return std::string("(DCE:12345678-3100-1000-8000-00A0C9E780D8, ") + (log + 1);
}

const std::vector<std::string> kDeviceSteps = {"OE0478_Step_1_of_6",
                                               "OE0478_Step_2_of_6",
                                               "OE0478_Step_3_of_6",
                                               "OE0478_Step_4_of_6",
                                               "OE0478_Step_6_of_6",
                                               "OE0478",
                                               "OE0479",
                                               "OE0480",
                                               "OE0481",
                                               "OE0482",
                                               "OE0483"};
const std::vector<std::string> kCompositeSteps = {"OE0478_Step_1_of_6",
                                                  "OE0478_Step_2_of_6",
                                                  "OE0478_Step_3_of_6",
                                                  "OE0478_Step_4_of_6",
                                                  "OE0478_Step_5_of_6",
                                                  "OE0478_Step_6_of_6",
                                                  "OE0478",
                                                  "OE0479",
                                                  "OE0480",
                                                  "OE0481",
                                                  "OE0482",
                                                  "OE0483"};

const RequirementPairs kPairs = {
    {kInvalid, {"OE0094"}},
    {kPartial, {"OE0093-C007", "OE0093"}},
    {kQuery, {"OE0095", "OE0096", "OE0097"}},
    {kUnknown, {"OE0098"}},
    {kLogLevel, {"OE0747", "OE0747-C136", "OE0011", "OE0012"}},
    {kComposite, kCompositeSteps},
    {kDevice, kDeviceSteps},
    {kService, {"OE0484"}},
};

// No check of the Part gives OE0093-C007 a verdict.
const std::vector<ExpectedVerdict> kPartialPassed = {{"OE0093", PASSED}, {"OE0093-C007", UNTESTED}};

std::vector<TestCall> calls() {
  std::vector<TestCall> calls;
  for (const auto& [test, requirements] : kPairs)
    calls.push_back({test, test == kLogLevel ? withLog(kWithLog) : kPseudo});
  return calls;
}

std::vector<ExpectedVerdict> failedSteps(const std::vector<std::string>& steps,
                                         const std::vector<std::string>& failed) {
  std::vector<ExpectedVerdict> verdicts;
  for (const auto& step : failed) verdicts.push_back({step, FAILED});
  return allBut(steps, verdicts);
}

std::vector<AcceptanceRow> rows() {
  const RadioKind noParameters = RadioKind::startedWith(fault::kPdmNoExecuteParameters);
  const std::vector<std::string> parameterSteps = {"OE0478_Step_1_of_6", "OE0478_Step_2_of_6",
                                                   "OE0478_Step_3_of_6", "OE0478_Step_4_of_6",
                                                   "OE0478"};
  std::vector<std::string> compositeParameterSteps = parameterSteps;
  compositeParameterSteps.push_back("OE0478_Step_5_of_6");
  // clang-format off
  std::vector<AcceptanceRow> rows = {
    {"InvalidCompliant", kInvalid, kPseudo},
    {"InvalidAccepted", kInvalid, kPseudo, {fault::kComponentInvalidConfigureAccepted}, 0xB002B, {{"OE0094", FAILED}}},
    // The exception names exactly the properties refused, as they were sent.
    {"InvalidListsOtherValues", kInvalid, kPseudo, {fault::kComponentRefusedListOtherValues}, 0xB0031, {{"OE0094", FAILED}}},

    {"PartialCompliant", kPartial, kPseudo, {}, 0, kPartialPassed},
    {"PartialAccepted", kPartial, kPseudo, {fault::kComponentInvalidConfigureAccepted}, 0xB002D, {{"OE0093", FAILED}}},
    {"PartialAsInvalid", kPartial, kPseudo, {fault::kComponentPartialAsInvalid}, 0xB002E, {{"OE0093", FAILED}}},
    {"PartialListsFirstOnly", kPartial, kPseudo, {fault::kComponentPartialListsFirstOnly}, 0xB0031,
     {{"OE0093", FAILED}, {"OE0093-C007", UNTESTED}}},
    {"PartialListsOtherValues", kPartial, kPseudo, {fault::kComponentRefusedListOtherValues}, 0xB0031,
     {{"OE0093", FAILED}, {"OE0093-C007", UNTESTED}}},
    withSecondary(underRules({"PartialQueryUnanswered", kPartial, kPseudo, {}, 0x10007, all({"OE0093", "OE0093-C007"}, UNTESTED)},
                             {"PseudoDeviceMgr::DeviceMgr query first raise COMM_FAILURE COMPLETED_NO"}),
                  {{"OE0096", UNTESTED}}),

    {"QueryCompliant", kQuery, kPseudo},
    {"QueryAllOmitsOne", kQuery, kPseudo, {fault::kComponentQueryAllOmitsOne}, 0xB0016, {{"OE0095", FAILED}, {"OE0097", FAILED}}},
    {"QueryOneRefused", kQuery, kPseudo, {fault::kComponentQueryByIdRefused}, 0xB0006, {{"OE0095", PASSED}, {"OE0097", PASSED}, {"OE0096", FAILED}}},
    // The properties compared with are read from the manager's own PRF, found without its label.
    {"QueryLabelOtherManager", kQuery, kPseudo, {fault::kDevMgrLabelOtherManager}},
    withSecondary(underRules({"QueryProfileNeighbours", kQuery, kPseudo, {}, 0x5002C, all({"OE0095", "OE0096", "OE0097"}, UNTESTED)},
                             {"answer PseudoDeviceMgr::DeviceMgr _get_deviceConfigurationProfile 1 value neighbour-string"}),
                  {{"OE0470", FAILED}}),
    {"UnknownCompliant", kUnknown, kPseudo},
    {"UnknownAnswered", kUnknown, kPseudo, {fault::kComponentUnknownAnswered}, 0x50038, {{"OE0098", FAILED}}},
    {"UnknownListsOtherId", kUnknown, kPseudo, {fault::kComponentUnknownListsOtherId}, 0xB0031,
     {{"OE0098", PASSED}, {"OE0087", FAILED}}},

    {"LogLevelCompliant", kLogLevel, withLog(kWithLog)},
    {"LogLevelFromDmd", kLogLevel, withLog(kLogFromDmd)},
    {"LogLevelIgnored", kLogLevel, withLog(kWithLog), {fault::kLogLevelFilterIgnored}, 0x50058,
     {{"OE0011", PASSED}, {"OE0012", PASSED}, {"OE0747-C136", FAILED}, {"OE0747", FAILED}}},
    {"LogLevelNoAlarms", kLogLevel, withLog(kWithLog), {fault::kDevMgrNoFailureAlarmRecords}, 0x30022,
     {{"OE0011", FAILED}, {"OE0012", FAILED}, {"OE0747-C136", UNTESTED}, {"OE0747", UNTESTED}}},
    // The alarm logged under the identifier in another case: the record is there under another
    // producerId, which the line names; the producerId fails, and whether the levels hold is not
    // shown, as in the DomainManager's test.
    showingNone(warningOnce({"LogLevelProducerIdLowerCase", kLogLevel, withLog(kWithLog), {fault::kDevMgrLogProducerIdLowerCase}, 0x3005B,
                             {{"OE0011", UNTESTED}, {"OE0012", FAILED}, {"OE0747-C136", UNTESTED}, {"OE0747", UNTESTED}}},
                            {"came with the producerId"}),
                {"Could not find a Log Record"}),
    // The manager found by the identifier the operator named answers another when read again
    // for the records' producerId: the identifier fails, and the records are looked for under
    // the one the station knows. A label answered otherwise is used, never passed.
    withSecondary(underRules({"LogLevelIdentifierNeighbour", kLogLevel, withLog(kWithLog), {}, 0, allPaired(kPairs, kLogLevel, PASSED)},
                             {"answer PseudoDeviceMgr::DeviceMgr _get_identifier 2 value neighbour-string"}),
                  {{"OE0467", FAILED}}),
    withSecondary(underRules({"LogLevelLabelNeighbour", kLogLevel, withLog(kWithLog), {}, 0, allPaired(kPairs, kLogLevel, PASSED)},
                             {"answer PseudoDeviceMgr::DeviceMgr _get_label 1 value neighbour-string"}),
                  {{"OE0468", UNTESTED}}),
    // The nil device registered without a refusal once the level is out: the refusal owed fails,
    // and the silence after it shows nothing of the level.
    withSecondary(underRules({"LogLevelNilRegisteredWhenSilent", kLogLevel, withLog(kWithLog), {}, 0x5002D,
                              {{"OE0011", PASSED}, {"OE0012", PASSED}, {"OE0747-C136", UNTESTED}, {"OE0747", UNTESTED}}},
                             {"answer PseudoDeviceMgr::DeviceMgr registerDevice 2 not-carried-out"}),
                  {{"OE0488", FAILED}}),
    // The nil device refused with a system exception, after the refusal ran (its record written)
    // or before: the refusal owed fails, and no record is judged on the wrong answer.
    withSecondary(underRules({"LogLevelRegisterRefusedAfterRunning", kLogLevel, withLog(kWithLog), {}, 0x10007,
                              all({"OE0011", "OE0012", "OE0747-C136", "OE0747"}, UNTESTED)},
                             {"PseudoDeviceMgr::DeviceMgr registerDevice first raise BAD_PARAM COMPLETED_YES"}),
                  {{"OE0488", FAILED}}),
    withSecondary(underRules({"LogLevelSecondRegisterRefused", kLogLevel, withLog(kWithLog), {}, 0x10007,
                              {{"OE0011", PASSED}, {"OE0012", PASSED}, {"OE0747-C136", UNTESTED}, {"OE0747", UNTESTED}}},
                             {"PseudoDeviceMgr::DeviceMgr registerDevice 2 raise BAD_PARAM COMPLETED_NO"}),
                  {{"OE0488", FAILED}}),
    // A registerDevice that may never have reached the device manager gives it nothing to log.
    underRules({"LogLevelRegisterUnanswered", kLogLevel, withLog(kWithLog), {}, 0x10007, all({"OE0011", "OE0012", "OE0747-C136", "OE0747"}, UNTESTED)},
               {"PseudoDeviceMgr::DeviceMgr registerDevice first raise COMM_FAILURE COMPLETED_NO"}),
    {"LogLevelWithoutLog", kLogLevel, withLog(kWithoutLog), {}, 0x3003E, all({"OE0011", "OE0012", "OE0747-C136", "OE0747"}, UNTESTED)},

    {"CompositeCompliant", kComposite, kPseudo},
    {"DeviceCompliant", kDevice, kPseudo},
    {"ServiceCompliant", kService, kPseudo},
    // The query of what the component received, left unanswered, shows nothing of the query.
    withSecondary(underRules({"CompositeQueryUnanswered", kComposite, kPseudo, {}, 0x5002C, all(kCompositeSteps, UNTESTED)},
                             {"CF::Device query first raise TRANSIENT COMPLETED_NO"}),
                  {{"OE0096", UNTESTED}}),
    withSecondary(underRules({"DeviceQueryUnanswered", kDevice, kPseudo, {}, 0x5002C, all(kDeviceSteps, UNTESTED)},
                             {"CF::Device query first raise TRANSIENT COMPLETED_NO"}),
                  {{"OE0096", UNTESTED}}),
    withSecondary(underRules({"ServiceQueryUnanswered", kService, kPseudo, {}, 0x5002C, {{"OE0484", UNTESTED}}},
                             {"CF::PropertySet query first raise TRANSIENT COMPLETED_NO"}),
                  {{"OE0096", UNTESTED}}),
    {"DeviceUnknownManager", kDevice, "(NoSuchDeviceManager)", {}, 0x5002C, all(kDeviceSteps, UNTESTED)},

    // A device manager that hands its components none of SCA's execute parameters.
    {"CompositeNoParameters", kComposite, kPseudo, {}, 0x5001D, failedSteps(kCompositeSteps, compositeParameterSteps), noParameters},
    {"DeviceNoParameters", kDevice, kPseudo, {}, 0x50023, failedSteps(kDeviceSteps, parameterSteps), noParameters},
    {"ServiceNoParameters", kService, kPseudo, {}, 0x50045, {{"OE0484", FAILED}}, noParameters},
    {"DeviceNoExecParams", kDevice, kPseudo, {}, 0x50026, failedSteps(kDeviceSteps, {"OE0478_Step_6_of_6", "OE0478", "OE0479", "OE0480"}), RadioKind::startedWith(fault::kPdmNoExecParams)},
    {"CompositeNoOptions", kComposite, kPseudo, {}, 0x50047, failedSteps(kCompositeSteps, {"OE0481"}), RadioKind::startedWith(fault::kPdmNoExecuteOptions)},
    {"DeviceNoConfigure", kDevice, kPseudo, {}, 0x50029, failedSteps(kDeviceSteps, {"OE0482", "OE0483"}), RadioKind::startedWith(fault::kPdmNoConfigure)},
    {"ServiceWrongName", kService, kPseudo, {}, 0x50044, {{"OE0484", FAILED}}, RadioKind::startedWith(fault::kPdmWrongServiceName)},
  };
  // clang-format on
  for (const auto& [kind, suffix] : radiosUnlikeOurs()) {
    for (auto& row : passingOn(calls(), kPairs, kind, suffix)) {
      if (row.test == kPartial) row.verdicts = kPartialPassed;
      // The operator said there is a log service; the test finds none and judges no record.
      if (!kind.withLog && row.test == kLogLevel) {
        row.status = 0x30054;
        row.verdicts = all({"OE0011", "OE0012", "OE0747-C136", "OE0747"}, UNTESTED);
      }
      rows.push_back(row);
    }
  }
  return rows;
}

const Group kGroup = {kPairs, rows(), calls()};

KIVO_ACCEPTANCE_GROUP(DeviceManagerPropertiesAcceptance, kGroup);

}  // namespace
