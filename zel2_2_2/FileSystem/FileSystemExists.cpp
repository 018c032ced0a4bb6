// exists answers true for a file that is there and false for one that is not.
#include "Core.h"
#include "wrappers/FileInterface.h"
#include "support/FileSystemBase.h"
#include "wrappers/FileSystemInterface.h"
#include "wrappers/FileSystemStatusTable.h"
#include "TestRegistrar.h"

namespace {

using Codes = FileSystemStatusTable;

class FileSystemExists : public FileSystemBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    fileUtility.judgeExistsItself();
    return runWithFileSystemParameters(
        params, results,
        [this](const std::string& identifier, const std::string& mountPoint, CResultsString& r) {
          return exists(identifier, mountPoint, r);
        });
  }

 private:
  // Whether the directory exists did not show after mkdir returned is not there by the station's
  // own looks as well: list leaves it out, and a second mkdir of it is not refused as there. It is
  // mkdir's failure then (OE0560, on made), not exists'.
  bool notMade(FileSystemInterface& fileSystem, const std::string& directory,
               const VerdictBasis& made, CResultsString& results) {
    if (FileUtility::listShows(fileSystem, directory, CF::FileSystem::DIRECTORY) != false ||
        FileUtility::mkdirRefusedAsThere(fileSystem, directory))
      return false;
    results << CLogMsg::ERR << "mkdir() returned, yet the directory '" << directory
            << "' is not there: list() leaves it out as exists() does.\n";
    CallJudgement::report(results, "OE0560", CallJudgement::Verdict::Failed.restsOn(made),
                          CLogMsg::SECONDARY_REQUIREMENT);
    return true;
  }

  uint32_t exists(const std::string& identifier, const std::string& mountPoint,
                  CResultsString& results) {
    const std::string directory = FileUtility::kTestDirectory;
    const std::string fileName = directory + "/kivo_fileName";
    const std::string missing = directory + "/kivo_nonexistent_fileName";
    FileSystemInterface fileSystem;
    FileInterface file;
    bool directoryFlag = false, fileFlag = false, openFlag = false;
    uint32_t status = fileUtility.getFileSystem(fileSystem, identifier, mountPoint, results);
    if (status != 0) return status;

    const CommunicationWatch mkdirCall;
    status = fileUtility.makeWorkingDirectory(fileSystem, directory, directoryFlag, results, true);
    const VerdictBasis made = mkdirCall.calls().without("list").without("remove").without("rmdir");
    if (status == 0) {
      const CommunicationWatch look;
      status = fileUtility.verifyDirectoryExists(fileSystem, directory, results, false);
      const CallJudgement::Verdict failed = CallJudgement::Verdict::Failed.restsOn(look);
      if (status == Codes::kDirectoryMissing && notMade(fileSystem, directory, made, results))
        directoryFlag = false;
      // A call that failed says nothing of what exists would have answered, nor does a directory
      // mkdir did not make that exists truly answered missing.
      const bool existsMissed = status == Codes::kDirectoryMissing && directoryFlag;
      if (existsMissed ||
          (status != 0 && status != Codes::kDirectoryMissing && answers(results)))
        CallJudgement::report(results, "OE0538", failed);
      if (existsMissed) CallJudgement::report(results, "OE0539", failed);
    }
    if (status == 0)
      status = check(fileSystem, file, fileName, missing, fileFlag, openFlag, results);

    // Tried even after a call went unanswered: a late answer usually means a slow radio, and the
    // directory may then hold what that call made, so its rmdir judges nothing.
    const bool callLost = watch().unanswered();
    const CommunicationWatch cleanUp;
    const uint32_t fileRemoved =
        fileUtility.removeFile(fileSystem, fileName, fileFlag, results, true);
    if (status == 0) status = fileRemoved;
    // A file the radio would not remove keeps the directory: its rmdir judges nothing then.
    const uint32_t directoryRemoved = fileUtility.removeDirectory(
        fileSystem, directory, directoryFlag, results, !fileFlag && !callLost);
    if (status == 0) status = directoryRemoved;
    // What the steps left goes by the name of the directory it was made in.
    if (directoryFlag) FileUtility::removeWhatIsLeft(fileSystem, directory, cleanUp, results);
    return status;
  }

  // Both questions and their verdicts; the working directory is there.
  uint32_t check(FileSystemInterface& fileSystem, FileInterface& file, const std::string& fileName,
                 const std::string& missing, bool& fileFlag, bool& openFlag,
                 CResultsString& results) {
    results << CLogMsg::INF << "Call create() with a fileName of '" << fileName
            << "' in the working directory.\n";
    const uint32_t created =
        fileUtility.createFile(fileSystem, file, fileName, fileFlag, openFlag, results, true);
    if (created != 0)
      results << CLogMsg::ERR << "Unable to complete test since file could not be created.\n";
    const uint32_t closed = fileUtility.closeFile(fileSystem, file, openFlag, results, true);
    if (created != 0) return created;

    bool passing = true;
    uint32_t result = 0;
    VerdictBasis asked;
    const auto ask = [&](const std::string& name, bool expected) -> uint32_t {
      bool answer = !expected;
      const CommunicationWatch call;
      const uint32_t code = fileSystem.exists(name, answer, results);
      asked.add(call.calls());
      const CallJudgement::Verdict failed = CallJudgement::Verdict::Failed.restsOn(call);
      if (code != 0) {
        if (expected)
          LogErrorMessage(code, results);
        else
          results << CLogMsg::ERR << "Failed exists call using the fileName " << missing << ". \n";
        if (answers(results)) CallJudgement::report(results, "OE0538", failed);
        return Codes::kExistsFailed;
      }
      results << CLogMsg::INF << "Verify that the return value is " << (expected ? "true" : "false")
              << ".\n";
      if (answer != expected) {
        if (expected)
          results << CLogMsg::ERR << "The return value failed to return true.\n";
        else
          results << CLogMsg::ERR << "The return value failed to return false." << endl;
        passing = false;
        result = Codes::kExistsWrongAnswer;
        CallJudgement::report(results, "OE0539", failed);
      }
      return 0;
    };
    results << CLogMsg::INF << "Call exists() using the created File.\n";
    if (const uint32_t failed = ask(fileName, true)) return failed;
    results << CLogMsg::INF << "Call exists() using '" << missing << "' for the fileName.\n";
    if (const uint32_t failed = ask(missing, false)) return failed;

    const CallJudgement::Verdict passed = CallJudgement::Verdict::Passed.restsOn(asked);
    CallJudgement::report(results, "OE0538", passed);
    if (passing) CallJudgement::report(results, "OE0539", passed);
    return result != 0 ? result : closed;
  }
};

const TestRegistrar<FileSystemExists> reg("FileSystem exists", {"OE0538", "OE0539"});

}  // namespace
