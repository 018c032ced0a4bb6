// Reading and writing test sets (.tfx) and general information (.gix): byte-exact round trips,
// values that need escaping, the reader's conversions and its error texts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CPromptNode.h"
#include "CSectionNode.h"
#include "CTestDataXml.h"
#include "CTestNode.h"
#include "CTestSession.h"
#include "KivoError.h"
#include "StationDtds.h"
#include "ReadWholeFile.h"
#include "TempDirectory.h"

namespace {

// Reads and writes the station's two kinds of XML file and compares bytes, converted values and
// error texts. The CTestDataXml singleton parses a test set into the tree held by the CTestSession
// singleton, and saving goes from that tree back through the same reader object. General
// information goes into a record that the caller owns. Each test has its own directory with the
// DTDs in it, and the tree is deleted afterwards because the next test uses the same session.
const std::string kSample = std::string(KIVO_SOURCE_DIR) + "/XML/Fixture.tfx";
const std::string kSampleInfo = std::string(KIVO_SOURCE_DIR) + "/XML/Fixture.gix";

// The DTD is named without a path, so it is looked for beside the file being read; this is why
// SetUp puts the DTDs into the directory.
const char* kHead = "<?xml version=\"1.0\"?>\n<!DOCTYPE root SYSTEM \"testtree.dtd\">\n";

class TestSetFile : public ::testing::Test {
 protected:
  void SetUp() override { addStationDtds(dir); }
  void TearDown() override { CTestSession::GetInstance()->DeleteRoot(); }

  // Gives back the reader's message, or "no error" as an ordinary value, so that a test can
  // compare either outcome. An exception of another type is not caught and fails the test. After a
  // good parse the tree stays in the session for the caller to look at, until the next test set is
  // read.
  std::string ParseError(const std::string& text) {
    try {
      CTestDataXml::GetInstance()->ParseTestSet(dir.write("case.tfx", text));
    } catch (const KivoError& error) {
      return error.what();
    }
    return "no error";
  }

