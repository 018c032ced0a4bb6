/*
 * Checks how a document's connection settings turn into ORB start-up options, and when those
 * options have to be handed out again. The first tests compare whole option strings and the text
 * and order of the machine's own addresses. The others drive COrbInitState through start-up
 * results and changed settings: while it counts as initialised, OptionsForRun gives an empty
 * string, and after a relevant change, a failed start-up or a destroyed naming context the options
 * come back.
 */
#include <gtest/gtest.h>

#include <regex>

#include "COrbInitState.h"
#include "COrbOptions.h"
#include "CoreStatusCodes.h"

namespace {
// One combination of the two switches and their texts. The expected text is only what follows
// kBase, so "" means that neither part was added.
struct OptionCase {
  bool useEndPoint;
  const char* endpoint;
  bool useAdditionalParam;
  const char* additionalParam;
  const char* expected;
};

class BuildOrbOptionsTest : public ::testing::TestWithParam<OptionCase> {};

// The local endpoint keeps the blank that ends every entry of the endpoint list.
const char* const kBase = "-ORBDottedDecimalAddresses 1 -ORBEndpoint IIOP://10.1.2.3 ";

// A text counts only when its switch is on: the second row fills both texts and still expects
// nothing. Empty texts differ: an empty endpoint adds nothing at all, while an empty additional
// parameter still adds its leading blank, hence the expected " ". With both present, the InitRef
// part comes first.
INSTANTIATE_TEST_SUITE_P(
    EveryChoice, BuildOrbOptionsTest,
    ::testing::Values(OptionCase{false, "", false, "", ""},
                      OptionCase{false, "iiop://10.0.0.9:2809", false, "-ORBx 1", ""},
                      OptionCase{true, "", false, "", ""},
                      OptionCase{true, "iiop://10.0.0.9:2809", false, "",
                                 " -ORBInitRef NameService=iiop://10.0.0.9:2809"},
                      OptionCase{false, "", true, "", " "},
                      OptionCase{false, "iiop://10.0.0.9:2809", true, "-ORBx 1", " -ORBx 1"},
                      OptionCase{true, "", true, "", " "},
                      OptionCase{true, "", true, "-ORBx 1", " -ORBx 1"},
                      OptionCase{
                          true, "corbaloc:iiop:h:1/NameService", true, "-ORBx 1",
                          " -ORBInitRef NameService=corbaloc:iiop:h:1/NameService -ORBx 1"}));

TEST_P(BuildOrbOptionsTest, GivesThePartsTheChoicesAskFor) {
  const OptionCase& c = GetParam();
  CDocGeneralInfo info;
  info.localEndpoint = "10.1.2.3 ";
  info.useEndPoint = c.useEndPoint;
  info.endpoint = c.endpoint;
  info.useAdditionalParam = c.useAdditionalParam;
  info.additionalParam = c.additionalParam;
  // Set only so that a context leaking into the options would break the comparison.
  info.context = "ignored";
  EXPECT_EQ(COrbOptions::BuildOrbOptions(info), std::string(kBase) + c.expected);
}

TEST(BuildOrbOptions, EmptyEndpointListLeavesNothingAfterTheScheme) {
  EXPECT_EQ(COrbOptions::BuildOrbOptions(CDocGeneralInfo()),
            "-ORBDottedDecimalAddresses 1 -ORBEndpoint IIOP://");
}

TEST(LocalEndpointList, ListsInterfaceAddressesWithLoopbackLast) {
  // The highest byte comes first: 0xC0, 0xA8, 0x0A and 0x01 give 192, 168, 10 and 1.
  EXPECT_EQ(COrbOptions::FormatEndpoint(0xC0A80A01u), "192.168.10.1 ");
  std::string error;
  const auto list = COrbOptions::LocalEndpointList(&error);
  // Stops here on an empty list, since the loop below would then pass without checking anything.
  ASSERT_FALSE(list.empty()) << error;
  // The match must cover the whole entry, so exactly one closing blank is required. Only the
  // number of digits is checked, not the range up to 255.
  const std::regex entry(R"(\d{1,3}\.\d{1,3}\.\d{1,3}\.\d{1,3} )");
  bool loopbackSeen = false;
  for (const auto& e : list) {
    EXPECT_TRUE(std::regex_match(e, entry)) << e;
    const bool loopback = e.rfind("127.", 0) == 0;
    EXPECT_FALSE(loopbackSeen && !loopback) << "outward address after loopback: " << e;
    loopbackSeen = loopbackSeen || loopback;
  }
}

// One edit of a single field and whether it clears the flag on each of the two paths. The text in
// what becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct ReinitCase {
  const char* what;
  void (*change)(CDocGeneralInfo&);
  bool clearsOnConfirm;
  bool clearsOnLoad;
};

