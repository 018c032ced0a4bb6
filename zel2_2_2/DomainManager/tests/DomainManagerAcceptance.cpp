// The DomainManager tests through the acceptance harness: each passes on the compliant simulated
// radio with every paired requirement PASSED, and under each fault gives its failure code and the
// FAILED verdict of the requirement the fault breaks; the radio holds nothing a test made.
#include <gtest/gtest.h>

#include "StationAcceptance.h"

namespace {

const auto PASSED = CLogMsg::PASSED;
const auto FAILED = CLogMsg::FAILED;
const auto UNTESTED = CLogMsg::UNTESTED;

const char* const kNaming = "DomainManager Naming Service Register";
const char* const kIdentifier = "DomainManager identifier Attribute";
const char* const kProfile = "DomainManager domainManagerProfile Attribute";

// The registered requirement pairs, in the order the tests pair them.
const std::vector<std::pair<std::string, std::vector<std::string>>> kPairs = {
    {kNaming, {"OE0007", "OE0215", "OE0720", "OE0745", "OE0746"}},
    {kIdentifier, {"OE0213", "OE0214"}},
    {kProfile, {"OE0212", "OE0212-C037", "OE0588"}},
};

RadioKind startedWith(const char* fault) {
  RadioKind kind;
  kind.startFaults = {fault};
  return kind;
}

RadioKind contextWithKind() {
  RadioKind kind = startedWith("domainContextWithKind");
  kind.context = "SimRadio.ctx";
  return kind;
}

std::vector<ExpectedVerdict> all(const std::vector<std::string>& requirements,
                                 CLogMsg::EReqStatus status) {
  std::vector<ExpectedVerdict> verdicts;
  for (const auto& requirement : requirements) verdicts.push_back({requirement, status});
  return verdicts;
}

// One row a line where it fits: the table reads as what each fault does to each test.
// clang-format off
const std::vector<AcceptanceRow> kRows = {
    // DomainManager Naming Service Register
    {"NamingCompliant", kNaming, "(DomainManager)"},
    {"NamingUnknownName", kNaming, "(NoSuchManager)", {}, 0x40079,
     all({"OE0007", "OE0215", "OE0720", "OE0745", "OE0746"}, FAILED)},
    {"NamingNotADomainManager", kNaming, "(Log)", {}, 0x40079,
     all({"OE0007", "OE0215", "OE0720", "OE0745", "OE0746"}, FAILED)},
    {"NamingSubcontextListRefused", kNaming, "(DomainManager)", {"namingSubcontextListRefused"}, 0x400BE,
     {{"OE0007", FAILED}, {"OE0745", PASSED}, {"OE0720", PASSED}}},
    {"NamingNotTheDmdName", kNaming, "(domainmanager)", {}, 0x400BA,
     {{"OE0745", FAILED}, {"OE0007", UNTESTED}, {"OE0215", PASSED}, {"OE0720", PASSED}, {"OE0746", PASSED}},
     startedWith("dmNameNotDmdName")},
    {"NamingFirstComponentKind", kNaming, "(DomainManager)", {}, 0x400B6,
     {{"OE0007", FAILED}, {"OE0720", FAILED}, {"OE0745", FAILED}, {"OE0215", PASSED}, {"OE0746", PASSED}},
     contextWithKind()},
    {"NamingBindingWithKind", kNaming, "(DomainManager)", {}, 0x400B6,
     {{"OE0007", FAILED}, {"OE0720", PASSED}, {"OE0745", PASSED}},
     startedWith("bindingWithKind")},
    {"NamingBindingWithEmptyName", kNaming, "(DomainManager)", {}, 0x400BD,
     {{"OE0007", FAILED}, {"OE0745", PASSED}},
     startedWith("bindingWithEmptyName")},

    // DomainManager identifier Attribute
    {"IdentifierCompliant", kIdentifier, ""},
    {"IdentifierNotDmdId", kIdentifier, "", {"identifierNotDmdId"}, 0x400AF, {{"OE0213", PASSED}, {"OE0214", FAILED}}},
    {"IdentifierCaseDiffers", kIdentifier, "", {"identifierCaseDiffers"}, 0x400AF, {{"OE0213", PASSED}, {"OE0214", FAILED}}},
    {"IdentifierEmpty", kIdentifier, "", {"identifierEmpty"}, 0x400AF, {{"OE0213", FAILED}, {"OE0214", FAILED}}},

    // DomainManager domainManagerProfile Attribute
    {"ProfileCompliant", kProfile, ""},
    {"ProfileUndeclaredElement", kProfile, "", {"dmdUndeclaredElement"}, 0x1C0005,
     {{"OE0588", FAILED}, {"OE0212", UNTESTED}, {"OE0212-C037", UNTESTED}}},
    // SCA lets the attribute hold the profile's XML itself; nothing is then checked.
    {"ProfileAsXml", kProfile, "", {"dmProfileAsXml"}, 0, all({"OE0212", "OE0212-C037", "OE0588"}, UNTESTED)},
};
// clang-format on

StationAcceptance& acceptance() {
  return StationAcceptance::shared("Zel2_2_2", {{kNaming, "(DomainManager)"}});
}

class DomainManagerAcceptance : public ::testing::TestWithParam<AcceptanceRow> {};

TEST_P(DomainManagerAcceptance, Row) { acceptance().check(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Each, DomainManagerAcceptance, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<AcceptanceRow>& info) {
                           return info.param.name;
                         });

TEST(DomainManagerRegistration, EveryTestPairsItsRequirementsInOrder) {
  acceptance();
  for (const auto& [test, requirements] : kPairs)
    EXPECT_EQ(requirements, StationAcceptance::pairedRequirements(test)) << test;
}

}  // namespace
