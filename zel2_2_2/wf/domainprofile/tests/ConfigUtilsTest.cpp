// The choice of a configure value a component must visibly apply, the comparison of property
// sets by id, the writeonly scan and the merge of a component's property files, and the selection
// of component ids the operator typed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CResultsString.h"
#include "LoopbackOrb.h"
#include "PiloCommon.h"
#include "XMLUtils/PrfValue.h"
#include "wf/domainprofile/BaseAppUtils.h"
#include "wf/domainprofile/ConfigUtils.h"
#include "wrappers/WaveformDomainStatusTable.h"

namespace {

// Values of every kind travel in anys, which want the ORB.
class OrbEnvironment : public ::testing::Environment {
 public:
  // The call is made for its effect alone. googletest runs SetUp before the first test, so the ORB
  // is up before a test builds an any.
  void SetUp() override { LoopbackOrb::instance(); }
};
// The global exists so that its initializer registers the environment ahead of RUN_ALL_TESTS.
// googletest takes ownership of the pointer, so nothing here may delete it.
const auto* const kOrb = ::testing::AddGlobalTestEnvironment(new OrbEnvironment);

// An empty value leaves `values` empty instead of holding one empty string. Code that reads
// `values[0]`, as the choice test's trace does, therefore needs an element made with a value.
SimpleElement element(std::string id, std::string type, std::string value, std::string min = "",
                      std::string max = "", std::string mode = "readwrite") {
  SimpleElement e;
  e.id = std::move(id);
  e.type = std::move(type);
  if (!value.empty()) e.values.push_back(std::move(value));
  e.rangeMin = std::move(min);
  e.rangeMax = std::move(max);
  e.mode = std::move(mode);
  return e;
}

// The entry is built by the element itself, so its any carries the kind that belongs to the
// element's type. Callers read index 0 directly and rely on the one entry being there.
CF::Properties oneEntry(const SimpleElement& e) {
  CF::Properties properties;
  CResultsString results;
  e.appendToPropertySeq(properties, results);
  return properties;
}

// The element's own value serves as the value the component already holds. `chosen` is turned into
// an any of the same type before comparing, so the kind has to agree as well as the number.
struct ChoiceCase {
  SimpleElement element;
  std::string chosen;  // the new value, as its PRF text
};

// The component holds the PRF value already: the configure must carry another valid value.
TEST(ConfigUtilsTest, ChoosesAValueInRangeThatDiffersFromTheCurrentOne) {
  // Within a range the expected value is the minimum, or the maximum when the current value is the
  // minimum or lies below it: 5 gives 1, while 1 and 0 give 10. Without bounds it is one step up,
  // 7 to 8 or 2.5 to 3.5, and one step down at the top of the type, 255 to 254. Bounds may be
  // hexadecimal: 0x20 is 32, so 32 goes down to 31. The char after Z in ASCII is "[".
  const std::vector<ChoiceCase> cases = {
      {element("l", "long", "5", "1", "10"), "1"},
      {element("l", "long", "1", "1", "10"), "10"},
      {element("l", "long", "0", "1", "10"), "10"},  // below the range: a value inside it
      {element("s", "short", "0", "1", "10"), "10"},
      {element("u", "ulong", "7"), "8"},
      {element("u", "ulong", "32", "", "0x20"), "31"},  // at its only bound: a neighbour
      {element("u", "ulong", "4294967295"), "4294967294"},
      {element("o", "octet", "255"), "254"},
      {element("d", "double", "2.5"), "3.5"},
      {element("b", "boolean", "true"), "false"},
      {element("b", "boolean", "FALSE"), "true"},
      {element("t", "string", "String0"), "String01"},
      {element("c", "char", "Z"), "["},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.element.type + " " + c.element.values[0]);
    CResultsString results;
    // Both sets start out equal, which is the condition that forces a new choice. The element is
    // copied because the call takes a pointer to a mutable one and the cases are const.
    const CF::Properties current = oneEntry(c.element);
    CF::Properties configure = current;
    SimpleElement e = c.element;
    ConfigUtils::chooseConfigureValue(current, configure, &e, 0, 0, results);
    CORBA::Any expected;
    ASSERT_TRUE(PrfValue::toAny(c.element.type, c.chosen, expected));
    // A result of 0 from compareValues stands for equal values here.
    EXPECT_EQ(0u, PiloCommon::instance()->compareValues(expected, configure[0].value, results));
  }
}

