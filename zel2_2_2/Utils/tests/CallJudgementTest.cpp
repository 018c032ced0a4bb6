// The one rule that tells the radio's answer from its silence, and the verdicts a check draws from
// it: every answer is judged, a call that went unanswered or was never made is not.
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "CF.hh"
#include "CoreStatusCodes.h"
#include "MessageCapture.h"
#include "RadioCalls.h"
#include "Utils/CallJudgement.h"
#include "Utils/RefusedStep.h"
#include "Utils/ExceptionLadder.h"
#include "Utils/RequirementVerdict.h"

namespace {

using namespace CallJudgement;

constexpr uint32_t kExpected = 0x40011;   // the user exception the check waits for
constexpr uint32_t kOtherUser = 0x40012;  // another exception of the interface

// A call as a wrapper makes it: the radio's exception goes through the ladder, which gives the
// code; the row's code stands for the wrapper's own table.
uint32_t call(const std::function<void()>& raise, uint32_t code) {
  if (!raise) return code;
  CResultsString results;
  try {
    raise();
  } catch (...) {
    ExceptionLadder::handleCurrentException(results);
  }
  return code;
}

template <class E>
std::function<void()> raising() {
  return [] { throw E(); };
}
std::function<void()> raisingMarshal(CORBA::CompletionStatus completed) {
  return [completed] { throw CORBA::MARSHAL(0, completed); };
}

struct Row {
  const char* what;
  std::function<void()> raise;  // empty: nothing raised
  uint32_t code;                // what the wrapper returned
  Answer answer;
  Verdict refusal;  // on a check that the call raises kExpected
  Verdict ret;      // on a check that the call returns
  bool ran;         // the radio may have carried out the operation
};

template <class E>
std::function<void()> raisingCompleted(CORBA::CompletionStatus completed) {
  return [completed] { throw E(0, completed); };
}

const Row kRows[] = {
    {"a normal return", nullptr, 0, Answer::Returned, Verdict::Failed, Verdict::Passed, true},
    {"the exception expected", [] { throw CF::InvalidObjectReference("ref"); }, kExpected, Answer::Raised,
     Verdict::Passed, Verdict::Failed, false},
    {"another user exception", [] { throw CF::InvalidObjectReference("ref"); }, kOtherUser, Answer::Raised,
     Verdict::Failed, Verdict::Failed, false},
    {"BAD_PARAM", raising<CORBA::BAD_PARAM>(), kCoreSystemException, Answer::Raised,
     Verdict::Failed, Verdict::Failed, false},
    {"NO_PERMISSION", raising<CORBA::NO_PERMISSION>(), kCoreSystemException, Answer::Raised,
     Verdict::Failed, Verdict::Failed, false},
    {"OBJECT_NOT_EXIST", raising<CORBA::OBJECT_NOT_EXIST>(), kCoreSystemException,
     Answer::Raised, Verdict::Failed, Verdict::Failed, false},
    {"BAD_INV_ORDER", raising<CORBA::BAD_INV_ORDER>(), kCoreSystemException, Answer::Raised,
     Verdict::Failed, Verdict::Failed, false},
    {"the radio's ORB could not read our request", raisingMarshal(CORBA::COMPLETED_NO),
     kCoreSystemException, Answer::Raised, Verdict::Failed, Verdict::Failed, false},
    {"a value refused on receipt", raisingMarshal(CORBA::COMPLETED_YES), kCoreSystemException,
     Answer::ValueRefused, Verdict::None, Verdict::Failed, true},
    {"COMM_FAILURE", raising<CORBA::COMM_FAILURE>(), kCoreSystemException, Answer::Unanswered,
     Verdict::None, Verdict::None, true},
    {"TRANSIENT", raising<CORBA::TRANSIENT>(), kCoreSystemException, Answer::Unanswered,
     Verdict::None, Verdict::None, true},
    {"TIMEOUT", raising<CORBA::TIMEOUT>(), kCoreSystemException, Answer::Unanswered,
     Verdict::None, Verdict::None, true},
    {"NO_RESPONSE", raising<CORBA::NO_RESPONSE>(), kCoreSystemException, Answer::Unanswered,
     Verdict::None, Verdict::None, true},
    {"a wrapper not ready", nullptr, 0x3004E, Answer::NotMade, Verdict::None, Verdict::None, false},
    {"NO_RESOURCES completed YES", raisingCompleted<CORBA::NO_RESOURCES>(CORBA::COMPLETED_YES),
     kCoreSystemException, Answer::Raised, Verdict::Failed, Verdict::Failed, true},
    {"NO_MEMORY completed MAYBE", raisingCompleted<CORBA::NO_MEMORY>(CORBA::COMPLETED_MAYBE),
     kCoreSystemException, Answer::Raised, Verdict::Failed, Verdict::Failed, true},
};

TEST(CallJudgementTest, EveryAnswerIsJudgedAndNoSilence) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.what);
    CResultsString results;
    const CommunicationWatch watch;
    const uint32_t code = call(row.raise, row.code);
    EXPECT_EQ(answerOf(code, watch), row.answer);
    EXPECT_EQ(refusalVerdict(kExpected, code, watch, results), row.refusal);
    EXPECT_EQ(returnVerdict(code, watch, results), row.ret);
    EXPECT_EQ(mayHaveRun(code, watch), row.ran);
  }
}

