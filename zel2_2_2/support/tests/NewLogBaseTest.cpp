// The log test base's work that needs no log: the test records' log data, and the judgement of a
// retrieval's answer by what was asked of it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/NewLogBase.h"

namespace {

class BareLogTest : public NewLogBase {
 public:
  uint32_t RunTest(char*, CResultsString&) override { return 0; }
};

// The number in a test record's text: the number between its angle brackets.
int numberOf(const std::string& data) {
  const auto open = data.rfind('<');
  return open == std::string::npos ? -1 : std::stoi(data.substr(open + 1));
}

std::string padded(int number) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d", number);
  return text;
}

// The count goes on from whatever other tests of this process numbered before.
TEST(NewLogBaseTest, LogDataIsNumberedAcrossTheProcess) {
  BareLogTest first, second;
  std::string data;
  first.buildLogData(data, 7);
  const int start = numberOf(data);
  ASSERT_GT(start, 0);
  EXPECT_EQ(data, "This is a test message at level USAGE_ERROR<" + padded(start) + ">");
  second.buildLogData(data, 12);
  EXPECT_EQ(data, "This is a test message at level PROGRAMMER_DEBUG12<" + padded(start + 1) + ">");
  while (numberOf(data) < 9999) first.buildLogData(data, 1);
  const int next = numberOf(data) + 1;
  first.buildLogData(data, 1);
  EXPECT_EQ(data, "This is a test message at level SECURITY_ALARM<" + std::to_string(next) + ">");
}

// A retrieval is held to what was asked of it, never to what it answered: as many records as
// asked at most, the first the one asked for when that is known, and ids that rise.
TEST(NewLogBaseTest, RetrievalAnswerIsHeldToWhatWasAsked) {
  struct Case {
    const char* name;
    std::vector<CosLwLog::RecordId> ids;
    CosLwLog::RecordId askedFrom;
    CORBA::ULong asked;
    const char* broken;  // nullptr: a right answer
    NewLogBase::AskedFrom from = NewLogBase::AskedFrom::Record;
  };
  constexpr auto kMayHaveGone = NewLogBase::AskedFrom::RecordOrLater;
  const Case cases[] = {
      {"the records asked for", {7, 8, 9}, 7, 3, nullptr},
      {"fewer than asked", {7, 8}, 7, 200, nullptr},
      {"nothing", {}, 7, 1, nullptr},
      {"the first not known", {9, 12}, 0, 200, nullptr},
      {"more than asked", {7, 8}, 7, 1, "OE0700-C204"},
      {"a first of one more", {8}, 7, 1, "OE0700-C203"},
      {"a first of one less", {6, 7, 8}, 7, 3, "OE0700-C203"},
      {"the first again at the end", {7, 8, 7}, 7, 200, "OE0700-C203"},
      {"one id twice", {7, 8, 8}, 0, 200, "OE0700-C203"},
      {"a walk's batch past a record gone", {9, 12}, 7, 200, nullptr, kMayHaveGone},
      {"a walk's batch from before the id asked", {6, 7}, 7, 200, "OE0700-C203", kMayHaveGone},
      {"a walk's batch out of order", {9, 8}, 7, 200, "OE0700-C203", kMayHaveGone},
  };
  for (const Case& c : cases) {
    CosLwLog::LogRecordSequence records;
    records.length(static_cast<CORBA::ULong>(c.ids.size()));
    for (CORBA::ULong i = 0; i < records.length(); ++i) records[i].id = c.ids[i];
    CResultsString results;
    const char* broken = NewLogBase::retrievalAnswerWrong(records, c.askedFrom, c.asked, results, c.from);
    if (c.broken == nullptr)
      EXPECT_EQ(broken, nullptr) << c.name;
    else
      EXPECT_STREQ(broken, c.broken) << c.name;
  }
}

}  // namespace
