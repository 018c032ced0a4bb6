// write to a File opened read-only raises IOException with CF_EBADF and a message, and leaves the
// file pointer where it was.
#include "Core.h"
#include "File/FileBase.h"
#include "wrappers/FileStatusTable.h"
#include "PiloCommon.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"
#include "Utils/PosixErrorUtils.h"
#include "Utils/ResultsPrintUtils.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = FileStatusTable;

const FileUtility::ErrorNumberTexts kErrorNumberTexts = {"IOException", "Returned error number ",
                                                         " but was expecting "};

// The file is created, closed and opened again read-only before the write, so that the refusal
// comes from the File's mode and not from a missing or closed file. OE0507, OE0518, OE0519 and
// OE0519-C110 are judged on that single write.
class FileWriteIOException : public FileBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    // The lambda receives the identifier and mountPoint that params carries, as in "(Empty Param,
    // /data)".
    return runFileTest(
        params, results,
        [this](const std::string& identifier, const std::string& mountPoint,
               CResultsString& lines) {
          return fileWriteIOException(identifier, mountPoint, lines);
        },
        __FILE__);
  }

  uint32_t fileWriteIOException(const std::string& identifier, const std::string& mountPoint,
                                CResultsString& results) {
    FileSystemInterface fileSystem;
    FileInterface file;
    // The steps update these flags by reference and cleanUp() gets the same ones, so a new step
    // that opens or makes something must pass its flag too, or the clean-up cannot know of it.
    FileUtility::StepFlags flags;
    FileUtility::FirstFailure status;
    const std::string createLine =
        "Call create() with a fileName of '" + kTestFile + "' in the working directory\n";
    if (status.keep(createTestFile(fileSystem, file, identifier, mountPoint, createLine, flags,
                                   results)) == 0) {
      // The File that the create step left open is closed first. If that close fails,
      // status.failed() skips both the open and the write.
      status.keep(fileUtility.closeFile(fileSystem, file, flags.open, results, true));
      const bool readOnly = true;
      if (!status.failed() &&
          status.keep(fileUtility.openFile(fileSystem, file, kTestFile, readOnly, flags.open,
                                           results, true)) == 0)
        writeToReadOnlyFile(file, status, results);
    }
    // This runs on every path, even after a failed create, and its own code is kept in status too.
    status.keep(cleanUp(fileSystem, file, flags, results));
    return status.code();
  }

 private:
  // write: the watch of the write whose exception carried them.
  void judgeErrorNumberAndMessage(CF::ErrorNumberType errorNumber, const std::string& message,
                                  const CommunicationWatch& write,
                                  FileUtility::FirstFailure& status, CResultsString& results) {
    results << CLogMsg::INF << "Verifying the exception returned a component-dependent message.\n"
            << "Verify that the errorNumber (EBADF) was returned.\n"
            << "Exception error number:  " << errorNumber << ".\n"
            << "Exception message:  " << message << ".\n";
    const uint32_t numbered =
        FileUtility::checkErrorNumber(errorNumber, CF::CF_EBADF, kErrorNumberTexts,
                                      Codes::kIOExceptionErrorNumberNotSet, results);
    std::string name;
    // The notice does not depend on the number being EBADF: another number for which
    // getErrorName() returns 0 prints it as well, while CF_NOTSET does not.
    if (errorNumber != CF::CF_NOTSET && PosixErrorUtils().getErrorName(errorNumber, name) == 0)
      ZelUtils::printManualTestNotice("OE0507", results);
    CallJudgement::report(results, "OE0507",
                          CallJudgement::verdictOf(numbered == 0).restsOn(write));
    status.keep(numbered);

    // The message is advisory: an empty one fails its requirement, not the test.
    results << CLogMsg::INF << "Verify that the message parameter contains information.\n";
    if (!message.empty())
      results << CLogMsg::DBG << "Received error message: " << message << "\n";
    else
      results << CLogMsg::WRN
              << "Failed to return an error message with the IOException exception.\n";
    CallJudgement::report(results, "OE0519-C110",
                          CallJudgement::verdictOf(!message.empty()).restsOn(write));
  }

  // Two outcomes go on to the pointer check: an exception that was received and judged, and one
  // whose error number was refused as a value. With no verdict, or with no IOException, the method
  // returns early.
  void writeToReadOnlyFile(FileInterface& file, FileUtility::FirstFailure& status,
                           CResultsString& results) {
    results << CLogMsg::INF
            << "Generate an IOException by calling write() on the read_Only File.\n";
    CF::OctetSequence data;
    FileUtility::fillTestData(data);
    // Starting from CF_NOTSET and an empty message makes an answer that fills in neither show up
    // as missing.
    CF::ErrorNumberType errorNumber = CF::CF_NOTSET;
    std::string message;
    // Each call has its own watch, made just before it: verdicts on the write rest on this one,
    // the read of the pointer on pointerWatch.
    const CommunicationWatch watch;
    const uint32_t received = file.write(data, errorNumber, message, results);
    const uint32_t checked =
        PiloCommon::instance()->checkExpectedStatus(Codes::kIOException, received, results);
    const CallJudgement::Verdict raised =
        CallJudgement::refusalVerdict(Codes::kIOException, received, watch, results);
    CallJudgement::report(results, "OE0519", raised);
    // This is tested before raised, because the None branch would return without failing OE0507 or
    // reading the pointer. An errorNumber out of range thus ends with 0x120006 while OE0518 can
    // still pass.
    if (CallJudgement::valueRefused(watch)) {
      // The exception's kind and message are unknown; its error number was not valid, and the
      // pointer can still be read.
      results << CLogMsg::INF << "Verify that the errorNumber (EBADF) was returned.\n";
      CallJudgement::report(results, "OE0507", CallJudgement::Verdict::Failed.restsOn(watch));
      status.keep(FileUtility::errorNumberRefused("IOException",
                                                  Codes::kIOExceptionErrorNumberNotSet, results));
    } else if (raised == CallJudgement::Verdict::None) {
      status.keep(received);
      return;
    } else if (raised == CallJudgement::Verdict::Failed) {
      LogErrorMessage(checked, results);
      results << CLogMsg::ERR << "Failed to generate an IOException exception.\n";
      // The test ends with this code, 0x120012, whatever write() returned. The pointer is not
      // read, since a write that was accepted may rightly move it.
      status.keep(Codes::kWriteNoIOException);
      return;
    } else {
      judgeErrorNumberAndMessage(errorNumber, message, watch, status, results);
    }

    results << CLogMsg::INF << "Verify that the filePointer attribute remained unchanged.\n";
    CORBA::ULong pointer = 0;
    const CommunicationWatch pointerWatch;
    const uint32_t read = file.filePointer(pointer, results);
    FileUtility::reportCall(CLogMsg::SECONDARY_REQUIREMENT, "OE0510", read, pointerWatch, results);
    // The call's status comes first: pointer starts at 0, so a failed read could otherwise pass
    // for an unchanged position.
    if (read != 0) {
      // The expected position is 0 because the File was just opened and nothing but the refused
      // write has used it. A pointer at 256, the length of the test data, would end with 0x120011.
      status.keep(failedCall(read, pointerWatch, "Failed call to filePointer().\n", CLogMsg::PRIMARY_REQUIREMENT,
                             nullptr, Codes::kFilePointerFailed, results));
    } else if (pointer != 0) {
      results << CLogMsg::ERR
              << "The filePointer position changed when write threw an exception. \n"
              << CLogMsg::DBG << "FilePointer position:  " << pointer
              << "; Execpted position:  0\n";
      // The refused write and the read of the pointer after it.
      CallJudgement::report(results, "OE0518", CallJudgement::Verdict::Failed.restsOn(watch));
      status.keep(Codes::kWritePointerMoved);
    } else {
      CallJudgement::report(results, "OE0518", CallJudgement::Verdict::Passed.restsOn(watch));
    }
  }
};

// The acceptance rows run the test by this exact name and pair it with the same four requirements,
// so a change here must be made there too.
const TestRegistrar<FileWriteIOException> reg("File write IOException",
                                              {"OE0507", "OE0518", "OE0519", "OE0519-C110"});

}  // namespace
