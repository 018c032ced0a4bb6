// The log test base's text work, which needs no log: the test records' log data.
#include <gtest/gtest.h>

#include "Log/NewLogBase.h"

namespace {

class BareLogTest : public NewLogBase {
 public:
  uint32_t RunTest(char*, CResultsString&) override { return 0; }
};

TEST(NewLogBaseTest, LogDataIsNumberedAcrossTheProcess) {
  BareLogTest first, second;
  std::string data;
  first.buildLogData(data, 7);
  EXPECT_EQ(data, "This is a test message at level USAGE_ERROR<0001>");
  second.buildLogData(data, 12);
  EXPECT_EQ(data, "This is a test message at level PROGRAMMER_DEBUG12<0002>");
  for (int i = 3; i < 10000; ++i) first.buildLogData(data, 1);
  first.buildLogData(data, 1);
  EXPECT_EQ(data, "This is a test message at level SECURITY_ALARM<10000>");
}

}  // namespace
