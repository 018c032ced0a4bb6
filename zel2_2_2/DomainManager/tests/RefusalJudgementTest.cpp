// How the DomainManager tests judge a call that must raise one exception: the expected exception
// passes every requirement named; a normal return, another user exception or a system exception
// the radio answered with (BAD_PARAM, NO_PERMISSION, OBJECT_NOT_EXIST, BAD_INV_ORDER) fail them
// with the test's own codes; only a call left unanswered (COMM_FAILURE, TRANSIENT, TIMEOUT,
// NO_RESPONSE) gives no verdict and hands the wrapper's own code on. The status code alone cannot
// tell the two kinds of system exception apart: the same code stands for both.
#include <gtest/gtest.h>

#include <functional>

#include "CoreStatusCodes.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "DomainManager/TestDomainManager.h"
#include "MessageCapture.h"
#include "Utils/ExceptionLadder.h"

namespace {

using Codes = DomainManagerStatusTable;
using Verdict = MessageCapture::Verdict;

class Judge : public TestDomainManager {
 public:
  uint32_t RunTest(char*, CResultsString&) override { return 0; }
  using TestDomainManager::judgeRefusal;
};

const uint32_t kNotRaised = 0x40014;
const uint32_t kOther = 0x40015;

template <class E>
std::function<void()> raising() {
  return [] { throw E(); };
}

TEST(RefusalJudgementTest, EveryAnswerIsJudgedAndOnlySilenceIsNot) {
  const struct {
    const char* what;
    std::function<void()> raise;  // empty: nothing raised
    uint32_t received;            // the wrapper's code
    uint32_t code;                // what the judgement returns
    bool judged;
  } cases[] = {
      {"the exception expected", [] { throw CF::InvalidObjectReference("nil"); },
       Codes::kInvalidObjectReference, 0, true},
      {"a normal return", nullptr, 0, kNotRaised, true},
      {"another exception of the interface", [] { throw CF::DomainManager::RegisterError(); },
       Codes::kRegisterError, kOther, true},
      {"another user exception", [] { throw CF::InvalidProfile(); }, kCoreUserException, kOther,
       true},
      {"BAD_PARAM", raising<CORBA::BAD_PARAM>(), kCoreSystemException, kOther, true},
      {"NO_PERMISSION", raising<CORBA::NO_PERMISSION>(), kCoreSystemException, kOther, true},
      {"OBJECT_NOT_EXIST", raising<CORBA::OBJECT_NOT_EXIST>(), kCoreSystemException, kOther, true},
      {"BAD_INV_ORDER", raising<CORBA::BAD_INV_ORDER>(), kCoreSystemException, kOther, true},
      {"COMM_FAILURE", raising<CORBA::COMM_FAILURE>(), kCoreSystemException, kCoreSystemException,
       false},
      {"TRANSIENT", raising<CORBA::TRANSIENT>(), kCoreSystemException, kCoreSystemException, false},
      {"TIMEOUT", raising<CORBA::TIMEOUT>(), kCoreSystemException, kCoreSystemException, false},
      {"NO_RESPONSE", raising<CORBA::NO_RESPONSE>(), kCoreSystemException, kCoreSystemException,
       false},
      {"a call never made", nullptr, kCoreCorbaException, kCoreCorbaException, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MessageCapture capture;
    CResultsString results;
    const CommunicationWatch watch;
    if (c.raise) {
      try {
        c.raise();
      } catch (...) {
        ExceptionLadder::handleCurrentException(results);
      }
    }
    EXPECT_EQ(c.code, Judge::judgeRefusal({"R1", "R2"}, Codes::kInvalidObjectReference, c.received,
                                          watch, kNotRaised, kOther, results));
    const auto verdicts = capture.take().verdicts;
    if (!c.judged) {
      EXPECT_TRUE(verdicts.empty());
      continue;
    }
    const CLogMsg::EReqStatus status = c.code == 0 ? CLogMsg::PASSED : CLogMsg::FAILED;
    EXPECT_EQ(verdicts, (std::vector<Verdict>{{CLogMsg::PRIMARY_REQUIREMENT, "R1", status},
                                              {CLogMsg::PRIMARY_REQUIREMENT, "R2", status}}));
  }
}

}  // namespace