// The configure carries 5 and the component holds 7, so applying 5 is already visible and the
// value must stay 5, although 1 and 10 are also in range.
TEST(ConfigUtilsTest, LeavesAValueThatDiffersFromTheCurrentOneAsItIs) {
  CResultsString results;
  SimpleElement e = element("l", "long", "5", "1", "10");
  CF::Properties configure = oneEntry(e);
  CF::Properties current = oneEntry(element("l", "long", "7"));
  ConfigUtils::chooseConfigureValue(current, configure, &e, 0, 0, results);
  CORBA::Long value = 0;
  // The extraction succeeds only if the any still holds a long, so this checks the kind too.
  ASSERT_TRUE(configure[0].value >>= value);
  EXPECT_EQ(5, value);
}

TEST(ConfigUtilsTest, ComparesPropertySetsByIdWithValuesOfTheSameKind) {
  CResultsString results;
  auto set = [](std::vector<std::pair<const char*, CORBA::Any>> entries) {
    CF::Properties properties;
    // A CORBA sequence has to be given its length before its elements are assigned by index.
    properties.length(static_cast<CORBA::ULong>(entries.size()));
    for (CORBA::ULong i = 0; i < entries.size(); ++i) {
      properties[i].id = entries[i].first;
      properties[i].value = entries[i].second;
    }
    return properties;
  };
  CORBA::Any one, two, floatOne, doubleOne;
  // The casts fix the kind each any holds. `floatOne` and `doubleOne` are the same number in
  // different kinds, and the comparison below must tell them apart.
  one <<= static_cast<CORBA::Long>(1);
  two <<= static_cast<CORBA::Long>(2);
  floatOne <<= static_cast<CORBA::Float>(1);
  doubleOne <<= static_cast<CORBA::Double>(1);
  // The order of the entries must not matter: x and y are found in either position.
  EXPECT_TRUE(ConfigUtils::compareProperties(set({{"x", one}, {"y", two}}),
                                             set({{"y", two}, {"x", one}}), results));
  EXPECT_FALSE(ConfigUtils::compareProperties(set({{"x", one}}), set({{"x", two}}), results));
  EXPECT_FALSE(
      ConfigUtils::compareProperties(set({{"x", floatOne}}), set({{"x", doubleOne}}), results));
  EXPECT_FALSE(ConfigUtils::compareProperties(set({{"x", one}}), set({{"z", one}}), results));
  EXPECT_FALSE(
      ConfigUtils::compareProperties(set({{"x", one}}), set({{"x", one}, {"y", two}}), results));
  // Two empty sets count as not equal, so a query that brings back nothing cannot pass as a match.
  EXPECT_FALSE(ConfigUtils::compareProperties(CF::Properties(), CF::Properties(), results));
  // The first id answered twice and the last never, either way round.
  EXPECT_FALSE(ConfigUtils::compareProperties(set({{"x", one}, {"y", two}, {"x", one}}),
                                              set({{"x", one}, {"y", two}, {"z", one}}), results));
  EXPECT_FALSE(ConfigUtils::compareProperties(set({{"x", one}, {"y", two}, {"z", one}}),
                                              set({{"x", one}, {"y", two}, {"x", one}}), results));
  // The first set may hold more ids than the second asks for, here y. Asking for no ids at all
  // gives false, as the next check shows.
  EXPECT_TRUE(ConfigUtils::allPropertyIdsPresent(set({{"y", two}, {"x", one}}), set({{"x", one}}),
                                                 results));
  EXPECT_FALSE(ConfigUtils::allPropertyIdsPresent(set({{"x", one}}), CF::Properties(), results));
  // With a repeated id the first index is returned. An absent id gives -1, since 0 is a valid
  // index.
  EXPECT_EQ(0, ConfigUtils::findPropertyIndex(set({{"x", one}, {"x", two}}), "x"));
  EXPECT_EQ(-1, ConfigUtils::findPropertyIndex(CF::Properties(), "x"));
}

TEST(ConfigUtilsTest, WriteonlyScanKeepsTheReadwriteElements) {
  CResultsString results;
  std::vector<SimpleElement> list = {element("a", "long", "1"),
                                     element("w", "long", "1", "", "", "writeonly"),
                                     element("b", "long", "1")};
  bool found = false;
  // The writeonly element is removed from the list in place, the others keep their order, and the
  // flag tells the caller that one was met.
  EXPECT_EQ(0u, ConfigUtils::checkWriteonlyProperties(&list, &found, results));
  EXPECT_TRUE(found);
  ASSERT_EQ(2u, list.size());
  EXPECT_EQ("a", list[0].id);
  EXPECT_EQ("b", list[1].id);

  std::vector<SimpleElement> writeonly = {element("w", "long", "1", "", "", "writeonly")};
  found = false;
  // With nothing but writeonly elements the scan returns a code and leaves the list as it was, so
  // the one element is still there.
  EXPECT_EQ(0xB0016u, ConfigUtils::checkWriteonlyProperties(&writeonly, &found, results));
  EXPECT_EQ(1u, writeonly.size());

  std::vector<SimpleElement> none;
  // The flag is reset so that a true left by an earlier scan cannot decide this check. An empty
  // list is no error and leaves it false.
  found = false;
  EXPECT_EQ(0u, ConfigUtils::checkWriteonlyProperties(&none, &found, results));
  EXPECT_FALSE(found);
}

