// The values of a simplesequence read as one sequence of the PRF type, where nothing but a valid
// list of the type gives a sequence.
#include <gtest/gtest.h>

#include "LoopbackOrb.h"
#include "XMLUtils/PrfValue.h"

namespace {

class PrfValueTest : public ::testing::Test {
 protected:
  void SetUp() override { LoopbackOrb::instance(); }
};

TEST_F(PrfValueTest, SequenceOfTheTypeOrNothing) {
  CORBA::Any levels;
  ASSERT_TRUE(PrfValue::toSequenceAny("ushort", {"1", "0x3", "9"}, levels));
  // Extraction lends a pointer into the Any, which keeps ownership: it must not be deleted or used
  // after levels is gone.
  const CORBA::UShortSeq* ushorts = nullptr;
  ASSERT_TRUE(levels >>= ushorts);
  ASSERT_EQ(3u, ushorts->length());
  EXPECT_EQ(1, (*ushorts)[0]);
  EXPECT_EQ(3, (*ushorts)[1]);
  EXPECT_EQ(9, (*ushorts)[2]);

  CORBA::Any texts;
  ASSERT_TRUE(PrfValue::toSequenceAny("string", {"a", ""}, texts));
  const CORBA::StringSeq* strings = nullptr;
  ASSERT_TRUE(texts >>= strings);
  ASSERT_EQ(2u, strings->length());
  EXPECT_STREQ("a", (*strings)[0].in());
  EXPECT_STREQ("", (*strings)[1].in());

  CORBA::Any flags;
  ASSERT_TRUE(PrfValue::toSequenceAny("boolean", {"TRUE", "0"}, flags));
  const CORBA::BooleanSeq* booleans = nullptr;
  ASSERT_TRUE(flags >>= booleans);
  ASSERT_EQ(2u, booleans->length());
  EXPECT_TRUE((*booleans)[0]);
  EXPECT_FALSE((*booleans)[1]);

  // An empty list is valid and gives a typed sequence of length 0, not a refusal.
  CORBA::Any none;
  ASSERT_TRUE(PrfValue::toSequenceAny("double", {}, none));
  const CORBA::DoubleSeq* doubles = nullptr;
  ASSERT_TRUE(none >>= doubles);
  EXPECT_EQ(0u, doubles->length());

  // 300 is above the octet maximum of 255, -1 has no unsigned value, and x spoils the list
  // although 1 before it is valid. longlong is refused even with a well-formed number.
  const struct {
    const char* type;
    std::vector<std::string> texts;
  } refused[] = {
      {"ushort", {"1", "x"}}, {"octet", {"300"}},  {"ulong", {"-1"}},
      {"objref", {"IOR:"}},   {"longlong", {"1"}},
  };
  for (const auto& row : refused) {
    SCOPED_TRACE(row.type);
    CORBA::Any untouched;
    // The 7 put in beforehand must survive, which shows that a refusal leaves the Any as it was.
    untouched <<= CORBA::Long(7);
    EXPECT_FALSE(PrfValue::toSequenceAny(row.type, row.texts, untouched));
    CORBA::Long kept = 0;
    EXPECT_TRUE(untouched >>= kept);
    EXPECT_EQ(7, kept);
  }
}

}  // namespace
