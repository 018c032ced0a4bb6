// Judging a component's runTest answer against its PRF's result values, compared in the PRF's
// type, and gathering its test data from more than one file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CResultsString.h"
#include "LoopbackOrb.h"
#include "MessageCapture.h"
#include "wf/ComponentRunTest/CRTUtilities.h"

namespace {

SimpleElement element(const char* type, std::vector<std::string> values, const char* low = "",
                      const char* high = "", const char* id = "R") {
  SimpleElement e;
  e.id = id;
  e.type = type;
  e.values = std::move(values);
  e.rangeMin = low;
  e.rangeMax = high;
  return e;
}

template <class T>
CORBA::Any any(T value) {
  CORBA::Any a;
  a <<= value;
  return a;
}

TEST(CRTUtilitiesTest, AResultIsComparedInItsPrfType) {
  LoopbackOrb::instance();  // an any of a char needs the ORB's code sets
  CORBA::Any yes;
  yes <<= CORBA::Any::from_boolean(true);
  CORBA::Any octet;
  octet <<= CORBA::Any::from_octet(7);
  CORBA::Any letter;
  letter <<= CORBA::Any::from_char('b');
  CORBA::Any edge;
  edge <<= CORBA::Any::from_char('a');
  CORBA::Any nilObject;
  nilObject <<= CORBA::Object::_nil();
  struct Case {
    const char* name;
    SimpleElement expected;
    CORBA::Any value;
    bool passes;
  };
  const Case cases[] = {
      {"short equal to its value", element("short", {"10"}, "0", "5"), any(CORBA::Short(10)), true},
      {"short inside its range", element("short", {"10"}, "0", "5"), any(CORBA::Short(3)), true},
      {"short outside both", element("short", {"10"}, "0", "5"), any(CORBA::Short(7)), false},
      {"only a minimum", element("long", {}, "-3"), any(CORBA::Long(-3)), true},
      {"only a maximum", element("long", {}, "", "4"), any(CORBA::Long(5)), false},
      {"leading zero is decimal", element("ushort", {"010"}), any(CORBA::UShort(10)), true},
      {"0x is hexadecimal", element("ulong", {"0x10"}), any(CORBA::ULong(16)), true},
      {"an unsigned long of another any type", element("ulong", {"1"}), any(CORBA::Long(1)), false},
      {"float compared as float", element("float", {"0.1"}), any(CORBA::Float(0.1f)), true},
      {"double equal", element("double", {"0.1"}), any(CORBA::Double(0.1)), true},
      {"double out of range", element("double", {}, "-1.5", "1.5"), any(CORBA::Double(1.6)), false},
      {"boolean in capitals", element("boolean", {"TRUE"}), yes, true},
      {"boolean the other way", element("boolean", {"false"}), yes, false},
      {"octet as a number", element("octet", {"7"}), octet, true},
      {"char strictly inside", element("char", {}, "a", "z"), letter, true},
      {"char on a bound", element("char", {}, "a", "z"), edge, false},
      {"string exact", element("string", {"Pseudo"}), any("Pseudo"), true},
      {"string otherwise", element("string", {"Pseudo"}), any("pseudo"), false},
      {"nil objref", element("objref", {}), nilObject, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CRTUtilities::checkResultValue(c.value, c.expected), c.passes) << c.name;
}

TEST(CRTUtilitiesTest, EveryExpectedResultMustComeBackOnceAndNoOtherOne) {
  CResultsString results;
  const std::vector<SimpleElement> expected = {element("long", {"7"}, "", "", "A"),
                                               element("float", {"0.25"}, "", "", "B")};
  CF::Properties both;
  both.length(2);
  both[0].id = "A";
  both[0].value <<= CORBA::Long(7);
  both[1].id = "B";
  both[1].value <<= CORBA::Float(0.25f);
  EXPECT_TRUE(CRTUtilities::matchResultProperties(both, expected, results));

  CF::Properties one = both;
  one.length(1);
  EXPECT_FALSE(CRTUtilities::matchResultProperties(one, expected, results));
  EXPECT_FALSE(CRTUtilities::matchResultProperties(CF::Properties(), expected, results));
  EXPECT_TRUE(CRTUtilities::matchResultProperties(CF::Properties(), {}, results));

  CF::Properties extra = both;
  extra.length(3);
  extra[2].id = "C";
  extra[2].value <<= CORBA::Long(0);
  EXPECT_FALSE(CRTUtilities::matchResultProperties(extra, expected, results));

  CF::Properties wrong = both;
  wrong[0].value <<= CORBA::Long(8);
  EXPECT_FALSE(CRTUtilities::matchResultProperties(wrong, expected, results));

  CF::Properties twice = both;
  twice.length(3);
  twice[2] = both[0];
  EXPECT_FALSE(CRTUtilities::matchResultProperties(twice, expected, results));
}

TEST(CRTUtilitiesTest, AnIdKnownBeforeTheMergeIsNotAddedAgain) {
  CResultsString results;
  std::vector<TestElement> tests(1);
  tests[0].id = "1";
  std::vector<TestElement> read(3);
  read[0].id = "1";
  read[1].id = "2";
  read[2].id = "2";
  CRTUtilities::mergeTestElements(tests, read, results);
  ASSERT_EQ(tests.size(), 3u);
  EXPECT_EQ(tests[1].id, "2");
  EXPECT_EQ(tests[2].id, "2");
}

// A caller that took the tests read so far for all of them would judge a component by part of
// its own definition: the failure comes back, and a warning names the file.
TEST(CRTUtilitiesTest, APropertyFileNotReadIsReportedAndAddsNothing) {
  MessageCapture capture;
  CResultsString results;
  std::vector<TestElement> tests(1);
  tests[0].id = "1";
  EXPECT_NE(0u, CRTUtilities::loadPRFTestElements(tests, "component.prf", results));
  ASSERT_EQ(tests.size(), 1u);
  bool named = false;
  for (const MessageCapture::Line& line : capture.lines())
    named = named || (line.level == CLogMsg::WRN &&
                      line.text.find("component.prf could not be read") != std::string::npos);
  EXPECT_TRUE(named);
}

TEST(CRTUtilitiesTest, TheSelectionKeepsTheNamedComponentsInTheirOrder) {
  CResultsString results;
  const ApplicationInterface application;
  const std::vector<ComponentInfo> all = {ComponentInfo(application, "A", ""),
                                          ComponentInfo(application, "B", ""),
                                          ComponentInfo(application, "C", "")};
  struct Case {
    const char* selection;
    std::vector<std::string> kept;
  };
  const Case cases[] = {{"all", {"A", "B", "C"}}, {"Empty Param", {"A", "B", "C"}},
                        {"", {"A", "B", "C"}},    {"C;;A", {"A", "C"}},
                        {"A; B", {"A"}},          {"D", {}}};
  for (const Case& c : cases) {
    std::vector<ComponentInfo> components = all;
    CRTUtilities::selectComponents(c.selection, components, results);
    std::vector<std::string> kept;
    for (const ComponentInfo& component : components) kept.push_back(component.componentId);
    EXPECT_EQ(kept, c.kept) << c.selection;
  }
}

}  // namespace
