// copy from a file that does not exist raises FileException CF_ENOENT; copy onto a file that
// exists is shown, as it replaces the file.
#include "Core.h"
#include "FileSystem/FileSystemExceptionTest.h"
#include "wrappers/FileSystemStatusTable.h"
#include "TestRegistrar.h"

namespace {

using Codes = FileSystemStatusTable;

class FileSystemCopyFileException : public FileSystemExceptionTest {
 protected:
  uint32_t provoke(CResultsString& results) override {
    if (const uint32_t code = prepare(results)) return code;
    const std::string source = directory() + "/kivo_nonexistent_fileName";
    const std::string destination = directory() + FileUtility::kTestFileName;
    results << CLogMsg::INF << "Generate the FileException exception by "
            << "calling copy() using a non-existent fileName for the "
            << "sourceFileName and a valid fileName for the "
            << "destinationFileName.\n";
    uint32_t firstFailure = 0, errorNumberFailure = 0;
    uint32_t check = 0;
    switch (checkFileException([&] { return copy(source, destination, results); }, check,
                               results)) {
      case ExpectedException::unanswered:
        return check;
      case ExpectedException::valueRefused:
        errorNumberFailure = errorNumberRefused(results);
        break;
      case ExpectedException::notRaised:
        LogErrorMessage(check, results);
        results << CLogMsg::ERR << "Failed to generate a FileException while "
                << "using a non-existent fileName as the sourceFileName.\n";
        firstFailure = Codes::kCopyNoFileException;
        reportJudged("OE0536", false, results);
        removeIfMade(destination, results);
        break;
      case ExpectedException::raised:
        reportJudged("OE0536", true, results);
        errorNumberFailure = checkErrorNumber(CF::CF_ENOENT, results);
        reportJudged("OE0598", errorNumberFailure == 0, results);
        break;
    }

    const std::string first = destination + "1";
    const std::string second = destination + "2";
    for (std::size_t i = 0; i < 2; ++i) {
      if (const uint32_t code = createTestFile(i == 0 ? first : second, results)) return code;
      if (const uint32_t code = closeTestFile(files[i], results)) return code;
    }
    // A file system replaces the destination of a copy (the FileSystem copy test holds it to
    // that); refusing instead is only noted.
    results << CLogMsg::INF << "Generate the FileException exception by "
            << "calling copy() using a destinationFileName that already "
            << "exists " << second << ".\n";
    const CommunicationWatch ontoExistingWatch;
    switch (checkFileException([&] { return copy(first, second, results); }, check, results)) {
      case ExpectedException::unanswered:
        return check;
      case ExpectedException::notRaised:
        results << CLogMsg::WRN << "Failed to generate a FileException "
                << "exception when the destination file already exists.\n";
        // Neither the replacement nor a FileException, and no verdict rests on this copy: the
        // operator learns of it all the same.
        if (ontoExistingWatch.raised())
          results << CLogMsg::WRN << "copy() of '" << first << "' onto '" << second
                  << "' was answered with an exception: whether it replaced the file is not "
                     "known.\n";
        break;
      case ExpectedException::valueRefused:
      case ExpectedException::raised:
        break;
    }
    return firstFailure != 0 ? firstFailure : errorNumberFailure;
  }

 private:
  uint32_t copy(const std::string& source, const std::string& destination,
                CResultsString& results) {
    results << CLogMsg::DBG << "The sourceFileName is '" << source
            << "' and the destinationFileName is '" << destination << "'.\n";
    return fileSystem.copy(source, destination, errorNumber, message, results);
  }

  // A copy that should have been refused may have made its destination.
  void removeIfMade(const std::string& name, CResultsString& results) {
    bool found = false;
    bool made = true;
    if (fileSystem.exists(name, found, results) == 0 && found)
      fileUtility.removeFile(fileSystem, name, made, results, true);
  }
};

const TestRegistrar<FileSystemCopyFileException> reg("FileSystem copy FileException",
                                                     {"OE0536", "OE0598"});

}  // namespace
