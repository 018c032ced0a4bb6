// The steps of the SAD property pipeline on profile text: value ranges, conversions, routing into
// the sequences, the PRF datatypes and the SAD overrides of one instantiation.
#include <algorithm>

#include <gtest/gtest.h>

#include "MessageCapture.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "XmlRender.h"
#include "XmlTestData.h"

namespace {
using xmltest::hasLine;
using xmltest::propertiesText;

// Supplies the XML prolog and root element around a few property elements, so a test can hand the
// reader a whole document as its string argument instead of the path of one.
std::string prf(const std::string& body) {
  return "<?xml version=\"1.0\"?>\n<!DOCTYPE properties SYSTEM \"properties.2.2.2.dtd\">\n"
         "<properties>" +
         body + "</properties>";
}
}  // namespace

// Value and both bounds are read as the named type before they are compared, and a value that is
// not wholly readable is out of range. Both ends belong to the range: 0x0A reads as 10 and is
// accepted against an upper bound of 10. For boolean, string and objref the bounds play no part,
// so "anything" passes between 1 and 2.
TEST(XMLUtilsPipelineSteps, InRangeReadsTheWholeTextAsItsType) {
  // Several rows pick numbers that a careless conversion would let through. Cut to 16 bits, 65535
  // becomes -1, which lies within -10..10; -1 read as unsigned wraps to 4294967295, the very upper
  // bound of its row. A test written as "below min or above max" would accept nan, since both
  // comparisons are false for it. The char row with abc passes because the first letter decides.
  const struct {
    const char* value;
    const char* min;
    const char* max;
    const char* type;
    bool in;
  } rows[] = {
      {"0x0A", "1", "10", "long", true},
      {"11", "1", "10", "long", false},
      {"012", "1", "10", "long", true},  // octal 10
      {"12abc", "1", "20", "long", false},
      {"", "-5", "5", "long", false},
      {"70000", "0", "65535", "ushort", false},
      {"256", "0", "255", "octet", false},
      {"65535", "-10", "10", "short", false},  // no short, not -1
      {"-1", "0", "4294967295", "ulong", false},
      {"4294967295", "0", "4294967295", "ulong", true},
      {"abc", "a", "z", "char", true},
      {"A", "a", "z", "char", false},
      {"0.5", "0", "1", "double", true},
      {"1.5", "0", "1", "double", false},
      {"nan", "0", "1", "double", false},
      {"0.25", "0", "0.5", "float", true},
      {"x", "0", "1", "float", false},
      {"5", "x", "10", "long", false},  // a range that reads as nothing holds nothing
      {"anything", "1", "2", "boolean", true},
      {"anything", "1", "2", "string", true},
      {"anything", "1", "2", "objref", true},
  };
  XMLUtilsInterface xml;
  for (const auto& row : rows)
    EXPECT_EQ(row.in, xml.inRange(row.value, row.min, row.max, row.type))
        << row.type << " " << row.value << " in " << row.min << ".." << row.max;
}

// Each row adds one property to an empty sequence. Text that does not fit the type is refused
// instead of being cut down: 0x10001 is 65537 and would turn into 1 in 16 bits, and 300 would turn
// into 44 in an octet. An unknown type such as longlong is a different case: the property is still
// added, with an empty value.
TEST(XMLUtilsPipelineSteps, ConversionsIntoASequence) {
  const struct {
    const char* type;
    const char* text;
    bool added;
    const char* value;
  } rows[] = {
      {"boolean", "TRUE", true, "boolean:true"},
      {"boolean", "1", true, "boolean:true"},
      {"boolean", "False", true, "boolean:false"},
      {"boolean", "maybe", false, ""},
      {"octet", "300", false, ""},
      {"octet", "0xff", true, "octet:255"},
      {"ushort", "0x10001", false, ""},
      {"short", "70000", false, ""},
      {"short", "-7", true, "short:-7"},
      {"ulong", "4294967295", true, "ulong:4294967295"},
      {"float", "0.5", true, "float:0.5"},
      {"char", "xyz", true, "char:x"},
      {"string", "", true, "string:"},
      {"objref", "IOR:xyz", true, "nil"},
      {"longlong", "5", true, "empty"},
  };
  for (const auto& row : rows) {
    // A fresh capture for each row matters because the "Creating property" line is the same for
    // all added rows, so one left from an earlier row would satisfy the check.
    MessageCapture capture;
    XMLUtilsInterface xml;
    CResultsString results;
    CF::Properties properties;
    // The 2 is an indentation depth, visible as the two leading spaces of the expected lines; the
    // duplicate check after the loop passes 0 and expects none.
    EXPECT_EQ(row.added, xml.addPropertyToSequence("p", row.type, row.text, 2, properties, results))
        << row.type << " " << row.text;
    if (row.added) {
      // Fatal on purpose, since the next check reads element 0.
      ASSERT_EQ(1u, properties.length());
      EXPECT_EQ(row.value, xmltest::typedText(properties[0].value)) << row.type << " " << row.text;
      EXPECT_TRUE(hasLine(capture, CLogMsg::INF, "  Creating property with Id: p"));
    } else {
      EXPECT_EQ(0u, properties.length());
      EXPECT_TRUE(hasLine(capture, CLogMsg::ERR,
                          std::string("  Property Id p has a value that is not a ") + row.type +
                              ": " + row.text + ". Not added."));
    }
  }
  // A second property with the same id is refused and the first value stays, so the sequence keeps
  // p=long:1 and the call returns false.
  MessageCapture capture;
  XMLUtilsInterface xml;
  CResultsString results;
  CF::Properties properties;
  xml.addPropertyToSequence("p", "long", "1", 0, properties, results);
  EXPECT_FALSE(xml.addPropertyToSequence("p", "long", "2", 0, properties, results));
  EXPECT_EQ("p=long:1", propertiesText(properties));
  EXPECT_TRUE(hasLine(capture, CLogMsg::INF, "Property Id p already exists, ignoring new value."));
}