// A lookup that passes over an element warns of every read the radio refused or left unanswered,
// and never calls a refusal silence.
TEST(CallJudgementTest, ALookupWarnsOfTheReadsItPassesOver) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.what);
    MessageCapture capture;
    {
      CResultsString results;
      results << CLogMsg::DBG;
      const CommunicationWatch watch;
      const uint32_t code = call(row.raise, row.code);
      warnPassedOver(results, "Entry 2 of 3", "identifier", code, watch);
      results << "next\n";
    }
    const auto lines = capture.lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().level, CLogMsg::DBG);
    std::vector<std::string> warnings;
    for (const auto& line : lines)
      if (line.level == CLogMsg::WRN) warnings.push_back(line.text);
    if (row.answer == Answer::Returned || row.answer == Answer::NotMade)
      EXPECT_TRUE(warnings.empty());
    else if (row.answer == Answer::Unanswered)
      EXPECT_EQ(warnings, std::vector<std::string>{"Entry 2 of 3 is passed over: the read of its "
                                                   "identifier did not come back with an answer."});
    else
      EXPECT_EQ(warnings,
                std::vector<std::string>{"Entry 2 of 3 is passed over: the radio answered the read "
                                         "of its identifier with an exception."});
  }
}

// A step that only leads to the check fails its own requirement when, and only when, the radio
// answered it with a refusal: never PASSED for a return, never FAILED for silence.
TEST(CallJudgementTest, ARefusedStepFailsItsOwnRequirementAlone) {
  using V = MessageCapture::Verdict;
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.what);
    MessageCapture capture;
    {
      CResultsString results;
      const CommunicationWatch watch;
      const uint32_t code = call(row.raise, row.code);
      failRefusedStep(results, "R1", code, watch);
    }
    const std::vector<V> expected =
        row.ret == Verdict::Failed
            ? std::vector<V>{{CLogMsg::SECONDARY_REQUIREMENT, "R1", CLogMsg::FAILED}}
            : std::vector<V>{};
    EXPECT_EQ(capture.take().verdicts, expected);
  }
}

TEST(CallJudgementTest, AValueRefusedOnReceiptFailsTheValueAndNothingElse) {
  const struct {
    const char* what;
    std::function<void()> raise;
    uint32_t code;
    bool held;
    Verdict verdict;
  } rows[] = {
      {"a value that holds", nullptr, 0, true, Verdict::Passed},
      {"a wrong value", nullptr, 0, false, Verdict::Failed},
      {"an enum out of range", raisingMarshal(CORBA::COMPLETED_YES), kCoreSystemException, true,
       Verdict::Failed},
      {"unanswered", raising<CORBA::TRANSIENT>(), kCoreSystemException, false, Verdict::None},
      {"another exception", raising<CORBA::BAD_OPERATION>(), kCoreSystemException, false,
       Verdict::None},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    const CommunicationWatch watch;
    const uint32_t code = call(row.raise, row.code);
    EXPECT_EQ(valueVerdict(code, watch, row.held), row.verdict);
  }
}

