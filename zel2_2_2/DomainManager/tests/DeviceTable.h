#pragma once
// What the two tables of "DomainManager registerDevice unregisterDevice" share: the test, the
// requirements it pairs and those a run without log checks leaves untested. One table shows the
// records and events of the registrations, the other the device's channel and its use by
// applications; each shows the test on a radio that dies at some of its calls.
#include <set>
#include <string>
#include <vector>

#include "AcceptanceTable.h"

namespace device_table {

inline constexpr const char* kDevice = "DomainManager registerDevice unregisterDevice";
// Where the radio dies under the test: the two tables share the points.
inline const std::set<StationAcceptance::DeathPoint> kDyingHere = {
    StationAcceptance::DeathPoint::First, StationAcceptance::DeathPoint::Middle};
inline const std::set<StationAcceptance::DeathPoint> kDyingThere = {
    StationAcceptance::DeathPoint::Last};

inline const std::vector<std::string> kPairs = {
    "OE0242",      "OE0244",      "OE0249",      "OE0249-C047", "OE0249-C048", "OE0249-C049",
    "OE0249-C050", "OE0249-C051", "OE0286",      "OE0287",      "OE0288",      "OE0289",
    "OE0291",      "OE0291-C063", "OE0291-C064", "OE0291-C065", "OE0291-C066", "OE0716",
    "OE0717",      "OE0718",      "OE0724"};
inline const std::vector<ExpectedVerdict> kLogUntested = {{"OE0244", acceptance::UNTESTED},
                                                          {"OE0289", acceptance::UNTESTED},
                                                          {"OE0718", acceptance::UNTESTED}};

}  // namespace device_table
