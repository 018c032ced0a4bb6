// The DomainManager's applications and applicationFactories Attribute tests through the acceptance
// harness with the radio's ResourceWaveform installed and running, so that each list has a member
// whose name the test reads: each passes on the compliant simulated radio, a read of a member's
// name that fails decides nothing and is warned of, and a list that shows a member twice fails.
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;

using namespace acceptance;

namespace {

const char* const kApplications = "DomainManager applications Attribute";
const char* const kFactories = "DomainManager applicationFactories Attribute";

const RequirementPairs kPairs = {
    {kApplications, {"OE0206", "OE0207"}},
    {kFactories, {"OE0208", "OE0209"}},
};

std::vector<AcceptanceRow> rows() {
  // clang-format off
  return {
    {"ApplicationsCompliant", kApplications, kWithLog},
    {"FactoriesCompliant", kFactories, kWithLog},
    warningOnce(underRules({"ApplicationsNameUnanswered", kApplications, kWithLog, {}, 0, allPaired(kPairs, kApplications, PASSED)},
                           {"CF::Application _get_name first raise TRANSIENT COMPLETED_NO"}),
                {"The name of Application #"}),
    warningOnce(underRules({"ApplicationsNameRefused", kApplications, kWithLog, {}, 0, allPaired(kPairs, kApplications, PASSED)},
                           {"CF::Application _get_name first raise NO_PERMISSION COMPLETED_NO"}),
                {"The name of Application #"}),
    warningOnce(underRules({"FactoriesNameUnanswered", kFactories, kWithLog, {}, 0, allPaired(kPairs, kFactories, PASSED)},
                           {"CF::ApplicationFactory _get_name first raise TRANSIENT COMPLETED_NO"}),
                {"The name of ApplicationFactory #"}),
    // Every member listed, one of them twice: the entries are judged, not only their kinds.
    warningOnce({"ApplicationsListedTwice", kApplications, kWithLog, {fault::kDmApplicationsListedTwice}, 0x400CF,
                 {{"OE0206", FAILED}, {"OE0207", UNTESTED}}},
                {"The DomainManager's applications lists one object at zero-based positions 0 and"}),
    warningOnce({"FactoriesListedTwice", kFactories, kWithLog, {fault::kDmFactoriesListedTwice}, 0x400D0,
                 {{"OE0208", FAILED}, {"OE0209", UNTESTED}}},
                {"The DomainManager's applicationFactories lists one object at zero-based positions 0 and"}),
  };
  // clang-format on
}

const Group kGroup = splitOffGroup(kPairs, rows(), "DomainManagerAcceptance",
                                   resourceWaveformPreparation());

KIVO_ACCEPTANCE_GROUP(DomainManagerMembersAcceptance, kGroup);

}  // namespace
