// filePointer starts at 0 on a created and on an opened File and advances by one octet with every
// single-octet write and read.
#include "Core.h"
#include "File/FileBase.h"
#include "wrappers/FileStatusTable.h"
#include "TestRegistrar.h"

namespace {

using Codes = FileStatusTable;

// Octet i is written with the value i, so the file should hold 0 to 15 and the pointer should end
// at 16. Above 256 the values would repeat, and a read from the wrong place could look right.
const CORBA::ULong kOctets = 16;

// Takes one file through three openings: created and written octet by octet, opened read-only and
// read octet by octet, then opened for both to see where the pointer starts. Between the first
// two, the stored content is looked at, so that the reads are compared with what the file holds.
// OE0517 is settled after the writes; OE0510 stays open until the last opening.
class FileFilePointerAttribute : public FileBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    return runFileTest(params, results,
                       [this](const std::string& identifier, const std::string& mountPoint,
                              CResultsString& lines) {
                         return fileFilePointerAttribute(identifier, mountPoint, lines);
                       });
  }

  uint32_t fileFilePointerAttribute(const std::string& identifier, const std::string& mountPoint,
                                    CResultsString& results) {
    FileSystemInterface fileSystem;
    FileInterface file;
    FileUtility::StepFlags flags;
    FileUtility::FirstFailure status;
    // OE0510 and OE0517 pass when nothing cleared them.
    bool pointerPassed = true;
    // Kept apart from pointerPassed because the two end at different times: a fault in the reads
    // clears only the pointer's flag, OE0517 having been reported by then.
    bool advancePassed = true;
    const std::string createLine = "Call create() with a fileName of '" + kTestFile + "'.\n";
    if (status.keep(createTestFile(fileSystem, file, identifier, mountPoint, createLine, flags,
                                   results)) != 0) {
      status.keep(cleanUp(fileSystem, file, flags, results));
      return status.code();
    }

    results << CLogMsg::INF
            << "Call filePointer() and verify that the file pointer is set at the beginning of "
               "the File.\n";
    CORBA::ULong pointer = 0;
    const CommunicationWatch filePointerCall;
    uint32_t code = file.filePointer(pointer, results);
    if (code != 0) {
      pointerPassed = false;
      status.keep(failedCall(code, filePointerCall, "Failed call to filePointer().\n", CLogMsg::PRIMARY_REQUIREMENT,
                             "OE0510", Codes::kFilePointerFailed, results));
    } else {
      pointerReads_.add(filePointerCall.calls());
    }
    // The value counts only when the read succeeded: pointer begins as 0, which after a failed
    // call would pass for a right answer.
    if (code == 0 && pointer != 0) {
      pointerPassed = false;
      results << CLogMsg::ERR
              << "The filePointer attribute is not set to the beginning of the File.\n"
              << CLogMsg::DBG << "Expected filePointer:  0, actual filePointer:  " << pointer
              << "\n";
      reportFailed("OE0510", filePointerCall, results);
      status.keep(Codes::kFilePointerWrongPosition);
    }

    // The write loop expects i + 1 and so needs a start at 0: from a pointer at 5, the first write
    // would rightly lead to 6 and be judged wrong against 1.
    if (!status.failed()) {
      writeOctetByOctet(file, pointerPassed, advancePassed, status, results);
      if (advancePassed)
        CallJudgement::report(results, "OE0517",
                              CallJudgement::Verdict::Passed.restsOn(advances_));
    }
    // Done whether the writes succeeded or not. The same File object is opened again below, so it
    // must be closed first.
    status.keep(fileUtility.closeFile(fileSystem, file, flags.open, results, true));
    // The reads follow what the writes stored: a write that stored less leaves them nothing sure
    // to follow, and fails alone.
    if (!status.failed()) {
      held_.length(kOctets);
      // Filled with what the loop wrote, 0 to 15, before judgeWrite receives it; readOctetByOctet
      // compares with the same member afterwards.
      for (CORBA::ULong i = 0; i < kOctets; ++i) held_[i] = static_cast<CORBA::Octet>(i);
      // Starts as the good case, so the first octet is compared like the others unless judgeWrite
      // says otherwise.
      FileUtility::ReadBack readBack = FileUtility::ReadBack::written;
      status.keep(fileUtility.judgeWrite(fileSystem, kTestFile, held_,
                                         CLogMsg::SECONDARY_REQUIREMENT, results, &readBack));
      // The write stands with other octets told only for the first, which reads from the file's
      // start alone show: what it holds there is not told.
      firstUntold_ = readBack == FileUtility::ReadBack::otherOctets;
    }

    const bool readOnly = true;
    if (!status.failed())
      status.keep(
          fileUtility.openFile(fileSystem, file, kTestFile, readOnly, flags.open, results, true));
    // Must come before the reads, which count from 0 just as the writes did.
    if (!status.failed()) rewindIfMoved(file, pointerPassed, status, results);
    if (!status.failed()) readOctetByOctet(file, pointerPassed, status, results);
    status.keep(fileUtility.closeFile(fileSystem, file, flags.open, results, true));

    // Opened for reading and writing, the file must start at 0 again (openFile checks it): the
    // pointer's verdict rests on that open and its reads of the pointer too.
    const bool readWrite = false;
    if (!status.failed()) {
      const CommunicationWatch openCall;
      if (status.keep(fileUtility.openFile(fileSystem, file, kTestFile, readWrite, flags.open,
                                           results, true)) == 0)
        pointerReads_.add(openCall.calls());
    }
    // Both conditions are needed: pointerPassed tells that no pointer was found wrong, status that
    // no other step, such as a close or an open, cut the test short before all positions were
    // seen.
    if (pointerPassed && !status.failed())
      CallJudgement::report(results, "OE0510",
                            CallJudgement::Verdict::Passed.restsOn(pointerReads_));
    // Comes after the verdicts, so a failed clean-up can change the returned code but not what was
    // said of the pointer.
    status.keep(cleanUp(fileSystem, file, flags, results));
    return status.code();
  }

 private:
  void writeOctetByOctet(FileInterface& file, bool& pointerPassed, bool& advancePassed,
                         FileUtility::FirstFailure& status, CResultsString& results) {
    results << CLogMsg::INF << "Call write() on the created File for " << kOctets
            << " bytes, writing 1 byte at a time.\n"
            << "For each iteration of the write() loop, verify that the filePointer attribute "
               "advances by 1.\n";
    // Ends at the first failure, since later positions would only repeat the error. With i = 0 the
    // pointer must read 1 after the write, with i = 15 it must read 16.
    for (CORBA::ULong i = 0; i < kOctets && !status.failed(); ++i) {
      CF::OctetSequence octet;
      octet.length(1);
      octet[0] = static_cast<CORBA::Octet>(i);
      // Made anew for each octet. It stays in scope while the pointer is read, so from then on it
      // covers both calls.
      const CommunicationWatch writeCall;
      uint32_t code = file.write(octet, results);
      if (code != 0) {
        // Without a write the pointer has nothing to follow: both flags are cleared to withhold
        // PASSED, while FAILED goes to OE0516 alone.
        pointerPassed = advancePassed = false;
        status.keep(failedCall(code, writeCall, "Failed call to write().\n", CLogMsg::SECONDARY_REQUIREMENT,
                               "OE0516", Codes::kWriteFailed, results));
        return;
      }
      // Handed over before the pointer is read, while the watch has seen only the write.
      fileUtility.noteWrite(writeCall);
      CORBA::ULong pointer = 0;
      const CommunicationWatch filePointerCall;
      if ((code = file.filePointer(pointer, results)) != 0) {
        // An unread pointer says nothing of how far it moved: OE0510 is charged with the failed
        // call, and OE0517 merely loses its PASSED.
        pointerPassed = advancePassed = false;
        status.keep(failedCall(code, filePointerCall, "Failed call to filePointer().\n",
                               CLogMsg::PRIMARY_REQUIREMENT, "OE0510", Codes::kFilePointerFailed,
                               results));
      } else if (pointer != i + 1) {
        pointerPassed = advancePassed = false;
        results << CLogMsg::ERR << "Failed to increment filePointer attribute by 1.\n"
                << CLogMsg::DBG << "Expected filePointer:  " << i + 1
                << ", actual filePointer:  " << pointer << "\n";
        // The write that was to move the pointer, and the read of where it stands.
        reportFailed("OE0510", writeCall, results);
        // A wrong position breaks both requirements, so each is reported on the same pair of
        // calls.
        reportFailed("OE0517", writeCall, results);
        status.keep(Codes::kFilePointerWrongPosition);
      }
      if (code == 0) {
        // One add covers the write and the read of the pointer. A wrong position gets here too,
        // but its cleared flags keep these calls out of a PASSED verdict.
        advances_.add(writeCall.calls());
        pointerReads_.add(writeCall.calls());
      }
    }
  }

  // A File opened read-only whose pointer moved since openFile checked it is set back to 0.
  void rewindIfMoved(FileInterface& file, bool& pointerPassed, FileUtility::FirstFailure& status,
                     CResultsString& results) {
    CORBA::ULong pointer = 0;
    const CommunicationWatch filePointerCall;
    const uint32_t code = file.filePointer(pointer, results);
    if (code != 0) {
      pointerPassed = false;
      failedCall(code, filePointerCall, "Failed call to filePointer().\n", CLogMsg::SECONDARY_REQUIREMENT, "OE0510",
                 0, results);
      // The call's own code is kept here, not one of the table's: failedCall is given 0 and serves
      // only for the log and the verdict.
      status.keep(code);
      return;
    }
    if (pointer == 0) {
      results << CLogMsg::INF
              << "The filePointer was correctly set to the beginning of the file when opened for "
                 "read-only\n";
      return;
    }
    // A moved pointer is a warning only: pointerPassed and status stay as they are, and the reads
    // go on from the position set below.
    results << CLogMsg::WRN
            << "The filePointer attribute was not set to the beginning of the file when the file "
               "was opened for read-only.\n"
            << CLogMsg::DBG << "Expected filePointer:  0, actual filePointer:  " << pointer << "\n"
            << CLogMsg::INF << "Setting the filePointer to the beginning of the file.\n";
    const CommunicationWatch setFilePointerCall;
    // The position is not read back here; the first read shows whether it took. Had the pointer
    // stayed at 3, that read would move it to 4 where 1 is expected.
    const uint32_t set = file.setFilePointer(0, results);
    if (set != 0)
      status.keep(failedCall(set, setFilePointerCall, "Failed call to setFilePointer().\n",
                             CLogMsg::SECONDARY_REQUIREMENT, "OE0525", Codes::kSetFilePointerFailed,
                             results));
    else
      FileUtility::reportOfRadio(results, "OE0525",
                                 CallJudgement::Verdict::Passed.restsOn(setFilePointerCall),
                                 setFilePointerCall);
  }

  void readOctetByOctet(FileInterface& file, bool& pointerPassed, FileUtility::FirstFailure& status,
                        CResultsString& results) {
    results << CLogMsg::INF << "Call read() on the File for " << kOctets
            << " bytes, reading 1 byte at a time.\n"
            << "For each iteration of the read() loop, verify that the filePointer attribute "
               "advanced by 1.\n";
    for (CORBA::ULong i = 0; i < kOctets && !status.failed(); ++i) {
      // Owns the sequence that read() returns and releases it at the end of each round. Its length
      // is looked at only after the code shows that the read succeeded.
      CF::OctetSequence_var octet;
      const CommunicationWatch readCall;
      uint32_t code = file.read(octet.out(), 1, results);
      if (code != 0) {
        pointerPassed = false;
        status.keep(failedCall(code, readCall, "Failed call to read().\n", CLogMsg::SECONDARY_REQUIREMENT,
                               "OE0511", Codes::kReadWrongLength, results));
        return;
      }
      // A read that returned no octet in the middle of the file moved the pointer by none: it is
      // the read that failed, and the pointer is not judged on it.
      if (octet->length() != 1) {
        pointerPassed = false;
        results << CLogMsg::ERR << "Call to read() returned " << octet->length()
                << " octets, expected 1.\n";
        FileUtility::reportOfRadio(results, "OE0511",
                                   CallJudgement::Verdict::Failed.restsOn(readCall), readCall);
        status.keep(Codes::kReadWrongLength);
        return;
      }
      // Reached only with a length of exactly 1, so octet[0] exists. When the first octet's
      // content is not known, i = 0 is let through and the comparison starts at i = 1.
      if ((i > 0 || !firstUntold_) && octet[0] != held_[i]) {
        pointerPassed = false;
        results << CLogMsg::ERR << "Call to read() at zero-based location " << i
                << " returned octet " << static_cast<unsigned>(octet[0]) << " where the file holds "
                << static_cast<unsigned>(held_[i]) << ".\n";
        FileUtility::reportOfRadio(results, "OE0511",
                                   CallJudgement::Verdict::Failed.restsOn(readCall), readCall);
        status.keep(Codes::kReadWrongLength);
        return;
      }
      // Given for each octet that came back right, and before the pointer is read, so that it
      // rests on the read alone.
      FileUtility::reportOfRadio(results, "OE0511",
                                 CallJudgement::Verdict::Passed.restsOn(readCall), readCall);
      CORBA::ULong pointer = 0;
      const CommunicationWatch filePointerCall;
      if ((code = file.filePointer(pointer, results)) != 0) {
        pointerPassed = false;
        failedCall(code, filePointerCall, "Failed call to filePointer().\n", CLogMsg::SECONDARY_REQUIREMENT,
                   "OE0510", 0, results);
        // As in rewindIfMoved, the code of the call itself is kept. It also ends the loop, through
        // the check of status.
        status.keep(code);
      } else if (pointer != i + 1) {
        pointerPassed = false;
        results << CLogMsg::ERR << "Failed to increment filePointer attribute by 1.\n";
        // By now the watch has seen the read and the look at the pointer after it, and the verdict
        // rests on both.
        reportFailed("OE0510", readCall, results);
        status.keep(Codes::kFilePointerWrongPosition);
      }
      if (code == 0) pointerReads_.add(readCall.calls());
    }
  }

  // FAILED on the calls the watch saw.
  static void reportFailed(const char* requirement, const CommunicationWatch& watch,
                           CResultsString& results) {
    CallJudgement::report(results, requirement, CallJudgement::Verdict::Failed.restsOn(watch));
  }

  // What the file holds once written, as the look at it after the writes found: what the reads
  // octet by octet must answer.
  CF::OctetSequence held_;
  bool firstUntold_ = false;
  // The writes and reads of the pointer that OE0517 and OE0510 judge.
  VerdictBasis advances_;
  // Gathers more than advances_: the first look at the created file, the writes, the reads and the
  // last opening, where advances_ has the writes alone.
  VerdictBasis pointerReads_;
};

// Lists the two requirements the test sets out to judge. OE0511, OE0516 and OE0525 are reported
// along the way and are not listed.
const TestRegistrar<FileFilePointerAttribute> reg("File filePointer Attribute",
                                                  {"OE0510", "OE0517"});

}  // namespace