// Mode matters for configure: readwrite and writeonly go to the first sequence, readonly to the
// second, and an empty mode to none. The allocation, execparam and factoryparam rows reach their
// sequence with readonly, empty and writeonly modes. A test kind or an empty kind is dropped.
TEST(XMLUtilsPipelineSteps, KindTypeAndModeChooseTheSequences) {
  const struct {
    const char* kindtype;
    const char* mode;
    const char* sequence;  // c q a e f, or "" for none
  } rows[] = {
      {"configure", "readwrite", "c"},
      {"configure", "writeonly", "c"},
      {"configure", "readonly", "q"},
      {"configure", "", ""},
      {"allocation", "readonly", "a"},
      {"execparam", "", "e"},
      {"factoryparam", "writeonly", "f"},
      {"test", "readwrite", ""},
      {"", "readwrite", ""},
  };
  for (const auto& row : rows) {
    XMLUtilsInterface xml;
    CResultsString results;
    CF::Properties c, q, a, e, f;
    // The five sequences share one type, so swapping two arguments would still compile; their
    // order here has to match the letters gathered below.
    xml.addPropertyToSequences("p", "ulong", "1", row.kindtype, row.mode, "external", 0, c, q, a, e,
                               f, results);
    // Letters are collected from all five sequences, so a property that landed in two of them
    // would give "cq" instead of "c" and fail the row.
    std::string where;
    if (c.length()) where += "c";
    if (q.length()) where += "q";
    if (a.length()) where += "a";
    if (e.length()) where += "e";
    if (f.length()) where += "f";
    EXPECT_EQ(row.sequence, where) << row.kindtype << "/" << row.mode;
  }
}

// Two documents are read into the same vectors, the way several property files add up for one
// component. The first definition of an id wins.
TEST(XMLUtilsPipelineSteps, PrfDatatypesKeepEveryKindAndTheFirstDefinition) {
  MessageCapture capture;
  XMLUtilsInterface xml;
  CResultsString results;
  std::vector<SimpleData> simples;
  std::vector<SimpleSeqData> sequences;
  std::vector<StructData> structs;
  std::vector<StructSeqData> structSeqs;
  // The struct member m carries no mode of its own, and both rows of the structsequence refer to
  // m; the checks below depend on these two details.
  const std::string first = prf(
      "<simple id=\"a\" type=\"long\" mode=\"readonly\"><range min=\"1\" max=\"5\"/>"
      "<kind kindtype=\"allocation\"/><kind kindtype=\"configure\"/></simple>"
      "<struct id=\"s\" mode=\"writeonly\"><simple id=\"m\" type=\"short\"><range min=\"0\" "
      "max=\"3\"/></simple><configurationkind kindtype=\"factoryparam\"/></struct>"
      "<structsequence id=\"q\" structrefid=\"s\"><structvalue><simpleref refid=\"m\" value=\"1\"/>"
      "</structvalue><structvalue><simpleref refid=\"m\" value=\"2\"/></structvalue>"
      "</structsequence>");
  // Redefines a with another type and a value, so any trace of string in the result would mean
  // that the later definition had won.
  const std::string second = prf("<simple id=\"a\" type=\"string\"><value>x</value></simple>");
  ASSERT_EQ(0u, xml.getPRFFileDataTypes(2, first, simples, sequences, structs, structSeqs, nullptr,
                                        results));
  ASSERT_EQ(0u, xml.getPRFFileDataTypes(2, second, simples, sequences, structs, structSeqs, nullptr,
                                        results));
  ASSERT_EQ(1u, simples.size());
  EXPECT_EQ("long", simples[0].type);
  EXPECT_EQ("readonly", simples[0].mode);
  EXPECT_EQ("[allocation,configure]", xmltest::join(simples[0].kindtypes));
  // The simple has no action element, so external is the default that the reader fills in.
  EXPECT_EQ("external", simples[0].action);
  EXPECT_TRUE(simples[0].hasRange);
  EXPECT_TRUE(hasLine(capture, CLogMsg::INF, "    Simple id a already exists. Ignoring."));
  ASSERT_EQ(1u, structs.size());
  EXPECT_EQ("[factoryparam]", xmltest::join(structs[0].kindtypes));
  ASSERT_EQ(1u, structs[0].simples.size());
  // Taken over from the enclosing struct, because m names no mode itself.
  EXPECT_EQ("writeonly", structs[0].simples[0].mode);
  EXPECT_EQ("0", structs[0].simples[0].rangeMin);
  ASSERT_EQ(1u, structSeqs.size());
  // This pass gathers which members are referred to, not their values, so the second structvalue
  // adds nothing and is only logged.
  ASSERT_EQ(1u, structSeqs[0].simpleRefs.size());
  EXPECT_TRUE(hasLine(capture, CLogMsg::INF, "    Simpleref Id m already exists. Ignoring."));
}

