#include <string>

#include "TestRegistrar.h"

// Parameter: what the run does to AP0072 in order, U for UNTESTED with the reason "first", u for
// UNTESTED with the reason "second", P for PASSED, F for FAILED and s for a SECONDARY UNTESTED with
// a reason. AP0073 is never judged and never given a reason.
class UntestedReasonTest : public CBaseTest {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    std::string sequence;
    if (const uint32_t status = getStringParameter(sequence, params)) return status;
    for (const char given : sequence) {
      if (given == 'P' || given == 'F')
        results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, "AP0072",
                          given == 'P' ? CLogMsg::PASSED : CLogMsg::FAILED);
      else
        results.ReportReq(
            given == 's' ? CLogMsg::SECONDARY_REQUIREMENT : CLogMsg::PRIMARY_REQUIREMENT, "AP0072",
            CLogMsg::UNTESTED, given == 'u' ? "second" : "first");
    }
    return 0;
  }
};

static const TestRegistrar<UntestedReasonTest> reg("Untested Reason Test", {"AP0072", "AP0073"});
// The same test with AP0072 in its requirement map twice, as a second registration of a name
// leaves it: a verdict counts for the requirement, not for one of its entries.
static const TestRegistrar<UntestedReasonTest> twice("Requirement Listed Twice Test",
                                                     {"AP0072", "AP0073", "AP0072"});
