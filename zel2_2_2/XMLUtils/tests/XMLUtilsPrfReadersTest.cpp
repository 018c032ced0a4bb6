// The PRF readers, their filters and the three ways a SimpleElement enters a property sequence.
#include <algorithm>

#include <gtest/gtest.h>

#include "MessageCapture.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "XMLUtils/XMLUtilsStatusTable.h"
#include "XmlRender.h"
#include "XmlTestData.h"

namespace {
using xmltest::fixture;
using xmltest::ids;
using xmltest::join;
using xmltest::render;
using xmltest::typedText;
using Line = MessageCapture::Line;
using xmltest::hasLine;

// Holds the text of the profile, not its path, and is loaded once for all the tests that read it.
const std::string kPrf = fixture("node/gpp.prf.xml");

// Builds a small document for edge cases that the shared profile does not contain, in the same
// text form as kPrf.
std::string prf(const std::string& body) {
  return "<?xml version=\"1.0\"?>\n<!DOCTYPE properties SYSTEM \"properties.2.2.2.dtd\">\n"
         "<properties>" +
         body + "</properties>";
}
}  // namespace

// Each element is flattened to one string of colon-separated fields, where an absent field stays
// empty. In the first row 1024 is the value, MB the unit, 0 and 4096 the range, followed by the
// kinds and the action. The four colons after [1,2,3] therefore mean that unit, minimum and
// maximum are all missing.
TEST(XMLUtilsPrfReaders, SimpleElementsInDocumentOrder) {
  XMLUtilsInterface xml;
  CResultsString results;
  // If the reader appended, the two blank entries would make nine results instead of seven.
  std::vector<SimpleElement> simples(2);  // replaced, not appended to
  ASSERT_EQ(0u, xml.getSimpleElements(kPrf, simples, results));
  std::vector<std::string> got;
  for (const auto& s : simples) got.push_back(render(s));
  EXPECT_EQ((std::vector<std::string>{
                "DCE:memory:ulong:memCapacity:readonly:[1024]:MB:0:4096:[allocation,configure]:"
                "external",
                "DCE:channels:short:channels:readwrite:[1,2,3]::::[configure]::S",
                "DCE:label:string:label:readwrite:[]::::[]:",
                "DCE:load:double:load:writeonly:[]::::[allocation,configure]:",
                "DCE:tuner:ushort:tuner:readwrite:[7]::::[execparam]:eq",
                "DCE:selftest:ulong:selftest:readonly:[1]::::[test]:",
                "DCE:cores:ulong:cores:readwrite:[4]::::[allocation]::S",
            }),
            got);
}

// The allocate filter goes by kind alone. The configurable one also looks at the mode: DCE:memory
// is of kind configure but readonly, so it is dropped, while the writeonly DCE:load stays. The
// queriable one drops DCE:load and keeps DCE:label, which names no kind at all.
TEST(XMLUtilsPrfReaders, FiltersKeepWhatTheirRuleAllows) {
  // The four readers share one signature, so a member pointer lets a single loop body run them
  // all.
  const struct {
    const char* filter;
    uint32_t (XMLUtilsInterface::*read)(const std::string&, std::vector<SimpleElement>&,
                                        CResultsString&);
    const char* kept;
  } rows[] = {
      {"allocate", &XMLUtilsInterface::getAllocateSimpleElements,
       "[DCE:memory,DCE:load,DCE:cores]"},
      {"configurable", &XMLUtilsInterface::getConfigurableSimpleElements,
       "[DCE:channels,DCE:load]"},
      {"queriable", &XMLUtilsInterface::getQueriableSimpleElements,
       "[DCE:memory,DCE:channels,DCE:label]"},
      {"test kindtype", &XMLUtilsInterface::getTestKindtypeSimpleElements, "[DCE:selftest]"},
  };
  for (const auto& row : rows) {
    XMLUtilsInterface xml;
    CResultsString results;
    std::vector<SimpleElement> simples;
    // The parentheses around xml.*row.read are required, because a call binds tighter than the .*
    // operator.
    EXPECT_EQ(0u, (xml.*row.read)(kPrf, simples, results)) << row.filter;
    EXPECT_EQ(row.kept, ids(simples)) << row.filter;
  }
  // Runs the queriable filter once more under a capture, to show that a rejected element is named
  // in a debug line.
  MessageCapture capture;
  XMLUtilsInterface xml;
  CResultsString results;
  std::vector<SimpleElement> simples;
  xml.getQueriableSimpleElements(kPrf, simples, results);
  EXPECT_TRUE(hasLine(capture, CLogMsg::DBG, "DCE:tuner is not queriable."));
}

