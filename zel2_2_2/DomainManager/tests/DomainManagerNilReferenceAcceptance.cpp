// The DomainManager tests of nil references, which the domain manager must refuse with
// InvalidObjectReference and log, through the acceptance harness: each passes on the compliant
// simulated radio with every paired requirement PASSED, and under each fault gives its failure code
// and the FAILED verdict of the requirement the fault breaks; the radio holds nothing a test made.
// Beyond the faults: radios without a log service or without event channels, and a DomainManager
// that dies.
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;
using namespace acceptance;

namespace {

const char* const kNilManager = "DomainManager registerDeviceManager InvalidObjectReference";
const char* const kNilDeviceOut = "DomainManager unregisterDevice InvalidObjectReference";
const char* const kNilManagerOut = "DomainManager unregisterDeviceManager InvalidObjectReference";
const char* const kNilServiceOut = "DomainManager unregisterService InvalidObjectReference";
const char* const kNilDevice = "DomainManager registerDevice InvalidObjectReference";
const char* const kNilService = "DomainManager registerService InvalidObjectReference";

// The registerService InvalidObjectReference test reads the delay second.
const char* const kDelaySecond = "(true, 1, Log, Empty Param, Empty Param, Empty Param)";
const char* const kDelaySecondWithoutLog =
    "(false, 0, Empty Param, Empty Param, Empty Param, Empty Param)";

const RequirementPairs kPairs = {
    {kNilManager, {"OE0233", "OE0240"}},          {kNilDeviceOut, {"OE0290", "OE0296"}},
    {kNilManagerOut, {"OE0278", "OE0284"}},       {kNilServiceOut, {"OE0330", "OE0336"}},
    {kNilDevice, {"OE0247", "OE0257", "OE0715"}}, {kNilService, {"OE0310", "OE0317", "OE0325"}},
};

// Each test with its log requirement, and the fault that makes the domain manager take the nil
// reference with what it then returns and the requirements that fail.
struct Member {
  TestCall call;
  const char* logRequirement;
  const char* accepting;
  uint32_t acceptedStatus;
  std::vector<std::string> failing;
  // A refusal the domain manager answers with a system exception: the test's code for another
  // exception, which the failing requirements get FAILED for.
  uint32_t otherStatus;
};
// clang-format off
const Member kMembers[] = {
    {{kNilManager, kWithLog}, "OE0233", fault::kNilComponentAccepted, 0x40014, {"OE0240"}, 0x40015},
    {{kNilDeviceOut, kWithLog}, "OE0290", fault::kNilDeviceUnregisterAccepted, 0x4002C, {"OE0296"}, 0x4002D},
    {{kNilManagerOut, kWithLog}, "OE0278", fault::kNilComponentAccepted, 0x4002A, {"OE0284"}, 0x4002B},
    {{kNilServiceOut, kWithLog}, "OE0330", fault::kNilComponentAccepted, 0x4005B, {"OE0336"}, 0x4005C},
    // The valid component under a nil device manager, refused second.
    {{kNilDevice, kWithLog}, "OE0247", fault::kNilParentAccepted, 0x40056, {"OE0257", "OE0715"}, 0x40057},
    {{kNilService, kDelaySecond}, "OE0317", fault::kNilParentAccepted, 0x40059, {"OE0310", "OE0325"}, 0x400C8},
};
// clang-format on

// The registration tests' first call, a nil component under the station's registered device
// manager, judged under the same refusal requirements as the second: the code it gives when taken
// or answered otherwise. The second call is made whatever the first answered, and its refusal is
// logged, so the log requirement passes.
struct NilComponentCall {
  const Member& member;
  uint32_t acceptedStatus;
  uint32_t otherStatus;
};
const NilComponentCall kNilComponentCalls[] = {
    {kMembers[4], 0x40016, 0x40017},
    {kMembers[5], 0x400C6, 0x400C7},
};

bool refusesNilComponentFirst(const Member& m) {
  for (const NilComponentCall& c : kNilComponentCalls)
    if (&c.member == &m) return true;
  return false;
}

// The system exceptions a domain manager may answer a refusal with; each is the radio's answer.
const char* const kRefusalKinds[] = {
    fault::kDmRefusesWithBadParam, fault::kDmRefusesWithNoPermission,
    fault::kDmRefusesWithObjectNotExist, fault::kDmRefusesWithBadInvOrder};

std::vector<AcceptanceRow> rows() {
  std::vector<AcceptanceRow> rows;
  for (const Member& m : kMembers) {
    const std::string n = std::to_string(rows.size());
    rows.push_back(passingBut("Compliant" + n, kPairs, m.call, {}, 0, {}));
    // Accepted: the exception requirements fail; the log requirement is judged on the refusal of
    // the nil component alone, where there is one.
    const CLogMsg::EReqStatus logged = refusesNilComponentFirst(m) ? PASSED : UNTESTED;
    rows.push_back(passingBut("Accepted" + n, kPairs, m.call, {m.accepting}, m.acceptedStatus,
                              with({{m.logRequirement, logged}}, m.failing, FAILED)));
  }
  // A domain manager that refuses but logs nothing fails the log requirement alone. The two
  // registration tests judge the log of the refusal of the nil device manager, whose record alone
  // this fault withholds.
  for (const Member& m : kMembers) {
    const bool nilParent = std::string(m.accepting) == fault::kNilParentAccepted;
    rows.push_back(passingBut(
        "NotLogged" + std::to_string(rows.size()), kPairs, m.call,
        {nilParent ? fault::kNilParentRefusalNotLogged : fault::kDmNoFailureAlarmRecords}, 0x30022,
        {{m.logRequirement, FAILED}}));
  }
  // A refusal answered with a system exception is an answer: FAILED with the test's code for
  // another exception, the log requirement not judged.
  for (std::size_t i = 0; i < std::size(kMembers); ++i) {
    const Member& m = kMembers[i];
    rows.emplace_back("RefusedWithSystemException" + std::to_string(i), m.call.test, m.call.params,
                      std::vector<std::string>{kRefusalKinds[i % std::size(kRefusalKinds)]},
                      m.otherStatus, with({{m.logRequirement, UNTESTED}}, m.failing, FAILED));
  }
  // The nil component taken, or refused with INV_OBJREF in place of InvalidObjectReference.
  for (const NilComponentCall& c : kNilComponentCalls) {
    const Member& m = c.member;
    const std::vector<ExpectedVerdict> verdicts =
        with({{m.logRequirement, PASSED}}, m.failing, FAILED);
    rows.push_back(passingBut("NilComponentAccepted" + std::to_string(rows.size()), kPairs, m.call,
                              {fault::kNilRegistrantAccepted}, c.acceptedStatus, verdicts));
    rows.push_back(passingBut("NilComponentAsInvObjref" + std::to_string(rows.size()), kPairs,
                              m.call, {fault::kNilRegistrantAsInvObjref}, c.otherStatus, verdicts));
  }
  // No FAILURE_ALARM at all: the first refusal's missing record fails the log requirement.
  for (const NilComponentCall& c : kNilComponentCalls)
    rows.push_back(passingBut("NilComponentNotLogged" + std::to_string(rows.size()), kPairs,
                              c.member.call, {fault::kDmNoFailureAlarmRecords}, 0x30022,
                              {{c.member.logRequirement, FAILED}}));
  // A log whose search goes unanswered judges no log requirement; the refusal still is.
  for (std::size_t i = 0; i < std::size(kMembers); ++i)
    rows.push_back(passingBut("LogSearchUnanswered" + std::to_string(i), kPairs, kMembers[i].call,
                              {fault::kLogRetrieveCommFailure}, 0x10007,
                              {{kMembers[i].logRequirement, UNTESTED}}));
  rows.push_back(passingBut("NilServiceWithoutLogChecks", kPairs,
                            {kNilService, kDelaySecondWithoutLog}, {}, 0, {{"OE0317", UNTESTED}}));
  rows.push_back(passingBut("NilDeviceOutWithoutLogChecks", kPairs, {kNilDeviceOut, kWithoutLog},
                            {}, 0, {{"OE0290", UNTESTED}}));
  rows.emplace_back("NilManagerParametersMissing", kNilManager, "", std::vector<std::string>{},
                    0x10009, all({"OE0233", "OE0240"}, UNTESTED));
  rows.emplace_back("NilServiceDelayMissing", kNilService, "(true)", std::vector<std::string>{},
                    0x10009, all({"OE0310", "OE0317", "OE0325"}, UNTESTED));
  for (const Member& m : kMembers)
    rows.push_back(passingBut("NoEventChannels" + std::to_string(rows.size()), kPairs, m.call, {},
                              0, {}, RadioKind::withoutEventChannels()));
  for (const Member& m : kMembers)
    rows.push_back(passingBut("NoLogService" + std::to_string(rows.size()), kPairs, m.call, {},
                              0x30054, {{m.logRequirement, UNTESTED}},
                              RadioKind::withoutLogService()));
  return rows;
}

std::vector<TestCall> calls() {
  std::vector<TestCall> out;
  for (const Member& m : kMembers) out.push_back(m.call);
  return out;
}

const Group kGroup = {kPairs, rows(), calls()};

KIVO_ACCEPTANCE_GROUP(DomainManagerNilReferenceAcceptance, kGroup);

}  // namespace
