// The FileManager makes a directory below each of its mount points and refuses to remove it while
// it holds a file.
#include "HeldSecondaryVerdicts.h"
#include "Core.h"
#include "wrappers/FileInterface.h"
#include "wrappers/FileManagerStatusTable.h"
#include "FileManager/FileMgr.h"
#include "wrappers/FileSystemStatusTable.h"
#include "TestRegistrar.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = FileManagerStatusTable;
using FileSystemCodes = FileSystemStatusTable;

class FileManagerMkdirRmdir : public FileMgr {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    return runOnIdentifier(
        params, "Error retrieving mountPoint name parameter.\n", nullptr,
        [this](const std::string& identifier, CResultsString& lines) {
          return mkdirRmdirAllMountedFS(identifier, lines);
        },
        results, "FileManagerMkdirRmdir::RunTest", __FILE__);
  }

  uint32_t mkdirRmdirAllMountedFS(const std::string& identifier, CResultsString& results) {
    const EveryMountTest test = {
        "FileManagerMkdirRmdir::mkdirRmdirAllMountedFS",
        "Testing listAllMountedFS on the FileSystem with ",
        {"OE0560", "OE0564", "OE0582"},
        {"OE0738"},
        true,
        false,
        [this](const std::string& prefix, const std::string&, CLogMsg::EReqStatus& verdict,
               CResultsString& lines) { return performTest(prefix, verdict, lines); }};
    return runOnEveryMount(identifier, test, results);
  }

 private:
  uint32_t performTest(const std::string& prefix, CLogMsg::EReqStatus& verdict,
                       CResultsString& results) {
    ZelUtils::traceEntering("FileManagerMkdirRmdir::performTest", __FILE__, __LINE__, results);
    const std::string directory = prefix + FileUtility::kTestDirectory;
    const std::string fileName = directory + FileUtility::kTestFileName;
    FileUtility::StepFlags flags;
    FileInterface file;
    verdict = CLogMsg::FAILED;
    // The mount's verdict judges the steps up to the refused rmdir, not the clean-up after them.
    const CommunicationWatch judged;
    uint32_t code = makeTestDirectory(directory, flags.directory, verdict, results);
    // A directory the test did not see made is not there to be removed: its rmdir judges nothing.
    const bool directoryShown = code == 0;
    if (code == 0)
      code = fileUtility.createFile(fileManager, file, fileName, flags.file, flags.open, results,
                                    true);
    if (code == 0) code = removeNonEmpty(directory, verdict, results);
    judgedInStep(judged);

    // A call left unanswered may have made what the test does not know of: the directory's rmdir
    // judges nothing then.
    const bool callLost = watch().unanswered();
    fileUtility.closeFile(fileManager, file, flags.open, results, true);
    fileUtility.removeFile(fileManager, fileName, flags.file, results, true);
    // A file the radio would not remove keeps the directory: its rmdir judges nothing then.
    fileUtility.removeDirectory(fileManager, directory, flags.directory, results,
                                directoryShown && !flags.file && !callLost);
    // Whatever the FileManager left of the tree goes too.
    removeTestTree(directory, results);
    ZelUtils::traceExiting("FileManagerMkdirRmdir::performTest", __FILE__, __LINE__, results);
    return code;
  }

  // A directory that cannot be made judges mkdir alone: its refusal, or an answer after which the
  // directory is not there, fails it; rmdir and what the FileManager hands on are left unjudged,
  // as the test never reached them. A look that failed judges its own operation.
  uint32_t makeTestDirectory(const std::string& directory, bool& made, CLogMsg::EReqStatus& verdict,
                             CResultsString& results) {
    Preparation stoppedAt = Preparation::done;
    VerdictBasis mkdirCalls;
    const CommunicationWatch preparing;
    // mkdir's answer passes it as soon as it returns; the look after it may show it wrong.
    HeldSecondaryVerdicts mkdirVerdicts;
    const uint32_t code = prepareDirectory(directory, made, stoppedAt, results, &mkdirCalls);
    if (code == 0) return 0;
    verdict = CLogMsg::UNTESTED;
    if (stoppedAt == Preparation::removalFailed) return code;
    const bool refused = stoppedAt == Preparation::mkdirFailed && !preparing.unanswered();
    const bool missing =
        stoppedAt == Preparation::verifyFailed && code == FileSystemCodes::kDirectoryMissing;
    if (missing) mkdirVerdicts.drop("OE0560");
    if (refused || missing)
      reportPrimary("OE0560", CallJudgement::Verdict::Failed.restsOn(mkdirCalls), results);
    if (missing)
      results << CLogMsg::WRN << "mkdir() of \"" << directory
              << "\" returned, but the directory is not there: what the mkdir() made, if anything, "
                 "may be left on the radio.\n";
    if (stoppedAt == Preparation::verifyFailed) return code;
    results << CLogMsg::ERR << "The directory was not created.\n";
    return Codes::kMkdirNotForwarded;
  }

  // rmdir of a directory that holds a file raises FileException and leaves it (OE0738).
  uint32_t removeNonEmpty(const std::string& directory, CLogMsg::EReqStatus& verdict,
                          CResultsString& results) {
    results << CLogMsg::INF << "Attempting to remove non-empty directory \"" << directory << "\"."
            << endl;
    CF::ErrorNumberType errorNumber = CF::CF_NOTSET;
    std::string message;
    const CommunicationWatch rmdir;
    const uint32_t code = fileManager.rmdir(directory, errorNumber, message, results);
    const CallJudgement::Verdict refused =
        CallJudgement::refusalVerdict(FileSystemCodes::kFileException, code, rmdir, results);
    // Any other answer is a refusal of another kind: OE0738 fails on it too.
    reportPrimary("OE0738", refused, results);
    if (code == 0) {
      results << CLogMsg::ERR << "Removed a directory that was not empty." << endl;
      return FileSystemCodes::kRemovedNonEmptyDirectory;
    }
    if (refused == CallJudgement::Verdict::Passed) {
      results << CLogMsg::EXP << "Caught a FileException. (This was expected)." << endl;
      if (const uint32_t exists =
              fileUtility.verifyDirectoryExists(fileManager, directory, results, true)) {
        results << CLogMsg::ERR << "The non-empty directory was removed from FileSystem.\n";
        return exists;
      }
      results << CLogMsg::INF << "The non-empty directory was not removed.\n";
      verdict = CLogMsg::PASSED;
      return 0;
    }
    if (code != 0 && watch().unanswered()) return code;
    results << CLogMsg::ERR << "Caught exception other than FileException." << endl;
    return FileSystemCodes::kRmdirFailed;
  }
};

const TestRegistrar<FileManagerMkdirRmdir> reg("FileManager mkdir rmdir",
                                               {"OE0560", "OE0564", "OE0582", "OE0583", "OE0738"});

}  // namespace