// A readonly simple without a kind is queriable, and so is a writeonly one of kind allocation with
// an external action. An execparam kind rules out rwExec, and woConf fails on its writeonly mode.
// For the test kind an element needs both the type ulong and a value; tShort lacks the first and
// tNoValue the second.
TEST(XMLUtilsPrfReaders, QueriableAndTestRulesOnTheirEdges) {
  const std::string text =
      prf("<simple id=\"ro\" type=\"long\" mode=\"readonly\"/>"
          "<simple id=\"rwExec\" type=\"long\"><kind kindtype=\"execparam\"/></simple>"
          "<simple id=\"woAlloc\" type=\"long\" mode=\"writeonly\"><kind kindtype=\"allocation\"/>"
          "<action type=\"external\"/></simple>"
          "<simple id=\"woConf\" type=\"long\" mode=\"writeonly\"><kind/></simple>"
          "<simple id=\"tShort\" type=\"short\"><value>1</value><kind kindtype=\"test\"/></simple>"
          "<simple id=\"tNoValue\" type=\"ulong\"><kind kindtype=\"test\"/></simple>");
  MessageCapture capture;
  XMLUtilsInterface xml;
  CResultsString results;
  std::vector<SimpleElement> simples;
  EXPECT_EQ(0u, xml.getQueriableSimpleElements(text, simples, results));
  EXPECT_EQ("[ro,woAlloc]", ids(simples));
  // The vector still holds ro and woAlloc from the call before, so the empty result also shows
  // that a successful read with no match clears it.
  EXPECT_EQ(0u, xml.getTestKindtypeSimpleElements(text, simples, results));
  EXPECT_EQ("[]", ids(simples));
  // Each rejection is logged as two lines, one with the id and one with the reason, and they are
  // looked up separately.
  EXPECT_TRUE(
      hasLine(capture, CLogMsg::WRN, "The simple/simplesequence element with an id of tShort"));
  EXPECT_TRUE(hasLine(capture, CLogMsg::WRN,
                      "has a type = short.  The type for a simple element with a kindtype of "
                      "\"test\" must be ulong."));
  EXPECT_TRUE(
      hasLine(capture, CLogMsg::WRN, "The simple/simplesequence element with an id of tNoValue"));
  EXPECT_TRUE(hasLine(capture, CLogMsg::WRN,
                      "is of kindtype \"test\" but no value for is supplied in the XML."));
}