TEST(XMLUtilsPipelineSteps, OverridesAreThoseOfTheInstantiationAlone) {
  // Instance i1 overrides a twice and sets m and n in struct s. Instance i2 sets only m in the
  // same struct and gives q two rows. Shared ids with different values reveal any mixing of the
  // two.
  const std::string sad =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE softwareassembly SYSTEM \"x\">\n"
      "<softwareassembly id=\"w\"><componentfiles><componentfile id=\"f\"><localfile "
      "name=\"c.spd.xml\"/></componentfile></componentfiles><partitioning>"
      "<componentplacement><componentfileref refid=\"f\"/>"
      "<componentinstantiation id=\"i1\"><componentproperties>"
      "<simpleref refid=\"a\" value=\"1\"/><simpleref refid=\"a\" value=\"9\"/>"
      "<structref refid=\"s\"><simpleref refid=\"m\" value=\"1\"/><simpleref refid=\"n\" "
      "value=\"2\"/></structref></componentproperties></componentinstantiation>"
      "<componentinstantiation id=\"i2\"><componentproperties>"
      "<structref refid=\"s\"><simpleref refid=\"m\" value=\"3\"/></structref>"
      "<structsequenceref refid=\"q\"><structvalue><simpleref refid=\"m\" value=\"4\"/>"
      "</structvalue><structvalue><simpleref refid=\"m\" value=\"5\"/></structvalue>"
      "</structsequenceref></componentproperties></componentinstantiation>"
      "</componentplacement></partitioning><assemblycontroller><componentinstantiationref "
      "refid=\"i1\"/></assemblycontroller></softwareassembly>";
  MessageCapture capture;
  XMLUtilsInterface xml;
  CResultsString results;
  std::vector<SimpleRefData> simpleRefs;
  std::vector<SimpleSeqRefData> simpleSeqRefs;
  std::vector<StructRefData> structRefs;
  std::vector<StructSeqRefData> structSeqRefs;
  // Two passes over the same vectors: the first records the references, the second is handed those
  // entries to put the values in, so the order of the calls matters.
  ASSERT_EQ(0u, xml.getSADCompPropsDataTypes("i2", 4, sad, simpleRefs, simpleSeqRefs, structRefs,
                                             structSeqRefs, results));
  ASSERT_EQ(0u, xml.getSADCompPropsDataValues("i2", 4, sad, simpleRefs, simpleSeqRefs, structRefs,
                                              structSeqRefs, results));
  EXPECT_TRUE(simpleRefs.empty());
  ASSERT_EQ(1u, structRefs.size());
  ASSERT_EQ(1u, structRefs[0].simpleRefs.size());  // not n, which only i1 names
  EXPECT_EQ("3", structRefs[0].simpleRefs[0].value);
  ASSERT_EQ(1u, structSeqRefs.size());
  ASSERT_EQ(2u, structSeqRefs[0].structValues.size());  // every structvalue, not the first
  // Second row, first member. A reader that repeated the first row would yield 4 here.
  EXPECT_EQ("5", structSeqRefs[0].structValues[1][0].value);

  // The i2 results must not mix with those of i1, hence a new struct vector and a cleared sequence
  // vector; simpleRefs is still empty from the i2 passes.
  std::vector<StructRefData> firstRefs;
  structSeqRefs.clear();
  ASSERT_EQ(0u, xml.getSADCompPropsDataTypes("i1", 4, sad, simpleRefs, simpleSeqRefs, firstRefs,
                                             structSeqRefs, results));
  ASSERT_EQ(1u, simpleRefs.size());  // a refid named twice is one reference
  // An exact count is needed, since a mere search would also succeed if the repeated refid were
  // reported twice.
  const auto lines = capture.lines();
  EXPECT_EQ(1, std::count(lines.begin(), lines.end(),
                          MessageCapture::Line{CLogMsg::INF, "      Found simpleref Id: a"}));
}
