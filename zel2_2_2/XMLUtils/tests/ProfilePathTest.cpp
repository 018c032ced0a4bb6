// One rule for every file name a profile names.
#include <gtest/gtest.h>

#include "MessageCapture.h"
#include "XMLUtils/ProfilePath.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "XmlTestData.h"

TEST(ProfilePath, OneRuleForEveryReference) {
  // The name is joined to the referring file's directory unless it is absolute. For
  // ../c/./b.spd.xml that directory is /radio/wf/; the .. removes wf and the . vanishes, giving
  // /radio/c/b.spd.xml. From /radio/ a second .. has nothing left to remove, so the row fails.
  // Backslashes also separate directories and mark an absolute name, and they are kept as written.
  const struct {
    const char* referring;
    const char* name;
    bool resolves;
    const char* path;
  } rows[] = {
      {"/radio/wf/a.sad.xml", "b.spd.xml", true, "/radio/wf/b.spd.xml"},
      {"/radio/wf/a.sad.xml", "/other/b.spd.xml", true, "/other/b.spd.xml"},
      {"a.sad.xml", "b.spd.xml", true, "b.spd.xml"},
      {"/radio/wf/a.sad.xml", "./b.spd.xml", true, "/radio/wf/b.spd.xml"},
      {"a.sad.xml", "./b.spd.xml", true, "b.spd.xml"},
      {"/radio/wf/a.sad.xml", "../c/./b.spd.xml", true, "/radio/c/b.spd.xml"},
      {"/radio//wf/a.sad.xml", "sub//b.spd.xml", true, "/radio/wf/sub/b.spd.xml"},
      {"/dcd/", "/x.spd.xml", true, "/x.spd.xml"},
      {"/radio/wf/a.sad.xml", "", true, "/radio/wf/"},
      {"/radio/a.sad.xml", "../../b.spd.xml", false, ""},
      {"wf/a.sad.xml", "../../b.spd.xml", false, ""},
      {"/a.sad.xml", "..", false, ""},
      {"c:\\wf\\a.sad.xml", "b.spd.xml", true, "c:\\wf\\b.spd.xml"},
      {"/radio/wf/a.sad.xml", "\\win\\b.spd.xml", true, "\\win\\b.spd.xml"},
  };
  for (const auto& row : rows) {
    // A failed resolve must leave the output as it was, so the failing rows expect this text back.
    std::string path = "untouched";
    EXPECT_EQ(row.resolves, ProfilePath::resolve(row.referring, row.name, path))
        << row.referring << " + " << row.name;
    EXPECT_EQ(row.resolves ? row.path : "untouched", path) << row.referring << " + " << row.name;
  }
}

TEST(ProfilePath, TheGetterSaysWhatItDoes) {
  MessageCapture capture;
  XMLUtilsInterface xml;
  CResultsString results;
  EXPECT_EQ("/other/b.spd.xml",
            xml.getAbsoluteFileName("/radio/a.sad.xml", "/other/b.spd.xml", results));
  // An absolute name is returned without a log line.
  EXPECT_TRUE(capture.lines().empty());
  EXPECT_EQ("/radio/b.spd.xml", xml.getAbsoluteFileName("/radio/a.sad.xml", "b.spd.xml", results));
  // The getter reports failure as an empty string and logs the reason as an error, after the same
  // debug line that a successful join gives.
  EXPECT_EQ("", xml.getAbsoluteFileName("/radio/a.sad.xml", "../../b.spd.xml", results));
  EXPECT_EQ(
      (std::vector<MessageCapture::Line>{
          {CLogMsg::DBG, "generate absolute file name from localfile and input file directory"},
          {CLogMsg::DBG, "generate absolute file name from localfile and input file directory"},
          {CLogMsg::ERR,
           "../../b.spd.xml named by /radio/a.sad.xml lies above the root of the file "
           "system."},
      }),
      capture.lines());
}
