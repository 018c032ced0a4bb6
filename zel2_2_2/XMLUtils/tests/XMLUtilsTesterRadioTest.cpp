// "Test XMLUtils" on the simulated radio: a directory of the station served and mounted at
// /XMLUtilsTestDir, a script of getter lines run through it, each line's outcome counted and the
// first failing line's code returned; a script that cannot run fails, a mount point someone else
// holds is left alone, and after every run nothing is mounted and nothing served.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CoreStatusCodes.h"
#include "wrappers/FileManagerInterface.h"
#include "wrappers/FileManagerStatusTable.h"
#include "TempDirectory.h"
#include "XMLUtils/XMLUtilsStatusTable.h"
#include "XMLUtils/XMLUtilsTester.h"
#include "XmlRadio.h"
#include "idl/LiveServants.h"

namespace {

const char* const kGoodLines =
    "getSoftPkgId, /XMLUtilsTestDir/node/gpp.spd.xml\n"
    "\n"
    "(getDomainManagerConfigurationId, /XMLUtilsTestDir/domain/domain.dmd.xml)\r\n"
    "getSoftwareAssemblyId, /XMLUtilsTestDir/pipeline/pipeline.sad.xml\n"
    "getSPDFileNameFromProfileAttribute\n"
    "getSimpleElements, /XMLUtilsTestDir/node/gpp.prf.xml\n";

class XMLUtilsTesterRadioTest : public xmltest::RadioProfiles {
 protected:
  void SetUp() override {
    RadioProfiles::SetUp();
    if (HasFatalFailure()) return;
    liveAtStart = LiveServants::count();
    // After the harness's own, which would otherwise take Core's lines.
    capture = std::make_unique<MessageCapture>();
  }

  // The test's status, run on this script over the fixtures directory.
  uint32_t run(const std::string& script) {
    scratch.write("script.txt", script);
    return runWith(scratch.file("script.txt"));
  }
  uint32_t runWith(const std::string& scriptFile) {
    capture->clear();
    XMLUtilsTester test;
    std::string params = "(" + scriptFile + ", " + xmltest::testsDirectory() + "/data)";
    CResultsString results;
    const uint32_t status = test.RunTest(params.data(), results);
    lines = capture->lines();
    return status;
  }
  bool saw(CLogMsg::ELevel level, const std::string& text) {
    return xmltest::hasLine(lines, level, text);
  }
  bool mountedHere() {
    FileManagerInterface fileManager(this->fileManager());
    CResultsString results;
    return fileManager.isMounted(XMLUtilsTester::kMountPoint, results);
  }

