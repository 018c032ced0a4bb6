// The query engine: root -> DTD choice, the validating parse, what a parse may read, the three
// query forms and the small path and type helpers.
#include <algorithm>
#include <thread>

#include <gtest/gtest.h>

#include "CStatus.h"
#include "CoreStatusCodes.h"
#include "MessageCapture.h"
#include "TempDirectory.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "XMLUtils/XMLUtilsStatusTable.h"
#include "XMLUtils/XPathLiteral.h"
#include "XmlTestData.h"

namespace {
using Line = MessageCapture::Line;
using xmltest::hasLine;

const std::string kDecl = "<?xml version=\"1.0\"?>\n";
const std::string kProfileDoctype = "<!DOCTYPE profile SYSTEM \"profile.2.2.2.dtd\">\n";
const std::string kValidProfile = kDecl + kProfileDoctype + "<profile filename=\"/a.spd.xml\"/>\n";
const std::string kInvalidProfile = kDecl + kProfileDoctype + "<profile type=\"SPD\"/>\n";

// Each oddity serves a test. DCE:1 has no mode, so the DTD must supply it; its value is padded, so
// trimming shows; its name holds both kinds of quotes once the entities are decoded. DCE:2 has an
// empty value, so there is no text node to select. The DOCTYPE names properties.dtd, not the local
// file's name.
const std::string kPrf =
    kDecl +
    "<!DOCTYPE properties SYSTEM \"properties.dtd\">\n"
    "<properties>\n"
    "  <simple id=\"DCE:1\" type=\"ulong\" name=\"it's &quot;x&quot;\">\n"
    "    <value>  5  </value>\n"
    "  </simple>\n"
    "  <simple id=\"DCE:2\" type=\"string\" name=\"plain\" mode=\"readonly\">\n"
    "    <value></value>\n"
    "  </simple>\n"
    "</properties>\n";

// Compares only the first start.size() characters, so a line shorter than the prefix does not
// match. An empty prefix matches every line of the level, which turns the helper into the question
// whether anything was logged at that level.
bool hasLineStarting(const std::vector<Line>& lines, CLogMsg::ELevel level,
                     const std::string& start) {
  return std::any_of(lines.begin(), lines.end(), [&](const Line& line) {
    return line.level == level && line.text.compare(0, start.size(), start) == 0;
  });
}

// Returns the pairs whatever the outcome, so a caller must look at status to tell an empty
// selection from a failure. The status is overwritten on each call; tests that start it at 1 do so
// to see that the 0 came from the query.
std::vector<IdValuePair> queryPairs(XMLUtilsInterface& xml, const std::string& text,
                                    const std::string& xpath, uint32_t& status) {
  CResultsString results;
  std::vector<IdValuePair> pairs;
  status = xml.query(text, "/", xpath, pairs, results);
  return pairs;
}

// One string holds the number, the order and the content of the pairs, so a single comparison
// checks all three. No pairs give an empty string.
std::string pairsText(const std::vector<IdValuePair>& pairs) {
  std::string text;
  for (const auto& pair : pairs) text += "{" + pair.id + "," + pair.value + "}";
  return text;
}
}  // namespace

// The DOCTYPE of each row names the same foreign other.dtd, so a choice made from the DOCTYPE
// would give one answer for all rows. Only the root element differs.
TEST(XMLUtilsEngine, RootElementChoosesTheLocalDtdWhateverTheDoctypeNames) {
  const struct {
    const char* root;
    const char* dtd;
    const char* line;
  } rows[] = {
      {"softpkg", "softpkg.2.2.2.dtd", "The input referenced is a SPD."},
      {"devicepkg", "devicepkg.2.2.2.dtd", "The input referenced is a DPD."},
      {"properties", "properties.2.2.2.dtd", "The input referenced is a PRF."},
      {"softwarecomponent", "softwarecomponent.2.2.2.dtd", "The input referenced is a SCD."},
      {"softwareassembly", "softwareassembly.2.2.2.dtd", "The input referenced is a SAD."},
      {"deviceconfiguration", "deviceconfiguration.2.2.2.dtd", "The input referenced is a DCD."},
      {"domainmanagerconfiguration", "domainmanagerconfiguration.2.2.2.dtd",
       "The input referenced is a DMD."},
      {"profile", "profile.2.2.2.dtd", "The input referenced is a profile element."},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.root);
    // A capture of its own for each row keeps a line logged for an earlier root from satisfying
    // the check of a later one.
    MessageCapture capture;
    XMLUtilsInterface xml;
    CResultsString results;
    const std::string text = kDecl + "<!DOCTYPE " + row.root +
                             " SYSTEM \"http://radio.example/other.dtd\">\n<" + row.root + "/>";
    EXPECT_EQ(0u, xml.identifyRoot(text, results));
    EXPECT_EQ(row.dtd, xml.handler.dtdFileName);
    EXPECT_TRUE(hasLine(capture.lines(), CLogMsg::DBG, row.line));
    EXPECT_TRUE(
        hasLine(capture.lines(), CLogMsg::DBG,
                std::string("The XML passed to the XML utility will be validated against ") +
                    row.dtd + "."));
  }
}