// One profile is read three ways, and each reader fills its own element type. The struct and
// sequence counts are fatal checks because the lines after them index into the vectors.
TEST(XMLUtilsPrfReaders, StructsStructSequencesAndTests) {
  XMLUtilsInterface xml;
  CResultsString results;
  std::vector<StructElement> structs;
  ASSERT_EQ(0u, xml.getStructElements(kPrf, structs, results));
  ASSERT_EQ(2u, structs.size());
  EXPECT_EQ("DCE:position:position:readwrite:configure", structs[0].id + ":" + structs[0].name +
                                                             ":" + structs[0].mode + ":" +
                                                             structs[0].configurationKind);
  ASSERT_EQ(2u, structs[0].simples.size());
  // Members keep their own kinds: lat has execparam although its struct is of kind configure. The
  // empty field before -90 is the missing unit.
  EXPECT_EQ("DCE:lat:double:lat:readwrite:[48.5]::-90:90:[execparam]:",
            render(structs[0].simples[0]));
  EXPECT_EQ("DCE:lon:double:lon:readwrite:[9.1]::::[]:", render(structs[0].simples[1]));
  EXPECT_EQ("factoryparam", structs[1].configurationKind);
  // The struct's factoryparam is not copied to its member, whose list of kinds stays empty.
  EXPECT_EQ("[]", join(structs[1].simples[0].kindTypes));

  std::vector<StructSequenceElement> sequences;
  ASSERT_EQ(0u, xml.getStructSequenceElements(kPrf, sequences, results));
  ASSERT_EQ(2u, sequences.size());
  // Parentheses mark the rows and semicolons the cells, so a value that moved to another row would
  // change the text.
  std::string rows;
  for (const auto& row : sequences[0].structValues) {
    rows += "(";
    for (const auto& cell : row) rows += cell.id + "=" + cell.value + ";";
    rows += ")";
  }
  EXPECT_EQ("DCE:routes:DCE:position:routes:readonly:configure",
            sequences[0].id + ":" + sequences[0].structRefId + ":" + sequences[0].name + ":" +
                sequences[0].mode + ":" + sequences[0].configurationKind);
  EXPECT_EQ("(DCE:lat=1;DCE:lon=2;)(DCE:lat=3;DCE:lon=4;)", rows);
  // The same vector is passed again and shrinks from two entries to one, as the filtered result
  // replaces the full list.
  ASSERT_EQ(0u, xml.getQueriableStructSequenceElements(kPrf, sequences, results));
  ASSERT_EQ(1u, sequences.size());
  EXPECT_EQ("DCE:routes", sequences[0].id);

  std::vector<TestElement> tests;
  ASSERT_EQ(0u, xml.getTestElements(kPrf, tests, results));
  ASSERT_EQ(2u, tests.size());
  EXPECT_EQ("DCE:selftest", tests[0].id);
  EXPECT_EQ("[1]", join(tests[0].values));
  ASSERT_EQ(1u, tests[0].inputValues.size());
  EXPECT_EQ("DCE:in1:ulong:in1:readwrite:[10]::::[]:", render(tests[0].inputValues[0]));
  ASSERT_EQ(2u, tests[0].resultValues.size());
  EXPECT_EQ("DCE:out2", tests[0].resultValues[1].id);
  // The second test has neither values nor inputs, only a result, which checks that nothing
  // carries over from the first.
  EXPECT_EQ("DCE:plain", tests[1].id);
  EXPECT_TRUE(tests[1].values.empty());
  EXPECT_TRUE(tests[1].inputValues.empty());
  ASSERT_EQ(1u, tests[1].resultValues.size());
}

// Allocation properties carry an id and a typed value. DCE:cores passes the allocate filter for
// simple elements but is not expected in this sequence.
TEST(XMLUtilsPrfReaders, AllocateProperties) {
  XMLUtilsInterface xml;
  CResultsString results;
  CF::Properties properties;
  ASSERT_EQ(0u, xml.getAllocateProperties(kPrf, properties, results));
  EXPECT_EQ("{DCE:memory,ulong}{DCE:load,double}", render(properties));

  MessageCapture capture;
  // The type attribute comes before the id, an order this reader reports as an invalid sequence
  // even though XML itself gives attribute order no meaning.
  const std::string typeFirst =
      prf("<simple type=\"ulong\" id=\"a\"><kind kindtype=\"allocation\"/></simple>");
  EXPECT_EQ(kXmlInvalidSequence, xml.getAllocateProperties(typeFirst, properties, results));
  // The earlier call left two properties, so a length of one shows that the sequence was started
  // anew. The entry has its id but an empty value, which means that a caller must check the status
  // before using it.
  ASSERT_EQ(1u, properties.length());
  EXPECT_EQ("a", std::string(properties[0].id.in()));
  EXPECT_EQ("empty", typedText(properties[0].value));
  EXPECT_TRUE(hasLine(capture, CLogMsg::INF, "invalid sequence"));
}

