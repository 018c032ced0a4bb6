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