// The rows share one XMLUtilsInterface and depend on their order: the second chooses
// properties.2.2.2.dtd, and the three failing rows after it expect to find that choice still
// there. softpkgs and Softpkg show that a root must match a known name in full and in case.
TEST(XMLUtilsEngine, RootIdentificationEdges) {
  const struct {
    std::string text;
    uint32_t status;
    const char* dtd;  // chosen, or kept from the previous input
    const char* line;
  } rows[] = {
      {kDecl + "<softpkg id=\"DCE:1\" name=\"x\"><x/></softpkg>", 0, "softpkg.2.2.2.dtd",
       "Root Element is softpkg."},
      {kDecl + "<!-- c --><?pi x?><properties>\n</properties>", 0, "properties.2.2.2.dtd",
       "Root Element is properties."},
      {kDecl + "<!DOCTYPE softpkgs SYSTEM \"x\"><softpkgs/>", kXmlNotScaXml, "properties.2.2.2.dtd",
       "Unrecognized element = softpkgs"},
      {kDecl + "<!DOCTYPE Softpkg SYSTEM \"x\"><Softpkg/>", kXmlNotScaXml, "properties.2.2.2.dtd",
       "Unrecognized element = Softpkg"},
      {kDecl + "no element at all", kXmlNotScaXml, "properties.2.2.2.dtd",
       "Unable to identify the root element of the input passed to an XML Utility."},
  };
  XMLUtilsInterface xml;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    MessageCapture capture;
    CResultsString results;
    EXPECT_EQ(row.status, xml.identifyRoot(row.text, results));
    EXPECT_EQ(row.dtd, xml.handler.dtdFileName);
    const auto lines = capture.lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [&](const Line& line) { return line.text == row.line; }));
  }
  // A failed identification keeps the older choice, which validateDTD then compares.
  CResultsString results;
  // The last root identified was properties, so asking for a SAD is refused and asking for a PRF
  // is accepted, although the latest input had no root at all.
  EXPECT_EQ(kXmlWrongDtd, xml.validateDTD(SAD_FILE, results));
  EXPECT_EQ(0u, xml.validateDTD(PRF_FILE, results));
}

TEST(XMLUtilsEngine, ValidAndInvalidDocumentsWithTheParsersText) {
  MessageCapture capture;
  XMLUtilsInterface xml;
  CResultsString results;
  EXPECT_EQ(0u, xml.validateAgainstDTD(kValidProfile, results));
  // The empty prefix asks for no error line of any text. The check has to come before the second
  // parse, which logs its errors into the same capture.
  EXPECT_FALSE(hasLineStarting(capture.lines(), CLogMsg::ERR, ""));

  EXPECT_EQ(kXmlParseErrors, xml.validateAgainstDTD(kInvalidProfile, results));
  const auto lines = capture.lines();
  EXPECT_TRUE(hasLine(lines, CLogMsg::ERR, "Fatal Error parsing XML string:  line 3, column 22."));
  EXPECT_TRUE(hasLine(lines, CLogMsg::ERR, "Message: missing required attribute 'filename'"));
  EXPECT_EQ("XML Parse Errors. See Kivo Log for more information.",
            CStatus::instance()->getText(kXmlParseErrors));
}

