// How the DomainManager tests judge an answer to a call that must raise one exception: the
// expected exception passes every requirement named; a normal return and another exception fail
// them with the test's own codes; a system exception, such as a lost connection, gives no verdict
// and hands the wrapper's own code on.
#include <gtest/gtest.h>

#include "CoreStatusCodes.h"
#include "DomainManager/DomainManagerStatusTable.h"
#include "DomainManager/TestDomainManager.h"
#include "MessageCapture.h"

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

TEST(RefusalJudgementTest, OnlyTheExpectedExceptionPassesAndOnlyAnAnswerIsJudged) {
  const struct {
    const char* what;
    uint32_t received;
    uint32_t code;
    bool judged;
  } cases[] = {
      {"the exception expected", Codes::kInvalidObjectReference, 0, true},
      {"a normal return", 0, kNotRaised, true},
      {"another exception of the interface", Codes::kRegisterError, kOther, true},
      {"another user exception", kCoreUserException, kOther, true},
      {"a system exception", kCoreSystemException, kCoreSystemException, false},
      {"another CORBA exception", kCoreCorbaException, kCoreCorbaException, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MessageCapture capture;
    CResultsString results;
    EXPECT_EQ(c.code, Judge::judgeRefusal({"R1", "R2"}, Codes::kInvalidObjectReference, c.received,
                                          kNotRaised, kOther, results));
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
