// Test sets and general-information files are untrusted input: only the station's own DTDs are
// read besides them, entity expansion and section nesting are limited with clear errors, and
// nothing a file cannot carry is ever written.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "CSectionNode.h"
#include "CTestDataXml.h"
#include "CTestNode.h"
#include "CTestSession.h"
#include "KivoError.h"
#include "ReadWholeFile.h"
#include "TempDirectory.h"

namespace {

const char* const kHead = "<?xml version=\"1.0\"?>\n<!DOCTYPE root SYSTEM \"testtree.dtd\">\n";

class UntrustedFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The station keeps its DTDs in XML/; the files below lie elsewhere.
    std::filesystem::create_directories(station.file("XML"));
    for (const char* dtd : {"testtree.dtd", "geninfo.dtd"})
      std::filesystem::copy_file(std::string(KIVO_SOURCE_DIR) + "/XML/" + dtd,
                                 station.file(std::string("XML/") + dtd));
    setenv("KIVO_FS_DIRECTORY", station.path().c_str(), 1);
  }
  void TearDown() override {
    CTestSession::GetInstance()->DeleteRoot();
    unsetenv("KIVO_FS_DIRECTORY");
  }

  std::string LoadError(const std::string& text) {
    try {
      CTestDataXml::GetInstance()->ParseTestSet(elsewhere.write("case.tfx", text));
    } catch (const KivoError& error) {
      return error.what();
    }
    return "no error";
  }

  // Err.txt lies in the station directory of the first test of the process: these counts hold
  // when each test runs in a process of its own, as ctest runs them.
  int ErrLogLines(const std::string& text) {
    std::istringstream log(ReadWholeFile(station.file("Err.txt")));
    int count = 0;
    for (std::string line; std::getline(log, line);) count += line.find(text) != std::string::npos;
    return count;
  }

  TempDirectory station;
  TempDirectory elsewhere;
};

TEST_F(UntrustedFile, FilesSavedOutsideTheStationFindTheStationsDtds) {
  EXPECT_EQ(LoadError(std::string(kHead) + "<root rootname=\"R\"><Pilo libname=\"l\"/>"
                                           "<test testname=\"T\"/></root>"),
            "no error");
  ASSERT_NE(CTestSession::GetInstance()->GetRoot(), nullptr);
  GeneralInfoRecord record;
  CTestDataXml::GetInstance()->ParseGeneralInfo(
      elsewhere.write("case.gix",
                      "<?xml version=\"1.0\"?>\n<!DOCTYPE generalinfo SYSTEM \"geninfo.dtd\">\n"
                      "<generalinfo operator=\"Op\"/>"),
      record);
  EXPECT_EQ(record.operatorName.value_or(""), "Op");

  // Without them anywhere the operator is told where they were looked for.
  std::filesystem::remove(station.file("XML/testtree.dtd"));
  const std::string error = LoadError(std::string(kHead) + "<root rootname=\"R\"/>");
  EXPECT_NE(error.find("Unable to find testtree.dtd beside the file"), std::string::npos) << error;
  EXPECT_NE(error.find(station.file("XML")), std::string::npos) << error;
}

TEST_F(UntrustedFile, NoOtherExternalEntityIsRead) {
  elsewhere.write("secret.txt", "secret");
  const std::string refused = "which Kivo does not read";
  const std::string cases[] = {
      "<?xml version=\"1.0\"?>\n<!DOCTYPE root SYSTEM \"http://127.0.0.1:9/testtree.dtd\">\n"
      "<root rootname=\"R\"/>",
      "<?xml version=\"1.0\"?>\n<!DOCTYPE root SYSTEM \"../x/testtree.dtd\">\n<root "
      "rootname=\"R\"/>",
      "<?xml version=\"1.0\"?>\n<!DOCTYPE root SYSTEM \"testtree.dtd\" ["
      "<!ENTITY s SYSTEM \"secret.txt\">]>\n<root rootname=\"R\">&s;</root>",
      "<?xml version=\"1.0\"?>\n<!DOCTYPE root SYSTEM \"testtree.dtd\" ["
      "<!ENTITY % p SYSTEM \"secret.txt\"> %p;]>\n<root rootname=\"R\"/>",
  };
  for (const std::string& text : cases) {
    const std::string error = LoadError(text);
    EXPECT_NE(error.find(refused), std::string::npos) << text << "\n" << error;
  }
}