// Valid and invalid documents alternate on one object, so whatever one parse left behind would
// spoil the verdict on the next. Three rounds also cover a failed parse followed by a good one.
TEST(XMLUtilsEngine, EveryParseOfOneObjectIsValidatedAgainstItsDtd) {
  // The resolver is asked once per parse; each document's external subset gets the DTD.
  XMLUtilsInterface xml;
  CResultsString results;
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(0u, xml.validateAgainstDTD(kValidProfile, results));
    MessageCapture capture;
    EXPECT_EQ(kXmlParseErrors, xml.validateAgainstDTD(kInvalidProfile, results));
    EXPECT_TRUE(
        hasLine(capture.lines(), CLogMsg::ERR, "Message: missing required attribute 'filename'"));
  }
  std::vector<IdValuePair> pairs;
  // DCE:1 does not write a mode. Its readwrite can only come from the DTD's attribute default,
  // which proves that the DTD was applied after the six parses before it, to a document of another
  // root type.
  EXPECT_EQ(0u, xml.query(kPrf, "/", "/properties/simple/@mode", pairs, results));
  EXPECT_EQ("{mode,readwrite}{mode,readonly}", pairsText(pairs));  // the DTD's default is there
}

// The same document is read twice. By default a validity error fails the query; with
// keepValidityErrors set, the query answers and the errors are collected in the handler for the
// caller to judge.
TEST(XMLUtilsEngine, AReaderOfContentKeepsValidityErrorsButNotErrorsOfForm) {
  // An SPD whose description comes before its author: valid in all but the order.
  const std::string spd = kDecl +
                          "<!DOCTYPE softpkg SYSTEM \"softpkg.2.2.2.dtd\">\n"
                          "<softpkg id=\"DCE:s\" name=\"s\">\n"
                          "  <description>first</description>\n"
                          "  <author><name>a</name></author>\n"
                          "  <implementation id=\"DCE:i\"><code type=\"Executable\">"
                          "<localfile name=\"s.exe\"/></code></implementation>\n"
                          "</softpkg>\n";
  XMLUtilsInterface xml;
  uint32_t status = 0;
  queryPairs(xml, spd, "/softpkg/implementation/@id", status);
  EXPECT_EQ(kXmlParseErrors, status);
  // With the switch off, the errors go into the status and are not collected, so an empty list
  // alone does not mean that a document was valid.
  EXPECT_TRUE(xml.handler.validityErrors.empty());

  xml.handler.keepValidityErrors = true;
  EXPECT_EQ("{id,DCE:i}", pairsText(queryPairs(xml, spd, "/softpkg/implementation/@id", status)));
  EXPECT_EQ(0u, status);
  ASSERT_FALSE(xml.handler.validityErrors.empty());
  // rfind with position 0 can match only at the start, so this checks that every kept error begins
  // with its line number.
  for (const std::string& error : xml.handler.validityErrors)
    EXPECT_EQ(0u, error.rfind("line ", 0)) << error;
  // A document that is not well formed is no document, whatever the reader judges.
  xml.handler.validityErrors.clear();
  // The root element is never closed. keepValidityErrors is still set here, and the parse fails
  // all the same.
  queryPairs(xml, kDecl + "<softpkg id=\"DCE:s\" name=\"s\">", "/softpkg/@id", status);
  EXPECT_EQ(kXmlParseErrors, status);
}

TEST(XMLUtilsEngine, DocumentsWithoutAnExternalDtdAreValidatedAgainstTheRootsDtd) {
  const struct {
    std::string text;
    uint32_t status;
    const char* errorLine;
  } rows[] = {
      {kDecl + "<profile filename=\"/a.spd.xml\"/>", 0, nullptr},
      {kDecl + "<profile type=\"SPD\"/>", kXmlParseErrors,
       "Message: missing required attribute 'filename'"},
      // An internal subset of its own would let any document pass: it is not enough.
      {kDecl + "<!DOCTYPE profile [<!ELEMENT profile ANY><!ATTLIST profile type CDATA #IMPLIED>]>"
               "<profile type=\"SPD\"/>",
       kXmlParseErrors,
       "The DOCTYPE names no external DTD, so the document was not validated against "
       "profile.2.2.2.dtd."},
  };
  // The internal subset of the last row declares profile as ANY with an optional type, so the
  // document fits its own rules. It must still fail, because the local DTD was never applied to
  // it.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    MessageCapture capture;
    XMLUtilsInterface xml;
    CResultsString results;
    EXPECT_EQ(row.status, xml.validateAgainstDTD(row.text, results));
    // A null errorLine marks the row that must pass and has no message to look for.
    if (row.errorLine) {
      EXPECT_TRUE(hasLine(capture.lines(), CLogMsg::ERR, row.errorLine));
    }
  }
}

