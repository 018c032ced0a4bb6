// The log tests' common parameters: the four service names and the delay, each missing field named
// in the form the test reads them, and fields beyond the last refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreStatusCodes.h"
#include "Log/LogTestFrame.h"
#include "MessageCapture.h"

namespace {

class FrameTest : public LogTestFrame {
 public:
  uint32_t RunTest(char*, CResultsString&) override { return 0; }
  using LogTestFrame::readLogParameters;
};

const LogParameterLines lines(LogParameterLines::Missing missing) {
  return {"log\n", "admin\n", "producer\n", "consumer\n", "delay\n", "extra\n", missing};
}

TEST(LogTestFrameTest, TheCommonParametersAreReadInOrder) {
  FrameTest test;
  CResultsString results;
  std::string params = "(Log, Empty Param, Producer, Empty Param, 7)";
  LogParameters read;
  ASSERT_EQ(0u, test.readLogParameters(params.data(), lines(LogParameterLines::Missing::eachLine),
                                       read, results));
  EXPECT_EQ("Log", read.log);
  EXPECT_EQ("Empty Param", read.admin);
  EXPECT_EQ("Producer", read.producer);
  EXPECT_EQ("Empty Param", read.consumer);
  EXPECT_EQ(7u, read.delay);
}

TEST(LogTestFrameTest, AMissingFieldIsNamedAsTheTestReadsItAndMoreFieldsAreRefused) {
  using Missing = LogParameterLines::Missing;
  const struct {
    const char* params;
    Missing missing;
    uint32_t status;
    std::vector<std::string> errors;
  } rows[] = {
      {"(a, b, c, d, 1, e)", Missing::eachLine, kCoreTooManyParameters, {"extra"}},
      {"(a, b, c, d)", Missing::eachLine, kCoreMissingParameter, {"delay"}},
      {"(a, b)", Missing::eachLine, kCoreMissingParameter, {"producer", "consumer", "delay"}},
      {"(a)", Missing::namesFirst, kCoreMissingParameter, {"admin"}},
      {"(a, b, c)", Missing::namesFirst, kCoreMissingParameter, {"consumer", "delay"}},
      {"(a, b, c)", Missing::stopAtOnce, kCoreMissingParameter, {"consumer"}},
      {"(a, b, c, d, 1)", Missing::stopAtOnce, 0, {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.params);
    MessageCapture capture;
    FrameTest test;
    LogParameters read;
    std::string params = row.params;
    {
      CResultsString results;
      EXPECT_EQ(row.status,
                test.readLogParameters(params.data(), lines(row.missing), read, results));
    }
    std::vector<std::string> errors;
    for (const auto& line : capture.lines())
      if (line.level == CLogMsg::ERR) errors.push_back(line.text);
    EXPECT_EQ(row.errors, errors);
  }
}

}  // namespace
