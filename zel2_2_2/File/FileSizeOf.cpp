// sizeOf of a written File is the number of octets written.
#include "Core.h"
#include "File/FileBase.h"
#include "wrappers/FileStatusTable.h"
#include "TestRegistrar.h"

namespace {

using Codes = FileStatusTable;

class FileSizeOf : public FileBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    return runFileTest(
        params, results,
        [this](const std::string& identifier, const std::string& mountPoint,
               CResultsString& lines) { return fileSizeOf(identifier, mountPoint, lines); });
  }

  uint32_t fileSizeOf(const std::string& identifier, const std::string& mountPoint,
                      CResultsString& results) {
    FileSystemInterface fileSystem;
    FileInterface file;
    FileUtility::StepFlags flags;
    FileUtility::FirstFailure status;
    CF::OctetSequence written;
    const std::string createLine =
        "Call create() with a fileName of '" + kTestFile + "' in the working directory\n";
    if (status.keep(createTestFile(fileSystem, file, identifier, mountPoint, createLine, flags,
                                   results)) == 0) {
      results << CLogMsg::INF << "Call write() on the created File using the generic test data.\n";
      if (status.keep(fileUtility.writeFile(file, written, results, true)) == 0)
        status.keep(checkSize(file, written.length(), results));
    }
    status.keep(fileUtility.closeFile(fileSystem, file, flags.open, results, true));
    // A second close, of a closed File or of none, may fail: it is only logged.
    file.close(results);
    status.keep(cleanUp(fileSystem, file, flags, results));
    return status.code();
  }

 private:
  uint32_t checkSize(FileInterface& file, CORBA::ULong expected, CResultsString& results) {
    results << CLogMsg::INF << "Call sizeOf() on the open File.\n";
    CORBA::ULong size = 0;
    const uint32_t code = file.sizeOf(size, results);
    if (code != 0)
      return failedCall(code, "Failed call to sizeOf().\n", CLogMsg::PRIMARY_REQUIREMENT, "OE0520",
                        Codes::kSizeOfFailed, results);
    results << CLogMsg::INF << "Verify that the size returned value is equal to the number of "
            << "octets written (" << expected << ").\n";
    if (size == expected) {
      results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, "OE0520", CLogMsg::PASSED);
      return 0;
    }
    results << CLogMsg::ERR << "The file size is not equal to the length of the data written.\n";
    results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, "OE0520", CLogMsg::FAILED);
    return Codes::kSizeOfWrong;
  }
};

const TestRegistrar<FileSizeOf> reg("File sizeOf", {"OE0520"});

}  // namespace
