#pragma once
// The verdict of a check that ran, for the tests that judge a requirement by a comparison of their
// own: PASSED when it held, FAILED when it did not.
#include <string>

#include "CResultsString.h"

inline void reportPrimary(CResultsString& results, const std::string& requirement, bool held) {
  results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, requirement,
                    held ? CLogMsg::PASSED : CLogMsg::FAILED);
}