TEST(ConfigUtilsTest, NearerPropertyFileWinsForAnId) {
  CResultsString results;
  std::vector<SimpleElement> merged;
  // The second list is the nearer file. Its elements come first, y with 2 and then z, followed by
  // those of the first list whose ids it lacks, here x, so y with 1 is dropped.
  ConfigUtils::mergeSimpleElements({element("x", "long", "1"), element("y", "long", "1")},
                                   {element("y", "long", "2"), element("z", "long", "3")}, &merged,
                                   results);
  ASSERT_EQ(3u, merged.size());
  EXPECT_EQ("y", merged[0].id);
  EXPECT_EQ("2", merged[0].values[0]);
  EXPECT_EQ("z", merged[1].id);
  EXPECT_EQ("x", merged[2].id);
}

TEST(ConfigUtilsTest, ObjrefElementsAndTheirEntriesAreLeftOut) {
  CResultsString results;
  std::vector<SimpleElement> list = {element("a", "long", "1"), element("o", "objref", ""),
                                     element("b", "ulong", "2")};
  CF::Properties configure;
  // The sequence is filled from the list in the same order, and leaveOutObjrefs must keep the two
  // in step: a and b remain in both.
  for (const auto& e : list) e.appendToPropertySeq(configure, results);
  ConfigUtils::leaveOutObjrefs(configure, list, results);
  ASSERT_EQ(2u, list.size());
  ASSERT_EQ(2u, configure.length());
  EXPECT_STREQ("a", configure[0].id.in());
  EXPECT_STREQ("b", configure[1].id.in());
}

// One typed selection with the status and the two lists it must produce. A nonzero status does not
// mean empty lists: "A;;Q" still yields A as matched.
struct SelectionCase {
  std::string typed;
  uint32_t status;
  std::vector<std::string> matched;
  std::vector<std::string> unmatched;
};

TEST(BaseAppUtilsTest, MatchesTheTypedIdsAgainstTheSad) {
  using Codes = WaveformDomainStatusTable;
  // The text is split at ";" and empty pieces are dropped, so "A;;Q" gives A and Q. ";;" leaves no
  // id at all, which has a code of its own.
  const std::vector<SelectionCase> cases = {
      {"A;B", 0, {"A", "B"}, {}},
      {"A;;Q", Codes::kUserIdsNotMatched, {"A"}, {"Q"}},
      {"a", Codes::kUserIdsNotMatched, {}, {"a"}},         // case-sensitive
      {"A; B", Codes::kUserIdsNotMatched, {"A"}, {" B"}},  // blanks are kept
      {";;", Codes::kUserIdsInvalid, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    CResultsString results;
    // The _var takes ownership of the new sequence and frees it at the end of each pass.
    CF::StringSequence_var sad = new CF::StringSequence;
    sad->length(2);
    sad[0] = "A";
    sad[1] = "B";
    CF::StringSequence_var user = new CF::StringSequence;
    BaseAppUtils::parseUserComponentIds(c.typed, user, results);
    CF::StringSequence_var matched = new CF::StringSequence;
    CF::StringSequence_var unmatched = new CF::StringSequence;
    EXPECT_EQ(c.status, BaseAppUtils::matchComponentIds(user, sad, matched, unmatched, results));
    // The CORBA strings are copied into standard vectors so that EXPECT_EQ can compare whole
    // lists, order included.
    std::vector<std::string> got, missing;
    for (CORBA::ULong i = 0; i < matched->length(); ++i) got.push_back(matched[i].in());
    for (CORBA::ULong i = 0; i < unmatched->length(); ++i) missing.push_back(unmatched[i].in());
    EXPECT_EQ(c.matched, got);
    EXPECT_EQ(c.unmatched, missing);
  }
}

// A nil reference must come back as a status code with the output still nil, not as an exception.
TEST(BaseAppUtilsTest, NarrowingNilGivesTheFamilysCode) {
  CResultsString results;
  CORBA::Object_var nil = CORBA::Object::_nil();
  CF::Resource_var resource;
  EXPECT_EQ(WaveformDomainStatusTable::kNotAResource,
            BaseAppUtils::narrowToResource(nil, resource, results));
  EXPECT_TRUE(CORBA::is_nil(resource.in()));
}

}  // namespace
