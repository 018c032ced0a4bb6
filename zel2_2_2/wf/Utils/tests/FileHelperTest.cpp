// The profile file helper's path rule, name splitting and tokens: pure text work, no radio.
#include <gtest/gtest.h>

#include "LoopbackOrb.h"
#include "MessageCapture.h"
#include "XMLUtils/XMLUtilsStatusTable.h"
#include "wf/Utils/FileHelper.h"

namespace {

// Runs resolveRelativePath and getFinalPathAndName over the same rows and expects the same status
// and path from both, so a change to the path rule in one has to hold in the other too.
TEST(FileHelperTest, ReferencesResolveByTheOneProfileRule) {
  // The references start from this file's directory, /a/b. For "../x/../y.spd.xml" the steps are
  // /a, /a/x, back to /a, then /a/y.spd.xml.
  const std::string sad = "/a/b/c.sad.xml";
  const struct {
    std::string referencing, reference;
    uint32_t status;
    std::string path;
  } rows[] = {
      {sad, "x.spd.xml", 0, "/a/b/x.spd.xml"},
      {sad, "../x.spd.xml", 0, "/a/x.spd.xml"},
      {sad, "../../x.spd.xml", 0, "/x.spd.xml"},
      {sad, "./x.spd.xml", 0, "/a/b/x.spd.xml"},
      {sad, "sub/./x.spd.xml", 0, "/a/b/sub/x.spd.xml"},
      {sad, "../x/../y.spd.xml", 0, "/a/y.spd.xml"},
      // An absolute name is where it says, not below the SAD's directory.
      {sad, "/d/x.spd.xml", 0, "/d/x.spd.xml"},
      {"//a/b/c.sad.xml", "x.spd.xml", 0, "/a/b/x.spd.xml"},
      {sad, "sub//x.spd.xml", 0, "/a/b/sub/x.spd.xml"},
      // Above the root: refused, the path left alone.
      {sad, "../../../x.spd.xml", kXmlPathNotResolved, "untouched"},
      {"/c.sad.xml", "../x.spd.xml", kXmlPathNotResolved, "untouched"},
  };
  FileHelper helper;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.referencing + " + " + row.reference);
    CResultsString results;
    // A marker rather than an empty string, so the refused rows can show that the output argument
    // was not written at all.
    std::string resolved = "untouched", final = "untouched";
    EXPECT_EQ(helper.resolveRelativePath(row.referencing, row.reference, resolved, results),
              row.status);
    EXPECT_EQ(resolved, row.path);
    EXPECT_EQ(helper.getFinalPathAndName(row.referencing, row.reference, final, results),
              row.status);
    EXPECT_EQ(final, row.path);
  }
}

// A refused reference must name both files in an error line, while a path that was resolved leaves
// a debug line, so a log reader can tell which file was really opened or why none was.
TEST(FileHelperTest, RefusedPathSaysWhyAndFinalPathIsLogged) {
  FileHelper helper;
  MessageCapture capture;
  CResultsString results;
  std::string path;
  helper.resolveRelativePath("/c.sad.xml", "../x.spd.xml", path, results);
  helper.getFinalPathAndName("/a/c.sad.xml", "x.spd.xml", path, results);
  const auto lines = capture.lines();
  // The search wants the whole line, level and text alike, but allows other lines around it and
  // any order.
  EXPECT_NE(
      std::find(lines.begin(), lines.end(),
                MessageCapture::Line{CLogMsg::ERR,
                                     "../x.spd.xml named by /c.sad.xml lies above the root of "
                                     "the file system."}),
      lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      MessageCapture::Line{CLogMsg::DBG, "finalPathAndName= /a/x.spd.xml"}),
            lines.end());
}

// A run of delimiters counts as one and yields no empty token, also at either end: ",a,,b," gives
// just a and b. Each character of the delimiter string separates on its own, so "/ " splits at
// slashes and at spaces.
TEST(FileHelperTest, TokensBetweenRunsOfDelimiters) {
  const struct {
    std::string text, delimiters;
    std::vector<std::string> tokens;
  } rows[] = {
      {",a,,b,", ",", {"a", "b"}},
      {"", ",", {}},
      {",,,", ",", {}},
      {"/a/b c/d", "/ ", {"a", "b", "c", "d"}},
      {"one", ",", {"one"}},
  };
  FileHelper helper;
  CResultsString results;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    // The vector starts with one entry because tokenize appends to what it is given and returns
    // the size of the whole vector. For ",a,,b," that is 1 + 2 = 3.
    std::vector<std::string> tokens = {"before"};
    EXPECT_EQ(helper.tokenize(row.text, tokens, row.delimiters, results),
              static_cast<int>(row.tokens.size()) + 1);
    tokens.erase(tokens.begin());
    EXPECT_EQ(tokens, row.tokens);
  }
}

// The return value tells whether a slash was found, not whether a name is left: "/dir/" gives true
// with an empty name.
TEST(FileHelperTest, FileNameAfterTheLastSlash) {
  FileHelper helper;
  CResultsString results;
  std::string name;
  EXPECT_TRUE(helper.removeDirPath("/a/b/c.spd.xml", name, results));
  EXPECT_EQ(name, "c.spd.xml");
  // A backslash is no separator here, so the text comes back whole with false.
  EXPECT_FALSE(helper.removeDirPath("a\\b.spd.xml", name, results));
  EXPECT_EQ(name, "a\\b.spd.xml");
  EXPECT_TRUE(helper.removeDirPath("/dir/", name, results));
  EXPECT_EQ(name, "");
}

CF::Properties stringProperties(std::initializer_list<std::pair<const char*, const char*>> rows) {
  CF::Properties properties;
  // The length has to be set before the elements are written, since indexing a CORBA sequence does
  // not grow it.
  properties.length(static_cast<CORBA::ULong>(rows.size()));
  CORBA::ULong i = 0;
  for (const auto& row : rows) {
    properties[i].id = row.first;
    properties[i].value <<= row.second;
    ++i;
  }
  return properties;
}

// The lookup takes two steps: the component id is sought among the values of refs, and the id of
// that entry is then sought among files. DCE:ac leads to AC_File and on to ac/AC.spd.xml. Either
// step can fail, and each failure has its own status.
TEST(FileHelperTest, SpdOfAComponentInstance) {
  LoopbackOrb::instance();  // anys need the ORB
  // componentfile id -> local file; componentfileref refid -> instantiation id.
  const CF::Properties files =
      stringProperties({{"AC_File", "ac/AC.spd.xml"}, {"R_File", "r/R.spd.xml"}});
  // Gone_File has no entry in files, so DCE:orphan gets through the first step and fails in the
  // second, whereas DCE:none already fails in the first.
  const CF::Properties refs =
      stringProperties({{"AC_File", "DCE:ac"}, {"Gone_File", "DCE:orphan"}, {"R_File", "DCE:r"}});
  const struct {
    const char* componentId;
    uint32_t status;
    const char* spd;
  } rows[] = {
      {"DCE:ac", 0, "ac/AC.spd.xml"},
      {"DCE:r", 0, "r/R.spd.xml"},
      {"DCE:orphan", kXmlRefidWithoutComponentFile, ""},
      {"DCE:none", kXmlNoMatchingComponentId, ""},
  };
  FileHelper helper;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.componentId);
    CResultsString results;
    std::string spd;
    EXPECT_EQ(helper.getComponentSPDFileName(files, refs, row.componentId, spd, results),
              row.status);
    EXPECT_EQ(spd, row.spd);
  }
}

}  // namespace
