// The log test base's text work, which needs no log: the test records' log data.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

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

}  // namespace
