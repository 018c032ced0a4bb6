// The document loading test sets and their libraries, saving, the end-of-run summary and the
// general-information file, with the windows around it recorded.
#include <gtest/gtest.h>

#include <QSettings>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "CPromptNode.h"
#include "CSectionNode.h"
#include "CTestCtrlDoc.h"
#include "CTestNode.h"
#include "CTestSession.h"
#include "CLogMsg.h"
#include "Core.h"
#include "MessageCapture.h"
#include "RecordingHost.h"
#include "StationDtds.h"
#include "ReadWholeFile.h"
#include "TempDirectory.h"

namespace {

// Drives the document through loading, saving, the summary and the general information, and reads
// the outcome from the errors the host recorded, the document's own state and the tree in the
// session singleton. Loading a test set also loads the libraries it names, and the tests they
// register are then compared with those in the tree. Every test has its own directory for the
// settings, the DTDs and the files it writes. Failures matter as much as successes here: each has
// to leave a message and a definite state behind.
const std::string kSample = std::string(KIVO_SOURCE_DIR) + "/XML/Fixture.tfx";
const std::string kSampleInfo = std::string(KIVO_SOURCE_DIR) + "/XML/Fixture.gix";

class TestSetLoading : public ::testing::Test {
 protected:
  void SetUp() override {
    // The variable belongs to the whole process, so it is set before the document is created and
    // cleared only after the document has gone.
    setenv("KIVO_FS_DIRECTORY", dir.path().c_str(), 1);
    addStationDtds(dir);
    document = std::make_unique<CTestCtrlDoc>(
        host, std::make_unique<QSettings>(QString::fromStdString(dir.file("kivo.ini")),
                                          QSettings::IniFormat));
  }
  void TearDown() override {
    // The document is destroyed first, while the tree in the session still stands.
    document.reset();
    CTestSession::GetInstance()->DeleteRoot();
    unsetenv("KIVO_FS_DIRECTORY");
  }

  // Each call writes over the same file, so only the latest set exists. The tests are put in as
  // raw XML, and anything special in them must already be escaped.
  std::string TestSet(const std::string& library, const std::string& tests) {
    return dir.write("set.tfx",
                     "<?xml version=\"1.0\"?>\n<!DOCTYPE root SYSTEM \"testtree.dtd\">\n"
                     "<root rootname=\"R\"><Pilo libname=\"" +
                         library + "\"/>" + tests + "</root>");
  }
  std::vector<std::string> LogEntries() {
    CLogMsgs& store = document->LogStore();
    // Reading starts at the first entry, so every call returns the whole log and a caller has to
    // remember how many entries there were before. It also moves the store's own cursor.
    store.SetCursor(0);
    std::vector<std::string> entries;
    for (std::string entry; store.GetNext(entry);) entries.push_back(entry);
    return entries;
  }

