// The DomainManager's applications and applicationFactories Attribute tests through the acceptance
// harness with the radio's ResourceWaveform installed and running, so that each list has a member
// whose name the test reads: each passes on the compliant simulated radio, and a read of a
// member's name that fails decides nothing and is warned of.
#include <gtest/gtest.h>

#include "AcceptanceTable.h"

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
  };
  // clang-format on
}

const Group kGroup = splitOffGroup(kPairs, rows(), "DomainManagerAcceptance",
                                   resourceWaveformPreparation());

KIVO_ACCEPTANCE_GROUP(DomainManagerMembersAcceptance, kGroup);

}  // namespace
