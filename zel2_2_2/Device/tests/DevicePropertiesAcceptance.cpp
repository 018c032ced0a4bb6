// The Device tests of capacities and properties through the acceptance harness: allocateCapacity
// and deallocateCapacity with InvalidCapacity and InvalidState, configure with its two exceptions,
// query and query UnknownProperties. Each passes on the compliant simulated radio with every
// requirement it judges PASSED, and under each fault gives its failure code and the FAILED verdict
// of the requirement the fault breaks; the radio holds nothing a test made.
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "RadioDeviceParameters.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;
using namespace acceptance;

namespace {

const char* const kAllocateCapacity = "Device allocateCapacity InvalidCapacity";
const char* const kAllocateState = "Device allocateCapacity InvalidState";
const char* const kDeallocateCapacity = "Device deallocateCapacity InvalidCapacity";
const char* const kDeallocateState = "Device deallocateCapacity InvalidState";
const char* const kConfigure = "Device configure";
const char* const kInvalid = "Device configure InvalidConfiguration";
const char* const kPartial = "Device configure PartialConfiguration";
const char* const kQuery = "Device query";
const char* const kQueryUnknown = "Device query UnknownProperties";

const RequirementPairs kPairs = {
    {kAllocateCapacity, {"OE0409", "OE0409-C098"}},
    {kAllocateState, {"OE0410"}},
    {kDeallocateCapacity, {"OE0415"}},
    {kDeallocateState, {"OE0417"}},
    {kConfigure, {"OE0091"}},
    {kInvalid, {"OE0094"}},
    {kPartial, {"OE0093"}},
    {kQuery, {"OE0095", "OE0096", "OE0097"}},
    {kQueryUnknown, {}},
};

// The tests as a run of the group calls them, each passing on the compliant radio.
const std::vector<AcceptanceRow> kCompliant = {
    {"AllocateCapacityCompliant", kAllocateCapacity, gpp()},
    {"AllocateStateCompliant", kAllocateState, gpp()},
    {"DeallocateCapacityCompliant", kDeallocateCapacity, gpp()},
    {"DeallocateStateCompliant", kDeallocateState, gpp()},
    {"ConfigureCompliant", kConfigure, gpp()},
    {"InvalidCompliant", kInvalid, gpp()},
    {"PartialCompliant", kPartial, gpp()},
    {"QueryCompliant", kQuery, gpp()},
    // The test pairs no requirement; the check it runs reports OE0098, and OE0087 on the list.
    {"QueryUnknownCompliant", kQueryUnknown, gpp(), {}, 0, {{"OE0098", PASSED}, {"OE0087", PASSED}}},
};

// The fault leaves the device's levels other than at its start: the levels put back are the ones
// it answered.
AcceptanceRow thenReset(AcceptanceRow row) { return keeping(std::move(row), {"logLevels="}); }

std::vector<AcceptanceRow> rows() {
  // clang-format off
  const std::vector<AcceptanceRow> faultRows = {
    {"AllocateCapacityLabelOtherManager", kAllocateCapacity, gpp(), {fault::kDevMgrLabelOtherManager}},
    {"DeallocateCapacityLabelOtherManager", kDeallocateCapacity, gpp(), {fault::kDevMgrLabelOtherManager}},
    {"QueryLabelOtherManager", kQuery, gpp(), {fault::kDevMgrLabelOtherManager}},
    withSecondary(underRules({"QueryProfileNeighbours", kQuery, gpp(), {}, 0, all({"OE0095", "OE0096", "OE0097"}, PASSED)},
                             {"answer CF::ExecutableDevice _get_softwareProfile 1 value neighbour-string"}),
                  {{"OE0401", FAILED}}),
    {"InvalidLabelOtherManager", kInvalid, gpp(), {fault::kDevMgrLabelOtherManager}},
    // The capacity tests
    {"AllocateCapacityOnLoadable", kAllocateCapacity, fpga()},
    // Every capacity the device took is one failed check, and one verdict for the run.
    judgedOnce({"AllocateCapacityAccepted", kAllocateCapacity, gpp(), {fault::kDeviceInvalidCapacityAccepted}, 0x10011,
     {{"OE0409", FAILED}, {"OE0409-C098", UNTESTED}}}, {"OE0409"}),
    {"AllocateCapacityNoMessage", kAllocateCapacity, gpp(), {fault::kDeviceInvalidCapacityNoMessage}, 0x60044,
     {{"OE0409", PASSED}, {"OE0409-C098", FAILED}}},
    // A refusal names exactly the capacities sent.
    {"AllocateCapacityListsOtherId", kAllocateCapacity, gpp(), {fault::kAllocateInvalidListsOtherId}, 0xB0031,
     {{"OE0409", FAILED}, {"OE0409-C098", PASSED}}},
    {"DeallocateCapacityListEmpty", kDeallocateCapacity, gpp(), {fault::kDeallocateInvalidListEmpty}, 0xB0031,
     {{"OE0415", FAILED}}},
    // ... each with the value it was sent with.
    {"AllocateCapacityListsOtherValues", kAllocateCapacity, gpp(), {fault::kCapacityRefusedListOtherValues}, 0xB0031,
     {{"OE0409", FAILED}, {"OE0409-C098", PASSED}}},
    {"DeallocateCapacityListsOtherValues", kDeallocateCapacity, gpp(), {fault::kCapacityRefusedListOtherValues}, 0xB0031,
     {{"OE0415", FAILED}}},
    {"AllocateStateServed", kAllocateState, gpp(), {fault::kDeviceLockedServes}, 0x10011, {{"OE0410", FAILED}}},
    judgedOnce({"DeallocateCapacityAccepted", kDeallocateCapacity, gpp(), {fault::kDeviceInvalidCapacityAccepted}, 0x10011,
     {{"OE0415", FAILED}}}, {"OE0415"}),
    // A DISABLED device refuses every capacity with InvalidState: the InvalidCapacity checks need
    // an ENABLED one, and judge nothing.
    // One capacity's allocate left unanswered: neither its exception nor its message is known.
    underRules({"AllocateCapacitySecondUnanswered", kAllocateCapacity, gpp(), {}, 0x10007,
                {{"OE0409", UNTESTED}, {"OE0409-C098", UNTESTED}}},
               {"CF::ExecutableDevice allocateCapacity 2 raise COMM_FAILURE COMPLETED_NO"}),
    {"AllocateCapacityDisabled", kAllocateCapacity, gpp(), {fault::kDevicesDisabled}, 0x60045,
     all({"OE0409", "OE0409-C098"}, UNTESTED)},
    {"DeallocateCapacityDisabled", kDeallocateCapacity, gpp(), {fault::kDevicesDisabled}, 0x60045, {{"OE0415", UNTESTED}}},
    // A device that refuses the read of its state fails that attribute; the test goes on, warned.
    withSecondary(warningOnce(underRules({"AllocateCapacityStateReadRefused", kAllocateCapacity, gpp(), {}, 0, allPaired(kPairs, kAllocateCapacity, PASSED)},
                                         {"CF::Device _get_operationalState first raise INV_OBJREF COMPLETED_NO"}),
                              {"The Device's operationalState could not be read"}),
                  {{"OE0395", FAILED}}),
    // Giving back capacity never allocated is refused for what it is, not for the state.
    {"DeallocateStateServed", kDeallocateState, gpp(), {fault::kDeviceLockedServes}, 0x10012, {{"OE0417", FAILED}}},
    // A set of the adminState the device answered without carrying it out fails the set: the
    // one that locks it (the state check is then not made), and the one that puts it back.
    withSecondary({"AllocateStateLockIgnored", kAllocateState, gpp(), {fault::kDeviceAdminStateIgnored}, 0x16000B,
                   {{"OE0410", UNTESTED}}}, {{"OE0387", FAILED}}),
    keeping(withSecondary(underRules({"AllocateStatePutBackNotCarriedOut", kAllocateState, gpp(), {}, 0x16000B, {{"OE0410", PASSED}}},
                                     {"answer CF::ExecutableDevice _set_adminState 2 not-carried-out"}),
                          {{"OE0387", FAILED}}),
            {"adminState="}),
    withSecondary({"DeallocateStateLockIgnored", kDeallocateState, gpp(), {fault::kDeviceAdminStateIgnored}, 0x16000B,
                   {{"OE0417", UNTESTED}}}, {{"OE0387", FAILED}}),
    keeping(withSecondary(underRules({"DeallocateStatePutBackNotCarriedOut", kDeallocateState, gpp(), {}, 0x16000B, {{"OE0417", PASSED}}},
                                     {"answer CF::ExecutableDevice _set_adminState 2 not-carried-out"}),
                          {{"OE0387", FAILED}}),
            {"adminState="}),

    // The configure and query tests
    thenReset({"ConfigureLevelsOneMore", kConfigure, gpp(), {fault::kComponentLogLevelsOneMore}, 0xB001C, {{"OE0091", FAILED}}}),
    {"InvalidAccepted", kInvalid, gpp(), {fault::kComponentInvalidConfigureAccepted}, 0xB002B, {{"OE0094", FAILED}}},
    {"PartialAsInvalid", kPartial, gpp(), {fault::kComponentPartialAsInvalid}, 0xB002E, {{"OE0093", FAILED}}},
    // A refusal names exactly the properties sent that it refused.
    {"InvalidListsFirstTwice", kInvalid, gpp(), {fault::kComponentInvalidListsFirstTwice}, 0xB0031, {{"OE0094", FAILED}}},
    {"PartialListsFirstOnly", kPartial, gpp(), {fault::kComponentPartialListsFirstOnly}, 0xB0031, {{"OE0093", FAILED}}},
    {"InvalidListsOtherValues", kInvalid, gpp(), {fault::kComponentRefusedListOtherValues}, 0xB0031, {{"OE0094", FAILED}}},
    {"PartialListsOtherValues", kPartial, gpp(), {fault::kComponentRefusedListOtherValues}, 0xB0031, {{"OE0093", FAILED}}},
    // The levels put back are looked at: a configure that did not put them back fails it. A query
    // that answers PRODUCER_LOG_LEVEL twice fails the query.
    thenReset(givingSecondary(underRules({"ConfigurePutBackNotCarriedOut", kConfigure, gpp(), {}, 0xB001C, {{"OE0091", PASSED}}},
                                         {"answer CF::ExecutableDevice configure 2 not-carried-out"}),
                              {{"OE0091", FAILED}})),
    thenReset(givingSecondary(underRules({"PartialPutBackNotCarriedOut", kPartial, gpp(), {}, 0xB001C, {{"OE0093", PASSED}}},
                                         {"answer CF::ExecutableDevice configure 2 not-carried-out"}),
                              {{"OE0091", FAILED}})),
    givingSecondary(underRules({"ConfigureCheckAnsweredTwice", kConfigure, gpp(), {}, 0xB002F, {{"OE0091", UNTESTED}}},
                               {"answer CF::ExecutableDevice query 2 value repeat-entry"}),
                    {{"OE0096", FAILED}}),
    givingSecondary(underRules({"PartialCheckAnsweredTwice", kPartial, gpp(), {}, 0xB002F, {{"OE0093", UNTESTED}}},
                               {"answer CF::ExecutableDevice query 2 value repeat-entry"}),
                    {{"OE0096", FAILED}}),
    {"QueryUnknownListsOtherId", kQueryUnknown, gpp(), {fault::kComponentUnknownListsOtherId}, 0xB0031,
     {{"OE0098", PASSED}, {"OE0087", FAILED}}},
    // The one-property query then asks for the PRF's property, which the device answers.
    {"QueryOmitsOne", kQuery, gpp(), {fault::kComponentQueryAllOmitsOne}, 0xB0016,
     {{"OE0095", FAILED}, {"OE0097", FAILED}, {"OE0096", PASSED}}},
    {"QueryOneAnswersNoId", kQuery, gpp(), {fault::kComponentQueryOneNoId}, 0xB002F,
     {{"OE0096", FAILED}, {"OE0095", PASSED}, {"OE0097", PASSED}}},
    {"QueryUnknownAnswered", kQueryUnknown, gpp(), {fault::kComponentUnknownAnswered}, 0xB0029, {{"OE0098", FAILED}}},
    // A query or configure left unanswered shows nothing of the device: no verdict on any
    // requirement that rests on it.
    withSecondary(underRules({"ConfigureQueryUnanswered", kConfigure, gpp(), {}, 0xB001F, {{"OE0091", UNTESTED}}},
                             {"CF::Device query first raise TRANSIENT COMPLETED_NO"}),
                  {{"OE0096", UNTESTED}, {"OE0747", UNTESTED}}),
    withSecondary(underRules({"ConfigureUnanswered", kConfigure, gpp(), {}, 0x10007, {{"OE0091", UNTESTED}}},
                             {"CF::Device configure every raise TRANSIENT COMPLETED_NO"}),
                  {{"OE0091", UNTESTED}, {"OE0096", PASSED}, {"OE0747", PASSED}}),
    // A property file left unread gives no property the device must answer alone.
    underRules({"QueryProfileUnanswered", kQuery, gpp(), {}, 0xB0017, all({"OE0095", "OE0096", "OE0097"}, UNTESTED)},
               {"CF::File read 5 raise TRANSIENT COMPLETED_NO"}),
    withSecondary(underRules({"PartialQueryUnanswered", kPartial, gpp(), {}, 0x10007, {{"OE0093", UNTESTED}}},
                             {"CF::Device query first raise TRANSIENT COMPLETED_NO"}),
                  {{"OE0096", UNTESTED}}),

  };
  // clang-format on
  return tableOf(kCompliant, faultRows, kPairs);
}

const Group kGroup = {kPairs, rows(), calls(kCompliant)};

KIVO_ACCEPTANCE_GROUP(DevicePropertiesAcceptance, kGroup);

}  // namespace
