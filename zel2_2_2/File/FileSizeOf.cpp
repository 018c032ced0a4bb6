// sizeOf of a written File is the number of octets it holds, as the closed file, opened again and
// read back, shows: a write that stored less fails the write, not sizeOf.
#include "Core.h"
#include "File/FileBase.h"
#include "wrappers/FileStatusTable.h"
#include "TestRegistrar.h"
#include "RadioCalls.h"
#include "Utils/CallJudgement.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/LastRaised.h"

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
    bool sized = false;
    CORBA::ULong size = 0;
    if (status.keep(createTestFile(fileSystem, file, identifier, mountPoint, createLine, flags,
                                   results)) == 0) {
      results << CLogMsg::INF << "Call write() on the created File using the generic test data.\n";
      if (status.keep(fileUtility.writeFile(file, written, results, true)) == 0)
        sized = status.keep(askSize(file, size, results)) == 0;
    }
    const bool wasOpen = flags.open;
    const CommunicationWatch first;
    const uint32_t closed = fileUtility.closeFile(fileSystem, file, flags.open, results, true);
    status.keep(closed);
    const bool mayBeEnded = wasOpen && (closed == 0 || CallJudgement::mayHaveRun(closed, first));
    // A second close, of a closed File or of none, may fail: it is only logged. One that returned
    // closed a File the first close left open, which the clean-up then leaves alone.
    const CommunicationWatch again;
    if (file.close(results) == 0) {
      flags.open = false;
    } else if (mayBeEnded && again.raised() && LastRaised::objectNotExist()) {
      // The File the first close ended is no longer served: the radio's ORB answered for it, and
      // nothing there counts the call, so neither does the station's numbering of closes.
      RadioCalls::forgetLastSent();
    }
    // sizeOf answers what the file holds, which the closed file read back shows: a write that
    // stored less fails the write alone.
    if (sized) {
      // What the file holds is read back through the radio's file system. The size rests on that
      // look only when it found the file holding another number of octets than were written: the
      // size is then compared with its finding, else with what the station wrote. Its close shows
      // nothing of the size.
      const CORBA::ULong writtenLength = written.length();
      const CommunicationWatch look;
      const uint32_t stored = fileUtility.judgeWrite(fileSystem, kTestFile, written,
                                                     CLogMsg::SECONDARY_REQUIREMENT, results);
      if (stored == Codes::kSizeOfWrong) {
        // The look's own sizeOf answered otherwise than the file holds: sizeOf fails on it.
        CallJudgement::report(
            results, "OE0520",
            CallJudgement::Verdict::Failed.restsOn(look.calls().without("close")));
        status.keep(stored);
      } else {
        if (written.length() != writtenLength) size_.add(look.calls().without("close"));
        status.keep(checkSize(size, written.length(), results));
      }
    }
    status.keep(cleanUp(fileSystem, file, flags, results));
    return status.code();
  }

 private:
  uint32_t askSize(FileInterface& file, CORBA::ULong& size, CResultsString& results) {
    results << CLogMsg::INF << "Call sizeOf() on the open File.\n";
    const CommunicationWatch sizeOfCall;
    const uint32_t code = file.sizeOf(size, results);
    if (code != 0)
      return failedCall(code, sizeOfCall, "Failed call to sizeOf().\n", CLogMsg::PRIMARY_REQUIREMENT, "OE0520",
                        Codes::kSizeOfFailed, results);
    size_ = sizeOfCall.calls();
    return 0;
  }

  // The size sizeOf answered against what the file holds.
  uint32_t checkSize(CORBA::ULong size, CORBA::ULong expected, CResultsString& results) {
    results << CLogMsg::INF << "Verify that the size returned value is equal to the number of "
            << "octets the file holds (" << expected << ").\n";
    const bool held = size == expected;
    if (!held)
      results << CLogMsg::ERR << "sizeOf() answered " << size << " octets for a file that holds "
              << expected << ".\n";
    CallJudgement::report(results, "OE0520", CallJudgement::verdictOf(held).restsOn(size_));
    return held ? 0 : Codes::kSizeOfWrong;
  }

  // The sizeOf judged, and the look at what the file holds.
  VerdictBasis size_;
};

const TestRegistrar<FileSizeOf> reg("File sizeOf", {"OE0520"});

}  // namespace
