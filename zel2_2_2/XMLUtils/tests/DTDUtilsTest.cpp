// The DTD utilities: normalised declarations, which SCA DTD a text is, how two DTDs differ, and
// the small file checks.
#include <gtest/gtest.h>

#include "MessageCapture.h"
#include "TempDirectory.h"
#include "XMLUtils/DTDUtils.h"
#include "XMLUtils/XMLUtilsStatusTable.h"
#include "XmlTestData.h"

namespace {
using xmltest::hasLine;

// Three declarations after a comment, broken up by tabs and newlines. The choice os | processor |
// dependency is out of alphabetical order, so sorting it has a visible effect.
const std::string kLocal =
    "<!-- softpkg -->\n<!ELEMENT softpkg\n\t( title?\n\t, ( os | processor | dependency )+\n\t)>\n"
    "<!ATTLIST softpkg\n\tid ID #REQUIRED\n\ttype (sca_compliant | sca_non_compliant) "
    "\"sca_compliant\">\n<!ELEMENT title (#PCDATA)>\n";

// Parses with a fresh DTDUtils each time, so nothing an earlier text left in the object can reach
// the result.
std::vector<DTDDeclaration> parsed(const std::string& text) {
  std::vector<DTDDeclaration> declarations;
  DTDUtils().parseDTD(text, declarations);
  return declarations;
}
}  // namespace

TEST(DTDUtils, DeclarationsAreNormalised) {
  const auto declarations = parsed(kLocal);
  ASSERT_EQ(3u, declarations.size());
  // rawKey keeps the space between keyword and name, the form in which the warnings of the next
  // test show it; key and text lose their white space.
  EXPECT_EQ("ELEMENT softpkg", declarations[0].rawKey);
  EXPECT_EQ("ELEMENTsoftpkg", declarations[0].key);
  // Only the choice is sorted. The sequence around it keeps title? in front, because order has a
  // meaning in a sequence.
  EXPECT_EQ("<!ELEMENTsoftpkg(title?,(dependency|os|processor)+)>", declarations[0].text);
  EXPECT_EQ("<!ATTLISTsoftpkgidID#REQUIREDtype(sca_compliant|sca_non_compliant)\"sca_compliant\">",
            declarations[1].text);
  // The group is sorted in place: c|b|a becomes a|b|c and z|y becomes y|z, while the characters
  // outside the parentheses stay where they are.
  std::string group = "a(c|b|a)b(z|y)";
  DTDUtils::sortChoiceGroups(group);
  EXPECT_EQ("a(a|b|c)b(y|z)", group);
}

TEST(DTDUtils, ComparisonIgnoresCommentsWhiteSpaceAndChoiceOrder) {
  // Declares title before softpkg, orders both choices differently and adds a comment and an extra
  // element, yet must compare as equal to kLocal.
  const std::string sameRadio =
      "<!ELEMENT title (#PCDATA)>  <!-- reordered, reformatted -->\n"
      "<!ELEMENT softpkg ( title? , ( dependency|processor|os )+ )>\n"
      "<!ATTLIST softpkg id ID #REQUIRED type (sca_non_compliant|sca_compliant) "
      "\"sca_compliant\">\n<!ELEMENT extra EMPTY>\n";
  MessageCapture capture;
  CResultsString results;
  EXPECT_EQ(0u, DTDUtils().compareDTDElements("radio.dtd", "softpkg.2.2.2.dtd", parsed(sameRadio),
                                              parsed(kLocal), results));
  EXPECT_TRUE(capture.lines().empty());  // the radio's extra declaration is not reported

  // Here os is gone from the choice and title is not declared at all. Both warnings are expected
  // from one call, so the comparison must go on after its first difference; the single status
  // covers both.
  const std::string changedRadio =
      "<!ELEMENT softpkg ( title? , ( dependency|processor )+ )>\n"
      "<!ATTLIST softpkg id ID #REQUIRED type (sca_non_compliant|sca_compliant) "
      "\"sca_compliant\">\n";
  EXPECT_EQ(kXmlDtdDiffers,
            DTDUtils().compareDTDElements("radio.dtd", "softpkg.2.2.2.dtd", parsed(changedRadio),
                                          parsed(kLocal), results));
  EXPECT_TRUE(hasLine(capture, CLogMsg::WRN,
                      "ELEMENT softpkg contents defined in radio.dtd do not match contents of "
                      "softpkg.2.2.2.dtd."));
  EXPECT_TRUE(hasLine(capture, CLogMsg::WRN,
                      "ELEMENT title is defined in softpkg.2.2.2.dtd but not in radio.dtd."));
  EXPECT_TRUE(hasLine(capture, CLogMsg::DBG, "Element contents should be:"));
}

