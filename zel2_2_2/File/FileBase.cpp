/*
 * Gives the CF::File tests their common frame: parameters are read, the working directory and the
 * test file are made, the test's body runs, and what was made is taken down again. One StepFlags
 * object links the two halves: a removal whose flag is not set asks nothing of the radio, so a
 * test calls createTestFile first and cleanUp last with the same flags, even when the first one
 * failed. A code of 0 means success, and a verify step runs only when the action before it
 * returned 0. The last resort, removeWhatStays, returns no code: its outcome shows in the log
 * alone.
 */
#include "File/FileBase.h"

#include "Core.h"
#include "Utils/TestTrace.h"

// Built at run time with the statics of this source, so a static initialiser in another source
// must not read it: the order between the two is not fixed.
const std::string FileBase::kTestFile =
    std::string(FileUtility::kTestDirectory) + FileUtility::kTestFileName;

uint32_t FileBase::runFileTest(char* params, CResultsString& results, const Body& body,
                               const char* tracedFile) {
  const auto trace = [&] {
    if (tracedFile) ZelUtils::traceExit(tracedFile, __LINE__, results);
  };
  trace();
  std::string identifier;
  std::string mountPoint;
  // A parameter failure is returned as it stands and body never runs. Nothing here cleans up after
  // body, so it must undo its own work before it returns.
  uint32_t code = readFileSystemParameters(params, identifier, mountPoint, results);
  if (code == 0) {
    trace();
    code = body(identifier, mountPoint, results);
    trace();
  }
  trace();
  return code;
}

uint32_t FileBase::createAndVerifyFile(FileSystemInterface& fileSystem, FileInterface& file,
                                       const std::string& fileName, bool& fileFlag, bool& openFlag,
                                       CResultsString& results) {
  if (fileFlag) return 0;
  const uint32_t code =
      fileUtility.createFile(fileSystem, file, fileName, fileFlag, openFlag, results, true);
  // A create that answers success is not believed until the file is found: otherwise the code is
  // that of the look for it.
  return code != 0 ? code : fileUtility.verifyFileExists(fileSystem, fileName, results, true);
}

uint32_t FileBase::removeAndVerifyFile(FileSystemInterface& fileSystem, const std::string& fileName,
                                       bool& fileFlag, CResultsString& results,
                                       bool* removeAnswered) {
  if (!fileFlag) return 0;
  // Set before the remove and read before verifyFileRemoved makes its own calls, so that what it
  // tells is of the remove alone.
  const CommunicationWatch removal;
  const uint32_t code = fileUtility.removeFile(fileSystem, fileName, fileFlag, results, true);
  // Written only when a remove was asked: with fileFlag unset the method has already returned, so
  // the caller must give the variable a starting value.
  if (removeAnswered != nullptr) *removeAnswered = !removal.raised() && !removal.unanswered();
  return code != 0 ? code : fileUtility.verifyFileRemoved(fileSystem, fileName, results, true);
}

uint32_t FileBase::removeAndVerifyDirectory(FileSystemInterface& fileSystem,
                                            const std::string& directoryName, bool& directoryFlag,
                                            CResultsString& results) {
  if (!directoryFlag) return 0;
  const uint32_t code =
      fileUtility.removeDirectory(fileSystem, directoryName, directoryFlag, results, true);
  // A directory that answered its removal but is still there gives the code of the verification.
  return code != 0 ? code
                   : fileUtility.verifyDirectoryRemoved(fileSystem, directoryName, results, true);
}

uint32_t FileBase::prepareWorkingDirectory(FileSystemInterface& fileSystem,
                                           FileUtility::StepFlags& flags, CResultsString& results) {
  return fileUtility.makeVerifiedWorkingDirectory(fileSystem, FileUtility::kTestDirectory,
                                                  flags.directory, results);
}

