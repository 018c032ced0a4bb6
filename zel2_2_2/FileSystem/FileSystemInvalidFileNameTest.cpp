#include "FileSystem/FileSystemInvalidFileNameTest.h"

#include "CoreStatusCodes.h"
#include "wrappers/FileSystemStatusTable.h"

namespace {

using Codes = FileSystemStatusTable;

}  // namespace

uint32_t FileSystemInvalidFileNameTest::RunTest(char* params, CResultsString& results) {
  return runWithFileSystemParameters(
      params, results,
      [this](const std::string& identifier, const std::string& mountPoint, CResultsString& r) {
        return body(identifier, mountPoint, r);
      });
}

uint32_t FileSystemInvalidFileNameTest::setUp(const std::string& identifier,
                                              const std::string& mountPoint, bool workingDirectory,
                                              CResultsString& results) {
  uint32_t code = fileUtility.getFileSystem(fileSystem, identifier, mountPoint, results);
  if (code != 0 || !workingDirectory) return code;
  const std::string directory = FileUtility::kTestDirectory;
  return fileUtility.makeVerifiedWorkingDirectory(fileSystem, directory, directoryFlag, results);
}

FileSystemInvalidFileNameTest::ExpectedException FileSystemInvalidFileNameTest::judgeCall(
    uint32_t status, const CommunicationWatch& callWatch, uint32_t failure,
    CResultsString& results) {
  // Each check rests on the call it judged.
  operation.restsOn(callWatch);
  errorNumbers.restsOn(callWatch);
  uint32_t check = 0;
  const ExpectedException outcome =
      checkExpectedException(Codes::kInvalidFileName, status, check, results, &callWatch);
  switch (outcome) {
    case ExpectedException::unanswered:
      unanswered = status;
      operation.unanswered();
      errorNumbers.unanswered();
      break;
    case ExpectedException::valueRefused:
      // An InvalidFileName or another exception: which, our ORB could not read.
      operation.unanswered();
      errorNumbers.failed();
      errorNumberCode = FileUtility::errorNumberRefused(
          "InvalidFileName", Codes::kInvalidFileNameErrorNumberNotSet, results);
      break;
    case ExpectedException::notRaised:
      operation.failed();
      errorNumbers.unanswered();
      results << CLogMsg::ERR << "Failed to generate an InvalidFileName exception.\n";
      failureCode = failure;
      break;
    case ExpectedException::raised: {
      operation.passed();
      const uint32_t code = verifyInvalidFileNameErrorNumber(CF::CF_EINVAL, errorNumber, results);
      errorNumbers.add(CallJudgement::verdictOf(code == 0));
      if (code != 0) errorNumberCode = code;
      break;
    }
  }
  return outcome;
}

void FileSystemInvalidFileNameTest::traceCall(const char* callPrefix, const std::string& name,
                                              char character, const char* ending,
                                              CResultsString& results) {
  results << CLogMsg::DBG << callPrefix << name << ending;
  if (character == ' ') results << CLogMsg::DBG << "Testing the space character (ASCII 0x20).\n";
  if (character == '\t') results << CLogMsg::DBG << "Testing the tab character (ASCII 0x9).\n";
}

void FileSystemInvalidFileNameTest::reportGathered(const char* primary,
                                                   CResultsString& results) const {
  operation.report(results, primary);
  errorNumbers.report(results, "OE0599");
}

uint32_t FileSystemInvalidFileNameTest::removeWorkingDirectory(uint32_t status,
                                                               CResultsString& results) {
  // Tried even after a call went unanswered: a late answer usually means a slow radio, and the
  // directory may then hold what that call made, so its rmdir judges nothing.
  const bool callLost = watch().unanswered();
  const CommunicationWatch cleanUp;
  const uint32_t removed = fileUtility.removeDirectory(fileSystem, FileUtility::kTestDirectory,
                                                       directoryFlag, results,
                                                       !callLost && !workingDirectoryMayHold);
  // What the steps left in it goes by the name of the directory.
  if (directoryFlag)
    FileUtility::removeWhatIsLeft(fileSystem, FileUtility::kTestDirectory, cleanUp, results);
  if (status != 0) return status;
  // Only a call of a clean-up went unanswered: the checks stand, yet the run did not end whole.
  return callLost ? kCoreSystemException : removed;
}