// Each document is built so that reading the named file would matter. The first and third omit the
// required filename; the second has it but adds extra, an attribute that only extra.ent declares.
TEST(XMLUtilsEngine, NoExternalEntityOfTheDocumentIsEverRead) {
  // Each file would change the verdict or the answer if the parser read it.
  TempDirectory dir("hxml-entities");
  const std::string permissive = dir.write("permissive.dtd",
                                           "<!ELEMENT profile ANY>\n"
                                           "<!ATTLIST profile type CDATA #IMPLIED extra CDATA "
                                           "#IMPLIED>\n");
  const std::string extraAttribute =
      dir.write("extra.ent", "<!ATTLIST profile extra CDATA #IMPLIED>\n");
  const std::string secret = dir.write("secret.txt", "SECRET");
  // In the last row the parameter entity carries the very system id of the DOCTYPE, so the id
  // alone cannot tell a request for the entity from the request for the external subset.
  const struct {
    const char* name;
    std::string text;
    uint32_t status;
  } rows[] = {
      {"the DOCTYPE's own system id",
       kDecl + "<!DOCTYPE profile SYSTEM \"file://" + permissive + "\"><profile type=\"SPD\"/>",
       kXmlParseErrors},
      {"a parameter entity of the internal subset",
       kDecl + "<!DOCTYPE profile SYSTEM \"profile.2.2.2.dtd\" [<!ENTITY % more SYSTEM \"file://" +
           extraAttribute + "\"> %more;]><profile filename=\"/a\" extra=\"1\"/>",
       kXmlParseErrors},
      {"a parameter entity that names the DOCTYPE's system id",
       kDecl + "<!DOCTYPE profile SYSTEM \"" + permissive + "\" [<!ENTITY % again SYSTEM \"" +
           permissive + "\"> %again;]><profile type=\"SPD\"/>",
       kXmlParseErrors},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    MessageCapture capture;
    XMLUtilsInterface xml;
    CResultsString results;
    EXPECT_EQ(row.status, xml.validateAgainstDTD(row.text, results));
  }

  // A general entity in content is answered with nothing.
  MessageCapture capture;
  XMLUtilsInterface xml;
  uint32_t status = 0;
  // The entity stands between x and y, so the answer shows what replaced it: xy means an empty
  // text, while the file's content would appear in the middle. The document stays valid, and the
  // refusal is seen only as a warning.
  const std::string prf = kDecl +
                          "<!DOCTYPE properties SYSTEM \"properties.2.2.2.dtd\" [<!ENTITY leak "
                          "SYSTEM \"file://" +
                          secret +
                          "\">]>\n<properties><simple id=\"a\" type=\"string\">"
                          "<value>x&leak;y</value></simple></properties>";
  const auto pairs =
      queryPairs(xml, prf, "/properties/simple/value|/properties/simple/value/text()", status);
  EXPECT_EQ(0u, status);
  EXPECT_EQ("{value,xy}", pairsText(pairs));
  EXPECT_TRUE(hasLine(capture.lines(), CLogMsg::WRN,
                      "The external entity 'file://" + secret +
                          "' named by the XML was not read: only the local DTD is."));
}

// a0 is 10 characters long and each further entity repeats the one before it ten times, so a9
// would expand to 10 to the power of 10 characters from a few hundred bytes of markup. The parse
// has to give up with an error instead of building that text.
TEST(XMLUtilsEngine, EntityExpansionIsBounded) {
  std::string entities = "<!ENTITY a0 \"xxxxxxxxxx\">";
  for (int i = 1; i < 10; ++i) {
    const std::string previous = "&a" + std::to_string(i - 1) + ";";
    std::string body;
    for (int k = 0; k < 10; ++k) body += previous;
    entities += "<!ENTITY a" + std::to_string(i) + " \"" + body + "\">";
  }
  // Apart from the entities, the document has the shape that parsed with status 0 in the entity
  // test above, so the failure comes from the expansion.
  const std::string text = kDecl + "<!DOCTYPE properties SYSTEM \"properties.2.2.2.dtd\" [" +
                           entities +
                           "]>\n<properties><simple id=\"a\" type=\"string\"><value>&a9;</value>"
                           "</simple></properties>";
  XMLUtilsInterface xml;
  CResultsString results;
  EXPECT_EQ(kXmlParseErrors, xml.validateAgainstDTD(text, results));
}

