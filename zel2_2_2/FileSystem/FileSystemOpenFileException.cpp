// open of a file that does not exist raises FileException CF_ENOENT.
#include "FileSystem/FileSystemExceptionTest.h"
#include "wrappers/FileSystemStatusTable.h"
#include "TestRegistrar.h"

namespace {

using Codes = FileSystemStatusTable;

// Opens a name expected to be absent from the test directory and judges the refusal in two parts:
// that a FileException came, then that it carries CF_ENOENT. An open that succeeds instead fails
// the test, and undoOpen clears away what it made.
class FileSystemOpenFileException : public FileSystemExceptionTest {
 protected:
  uint32_t provoke(CResultsString& results) override {
    const std::string name = directory() + "/kivo_nonexistent_fileName";
    // Whatever an open that should have been refused makes is undone; what was there stays.
    bool directoryExisted = false;
    // Asked before the open, because afterwards a directory the open made looks the same as one
    // already there.
    if (fileSystem.exists(directory(), directoryExisted, results) != 0)
      results << CLogMsg::WRN << "Whether \"" << directory()
              << "\" was there before the open is not known: its exists() was refused or not "
                 "answered, and an open that makes it leaves it.\n";
    results << CLogMsg::INF << "Generate the FileException exception by calling open() with '"
            << name << "' for the fileName.\n";
    CF::File_var opened;
    uint32_t check = 0;
    // The lambda captures by reference, so a File handed out by the open is still in opened for
    // undoOpen.
    switch (checkFileException(
        [&] { return fileSystem.open(opened, name, true, errorNumber, message, results); }, check,
        results)) {
      case ExpectedException::unanswered:
        return check;
      case ExpectedException::valueRefused:
        return errorNumberRefused(results);
      case ExpectedException::notRaised:
        results << CLogMsg::ERR << "Failed to generate a FileException.\n";
        reportJudged("OE0558", false, results);
        // The return code is fixed, so trouble in the cleanup does not replace the missing
        // exception as the result.
        undoOpen(opened, name, directoryExisted, results);
        return Codes::kOpenNoFileException;
      case ExpectedException::raised:
        break;
    }
    // The two verdicts are separate: a FileException with CF_EIO passes OE0558, fails OE0598 and
    // returns the non-zero code of checkErrorNumber.
    reportJudged("OE0558", true, results);
    const uint32_t errorNumberFailure = checkErrorNumber(CF::CF_ENOENT, results);
    reportJudged("OE0598", errorNumberFailure == 0, results);
    return errorNumberFailure;
  }

 private:
  // Works from the inside out: the File is closed before its name is removed, and the directory
  // goes last, once emptied.
  void undoOpen(CF::File_var& opened, const std::string& name, bool directoryExisted,
                CResultsString& results) {
    if (!CORBA::is_nil(opened.in())) {
      files[0].open = files[0].file.initializeInterface(opened, results) == 0;
      closeTestFile(files[0], results);
    }
    bool found = false;
    // Preset to true since exists(), not a create by this test, establishes what there is to
    // remove.
    bool fileMade = true, directoryMade = true;
    if (fileSystem.exists(name, found, results) == 0 && found)
      fileUtility.removeFile(fileSystem, name, fileMade, results, true);
    if (!directoryExisted && fileSystem.exists(directory(), found, results) == 0 && found)
      fileUtility.removeDirectory(fileSystem, directory(), directoryMade, results, true);
  }
};

const TestRegistrar<FileSystemOpenFileException> reg("FileSystem open FileException",
                                                     {"OE0558", "OE0598"});

}  // namespace