// The extension is compared with case, so .XML is refused just like a name that ends in .prf. The
// check comes before the output is touched, and the seeded entries survive.
TEST(XMLUtilsPrfReaders, AFailedReadLeavesTheResultAsItWas) {
  XMLUtilsInterface xml;
  CResultsString results;
  std::vector<SimpleElement> simples(1);
  simples[0].id = "kept";
  EXPECT_EQ(kXmlNotXmlExtension, xml.getSimpleElements("/dom/gpp.prf.XML", simples, results));
  EXPECT_EQ("[kept]", ids(simples));
  std::vector<TestElement> tests(1);
  MessageCapture capture;
  EXPECT_EQ(kXmlNotXmlExtension, xml.getTestElements("gpp.prf", tests, results));
  EXPECT_EQ(1u, tests.size());
  // The entering and exiting lines are both written on the failure path too, so an early return
  // must not skip the second.
  EXPECT_TRUE(hasLine(capture, CLogMsg::DBG, "-> Entering XMLUtilsInterface::getTestElements"));
  EXPECT_TRUE(hasLine(capture, CLogMsg::DBG, "<- Exiting XMLUtilsInterface::getTestElements"));
}

// ---- SimpleElement into a property sequence ----------------------------------------------------

TEST(SimpleElementAppend, TypesAndBounds) {
  // VALUE appends the element's own value and WRONG one of another type. ABOVE and BELOW ask for a
  // value past one bound, and EITHER leaves the side to the method.
  enum Op { VALUE, WRONG, ABOVE, BELOW, EITHER };
  // EITHER tries below the minimum first: 1..10 for ushort gives 0, but 0..10 for octet has no
  // room below and gives 11. Floating types step by a tenth, so 1.5 leads to 1.4. With no value of
  // its own an element uses its minimum, as 7..9 gives 7, or a fixed default such as KivoString.
  // WRONG yields a string for boolean and a ulong for string and char.
  const struct {
    const char* type;
    std::vector<std::string> values;
    const char* min;
    const char* max;
    Op op;
    // When no out-of-range value exists, as for short over its full range, the status says so.
    uint32_t status;
    // The expected value counts for failing rows too: with no room above 65535, a ushort falls
    // back to its own 5, or to 0 if it has none. Unreadable text such as 12abc leaves an empty
    // value.
    const char* value;
  } rows[] = {
      {"ushort", {}, "1", "10", ABOVE, 0, "ushort:11"},
      {"ushort", {}, "1", "10", BELOW, 0, "ushort:0"},
      {"ushort", {}, "1", "10", EITHER, 0, "ushort:0"},
      {"ushort", {"5"}, "", "65535", ABOVE, kXmlNoOutOfRangeValue, "ushort:5"},
      {"ushort", {}, "", "65535", ABOVE, kXmlNoOutOfRangeValue, "ushort:0"},
      {"ushort", {"5"}, "", "65535", BELOW, kXmlNoOutOfRangeValue, "ushort:5"},
      {"octet", {}, "0", "10", BELOW, kXmlNoOutOfRangeValue, "octet:0"},
      {"octet", {}, "0", "10", EITHER, 0, "octet:11"},
      {"short", {}, "-5", "32767", ABOVE, kXmlNoOutOfRangeValue, "short:0"},
      {"short", {}, "-32768", "32767", EITHER, kXmlNoOutOfRangeValue, "short:0"},
      {"long", {}, "-2147483648", "5", EITHER, 0, "long:6"},
      {"ulong", {"3"}, "0", "4294967295", EITHER, kXmlNoOutOfRangeValue, "ulong:3"},
      {"ulong", {}, "0x10", "", BELOW, 0, "ulong:15"},
      {"double", {}, "1.5", "", EITHER, 0, "double:1.4"},
      {"float", {}, "", "2.5", ABOVE, 0, "float:2.6"},
      {"boolean", {"TRUE"}, "", "", VALUE, 0, "boolean:true"},
      {"boolean", {"TRUE"}, "", "", WRONG, 0, "string:Kivo_string"},
      {"boolean", {"TRUE"}, "", "", EITHER, kXmlNoOutOfRangeValue, "boolean:true"},
      {"boolean", {"0"}, "", "", VALUE, 0, "boolean:false"},
      {"boolean", {"maybe"}, "", "", VALUE, kXmlCannotInsertType, "empty"},
      {"boolean", {}, "", "", VALUE, 0, "boolean:true"},
      {"string", {}, "", "", VALUE, 0, "string:KivoString"},
      {"string", {}, "", "", EITHER, kXmlNoOutOfRangeValue, "string:KivoInvalidString"},
      {"string", {}, "", "", WRONG, 0, "ulong:0"},
      {"char", {"xyz"}, "", "", VALUE, 0, "char:x"},
      {"char", {}, "", "", VALUE, 0, "char:A"},
      {"char", {"x"}, "", "", WRONG, 0, "ulong:0"},
      {"objref", {"IOR:00"}, "", "", VALUE, 0, "nil"},
      {"objref", {}, "", "", EITHER, kXmlNoOutOfRangeValue, "nil"},
      {"octet", {"300"}, "", "", VALUE, kXmlCannotInsertType, "empty"},
      {"ushort", {"-1"}, "", "", VALUE, kXmlCannotInsertType, "empty"},
      {"long", {"12abc"}, "", "", VALUE, kXmlCannotInsertType, "empty"},
      {"ulong", {"0x10"}, "", "", VALUE, 0, "ulong:16"},
      {"long", {}, "7", "9", VALUE, 0, "long:7"},
      {"short", {}, "", "", VALUE, 0, "short:0"},
      {"longlong", {"1"}, "", "", VALUE, kXmlCannotInsertType, "empty"},
      {"longlong", {"1"}, "", "", WRONG, 0, "empty"},
      {"longlong", {"1"}, "", "", EITHER, kXmlCannotInsertType, "empty"},
  };
  for (const auto& row : rows) {
    SimpleElement simple;
    simple.id = "p";
    simple.type = row.type;
    simple.values = row.values;
    simple.rangeMin = row.min;
    simple.rangeMax = row.max;
    CF::Properties properties;
    properties.length(1);  // an entry already there stays in front
    CResultsString results;
    uint32_t status = 0;
    switch (row.op) {
      case VALUE:
        status = simple.appendToPropertySeq(properties, results);
        break;
      case WRONG:
        status = simple.appendWrongTypeToPropertySeq(properties, results);
        break;
      case ABOVE:
        // The first argument picks the side: 0 for above the maximum, 1 for below the minimum.
        status = simple.appendOutOfRangeToPropertySeq(0, properties, results);
        break;
      case BELOW:
        status = simple.appendOutOfRangeToPropertySeq(1, properties, results);
        break;
      case EITHER:
        status = simple.appendOutOfRangeToPropertySeq(properties, results);
        break;
    }
    // The operation is printed as its number in the enum, from 0 for VALUE to 4 for EITHER.
    const std::string what = std::string(row.type) + " " + join(row.values) + " " + row.min + ".." +
                             row.max + " op " + std::to_string(row.op);
    EXPECT_EQ(row.status, status) << what;
    // Two entries are expected in every row, because a property is appended even when the status
    // reports a failure.
    ASSERT_EQ(2u, properties.length()) << what;
    EXPECT_EQ("p", std::string(properties[1].id.in())) << what;
    EXPECT_EQ(row.value, typedText(properties[1].value)) << what;
  }
}

// The three calls reuse one element and change only what the next message needs. The first asks
// for a value above the maximum while no range is set, the second has an unknown type, and the
// third a known type whose value does not fit.
TEST(SimpleElementAppend, TheLinesItWrites) {
  MessageCapture capture;
  CResultsString results;
  CF::Properties properties;
  SimpleElement simple;
  simple.id = "p";
  simple.type = "ulong";
  simple.values = {"4"};
  simple.appendOutOfRangeToPropertySeq(0, properties, results);
  simple.type = "longlong";
  simple.appendToPropertySeq(properties, results);
  simple.type = "octet";
  simple.values = {"300"};
  simple.appendToPropertySeq(properties, results);
  const auto lines = capture.lines();
  // Comparing the whole list, not searching it, fixes the order and level of the lines and rules
  // out extra ones.
  EXPECT_EQ(
      (std::vector<Line>{
          {CLogMsg::INF, "No out of range value set for type ulong."},
          {CLogMsg::INF, "Unable to insert a type of longlong into a property sequence."},
          {CLogMsg::INF, "Unable to insert the value 300 as a octet into a property sequence."},
      }),
      lines);
}