TEST(XMLUtilsEngine, UnionResultsFoldIntoPairsInDocumentOrder) {
  XMLUtilsInterface xml;
  uint32_t status = 1;
  // In document order the nodes are the first value, its text and the second value. The text is
  // trimmed from "  5  " to 5 and fills the pair of its own element; the second value has no text
  // node and keeps an empty string.
  EXPECT_EQ("{value,5}{value,}",
            pairsText(queryPairs(
                xml, kPrf, "/properties/simple/value|/properties/simple/value/text()", status)));
  EXPECT_EQ(0u, status);
  // The order of the joined expressions does not matter; a text goes to its own element only, not
  // to an attribute selected between them.
  EXPECT_EQ(
      "{simple,}{id,DCE:1}{#text,5}{simple,}{id,DCE:2}",
      pairsText(queryPairs(
          xml, kPrf, "/properties/simple/value/text()|/properties/simple/@id|/properties/simple",
          status)));
  EXPECT_EQ(0u, status);
}

// The three query forms treat an empty selection differently, and callers rely on it: query leaves
// the pairs as they were, querySingleNode clears found but leaves the value, and queryNodeList
// empties its list.
TEST(XMLUtilsEngine, EmptySelectionIsNoError) {
  MessageCapture capture;
  XMLUtilsInterface xml;
  CResultsString results;
  std::vector<IdValuePair> pairs{{"kept", "1"}};
  EXPECT_EQ(0u, xml.query(kPrf, "/", "/properties/struct/@id", pairs, results));
  EXPECT_EQ("{kept,1}", pairsText(pairs));
  EXPECT_TRUE(hasLine(capture.lines(), CLogMsg::DBG, "Zero nodes matched query of XML."));

  bool found = true;
  std::string value = "kept";
  EXPECT_EQ(0u, xml.querySingleNode("/properties/struct/@id", kPrf, found, value, results));
  EXPECT_FALSE(found);
  EXPECT_EQ("kept", value);

  std::vector<std::string> values{"old"};
  EXPECT_EQ(0u, xml.queryNodeList("/properties/struct/@id", kPrf, values, results));
  EXPECT_TRUE(values.empty());
}

// Two simple elements match, and querySingleNode answers with the first. Selecting an element
// gives an empty value, so a caller who wants its content has to ask for text().
TEST(XMLUtilsEngine, TracedFormsAnswerFirstAndAllNodes) {
  MessageCapture capture;
  XMLUtilsInterface xml;
  CResultsString results;
  bool found = false;
  std::string value;
  EXPECT_EQ(0u, xml.querySingleNode("/properties/simple/value", kPrf, found, value, results));
  EXPECT_TRUE(found);
  EXPECT_EQ("", value);  // an element's own node value
  EXPECT_EQ(0u,
            xml.querySingleNode("/properties/simple/value/text()", kPrf, found, value, results));
  EXPECT_EQ("5", value);
  std::vector<std::string> values;
  EXPECT_EQ(0u, xml.queryNodeList("/properties/simple/@id", kPrf, values, results));
  EXPECT_EQ((std::vector<std::string>{"DCE:1", "DCE:2"}), values);
  const auto lines = capture.lines();
  EXPECT_TRUE(hasLine(lines, CLogMsg::DBG, "-> Entering XMLUtilsInterface::querySingleNode"));
  EXPECT_TRUE(hasLine(lines, CLogMsg::DBG, "<- Exiting XMLUtilsInterface::queryNodeList"));
}