class OrbReinitTest : public ::testing::TestWithParam<ReinitCase> {};

// Only the localEndpoint row differs between the paths: confirming a new address clears the flag,
// loading one does not. The two switches clear it on neither path, although BuildOrbOptions reads
// them.
INSTANTIATE_TEST_SUITE_P(
    Fields, OrbReinitTest,
    ::testing::Values(
        ReinitCase{"context", [](CDocGeneralInfo& g) { g.context = "Other"; }, true, true},
        ReinitCase{"endpoint", [](CDocGeneralInfo& g) { g.endpoint = "h:2"; }, true, true},
        ReinitCase{"additionalParam", [](CDocGeneralInfo& g) { g.additionalParam = "-x"; }, true,
                   true},
        ReinitCase{"orb", [](CDocGeneralInfo& g) { g.orb = "Other ORB"; }, true, true},
        ReinitCase{"localEndpoint", [](CDocGeneralInfo& g) { g.localEndpoint = "10.9.9.9 "; }, true,
                   false},
        ReinitCase{"useEndPoint", [](CDocGeneralInfo& g) { g.useEndPoint = !g.useEndPoint; }, false,
                   false},
        ReinitCase{"useAdditionalParam",
                   [](CDocGeneralInfo& g) { g.useAdditionalParam = !g.useAdditionalParam; }, false,
                   false},
        ReinitCase{"organization", [](CDocGeneralInfo& g) { g.organization = "Org"; }, false,
                   false},
        ReinitCase{"testSetFilename", [](CDocGeneralInfo& g) { g.testSetFilename = "/x.tfx"; },
                   false, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_P(OrbReinitTest, OnlyTheOrbFieldsClearTheInitialisedFlag) {
  CDocGeneralInfo before;
  // The starting values must differ from what the rows write, or the edit would be no change:
  // endpoint, for one, goes from "h:1" to "h:2".
  before.context = "Domain";
  before.endpoint = "h:1";
  before.localEndpoint = "10.1.2.3 ";
  before.useEndPoint = true;
  CDocGeneralInfo after = before;
  GetParam().change(after);

  for (const bool loaded : {false, true}) {
    // Each pass needs a fresh state, because a flag cleared by the confirm pass would carry over
    // into the load pass.
    COrbInitState state([] { return false; });
    state.OnOrbInitDone(0);
    ASSERT_TRUE(state.OrbInitialised());
    if (loaded)
      state.OnGeneralInfoLoaded(before, after);
    else
      state.OnGeneralInfoConfirmed(before, after);
    const bool cleared = loaded ? GetParam().clearsOnLoad : GetParam().clearsOnConfirm;
    EXPECT_EQ(state.OrbInitialised(), !cleared) << (loaded ? "load" : "confirm");
    EXPECT_EQ(state.OptionsForRun(after).empty(), !cleared);
  }
}

TEST(OrbInitState, StartUpFailureAndDestroyedNamingContextBothMeanStartAgain) {
  bool destroyed = false;
  // Captured by reference, so that flipping the local variable below changes what the state sees
  // without another call to it.
  COrbInitState state([&] { return destroyed; });
  CDocGeneralInfo info;
  info.localEndpoint = "10.1.2.3 ";
  EXPECT_EQ(state.OptionsForRun(info),
            "-ORBDottedDecimalAddresses 1 -ORBEndpoint IIOP://10.1.2.3 ");

  state.OnOrbInitDone(kCoreOrbInitFailed);
  EXPECT_FALSE(state.OrbInitialised());
  state.OnOrbInitDone(0);
  EXPECT_EQ(state.OptionsForRun(info), "");

  destroyed = true;
  // No new start-up result has arrived since the success above; the changed answer of the function
  // alone makes the state count as not initialised.
  EXPECT_FALSE(state.OrbInitialised());
  EXPECT_NE(state.OptionsForRun(info), "");
  // A fresh start-up clears Core's mark; the flag set by its success counts again.
  destroyed = false;
  state.OnOrbInitDone(0);
  EXPECT_TRUE(state.OrbInitialised());
}
}  // namespace
