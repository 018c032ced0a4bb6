#pragma once
// The verdict a primary requirement gets once, at the end of a run, from checks made along the
// way: PASSED only once some check held, and a later check may only make it worse.
#include "CResultsString.h"

class RequirementVerdict {
 public:
  void passed() {
    if (state_ == kNone) state_ = kPassed;
  }
  void failed() { state_ = kFailed; }
  bool isFailed() const { return state_ == kFailed; }
  // Nothing when no check was made: Core then reports the requirement UNTESTED.
  void report(CResultsString& results, const char* requirement) const {
    if (state_ != kNone)
      results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, requirement,
                        state_ == kPassed ? CLogMsg::PASSED : CLogMsg::FAILED);
  }

 private:
  enum { kNone, kPassed, kFailed } state_ = kNone;
};
