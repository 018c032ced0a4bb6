/*
 * Turns a wrapper's status code and the CommunicationWatch around the call into one of five
 * answers, and the answer into a verdict. Three inner functions pick the verdict's kind, and their
 * public counterparts add the calls the watch saw, so kind and basis are worked out apart; report
 * then sends the result on. The watch must begin before the call it judges and should cover no
 * other, since an exception noted for an earlier call under the same watch could be taken for this
 * one's.
 */
#include "Utils/CallJudgement.h"

namespace CallJudgement {

namespace {

void noAnswer(CResultsString& results) {
  results << CLogMsg::INF << "No verdict: the call did not come back with an answer.\n";
}

}  // namespace

// The order of the tests decides. Code 0 wins over whatever the watch noted on the way; after
// that, silence outranks a refused value, and a refused value outranks an exception. A non-zero
// code with nothing noted means that the call was not made.
Answer answerOf(uint32_t code, const CommunicationWatch& watch) {
  if (code == 0) return Answer::Returned;
  if (watch.unanswered()) return Answer::Unanswered;
  if (watch.refusedOnReceipt()) return Answer::ValueRefused;
  if (watch.raised()) return Answer::Raised;
  return Answer::NotMade;
}

Answer answerOf(const CORBA::Exception& raised) {
  if (CommunicationWatch::isUnanswered(raised)) return Answer::Unanswered;
  if (CommunicationWatch::isRefusedOnReceipt(raised)) return Answer::ValueRefused;
  return Answer::Raised;
}

bool mayHaveRun(uint32_t code, const CommunicationWatch& watch) {
  switch (answerOf(code, watch)) {
    case Answer::Raised:
      // With several exceptions under one watch, a single one completed YES or MAYBE is enough to
      // answer true.
      return !watch.raisedBeforeRunning();
    case Answer::NotMade:
      return false;
    default:
      return true;
  }
}

namespace {

Verdict refusal(uint32_t expected, uint32_t received, const CommunicationWatch& watch,
                CResultsString& results) {
  // The expected code stands for the radio's own exception, whoever caught it.
  if (received == expected && !watch.unanswered()) return Verdict::Passed;
  // A non-zero code equal to expected also gets here when the watch saw silence, and then ends
  // without a verdict.
  switch (answerOf(received, watch)) {
    case Answer::Returned:
    case Answer::Raised:
      return Verdict::Failed;
    case Answer::ValueRefused:
      results << CLogMsg::INF << "No verdict on the exception: its value was refused on receipt.\n";
      return Verdict::None;
    case Answer::Unanswered:
      noAnswer(results);
      return Verdict::None;
    case Answer::NotMade:
      return Verdict::None;
  }
  return Verdict::None;
}

Verdict normalReturn(uint32_t received, const CommunicationWatch& watch,
                     CResultsString& results) {
  switch (answerOf(received, watch)) {
    case Answer::Returned:
      return Verdict::Passed;
    case Answer::Raised:
    case Answer::ValueRefused:
      return Verdict::Failed;
    case Answer::Unanswered:
      noAnswer(results);
      return Verdict::None;
    case Answer::NotMade:
      return Verdict::None;
  }
  return Verdict::None;
}

Verdict value(uint32_t received, const CommunicationWatch& watch, bool held) {
  // Tested before the code, so a refused value fails even if the wrapper returned 0, which
  // answerOf would call Returned.
  if (watch.refusedOnReceipt()) return Verdict::Failed;
  if (answerOf(received, watch) != Answer::Returned) return Verdict::None;
  // held counts only from here on, after a normal return; for other answers its value is ignored.
  return verdictOf(held);
}

}  // namespace

Verdict refusalVerdict(uint32_t expected, uint32_t received, const CommunicationWatch& watch,
                       CResultsString& results) {
  return refusal(expected, received, watch, results).restsOn(watch);
}

Verdict returnVerdict(uint32_t received, const CommunicationWatch& watch, CResultsString& results) {
  return normalReturn(received, watch, results).restsOn(watch);
}

Verdict valueVerdict(uint32_t received, const CommunicationWatch& watch, bool held) {
  return value(received, watch, held).restsOn(watch);
}

void warnPassedOver(CResultsString& results, const std::string& element, const char* read,
                    uint32_t code, const CommunicationWatch& watch) {
  warnPassedOver(results, element, read, answerOf(code, watch));
}

void warnPassedOver(CResultsString& results, const std::string& element, const char* read,
                    Answer answer) {
  if (answer == Answer::Returned || answer == Answer::NotMade) return;
  // Read before WRN is streamed, which replaces the level in force.
  const CLogMsg::ELevel level = results.LogLevel();
  results << CLogMsg::WRN << element << " is passed over: ";
  if (answer == Answer::Unanswered)
    results << "the read of its " << read << " did not come back with an answer.\n";
  else
    results << "the radio answered the read of its " << read << " with an exception.\n";
  results << level;
}

void warnCleanUpFailed(CResultsString& results, const std::string& call, uint32_t code,
                       const CommunicationWatch& watch) {
  const Answer answer = answerOf(code, watch);
  if (answer == Answer::Returned || answer == Answer::NotMade) return;
  const CLogMsg::ELevel level = results.LogLevel();
  results << CLogMsg::WRN << call
          << (answer == Answer::Unanswered ? " did not come back with an answer"
                                           : " was answered with an exception")
          << ": the radio may still hold what it was to undo.\n"
          << level;
}

void report(CResultsString& results, const char* requirement, const Verdict& verdict,
            CLogMsg::EReqType type) {
  // Verdicts compare by kind, so one of kind None that already names calls stops here too.
  if (verdict == Verdict::None) return;
  results.ReportReq(type, requirement,
                    verdict == Verdict::Passed ? CLogMsg::PASSED : CLogMsg::FAILED,
                    verdict.basis());
}

}  // namespace CallJudgement
