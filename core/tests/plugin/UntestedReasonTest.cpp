#include <string>

#include "TestRegistrar.h"

// Parameter: what the run does to AP0072 in order, U for UNTESTED with the reason "first", u for
// UNTESTED with the reason "second", P for PASSED and s for a SECONDARY UNTESTED with a reason.
// AP0073 is never judged and never given a reason.
class UntestedReasonTest : public CBaseTest {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    std::string sequence;
    if (const uint32_t status = getStringParameter(sequence, params)) return status;
    for (const char given : sequence) {
      if (given == 'P')
        results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, "AP0072", CLogMsg::PASSED);
      else
        results.ReportReq(
            given == 's' ? CLogMsg::SECONDARY_REQUIREMENT : CLogMsg::PRIMARY_REQUIREMENT, "AP0072",
            CLogMsg::UNTESTED, given == 'u' ? "second" : "first");
    }
    return 0;
  }
};

static const TestRegistrar<UntestedReasonTest> reg("Untested Reason Test", {"AP0072", "AP0073"});
