#pragma once
// The verdict a requirement gets once, at the end of a run, from the checks made along the way:
//  - PASSED only once some check held and every other check of it was made and held;
//  - FAILED as soon as one answered check failed, and for good: no later check, answered or not,
//    takes it back;
//  - no verdict when no check was made (a failed precondition), or when a call the requirement
//    depends on went unanswered before any check failed: Core then reports it UNTESTED.
// It rests on the calls of every check it was given.
#include "CResultsString.h"
#include "Utils/CallJudgement.h"

class RequirementVerdict {
 public:
  void passed() {
    if (state_ == kNone) state_ = kPassed;
  }
  void failed() { state_ = kFailed; }
  // A call the requirement depends on went unanswered: whatever held so far proves nothing.
  void unanswered() {
    if (state_ != kFailed) state_ = kUnanswered;
  }
  void add(const CallJudgement::Verdict& verdict) {
    if (verdict == CallJudgement::Verdict::Passed) passed();
    if (verdict == CallJudgement::Verdict::Failed) failed();
    basis_.add(verdict.basis());
  }
  // The check held or not; a judgement that gave no verdict counts as an unanswered call.
  void judged(const CallJudgement::Verdict& verdict) {
    if (verdict == CallJudgement::Verdict::None) {
      unanswered();
      basis_.add(verdict.basis());
    } else {
      add(verdict);
    }
  }
  // A check made by hand (passed(), failed()) rests on the calls this thread sent since the watch
  // began.
  void restsOn(const CommunicationWatch& watch) { basis_.add(watch.calls()); }
  void restsOn(const VerdictBasis& calls) { basis_.add(calls); }
  bool isFailed() const { return state_ == kFailed; }
  bool isPassed() const { return state_ == kPassed; }
  CallJudgement::Verdict verdict() const {
    const CallJudgement::Verdict::Kind kind = state_ == kPassed   ? CallJudgement::Verdict::Kind::Passed
                                              : state_ == kFailed ? CallJudgement::Verdict::Kind::Failed
                                                                  : CallJudgement::Verdict::Kind::None;
    return CallJudgement::Verdict(kind, basis_);
  }
  void report(CResultsString& results, const char* requirement,
              CLogMsg::EReqType type = CLogMsg::PRIMARY_REQUIREMENT) const {
    CallJudgement::report(results, requirement, verdict(), type);
  }

 private:
  enum { kNone, kPassed, kFailed, kUnanswered } state_ = kNone;
  VerdictBasis basis_;
};
