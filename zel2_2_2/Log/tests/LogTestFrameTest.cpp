// The log tests' common parameters: the four service names and the delay, each missing field named
// in the form the test reads them, and fields beyond the last refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreStatusCodes.h"
#include "Log/LogTestFrame.h"
#include "MessageCapture.h"
#include "RadioCalls.h"
#include "Utils/CommunicationWatch.h"

namespace {

// Lifts the frame's parameter and verdict steps to public so that the tests can call them one at a
// time; RunTest is a stub because no test here goes through it.
class FrameTest : public LogTestFrame {
 public:
  uint32_t RunTest(char*, CResultsString&) override { return 0; }
  using LogTestFrame::beginCheck;
  using LogTestFrame::beginRun;
  using LogTestFrame::judgeStoppingRefusal;
  using LogTestFrame::readLogParameters;
  using LogTestFrame::reportCheck;
  // Sets the frame's flag directly, so the verdict rows need no log to connect to.
  void logFound() { adminReady = true; }
};

// A call of the log's as the interceptor and the exception ladder see it.
void logCall(const char* operation, bool refused) {
  // The call is noted before its exception, so the refusal has a sent call to belong to.
  RadioCalls::noteSent("IDL:CosLwLog/Log:1.0", operation);
  if (!refused) return;
  try {
    // A real throw is needed: noteRaised takes no argument and is called while the exception is
    // still being handled.
    throw CORBA::BAD_PARAM();
  } catch (...) {
    CommunicationWatch::noteRaised();
  }
}

// Each field gets a text of its own, so an error line shows which field it was raised for.
const LogParameterLines lines(LogParameterLines::Missing missing) {
  return {"log\n", "admin\n", "producer\n", "consumer\n", "delay\n", "extra\n", missing};
}

TEST(LogTestFrameTest, TheCommonParametersAreReadInOrder) {
  FrameTest test;
  CResultsString results;
  // Held in a std::string because the reader is handed a writable buffer through data().
  std::string params = "(Log, Empty Param, Producer, Empty Param, 7)";
  LogParameters read;
  ASSERT_EQ(0u, test.readLogParameters(params.data(), lines(LogParameterLines::Missing::eachLine),
                                       read, results));
  EXPECT_EQ("Log", read.log);
  // The placeholder comes back as written; it is not turned into an empty name.
  EXPECT_EQ("Empty Param", read.admin);
  EXPECT_EQ("Producer", read.producer);
  EXPECT_EQ("Empty Param", read.consumer);
  EXPECT_EQ(7u, read.delay);
}

TEST(LogTestFrameTest, AMissingFieldIsNamedAsTheTestReadsItAndMoreFieldsAreRefused) {
  using Missing = LogParameterLines::Missing;
  // With two of five fields given, eachLine names the other three. With three given, namesFirst
  // names consumer and delay, while stopAtOnce ends at consumer.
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
      // The results object ends with this block, before the captured lines are read.
      CResultsString results;
      EXPECT_EQ(row.status,
                test.readLogParameters(params.data(), lines(row.missing), read, results));
    }
    std::vector<std::string> errors;
    for (const auto& line : capture.lines())
      if (line.level == CLogMsg::ERR) errors.push_back(line.text);
    // Compares whole lists, so an extra line or a changed order fails too.
    EXPECT_EQ(row.errors, errors);
  }
}

TEST(LogTestFrameTest, ACheckThatStoppedAtARefusedSupportingCallFailsThatOperationAlone) {
  // The 1 is expected in every row that charges the mark, though each row makes the call anew: the
  // numbering must start over with beginTest.
  const RadioCall mark{"CosLwLog::Log", "get_record_id_from_time", 1};
  const struct {
    const char* name;
    bool markRefused;
    bool countAfter;       // a count the log answered follows the mark
    const char* judged;    // a verdict the check gave on its calls before it stopped
    uint32_t status;
    // True only where the mark was refused, no verdict was given and the status is not 0; changing
    // any one of these leaves the operation uncharged.
    bool secondary;
  } rows[] = {
      {"stopped at the refused mark", true, false, nullptr, 0x30009, true},
      {"a read answered after it", true, true, nullptr, 0x30009, true},
      {"the check failed on it already", true, false, "failed", 0x30009, false},
      {"an allowed refusal passed", true, false, "passed", 0x30009, false},
      {"the test ended well", true, false, nullptr, 0, false},
      {"nothing refused", false, false, nullptr, 0x30009, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    RadioCalls::beginTest();
    MessageCapture capture;
    FrameTest test;
    test.logFound();
    {
      CResultsString results;
      // The run and the check are opened before the calls, so that the calls fall within the check
      // being judged.
      test.beginRun();
      test.beginCheck();
      logCall("write_record", false);
      logCall("get_record_id_from_time", row.markRefused);
      if (row.countAfter) logCall("get_n_records", false);
      // Reported before the stopping refusal is judged, since a verdict already given, passed or
      // failed, must keep the secondary one away.
      if (row.judged)
        test.reportCheck("OE0700-C231", std::string(row.judged) == "passed", row.status, results);
      test.judgeStoppingRefusal(row.status, results);
    }
    std::vector<MessageCapture::Verdict> secondaries;
    // Leaves out the OE0700-C231 verdict that reportCheck may have given.
    for (const auto& verdict : capture.verdicts())
      if (verdict.type == CLogMsg::SECONDARY_REQUIREMENT) secondaries.push_back(verdict);
    if (!row.secondary) {
      EXPECT_TRUE(secondaries.empty());
      continue;
    }
    ASSERT_EQ(1u, secondaries.size());
    EXPECT_EQ("OE0700-C201", secondaries[0].requirement);
    EXPECT_EQ(CLogMsg::FAILED, secondaries[0].status);
    // The basis is the refused call alone, without the write before it or the count answered after
    // it.
    EXPECT_EQ(std::vector<RadioCall>{mark}, secondaries[0].basis.calls);
  }
}

}  // namespace
