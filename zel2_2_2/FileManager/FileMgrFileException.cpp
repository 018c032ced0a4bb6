// FileMgr's run of a FileException test: the station's file system fails every operation with
// FileException CF_EMFILE, and the FileManager must hand that exception back unchanged.
#include "Core.h"
#include "FileManager/FileMgr.h"
#include "wrappers/FileSystemStatusTable.h"
#include "Utils/CallJudgement.h"
#include "Utils/TestTrace.h"

// Returns the code of the parameter reading when that fails, since the steps run only with a
// readable identifier; otherwise the code of fileExceptionSteps(). Both traces are written either
// way.
uint32_t FileMgr::runFileExceptionTest(char* params, const FileExceptionTest& test,
                                       CResultsString& results) {
  ZelUtils::traceExit(test.sourceFile, __LINE__, results);
  std::string identifier;
  uint32_t code = readIdentifier(params, identifier,
                                 "Error retrieving the identifier / software profile parameter.\n",
                                 "Unexpected parameters in list.\n", results);
  if (code == 0) code = fileExceptionSteps(identifier, test, results);
  ZelUtils::traceExit(test.sourceFile, __LINE__, results);
  return code;
}

// The result gathers in the member status, where the first failure wins: each later step writes it
// only while it is 0 or as the verdict on the call itself.
uint32_t FileMgr::fileExceptionSteps(const std::string& identifier, const FileExceptionTest& test,
                                     CResultsString& results) {
  if ((status = obtainFileManager(identifier, results)) != 0) return status;
  Servant servant;
  CF::FileSystem_var fileSystem;
  bool mounted = false;
  status = mountInMode(KivoFileSystem::FS_FILE_ERROR_MODE, "FS_FILE_EXCEPTION_MODE", servant,
                       fileSystem, mounted, results);
  // A mount that worked but whose mode could not be set comes back with mounted true and a status
  // other than 0. The test call is then skipped, yet the unmount at the end still runs.
  if (!mounted) return status;
  if (status == 0) {
    results << CLogMsg::INF << "Generate a FileException exception.\n"
            << "Verify that the exception was thrown.\n"
            << "Verify the returned errorNumber (EMFILE) and msg parameters contain information.\n";
    CF::ErrorNumberType errorNumber = CF::CF_NOTSET;
    std::string message;
    const CommunicationWatch callWatch;
    const uint32_t received = test.call(errorNumber, message, results);
    // The wrapper's own finding on what the FileManager answered (a remove that returned and left
    // its file) is judged as the answer it is.
    bool judged = true;
    status = FileUtility::checkExpectedException(FileSystemStatusTable::kFileException, received,
                                                 callWatch, judged, results);
    // Has to come before the other verdicts: an exception whose error number could not be read
    // does not show which exception it was, so OE0598 alone fails here and the operation's
    // requirement gets no verdict.
    if (CallJudgement::valueRefused(callWatch)) {
      CallJudgement::report(results, "OE0598", CallJudgement::Verdict::Failed.restsOn(callWatch));
      status = FileUtility::errorNumberRefused(
          "FileException", FileSystemStatusTable::kFileExceptionErrorNumberNotSet, results);
    } else if (judged) {
      const CallJudgement::Verdict handedBack =
          CallJudgement::verdictOf(status == 0).restsOn(callWatch);
      CallJudgement::report(results, test.requirement, handedBack);
      CallJudgement::report(results, "OE0739", handedBack);
      if (status != 0) {
        results << CLogMsg::ERR << "Failed to throw the FileExcetion.\n"
                << "This exception should have been thrown by the Kivo FileSystem, "
                << "caught by the FileManager and rethrown.\n";
      } else {
        // Reached only once FileException has arrived, as there is no error number to compare
        // otherwise. An exception handed back with its number lost therefore passes
        // test.requirement and OE0739, fails OE0598 and ends in 0x110035.
        status = verifyFileExceptionErrorNumber(CF::CF_EMFILE, errorNumber, results);
        CallJudgement::report(results, "OE0598",
                              CallJudgement::verdictOf(status == 0).restsOn(callWatch));
      }
    }
  }
  results << CLogMsg::INF << "Unmount the Kivo FileSystem from the FileManager.\n";
  // Runs after a failed call too, so that the mount does not outlive the test. Its code counts
  // only if nothing failed before.
  const uint32_t code = unmountKivoFileSystem(kMountPoint, &servant, results);
  if (status == 0) status = code;
  return status;
}
