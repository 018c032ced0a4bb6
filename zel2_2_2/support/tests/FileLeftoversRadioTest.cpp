// FileUtility's removals by name against the simulated radio's file systems, through its domain
// FileManager: what an earlier run left goes whatever exists answers and also when list refuses
// to answer for nothing, a name that holds nothing is passed over without a line, what the radio
// keeps is named, and a radio that stops answering is asked nothing more.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "wrappers/DomainManagerInterface.h"
#include "support/FileUtility.h"
#include "wrappers/FileManagerInterface.h"
#include "MessageCapture.h"
#include "StationHarness.h"
#include "Utils/CommunicationWatch.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;

namespace {

const std::string kDirectory = "/data/kivo_testDirectory";

struct LeftoverCase {
  const char* name;
  std::vector<std::string> faults;
  std::vector<std::string> directories;  // made first, in order
  std::vector<std::string> files;
  std::vector<std::string> cleared;  // the names given
  bool removedLine;                  // a line says something was removed
};

const std::vector<LeftoverCase> kCases = {
    {"NothingLeft", {}, {}, {}, {kDirectory}, false},
    {"TreeLeft",
     {},
     {kDirectory, kDirectory + "/kivo_directory"},
     {kDirectory + "/kivo_fileName", kDirectory + "/kivo_directory/kivo_file"},
     {kDirectory},
     true},
    {"TreeLeftExistsAnswersFalse",
     {fault::kExistsAlwaysFalse},
     {kDirectory, kDirectory + "/kivo_directory"},
     {kDirectory + "/kivo_fileName", kDirectory + "/kivo_directory/kivo_file"},
     {kDirectory},
     true},
    {"EmptyDirectoriesListRaisesForNoMatch",
     {fault::kListNoMatchRaises},
     {kDirectory, kDirectory + "/kivo_directory"},
     {},
     {kDirectory},
     true},
    {"FileWhereTheDirectoryGoes", {}, {}, {kDirectory}, {kDirectory}, true},
    {"TwoNamesOneLeft",
     {},
     {"/data/kivo_copied_directory"},
     {"/data/kivo_copied_directory/kivo_file_734"},
     {kDirectory, "/data/kivo_copied_directory"},
     true},
};

class FileLeftovers : public ::testing::TestWithParam<LeftoverCase> {
 protected:
  static void SetUpTestSuite() {
    harness_ = std::make_unique<StationHarness>();
    ASSERT_EQ(harness_->initializeOrb().status, 0u);
    ASSERT_EQ(
        DomainManagerInterface().buildNamingContext(harness_->radio().domain(), "DomainManager"),
        0u);
  }
  static void TearDownTestSuite() { harness_.reset(); }

  void SetUp() override {
    harness_->radio().reset();
    ASSERT_EQ(fileManager.initializeInterface(results), 0u);
    fileSystem = fileManager.getFileManager();
    capture.clear();
  }

  bool holds(const std::string& name) { return fileSystem->exists(name.c_str()); }

  static std::unique_ptr<StationHarness> harness_;
  // The warning that names what the radio did with a removal's calls, "" when none.
  std::string warning() {
    for (const MessageCapture::Line& line : capture.lines())
      if (line.level == CLogMsg::WRN) return line.text;
    return "";
  }
  bool saidRemoved() {
    for (const MessageCapture::Line& line : capture.lines())
      if (line.text.find("left over from an earlier run") != std::string::npos) return true;
    return false;
  }

  MessageCapture capture;
  FileManagerInterface fileManager;
  CF::FileSystem_var fileSystem;
  CResultsString results;
};

std::unique_ptr<StationHarness> FileLeftovers::harness_;

TEST_P(FileLeftovers, EveryNameGoesWithAllItHolds) {
  const LeftoverCase& c = GetParam();
  for (const std::string& directory : c.directories) fileSystem->mkdir(directory.c_str());
  for (const std::string& file : c.files) CF::File_var(fileSystem->create(file.c_str()))->close();
  for (const std::string& fault : c.faults) harness_->radio().setFault(fault, true);

  const std::vector<std::string> kept =
      FileUtility::clearLeftovers(fileManager, c.cleared, results);

  for (const std::string& fault : c.faults) harness_->radio().setFault(fault, false);
  EXPECT_TRUE(kept.empty());
  for (const std::string& name : c.cleared) EXPECT_FALSE(holds(name)) << name;
  EXPECT_EQ(c.removedLine, saidRemoved());
  EXPECT_EQ(warning(), "");
}

INSTANTIATE_TEST_SUITE_P(Each, FileLeftovers, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<LeftoverCase>& info) {
                           return std::string(info.param.name);
                         });

// The radio's file services stop answering at the first call that would fail (the rmdir of a
// file left where a directory may be): the silence is noted for the test, and nothing after it is
// tried.
TEST_F(FileLeftovers, ARadioThatStopsAnsweringIsAskedNothingMore) {
  const std::string file = "/data/kivo_fileName";
  CF::File_var(fileSystem->create(file.c_str()))->close();
  fileSystem->mkdir(kDirectory.c_str());
  harness_->radio().setFault(fault::kFilesStopAnswering, true);
  const CommunicationWatch watch;
  FileUtility::clearLeftovers(fileManager, {file, kDirectory}, results);
  EXPECT_TRUE(watch.unanswered());
  harness_->radio().setFault(fault::kFilesStopAnswering, false);
  EXPECT_TRUE(holds(file));
  EXPECT_TRUE(holds(kDirectory));
  const std::string said = warning();
  EXPECT_EQ(said.rfind("Whether \"/data/kivo_fileName\" is left over from an earlier run is not "
                       "known: ", 0),
            0u)
      << said;
  EXPECT_NE(said.find("(unanswered)"), std::string::npos) << said;
}

// A radio that answers every call of the removal and still holds what was left (its remove returns
// and leaves the file): the name comes back for the step that makes it, and a warning says so.
TEST_F(FileLeftovers, ALeftoverTheRadioKeepsIsNamed) {
  fileSystem->mkdir(kDirectory.c_str());
  CF::File_var(fileSystem->create((kDirectory + "/kivo_fileName").c_str()))->close();
  harness_->radio().setFault(fault::kRemoveKeepsTestFile, true);
  const std::vector<std::string> kept =
      FileUtility::clearLeftovers(fileManager, {kDirectory}, results);
  harness_->radio().setFault(fault::kRemoveKeepsTestFile, false);
  EXPECT_EQ(kept, std::vector<std::string>{kDirectory});
  EXPECT_TRUE(holds(kDirectory));
  EXPECT_EQ(warning().rfind("\"" + kDirectory +
                                "\", left over from an earlier run, could not be "
                                "removed",
                            0),
            0u)
      << warning();
}

// A radio that refuses list with a system exception is still asked for the removals, and the
// operator is told that what may be left is not known; a refusal is not called silence.
TEST_F(FileLeftovers, ARefusedListLeavesAWarning) {
  harness_->radio().addRule("CF::FileSystem list every raise BAD_PARAM COMPLETED_NO");
  const CommunicationWatch watch;
  FileUtility::clearLeftovers(fileManager, {kDirectory}, results);
  harness_->radio().clearRules();
  EXPECT_FALSE(watch.unanswered());
  EXPECT_EQ(warning(), "Whether \"" + kDirectory +
                           "\" is left over from an earlier run is not known: list met BAD_PARAM.");
}

}  // namespace
