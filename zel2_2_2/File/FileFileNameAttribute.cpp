// The fileName attribute of a File is the path it was created and opened under.
#include "Core.h"
#include "File/FileBase.h"
#include "wrappers/FileStatusTable.h"
#include "TestRegistrar.h"

namespace {

using Codes = FileStatusTable;

// Reads the name twice, once on the File that create gave and once on the File that open gave for
// the same path. Both reads must match before OE0509 passes, and the one PASSED verdict rests on
// the two of them together.
class FileFileNameAttribute : public FileBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    return runFileTest(params, results,
                       [this](const std::string& identifier, const std::string& mountPoint,
                              CResultsString& lines) {
                         return fileFileNameAttribute(identifier, mountPoint, lines);
                       });
  }

  uint32_t fileFileNameAttribute(const std::string& identifier, const std::string& mountPoint,
                                 CResultsString& results) {
    FileSystemInterface fileSystem;
    FileInterface file;
    FileUtility::StepFlags flags;
    FileUtility::FirstFailure status;
    const std::string createLine =
        "Call create() with a fileName of '" + kTestFile + "' in the working directory.\n";
    if (status.keep(createTestFile(fileSystem, file, identifier, mountPoint, createLine, flags,
                                   results)) == 0) {
      // The result is held, not acted on at once, because the file must be closed whether the name
      // matched or not.
      const bool createdNamed = fileNameIsTestFile(file, status, results);
      status.keep(fileUtility.closeFile(fileSystem, file, flags.open, results, true));
      const bool readOnly = true;
      // A wrong name or a failed close is already in status and skips the second open. The file is
      // opened read-only, as nothing is written to it.
      if (!status.failed() &&
          status.keep(fileUtility.openFile(fileSystem, file, kTestFile, readOnly, flags.open,
                                           results, true)) == 0 &&
          fileNameIsTestFile(file, status, results) && createdNamed)
        CallJudgement::report(results, "OE0509", CallJudgement::Verdict::Passed.restsOn(reads_));
    }
    // Outside the condition, so that a start which failed halfway is cleaned up too. Its code
    // counts only if nothing failed earlier.
    status.keep(cleanUp(fileSystem, file, flags, results));
    return status.code();
  }

 private:
  // OE0509 FAILED and 0x120007 when the attribute cannot be read or is not the test file's path.
  bool fileNameIsTestFile(FileInterface& file, FileUtility::FirstFailure& status,
                          CResultsString& results) {
    results << CLogMsg::INF << "Verify that the fileName attribute of the File contains '"
            << kTestFile << "'.\n";
    std::string name;
    const CommunicationWatch fileNameCall;
    const uint32_t code = file.fileName(name, results);
    if (code != 0) {
      status.keep(failedCall(code, fileNameCall, "Failed call to fileName().\n", CLogMsg::PRIMARY_REQUIREMENT,
                             "OE0509", Codes::kFileNameWrong, results));
      return false;
    }
    // Added before the comparison, but used by the PASSED verdict alone: a mismatch is judged on
    // its own call and keeps that verdict from being reached.
    reads_.add(fileNameCall.calls());
    if (name == kTestFile) return true;
    results << CLogMsg::ERR << "Expected fileName not received.\n"
            << CLogMsg::DBG << "Expected fileName is '" << kTestFile
            << "' and the received fileName is '" << name << "'.\n";
    CallJudgement::report(results, "OE0509", CallJudgement::Verdict::Failed.restsOn(fileNameCall));
    // A wrong name gives the same code as a failed read; the log lines tell the two apart.
    status.keep(Codes::kFileNameWrong);
    return false;
  }

  // The reads of the attribute judged.
  VerdictBasis reads_;
};

const TestRegistrar<FileFileNameAttribute> reg("File fileName Attribute", {"OE0509"});

}  // namespace
