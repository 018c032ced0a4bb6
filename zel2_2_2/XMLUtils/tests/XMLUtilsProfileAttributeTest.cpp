// Profile attributes of Core Framework objects: profile elements naming a file, or the XML itself.
#include <algorithm>

#include <gtest/gtest.h>

#include "MessageCapture.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "XMLUtils/XMLUtilsStatusTable.h"
#include "XmlTestData.h"

using xmltest::hasLine;

// One table drives three getters, each row giving the status and the string expected. The element
// naming /w/a.sad.xml appears twice: the SPD getter refuses it with kXmlWrongExtension, the SAD
// getter returns it with 0, so the verdict depends on the getter called as well as on the element.
TEST(XMLUtilsProfileAttribute, FileNamesOfProfileElements) {
  const struct {
    const char* profile;
    XMLFileType type;
    uint32_t status;
    const char* fileName;
  } rows[] = {
      {"<profile filename=\"/n/node.dcd.xml\" type=\"DCD\"/>", DCD_FILE, 0, "/n/node.dcd.xml"},
      {"<profile filename=\"/w/a.spd.xml\"/>", SPD_FILE, 0, "/w/a.spd.xml"},
      {"<profile filename=\"/w/a.sad.xml\"/>", SPD_FILE, kXmlWrongExtension, "untouched"},
      {"<profile filename=\"/w/a.sad.xml\"/>", SAD_FILE, 0, "/w/a.sad.xml"},
      // A plain file name is no profile element; two filename attributes are no XML.
      {"/w/a.sad.xml", SAD_FILE, kXmlParseErrors, "untouched"},
      {"<profile filename=\"a\" filename=\"b\"/>", SAD_FILE, kXmlParseErrors, "untouched"},
      {"<?xml version=\"1.0\"?><softwareassembly/>", SAD_FILE, kXmlProfileIsXml, "untouched"},
  };
  for (const auto& row : rows) {
    XMLUtilsInterface xml;
    CResultsString results;
    // The sentinel proves that a failing getter leaves its output alone, since those rows expect
    // "untouched" back.
    std::string fileName = "untouched";
    uint32_t status = 0;
    // SPD rows run through default, so a row of a further type needs its own case or it would be
    // sent to the SPD getter.
    switch (row.type) {
      case DCD_FILE:
        status = xml.getDCDFileNameFromProfileAttribute(row.profile, fileName, results);
        break;
      case SAD_FILE:
        status = xml.getSADFileNameFromProfileAttribute(row.profile, fileName, results);
        break;
      default:
        status = xml.getSPDFileNameFromProfileAttribute(row.profile, fileName, results);
        break;
    }
    EXPECT_EQ(row.status, status) << row.profile;
    EXPECT_EQ(row.fileName, fileName) << row.profile;
  }
}

// The type attribute does not decide the status: a matching, a differing and a missing one all
// return 0, and just the logged line tells them apart.
TEST(XMLUtilsProfileAttribute, ValidationOfAProfileAttribute) {
  const std::string sad = xmltest::fixture("waveform/wf.sad.xml");
  const struct {
    std::string profile;
    XMLFileType type;
    uint32_t status;
    bool isProfileElement;
    const char* line;
  } rows[] = {
      {"<profile filename=\"/n/node.dcd.xml\" type=\"DCD\"/>", DCD_FILE, 0, true,
       "The profile type attribute matches the expected type."},
      {"<profile filename=\"/n/node.dcd.xml\" type=\"SAD\"/>", DCD_FILE, 0, true,
       "mismatch: profile type attribute= SAD expected type= DCD"},
      {"<profile filename=\"/n/node.dcd.xml\"/>", DCD_FILE, 0, true, "No type attribute found"},
      // The XML itself is validated against the DTD of the type asked for.
      {sad, SAD_FILE, 0, false, "dtd used = softwareassembly.2.2.2.dtd"},
      {sad, DCD_FILE, kXmlWrongDtd, false,
       "Expected dtd for a DCD file is deviceconfiguration.2.2.2.dtd."},
      {"/n/node.dcd.xml", DCD_FILE, kXmlNotXml, false, "Input to XML parser is not XML"},
  };
  for (const auto& row : rows) {
    // A new capture for each row keeps a line logged for an earlier row from satisfying a later
    // one.
    MessageCapture capture;
    XMLUtilsInterface xml;
    CResultsString results;
    // Starting at false means that the true expected of the three profile elements has to come
    // from the call.
    bool isProfileElement = false;
    std::string fileName;
    EXPECT_EQ(row.status, xml.validateProfileAttribute(row.profile, row.type, isProfileElement,
                                                       fileName, results))
        << row.line;
    EXPECT_EQ(row.isProfileElement, isProfileElement) << row.line;
    // The lines are held in one named object because any_of needs both iterators from the same
    // container. Only the text is compared, so the level of the message is left open here.
    const auto lines = capture.lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const MessageCapture::Line& line) {
      return line.text == row.line;
    })) << row.line;
  }
}
