// mkdir of a directory that exists raises FileException CF_EEXIST.
#include "FileSystem/FileSystemExceptionTest.h"
#include "wrappers/FileSystemStatusTable.h"
#include "TestRegistrar.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = FileSystemStatusTable;

// Provokes one mkdir() on a directory that is already there and turns the outcome into two
// verdicts: OE0562 for the exception itself, then OE0598 for its error number. The second is
// judged here only once the first has passed.
class FileSystemMkdirFileException : public FileSystemExceptionTest {
 public:
  FileSystemMkdirFileException() { verifyDirectoryRemoval = true; }

  uint32_t RunTest(char* params, CResultsString& results) override {
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return FileSystemExceptionTest::RunTest(params, results);
  }

 protected:
  uint32_t provoke(CResultsString& results) override {
    // A failed preparation ends the step before mkdir() is called, so neither requirement is
    // judged here.
    if (const uint32_t code = prepare(results)) return code;
    results << CLogMsg::INF
            << "Generate the FileException exception by calling mkdir() using the existing "
               "directory '"
            << directory() << "'.\n";
    uint32_t check = 0;
    switch (checkFileException(
        [&] { return fileSystem.mkdir(directory(), errorNumber, message, results); }, check,
        results)) {
      case ExpectedException::unanswered:
        return check;
      case ExpectedException::valueRefused:
        return errorNumberRefused(results);
      case ExpectedException::notRaised:
        results << CLogMsg::ERR << "Failed to generate a FileException.\n";
        // Without an exception there is no error number to check, so OE0598 gets no verdict here.
        reportJudged("OE0562", false, results);
        return Codes::kMkdirNoFileException;
      case ExpectedException::raised:
        break;
    }
    reportJudged("OE0562", true, results);
    // A FileException with a number other than CF_EEXIST leaves OE0562 passed but fails OE0598,
    // and the nonzero code becomes the result.
    const uint32_t errorNumberFailure = checkErrorNumber(CF::CF_EEXIST, results);
    reportJudged("OE0598", errorNumberFailure == 0, results);
    return errorNumberFailure;
  }
};

const TestRegistrar<FileSystemMkdirFileException> reg("FileSystem mkdir FileException",
                                                      {"OE0562", "OE0598"});

}  // namespace