TEST(XMLUtilsEngine, StationDirectoryUnsetFailsTheParse) {
  // Must be created before the first parse and live through the loop, since the directory is
  // looked up while a document is parsed.
  xmltest::ScopedStationDirectory unset(nullptr);
  const std::string text = kDecl + "<profile filename=\"a\"/>";  // no DOCTYPE: still needs the DTD
  // A document with a DOCTYPE and one without both need the local DTD, so both must fail with the
  // same message.
  for (const std::string& input : {kValidProfile, text}) {
    MessageCapture capture;
    XMLUtilsInterface xml;
    CResultsString results;
    EXPECT_EQ(kXmlParseErrors, xml.validateAgainstDTD(input, results));
    EXPECT_TRUE(hasLine(capture.lines(), CLogMsg::ERR,
                        "Unable to locate DTD files, Kivo File System environment variable not "
                        "set"));
    // Starts as true to show that a failed parse clears it; a caller who looks at found alone is
    // not misled by an old value.
    bool found = true;
    std::string value;
    EXPECT_EQ(kXmlParseErrors,
              xml.querySingleNode("/profile/@filename", input, found, value, results));
    EXPECT_FALSE(found);
  }
}

// XPath 1.0 literals have no escape character. A text without apostrophes goes into single quotes,
// one with apostrophes only into double quotes, and one with both is cut at each apostrophe and
// joined again by concat.
TEST(XMLUtilsEngine, IdsWithQuotesStayLiterals) {
  const struct {
    const char* text;
    const char* literal;
  } rows[] = {
      {"plain", "'plain'"},
      {"it's", "\"it's\""},
      {"say \"hi\"", "'say \"hi\"'"},
      {"it's \"x\"", "concat('it', \"'\", 's \"x\"')"},
      {"'\"'", "concat(\"'\", '\"', \"'\")"},
  };
  for (const auto& row : rows) EXPECT_EQ(row.literal, xpathLiteral(row.text)) << row.text;

  XMLUtilsInterface xml;
  uint32_t status = 1;
  // The attribute is written with &quot; in the document, but XPath compares the decoded value, so
  // the literal is built from the plain quotes.
  const auto pairs = queryPairs(
      xml, kPrf, "/properties/simple[@name=" + xpathLiteral("it's \"x\"") + "]/@id", status);
  EXPECT_EQ(0u, status);
  EXPECT_EQ("{id,DCE:1}", pairsText(pairs));
}

TEST(XMLUtilsEngine, BadXPathIsAnErrorCodeAndNothingOnStandardError) {
  MessageCapture capture;
  XMLUtilsInterface xml;
  CResultsString results;
  std::vector<IdValuePair> pairs;
  // Capturing redirects standard error for the whole process until GetCapturedStderr is called, so
  // both bad queries run between the two calls.
  testing::internal::CaptureStderr();
  EXPECT_EQ(kCoreUnknownException,
            xml.query(kPrf, "/", "/properties/simple[@id='a", pairs, results));
  bool found = false;
  std::string value;
  // A well-formed expression that yields a number and not nodes; it ends in the same code as the
  // broken one above.
  EXPECT_EQ(kCoreUnknownException,
            xml.querySingleNode("count(/properties/simple)", kPrf, found, value, results));
  EXPECT_EQ("", testing::internal::GetCapturedStderr());
  const auto lines = capture.lines();
  EXPECT_TRUE(hasLineStarting(lines, CLogMsg::ERR, "XPath error: "));
  EXPECT_TRUE(hasLine(lines, CLogMsg::ERR, "Unknown exception caught during parse."));
}

TEST(XMLUtilsEngine, InputFormsAndNotXml) {
  MessageCapture capture;
  XMLUtilsInterface xml;
  CResultsString results;
  std::string text = "untouched";
  // The text ends in .xml like a file name and has an unclosed comment. readXML still copies it
  // unchanged: the declaration at the start decides that it is a document, and nothing is parsed
  // yet.
  const std::string xmlText = kDecl + "<profile filename=\"a.xml\"/><!-- x.xml";
  EXPECT_EQ(0u, xml.readXML(xmlText, text, results));
  EXPECT_EQ(xmlText, text);
  // The extension must be .xml with its dot and in lower case. On refusal the output string is not
  // touched.
  for (const char* name : {"/dom/a.XML", "xml", "/dom/a.sad"}) {
    text = "untouched";
    EXPECT_EQ(kXmlNotXmlExtension, xml.readXML(name, text, results)) << name;
    EXPECT_EQ("untouched", text);
  }
  EXPECT_TRUE(hasLine(capture.lines(), CLogMsg::INF, "Input File Name = /dom/a.XML."));
  std::vector<IdValuePair> pairs;
  EXPECT_EQ(kXmlNotXml, xml.query("<profile/>", "/", "/profile", pairs, results));
  EXPECT_EQ(kXmlNotXml, xml.validateAgainstDTD(" <?xml version=\"1.0\"?><profile/>", results));
}

