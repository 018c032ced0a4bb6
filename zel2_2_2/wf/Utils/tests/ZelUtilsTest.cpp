// The traces, banners and notices every test's log shares, and the parameter checks, splitting
// and dumps the waveform tests share.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core.h"
#include "LoopbackOrb.h"
#include "MessageCapture.h"
#include "wrappers/UserParamStatusTable.h"
#include "wf/Utils/ZelUtils.h"

namespace {

using Line = MessageCapture::Line;
using Strings = std::vector<std::string>;

// The lines of a capture at one level, the traces left out.
Strings textsAt(const std::vector<Line>& lines, CLogMsg::ELevel level) {
  Strings texts;
  // A call to rfind with position 0 can match only at the very start, so this is a prefix test. It
  // drops ">>> f @ 11----" but keeps "-> Entering ...", whose arrow is shorter, so the
  // traceEntering and traceExiting lines still count as text.
  for (const Line& line : lines)
    if (line.level == level && line.text.rfind(">>> ", 0) != 0 && line.text.rfind("<<< ", 0) != 0)
      texts.push_back(line.text);
  return texts;
}

// The complete capture is compared, so level, wording and order of each line are fixed here; an
// extra line from one of these helpers would fail the test as well.
TEST(ZelUtilsTest, TracesBannersAndNotices) {
  MessageCapture capture;
  CResultsString results;
  ZelUtils::traceEntry("f", 11, results);
  ZelUtils::traceExit("f", 12, results);
  ZelUtils::traceEntering("ZelUtils::isComponentSCACompliant", "src/ZelUtils.cpp", 30, results);
  ZelUtils::traceExiting("ZelUtils::isComponentSCACompliant", "src/ZelUtils.cpp", 31, results);
  // With four empty strings the fixed parts of the banner remain: " SCA ", " Version " and the
  // blank before the date join to " SCA  Version  ", double blanks included. The second call fills
  // the same pattern.
  ZelUtils::printTestBanner("", "", "", "", results);
  ZelUtils::printTestBanner("Start", "File Test", "1.0.0", "June, 2008", results);
  ZelUtils::printManualTestNotice("Radio Reset", results);
  // The two widths differ on purpose of the comparison: the banner is framed by 42 dashes at INF,
  // the manual notice by 60 at WRN.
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

// Mode 0 makes a parameter required and mode 1 makes it optional; mode 2 stands for a choice
// outside these. The marker for a blank parameter is the exact text "Empty Param".
TEST(ZelUtilsTest, RequiredAndOptionalParameters) {
  struct Case {
    const char* parameter;
    int mode;
    uint32_t status;
    bool isEmpty;
    Strings errors;
    Strings debug;
  };
  const Strings notEmpty = {"User parameter: Empty Param, NOT empty. "};
  // The marker gives an error and a status in mode 0, but only a debug line and status 0 in mode
  // 1. In mode 2 the status is kInvalidParamChoice, and the flag and the debug line both report
  // the marker as not empty. "empty param" in lower case counts as an ordinary value, so the match
  // is case-sensitive.
  const Case cases[] = {
      {"Empty Param",
       0,
       UserParamStatusTable::kRequiredParameterBlank,
       true,
       {"Expecting valid parameter string, received Empty parameter "},
       {}},
      {"Empty Param", 1, 0, true, {}, {"Empty parameter as expected "}},
      {"Empty Param", 2, UserParamStatusTable::kInvalidParamChoice, false, {}, notEmpty},
      {"empty param", 0, 0, false, {}, {"User parameter: empty param, NOT empty. "}},
      {"radio", 1, 0, false, {}, {"User parameter: radio, NOT empty. "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.parameter) + " mode " + std::to_string(c.mode));
    MessageCapture capture;
    CResultsString results;
    // Starting from the opposite of the expected flag proves that checkParamEmpty writes it in
    // each case; a call that left it alone would fail the next check but one.
    bool isEmpty = !c.isEmpty;
    EXPECT_EQ(ZelUtils::checkParamEmpty(c.parameter, c.mode, isEmpty, results), c.status);
    EXPECT_EQ(isEmpty, c.isEmpty);
    EXPECT_EQ(textsAt(capture.lines(), CLogMsg::ERR), c.errors);
    EXPECT_EQ(textsAt(capture.lines(), CLogMsg::DBG), c.debug);
  }
  MessageCapture capture;
  CResultsString results;
  EXPECT_EQ(ZelUtils::checkParamNotEmpty("Empty Param", results),
            UserParamStatusTable::kRequiredParameterBlank);
  EXPECT_EQ(ZelUtils::checkParamNotEmpty("empty param", results), 0u);
  // Both calls above share this capture, so the single error belongs to "Empty Param", and "empty
  // param" must have added none.
  EXPECT_EQ(textsAt(capture.lines(), CLogMsg::ERR), Strings{"Empty parameter "});
  EXPECT_EQ(getStatusString(UserParamStatusTable::kRequiredParameterBlank),
            "User left a REQUIRED parameter blank.");
}

TEST(ZelUtilsTest, Tokens) {
  struct Case {
    const char* text;
    const char* delimiters;
    Strings tokens;
  };
  // Leading, trailing and repeated delimiters yield no empty tokens: ",a,,b," gives just "a" and
  // "b", and ",,," gives nothing. A blank splits only when it is among the delimiters, so "a;b c"
  // keeps "b c" whole. With no delimiter the text comes back as one token.
  const Case cases[] = {
      {",a,,b,", ",", {"a", "b"}},
      {"a;b c", ";", {"a", "b c"}},
      {"a; b", "; ", {"a", "b"}},
      {"", ",", {}},
      {",,,", ",", {}},
      {"abc", "", {"abc"}},
  };
  for (const Case& c : cases) {
    // The vector starts with an entry to show that tokenize appends to what the caller already
    // holds instead of clearing it.
    Strings tokens = {"kept"};
    ZelUtils::tokenize(c.text, tokens, c.delimiters);
    Strings expected = {"kept"};
    expected.insert(expected.end(), c.tokens.begin(), c.tokens.end());
    EXPECT_EQ(tokens, expected) << c.text;
  }
}

TEST(ZelUtilsTest, PropertyDumpsNoticesAndVerdicts) {
  LoopbackOrb::instance();  // anys need an ORB
  CF::Properties properties;
  properties.length(2);
  properties[0].id = "NAME";
  properties[0].value <<= "pw";
  properties[1].id = "COUNT";
  // The explicit CORBA::ULong selects the insertion operator and with it the type stored in the
  // any.
  properties[1].value <<= CORBA::ULong(3);
  // Mode 0 prints ids, mode 1 values, and mode 2 both, each id directly before its value. Mode 3
  // prints neither and is no error.
  const struct {
    int mode;
    Strings lines;
  } dumps[] = {
      {0, {"==>id: NAME", "==>id: COUNT"}},
      {1, {"==>value: pw", "==>value: 3"}},
      {2, {"==>id: NAME", "==>value: pw", "==>id: COUNT", "==>value: 3"}},
      {3, {}},
  };
  for (const auto& dump : dumps) {
    MessageCapture capture;
    CResultsString results;
    ZelUtils::dumpProperties(properties, dump.mode, results);
    EXPECT_EQ(textsAt(capture.lines(), CLogMsg::INF), dump.lines) << dump.mode;
    // The total spans all levels, so nothing beyond the expected lines and the entry and exit
    // traces may appear; for mode 3 that means exactly two lines.
    EXPECT_EQ(capture.lines().size(), dump.lines.size() + 2) << "and the two traces";
  }
  MessageCapture capture;
  CResultsString results;
  ZelUtils::dumpProperties(CF::Properties(), 0, results);
  ZelUtils::printApplicationShutdownNotice(results);
  // One capture serves both calls. Their levels keep them apart: the message for the empty
  // sequence is at INF, the shutdown notice at WRN, with a rule of 48 dashes above and 49 below.
  EXPECT_EQ(textsAt(capture.lines(), CLogMsg::INF), Strings{"Property Sequence is empty"});
  EXPECT_EQ(textsAt(capture.lines(), CLogMsg::WRN),
            (Strings{"", "", "", std::string(48, '-'), "", "------<Application SHUTDOWN.>-----", "",
                     "Application MUST be restarted prior to starting next test.", "",
                     std::string(49, '-'), "", ""}));

  // Without this clear, the lines of the dump and the shutdown notice would still be in the
  // capture when the error and debug lines are checked below.
  capture.clear();
  // The status passes through unchanged, so a caller can report and return in one step; 0 records
  // PASSED, and the nonzero 0x90004 records FAILED.
  EXPECT_EQ(ZelUtils::reportRequirement(0x90004, "AP0072", results), 0x90004u);
  EXPECT_EQ(ZelUtils::reportRequirement(0, "AP0073", results), 0u);
  EXPECT_EQ(capture.verdicts(), (std::vector<MessageCapture::Verdict>{
                                    {CLogMsg::PRIMARY_REQUIREMENT, "AP0072", CLogMsg::FAILED},
                                    {CLogMsg::PRIMARY_REQUIREMENT, "AP0073", CLogMsg::PASSED}}));
  // A nonzero status writes the caller's text as an error. With 0 the text is ignored and a fixed
  // debug line appears, which is why the second text is "unused".
  ZelUtils::checkInputParameter(0x10009, "The application name is missing.", results);
  ZelUtils::checkInputParameter(0, "unused", results);
  EXPECT_EQ(textsAt(capture.lines(), CLogMsg::ERR), Strings{"The application name is missing."});
  EXPECT_EQ(textsAt(capture.lines(), CLogMsg::DBG), Strings{"Input parameter is ok."});
}

}  // namespace
