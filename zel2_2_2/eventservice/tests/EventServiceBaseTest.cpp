// How the event service tests read the pseudo device's outcome from the test values runTest hands
// back: 0 passes, another value is the device's failure, a value of another type, a missing value
// and a value named twice are failures of the answer itself, each with its code and its SCA81D1
// verdict.
#include <gtest/gtest.h>

#include "LoopbackOrb.h"
#include "MessageCapture.h"
#include "wrappers/PseudoModeStatusTable.h"
#include "eventservice/EventServiceBase.h"
#include "wrappers/EventServiceStatusTable.h"

namespace {

using Codes = EventServiceStatusTable;
using Verdict = MessageCapture::Verdict;

CF::Properties values(const char* id, const CORBA::Any& value) {
  CF::Properties properties;
  properties.length(1);
  properties[0].id = id;
  properties[0].value = value;
  return properties;
}

CORBA::Any ulong(CORBA::ULong value) {
  CORBA::Any any;
  any <<= value;
  return any;
}

// The properties with entry i again at their end.
CF::Properties twice(CF::Properties properties, CORBA::ULong i) {
  const CORBA::ULong n = properties.length();
  properties.length(n + 1);
  properties[n] = properties[i];
  return properties;
}

CF::Properties withReturnValue(CF::Properties properties) {
  const CORBA::ULong n = properties.length();
  properties.length(n + 1);
  properties[n].id = "PD_RUNTEST_RETURN_VALUE";
  properties[n].value = ulong(0);
  return properties;
}

TEST(EventServiceBaseTest, TheReturnValueDecidesAndItsAbsenceIsTheRadiosFailure) {
  // Anys need the ORB, whichever test runs first or alone.
  LoopbackOrb::instance();
  CORBA::Any text;
  text <<= "0";
  const struct {
    const char* what;
    CF::Properties testValues;
    uint32_t code;
    CLogMsg::EReqStatus sca81d1;
  } cases[] = {
      {"0", values("PD_RUNTEST_RETURN_VALUE", ulong(0)), 0, CLogMsg::PASSED},
      {"3", values("PD_RUNTEST_RETURN_VALUE", ulong(3)), Codes::kPseudoDeviceTestFailed,
       CLogMsg::PASSED},
      {"a string", values("PD_RUNTEST_RETURN_VALUE", text),
       PseudoModeStatusTable::kExtractionFailed, CLogMsg::PASSED},
      {"no value", values("PD_OTHER", ulong(0)), Codes::kRunTestValueMissing, CLogMsg::FAILED},
      {"the return value twice", twice(values("PD_RUNTEST_RETURN_VALUE", ulong(0)), 0),
       Codes::kRunTestValueRepeated, CLogMsg::FAILED},
      {"another value twice", twice(withReturnValue(values("PD_OTHER", ulong(1))), 0),
       Codes::kRunTestValueRepeated, CLogMsg::FAILED},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MessageCapture capture;
    CResultsString results;
    EXPECT_EQ(c.code, EventServiceBase::validateTestResults(c.testValues, VerdictBasis(), results));
    EXPECT_EQ(capture.take().verdicts,
              (std::vector<Verdict>{{CLogMsg::SECONDARY_REQUIREMENT, "SCA81D1", c.sca81d1}}));
  }
}

}  // namespace