TEST_F(UntrustedFile, EntityExpansionIsLimited) {
  // Ten levels of ten references: 10^10 expansions if nothing stopped them.
  std::string entities = "<!ENTITY a0 \"lol\">";
  for (int i = 1; i < 10; ++i) {
    entities += "<!ENTITY a" + std::to_string(i) + " \"";
    for (int j = 0; j < 10; ++j) entities += "&a" + std::to_string(i - 1) + ";";
    entities += "\">";
  }
  const std::string error =
      LoadError("<?xml version=\"1.0\"?>\n<!DOCTYPE root SYSTEM \"testtree.dtd\" [" + entities +
                "]>\n<root rootname=\"R\" description=\"&a9;\"/>");
  EXPECT_NE(error.find("Fatal error parsing file"), std::string::npos) << error;
  EXPECT_EQ(ErrLogLines("Fatal error parsing file"), 1);
  EXPECT_EQ(CTestSession::GetInstance()->GetRoot(), nullptr);

  // A few entities of the file's own are read as before.
  EXPECT_EQ(LoadError("<?xml version=\"1.0\"?>\n<!DOCTYPE root SYSTEM \"testtree.dtd\" "
                      "[<!ENTITY co \"Ostrana\">]>\n<root rootname=\"&co; &co;\"/>"),
            "no error");
  EXPECT_EQ(CTestSession::GetInstance()->GetRoot()->GetName(), "Ostrana Ostrana");
}

std::string NestedSections(int levels) {
  std::string text = std::string(kHead) + "<root rootname=\"R\"><Pilo libname=\"l\"/>";
  for (int i = 1; i < levels; ++i) text += "<section sectionname=\"s\">";
  text += "<test testname=\"deep\"/>";
  for (int i = 1; i < levels; ++i) text += "</section>";
  return text + "</root>";
}

TEST_F(UntrustedFile, SectionsNestAtMostTheDocumentedDepth) {
  const int limit = CTestSession::kMaxSectionDepth;
  EXPECT_EQ(LoadError(NestedSections(limit)), "no error");
  EXPECT_EQ(CTestSession::GetInstance()->GetRoot()->SectionDepth(), limit);
  CTestSession::GetInstance()->SaveTestSet(elsewhere.file("deep.tfx"),
                                           *CTestDataXml::GetInstance());
  EXPECT_EQ(LoadError(ReadWholeFile(elsewhere.file("deep.tfx"))), "no error");

  const std::string refused = "The test set nests sections more than " + std::to_string(limit) +
                              " levels deep, which Kivo does not read.";
  EXPECT_EQ(LoadError(NestedSections(limit + 1)), refused);
  // One line in the error log, however many levels the refusal passes on its way out.
  EXPECT_EQ(ErrLogLines(refused), 1);
  // Far past the limit the load ends with the same text instead of running out of stack.
  EXPECT_EQ(LoadError(NestedSections(60000)), refused);
  EXPECT_EQ(ErrLogLines(refused), 2);
}

TEST_F(UntrustedFile, ATreeNestedTooDeeplyIsNotSaved) {
  CTestSession* session = CTestSession::GetInstance();
  CConfigNode* parent = session->AddRootSection("R", "", 1);
  for (int i = 1; i <= CTestSession::kMaxSectionDepth; ++i)
    parent = session->AddChildSection(parent, nullptr, "s", "", 1);
  const std::string path = elsewhere.write("kept.tfx", "old");
  EXPECT_THROW(session->SaveTestSet(path, *CTestDataXml::GetInstance()), KivoError);
  EXPECT_EQ(ReadWholeFile(path), "old");
}

TEST_F(UntrustedFile, ControlCharactersAreRefusedAtSaveAndTheFileIsKept) {
  CTestSession* session = CTestSession::GetInstance();
  session->SetDocTypeName("root");
  session->SetDocTypeKeyword("SYSTEM");
  session->SetSystemId("testtree.dtd");
  session->SetXmlVersion(1.0);
  CSectionNode* root = session->AddRootSection("R", "", 1);
  CTestNode* test = session->AddChildTest(root, nullptr, "T", "l", "page\fbreak", "", "", 1);
  const std::string path = elsewhere.write("kept.tfx", "old");
  try {
    session->SaveTestSet(path, *CTestDataXml::GetInstance());
    ADD_FAILURE() << "saved";
  } catch (const KivoError& error) {
    EXPECT_STREQ(error.what(),
                 "The description of a test node holds the control character 0x0C, which an XML "
                 "file cannot carry. Remove it and try again. The test set was not saved.");
  }
  EXPECT_EQ(ReadWholeFile(path), "old");
  // Tabs and line breaks are not control characters to XML: they are written and read back.
  test->SetDescription("tab\there\r\nnext");
  session->SaveTestSet(path, *CTestDataXml::GetInstance());
  ASSERT_EQ(LoadError(ReadWholeFile(path)), "no error");
  const auto* read =
      static_cast<const CTestNode*>(CTestSession::GetInstance()->GetRoot()->GetFirstChild());
  EXPECT_EQ(read->GetDescription(), "tab\there\r\nnext");

  GeneralInfoRecord record;
  record.comment = std::string("escape \x1b[31m");
  const std::string gix = elsewhere.write("kept.gix", "old");
  EXPECT_THROW(CTestDataXml::WriteGeneralInfo(gix, record), KivoError);
  EXPECT_EQ(ReadWholeFile(gix), "old");
}

}  // namespace