TEST(DTDUtils, TheStationsDtdsAreIdentifiedAndEqualThemselves) {
  const struct {
    // Pairs each file with the getter that must turn true once that file has been identified.
    const char* file;
    bool (DTDUtils::*found)() const;
  } rows[] = {
      {"softpkg.2.2.2.dtd", &DTDUtils::getSoftpkgFound},
      {"devicepkg.2.2.2.dtd", &DTDUtils::getDevicepkgFound},
      {"properties.2.2.2.dtd", &DTDUtils::getPropertiesFound},
      {"softwarecomponent.2.2.2.dtd", &DTDUtils::getSoftwarecomponentFound},
      {"softwareassembly.2.2.2.dtd", &DTDUtils::getSoftwareassemblyFound},
      {"deviceconfiguration.2.2.2.dtd", &DTDUtils::getDeviceconfigurationFound},
      {"domainmanagerconfiguration.2.2.2.dtd", &DTDUtils::getDomainmanagerconfigurationFound},
      {"profile.2.2.2.dtd", &DTDUtils::getProfileFound},
  };
  CResultsString results;
  std::string directory;
  // An ASSERT, because the paths below are built by appending a file name straight to this
  // directory, which therefore has to end in a slash.
  ASSERT_EQ(0u, DTDUtils().getLocalDTDDir(directory, results));
  EXPECT_EQ(xmltest::stationDirectory() + "/XML/dtd/2_2_2/", directory);
  for (const auto& row : rows) {
    // A new object for each row, so that a getter can be true only because of this row's file.
    DTDUtils utils;
    std::string text;
    ASSERT_EQ(0u, utils.readLocalDTD(directory + row.file, text, results)) << row.file;
    const auto declarations = parsed(text);
    std::string name;
    utils.identifyDTD(declarations, name, results);
    EXPECT_EQ(row.file, name);
    EXPECT_TRUE((utils.*row.found)()) << row.file;
    EXPECT_EQ(0u,
              utils.compareDTDElements(row.file, row.file, declarations, declarations, results));
    EXPECT_EQ("", DTDUtils::strayText(text)) << row.file;
  }
  DTDUtils utils;
  std::string name;
  utils.identifyDTD(parsed("<!ELEMENT softpkgs EMPTY>"), name, results);
  EXPECT_EQ("softpkg.2.2.2.dtd", name);  // a prefix decides
  // name still holds the softpkg answer from the call before, so this also shows that a text
  // without a match overwrites it.
  utils.identifyDTD(parsed("<!ATTLIST x y CDATA #IMPLIED><!ELEMENT other EMPTY>"), name, results);
  EXPECT_EQ("not an SCA dtd", name);
}

// parseDTD finds the same declarations in each text; only the markup's surroundings differ.
TEST(DTDUtils, TextOutsideTheMarkupIsStray) {
  // A > inside a comment or a quoted default does not end the markup, and %common; counts as
  // markup while "% common;" with its space does not. Stray text comes back without the white
  // space around it.
  const struct {
    const char* text;
    const char* stray;
  } rows[] = {
      {"<?xml version=\"1.0\"?>\n%common;\n<!-- a > b -->\n<!ELEMENT a EMPTY>\n", ""},
      {"<!ATTLIST a b CDATA \"x>y\">\n<![INCLUDE[<!ELEMENT c EMPTY>]]>\n", ""},
      {"=!-- the comment's first octet changed -->\n<!ELEMENT a EMPTY>", "=!-- the comment's first octet changed -->"},
      {"<!ELEMENT a EMPTY>\nx\n<!ELEMENT b EMPTY>", "x"},
      {"<!ELEMENT a EMPTY> % common;", "% common;"},
  };
  for (const auto& row : rows) EXPECT_EQ(row.stray, DTDUtils::strayText(row.text)) << row.text;
}

