/*
 * addReqTestPair fills two maps at once, one from requirement to tests and one from test to
 * requirements with a usage count per entry, and these tests check how the two differ. The
 * requirement map orders its keys as compareNames does, with digit runs taken by value, while the
 * test map compares plain text. Both maps outlive a single test, so the Maps fixture empties them
 * before each one. A walk starts with a reset call and then repeats the matching "next" call until
 * it returns false.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Core.h"

namespace {
// Reduces a comparison result to -1, 0 or 1, so the tests rely on its sign and not on its size.
int sign(int value) { return value < 0 ? -1 : value > 0 ? 1 : 0; }

struct NameCase {
  const char* a;
  const char* b;
  int order;
};

void PrintTo(const NameCase& c, std::ostream* out) { *out << c.a << " vs " << c.b; }

class NameOrder : public ::testing::TestWithParam<NameCase> {};

// Swapping the names must flip the sign and leave 0 at 0, which an ordered map needs from its
// comparison.
TEST_P(NameOrder, ComparesBothWays) {
  const NameCase& c = GetParam();
  EXPECT_EQ(sign(compareNames(c.a, c.b)), c.order);
  EXPECT_EQ(sign(compareNames(c.b, c.a)), -c.order);
}

// In OE0431 against OE431A both digit runs are 431, so the name that ends first comes first.
// AP0072 precedes OE0001 because the letters decide before the numbers are reached. Case matters:
// "b" sorts after "B". The 21-digit runs would overflow a 64-bit integer.
INSTANTIATE_TEST_SUITE_P(
    Names, NameOrder,
    ::testing::Values(NameCase{"AP9", "AP10", -1}, NameCase{"AP7", "AP007", 0},
                      NameCase{"OE0431", "OE431A", -1}, NameCase{"AP0072", "OE0001", -1},
                      NameCase{"ab10", "ab9", -1}, NameCase{"", "A", -1}, NameCase{"", "", 0},
                      NameCase{".AP2", ".AP10", -1}, NameCase{".b", "a", -1},
                      NameCase{"A1B2", "A1B10", -1}, NameCase{"A1b", "A1B", 1},
                      NameCase{"AB1", "A1", 1},
                      // Digit runs longer than any integer still compare by value.
                      NameCase{"AP123456789012345678901", "AP123456789012345678902", -1},
                      NameCase{"AP0000000000000000000000001", "AP1", 0}));

class Maps : public ::testing::Test {
 protected:
  // Both calls are needed, as each empties one map and leaves the other alone.
  void SetUp() override {
    reqTestClear();
    clearReqTestNames();
  }
};

TEST_F(Maps, DuplicatePairsAreKeptAndOnlyTheFirstEntryCounts) {
  addReqTestPair("AP0072", "T");
  addReqTestPair("AP0072", "T");
  ASSERT_EQ(reqTestGetNumTestNames("AP0072"), 2);
  ASSERT_EQ(testReqGetNumReqNames("T"), 2);
  // Two equal entries exist, and the increment stops at the first: index 0 goes to 1 and index 1
  // stays at 0.
  EXPECT_TRUE(testReqIncrUsageByName("T", "AP0072"));
  std::string requirement;
  int usage = -1;
  ASSERT_TRUE(testReqGetUsageByIndex("T", 0, requirement, usage));
  EXPECT_EQ(usage, 1);
  ASSERT_TRUE(testReqGetUsageByIndex("T", 1, requirement, usage));
  EXPECT_EQ(usage, 0);
}

TEST_F(Maps, LeadingZerosMakeOneRequirementKey) {
  addReqTestPair("AP7", "T1");
  addReqTestPair("AP007", "T2");
  // AP7 and AP007 compare equal, so the second pair joins the first key, and T2 becomes its test
  // at index 1.
  EXPECT_EQ(reqTestGetCount(), 1);
  std::string test;
  ASSERT_TRUE(reqTestGetTestName("AP7", 1, test));
  EXPECT_EQ(test, "T2");
  // The test map compares plainly: its entries keep their own spelling.
  int usage = -1;
  EXPECT_FALSE(testReqGetUsageByName("T2", "AP7", usage));
  EXPECT_TRUE(testReqGetUsageByName("T2", "AP007", usage));
}

struct IncrementCase {
  const char* text;
  bool result;
  int usage72, usage73;
};

void PrintTo(const IncrementCase& c, std::ostream* out) { *out << "\"" << c.text << "\""; }

// Maps already derives from ::testing::Test, so the parameter comes from WithParamInterface.
// TestWithParam would bring in a second Test base.
class Increments : public Maps, public ::testing::WithParamInterface<IncrementCase> {};

// The text is split at commas and each piece is looked up by itself. The result is true when every
// piece matched, but matching pieces are counted even when it is false.
TEST_P(Increments, CountEveryMatchingPiece) {
  const IncrementCase& c = GetParam();
  addReqTestPair("AP0072", "T");
  addReqTestPair("AP0073", "T");
  EXPECT_EQ(testReqIncrUsageByName("T", c.text), c.result);
  int usage = -1;
  testReqGetUsageByName("T", "AP0072", usage);
  EXPECT_EQ(usage, c.usage72);
  testReqGetUsageByName("T", "AP0073", usage);
  EXPECT_EQ(usage, c.usage73);
}

// "AP0072," ends in an empty piece that matches nothing, giving false with AP0072 still raised to
// 1. Blanks and tabs are dropped even inside a name, so " AP00 73\t" counts for AP0073. A name
// given twice counts twice, and lower case does not match.
INSTANTIATE_TEST_SUITE_P(Texts, Increments,
                         ::testing::Values(IncrementCase{"AP0072, AP0073", true, 1, 1},
                                           IncrementCase{"AP0072,OE9999", false, 1, 0},
                                           IncrementCase{" AP00 73\t", true, 0, 1},
                                           IncrementCase{"AP0072,", false, 1, 0},
                                           IncrementCase{"ap0072", false, 0, 0},
                                           IncrementCase{"AP0072,AP0072", true, 2, 0}));

TEST_F(Maps, IncrementForTheCurrentTestAndResets) {
  addReqTestPair("AP1", "A");
  addReqTestPair("AP1", "B");
  // Chooses the test that the "current test" increment below applies to.
  setTestName("A");
  EXPECT_TRUE(testReqIncrUsageForCurrentTest("AP1"));
  EXPECT_FALSE(testReqIncrUsageByName("Unknown", "AP1"));
  EXPECT_TRUE(testReqIncrUsageByIndex("B", 0));
  int a = -1, b = -1;
  testReqGetUsageByName("A", "AP1", a);
  testReqGetUsageByName("B", "AP1", b);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
  // Resets the counts of A alone; B keeps its 1 until everything is reset.
  resetReqUsage("A");
  testReqGetUsageByName("A", "AP1", a);
  testReqGetUsageByName("B", "AP1", b);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
  resetAllReqUsage();
  testReqGetUsageByName("B", "AP1", b);
  EXPECT_EQ(b, 0);
}

TEST_F(Maps, WalksInTheirOwnOrdersAndEndWithoutTouchingTheOutValue) {
  // The pairs go in in an order that neither walk returns. Requirements come out by number as 9,
  // 10, 72, and tests by character as "AP0072", "AP10", "AP9".
  for (const char* r : {"AP10", "AP9", "AP0072"}) addReqTestPair(r, std::string("test ") + r);
  std::vector<std::string> requirements;
  std::string name;
  reqTestResetCurrent();
  while (reqTestGetNext(name)) requirements.push_back(name);
  EXPECT_EQ(requirements, (std::vector<std::string>{"AP9", "AP10", "AP0072"}));
  // name still holds the last requirement, so it is overwritten to show that a finished walk
  // writes nothing.
  name = "unchanged";
  EXPECT_FALSE(reqTestGetNext(name));
  EXPECT_EQ(name, "unchanged");

  std::vector<std::string> tests;
  testReqResetCurrent();
  while (testReqGetNext(name)) tests.push_back(name);
  EXPECT_EQ(tests, (std::vector<std::string>{"test AP0072", "test AP10", "test AP9"}));
  // The check looks for test names: "AP9" is a known requirement here and is still not found.
  EXPECT_TRUE(reqTestNameCheck("test AP9"));
  EXPECT_FALSE(reqTestNameCheck("AP9"));
}

// An unknown name is an ordinary outcome, reported as 0 or false with the text left as it was. A
// known name with an index outside its list, -1 included, throws std::out_of_range instead, so
// callers have to stay below the count.
TEST_F(Maps, UnknownNamesAndIndexesPastTheEnd) {
  addReqTestPair("AP1", "T");
  std::string text = "unchanged";
  int usage = 7;
  EXPECT_EQ(reqTestGetNumTestNames("AP2"), 0);
  EXPECT_EQ(testReqGetNumReqNames("U"), 0);
  EXPECT_FALSE(reqTestGetTestName("AP2", 0, text));
  EXPECT_FALSE(testReqGetUsageByIndex("U", 0, text, usage));
  EXPECT_FALSE(testReqIncrUsageByIndex("U", 0));
  EXPECT_EQ(text, "unchanged");
  EXPECT_THROW(reqTestGetTestName("AP1", 1, text), std::out_of_range);
  EXPECT_THROW(testReqGetUsageByIndex("T", 1, text, usage), std::out_of_range);
  EXPECT_THROW(testReqIncrUsageByIndex("T", -1), std::out_of_range);
}

TEST_F(Maps, ClearsEmptyEachMapAlone) {
  addReqTestPair("AP1", "T");
  // Drops the requirement side alone; T keeps its entry in the other map until clearReqTestNames.
  reqTestClear();
  EXPECT_EQ(reqTestGetCount(), 0);
  EXPECT_EQ(testReqGetCount(), 1);
  clearReqTestNames();
  EXPECT_EQ(testReqGetCount(), 0);
  std::string name;
  reqTestResetCurrent();
  EXPECT_FALSE(reqTestGetNext(name));
}
}  // namespace
