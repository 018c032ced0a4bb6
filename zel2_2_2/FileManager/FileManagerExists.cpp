// The FileManager answers exists() below each of its mount points: true for a file it created
// there, false for one that is not there.
#include "Core.h"
#include "wrappers/FileInterface.h"
#include "wrappers/FileManagerStatusTable.h"
#include "FileManager/FileMgr.h"
#include "wrappers/FileSystemStatusTable.h"
#include "TestRegistrar.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = FileManagerStatusTable;

// Checks exists() from both sides below the mount points: the test's file must first be reported
// absent and then, once created, present. Control runs from RunTest through existsAllMountedFS,
// which hands performTest to runOnEveryMount as a callback, and on to existsAnswers. Two results
// travel back separately: the returned code, 0 for success, and the verdict reference, which tells
// whether a nonzero code counts as failed or as untested.
class FileManagerExists : public FileMgr {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    fileUtility.judgeExistsItself();
    return runOnIdentifier(
        params, "Error retrieving mountPoint name parameter.\n", nullptr,
        [this](const std::string& identifier, CResultsString& lines) {
          return existsAllMountedFS(identifier, lines);
        },
        results, "FileManagerExists::RunTest", __FILE__);
  }

  uint32_t existsAllMountedFS(const std::string& identifier, CResultsString& results) {
    const EveryMountTest test = {
        "FileManagerExists::existsAllMountedFS",
        "Testing existsAllMountedFS on the FileSystem with ",
        {"OE0582", "OE0538", "OE0539"},
        {},
        true,
        false,
        [this](const std::string& prefix, const std::string&, CLogMsg::EReqStatus& verdict,
               CResultsString& lines) { return performTest(prefix, verdict, lines); }};
    return runOnEveryMount(identifier, test, results);
  }

 private:
  uint32_t performTest(const std::string& prefix, CLogMsg::EReqStatus& verdict,
                       CResultsString& results) {
    ZelUtils::traceEntering("FileManagerExists::performTest", __FILE__, __LINE__, results);
    const std::string directory = prefix + FileUtility::kTestDirectory;
    bool made = false;
    Preparation stoppedAt = Preparation::done;
    // Starts at FAILED so that an early return counts against the requirements unless a step says
    // otherwise; PASSED is set only at the end of existsAnswers.
    verdict = CLogMsg::FAILED;
    uint32_t code = prepareDirectory(directory, made, stoppedAt, results);
    if (stoppedAt == Preparation::existsFailed) code = FileSystemStatusTable::kExistsFailed;
    // A stop at the removal is no wrong answer from exists(), so the verdict becomes untested
    // rather than failed.
    if (stoppedAt == Preparation::removalFailed) verdict = CLogMsg::UNTESTED;
    if (code == 0) code = existsAnswers(directory + FileUtility::kTestFileName, verdict, results);
    // Reached on each path, since the failures above are carried in code instead of returned
    // early.
    removeTestTree(directory, results);
    ZelUtils::traceExiting("FileManagerExists::performTest", __FILE__, __LINE__, results);
    return code;
  }

  // exists() is false for the file before it is created and true once it is.
  uint32_t existsAnswers(const std::string& fileName, CLogMsg::EReqStatus& verdict,
                         CResultsString& results) {
    results << CLogMsg::INF << "*****Call exists() using the file name: " << fileName << ".\n";
    // The verdict judges the two looks through exists.
    const CommunicationWatch before;
    uint32_t code = fileUtility.verifyFileRemoved(fileManager, fileName, results, true);
    // Counted before code is tested, so a look that failed is judged too.
    judgedInStep(before);
    if (code != 0) return code;

    FileInterface file;
    bool created = false;
    bool open = false;
    code = fileUtility.createFile(fileManager, file, fileName, created, open, results, true);
    // Comes before the test of code, so the close is attempted, going by open, even when
    // createFile reported an error; its own result is dropped.
    fileUtility.closeFile(fileManager, file, open, results, true);
    if (code != 0) {
      // Without the file, exists() cannot be expected to answer true, so the initial FAILED is
      // withdrawn.
      verdict = CLogMsg::UNTESTED;
      return code;
    }
    const CommunicationWatch after;
    code = fileUtility.verifyFileExists(fileManager, fileName, results, true);
    judgedInStep(after);
    // Only the missing-file code is turned into this test's own code; another nonzero code goes
    // back unchanged below. In both cases the verdict stays FAILED.
    if (code == FileSystemStatusTable::kFileForTestMissing) {
      results << CLogMsg::ERR << "The exists call returned FALSE.\n"
              << "Verify that the file which was included in the installation\n"
              << "still exists.  If the file does exist, then the FileManager is \n"
              << "not passing the correct informmation to the FileSystem.\n";
      return Codes::kExistsFailedForExistingFile;
    }
    if (code != 0) return code;
    results << CLogMsg::INF
            << "The exists call was successful this means that calls were correctly passed to "
               "the FileSystem.\n";
    verdict = CLogMsg::PASSED;
    return 0;
  }
};

const TestRegistrar<FileManagerExists> reg("FileManager exists",
                                           {"OE0538", "OE0539", "OE0582", "OE0583"});

}  // namespace
