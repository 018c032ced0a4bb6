// sizeOf of an open File whose file was removed raises FileException with CF_ENOENT.
#include "Core.h"
#include "File/FileBase.h"
#include "wrappers/FileStatusTable.h"
#include "wrappers/FileSystemStatusTable.h"
#include "PiloCommon.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"

namespace {

using Codes = FileStatusTable;

const FileUtility::ErrorNumberTexts kErrorNumberTexts = {"FileException", "Returned error number ",
                                                         " but was expecting "};

// The steps depend on their order: create, remove while still open, sizeOf, close, then a second
// remove if the first failed. An OBJECT_NOT_EXIST from sizeOf cannot be judged at once, so
// goneAnswer_ carries it from sizeOfRemovedFile to the close in fileSizeOfFileException.
class FileSizeOfFileException : public FileBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    return runFileTest(
        params, results,
        [this](const std::string& identifier, const std::string& mountPoint,
               CResultsString& lines) {
          return fileSizeOfFileException(identifier, mountPoint, lines);
        },
        __FILE__);
  }

  uint32_t fileSizeOfFileException(const std::string& identifier, const std::string& mountPoint,
                                   CResultsString& results) {
    FileSystemInterface fileSystem;
    FileInterface file;
    FileUtility::StepFlags flags;
    FileUtility::FirstFailure status;
    const std::string createLine =
        "Call create() with a fileName of '" + kTestFile + "' in the working directory.\n";
    // The chain stops at the first step that fails: sizeOf is asked only after both the create and
    // the remove answered 0. The remove works on flags.file itself, so the clean-up below sees
    // whether it succeeded.
    if (status.keep(createTestFile(fileSystem, file, identifier, mountPoint, createLine, flags,
                                   results)) == 0 &&
        status.keep(removeOpenFile(fileSystem, flags.file, results)) == 0)
      status.keep(sizeOfRemovedFile(file, results));

    results << CLogMsg::INF << "Clean up all files and directories.\n";
    const CommunicationWatch closing;
    const uint32_t closed = fileUtility.closeFile(fileSystem, file, flags.open, results, true);
    status.keep(closed);
    // closeFile also returns 0, without making a call, when flags.open is not set; reachedRadio()
    // keeps that from counting as an answer from the File. Only a close that was really made and
    // succeeded contradicts the earlier OBJECT_NOT_EXIST.
    if (goneAnswer_.named() && closed == 0 && closing.reachedRadio())
      status.keep(closedAfterGone(closing, results));
    if (flags.file)
      results << CLogMsg::INF
              << "Call remove() on the File, now that the file has been closed, if the previous "
                 "remove() failed.\n";
    // This comes after the close because a remove refused while the File was open may succeed once
    // it is closed.
    status.keep(removeTestFileAndDirectory(fileSystem, flags, results));
    return status.code();
  }

 private:
  uint32_t removeOpenFile(FileSystemInterface& fileSystem, bool& fileFlag,
                          CResultsString& results) {
    results << CLogMsg::INF
            << "Force the sizeOf's FileException by removing an opened file and then calling "
               "sizeOf.\n"
            << "Remove the File by calling remove() on the fileName '" << kTestFile << "'.\n";
    // The wrapper's remove looks until the file is gone, up to the delay a file system may take
    // to show it: sizeOf is asked only of a File whose file is seen gone.
    const CommunicationWatch watch;
    const uint32_t code = fileSystem.remove(kTestFile, results);
    fileUtility.reportRemoval("OE0532", code, watch, results);
    // A failure code does not prove that the file is still there: the removal may be unconfirmed,
    // or the call may have run before it failed. The name is then noted, but fileFlag stays set,
    // so the clean-up still tries to remove it.
    if (code == FileSystemStatusTable::kRemovalUnconfirmed ||
        (code != 0 && CallJudgement::mayHaveRun(code, watch)))
      fileUtility.noteRemovalMayHaveRun(kTestFile);
    if (code != 0) {
      results << CLogMsg::ERR << "Unable to remove an open File.\n"
              << "Since the File could not be removed, the FileException cannot be forced.\n";
      return code;
    }
    fileFlag = false;
    return 0;
  }

  // OE0521 judges that the exception was raised, OE0598 the error number it carried. A
  // FileException with a number other than CF_ENOENT therefore passes the first and fails the
  // second.
  uint32_t sizeOfRemovedFile(FileInterface& file, CResultsString& results) {
    results << CLogMsg::INF << "Call sizeOf() on the removed File.\n";
    CORBA::ULong size = 0;
    // Starting from CF_NOTSET keeps a call that never fills in the number from looking like
    // CF_ENOENT.
    CF::ErrorNumberType errorNumber = CF::CF_NOTSET;
    std::string message;
    const CommunicationWatch watch;
    const uint32_t received = file.sizeOf(size, errorNumber, message, results);
    // A File that went with its file answers nothing more: the FileException cannot be forced.
    // The File's close tells whether it went.
    if (received == Codes::kObjectNotExist) {
      results << CLogMsg::WRN << "A CORBA exception occured when sizeof was called.\n"
              << "This would indicate the File object is no longer valid and FileException "
                 "cannot be forced.\n";
      // No verdict is given yet; closedAfterGone needs this call as part of its basis if the File
      // later answers its close.
      goneAnswer_ = watch.calls();
      return received;
    }
    results << CLogMsg::INF << "Verify that the exception was thrown.\n";
    // The checked code is used only for the log; the branches below go by the verdict.
    const uint32_t checked =
        PiloCommon::instance()->checkExpectedStatus(Codes::kFileException, received, results);
    const CallJudgement::Verdict verdict =
        CallJudgement::refusalVerdict(Codes::kFileException, received, watch, results);
    CallJudgement::report(results, "OE0521", verdict);
    // This test stands after the OE0521 report, so that requirement keeps its own verdict, and
    // before the error number check, because errorNumber holds no value worth comparing when the
    // value itself was refused.
    if (CallJudgement::valueRefused(watch)) {
      results << CLogMsg::INF << "Verify that the errorNumber (ENOENT) was returned.\n";
      CallJudgement::report(results, "OE0598", CallJudgement::Verdict::Failed.restsOn(watch));
      return FileUtility::errorNumberRefused("FileException",
                                             Codes::kFileExceptionErrorNumberNotSet, results);
    }
    // Without a verdict on the exception there is nothing to say of its number either, so OE0598
    // is not reported and the received code goes back as it is.
    if (verdict == CallJudgement::Verdict::None) return received;
    if (verdict == CallJudgement::Verdict::Failed) {
      LogErrorMessage(checked, results);
      results << CLogMsg::ERR << "Failed to generate a FileException exception.\n";
      return Codes::kSizeOfNoFileException;
    }
    results << CLogMsg::INF << "Verify that the errorNumber (ENOENT) was returned.\n";
    const uint32_t code = FileUtility::checkErrorNumber(
        errorNumber, CF::CF_ENOENT, kErrorNumberTexts, Codes::kFileExceptionErrorNumberNotSet,
        results);
    CallJudgement::report(results, "OE0598", CallJudgement::verdictOf(code == 0).restsOn(watch));
    return code;
  }

  // A File that answered its close was there when its sizeOf said it was not: that answer was no
  // FileException.
  uint32_t closedAfterGone(const CommunicationWatch& closing, CResultsString& results) {
    results << CLogMsg::ERR
            << "The File answered close() after its sizeOf() raised OBJECT_NOT_EXIST: the File "
               "was there, and sizeOf() did not raise the FileException.\n";
    // Neither call proves the failure alone, so the verdict rests on both. sizeOfRemovedFile
    // returned before reporting OE0521, so this does not give it a second verdict.
    CallJudgement::report(results, "OE0521",
                          CallJudgement::Verdict::Failed.restsOn(goneAnswer_).restsOn(closing));
    return Codes::kSizeOfNoFileException;
  }

  // The sizeOf that raised OBJECT_NOT_EXIST, as though its File went with the file.
  VerdictBasis goneAnswer_;
};

const TestRegistrar<FileSizeOfFileException> reg("File sizeOf FileException", {"OE0521", "OE0598"});

}  // namespace