void FileBase::removeWhatStays(FileSystemInterface& fileSystem, FileUtility::StepFlags& flags,
                               const CommunicationWatch& cleanUp, CResultsString& results,
                               bool fileRemoveAnswered) {
  // The directory flag alone decides: once the directory is gone, the file cannot be left in it.
  if (!flags.directory) return;
  // A late answer earlier in the test leaves the clean-up to be tried; a clean-up whose own calls
  // go unanswered too asks nothing more.
  if (!cleanUp.unanswered() && FileUtility::removeTree(fileSystem, FileUtility::kTestDirectory)) {
    results << CLogMsg::INF << "Removed " << FileUtility::kTestDirectory
            << " with what the test's own steps could not remove from it.\n";
    // The tree took the test file with it, so all the flags are reset together and a later removal
    // with them finds nothing to do.
    flags = FileUtility::StepFlags();
    return;
  }
  // The reasons are tried in order. Silence comes first, since then nothing is known of what the
  // radio did; a file still flagged after an answered remove comes next; what is left counts as a
  // refusal.
  results << CLogMsg::WRN << "Kivo was unable to remove " << FileUtility::kTestDirectory
          << (flags.file ? std::string(" and ") + kTestFile : std::string())
          << (cleanUp.unanswered() ? " from the OE: a call of the clean-up went unanswered.\n"
              : flags.file && fileRemoveAnswered
                  ? " from the OE: the file remained after a remove that answered success.\n"
                  : " from the OE: the radio refused its removal.\n")
          << "To avoid unexpected behaviors on subsequent tests, please try to remove it manually.\n";
}

uint32_t FileBase::createTestFile(FileSystemInterface& fileSystem, FileInterface& file,
                                  const std::string& identifier, const std::string& mountPoint,
                                  const std::string& createLine, FileUtility::StepFlags& flags,
                                  CResultsString& results) {
  uint32_t code = fileUtility.getFileSystem(fileSystem, identifier, mountPoint, results);
  if (code == 0) code = prepareWorkingDirectory(fileSystem, flags, results);
  // The flags tell how far the start got. A caller must still run cleanUp on this return, as the
  // directory may have been made before the failure.
  if (code != 0) return code;
  results << CLogMsg::INF << createLine;
  return createAndVerifyFile(fileSystem, file, kTestFile, flags.file, flags.open, results);
}

uint32_t FileBase::removeTestFileAndDirectory(FileSystemInterface& fileSystem,
                                              FileUtility::StepFlags& flags,
                                              CResultsString& results) {
  // Spans the whole clean-up, so a silence in the file's removal also keeps removeWhatStays from
  // asking for more.
  const CommunicationWatch cleanUp;
  FileUtility::FirstFailure status;
  bool removeAnswered = false;
  if (status.keep(removeAndVerifyFile(fileSystem, kTestFile, flags.file, results,
                                      &removeAnswered)) == 0)
    status.keep(removeAndVerifyDirectory(fileSystem, FileUtility::kTestDirectory, flags.directory,
                                         results));
  else if (flags.directory && !cleanUp.unanswered())
    results << CLogMsg::INF << "The test file was not seen gone: " << FileUtility::kTestDirectory
            << " still holds it, and is not asked to go by rmdir alone.\n";
  // Reached on each path. Even when it clears everything, the code of the step that failed before
  // it is still returned.
  removeWhatStays(fileSystem, flags, cleanUp, results, removeAnswered);
  return status.code();
}

uint32_t FileBase::cleanUp(FileSystemInterface& fileSystem, FileInterface& file,
                           FileUtility::StepFlags& flags, CResultsString& results) {
  FileUtility::FirstFailure status;
  // The file is closed before it is removed. A failed close does not stop the removal, and its
  // code is the one returned even if the removal fails too.
  status.keep(fileUtility.closeFile(fileSystem, file, flags.open, results, true));
  status.keep(removeTestFileAndDirectory(fileSystem, flags, results));
  return status.code();
}

uint32_t FileBase::failedCall(uint32_t code, const CommunicationWatch& call,
                              const std::string& line, CLogMsg::EReqType type,
                              const char* requirement, uint32_t failureCode,
                              CResultsString& results) const {
  LogErrorMessage(code, results);
  results << CLogMsg::ERR << line;
  if (requirement) FileUtility::reportCall(type, requirement, code, call, results);
  // The failure code is only passed through, so the caller can hand the result straight to keep().
  // One that wants to keep the call's own code passes 0 and ignores the result.
  return failureCode;
}