  TempDirectory dir;
  RecordingHost host;
  std::unique_ptr<CTestCtrlDoc> document;
};

TEST_F(TestSetLoading, RegisteredTestsMissingFromTheTreeLandInPhantoms) {
  document->LoadTestSet(kSample);
  // The message after the check is evaluated only when the check fails, so front() is never called
  // on an empty list.
  EXPECT_TRUE(host.errors.empty()) << host.errors.front();
  EXPECT_EQ(document->GetRunState(), RunState::LOADED);
  const CSectionNode* root = CTestSession::GetInstance()->GetRoot();
  ASSERT_NE(root, nullptr);
  // The generated section is appended behind the nodes of the file. The cast is unchecked, so the
  // name is asserted before anything else is read from it.
  const auto* phantoms = static_cast<const CSectionNode*>(root->GetLastChild());
  ASSERT_EQ(phantoms->GetName(), "Phantoms");
  EXPECT_EQ(phantoms->GetDescription(),
            "Tests in a loaded DLL that registered requirements, but do not appear in the test "
            "tree XML.");
  ASSERT_EQ(phantoms->GetChildCount(), 1);
  const auto* phantom = static_cast<const CTestNode*>(phantoms->GetFirstChild());
  EXPECT_EQ(phantom->GetName(), "Phantom Test");
  EXPECT_EQ(phantom->GetLibraryName(), "kivofixture");
  // The generated node comes unselected, in contrast to a test in the file, which is selected
  // unless the file says otherwise.
  EXPECT_EQ(phantom->GetCheckState(), CConfigNode::UNSELECTED);
  EXPECT_EQ(phantom->GetDescription(),
            "Uknown test that exists in a loaded DLL and registers requirements, but did "
            "not appear in the test tree XML.");

  // Loading again unloads and reloads the library; its tests register again.
  document->LoadTestSet(kSample);
  EXPECT_TRUE(host.errors.empty());
  // Registered tests are looked up as library, a dash between spaces, and test name.
  EXPECT_TRUE(factoryTestNameCheck("kivofixture - Pass Test"));
}

TEST_F(TestSetLoading, TreeTestsThatNoLibraryRegisteredAreListed) {
  document->LoadTestSet(TestSet("KivoFixture",
                                "<test testname=\"Pass Test\"/><test testname=\"Ghost Test\"/>"
                                "<test testname=\"Echo Test\"/><test testname=\"Ghost Two\"/>"
                                "<test testname=\"Fail Test\"/>"));
  // Both unknown tests are reported in one message, in the order of the tree, and the set counts
  // as loaded all the same. The library name appears in lower case although the file spells it
  // KivoFixture.
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_EQ(host.errors[0],
            "These tests appear in the test tree but do not exist in the test factory:   \r\n"
            "Test name format shown is \"DLL - TestName\"\r\n\r\n"
            "kivofixture - Ghost Test\r\nkivofixture - Ghost Two\r\n");
  EXPECT_EQ(document->GetRunState(), RunState::LOADED);
  // Five test nodes against four tests with requirements: no generated section.
  EXPECT_EQ(CTestSession::GetInstance()->GetRoot()->GetLastChild()->GetName(), "Fail Test");
}

// The station's answers make the loaded set's prompts answered for every run; a prompt it keeps
// nothing for is left to be asked.
TEST_F(TestSetLoading, ThePromptsTakeTheStationsAnswers) {
  // The document made in SetUp holds settings on the same file, so it is closed before the answer
  // is written there.
  document.reset();
  {
    // The settings object writes its values out when it is destroyed at the end of this block, in
    // time for the new document to read them.
    QSettings store(QString::fromStdString(dir.file("kivo.ini")), QSettings::IniFormat);
    store.setValue("Prompt Answers/VAR_CHANNELS", "9");
  }
  document = std::make_unique<CTestCtrlDoc>(
      host, std::make_unique<QSettings>(QString::fromStdString(dir.file("kivo.ini")),
                                        QSettings::IniFormat));
  document->LoadTestSet(TestSet("kivofixture",
                                "<prompt variable=\"VAR_CHANNELS\" default=\"5\" statement=\"?\"/>"
                                "<prompt variable=\"VAR_OTHER\" default=\"5\" statement=\"?\"/>"
                                "<test testname=\"Echo Test\" parameters=\"(VAR_CHANNELS)\"/>"));
  ASSERT_TRUE(host.errors.empty()) << host.errors.front();
  const CSectionNode* root = CTestSession::GetInstance()->GetRoot();
  const auto* answered = static_cast<const CPromptNode*>(root->GetFirstChild());
  const auto* other = static_cast<const CPromptNode*>(answered->GetNext());
  EXPECT_TRUE(answered->GetAnswered());
  // The station's answer becomes the prompt's value, while the default from the file stays 5. Its
  // show mode changes as well, so that the system default no longer decides whether to ask.
  EXPECT_EQ(answered->GetValue(), "9");
  EXPECT_EQ(answered->GetDefault(), "5");
  EXPECT_EQ(answered->GetShowMode(), CPromptNode::ONCE_FOR_ALL_RUNS);
  EXPECT_FALSE(other->GetAnswered());
  EXPECT_EQ(other->GetShowMode(), CPromptNode::SYSTEM_DEFAULT);
}

TEST_F(TestSetLoading, ALibraryOutsideThePluginDirectoryIsRefused) {
  // One plain name without a library behind it and three names that contain a path. All of them
  // get the same message, with the name just as the file gives it.
  for (const std::string name : {"nosuchlib", "../plugins/kivofixture", "sub/kivofixture", ".."}) {
    // The host collects errors over all loads, so the list is emptied to count those of one name
    // alone.
    host.errors.clear();
    document->LoadTestSet(TestSet(name, "<test testname=\"Pass Test\"/>"));
    ASSERT_EQ(host.errors.size(), 1u) << name;
    EXPECT_EQ(host.errors[0], "Invalid library name " + name);
    // A refused library takes the whole set with it: no tree is left, even though the XML itself
    // was in order.
    EXPECT_EQ(document->GetRunState(), RunState::NO_TEST_SET);
    EXPECT_EQ(CTestSession::GetInstance()->GetRoot(), nullptr);
  }
  EXPECT_FALSE(factoryTestNameCheck("kivofixture - Pass Test"));
}

// The box keeps its short text; the loader's reason goes to Err.txt and the log.
TEST_F(TestSetLoading, ALibraryThatFailsToLoadLeavesTheLoadersReason) {
  // The capture has to exist before the load, as it is during the load that the reason is logged.
  MessageCapture capture;
  document->LoadTestSet(TestSet("kivounloadable", "<test testname=\"Pass Test\"/>"));
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_EQ(host.errors[0], "Invalid library name kivounloadable");
  EXPECT_EQ(document->GetRunState(), RunState::NO_TEST_SET);

  // Only this part of the loader's text is searched for; what stands around it is left open.
  const std::string reason = "undefined symbol: kivoFixtureMissingFunction";
  const std::string errLog = ReadWholeFile(dir.file("Err.txt"));
  EXPECT_NE(errLog.find(reason), std::string::npos) << errLog;
  bool inLog = false;
  for (const MessageCapture::Line& line : capture.lines())
    inLog = inLog || (line.level == CLogMsg::ERR && line.text.find(reason) != std::string::npos);
  EXPECT_TRUE(inLog);
}

TEST_F(TestSetLoading, AFailedSaveIsReportedAndKeepsTheChanges) {
  document->LoadTestSet(kSample);
  document->SetTestSetChanged();
  // The folder does not exist, so the save fails. The changed mark and the old file name must both
  // survive it, or the user's edits would look saved.
  EXPECT_FALSE(document->SaveTestSetAs(dir.file("missing/saved.tfx")));
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_TRUE(document->TestSetChanged());
  EXPECT_EQ(document->GeneralInfo().testSetFilename, kSample);

  EXPECT_TRUE(document->SaveTestSetAs(dir.file("saved.tfx")));
  EXPECT_FALSE(document->TestSetChanged());
  // Only a save that succeeds makes the new file the document's test set.
  EXPECT_EQ(document->GeneralInfo().testSetFilename, dir.file("saved.tfx"));
}

TEST_F(TestSetLoading, SummaryListsEachRunTestOnceWithFailuresSpelledOut) {
  document->LoadTestSet(kSample);
  CSectionNode* basics =
      static_cast<CSectionNode*>(CTestSession::GetInstance()->GetRoot()->GetFirstChild());
  auto* pass = static_cast<CTestNode*>(basics->GetFirstChild());
  auto* fail = static_cast<CTestNode*>(pass->GetNext());
  // The results are set on the nodes by hand, and no run takes place: the summary is built from
  // what the tree holds.
  pass->SetStatus(CConfigNode::PASSED);
  fail->SetErrorCode(kCoreMissingParameter);
  fail->SetStatus(CConfigNode::FAILED);
  // Loading has already logged entries, so the summary begins at this index.
  const size_t before = LogEntries().size();
  document->DisplayTestSummary();
  const std::vector<std::string> entries = LogEntries();
  // Five entries are read by index below, so their presence is asserted first.
  ASSERT_GE(entries.size(), before + 5);
  EXPECT_EQ(entries[before], "\nTEST RESULTS SUMMARY \n\n");
  EXPECT_EQ(entries[before + 1], "PASSED  Pass Test\n");
  // The error code is padded to eight digits here, where the run's own status event shows 0x10009,
  // and the text for the code follows on a line of its own.
  EXPECT_EQ(entries[before + 2], "FAILED  Fail Test\n        ErrorCode:  0x00010009 \n        " +
                                     getStatusString(kCoreMissingParameter) + "\n");
  EXPECT_EQ(entries[before + 3], "\n");
  // Executed is the sum of passed and failed, 1 + 1 = 2; tests without a result count only in the
  // total for the tree.
  EXPECT_EQ(entries[before + 4],
            "Total Number of Tests in Tree:  " + std::to_string(CTestNode::Count()) +
                " \nTotal Number of Tests Executed: 2 \nTotal Number of Tests Passed:   1 "
                "\nTotal Number of Tests Failed:   1 \n\n\n");
}

TEST_F(TestSetLoading, GeneralInformationLoadsAndAFailedWriteKeepsItChanged) {
  // A value that the file also gives, to show that loading replaces it.
  document->GeneralInfo().comments = "before";
  // LoadGeneralInfo returns 0 on success and 1 for a file of the wrong kind, as the test set
  // further down shows.
  ASSERT_EQ(document->LoadGeneralInfo(kSampleInfo), 0);
  EXPECT_EQ(document->GeneralInfo().operatorName, "J. \"Op\" Smith");
  EXPECT_EQ(document->GeneralInfo().comments, "first line\nsecond line");
  EXPECT_TRUE(document->GeneralInfo().useEndPoint);
  // Information just loaded counts as changed until it has been written; a failed write leaves it
  // so.
  EXPECT_TRUE(document->GeneralInfoChanged());
  EXPECT_FALSE(document->TreeParsed());

  EXPECT_FALSE(document->WriteGeneralInfo(dir.file("missing/out.gix")));
  EXPECT_TRUE(document->GeneralInfoChanged());
  EXPECT_TRUE(document->WriteGeneralInfo(dir.file("out.gix")));
  EXPECT_FALSE(document->GeneralInfoChanged());

  EXPECT_EQ(document->LoadGeneralInfo(kSample), 1);
  // The last error is looked at, since the failed write above may have left one of its own in the
  // list.
  EXPECT_EQ(host.errors.back(), "Incorrect XML file for the general information page.");
  // A failed load leaves the values read earlier in place.
  EXPECT_EQ(document->GeneralInfo().operatorName, "J. \"Op\" Smith");
}

}  // namespace