TEST(DTDUtils, ExtensionsAndTheLocalDirectory) {
  // The extension counts in all lower or all upper case; a mixed .Dtd is refused, as is .dtd
  // anywhere but at the end.
  const struct {
    const char* name;
    bool has;
  } rows[] = {{"/d/a.dtd", true},
              {"/d/a.DTD", true},
              {"/d/a.Dtd", false},
              {"/d/a.dtd.xml", false},
              {"/d/adtd", false}};
  for (const auto& row : rows) {
    CResultsString results;
    // Starts as the opposite of the expected answer, so a call that never writes it fails the row.
    bool has = !row.has;
    EXPECT_EQ(row.has ? 0u : kXmlWrongExtension, DTDUtils().hasDTDExtension(row.name, has, results))
        << row.name;
    EXPECT_EQ(row.has, has) << row.name;
  }
  xmltest::ScopedStationDirectory unset(nullptr);
  MessageCapture capture;
  CResultsString results;
  std::string directory = "kept";
  // A failure leaves the caller's string alone, and the INF line logged even then shows that old
  // value.
  EXPECT_EQ(kXmlNoDtdDirectory, DTDUtils().getLocalDTDDir(directory, results));
  EXPECT_EQ("kept", directory);
  EXPECT_TRUE(hasLine(capture, CLogMsg::ERR,
                      "Unable to locate Kivo DTD files. Kivo File System environment variable not "
                      "set."));
  EXPECT_TRUE(hasLine(capture, CLogMsg::INF, "Kivo DTD Dir: kept"));
}

TEST(DTDUtils, LocalDtdsAreReadWholeAndAppended) {
  TempDirectory dir("hxml-dtd");
  // One line of 3000 characters shows that a long line is neither cut nor split.
  const std::string line(3000, 'x');
  const std::string path = dir.write("long.dtd", line + "\n<!ELEMENT a EMPTY>\n");
  CResultsString results;
  std::string text = "before:";
  EXPECT_EQ(0u, DTDUtils().readLocalDTD(path, text, results));
  EXPECT_EQ("before:" + line + "\n<!ELEMENT a EMPTY>\n", text);
  MessageCapture capture;
  EXPECT_EQ(kXmlNoLocalDtd, DTDUtils().readLocalDTD(dir.file("none.dtd"), text, results));
  EXPECT_TRUE(hasLine(capture, CLogMsg::ERR, "Core Framework DTD may not be a 2.2.2 DTD."));
}

TEST(DTDUtils, TheDtdAProfileNames) {
  // A leading ./ and a doubled slash are dropped, but a .. with no directory to remove is an
  // error. SYSTEM without a quoted name gives the same code as a profile with no DOCTYPE.
  const struct {
    std::string xml;
    uint32_t status;
    const char* path;
  } rows[] = {
      {"<?xml version=\"1.0\"?><!DOCTYPE softpkg SYSTEM \"./dtd//softpkg.dtd\"><softpkg/>", 0,
       "dtd/softpkg.dtd"},
      {"<?xml version=\"1.0\"?><!DOCTYPE softpkg SYSTEM \"../softpkg.dtd\"><softpkg/>",
       kXmlPathNotResolved, ""},
      {"<?xml version=\"1.0\"?><!DOCTYPE softpkg SYSTEM 'softpkg.dtd'><softpkg/>", 0,
       "softpkg.dtd"},
      {"<?xml version=\"1.0\"?><!DOCTYPE softpkg SYSTEM><softpkg/>", kXmlNoSystemKeyword, ""},
      {"<?xml version=\"1.0\"?><softpkg/>", kXmlNoSystemKeyword, ""},
  };
  for (const auto& row : rows) {
    CResultsString results;
    // Unlike getLocalDTDDir, this getter clears its output on failure: the failing rows expect an
    // empty path, not stale.
    std::string path = "stale";
    EXPECT_EQ(row.status, DTDUtils().getDTDPath(row.xml, path, results)) << row.xml;
    EXPECT_EQ(row.path, path) << row.xml;
  }
}
