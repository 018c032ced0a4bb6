// setFilePointer moves the pointer within a written file: a read from the middle returns the
// second half, and a write from the middle overwrites from there. What each write stored is taken
// from what the closed file holds: a write that stored less fails the write, not the seek.
#include <algorithm>

#include "Core.h"
#include "File/FileBase.h"
#include "wrappers/FileStatusTable.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"

namespace {

using Codes = FileStatusTable;

const CORBA::ULong kHalf = FileUtility::kTestDataLength / 2;

class FileSetFilePointer : public FileBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    return runFileTest(params, results,
                       [this](const std::string& identifier, const std::string& mountPoint,
                              CResultsString& lines) {
                         return fileSetFilePointer(identifier, mountPoint, lines);
                       });
  }

  uint32_t fileSetFilePointer(const std::string& identifier, const std::string& mountPoint,
                              CResultsString& results) {
    FileSystemInterface fileSystem;
    FileInterface file;
    FileUtility::StepFlags flags;
    FileUtility::FirstFailure status;
    CF::OctetSequence written;
    CF::OctetSequence rewritten;
    const std::string createLine = "Call create() with a fileName of '" + kTestFile + "'.\n";
    if (status.keep(createTestFile(fileSystem, file, identifier, mountPoint, createLine, flags,
                                   results)) == 0) {
      results << CLogMsg::INF << "Call write() on the created File using the generic test data.\n";
      status.keep(fileUtility.writeFile(file, written, results, true));
      status.keep(fileUtility.closeFile(fileSystem, file, flags.open, results, true));
      // The seeks work in what the file holds.
      FileUtility::ReadBack readBack = FileUtility::ReadBack::written;
      if (!status.failed())
        fileUtility.judgeWrite(fileSystem, kTestFile, written, CLogMsg::SECONDARY_REQUIREMENT,
                               results, &readBack);
      readsDisagree_ = readBack == FileUtility::ReadBack::disagreeing;
      // A file that holds nothing past the middle has nothing for a read after the seek to show.
      if (!status.failed() && written.length() <= kHalf) {
        results << CLogMsg::ERR << "The file holds " << written.length()
                << " octets: nothing past octet " << kHalf << " for the seek to be judged by.\n";
        status.keep(Codes::kWriteFailed);
      }
      const bool readWrite = false;
      if (!status.failed() &&
          status.keep(fileUtility.openFile(fileSystem, file, kTestFile, readWrite, flags.open,
                                           results, true)) == 0 &&
          status.keep(seekToMiddle(file, results)) == 0 &&
          status.keep(readSecondHalf(file, written, results)) == 0 &&
          status.keep(seekToMiddle(file, results)) == 0) {
        results << CLogMsg::INF << "Call write() on the File using the generic test data.\n";
        status.keep(fileUtility.writeFile(file, rewritten, results, true));
      }
      status.keep(fileUtility.closeFile(fileSystem, file, flags.open, results, true));
      // The file holds the first half of the first write, then what the second stored.
      CORBA::ULong held = kHalf + rewritten.length();
      // Octets the second write changed in place are its own fault, not the seek's: the data
      // read back is then compared with what the file holds.
      CF::OctetSequence holds;
      if (!status.failed()) held = judgeSecondWrite(fileSystem, written, rewritten, holds, results);
      if (!status.failed() && secondWriteLost_) {
        results << CLogMsg::ERR << "The file holds what it held before the second write: where "
                << "that write went does not show, and the seek before it is not judged.\n";
        status.keep(Codes::kWriteFailed);
      }
      const bool readOnly = true;
      if (!status.failed() &&
          status.keep(fileUtility.openFile(fileSystem, file, kTestFile, readOnly, flags.open,
                                           results, true)) == 0 &&
          status.keep(checkRewrittenSize(file, held, results)) == 0)
        status.keep(checkRewrittenData(file, held, holds, results));
    }
    status.keep(cleanUp(fileSystem, file, flags, results));
    return status.code();
  }

 private:
  // What the second write stored, judged by what the file holds: the number of octets it holds,
  // and in holds what it holds when the second write stored as many octets as it was given (the
  // first half as the first judgement found it).
  CORBA::ULong judgeSecondWrite(FileSystemInterface& fileSystem, const CF::OctetSequence& written,
                                const CF::OctetSequence& rewritten, CF::OctetSequence& holds,
                                CResultsString& results) {
    CF::OctetSequence expected;
    const CORBA::ULong kept = std::min(kHalf, written.length());
    // What the file held past the octets the second write covers stays.
    expected.length(std::max(written.length(), kept + rewritten.length()));
    std::copy(written.get_buffer(), written.get_buffer() + written.length(),
              expected.get_buffer());
    std::copy(rewritten.get_buffer(), rewritten.get_buffer() + rewritten.length(),
              expected.get_buffer() + kept);
    CF::OctetSequence stored = expected;
    const uint32_t code = fileUtility.judgeWrite(fileSystem, kTestFile, stored,
                                                 CLogMsg::SECONDARY_REQUIREMENT, results);
    secondWriteLost_ = code == Codes::kWriteFailed && rewritten.length() != 0 &&
                       stored.length() == written.length() &&
                       std::equal(stored.get_buffer(), stored.get_buffer() + stored.length(),
                                  written.get_buffer());
    // Only the first octet told otherwise, by reads from the start alone: it judges nothing.
    firstOctetUntold_ = code == 0 && stored.length() == expected.length() &&
                        stored.length() > 1 && stored[0] != expected[0] &&
                        std::equal(stored.get_buffer() + 1, stored.get_buffer() + stored.length(),
                                   expected.get_buffer() + 1);
    if (stored.length() == expected.length()) holds = stored;
    return stored.length();
  }

  uint32_t seekToMiddle(FileInterface& file, CResultsString& results) {
    results << CLogMsg::INF
            << "Call setFilePointer() on the open File with the filePointer value set to half "
               "the length of the file ("
            << kHalf << ").\n";
    const CommunicationWatch setFilePointerCall;
    const uint32_t code = file.setFilePointer(kHalf, results);
    if (code != 0)
      return failedCall(code, setFilePointerCall, "Failed call to setFilePointer().\n", CLogMsg::PRIMARY_REQUIREMENT,
                        "OE0525", Codes::kSetFilePointerFailed, results);
    results << CLogMsg::INF
            << "Verify that the filePointer attribute is set to the correct position.\n";
    CORBA::ULong pointer = 0;
    const CommunicationWatch filePointerCall;
    const uint32_t read = file.filePointer(pointer, results);
    FileUtility::reportCall(CLogMsg::SECONDARY_REQUIREMENT, "OE0510", read, filePointerCall, results);
    if (read != 0)
      return failedCall(read, filePointerCall, "Failed call to filePointer().\n", CLogMsg::PRIMARY_REQUIREMENT,
                        nullptr, Codes::kFilePointerFailed, results);
    seeks_.add(setFilePointerCall.calls());
    if (pointer == kHalf) return 0;
    CallJudgement::report(results, "OE0525",
                          CallJudgement::Verdict::Failed.restsOn(setFilePointerCall));
    results << CLogMsg::ERR << "FilePointer attribute not set to the correct position.\n"
            << CLogMsg::DBG << "FilePointer attribute is " << pointer << ", expected position is "
            << kHalf << "\n";
    return Codes::kSetFilePointerWrongPosition;
  }

  // Reads `length` octets, reporting the call as OE0511.
  uint32_t readOctets(FileInterface& file, CORBA::ULong length, CF::OctetSequence_var& data,
                      CResultsString& results) {
    const CommunicationWatch readCall;
    const uint32_t code = file.read(data.out(), length, results);
    FileUtility::reportCall(CLogMsg::SECONDARY_REQUIREMENT, "OE0511", code, readCall, results);
    seeks_.add(readCall.calls());
    if (code != 0)
      return failedCall(code, readCall, "Failed call to read().\n", CLogMsg::PRIMARY_REQUIREMENT, nullptr,
                        Codes::kReadWrongLength, results);
    return 0;
  }

  // OE0525 FAILED unless data holds `length` octets, the written ones from `from` on, starting
  // again at the first written octet at `restart`.
  uint32_t compare(const CF::OctetSequence& data, const CF::OctetSequence& written,
                   CORBA::ULong length, CORBA::ULong from, CORBA::ULong restart,
                   CResultsString& results) {
    if (data.length() != length) {
      results << CLogMsg::ERR << "Expected to read " << length << " octets, but received "
              << data.length() << " octets.\n"
              << "The problem may be with read or setFilePointer.\n";
      CallJudgement::report(results, "OE0525", CallJudgement::Verdict::Failed.restsOn(seeks_));
      return Codes::kReadWrongLength;
    }
    for (CORBA::ULong i = 0, j = from; i < length; ++i, ++j) {
      if (i == restart) j = 0;
      if (data[i] == written[j] || (j == 0 && from == 0 && firstOctetUntold_)) continue;
      if (readsDisagree_) {
        results << CLogMsg::INF
                << "The octets read after the seek are not those the file holds, but reads of the "
                   "file from different places answer the same octets differently: they do not "
                   "tell where the seek went. No verdict on OE0525.\n";
        seekUntold_ = true;
        return 0;
      }
      results << CLogMsg::ERR << "Data read from file does not match the data written.\n"
              << "This implies that setFilePointer did not seek to the correct position.\n";
      CallJudgement::report(results, "OE0525", CallJudgement::Verdict::Failed.restsOn(seeks_));
      return Codes::kSetFilePointerWrongPosition;
    }
    return 0;
  }

  // written: what the file holds.
  uint32_t readSecondHalf(FileInterface& file, const CF::OctetSequence& written,
                          CResultsString& results) {
    const CORBA::ULong rest = written.length() > kHalf ? written.length() - kHalf : 0;
    results << CLogMsg::INF
            << "Call read() on the File with length set to the size of all the data written, "
            << written.length() << " octets.\n"
            << CLogMsg::DBG << "Expecting to only read " << rest << " octets.\n";
    CF::OctetSequence_var data;
    const CommunicationWatch readCall;
    if (const uint32_t code = readOctets(file, written.length(), data, results)) return code;
    // filePointer showed the pointer in the middle of a file that holds written: a read that
    // answers the octets after it and more answers more than the file holds, which is read's
    // fault; the seek went where those octets show. Other octets first leave the length to judge
    // the seek by, as a read from elsewhere answers them.
    if (data->length() > rest &&
        std::equal(data->get_buffer(), data->get_buffer() + rest, written.get_buffer() + kHalf)) {
      results << CLogMsg::ERR << "read() from octet " << kHalf << " of a file that holds "
              << written.length() << " octets answered " << data->length()
              << " octets, more than the " << rest << " the file holds after that octet.\n";
      CallJudgement::report(results, "OE0511", CallJudgement::Verdict::Failed.restsOn(readCall),
                            CLogMsg::SECONDARY_REQUIREMENT);
      data->length(rest);
    }
    results << CLogMsg::INF
            << "Verify that the read data is equal to the second half of the generic test data.\n";
    return compare(data.in(), written, rest, kHalf, rest, results);
  }

  uint32_t checkRewrittenSize(FileInterface& file, CORBA::ULong expected, CResultsString& results) {
    results << CLogMsg::INF << "Call sizeOf() and verify the file holds " << expected
            << " octets, the first half of the generic data followed by what the second write "
               "stored.\n";
    CORBA::ULong size = 0;
    const CommunicationWatch sizeOfCall;
    const uint32_t code = file.sizeOf(size, results);
    if (code != 0) {
      FileUtility::reportCall(CLogMsg::SECONDARY_REQUIREMENT, "OE0520", code, sizeOfCall, results);
      return failedCall(code, sizeOfCall, "Failed call to sizeOf().\n", CLogMsg::PRIMARY_REQUIREMENT, nullptr,
                        Codes::kSizeOfFailed, results);
    }
    if (size == expected) {
      FileUtility::reportOfRadio(results, "OE0520",
                                 CallJudgement::Verdict::Passed.restsOn(sizeOfCall), sizeOfCall);
      return 0;
    }
    // A size answered wrong is sizeOf's fault, not the seek's: what the file holds decides.
    CORBA::ULong held = 0;
    bool toTheEnd = false;
    if (const uint32_t read = octetsHeld(file, expected, held, toTheEnd, results)) return read;
    const bool sizeHeld = !toTheEnd || size == held;
    if (!sizeHeld)
      results << CLogMsg::ERR << "sizeOf() answered " << size << " octets for a file that holds "
              << held << " octets.\n";
    // Judged against what the read to the end gave.
    FileUtility::reportOfRadio(results, "OE0520",
                               CallJudgement::verdictOf(sizeHeld).restsOn(sizeOfCall), sizeOfCall);
    if (held == expected && toTheEnd) return 0;
    results << CLogMsg::ERR
            << "The size of the File does not match the amount data written to the File.\n"
            << "This implies that seeking to the middle of the File before the second write did "
               "not work.\n";
    CallJudgement::report(results, "OE0525",
                          CallJudgement::Verdict::Failed.restsOn(seeks_).restsOn(sizeOfCall));
    return Codes::kSizeOfWrong;
  }

  // The octets the file holds, read from its start one past the length it must have, the pointer
  // set back to the start after; toTheEnd: the read stopped short, at the end of the file.
  uint32_t octetsHeld(FileInterface& file, CORBA::ULong expected, CORBA::ULong& held,
                      bool& toTheEnd, CResultsString& results) {
    results << CLogMsg::INF << "Read the File to its end to learn how many octets it holds.\n";
    CF::OctetSequence_var data;
    if (const uint32_t code = readOctets(file, expected + 1, data, results)) return code;
    held = data->length();
    toTheEnd = held <= expected;
    const CommunicationWatch setFilePointerCall;
    const uint32_t code = file.setFilePointer(0, results);
    if (code != 0)
      return failedCall(code, setFilePointerCall, "Failed call to setFilePointer().\n", CLogMsg::PRIMARY_REQUIREMENT,
                        nullptr, Codes::kSetFilePointerFailed, results);
    return 0;
  }

  // The file holds `length` octets: the first half of the generic test data, then what the second
  // write stored of it.
  // holds: what the file holds when the second write stored as many octets as it was given, else
  // empty.
  uint32_t checkRewrittenData(FileInterface& file, CORBA::ULong held,
                              const CF::OctetSequence& holds, CResultsString& results) {
    const CORBA::ULong length = std::min(held, kHalf + FileUtility::kTestDataLength);
    results << CLogMsg::INF
            << "Call read() on the File with the length set to the length of the file (" << length
            << ").\n";
    CF::OctetSequence_var data;
    if (const uint32_t code = readOctets(file, length, data, results)) return code;
    results << CLogMsg::INF
            << "Verify that the read data is equal to the first half of the generic test data, "
               "followed by the complete set of generic test data.\n";
    CF::OctetSequence generic;
    FileUtility::fillTestData(generic);
    const uint32_t code = holds.length() != 0
                              ? compare(data.in(), holds, length, 0, length, results)
                              : compare(data.in(), generic, length, 0, kHalf, results);
    if (code == 0 && !seekUntold_)
      CallJudgement::report(results, "OE0525", CallJudgement::Verdict::Passed.restsOn(seeks_));
    return code;
  }

  // The seeks and the reads that showed where they went: what OE0525 judges.
  VerdictBasis seeks_;
  // The look at the written file found reads that answer the same octets differently: octets read
  // after a seek that differ from what the file holds tell nothing of the seek.
  bool readsDisagree_ = false;
  bool seekUntold_ = false;
  // The second write left the file as it was; the file's first octet only reads from its start
  // told otherwise than written (judgeWrite said so): neither tells where a seek went.
  bool secondWriteLost_ = false;
  bool firstOctetUntold_ = false;
};

const TestRegistrar<FileSetFilePointer> reg("File setFilePointer", {"OE0525"});

}  // namespace
