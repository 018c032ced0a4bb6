// setFilePointer to one octet past the end of a file raises InvalidFilePointer.
#include "Core.h"
#include "File/FileBase.h"
#include "wrappers/FileStatusTable.h"
#include "TestRegistrar.h"

namespace {

using Codes = FileStatusTable;

// The requirement is judged on one call alone, the setFilePointer in seekPastTheEnd. Within this
// class, a create or write that fails ends the test before OE0527 is reported.
class FileSetFilePointerInvalidFilePointer : public FileBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    return runFileTest(params, results,
                       [this](const std::string& identifier, const std::string& mountPoint,
                              CResultsString& lines) {
                         return fileSetFilePointerInvalidFilePointer(identifier, mountPoint, lines);
                       });
  }

  // Each step runs only when the one before it answered 0, while cleanUp runs whatever happened,
  // with flags telling it what was made and opened.
  uint32_t fileSetFilePointerInvalidFilePointer(const std::string& identifier,
                                                const std::string& mountPoint,
                                                CResultsString& results) {
    FileSystemInterface fileSystem;
    FileInterface file;
    FileUtility::StepFlags flags;
    FileUtility::FirstFailure status;
    CF::OctetSequence written;
    const std::string createLine =
        "Call create() with a fileName of '" + kTestFile + "' in the working directory.\n";
    if (status.keep(createTestFile(fileSystem, file, identifier, mountPoint, createLine, flags,
                                   results)) == 0) {
      results << CLogMsg::INF << "Call write() on the created File using the generic test data.\n";
      // writeFile fills written with the test data before sending it, so its length is also the
      // length expected of the file. With 100 octets written, the position asked for would be 101.
      if (status.keep(fileUtility.writeFile(file, written, results, true)) == 0)
        status.keep(seekPastTheEnd(file, written.length() + 1, results));
    }
    status.keep(cleanUp(fileSystem, file, flags, results));
    return status.code();
  }

 private:
  uint32_t seekPastTheEnd(FileInterface& file, CORBA::ULong position, CResultsString& results) {
    results << CLogMsg::INF
            << "Generate the InvalidFilePointer exception by calling setFilePointer() with "
               "filePointer set to an octet past the end of the File ("
            << position << ").\n";
    // Made just before the call, so that the verdict below rests on this call and not on the
    // create or write.
    const CommunicationWatch call;
    const uint32_t received = file.setFilePointer(position, results);
    bool judged = true;
    uint32_t code = FileUtility::checkExpectedException(Codes::kInvalidFilePointer, received,
                                                        call, judged, results);
    // When checkExpectedException clears judged, its code goes back unchanged and OE0527 gets no
    // verdict here.
    if (!judged) return code;
    if (code != 0) {
      // The received code is logged first, because the test's own code replaces it two lines
      // further on.
      LogErrorMessage(code, results);
      results << CLogMsg::ERR << "Failed to generate an InvalidFilePointer exception.\n";
      code = Codes::kSetFilePointerNoInvalidFilePointer;
    }
    CallJudgement::report(results, "OE0527", CallJudgement::verdictOf(code == 0).restsOn(call));
    return code;
  }
};

const TestRegistrar<FileSetFilePointerInvalidFilePointer> reg(
    "File setFilePointer InvalidFilePointer", {"OE0527"});

}  // namespace