TEST(XMLUtilsEngine, FileExtensionsTypeNamesAndDirectories) {
  // The part before .xml must match the requested type, case included. A type without such an
  // extension, like PROFILE_ELEMENT, gives kXmlInvalidTargetType before the name matters.
  const struct {
    const char* name;
    XMLFileType type;
    uint32_t status;
  } rows[] = {
      {"/w/a.sad.xml", SAD_FILE, 0},
      {"a.xml", SAD_FILE, kXmlWrongExtension},
      {"/w/a.spd.xml", SAD_FILE, kXmlWrongExtension},
      {"/w/a.SAD.XML", SAD_FILE, kXmlWrongExtension},
      {"/w/a.dmd.xml", DMD_FILE, 0},
      {"/w/a.xml", PROFILE_ELEMENT, kXmlInvalidTargetType},
      {"/w/a.xml", static_cast<XMLFileType>(9), kXmlInvalidTargetType},
  };
  XMLUtilsInterface xml;
  for (const auto& row : rows) {
    MessageCapture capture;
    CResultsString results;
    EXPECT_EQ(row.status, xml.validateFileExtension(row.name, row.type, results)) << row.name;
    // a.xml has nothing in front of .xml, so the reported extension is empty and only the closing
    // full stop follows the colon.
    if (std::string(row.name) == "a.xml") {
      EXPECT_TRUE(hasLine(capture.lines(), CLogMsg::INF, "Actual file extension is: ."));
    }
  }
  CResultsString results;
  std::string name;
  xml.getFileTypeName(DPD_FILE, name, results);
  EXPECT_EQ("DPD", name);
  MessageCapture capture;
  xml.getFileTypeName(PROFILE_ELEMENT, name, results);
  EXPECT_EQ("Unknown File Type", name);
  EXPECT_TRUE(hasLine(capture.lines(), CLogMsg::WRN, "Unrecognized target file type: 7"));

  // The directory keeps its last separator, slash or backslash, so a file name can be appended
  // directly. A bare file name gives an empty string.
  EXPECT_EQ("/radio/wf/", xml.getFileDirectory("/radio/wf/a.sad.xml", results));
  EXPECT_EQ("c:\\wf\\", xml.getFileDirectory("c:\\wf\\a.sad.xml", results));
  EXPECT_EQ("", xml.getFileDirectory("a.sad.xml", results));
  EXPECT_EQ("   ", xml.indent(3));
  EXPECT_EQ("", xml.indent(-2));
}

TEST(XMLUtilsEngine, ParsesFromTwoThreadsAtOnce) {
  // A test on the worker thread and a servant on an ORB thread read profiles at the same time.
  auto work = [](int rounds, int* failures) {
    // Each thread has an XMLUtilsInterface of its own; only what the objects share underneath is
    // exercised from both sides. The invalid document makes the threads take the error path at the
    // same time too.
    XMLUtilsInterface xml;
    CResultsString results;
    for (int i = 0; i < rounds; ++i) {
      std::vector<std::string> values;
      if (xml.queryNodeList("/properties/simple/@id", kPrf, values, results) != 0 ||
          values.size() != 2)
        ++*failures;
      if (xml.validateAgainstDTD(kInvalidProfile, results) != kXmlParseErrors) ++*failures;
    }
  };
  // One counter for each thread avoids a shared write, and the counters are read only after both
  // joins.
  int failuresA = 0, failuresB = 0;
  std::thread a(work, 200, &failuresA);
  std::thread b(work, 200, &failuresB);
  a.join();
  b.join();
  EXPECT_EQ(0, failuresA);
  EXPECT_EQ(0, failuresB);
}

// The texts are compared letter by letter, so a change of wording in the table has to be repeated
// here.
TEST(XMLUtilsEngine, ConstructionRegistersTheFamilyTexts) {
  XMLUtilsInterface xml;
  EXPECT_EQ("Invalide target file type", CStatus::instance()->getText(kXmlInvalidTargetType));
  EXPECT_EQ("Profile element type attribute does not match expected type.",
            CStatus::instance()->getText(kXmlProfileTypeMismatch));
  // Adding or removing a status of the family changes this count.
  EXPECT_EQ(62u, XMLUtilsStatusTable::family.size());
}
