// The harness shown both ways: a fixture test passes against the compliant
// radio and fails under the fault that breaks what it checks.
#include <gtest/gtest.h>

#include <filesystem>

#include "CoreStatusCodes.h"
#include "StationAcceptance.h"
#include "StationHarness.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;

namespace {

const char* const kPlugin = "harnessfixture";
const char* const kTest = "Radio DomainManager identifier";

TEST(StationHarnessTest, OrbStartsAgainstTheRadioAndTheFixturePasses) {
  StationHarness harness;
  const StationHarness::TestRun orb = harness.initializeOrb();
  ASSERT_EQ(0u, orb.status);
  EXPECT_TRUE(orb.saw("ORB initialized successfully"));

  harness.loadPlugin(kPlugin);
  const StationHarness::TestRun run = harness.runTest(kTest, "(DomainManager)");
  EXPECT_EQ(0u, run.status);
  EXPECT_EQ(CLogMsg::PASSED, run.primary("OE0214"));
  EXPECT_TRUE(run.saw("DomainManager identifier DCE:"));
}

TEST(StationHarnessTest, TheFixtureFailsUnderTheFaultAndWhenMisused) {
  StationHarness harness({fault::kIdentifierNotDmdId});
  ASSERT_EQ(0u, harness.initializeOrb().status);
  harness.loadPlugin(kPlugin);

  const struct {
    const char* params;
    uint32_t status;
    std::optional<CLogMsg::EReqStatus> verdict;
  } cases[] = {
      {"(DomainManager)", 0x400AF, CLogMsg::FAILED},
      // Core reports a requirement the test never judged as UNTESTED.
      {"(NoSuchManager)", kCoreUserException, CLogMsg::UNTESTED},
      {"", kCoreMissingParameter, CLogMsg::UNTESTED},
      {"(DomainManager, extra)", kCoreTooManyParameters, CLogMsg::UNTESTED},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.params);
    const StationHarness::TestRun run = harness.runTest(kTest, c.params);
    EXPECT_EQ(c.status, run.status);
    EXPECT_EQ(c.verdict, run.primary("OE0214"));
  }

  // The same radio made compliant again passes.
  harness.radio().setFault(fault::kIdentifierNotDmdId, false);
  EXPECT_EQ(0u, harness.runTest(kTest, "(DomainManager)").status);
}

TEST(StationHarnessTest, AnUnknownPluginIsRefusedAndTheRadioLeavesNothing) {
  std::string state;
  {
    StationHarness harness;
    state = harness.radio().stateDirectory();
    EXPECT_THROW(harness.loadPlugin("noSuchPlugin"), std::runtime_error);
  }
  EXPECT_FALSE(std::filesystem::exists(state));
}

// A radio slower than the call time-out of its radio kind: the station never sees the answer, and
// the call is unanswered (TIMEOUT), no verdict; under the operator's time-out the same radio's late
// answer comes and is judged.
TEST(StationHarnessTest, ARadioAnsweringAfterTheCallTimeOutLeavesTheCallUnanswered) {
  StationAcceptance station(kPlugin, {});
  const AcceptanceRow late("Late", kTest, "(DomainManager)", {fault::kIdentifierLate},
                           kCoreSystemException, {{"OE0214", CLogMsg::UNTESTED}},
                           RadioKind::withShortCallTimeout());
  const StationHarness::TestRun unanswered = station.run(late);
  EXPECT_TRUE(unanswered.saw("Caught CORBA SystemException: TIMEOUT"));

  const AcceptanceRow answered("LateAnswered", kTest, "(DomainManager)", {fault::kIdentifierLate},
                               0, {{"OE0214", CLogMsg::PASSED}});
  station.check(answered);
}

}  // namespace
