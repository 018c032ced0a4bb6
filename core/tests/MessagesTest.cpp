/*
 * Checks how log messages are worded, numbered and delivered. Most tests build a message through
 * the Core functions and compare its text, switching the time stamp off where an exact match is
 * wanted. The rest look at the sequence counter and at the callbacks for messages and dialogs,
 * which are shared by the process and so have to be put back after use.
 */
#include <gtest/gtest.h>

#include <regex>

#include "Core.h"
#include "MessageCapture.h"

namespace {
class Messages : public ::testing::Test {
 protected:
  // The time stamp switch is static, so a test that turned it off would otherwise change the texts
  // in the tests after it.
  void TearDown() override { CLogMsg::setShowTime(true); }
};

TEST_F(Messages, ResultTextWithAndWithoutTimeStamp) {
  std::unique_ptr<CLogMsg> message(CoreCreateLoggerMsg(CLogMsg::INF, "step one"));
  // The time differs on each run, so only its shape is matched: three pairs of digits and then
  // three digits, separated by colons.
  EXPECT_TRUE(std::regex_match(message->getMsgText(),
                               std::regex(R"(\(\d\d:\d\d:\d\d:\d\d\d\) INF: step one\n)")))
      << message->getMsgText();
  EXPECT_EQ(message->m_testName, "");
  CLogMsg::setShowTime(false);
  EXPECT_EQ(message->getMsgText(), "INF: step one\n");
}

TEST_F(Messages, RequirementText) {
  CLogMsg::setShowTime(false);
  std::unique_ptr<CLogReqMsg> message(
      CoreCreateReqMsg(CLogMsg::SECONDARY_REQUIREMENT, "OE0431", CLogMsg::FAILED));
  EXPECT_EQ(message->m_level, CLogMsg::REQ);
  EXPECT_EQ(message->getMsgText(), "REQ: SECONDARY_REQUIREMENT: OE0431 FAILED\n");
  EXPECT_EQ(getReqMsgText(CLogMsg::PRIMARY_REQUIREMENT, "AP0072, AP0073", CLogMsg::PASSED),
            "REQ: PRIMARY_REQUIREMENT: AP0072, AP0073 PASSED\n");
}

TEST_F(Messages, LevelNames) {
  CLogMsg::setShowTime(false);
  const char* const names[] = {"SYS", "REQ", "FSD", "DBG", "INF", "WRN", "EXP", "ERR"};
  // The level's number is used as the index into names, so the array has to follow the order of
  // the enumeration.
  for (int level = CLogMsg::SYS; level <= CLogMsg::ERR; ++level) {
    CLogResultMsg message(static_cast<CLogMsg::ELevel>(level), "x");
    EXPECT_EQ(message.getMsgText(), std::string(names[level]) + ": x\n");
  }
}

TEST_F(Messages, FirstMessageOfAProcessHasSequenceOne) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process, not a fork of this one
  EXPECT_EXIT(
      {
        CLogResultMsg first(CLogMsg::DBG, "a");
        CLogResultMsg second(CLogMsg::DBG, "b");
        std::exit(first.m_sequenceNumber == 1 && second.m_sequenceNumber == 2 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(Messages, GetReqMsgTextAdvancesOnlyTheCounter) {
  MessageCapture capture;
  // Each temporary message takes a number. If this one gets 7, getReqMsgText uses up 8 and the
  // next message gets 9, which is before + 2.
  const int32_t before = CLogResultMsg(CLogMsg::DBG, "").m_sequenceNumber;
  getReqMsgText(CLogMsg::PRIMARY_REQUIREMENT, "AP1", CLogMsg::PASSED);
  EXPECT_EQ(CLogResultMsg(CLogMsg::DBG, "").m_sequenceNumber, before + 2);
  EXPECT_TRUE(capture.lines().empty());
  EXPECT_TRUE(capture.verdicts().empty());
}

TEST_F(Messages, NoCallbackDeletesTheMessageAndNoDialogReturns) {
  // Under the sanitizer build a message kept alive here would be reported as a leak.
  CoreSetHCICallback(nullptr, nullptr);
  CoreSendMsg(CoreCreateLoggerMsg(CLogMsg::INF, "nobody listens"));
  CoreSetHCIDialogCallback(nullptr, nullptr);
  CoreShowDialog("Caption", "Text");
}

TEST_F(Messages, DialogCallbackGetsBothTextsAndContext) {
  struct Seen {
    std::string caption, text;
    void* context = nullptr;
  } seen;
  CoreSetHCIDialogCallback(
      [](const char* caption, const char* text, void* context) {
        auto* s = static_cast<Seen*>(context);
        s->caption = caption;
        s->text = text;
        s->context = context;
      },
      &seen);
  CoreShowDialog("Power", "Turn the radio off");
  // The context points to a local variable, so the callback is removed before that variable goes
  // out of scope.
  CoreSetHCIDialogCallback(nullptr, nullptr);
  EXPECT_EQ(seen.caption, "Power");
  EXPECT_EQ(seen.text, "Turn the radio off");
  EXPECT_EQ(seen.context, &seen);
}
}  // namespace