TEST(CallJudgementTest, OnlyAVerdictIsSent) {
  MessageCapture capture;
  CResultsString results;
  report(results, "R1", Verdict::Passed);
  report(results, "R2", Verdict::None);
  report(results, "R3", Verdict::Failed, CLogMsg::SECONDARY_REQUIREMENT);
  using V = MessageCapture::Verdict;
  EXPECT_EQ(capture.take().verdicts,
            (std::vector<V>{{CLogMsg::PRIMARY_REQUIREMENT, "R1", CLogMsg::PASSED},
                            {CLogMsg::SECONDARY_REQUIREMENT, "R3", CLogMsg::FAILED}}));
}

// A requirement decided by several calls: an answered failure stands whatever follows; a call
// that went unanswered before it leaves no verdict; nothing checked, nothing said.
TEST(CallJudgementTest, ARequirementsVerdictOverItsChecks) {
  const Verdict P = Verdict::Passed, F = Verdict::Failed, N = Verdict::None;
  const struct {
    std::vector<Verdict> checks;  // None: a call that went unanswered
    Verdict verdict;
  } rows[] = {
      {{}, N},         {{P}, P},       {{P, P}, P},    {{F}, F},       {{P, F}, F},
      {{F, P}, F},     {{F, N}, F},    {{P, N}, N},    {{N, P}, N},    {{N, F}, F},
      {{P, N, F}, F},  {{N}, N},
  };
  for (const auto& row : rows) {
    RequirementVerdict verdict;
    for (const Verdict& check : row.checks) verdict.judged(check);
    EXPECT_EQ(verdict.verdict(), row.verdict) << ::testing::PrintToString(row.checks.size());
  }
}

// A verdict names the calls its watch saw this thread send, whatever the judgement made of them;
// a requirement over several checks rests on all of theirs, and the verdict sent carries them.
TEST(CallJudgementTest, AVerdictRestsOnTheCallsItsWatchSaw) {
  RadioCalls::beginTest();
  RadioCalls::noteSent("IDL:CF/FileSystem:1.0", "exists");  // before the watch
  CResultsString results;
  const CommunicationWatch removeWatch;
  RadioCalls::noteSent("IDL:CF/FileSystem:1.0", "remove");
  std::thread([] { RadioCalls::noteSent("IDL:CF/FileSystem:1.0", "remove"); }).join();
  const Verdict refused = refusalVerdict(kExpected, kExpected, removeWatch, results);
  EXPECT_EQ("CF::FileSystem remove #1", refused.basis().text());
  EXPECT_EQ("CF::FileSystem remove #1", returnVerdict(0, removeWatch, results).basis().text());

  const CommunicationWatch readWatch;
  RadioCalls::noteSent("IDL:CF/File:1.0", "read");
  const Verdict read = valueVerdict(0, readWatch, false);
  EXPECT_EQ("CF::File read #1", read.basis().text());
  EXPECT_EQ("no call: computed", verdictOf(true).restsOnNoCall("computed").basis().text());
  // A call the interceptor never saw went to an object of the station's own.
  EXPECT_TRUE(readWatch.reachedRadio());
  const CommunicationWatch ownWatch;
  EXPECT_FALSE(ownWatch.reachedRadio());

  RequirementVerdict requirement;
  requirement.judged(refused);
  requirement.judged(read);
  MessageCapture capture;
  requirement.report(results, "R1");
  const std::vector<MessageCapture::Verdict> sent = capture.take().verdicts;
  ASSERT_EQ(1u, sent.size());
  EXPECT_EQ(CLogMsg::FAILED, sent[0].status);
  EXPECT_EQ("CF::FileSystem remove #1; CF::File read #1", sent[0].basis.text());
}

}  // namespace
