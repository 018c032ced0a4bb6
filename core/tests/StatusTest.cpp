#include <gtest/gtest.h>

#include "Core.h"
#include "MessageCapture.h"

namespace {
struct TextCase {
  uint32_t code;
  const char* text;
};

void PrintTo(const TextCase& c, std::ostream* out) { *out << std::hex << c.code; }

class StatusText : public ::testing::TestWithParam<TextCase> {};

TEST_P(StatusText, OfCode) {
  // getStatusString may be the first use of the table: Core's rows must be there already.
  EXPECT_EQ(getStatusString(GetParam().code), GetParam().text);
  std::string out;
  getStatusString(GetParam().code, out);
  EXPECT_EQ(out, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, StatusText,
    ::testing::Values(
        TextCase{0x0, "SUCCESS"},
        TextCase{0x10009, "An expected test parameter was missing from the test tree."},
        TextCase{0x1000B,
                 "More parameters than expected where passed to the test.  Verify the parameters "
                 "are correct for the test."},
        TextCase{0x10019, "The filename identified in the profile attribute does not exist."},
        TextCase{0x1001A, "Invalid Error Number: 65562"},
        TextCase{0x80000001u, "Invalid Error Number: -2147483647"}));

TEST(Status, DuplicateKeepsTheFirstTextAndSaysSo) {
  ::testing::internal::CaptureStdout();
  CStatus::instance()->add(0x10009, "another text");
  CStatus::instance()->add(0x80000403u, "high module");
  CStatus::instance()->add(0x80000403u, "high module again");
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            "Invalid number 0x00010009\nInvalid number 0x80000403\n");
  EXPECT_EQ(CStatus::instance()->getText(0x10009),
            "An expected test parameter was missing from the test tree.");
  EXPECT_EQ(getStatusString(0x80000403u), "high module");
  EXPECT_EQ(CStatus::m_pInstance, CStatus::instance());
}

TEST(Status, LogLinesAtErrorAndWarning) {
  MessageCapture capture;
  CResultsString results;
  LogErrorMessage(0x10011, results);
  LogWarningMessage(0x1001A, results);
  const std::vector<MessageCapture::Line> expected = {
      {CLogMsg::ERR, "Did not throw an exception when expecting one."},
      {CLogMsg::WRN, "Invalid Error Number: 65562"},
  };
  EXPECT_EQ(capture.lines(), expected);
}
}  // namespace
