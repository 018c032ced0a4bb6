#pragma once
// What the two tables of "DomainManager registerService unregisterService" share: the test, the
// requirements it pairs and the verdicts most of its rows expect. One table shows the records and
// events of the registrations, the other the service's connections to applications; the first
// shows the test on a dying radio.
#include <string>
#include <vector>

#include "AcceptanceTable.h"

namespace service_table {

inline constexpr const char* kService = "DomainManager registerService unregisterService";
inline constexpr const char* kDyingProgram = "DomainManagerServiceAcceptance";

inline const std::vector<std::string> kPairs = {
    "OE0134",      "OE0135",      "OE0312",      "OE0313",      "OE0314",      "OE0315",
    "OE0316",      "OE0318",      "OE0318-C072", "OE0318-C073", "OE0318-C074", "OE0318-C075",
    "OE0318-C076", "OE0327",      "OE0329",      "OE0331",      "OE0331-C077", "OE0331-C078",
    "OE0331-C079", "OE0331-C080", "OE0725",      "OE0726",      "OE0727",      "OE0728"};

// Every requirement passes but OE0728, which the test pairs but does not judge, and those given
// otherwise.
inline std::vector<ExpectedVerdict> passingBut(std::vector<ExpectedVerdict> exceptions) {
  exceptions.push_back({"OE0728", acceptance::UNTESTED});
  return acceptance::allBut(kPairs, exceptions);
}

}  // namespace service_table
