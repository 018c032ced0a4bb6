#include "FileSystem/FileSystemExceptionTest.h"

#include "wrappers/FileSystemStatusTable.h"
#include "Utils/CallJudgement.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = FileSystemStatusTable;

}  // namespace

uint32_t FileSystemExceptionTest::RunTest(char* params, CResultsString& results) {
  return runWithFileSystemParameters(
      params, results,
      [this](const std::string& identifier, const std::string& mountPoint, CResultsString& r) {
        ZelUtils::traceExit(__FILE__, __LINE__, r);
        uint32_t status = fileUtility.getFileSystem(fileSystem, identifier, mountPoint, r);
        if (status == 0) status = cleanUp(provoke(r), r);
        ZelUtils::traceExit(__FILE__, __LINE__, r);
        return status;
      });
}

uint32_t FileSystemExceptionTest::prepare(CResultsString& results) {
  return fileUtility.makeVerifiedWorkingDirectory(fileSystem, directory(), directoryFlag_, results);
}

FileSystemExceptionTest::ExpectedException FileSystemExceptionTest::checkFileException(
    const std::function<uint32_t()>& call, uint32_t& checkCode, CResultsString& results) {
  const CommunicationWatch callWatch;
  const uint32_t status = call();
  judged_ = callWatch.calls();
  results << CLogMsg::INF << "Verify that the exception was thrown.\n";
  return checkExpectedException(Codes::kFileException, status, checkCode, results, &callWatch);
}

uint32_t FileSystemExceptionTest::errorNumberRefused(CResultsString& results) {
  reportJudged("OE0598", false, results);
  return FileUtility::errorNumberRefused("FileException", Codes::kFileExceptionErrorNumberNotSet,
                                         results);
}

void FileSystemExceptionTest::reportJudged(const char* requirement, bool held,
                                           CResultsString& results) const {
  CallJudgement::report(results, requirement, CallJudgement::verdictOf(held).restsOn(judged_));
}

uint32_t FileSystemExceptionTest::checkErrorNumber(CF::ErrorNumberType expected,
                                                   CResultsString& results) {
  return verifyFileExceptionErrorNumber(expected, errorNumber, results);
}

uint32_t FileSystemExceptionTest::createTestFile(const std::string& name, CResultsString& results) {
  TestFile& created = files[fileCount_++];
  created.name = name;
  results << CLogMsg::INF << "Call create() with a fileName of '" << name
          << "' in the working directory.\n";
  return fileUtility.createFile(fileSystem, created.file, name, created.created, created.open,
                                results, true);
}

uint32_t FileSystemExceptionTest::closeTestFile(TestFile& file, CResultsString& results) {
  return fileUtility.closeFile(fileSystem, file.file, file.open, results, true);
}

uint32_t FileSystemExceptionTest::cleanUp(uint32_t status, CResultsString& results) {
  const auto keep = [&status](uint32_t code) {
    if (status == 0) status = code;
  };
  // Tried even after a call went unanswered: a late answer usually means a slow radio, and the
  // directory may then hold what that call made, so its rmdir judges nothing.
  const bool callLost = watch().unanswered();
  const CommunicationWatch cleanUp;
  // A close that went unanswered may have closed its File: the next close's refusal is no answer
  // to judge then.
  for (TestFile& file : files)
    keep(callLost ? fileUtility.closeFile(fileSystem, file.file, file.open, results, false)
                  : closeTestFile(file, results));
  bool emptied = !callLost && !mayHaveLeftAFile;
  for (TestFile& file : files) {
    keep(fileUtility.removeFile(fileSystem, file.name, file.created, results, true));
    emptied = emptied && !file.created;
  }
  // A file the radio would not remove keeps the directory: its rmdir judges nothing then.
  const bool made = directoryFlag_;
  const uint32_t removed =
      fileUtility.removeDirectory(fileSystem, directory(), directoryFlag_, results, emptied);
  keep(removed);
  if (made && removed == 0 && emptied && verifyDirectoryRemoval)
    keep(fileUtility.verifyDirectoryRemoved(fileSystem, directory(), results, true));
  // What the steps left goes by the name of the directory it was made in.
  if (directoryFlag_) FileUtility::removeWhatIsLeft(fileSystem, directory(), cleanUp, results);
  return status;
}