  TempDirectory scratch{"xmlutils-tester"};
  std::unique_ptr<MessageCapture> capture;
  std::vector<MessageCapture::Line> lines;
  int liveAtStart = 0;
};

TEST_F(XMLUtilsTesterRadioTest, AScriptWhoseLinesAllPass) {
  scratch.write("attribute.txt",
                "<profile filename=\"/XMLUtilsTestDir/node/gpp.spd.xml\" type=\"SPD\"/>");
  const std::string script = std::string(kGoodLines) + "validateProfileAttribute, " +
                             scratch.file("attribute.txt") + ", SPD\n";
  EXPECT_EQ(run(script), 0u);
  EXPECT_TRUE(saw(CLogMsg::INF, "results = DCE:gpp-spd"));
  EXPECT_TRUE(saw(CLogMsg::INF, "results = DCE:domain-1"));
  EXPECT_TRUE(saw(CLogMsg::INF, "SPD File Name is: /dir1/dir2/filename.spd.xml"));
  EXPECT_TRUE(saw(CLogMsg::INF, "Simple Elements converted to propertySeq."));
  EXPECT_TRUE(saw(CLogMsg::INF, "   PASSED:  validateProfileAttribute"));
  EXPECT_TRUE(saw(CLogMsg::INF, "Total XML tests executed = 6"));
  EXPECT_TRUE(saw(CLogMsg::INF, "Total XML tests failed   = 0"));
  EXPECT_TRUE(saw(CLogMsg::DBG, "INPUT:"));  // the blank line, not counted
  EXPECT_FALSE(mountedHere());
  EXPECT_EQ(LiveServants::count(), liveAtStart);
}

TEST_F(XMLUtilsTesterRadioTest, AFailingLineFailsTheTestWithItsCode) {
  // A getter's own failure, alone on its line.
  const std::string wrongFile = "getSoftPkgId, /XMLUtilsTestDir/domain/domain.dmd.xml\n";
  const uint32_t getterFails = run(wrongFile);
  EXPECT_NE(getterFails, 0u);
  const std::string missingFile = "getSoftPkgId, /XMLUtilsTestDir/nowhere.spd.xml\n";
  const uint32_t missing = run(missingFile);
  EXPECT_NE(missing, 0u);

  struct Case {
    const char* name;
    std::string line;
    uint32_t status;  // 0: the line passes, and the failing line after it gives the status
    const char* seen;
  };
  // Taken as one line however long: the path stands after 1100 blanks.
  const std::string longLine =
      "getSoftPkgId," + std::string(1100, ' ') + "/XMLUtilsTestDir/node/gpp.spd.xml\n";
  const Case cases[] = {
      {"a getter that fails", wrongFile, getterFails, " **FAILED:  getSoftPkgId"},
      {"a keyword in another case", "getsoftpkgid, /XMLUtilsTestDir/node/gpp.spd.xml\n",
       kXmlTestNotFound, "Test getsoftpkgid not found"},
      {"a getter without its file", "getSoftPkgId\n", kCoreMissingParameter,
       "No profile file was given to the query."},
      {"a profile check without its type", "validateProfileAttribute, attribute.txt\n",
       kCoreMissingParameter, "Invalid number of args supplied to test"},
      {"a line longer than a buffer", longLine, 0, "results = DCE:gpp-spd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Later lines still run after a failing one; the first failure's code stays.
    EXPECT_EQ(run(std::string(kGoodLines) + c.line + missingFile),
              c.status == 0 ? missing : c.status);
    EXPECT_TRUE(saw(CLogMsg::INF, c.seen) || saw(CLogMsg::ERR, c.seen)) << c.seen;
    EXPECT_TRUE(saw(CLogMsg::INF, "Total XML tests executed = 7"));
    EXPECT_FALSE(mountedHere());
  }
  EXPECT_EQ(run("\n\n"), kXmlTestNotFound);
  EXPECT_TRUE(saw(CLogMsg::INF, "Total XML tests executed = 0"));
  EXPECT_EQ(LiveServants::count(), liveAtStart);
}

TEST_F(XMLUtilsTesterRadioTest, AScriptThatCannotRunFails) {
  EXPECT_EQ(runWith(scratch.file("missing.txt")), kXmlReadError);
  EXPECT_TRUE(saw(CLogMsg::DBG, "The file " + scratch.file("missing.txt") + " was not opened"));
  EXPECT_FALSE(mountedHere());

  // A directory that cannot be served: the radio refuses the nil file system.
  XMLUtilsTester test;
  std::string params = "(" + scratch.file("missing.txt") + ", relative/directory)";
  CResultsString results;
  EXPECT_NE(test.RunTest(params.data(), results), 0u);
  EXPECT_FALSE(mountedHere());
  EXPECT_EQ(LiveServants::count(), liveAtStart);
}

TEST_F(XMLUtilsTesterRadioTest, AMountPointSomeoneElseHoldsIsLeftAlone) {
  // Any file system will do as the other one's; the radio's own root is at hand.
  CF::FileManager_var radio = CF::FileManager::_duplicate(fileManager());
  radio->mount(XMLUtilsTester::kMountPoint, radio.in());
  EXPECT_EQ(run(kGoodLines), FileManagerStatusTable::kMountPointAlreadyExists);
  EXPECT_TRUE(mountedHere());
  EXPECT_FALSE(saw(CLogMsg::INF, "results = DCE:gpp-spd"));
  radio->unmount(XMLUtilsTester::kMountPoint);
  EXPECT_EQ(LiveServants::count(), liveAtStart);
}

}  // namespace
