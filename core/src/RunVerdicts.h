#pragma once
// The verdicts given during one run of a test, so that a requirement found FAILED in a run is
// never reported PASSED later in the same run: a later check that held cannot undo a failure an
// earlier one saw. Outside a run (the test manager's own checks, servants between runs) every
// verdict passes.
#include <string>

#include "CLogMsg.h"

namespace RunVerdicts {

void begin();
void end();
// A run from its test's creation to its deletion.
struct Scope {
  Scope() { begin(); }
  ~Scope() { end(); }
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;
};
// Whether the verdict may be sent; records a FAILED, and a primary PASSED or FAILED as judged.
bool admit(CLogMsg::EReqType type, const std::string& requirement, CLogMsg::EReqStatus status);
// Whether the run gave the requirement a primary PASSED or FAILED.
bool judged(const std::string& requirement);
// Why the run gives a requirement no verdict; the first reason given in a run stands.
void noteUntested(const std::string& requirement, const std::string& reason);
// The reason noted in this run, or empty.
std::string untestedReason(const std::string& requirement);

}  // namespace RunVerdicts
