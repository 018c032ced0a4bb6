// rmdir of a directory that does not exist raises FileException CF_ENOENT, and of one that holds
// an open file CF_ENOTEMPTY.
#include "Core.h"
#include "FileSystem/FileSystemExceptionTest.h"
#include "FileSystem/FileSystemStatusTable.h"
#include "TestRegistrar.h"

namespace {

using Codes = FileSystemStatusTable;

class FileSystemRmdirFileException : public FileSystemExceptionTest {
 protected:
  uint32_t provoke(CResultsString& results) override {
    if (const uint32_t code = prepare(results)) return code;
    const std::string missing = directory() + "/kivo_nonexistent_directoryName";
    results << CLogMsg::INF
            << "Generate the FileException exception by calling rmdir() using the non-existent "
               "directoryName '"
            << missing << "'.\n";
    bool operationPassing = true, errorNumberPassing = true;
    uint32_t firstFailure = 0, errorNumberFailure = 0, check = 0;
    const auto judgeErrorNumber = [&](CF::ErrorNumberType expected) {
      if (const uint32_t code = checkErrorNumber(expected, results)) {
        errorNumberPassing = false;
        results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, "OE0598", CLogMsg::FAILED);
        errorNumberFailure = code;
      }
    };
    switch (checkFileException(fileSystem.rmdir(missing, errorNumber, message, results), check,
                               results)) {
      case ExpectedException::unanswered:
        return check;
      case ExpectedException::notRaised:
        results << CLogMsg::ERR << "Failed to generate a FileException.\n";
        operationPassing = errorNumberPassing = false;
        results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, "OE0565", CLogMsg::FAILED);
        firstFailure = Codes::kRmdirNoFileException;
        break;
      case ExpectedException::raised:
        judgeErrorNumber(CF::CF_ENOENT);
        break;
    }

    if (const uint32_t code = createTestFile(directory() + FileUtility::kTestFileName, results))
      return code;
    results << CLogMsg::INF
            << "Generate the FileException exception by calling rmdir() using the non-empty "
               "directoryName '"
            << directory() << "'.\n";
    switch (checkFileException(fileSystem.rmdir(directory(), errorNumber, message, results), check,
                               results)) {
      case ExpectedException::unanswered:
        return check;
      case ExpectedException::notRaised:
        results << CLogMsg::ERR << "Failed to generate a FileException.\n";
        results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, "OE0565", CLogMsg::FAILED);
        return check;
      case ExpectedException::raised:
        judgeErrorNumber(CF::CF_ENOTEMPTY);
        break;
    }
    if (operationPassing && firstFailure == 0)
      results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, "OE0565", CLogMsg::PASSED);
    if (errorNumberPassing)
      results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, "OE0598", CLogMsg::PASSED);
    return firstFailure != 0 ? firstFailure : errorNumberFailure;
  }
};

const TestRegistrar<FileSystemRmdirFileException> reg("FileSystem rmdir FileException",
                                                      {"OE0565", "OE0598"});

}  // namespace