  TempDirectory dir;
};

TEST_F(TestSetFile, TestSetReadsBackByteForByte) {
  CTestDataXml::GetInstance()->ParseTestSet(kSample);
  const CSectionNode* root = CTestSession::GetInstance()->GetRoot();
  ASSERT_NE(root, nullptr);
  // The casts are unchecked and rest on the layout of the fixture file: its last top-level node is
  // a section whose second child is the test. Moving nodes in that file means changing these lines
  // too.
  const auto* prompts = static_cast<const CSectionNode*>(root->GetLastChild());
  const auto* echo = static_cast<const CTestNode*>(prompts->GetFirstChild()->GetNext());
  // Quotes, angle brackets and ampersands come out of the reader as plain characters; saving has
  // to escape them again for the byte comparison to hold.
  EXPECT_EQ(echo->GetParameters(), "(VAR_CHANNELS, \"a<b\" & c)");
  EXPECT_EQ(echo->GetLibraryName(), "kivofixture");

  CTestSession::GetInstance()->SaveTestSet(dir.file("out.tfx"), *CTestDataXml::GetInstance());
  EXPECT_EQ(ReadWholeFile(dir.file("out.tfx")), ReadWholeFile(kSample));
}

TEST_F(TestSetFile, GeneralInformationReadsBackByteForByte) {
  GeneralInfoRecord record;
  CTestDataXml::GetInstance()->ParseGeneralInfo(kSampleInfo, record);
  // The fields are optional, so value_or turns one that was not read into an empty text, which
  // then fails the comparison.
  EXPECT_EQ(record.operatorName.value_or(""), "J. \"Op\" Smith");
  EXPECT_EQ(record.context.value_or(""), "DomainName1/<Radio>");
  EXPECT_EQ(record.comment.value_or(""), "first line\nsecond line");
  EXPECT_TRUE(record.useEndpoint);
  CTestDataXml::WriteGeneralInfo(dir.file("out.gix"), record);
  EXPECT_EQ(ReadWholeFile(dir.file("out.gix")), ReadWholeFile(kSampleInfo));
}

TEST_F(TestSetFile, ReaderConvertsLoopsSelectionsAndLibraryNames) {
  ASSERT_EQ(
      ParseError(std::string(kHead) +
                 "<root rootname=\"R\"><Pilo libname=\"First\"/>"
                 "<test testname=\"hex\" loop=\"0x10\" select=\"FALSE\"/>"
                 "<test testname=\"octal\" libname=\"LibA\" loop=\"010\" select=\"false\"/>"
                 "<test testname=\"zero\" libname=\"\" loop=\"0\"/>"
                 "<prompt variable=\"VAR_E\" default=\"\"/><prompt variable=\"VAR_N\"/></root>"),
      "no error");
  // The nodes are visited as siblings in the order of the file: three tests first, then the two
  // prompts.
  const CConfigNode* node = CTestSession::GetInstance()->GetRoot()->GetFirstChild();
  struct Expected {
    const char* library;
    unsigned loop;
    int check;
  };
  // A loop count is read as hexadecimal after 0x (0x10 is 16) and as octal after a leading zero
  // (010 is 8), and 0 becomes 1. Library names are put in lower case, and a test whose libname is
  // absent or empty takes the one from the Pilo element. Only the lower-case "false" changes the
  // check state to 1; "FALSE" leaves it at 5, as if select were not there.
  const Expected tests[] = {{"first", 16, 5}, {"liba", 8, 1}, {"first", 1, 5}};
  for (const Expected& e : tests) {
    const auto* test = static_cast<const CTestNode*>(node);
    EXPECT_EQ(test->GetLibraryName(), e.library) << test->GetName();
    EXPECT_EQ(test->GetLoopCount(), e.loop) << test->GetName();
    EXPECT_EQ(test->GetCheckState(), e.check) << test->GetName();
    node = node->GetNext();
  }
  // A default that is present but empty becomes Empty Param, while one that is left out stays
  // empty.
  EXPECT_EQ(static_cast<const CPromptNode*>(node)->GetDefault(), "Empty Param");
  EXPECT_EQ(static_cast<const CPromptNode*>(node->GetNext())->GetDefault(), "");
  // The list holds the library of the Pilo element; LibA, named only on a test, is not in it.
  EXPECT_EQ(CTestDataXml::GetInstance()->GetLibraryNames(), std::vector<std::string>{"first"});
}

TEST_F(TestSetFile, ReaderErrorTexts) {
  struct Case {
    std::string file;
    std::string error;  // the whole text, or its beginning when it ends in "..."
  };
  // The first two files fail because their document type is absent or is not the test tree's. The
  // extra attribute is declared inside the file, so that it passes validation and is turned down
  // by the reader's own check. The element bogus is declared nowhere, and the last file never
  // closes its root; both already fail in the parser.
  const Case cases[] = {
      {"<?xml version=\"1.0\"?>\n<root rootname=\"R\"/>", "Incorrect XML file for the test tree."},
      {"<?xml version=\"1.0\"?>\n<!DOCTYPE generalinfo SYSTEM \"geninfo.dtd\">\n<generalinfo/>",
       "Incorrect XML file for the test tree."},
      {std::string(kHead) + "<root rootname=\"R\"><test testname=\"T\"/></root>",
       "ERROR: No Library Name Specified"},
      {std::string(kHead) + "<root rootname=\"R\"><?marker here?></root>",
       "Unrecognized node type = 7"},
      {"<?xml version=\"1.0\"?>\n<!DOCTYPE root SYSTEM \"testtree.dtd\" "
       "[<!ATTLIST test enabled CDATA #IMPLIED>]>\n"
       "<root rootname=\"R\"><Pilo libname=\"L\"/><test testname=\"T\" enabled=\"yes\"/></root>",
       "ERROR:  enabled, yes not expected in Test Node"},
      {std::string(kHead) + "<root rootname=\"R\"><bogus/></root>", "Fatal error parsing file ..."},
      {std::string(kHead) + "<root rootname=\"R\">", "Fatal error parsing file ..."},
  };
  for (const Case& c : cases) {
    const std::string error = ParseError(c.file);
    // The length check keeps the subtraction from wrapping round for short texts, and keeps a bare
    // "..." from matching every error.
    if (c.error.size() > 3 && c.error.compare(c.error.size() - 3, 3, "...") == 0)
      EXPECT_EQ(error.substr(0, c.error.size() - 3), c.error.substr(0, c.error.size() - 3))
          << c.file;
    else
      EXPECT_EQ(error, c.error) << c.file;
  }
}

TEST_F(TestSetFile, AnOverlongValueIsReportedWhole) {
  // Any shortening of the value on its way into the message would show in the comparison below.
  const std::string value(5000, 'v');
  const std::string error = ParseError(
      "<?xml version=\"1.0\"?>\n<!DOCTYPE root SYSTEM \"testtree.dtd\" [<!ATTLIST pause colour "
      "CDATA #IMPLIED>]>\n"
      "<root rootname=\"R\"><pause colour=\"" +
      value + "\"/></root>");
  EXPECT_EQ(error, "ERROR:  colour, " + value + " not expected in Pause Node");
}

TEST_F(TestSetFile, GeneralInformationReaderKeepsWhatTheFileLeavesOut) {
  GeneralInfoRecord record;
  // Filled in beforehand, because the file read next has no comment: the reader must leave such a
  // field as it finds it.
  record.comment = "kept";
  const std::string head =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE generalinfo SYSTEM \"geninfo.dtd\">\n";
  CTestDataXml::GetInstance()->ParseGeneralInfo(
      dir.write(
          "a.gix",
          head + "<generalinfo operator=\"Op\" use_endpoint=\"True\" select_params=\"true\"/>"),
      record);
  EXPECT_EQ(record.comment.value_or(""), "kept");
  EXPECT_EQ(record.operatorName.value_or(""), "Op");
  // Only the lower-case "true" switches a flag on; use_endpoint was given as "True" and stays off.
  EXPECT_FALSE(record.useEndpoint);
  EXPECT_TRUE(record.selectParams);
  EXPECT_FALSE(record.orb.has_value());

  struct Case {
    std::string file;
    std::string error;
  };
  // The head ends in a closing bracket and a line break. The last case cuts off these two
  // characters so that its own attribute declaration can be put inside the DOCTYPE.
  const Case cases[] = {
      {std::string(kHead) + "<root rootname=\"R\"/>",
       "Incorrect XML file for the general information page."},
      {"<?xml version=\"1.0\"?>\n<generalinfo operator=\"x\"/>",
       "Incorrect XML file for the general information page."},
      {head.substr(0, head.size() - 2) +
           " [<!ATTLIST generalinfo colour CDATA #IMPLIED>]>\n<generalinfo colour=\"red\"/>",
       "ERROR:  colour, red not expected in General Information Node"},
  };
  for (const Case& c : cases) {
    try {
      CTestDataXml::GetInstance()->ParseGeneralInfo(dir.write("b.gix", c.file), record);
      // Without this line a file that is read without complaint would pass unnoticed.
      ADD_FAILURE() << "no error for " << c.file;
    } catch (const KivoError& error) {
      EXPECT_EQ(error.what(), c.error);
    }
  }
}

// The help items a shipped test set adds to the Help menu open pages the station ships.
TEST_F(TestSetFile, ShippedTestSetsNameHelpPagesThatExist) {
  namespace fs = std::filesystem;
  int testSets = 0;
  for (const fs::path& folder :
       {fs::path(KIVO_SOURCE_DIR) / "XML", fs::path(KIVO_SOURCE_DIR) / ".." / "zel2_2_2" / "XML"}) {
    // With an error code the iterator does not throw for a folder that is not there; it comes out
    // empty and the loop is skipped. The count of test sets at the end therefore makes sure that
    // at least one was looked at.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
      if (entry.path().extension() != ".tfx") continue;
      ++testSets;
      // Read beside the station's DTDs, as the station reads it once installed.
      const std::string installed = dir.file(entry.path().filename().string());
      // Both folders are copied into one directory, so a file name that occurs in both has to
      // replace the earlier copy.
      fs::copy_file(entry.path(), installed, fs::copy_options::overwrite_existing);
      CTestDataXml::GetInstance()->ParseTestSet(installed);
      std::vector<std::string> files, texts;
      CTestDataXml::GetInstance()->GetHelpFiles(files, texts);
      for (const std::string& file : files)
        EXPECT_TRUE(fs::is_regular_file(fs::path(KIVO_SOURCE_DIR) / "help" / file))
            << entry.path() << " names " << file;
    }
  }
  EXPECT_GT(testSets, 0);
}

TEST_F(TestSetFile, WritingToAnUnwritablePlaceIsAnError) {
  CTestDataXml::GetInstance()->ParseTestSet(kSample);
  // The folder "missing" does not exist, so the file cannot be created whatever rights the user
  // running the test has.
  EXPECT_THROW(CTestSession::GetInstance()->SaveTestSet(dir.file("missing/out.tfx"),
                                                        *CTestDataXml::GetInstance()),
               KivoError);
  EXPECT_THROW(CTestDataXml::WriteGeneralInfo(dir.file("missing/out.gix"), GeneralInfoRecord{}),
               KivoError);
}

}  // namespace
