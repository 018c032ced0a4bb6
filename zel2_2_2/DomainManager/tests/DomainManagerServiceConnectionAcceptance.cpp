// "DomainManager registerService unregisterService" through the acceptance harness, the service's
// connections to applications: under each fault the test gives its failure code and the FAILED
// verdict of the requirement the fault breaks; the radio holds nothing the test made. Beyond the
// faults: a radio without event channels. DomainManagerServiceAcceptance shows the compliant radio
// and the test on a dying one.
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "ServiceTable.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;
using namespace acceptance;
using namespace service_table;

namespace {

// clang-format off
const std::vector<AcceptanceRow> kRows = {
    keepingDcdChannel({"ServiceNotConnected", kService, kWithLog, {fault::kServiceNameAlwaysEmpty}, 0x4008E,
                             {{"OE0315", FAILED}, {"OE0727", FAILED}}}),
    keepingDcdChannel({"ServiceStillServedAfterUnregistration", kService, kWithLog, {fault::kUnregisteredServiceServed}, 0x40090,
                             {{"OE0327", FAILED}, {"OE0314", FAILED}, {"OE0727", FAILED}, {"OE0315", PASSED}}}),
    // Which of two objects under one name an application means cannot be told.
    keepingDcdChannel({"ServiceRivalKeptBeside", kService, kWithLog, {fault::kRivalServiceKept}, 0x70004,
                             {{"OE0312", FAILED}, {"OE0313", FAILED}, {"OE0315", PASSED}, {"OE0316", PASSED}}}),
    // The station's device fetches the file the radio loads on it from the radio's file manager:
    // a fetch left unanswered fails the load, and the create the radio then refuses judges nothing.
    // The seventh exists is the fetch of the create beside a second object under the service's
    // name, after the DMD's and two for each SAD installed, and the first create's fetch.
    showingOnce(keepingDcdChannel(underRules({"ServiceSecondApplicationFetchUnanswered", kService, kWithLog, {}, 0x70004,
                                  {{"OE0312", UNTESTED}, {"OE0313", UNTESTED}, {"OE0315", PASSED}}},
                                 {"CF::FileManager exists 7 raise COMM_FAILURE COMPLETED_NO"})),
                {"the station's device could not fetch the file to load"}),
    // The same refusal after the radio gave up on the station's device, whose fetch it answered
    // too late: no verdict.
    showingOnce(keepingDcdChannel(underRules({"ServiceFirstApplicationFetchOutlivesRadio", kService, kWithLog, {}, 0x4008C,
                                  {{"OE0315", UNTESTED}}},
                                 {"CF::FileManager exists 4 hold 15000"})),
                {"the station's device was still serving its call"}),
    // The radio's refusal of the create its registered service should have let it make is judged.
    keepingDcdChannel(underRules({"ServiceFirstApplicationCreateRefused", kService, kWithLog, {}, 0x4008C,
                                  {{"OE0315", FAILED}}},
                                 {"CF::ApplicationFactory create first raise BAD_PARAM COMPLETED_NO"})),
    keepingDcdChannel({"ServiceComponentLeftRunning", kService, kWithLog, {fault::kReleaseLeavesComponentsRunning}, 0x4007D,
                             {{"OE0134", FAILED}, {"OE0135", FAILED}, {"OE0312", PASSED}, {"OE0313", PASSED}}}),

    // Without event channels no ODM event can be checked; the rest is.
    keepingDcdChannel({"ServiceNoEventChannels", kService, kWithLog, {}, 0,
                             {{"OE0316", PASSED}, {"OE0318", UNTESTED}, {"OE0331", UNTESTED}, {"OE0727", PASSED}},
                             RadioKind::withoutEventChannels()}),
};
// clang-format on

const Group kGroup = splitOffGroup({{kService, kPairs}}, kRows, kDyingProgram);

KIVO_ACCEPTANCE_GROUP(DomainManagerServiceConnectionAcceptance, kGroup);

}  // namespace
