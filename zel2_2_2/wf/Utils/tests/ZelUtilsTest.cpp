// The traces, banners and notices every test's log shares.
#include <gtest/gtest.h>

#include "Core.h"
#include "MessageCapture.h"
#include "wf/Utils/ZelUtils.h"

namespace {

using Line = MessageCapture::Line;

TEST(ZelUtilsTest, TracesBannersAndNotices) {
  MessageCapture capture;
  CResultsString results;
  ZelUtils::traceEntry("f", 11, results);
  ZelUtils::traceExit("f", 12, results);
  ZelUtils::traceEntering("ZelUtils::isComponentSCACompliant", "src/ZelUtils.cpp", 30, results);
  ZelUtils::traceExiting("ZelUtils::isComponentSCACompliant", "src/ZelUtils.cpp", 31, results);
  ZelUtils::printTestBanner("", "", "", "", results);
  ZelUtils::printTestBanner("Start", "File Test", "1.0.0", "June, 2008", results);
  ZelUtils::printManualTestNotice("Radio Reset", results);
  const std::string rule(42, '-');
  const std::string notice(60, '-');
  EXPECT_EQ(
      capture.lines(),
      (std::vector<Line>{{CLogMsg::DBG, ">>> f @ 11----"},
                         {CLogMsg::DBG, "<<< f @ 12----"},
                         {CLogMsg::DBG, "-> Entering ZelUtils::isComponentSCACompliant"},
                         {CLogMsg::DBG, "   src/ZelUtils.cpp @ 30 ----"},
                         {CLogMsg::DBG, "<- Exiting ZelUtils::isComponentSCACompliant"},
                         {CLogMsg::DBG, "   src/ZelUtils.cpp @ 31 ----"},
                         {CLogMsg::INF, ""},
                         {CLogMsg::INF, rule},
                         {CLogMsg::INF, " SCA  Version  "},
                         {CLogMsg::INF, rule},
                         {CLogMsg::INF, ""},
                         {CLogMsg::INF, rule},
                         {CLogMsg::INF, "Start SCA File Test Version 1.0.0 June, 2008"},
                         {CLogMsg::INF, rule},
                         {CLogMsg::WRN, notice},
                         {CLogMsg::WRN, "Manual test steps must be performed for Radio Reset"},
                         {CLogMsg::WRN, notice}}));
}

}  // namespace
