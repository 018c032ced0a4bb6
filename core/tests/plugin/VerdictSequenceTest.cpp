#include <string>

#include "TestRegistrar.h"

// Parameter: the primary verdicts the run gives AP0072 in order, P for PASSED and F for FAILED;
// a lower-case letter gives the same verdict as a secondary requirement.
class VerdictSequenceTest : public CBaseTest {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    std::string sequence;
    if (const uint32_t status = getStringParameter(sequence, params)) return status;
    for (const char given : sequence) {
      const bool secondary = given == 'p' || given == 'f';
      const bool passed = given == 'P' || given == 'p';
      results.ReportReq(secondary ? CLogMsg::SECONDARY_REQUIREMENT : CLogMsg::PRIMARY_REQUIREMENT,
                        "AP0072", passed ? CLogMsg::PASSED : CLogMsg::FAILED);
    }
    return 0;
  }
};

static const TestRegistrar<VerdictSequenceTest> reg("Verdict Sequence Test", {"AP0072"});
