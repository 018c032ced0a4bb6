// What is written to a File reads back, in pieces and whole, each read advancing the pointer by
// what it returned and an empty sequence at the end of the file; a closed File is gone.
#include <algorithm>

#include "Core.h"
#include "File/FileBase.h"
#include "wrappers/FileStatusTable.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"

namespace {

using Codes = FileStatusTable;

const CORBA::ULong kChunk = 32;
const CORBA::ULong kWholeFile = 1000;

class FileReadWriteClose : public FileBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    return runFileTest(params, results,
                       [this](const std::string& identifier, const std::string& mountPoint,
                              CResultsString& lines) {
                         return fileReadWriteClose(identifier, mountPoint, lines);
                       });
  }

  uint32_t fileReadWriteClose(const std::string& identifier, const std::string& mountPoint,
                              CResultsString& results) {
    FileSystemInterface fileSystem;
    FileInterface file;
    FileUtility::StepFlags flags;
    FileUtility::FirstFailure status;
    Run run;
    if (status.keep(fileUtility.getFileSystem(fileSystem, identifier, mountPoint, results)) == 0 &&
        status.keep(prepareWorkingDirectory(fileSystem, flags, results)) == 0 &&
        status.keep(createAndWriteFile(fileSystem, file, flags.file, run, results)) == 0) {
      // A write that stored less fails; the reads are judged against what the file holds.
      status.keep(run.stored);
      readAndClose(fileSystem, file, run, status, results);
    }
    // Each step closed what it opened.
    status.keep(removeTestFileAndDirectory(fileSystem, flags, results));
    return status.code();
  }

 private:
  // What the steps of one run share: the data written, the two read checks' pass flags, and
  // whether the test may go on after a failed read pass (no close has failed).
  struct Run {
    // What the write was given, cut to what the file holds once closed.
    CF::OctetSequence written;
    uint32_t stored = 0;        // the write's judgement on what the file holds
    // Reads of the file answer other octets than were written, as the file may hold them: what
    // the reads answer has nothing of the station's own to be compared with, and OE0513 is not
    // judged.
    bool otherOctets = false;
    bool readPassed = true;     // OE0511
    bool contentPassed = true;  // OE0513
    // A PASSED needs a check that was made and held: of OE0511, those of the reads in pieces
    // and of the read asking more than the file holds.
    bool readChecked = false;
    bool endPointerChecked = false;
    bool contentChecked = false;
    bool carryOn = true;  // and OE0523 not failed
    // After the read of the file whole the pointer stood before the file's end: the read at the
    // end is made once it is set there.
    bool pointerBeforeEnd = false;
    // A read pass ended on a call the radio left unanswered: the rest of the file was never read,
    // and what the reads answered is not judged.
    bool contentCut = false;
    // The reads judged for OE0511 and OE0513, with their looks at the pointer.
    VerdictBasis reads, contents;
    // The close of the File last opened, which the looks after it judge.
    VerdictBasis lastClose;
  };

  void readAndClose(FileSystemInterface& fileSystem, FileInterface& file, Run& run,
                    FileUtility::FirstFailure& status, CResultsString& results) {
    const auto goesOn = [&](uint32_t code) {
      if (code == 0) return true;
      status.keep(code);
      if (!run.carryOn) return false;
      results << CLogMsg::INF << "Test has failed, but will attempt continue testing.\n";
      return true;
    };
    if (!goesOn(readAndVerifyData(fileSystem, file, true, run, results))) return;
    const uint32_t second = readAndVerifyData(fileSystem, file, false, run, results);
    if (run.otherOctets)
      results << CLogMsg::INF
              << "No verdict on OE0513: reads of the file answer other octets than were written, "
                 "and nothing but read() tells what it holds there.\n";
    else if (run.contentCut && run.contentPassed)
      results << CLogMsg::INF
              << "No verdict on OE0513: a read of the file went unanswered before it was read "
                 "whole.\n";
    else if (run.contentPassed && run.contentChecked)
      CallJudgement::report(results, "OE0513",
                            CallJudgement::Verdict::Passed.restsOn(run.contents));
    if (second != 0) {
      status.keep(second);
      results << CLogMsg::INF << "Test has failed, but will attempt continue testing.\n";
    }
    const uint32_t whole = readWholeFile(fileSystem, file, run, results);
    // The read that reached the end of the file is a read of OE0511's too.
    if (run.readPassed && run.readChecked && run.endPointerChecked)
      CallJudgement::report(results, "OE0511", CallJudgement::Verdict::Passed.restsOn(run.reads));
    else if (run.readPassed && run.readChecked)
      results << CLogMsg::INF
              << "No verdict on OE0511: the filePointer after the read that reached the end of "
                 "the file was not looked at.\n";
    if (!goesOn(whole)) return;
    status.keep(useAfterClose(file, run, results));
  }

  uint32_t createAndWriteFile(FileSystemInterface& fileSystem, FileInterface& file, bool& fileFlag,
                              Run& run, CResultsString& results) {
    bool open = false;
    FileUtility::FirstFailure status;
    results << CLogMsg::INF << "Call create() with a fileName of '" << kTestFile
            << "' in the working directory\n";
    if (status.keep(createAndVerifyFile(fileSystem, file, kTestFile, fileFlag, open, results)) ==
        0) {
      results << CLogMsg::INF << "Call write() on the created File using the generic test data.\n";
      const CommunicationWatch writeCall;
      uint32_t code = fileUtility.writeFile(file, run.written, results, false);
      if (code != 0) {
        LogErrorMessage(Codes::kWriteFailed, results);
        results << CLogMsg::ERR << "Failed call to write().\n";
        code = Codes::kWriteFailed;
        FileUtility::reportCall(CLogMsg::PRIMARY_REQUIREMENT, "OE0516", code, writeCall, results);
      }
      status.keep(code);
    }
    status.keep(closeOwnFile(fileSystem, file, open, run, results));
    // The write returned: what it stored shows in what the closed file holds.
    if (!status.failed()) {
      FileUtility::ReadBack readBack = FileUtility::ReadBack::written;
      run.stored = fileUtility.judgeWrite(fileSystem, kTestFile, run.written,
                                          CLogMsg::PRIMARY_REQUIREMENT, results, &readBack);
      run.otherOctets = readBack == FileUtility::ReadBack::otherOctets;
    }
    return status.code();
  }

  // Reads the written data back in chunks, from a File opened read-only or read-write.
  uint32_t readAndVerifyData(FileSystemInterface& fileSystem, FileInterface& file, bool readOnly,
                             Run& run, CResultsString& results) {
    bool open = false;
    FileUtility::FirstFailure status;
    if (status.keep(fileUtility.openFile(fileSystem, file, kTestFile, readOnly, open, results,
                                         true)) == 0) {
      results << CLogMsg::INF << "Setting the filePointer to the beginning of the file.\n";
      if (status.keep(rewindFile(file, results)) == 0)
        status.keep(readInChunks(file, run, results));
    }
    status.keep(closeOwnFile(fileSystem, file, open, run, results));
    return status.code();
  }

  uint32_t readInChunks(FileInterface& file, Run& run, CResultsString& results) {
    const CORBA::ULong length = run.written.length();
    results << CLogMsg::INF << "Read a total of " << length << " bytes from the File, reading "
            << kChunk << " bytes at a time.\n"
            << "For each iteration of the read() loop, verify that the filePointer attribute "
               "advanced by "
            << kChunk << ".\n"
            << "Verify that the returned OctetSequence matches the written message.\n";
    // Each requirement FAILED once for the run, however many reads broke it.
    const auto readFailed = [&](uint32_t code, const CommunicationWatch& read) {
      if (run.readPassed)
        CallJudgement::report(results, "OE0511", CallJudgement::Verdict::Failed.restsOn(read));
      run.readPassed = false;
      return code;
    };
    const auto contentFailed = [&](uint32_t code, const CommunicationWatch& read) {
      if (run.contentPassed && !run.otherOctets)
        CallJudgement::report(results, "OE0513", CallJudgement::Verdict::Failed.restsOn(read));
      run.contentPassed = false;
      return code;
    };
    for (CORBA::ULong offset = 0; offset + kChunk <= length; offset += kChunk) {
      CF::OctetSequence_var data;
      const CommunicationWatch readCall;
      uint32_t code = file.read(data.out(), kChunk, results);
      // The read alone shows what the file holds; the pointer's look after it does not.
      const VerdictBasis readAlone = readCall.calls();
      if (code != 0) {
        run.readPassed = false;
        run.contentCut = run.contentCut || readCall.unanswered();
        return failedCall(code, readCall, "Failed call to read().\n", CLogMsg::PRIMARY_REQUIREMENT, "OE0511",
                          Codes::kReadWrongLength, results);
      }
      CORBA::ULong pointer = 0;
      const CommunicationWatch filePointerCall;
      code = file.filePointer(pointer, results);
      FileUtility::reportCall(CLogMsg::SECONDARY_REQUIREMENT, "OE0510", code, filePointerCall, results);
      if (code != 0) {
        run.readPassed = false;
        // Only reads the silence skipped leave the content unseen.
        run.contentCut =
            run.contentCut || (filePointerCall.unanswered() && offset + 2 * kChunk <= length);
        return failedCall(code, filePointerCall, "Failed call to filePointer().\n", CLogMsg::PRIMARY_REQUIREMENT,
                          "OE0511", code, results);
      }
      // The pointer moves by what the read returned; a read that returned fewer octets than
      // asked in the middle of the file fell short itself, whatever the pointer did with it.
      const CORBA::ULong returned = data->length();
      if (pointer != offset + returned) {
        results << CLogMsg::ERR
                << "The filePointer attribute failed to advance the numder of characters read.\n"
                << CLogMsg::DBG << "filePointer returned: " << pointer
                << "; Expected: " << offset + returned;
        return readFailed(Codes::kReadPointerNotAdvanced, readCall);
      }
      if (returned < kChunk) {
        results << CLogMsg::ERR << "Call to read() returned " << returned << " octets, expected "
                << kChunk << ".\n"
                << CLogMsg::DBG << "The file holds " << length << " octets; the read began at "
                << offset << ".\n";
        return readFailed(Codes::kReadWrongLength, readCall);
      }
      if (returned > kChunk) {
        results << CLogMsg::ERR << "Call to read() returned " << returned << " octets, expected "
                << kChunk << ".\n";
        return readFailed(Codes::kReadWrongLength, readCall);
      }
      run.readChecked = true;
      run.reads.add(readCall.calls());
      for (CORBA::ULong i = 0; i < kChunk; ++i)
        if (data[i] != run.written[offset + i]) {
          results << CLogMsg::ERR
                  << " The read method failed to return the correct Octect Sequence.\n";
          return contentFailed(Codes::kReadWrongCount, readCall);
        }
      run.contentChecked = true;
      run.contents.add(readAlone);
    }
    return 0;
  }

  uint32_t readWholeFile(FileSystemInterface& fileSystem, FileInterface& file, Run& run,
                         CResultsString& results) {
    bool open = false;
    FileUtility::FirstFailure status;
    const bool readOnly = true;
    if (status.keep(fileUtility.openFile(fileSystem, file, kTestFile, readOnly, open, results,
                                         true)) == 0) {
      results << CLogMsg::INF << "Call read() on the File with 1000 as the length parameter.\n";
      uint32_t pointerMoved = 0;
      const uint32_t code = status.keep(readAll(file, run, pointerMoved, results));
      status.keep(pointerMoved);
      // A read that answered as many octets as the file holds, other ones, still left the pointer
      // at the end.
      if (run.pointerBeforeEnd) {
        // A read from there would charge the read at the end with the pointer's fault.
        results << CLogMsg::INF << "Setting the filePointer to the end of the file.\n";
        if (status.keep(seek(file, run.written.length(), results)) == 0) {
          results << CLogMsg::INF
                  << "Call read() on the File with the filePointer set to the end of file.\n";
          status.keep(readAtEnd(file, results));
        }
      } else if (code == 0 || code == Codes::kReadWrongCount) {
        results << CLogMsg::INF
                << "Call read() on the File with the filePointer set to the end of file.\n";
        status.keep(readAtEnd(file, results));
      }
    }
    status.keep(closeOwnFile(fileSystem, file, open, run, results));
    return status.code();
  }

  // pointerMoved: the code of the look at the pointer after the read, which asks more than the
  // file holds and must move the pointer by what it returned, not by what it asked; the read at
  // the end is asked whatever that look found.
  uint32_t readAll(FileInterface& file, Run& run, uint32_t& pointerMoved, CResultsString& results) {
    CF::OctetSequence_var data;
    const CommunicationWatch readCall;
    const uint32_t code = file.read(data.out(), kWholeFile, results);
    if (code != 0)
      return failedCall(code, readCall, "Failed call to read().\n", CLogMsg::PRIMARY_REQUIREMENT, "OE0512",
                        Codes::kReadWrongLength, results);
    const VerdictBasis readAlone = readCall.calls();
    results << CLogMsg::INF
            << "Verify the number of octets read from file is equal to the number written.\n";
    const bool sized = data->length() == run.written.length();
    // The file holds what was written, as the look at it after the write found, unless reads
    // showed other octets there: the read of it whole must answer them.
    const bool whole =
        sized && (run.otherOctets || std::equal(data->get_buffer(),
                                                data->get_buffer() + data->length(),
                                                run.written.get_buffer()));
    if (!sized)
      results << CLogMsg::ERR
              << "The number of octets read from file does not match the number written.\n"
              << CLogMsg::DBG << "Number read: " << data->length()
              << "; Number written: " << run.written.length() << "\n";
    else if (!whole)
      results << CLogMsg::ERR << "The octets read from file do not match those written.\n";
    CallJudgement::report(results, "OE0512", CallJudgement::verdictOf(whole).restsOn(readAlone));
    pointerMoved = pointerAfterRead(file, readCall, data->length(), run, results);
    return whole ? 0 : sized ? Codes::kReadWrongCount : Codes::kReadNotToEndOfFile;
  }

  // The pointer after the read from the file's start that asked more than the file holds
  // (readCall): it stands where the octets returned end.
  uint32_t pointerAfterRead(FileInterface& file, const CommunicationWatch& readCall,
                            CORBA::ULong returned, Run& run, CResultsString& results) {
    results << CLogMsg::INF
            << "Verify that the filePointer attribute advanced by the number of "
               "octets read, not by the length asked.\n";
    CORBA::ULong pointer = 0;
    const CommunicationWatch filePointerCall;
    const uint32_t code = file.filePointer(pointer, results);
    FileUtility::reportCall(CLogMsg::SECONDARY_REQUIREMENT, "OE0510", code, filePointerCall,
                            results);
    if (code != 0) {
      const bool judged = run.readPassed;
      run.readPassed = false;
      return failedCall(code, filePointerCall, "Failed call to filePointer().\n",
                        CLogMsg::PRIMARY_REQUIREMENT, judged ? "OE0511" : nullptr, code, results);
    }
    if (pointer != returned) {
      results << CLogMsg::ERR
              << "The filePointer attribute failed to advance the numder of characters read.\n"
              << CLogMsg::DBG << "filePointer returned: " << pointer << "; Expected: " << returned
              << "\n";
      if (run.readPassed)
        CallJudgement::report(results, "OE0511", CallJudgement::Verdict::Failed.restsOn(readCall));
      run.readPassed = false;
      run.pointerBeforeEnd = pointer < run.written.length();
      return Codes::kReadPointerNotAdvanced;
    }
    run.endPointerChecked = true;
    run.reads.add(readCall.calls());
    return 0;
  }

  uint32_t readAtEnd(FileInterface& file, CResultsString& results) {
    CF::OctetSequence_var data;
    const CommunicationWatch readCall;
    const uint32_t code = file.read(data.out(), kWholeFile, results);
    if (code != 0)
      return failedCall(code, readCall, "Failed call to read().\n", CLogMsg::PRIMARY_REQUIREMENT, "OE0514",
                        Codes::kReadWrongLength, results);
    results << CLogMsg::INF << "Verify that the returned OctetSequence has a zero length.\n";
    const bool empty = data->length() == 0;
    if (!empty)
      results << CLogMsg::ERR << "The returned octet sequence was not empty.\n"
              << CLogMsg::DBG << "Number read: " << data->length() << "; Number expected: 0\n";
    CallJudgement::report(results, "OE0514", CallJudgement::verdictOf(empty).restsOn(readCall));
    return empty ? 0 : Codes::kReadNotEmptyAtEndOfFile;
  }

  uint32_t rewindFile(FileInterface& file, CResultsString& results) {
    return seek(file, 0, results);
  }

  uint32_t seek(FileInterface& file, CORBA::ULong position, CResultsString& results) {
    const CommunicationWatch setFilePointerCall;
    const uint32_t code = file.setFilePointer(position, results);
    if (code != 0)
      return failedCall(code, setFilePointerCall, "Failed call to setFilePointer().\n", CLogMsg::SECONDARY_REQUIREMENT,
                        "OE0525", Codes::kSetFilePointerFailed, results);
    FileUtility::reportOfRadio(results, "OE0525",
                               CallJudgement::Verdict::Passed.restsOn(setFilePointerCall),
                               setFilePointerCall);
    return 0;
  }

  // A step's own open File closed; a close that fails ends the carrying on and fails OE0523.
  uint32_t closeOwnFile(FileSystemInterface& fileSystem, FileInterface& file, bool& open, Run& run,
                        CResultsString& results) {
    const CommunicationWatch closeCall;
    const uint32_t code = fileUtility.closeFile(fileSystem, file, open, results, false);
    run.lastClose = closeCall.calls();
    if (code != 0) {
      run.carryOn = false;
      FileUtility::reportCall(CLogMsg::PRIMARY_REQUIREMENT, "OE0523", code, closeCall, results);
    }
    return code;
  }

  // The File that readWholeFile closed must be gone: only OBJECT_NOT_EXIST passes, of its
  // filePointer, as the close of every file test is judged, and of a read. A look left unanswered
  // (TRANSIENT among them) says nothing of whether the File is still there.
  uint32_t useAfterClose(FileInterface& file, const Run& run, CResultsString& results) {
    results << CLogMsg::INF << "Read the filePointer of the closed File, then call read() on it.\n"
            << "Verify that a CORBA Object Not Exist exception is thrown, indicating that the "
               "object is no longer available.\n";
    CORBA::ULong pointer = 0;
    const CommunicationWatch pointerWatch;
    uint32_t code = file.filePointer(pointer, results);
    CallJudgement::Verdict gone =
        CallJudgement::refusalVerdict(Codes::kObjectNotExist, code, pointerWatch, results);
    const char* answered = "filePointer";
    if (gone == CallJudgement::Verdict::Passed) {
      CF::OctetSequence_var data;
      const CommunicationWatch readWatch;
      code = file.read(data.out(), 1, results);
      gone = CallJudgement::refusalVerdict(Codes::kObjectNotExist, code, readWatch, results)
                 .restsOn(pointerWatch);
      answered = "read()";
    }
    gone = gone.restsOn(run.lastClose);
    if (gone == CallJudgement::Verdict::Passed) {
      results << CLogMsg::DBG << "File object is no longer valid.\n";
      if (run.carryOn) CallJudgement::report(results, "OE0523", gone);
      return 0;
    }
    if (gone == CallJudgement::Verdict::None) return code;
    if (code == 0)
      results << CLogMsg::ERR << "File object is usable after it has been closed: its " << answered
              << " answered.\n";
    else
      results << CLogMsg::ERR << "The exception " << answered
              << " threw was not CORBA OBJECT_NOT_EXIST: the closed File is still there.\n";
    CallJudgement::report(results, "OE0523", gone);
    return Codes::kClosedFileUsable;
  }
};

const TestRegistrar<FileReadWriteClose> reg("File read write close",
                                            {"OE0511", "OE0512", "OE0513", "OE0514", "OE0516",
                                             "OE0523"});

}  // namespace
