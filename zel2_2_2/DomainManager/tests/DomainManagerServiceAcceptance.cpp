// "DomainManager registerService unregisterService" through the acceptance harness: it passes on
// the compliant simulated radio with every requirement it judges PASSED, and under each fault gives
// its failure code and the FAILED verdict of the requirement the fault breaks; the radio holds
// nothing the test made. Beyond the faults: radios without a log service or without event
// channels, and a DomainManager that dies.
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;
using namespace acceptance;

namespace {

const char* const kService = "DomainManager registerService unregisterService";

const std::vector<std::string> kPairs = {
    "OE0134",      "OE0135",      "OE0312",      "OE0313",      "OE0314",      "OE0315",
    "OE0316",      "OE0318",      "OE0318-C072", "OE0318-C073", "OE0318-C074", "OE0318-C075",
    "OE0318-C076", "OE0327",      "OE0329",      "OE0331",      "OE0331-C077", "OE0331-C078",
    "OE0331-C079", "OE0331-C080", "OE0725",      "OE0726",      "OE0727",      "OE0728"};

// Every requirement passes but OE0728, which the test pairs but does not judge, and those given
// otherwise.
std::vector<ExpectedVerdict> passingBut(std::vector<ExpectedVerdict> exceptions) {
  exceptions.push_back({"OE0728", UNTESTED});
  return allBut(kPairs, exceptions);
}
const std::vector<ExpectedVerdict> kLogUntested = {
    {"OE0316", UNTESTED}, {"OE0329", UNTESTED}, {"OE0725", UNTESTED}, {"OE0726", UNTESTED}};

// clang-format off
const std::vector<AcceptanceRow> kRows = {
    keepingDcdChannel({"ServiceCompliant", kService, kWithLog, {}, 0, passingBut({})}),
    keepingDcdChannel({"ServiceNotLogged", kService, kWithLog, {fault::kDmNoAdministrativeEventRecords}, 0x30022,
                             {{"OE0316", FAILED}, {"OE0329", UNTESTED}, {"OE0725", UNTESTED}, {"OE0726", UNTESTED}, {"OE0315", PASSED}}}),
    keepingDcdChannel({"ServiceNotAnnounced", kService, kWithLog, {fault::kNoObjectAddedEvent}, 0x1E0009,
                             {{"OE0318", FAILED}, {"OE0331", PASSED}, {"OE0315", PASSED}}}),
    keepingDcdChannel({"ServiceRemovalNotAnnounced", kService, kWithLog, {fault::kNoObjectRemovedEvent}, 0x1E0009,
                             {{"OE0331", FAILED}, {"OE0318", PASSED}}}),
    // The source object of the added event is the one field a mismatch cannot fail.
    keepingDcdChannel({"ServiceEventsScrambled", kService, kWithLog, {fault::kEventFieldsScrambled}, 0x1E000A,
                             {{"OE0318", FAILED}, {"OE0318-C072", FAILED}, {"OE0318-C073", FAILED}, {"OE0318-C074", FAILED},
                              {"OE0318-C076", FAILED}, {"OE0331", FAILED}, {"OE0331-C077", FAILED}, {"OE0331-C078", FAILED},
                              {"OE0331-C079", FAILED}, {"OE0331-C080", FAILED}}}),
    keepingDcdChannel({"ServiceNotConnected", kService, kWithLog, {fault::kServiceNameAlwaysEmpty}, 0x4008E,
                             {{"OE0315", FAILED}, {"OE0727", FAILED}}}),
    keepingDcdChannel({"ServiceStillServedAfterUnregistration", kService, kWithLog, {fault::kUnregisteredServiceServed}, 0x40090,
                             {{"OE0327", FAILED}, {"OE0314", FAILED}, {"OE0727", FAILED}, {"OE0315", PASSED}}}),
    keepingDcdChannel({"ServiceComponentLeftRunning", kService, kWithLog, {fault::kReleaseLeavesComponentsRunning}, 0x4007D,
                             {{"OE0134", FAILED}, {"OE0135", FAILED}, {"OE0312", PASSED}, {"OE0313", PASSED}}}),
    keepingDcdChannel({"ServiceWithoutLogChecks", kService, kWithoutLog, {}, 0, passingBut(kLogUntested)}),
    {"ServiceParameterTooMany", kService, "(true, Log, Empty Param, Empty Param, Empty Param, 1, 1)", {}, 0x1000B,
     all(kPairs, UNTESTED)},

    // Without event channels no ODM event can be checked; the rest is.
    keepingDcdChannel({"ServiceNoEventChannels", kService, kWithLog, {}, 0,
                             {{"OE0316", PASSED}, {"OE0318", UNTESTED}, {"OE0331", UNTESTED}, {"OE0727", PASSED}},
                             RadioKind::withoutEventChannels()}),
    // Without a log service the log requirements are untested and the missing log's code ends it.
    keepingDcdChannel({"ServiceNoLogService", kService, kWithLog, {}, 0x30054, passingBut(kLogUntested),
                             RadioKind::withoutLogService()}),
};
// clang-format on

const Group kGroup = {{{kService, kPairs}}, kRows, {{kService, kWithLog}}};

KIVO_ACCEPTANCE_GROUP(DomainManagerServiceAcceptance, kGroup);

}  // namespace
