/*
 * Repeats one passing verdict as often as its parameters ask, and returns a nonzero status before
 * reporting anything if they can't be read.
 */
#include "TestRegistrar.h"

// Parameters (times, secondary): reports AP0072 that many times, as PRIMARY or SECONDARY PASSED.
class ReportingTest : public CBaseTest {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    uint32_t times = 0;
    bool secondary = false;
    uint32_t status = getIntegerParameter(&times, params);
    // Null goes on to the next parameter of the same text, so the reads must keep this order.
    if (status == 0) status = getBoolParameter(secondary, nullptr);
    if (status != 0) return status;
    if (!checkParameterEnd(nullptr)) return kCoreTooManyParameters;
    for (uint32_t i = 0; i < times; ++i)
      results.ReportReq(secondary ? CLogMsg::SECONDARY_REQUIREMENT : CLogMsg::PRIMARY_REQUIREMENT,
                        "AP0072", CLogMsg::PASSED);
    return 0;
  }
};

// AP0073 is listed but gets no verdict from the run.
static const TestRegistrar<ReportingTest> reg("Reporting Test", {"AP0072", "AP0073"});
