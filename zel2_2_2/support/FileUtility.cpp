#include "support/FileUtility.h"

#include <algorithm>

#include "Core.h"
#include "HeldSecondaryVerdicts.h"
#include "wrappers/FileInterface.h"
#include "wrappers/FileStatusTable.h"
#include "wrappers/FileSystemInterface.h"
#include "wrappers/FileSystemStatusTable.h"
#include "PiloCommon.h"
#include "Utils/CallJudgement.h"
#include "Utils/PosixErrorUtils.h"
#include "RadioCalls.h"
#include "support/HeldLook.h"

namespace {

using Codes = FileSystemStatusTable;
using FileCodes = FileStatusTable;

// The verdict on the call when reporting; on a failed call the wrapper code's text, the step's
// own line and code.
uint32_t finish(uint32_t code, const char* requirement, const CommunicationWatch& watch,
                bool report, uint32_t stepCode, const std::string& failureLine,
                CResultsString& results) {
  if (report)
    FileUtility::reportCall(CLogMsg::SECONDARY_REQUIREMENT, requirement, code, watch, results);
  if (code == 0) return 0;
  LogErrorMessage(code, results);
  results << CLogMsg::ERR << failureLine;
  // A removal nobody could confirm is no failure of the step: its callers must tell the two apart.
  return code == Codes::kRemovalUnconfirmed ? code : stepCode;
}

// A close that returned is judged by the File it was to end: the radio no longer serves it, as a
// read of its filePointer raising OBJECT_NOT_EXIST shows. A look left unanswered tells nothing,
// and the close gets no verdict. OE0523 (secondary) on the close and the look.
uint32_t judgeClosed(FileInterface& file, const CommunicationWatch& close,
                     CResultsString& results) {
  CF::File_ptr closed = file.getFile();
  if (CORBA::is_nil(closed)) {
    FileUtility::reportCall(CLogMsg::SECONDARY_REQUIREMENT, "OE0523", 0, close, results);
    return 0;
  }
  results << CLogMsg::INF << "Verify that the closed File is gone: read its filePointer.\n";
  try {
    closed->filePointer();
  } catch (const CORBA::OBJECT_NOT_EXIST& raised) {
    CommunicationWatch::note(raised);
    RadioCalls::forgetLastSent();
    FileUtility::reportCall(CLogMsg::SECONDARY_REQUIREMENT, "OE0523", 0, close, results);
    return 0;
  } catch (const CORBA::Exception& raised) {
    CommunicationWatch::note(raised);
    if (CommunicationWatch::isUnanswered(raised)) {
      results << CLogMsg::WRN << "No verdict on OE0523: the read of the filePointer of the File "
                                 "after its close() went unanswered, and whether close() ended "
                                 "it is not told.\n";
      return 0;
    }
  }
  results << CLogMsg::ERR << "The File still answered after close() returned: close() did not end "
                             "it.\n";
  FileUtility::reportCall(CLogMsg::SECONDARY_REQUIREMENT, "OE0523", FileCodes::kClosedFileUsable,
                          close, results);
  return FileCodes::kClosedFileUsable;
}

// What ask answers of the file system behind fileSystem, unjudged; none when there is none or the
// call raised (an unanswered call is counted as the caller's).
template <typename Answer, typename Ask>
Answer askQuietly(FileSystemInterface& fileSystem, Answer none, Ask ask) {
  CF::FileSystem_var held = fileSystem.getFileSystem();
  if (CORBA::is_nil(held.in())) return none;
  try {
    return ask(held.in());
  } catch (const CORBA::Exception& raised) {
    CommunicationWatch::note(raised);
    return none;
  }
}

// Of the calls the watch saw, those of exists.
VerdictBasis existsCalls(const CommunicationWatch& watch) {
  VerdictBasis found;
  for (const RadioCall& call : watch.calls().calls)
    if (call.operation == "exists") found.add(call);
  return found;
}

// exists' answer passes on exists' own calls: the looks after it that could only have failed it
// (list, a second mkdir, the mounts) are no part of what passed.
void passExists(const CommunicationWatch& watch, bool report, CResultsString& results) {
  if (!report || !watch.reachedRadio()) return;
  CallJudgement::report(results, "OE0538",
                        CallJudgement::Verdict::Passed.restsOn(existsCalls(watch)),
                        CLogMsg::SECONDARY_REQUIREMENT);
}

// Whether directory is there as a file made in it shows, the file going again at once: false only
// when the create is refused as the directory is missing (CF_ENOENT). Any other refusal (a path
// that grows too long, say) tells nothing against it.
bool takesFile(CF::FileSystem_ptr held, const std::string& directory) {
  const std::string probe = directory + "/kivo_mkdirProbe";
  CF::File_var file;
  try {
    file = held->create(probe.c_str());
  } catch (const CF::FileException& refused) {
    return refused.errorNumber != CF::CF_ENOENT;
  } catch (const CF::InvalidFileName&) {
    return true;
  }
  try {
    if (!CORBA::is_nil(file.in())) file->close();
  } catch (const CF::File::IOException&) {
  }
  try {
    held->remove(probe.c_str());
  } catch (const CF::FileException&) {
  }
  return true;
}

// The file system's own refusal (a user exception), not one of the ORB's.
bool refusedByFileSystem(const CommunicationWatch& watch) {
  return watch.raised() && !watch.raisedSystemException();
}

}  // namespace

void FileUtility::closeQuietly(CF::File_ptr file) {
  if (CORBA::is_nil(file)) return;
  try {
    file->close();
  } catch (const CORBA::Exception&) {
    // Already closed, or gone with its radio: nothing is left open either way.
  }
}

FileUtility::FileUtility() {
  FileSystemStatusTable::family.registerRows();
  FileStatusTable::family.registerRows();
}

FileUtility::~FileUtility() = default;

void FileUtility::reportOfRadio(CResultsString& results, const char* requirement,
                                const CallJudgement::Verdict& verdict,
                                const CommunicationWatch& watch, CLogMsg::EReqType type) {
  // A file system or File of the station's own answered: that says nothing of the radio.
  if (!watch.reachedRadio()) return;
  CallJudgement::report(results, requirement, verdict, type);
}

void FileUtility::reportCall(CLogMsg::EReqType type, const char* requirement, uint32_t code,
                             const CommunicationWatch& watch, CResultsString& results) {
  if (!watch.reachedRadio()) return;
  if (code != 0 && watch.unanswered()) {
    results << CLogMsg::ERR << "The radio no longer answers; " << requirement
            << " cannot be judged.\n";
    return;
  }
  if (code == FileSystemStatusTable::kRemovalUnconfirmed) {
    sayUnconfirmed(requirement, watch, results);
    return;
  }
  CallJudgement::report(results, requirement, CallJudgement::verdictOf(code == 0).restsOn(watch),
                        type);
}

void FileUtility::sayUnconfirmed(const char* requirement, const CommunicationWatch& watch,
                                 CResultsString& results) {
  // What exists answered in place of a yes or no is exists' own answer, and a wrong one: the
  // exists calls the removal's confirmation made are among the watch's.
  reportOfRadio(results, "OE0538", CallJudgement::Verdict::Failed.restsOn(existsCalls(watch)),
                watch);
  results << CLogMsg::INF << "No verdict on " << requirement
          << ": whether the removal took is not known.\n";
}

void FileUtility::existsAnsweredWrongly(const std::string& name, bool answered,
                                        const VerdictBasis& existsCall,
                                        const CommunicationWatch& watch, bool report,
                                        CResultsString& results) {
  // Where no check of exists is made, its wrong answer is only said.
  results << (report ? CLogMsg::ERR : CLogMsg::WRN) << "exists() answered "
          << (answered ? "true" : "false") << " for '" << name << "', which list() shows "
          << (answered ? "gone" : "there") << ": exists() answered wrongly.\n";
  if (report)
    reportOfRadio(results, "OE0538", CallJudgement::Verdict::Failed.restsOn(existsCall), watch);
}

void FileUtility::failExistsIfDenied(const FileSystemInterface& fileSystem,
                                     const CommunicationWatch& watch, CResultsString& results) {
  if (fileSystem.removalExistsDenied())
    reportOfRadio(results, "OE0538", CallJudgement::Verdict::Failed.restsOn(existsCalls(watch)),
                  watch);
}

void FileUtility::reportRemoval(const char* requirement, uint32_t code,
                                const CommunicationWatch& watch, CResultsString& results) {
  if (code != FileSystemStatusTable::kRemovalUnconfirmed || watch.unanswered()) {
    reportCall(CLogMsg::SECONDARY_REQUIREMENT, requirement, code, watch, results);
    return;
  }
  // A file system whose exists cannot confirm one removal cannot confirm the next: said once.
  if (unconfirmedSaid_.insert(requirement).second) sayUnconfirmed(requirement, watch, results);
}

uint32_t FileUtility::checkExpectedException(uint32_t expected, uint32_t received,
                                             const CommunicationWatch& watch, bool& judged,
                                             CResultsString& results) {
  judged = true;
  const uint32_t code = PiloCommon::instance()->checkExpectedStatus(expected, received, results);
  // The received code may be the wrapper's own finding on what the radio answered (a remove that
  // returned and left its file): only the radio's silence, or an answer our ORB could not read,
  // leaves the exception unjudged.
  if (code != 0 && watch.unanswered()) {
    results << CLogMsg::ERR << "The radio no longer answers; the exception cannot be judged.\n";
    judged = false;
    return received;
  }
  if (code != 0 && watch.refusedOnReceipt()) {
    results << CLogMsg::INF << "No verdict on the exception: its value was refused on receipt.\n";
    judged = false;
    return received;
  }
  return code;
}

uint32_t FileUtility::errorNumberRefused(const char* exceptionName, uint32_t failureCode,
                                         CResultsString& results) {
  LogErrorMessage(failureCode, results);
  results << CLogMsg::ERR << "Error number returned with the " << exceptionName
          << " exception was not valid: our ORB refused it on receipt, beyond "
             "CF::ErrorNumberType.\n";
  return failureCode;
}

uint32_t FileUtility::getFileSystem(FileSystemInterface& fileSystem, const std::string& identifier,
                                    const std::string& mountPoint, CResultsString& results) {
  results << CLogMsg::INF
          << "Obtain a valid FileSystem object reference for testing using the provided "
             "identifier and mountPoint.\n";
  const uint32_t code = locateFileSystem(fileSystem, identifier, mountPoint, results);
  if (code == 0) return 0;
  LogErrorMessage(code, results);
  results << CLogMsg::ERR << "Failed to get the FileSystem object reference.\n";
  return Codes::kNoFileSystemForTest;
}

void FileUtility::fillTestData(CF::OctetSequence& data) {
  data.length(kTestDataLength);
  for (CORBA::ULong n = 0; n < kTestDataLength; ++n) data[n] = static_cast<CORBA::Octet>(n);
}

uint32_t FileUtility::checkErrorNumber(CF::ErrorNumberType received, CF::ErrorNumberType expected,
                                       const ErrorNumberTexts& texts, uint32_t failureCode,
                                       CResultsString& results) {
  const PosixErrorUtils names;
  std::string receivedName;
  if (const uint32_t code = names.getErrorName(received, receivedName)) {
    LogErrorMessage(code, results);
    results << CLogMsg::ERR << "Error number returned with the " << texts.exceptionName
            << " exception was not valid.\n";
    return failureCode;
  }
  std::string expectedName;
  names.getErrorName(expected, expectedName);
  if (received == CF::CF_NOTSET) {
    results << CLogMsg::ERR << "The error number returned with the " << texts.exceptionName
            << " exception was not set (" << receivedName << ").\n";
    return failureCode;
  }
  if (received == expected)
    results << CLogMsg::DBG << "Returned error number " << receivedName << ".\n";
  else
    results << CLogMsg::WRN << texts.mismatchLead << receivedName << texts.mismatchMiddle
            << expectedName << ".\n";
  return 0;
}

uint32_t FileUtility::makeDirectory(FileSystemInterface& fileSystem,
                                    const std::string& directoryName, bool& directoryFlag,
                                    CResultsString& results, bool report) {
  results << CLogMsg::INF << "Call mkdir() to create a directory using the directory '"
          << directoryName << "'.\n";
  const CommunicationWatch watch;
  const uint32_t code = fileSystem.mkdir(directoryName, results);
  const bool refused = code != 0 && refusedByFileSystem(watch);
  if (code == 0) directoryFlag = true;
  const uint32_t status = finish(code, "OE0560", watch, report, Codes::kMkdirFailed,
                                 "Failed to make a directory.\n", results);
  // A refusal after the directory was made, or a call left unanswered, may have left it.
  if (code != 0 && CallJudgement::mayHaveRun(code, watch))
    removeIfMade(fileSystem, directoryName, results);
  if (!refused) return status;
  return unlessMountAway(
      fileSystem, directoryName, Miss::mkdirRefused,
      [&] {
        return makeDirectory(fileSystem, directoryName, directoryFlag, results, false) == 0 &&
               shownThere(fileSystem, directoryName);
      },
      status, results);
}

uint32_t FileUtility::createFile(FileSystemInterface& fileSystem, FileInterface& file,
                                 const std::string& fileName, bool& fileFlag, bool& openFlag,
                                 CResultsString& results, bool report) {
  CF::File_var created;
  return createFile(fileSystem, file, fileName, created, fileFlag, openFlag, results, report);
}

uint32_t FileUtility::createFile(FileSystemInterface& fileSystem, FileInterface& file,
                                 const std::string& fileName, CF::File_var& fileReference,
                                 bool& fileFlag, bool& openFlag, CResultsString& results,
                                 bool report) {
  const CommunicationWatch watch;
  const uint32_t code = fileSystem.create(fileReference, fileName, results);
  if (code != 0) {
    const bool refused = refusedByFileSystem(watch);
    const uint32_t status =
        finish(code, "OE0547", watch, report, Codes::kCreateFailed,
               "Kivo failed to create the file using the filename of = " + fileName + ".\n",
               results);
    // A refusal after the file was made, or a call left unanswered, may have left it.
    if (CallJudgement::mayHaveRun(code, watch)) removeIfMade(fileSystem, fileName, results);
    if (!refused) return status;
    return unlessMountAway(fileSystem, fileName, Miss::createRefused,
                           [&] {
                             return createFile(fileSystem, file, fileName, fileReference, fileFlag,
                                               openFlag, results, false) == 0;
                           },
                           status, results);
  }
  if (report && CORBA::is_nil(fileReference.in())) {
    // A create that hands back no File did not do what it is for, whatever it made; the file it
    // may have made is the caller's to remove by its name.
    results << CLogMsg::ERR << "create() of " << fileName << " returned a nil File.\n";
    reportOfRadio(results, "OE0547", CallJudgement::Verdict::Failed.restsOn(watch), watch);
    fileFlag = true;
    return Codes::kCreateReturnedNoFile;
  }
  if (report) reportCall(CLogMsg::SECONDARY_REQUIREMENT, "OE0547", 0, watch, results);
  results << CLogMsg::INF << "\n\nKivo successfully created a file called = \n"
          << fileName << " \n\n";
  if (!report) {
    results << CLogMsg::INF << "Verify that the returned File object is not NIL.\n";
    if (CORBA::is_nil(fileReference.in())) {
      results << CLogMsg::ERR << "Failed to return a valid File object reference.\n";
      return Codes::kCreateReturnedNoFile;
    }
  }
  fileFlag = true;
  openFlag = true;
  const uint32_t initialized =
      file.initializeInterface(CF::File::_duplicate(fileReference.in()), results);
  if (initialized != 0) {
    LogErrorMessage(initialized, results);
    results << CLogMsg::ERR << "Failed to initialize the File interface.\n";
    return Codes::kFileInterfaceFailed;
  }
  return 0;
}

uint32_t FileUtility::openFile(FileSystemInterface& fileSystem, FileInterface& file,
                               const std::string& fileName, const bool& readOnly, bool& openFlag,
                               CResultsString& results, bool report) {
  results << CLogMsg::INF << "Call open() fileName \"" << fileName << "\" with read_Only set to "
          << (readOnly ? "true" : "false") << ".\n";
  CF::File_var opened;
  const CommunicationWatch watch;
  uint32_t code = fileSystem.open(opened, fileName, readOnly, results);
  // The wrapper names a nil File or a File not at its start as a failed open; here the open
  // worked, and the nil or the pointer is judged by the requirement it breaks.
  if (code == Codes::kOpenReturnedNoFile && CORBA::is_nil(opened.in())) code = 0;
  // The wrapper read the pointer of the File just opened: anything but 0 is the answer judged,
  // whatever a later read says.
  const bool pointerMoved = code == Codes::kFilePointerNotZero && !CORBA::is_nil(opened.in());
  if (pointerMoved) code = 0;
  if (code != 0) {
    LogErrorMessage(code, results);
    results << CLogMsg::ERR << "Unable to open file \"" << fileName << "\".\n";
    closeQuietly(opened.in());
    // Judged after the check, whose own calls may go unanswered: no verdict then.
    const uint32_t status =
        !refusedByFileSystem(watch)
            ? Codes::kOpenFailed
            : unlessMountAway(
                  fileSystem, fileName, Miss::openRefused,
                  [&] {
                    return openFile(fileSystem, file, fileName, readOnly, openFlag, results,
                                    false) == 0 &&
                           openedAs(file, fileName);
                  },
                  Codes::kOpenFailed, results);
    if (status != 0 && report)
      reportCall(CLogMsg::SECONDARY_REQUIREMENT, "OE0552", code, watch, results);
    return status;
  }
  if (report) reportCall(CLogMsg::SECONDARY_REQUIREMENT, "OE0552", 0, watch, results);

  results << CLogMsg::INF << "Verify that the returned File object is not NIL.\n";
  const bool nil = CORBA::is_nil(opened.in());
  if (nil) results << CLogMsg::ERR << "Failed to return a valid File object reference.\n";
  if (report)
    reportOfRadio(results, "OE0556", CallJudgement::verdictOf(!nil).restsOn(watch), watch);
  if (nil) return Codes::kOpenReturnedNoFile;

  if (pointerMoved) {
    // The wrapper's ERR line said so.
    if (report)
      reportOfRadio(results, "OE0737", CallJudgement::Verdict::Failed.restsOn(watch), watch);
    closeQuietly(opened.in());
    return Codes::kFilePointerNotZero;
  }
  results << CLogMsg::INF << "Check that the File pointer is set to beginning of file.\n";
  bool atStart = false;
  const CommunicationWatch pointerWatch;
  try {
    const CORBA::ULong pointer = opened->filePointer();
    results << CLogMsg::DBG << "File pointer is " << pointer << "." << endl;
    atStart = pointer == 0;
  } catch (const CORBA::Exception& raised) {
    // A File that cannot tell its pointer is judged as one whose pointer is not at the start,
    // unless the call went unanswered.
    CommunicationWatch::noteRaised();
    if (CommunicationWatch::isUnanswered(raised)) {
      results << CLogMsg::ERR << "The radio left filePointer of the File opened at '" << fileName
              << "' unanswered; OE0737 cannot be judged.\n";
      return Codes::kFilePointerNotZero;
    }
  }
  if (!atStart) {
    results << CLogMsg::ERR << "File pointer is *not* set to beginning of file." << endl;
    if (report)
      reportOfRadio(results, "OE0737", CallJudgement::Verdict::Failed.restsOn(pointerWatch),
                    pointerWatch);
    closeQuietly(opened.in());
    return Codes::kFilePointerNotZero;
  }
  if (report)
    reportOfRadio(results, "OE0737", CallJudgement::Verdict::Passed.restsOn(pointerWatch),
                  pointerWatch);

  openFlag = true;
  results << CLogMsg::INF << "Initializing the interface.\n";
  if (file.initializeInterface(CF::File::_duplicate(opened.in()), results) != 0) {
    results << CLogMsg::ERR << "Failed to initialize the File interface.\n";
    return Codes::kFileInterfaceFailed;
  }
  return 0;
}

uint32_t FileUtility::writeFile(FileInterface& file, CF::OctetSequence& data,
                                CResultsString& results, bool report) {
  fillTestData(data);
  const CommunicationWatch watch;
  const uint32_t code = file.write(data, results);
  if (code == 0) noteWrite(watch);
  return finish(code, "OE0516", watch, report && code != 0, FileCodes::kWriteFailed,
                "Failed call to write().\n", results);
}

std::optional<FileUtility::HeldOctets> FileUtility::lookAtHeld(FileSystemInterface& fileSystem,
                                                               const std::string& fileName,
                                                               CORBA::ULong expected) {
  heldLook::LookCalls calls;
  const std::optional<HeldOctets> look = heldLook::look(fileSystem, fileName, expected, calls);
  if (calls.unanswered) return std::nullopt;
  return look;
}

std::optional<bool> FileUtility::otherReadsAgree(CF::File_ptr file,
                                                 const CF::OctetSequence& first) {
  heldLook::LookCalls calls;
  return heldLook::readsAgain(file, first, calls);
}

uint32_t FileUtility::judgeWrite(FileSystemInterface& fileSystem, const std::string& fileName,
                                 CORBA::ULong expected, CORBA::ULong& held, CLogMsg::EReqType type,
                                 CResultsString& results) {
  std::optional<HeldOctets> look;
  bool firstOctetUntold = false;
  const uint32_t code =
      judgeStored(fileSystem, fileName, expected, nullptr, look, type, results, firstOctetUntold);
  held = expected;
  if (code == FileCodes::kWriteFailed)
    held = static_cast<CORBA::ULong>(std::min<CORBA::ULongLong>(look->readBack, 0xFFFFFFFFu));
  return code;
}

uint32_t FileUtility::judgeWrite(FileSystemInterface& fileSystem, const std::string& fileName,
                                 CF::OctetSequence& data, CLogMsg::EReqType type,
                                 CResultsString& results, ReadBack* readBack) {
  ReadBack found = ReadBack::written;
  std::optional<HeldOctets> look;
  bool firstOctetUntold = false;
  const uint32_t code = judgeStored(fileSystem, fileName, data.length(), &data, look, type,
                                    results, firstOctetUntold);
  // A call of the look charged alone leaves the others to tell that the file holds data.
  const bool oneCallCharged = code == FileCodes::kReadWrongLength || code == FileCodes::kSizeOfWrong;
  if (look && look->readAgain && !look->octetsAgree && !oneCallCharged)
    found = ReadBack::disagreeing;
  if (firstOctetUntold) {
    found = ReadBack::otherOctets;
    data = look->octets;
  } else if (code == FileCodes::kWriteFailed && !look->octetsAgree) {
    // Only the number of octets is told: the octets written, cut to it.
    if (look->readBack < data.length()) data.length(static_cast<CORBA::ULong>(look->readBack));
  } else if (code == FileCodes::kWriteFailed) {
    const CORBA::ULong common =
        static_cast<CORBA::ULong>(std::min<CORBA::ULongLong>(look->readBack, data.length()));
    if (!std::equal(data.get_buffer(), data.get_buffer() + common, look->octets.get_buffer()))
      found = ReadBack::otherOctets;
    data = look->octets;
  }
  if (readBack) *readBack = found;
  return code;
}

uint32_t FileUtility::judgeStored(FileSystemInterface& fileSystem, const std::string& fileName,
                                  CORBA::ULong expected, const CF::OctetSequence* written,
                                  std::optional<HeldOctets>& look, CLogMsg::EReqType type,
                                  CResultsString& results, bool& firstOctetUntold) {
  firstOctetUntold = false;
  results << CLogMsg::INF << "Verify that '" << fileName << "' holds the " << expected
          << " octets written: open it read-only, ask its sizeOf() and read it back whole.\n";
  // The writes' answers are judged, and what the look read back when it tells what the file holds.
  const VerdictBasis writes = writes_;
  writes_ = VerdictBasis();
  const CommunicationWatch watch;
  heldLook::LookCalls calls;
  calls.failed = heldLook::failedCall(fileName, results);
  look = heldLook::look(fileSystem, fileName, expected, calls);
  // Writes to a File of the station's own, looked at through it, tell nothing of the radio.
  const auto reportWrite = [&](const CallJudgement::Verdict& verdict) {
    if (verdict.basis().calls.empty() && !writes.named() && !watch.reachedRadio()) return;
    CallJudgement::report(results, "OE0516", verdict, type);
  };
  if (!look && calls.unanswered) {
    results << CLogMsg::ERR << "The radio no longer answers; OE0516 cannot be judged.\n";
    return FileCodes::kTransient;
  }
  if (!look) {
    results << CLogMsg::INF
            << "The file could not be opened, sized and read back: the write is judged by its "
               "answer.\n";
    reportWrite(CallJudgement::Verdict::Passed.restsOn(writes));
    return 0;
  }
  // The station knows what it wrote: one call of the look whose answer alone contradicts it,
  // where the others agree with it, is charged, and the write holds.
  if (const auto contradicted =
          heldLook::judgeContradicted(fileName, expected, written, *look, calls, watch, results)) {
    reportWrite(CallJudgement::Verdict::Passed.restsOn(writes).restsOn(contradicted->agreeing));
    return contradicted->code;
  }
  // Two looks through the file itself, each its own operation: only when both tell the same
  // other size is the write charged with it, never with one operation's wrong answer.
  if (look->sizeOf != look->readBack) {
    results << CLogMsg::WRN << "'" << fileName << "' answers sizeOf() " << look->sizeOf
            << " and read() back " << look->readBack
            << " octets: what it holds is not told, and the write is judged by its answer.\n";
    reportWrite(CallJudgement::Verdict::Passed.restsOn(writes));
    return 0;
  }
  if (look->readBack != expected) {
    results << CLogMsg::ERR << "'" << fileName << "' holds " << look->readBack
            << " octets (its sizeOf() and the octets read back agree) where the writes were to "
               "make it "
            << expected << ": write() did not store what it was given.\n";
    reportWrite(CallJudgement::Verdict::Failed.restsOn(writes).restsOn(calls.told));
    return FileCodes::kWriteFailed;
  }
  const CORBA::Octet* const heldOctets = look->octets.get_buffer();
  const CORBA::Octet* const end = heldOctets + expected;
  const CORBA::Octet* const differs =
      written ? std::mismatch(heldOctets, end, written->get_buffer()).first : end;
  if (differs != end && calls.unanswered) {
    results << CLogMsg::ERR << "The radio no longer answers; OE0516 cannot be judged.\n";
    return FileCodes::kTransient;
  }
  if (differs != end && !look->octetsAgree) {
    // The same octets read from other places in the answers did not come back the same, or could
    // not be read again: the reads are not to be trusted with what the file holds, and its size is
    // all that is judged.
    results << CLogMsg::WRN << "read() of '" << fileName
            << (look->readAgain ? "' from different places answers different octets"
                                : "' from other places than its start was refused")
            << ": the octets it holds are not told, and the write is judged by the size it "
               "made.\n";
  } else if (differs != end && differs == heldOctets &&
             std::equal(heldOctets + 1, end, written->get_buffer() + 1)) {
    // Every read that shows the first octet starts at it: a read that changes the first octet of
    // a file answers as a file that holds it changed.
    firstOctetUntold = true;
    results << CLogMsg::WRN << "'" << fileName << "' answers octet "
            << static_cast<unsigned>(*differs) << " at zero-based location 0 where "
            << static_cast<unsigned>((*written)[0])
            << " was written, and only reads from the file's start show that octet: whether "
               "write() stored it so or read() answers it so is not told, and neither is judged "
               "by it.\n";
    return 0;
  } else if (differs != end) {
    // The first octet may differ as well; the write is judged at the first place reads from two
    // starts agree on.
    const CORBA::Octet* const seenTwice =
        std::mismatch(heldOctets + 1, end, written->get_buffer() + 1).first;
    const CORBA::ULong at = static_cast<CORBA::ULong>(seenTwice - heldOctets);
    const CORBA::ULong again = at + 1 < expected ? 1 : expected - 1;
    results << CLogMsg::ERR << "'" << fileName << "' holds octet "
            << static_cast<unsigned>(*seenTwice) << " at zero-based location " << at << " where "
            << static_cast<unsigned>((*written)[at])
            << " was written (reads from its start and from location " << again
            << " answer it alike): write() did not store what it was given.\n";
    reportWrite(
        CallJudgement::Verdict::Failed.restsOn(writes).restsOn(calls.told).restsOn(calls.again));
    return FileCodes::kWriteFailed;
  }
  reportWrite(CallJudgement::Verdict::Passed.restsOn(writes).restsOn(calls.told));
  return 0;
}

uint32_t FileUtility::makeWorkingDirectory(FileSystemInterface& fileSystem,
                                           const std::string& directory, bool& directoryFlag,
                                           CResultsString& results, bool report) {
  const bool kept = !clearLeftovers(fileSystem, {directory}, results).empty();
  const uint32_t code =
      makeDirectory(fileSystem, directory, directoryFlag, results, report && !kept);
  if (code == 0 || !kept) return code;
  // The mkdir met what the clearing could not remove: its refusal says nothing of mkdir.
  results << CLogMsg::ERR << "What an earlier run left at \"" << directory
          << "\" could not be removed: the test cannot start there.\n";
  return Codes::kDirectoryStillExists;
}

uint32_t FileUtility::makeVerifiedWorkingDirectory(FileSystemInterface& fileSystem,
                                                   const std::string& directory,
                                                   bool& directoryFlag, CResultsString& results) {
  return verifiedMkdir(fileSystem, directory, directoryFlag, results, [&] {
    return makeWorkingDirectory(fileSystem, directory, directoryFlag, results, true);
  });
}

uint32_t FileUtility::makeVerifiedDirectory(FileSystemInterface& fileSystem,
                                            const std::string& directory, bool& directoryFlag,
                                            CResultsString& results) {
  return verifiedMkdir(fileSystem, directory, directoryFlag, results, [&] {
    return makeDirectory(fileSystem, directory, directoryFlag, results, true);
  });
}

uint32_t FileUtility::verifiedMkdir(FileSystemInterface& fileSystem, const std::string& directory,
                                    bool& directoryFlag, CResultsString& results,
                                    const std::function<uint32_t()>& mkdir) {
  const CommunicationWatch watch;
  HeldSecondaryVerdicts held;
  uint32_t code = mkdir();
  if (code == 0) code = verifyDirectoryExists(fileSystem, directory, results, true);
  if (code != Codes::kDirectoryMissing) return code;
  held.drop("OE0560");
  results << CLogMsg::ERR << "mkdir() returned, yet the directory '" << directory
          << "' is not there.\n";
  CallJudgement::report(results, "OE0560", CallJudgement::Verdict::Failed.restsOn(watch),
                        CLogMsg::SECONDARY_REQUIREMENT);
  directoryFlag = false;
  return code;
}

uint32_t FileUtility::closeFile(FileSystemInterface&, FileInterface& file, bool& openFlag,
                                CResultsString& results, bool report) {
  if (!openFlag) return 0;
  results << CLogMsg::INF << "Call close() on the File.\n";
  const bool again = closesUnanswered_.count(&file) != 0;
  const CommunicationWatch watch;
  const uint32_t code = file.close(results);
  if (code == 0) {
    openFlag = false;
    closesUnanswered_.erase(&file);
    if (report) return judgeClosed(file, watch, results);
  } else if (CallJudgement::mayHaveRun(code, watch)) {
    // Unanswered, or refused once it had run: the File may be closed already, and a close asked
    // again may be refused for that alone. closesUnanswered_ holds both kinds.
    closesUnanswered_.insert(&file);
    if (again && watch.unanswered())
      results << CLogMsg::WRN << "The File may stay open on the radio: its close went unanswered, "
                                 "and the close asked before it may not have closed it.\n";
  } else if (again) {
    LogErrorMessage(code, results);
    results << CLogMsg::INF << "No verdict on OE0523: the close asked before may have run, and "
                               "closed the File.\n";
    openFlag = false;
    closesUnanswered_.erase(&file);
    return 0;
  }
  return finish(code, "OE0523", watch, report, FileCodes::kClosedFileUsable,
                "Failed call to close().\n", results);
}

uint32_t FileUtility::verifyExistence(FileSystemInterface& fileSystem, const std::string& name,
                                      const ExistsCheck& check, Expect expect,
                                      CResultsString& results, bool report) {
  results << CLogMsg::INF << check.verifyLine << name << "'.\n";
  bool found = false;
  const CommunicationWatch watch;
  const uint32_t code = fileSystem.exists(name, found, results);
  if (code != 0)
    return finish(code, "OE0538", watch, report, Codes::kExistsFailed,
                  std::string(check.failedCall) + name + "'.\n", results);
  const bool wanted = expect == Expect::present;
  // A miss below a mount another client took away and brought back meanwhile is the right answer
  // of the file system that then owned the path: exists is not charged with it, nor the step.
  if (found != wanted && wanted &&
      unlessMountAway(fileSystem, name,
                      check.kind == CF::FileSystem::PLAIN ? Miss::file : Miss::directory, nullptr,
                      check.wrongAnswerCode, results) == 0) {
    passExists(watch, report, results);
    return 0;
  }
  if (found != wanted && !existsJudged_) {
    const std::optional<bool> listed = listShows(fileSystem, name, check.kind);
    if (listed == wanted) {
      existsAnsweredWrongly(name, found, watch.calls(), watch, report, results);
      return 0;
    }
    // A directory the step made, hidden from list as well, shows itself to a second mkdir.
    if (wanted && listed == false && check.kind == CF::FileSystem::DIRECTORY &&
        mkdirRefusedAsThere(fileSystem, name)) {
      results << (report ? CLogMsg::ERR : CLogMsg::WRN) << "exists() answered false for '" << name
              << "' and list() leaves it out, but mkdir() of it again is refused with CF_EEXIST: "
                 "mkdir(), exists() and list() disagree on whether the directory is there: the first "
                 "mkdir() may have made another name, or the second refuses for another, as well "
                 "as exists() may have answered wrongly.\n";
      if (report)
        reportOfRadio(results, "OE0538", CallJudgement::Verdict::Failed.restsOn(watch.calls()),
                      watch);
      return 0;
    }
  }
  passExists(watch, report, results);
  if (found == wanted) return 0;
  results << CLogMsg::ERR << check.wrongAnswer << name << check.wrongAnswerEnd;
  return check.wrongAnswerCode;
}

bool FileUtility::mkdirRefusedAsThere(FileSystemInterface& fileSystem, const std::string& name) {
  // Asked only below a parent that is there, so that a mkdir that makes the name makes no level
  // above it that its undoing would leave.
  const std::string parent = name.substr(0, name.find_last_of('/'));
  return askQuietly(fileSystem, false, [&](CF::FileSystem_ptr held) {
    if (!parent.empty() && !held->exists(parent.c_str())) return false;
    try {
      held->mkdir(name.c_str());
    } catch (const CF::FileException& refused) {
      // A mkdir that made another name than it was given refuses the second for that name: only a
      // file made in it shows the directory there.
      return refused.errorNumber == CF::CF_EEXIST && takesFile(held, name);
    }
    // Made now: it was not there, and goes again.
    try {
      held->rmdir(name.c_str());
    } catch (const CF::FileException&) {
    }
    return false;
  });
}

std::optional<bool> FileUtility::listShows(FileSystemInterface& fileSystem,
                                           const std::string& name,
                                           CF::FileSystem::FileType kind) {
  const std::string::size_type slash = name.find_last_of('/');
  const std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
  return askQuietly(fileSystem, std::optional<bool>(), [&](CF::FileSystem_ptr held) {
    CF::FileSystem::FileInformationSequence_var listed = held->list(name.c_str());
    for (CORBA::ULong i = 0; i < listed->length(); ++i) {
      const std::string entry = listed[i].name.in();
      if (listed[i].kind == kind && (entry == base || entry == name))
        return std::optional<bool>(true);
    }
    return std::optional<bool>(false);
  });
}

bool FileUtility::shownByList(FileSystemInterface& fileSystem, const std::string& name,
                              CF::FileSystem::FileType kind, Look look, CResultsString& results) {
  if (listShows(fileSystem, name, kind) != true) return false;
  if (look != Look::Answered) {
    results << CLogMsg::INF << "exists() of '" << name << "' was "
            << (look == Look::Refused ? "refused" : "left unanswered")
            << ", not answered false; list() shows it there: it is not made again.\n";
    return true;
  }
  results << CLogMsg::INF << "list() shows '" << name << "' there: it is not made again.\n";
  unlessMountAway(fileSystem, name, kind == CF::FileSystem::PLAIN ? Miss::file : Miss::directory,
                  nullptr, 0, results);
  return true;
}

uint32_t FileUtility::verifyFileExists(FileSystemInterface& fileSystem, const std::string& fileName,
                                       CResultsString& results, bool report) {
  static const ExistsCheck check = {
      "Verify that the File was created by calling exists() on the the fileName '",
      "Call to exists() failed with the fileName '", "File '", "' does not exist.\n",
      Codes::kFileForTestMissing, CF::FileSystem::PLAIN};
  return verifyExistence(fileSystem, fileName, check, Expect::present, results, report);
}

uint32_t FileUtility::verifyFileRemoved(FileSystemInterface& fileSystem,
                                        const std::string& fileName, CResultsString& results,
                                        bool report) {
  static const ExistsCheck check = {
      "Verify that the File was removed by calling exists() on the the fileName '",
      "Call to exists() failed with the fileName '", "File '", "' currently exists.\n",
      Codes::kFileStillExists, CF::FileSystem::PLAIN};
  return verifyExistence(fileSystem, fileName, check, Expect::absent, results, report);
}

uint32_t FileUtility::verifyDirectoryExists(FileSystemInterface& fileSystem,
                                            const std::string& directoryName,
                                            CResultsString& results, bool report) {
  static const ExistsCheck check = {
      "Verify that the directory was created by calling exists() on the directoryName '",
      "Call to exists() failed with the directoryName '", "Directory '", "' does not exist.\n",
      Codes::kDirectoryMissing, CF::FileSystem::DIRECTORY};
  return verifyExistence(fileSystem, directoryName, check, Expect::present, results, report);
}

uint32_t FileUtility::verifyDirectoryRemoved(FileSystemInterface& fileSystem,
                                             const std::string& directoryName,
                                             CResultsString& results, bool report) {
  static const ExistsCheck check = {
      "Verify that the directory was removed by calling exists() on the the directoryName '",
      "Call to exists() failed with the directoryName '", "Directory '", "' currently exists.\n",
      Codes::kDirectoryStillExists, CF::FileSystem::DIRECTORY};
  return verifyExistence(fileSystem, directoryName, check, Expect::absent, results, report);
}

uint32_t FileUtility::unlessMountAway(const FileSystemInterface& fileSystem,
                                      const std::string& name, Miss miss,
                                      const std::function<bool()>& again, uint32_t code,
                                      CResultsString& results) {
  if (!checksAway(fileSystem)) return code;
  checkingAway_ = true;
  const bool away = awayCheck_(name, miss, again, results);
  checkingAway_ = false;
  return away ? 0 : code;
}

uint32_t FileUtility::lookFor(FileSystemInterface& fileSystem, const std::string& name,
                              bool& found, CResultsString& results, bool report) {
  return look(fileSystem, name, found, results, report, false);
}

uint32_t FileUtility::lookForDirectory(FileSystemInterface& fileSystem, const std::string& name,
                                       bool& found, CResultsString& results, bool report) {
  return look(fileSystem, name, found, results, report, true);
}

uint32_t FileUtility::look(FileSystemInterface& fileSystem, const std::string& name, bool& found,
                           CResultsString& results, bool report, bool directory) {
  results << CLogMsg::INF << "Look for '" << name << "' by calling exists().\n";
  found = false;
  const CommunicationWatch watch;
  const uint32_t code = fileSystem.exists(name, found, results);
  if (code != 0)
    return finish(code, "OE0538", watch, report, Codes::kExistsFailed,
                  "Call to exists() failed with the name '" + name + "'.\n", results);
  // Also where exists is the test's own requirement: a directory wrongly found there is not made,
  // and the steps in it would be charged with exists' answer.
  if (directory && found &&
      listShows(fileSystem, name, CF::FileSystem::DIRECTORY) == false) {
    existsAnsweredWrongly(name, true, watch.calls(), watch, report, results);
    found = false;
    return 0;
  }
  passExists(watch, report, results);
  results << CLogMsg::INF << "'" << name << (found ? "' is there.\n" : "' is not there.\n");
  return 0;
}

uint32_t FileUtility::removeFile(FileSystemInterface& fileSystem, const std::string& fileName,
                                 bool& fileFlag, CResultsString& results, bool report) {
  if (!fileFlag) return 0;
  results << CLogMsg::INF << "Remove the File by calling remove() on the fileName '" << fileName
          << "'.\n";
  const bool again = removalsMayHaveRun_.count(fileName) != 0;
  const CommunicationWatch watch;
  const uint32_t code = fileSystem.remove(fileName, results);
  if (code == 0) {
    fileFlag = false;
    removalsMayHaveRun_.erase(fileName);
  } else if (code == Codes::kRemovalUnconfirmed || CallJudgement::mayHaveRun(code, watch)) {
    removalsMayHaveRun_.insert(fileName);
  } else if (again) {
    LogErrorMessage(code, results);
    results << CLogMsg::INF
            << "No verdict on OE0532: the removal asked before may have run, "
               "and removed the file.\n";
    bool found = true;
    const CommunicationWatch existsWatch;
    if (fileSystem.exists(fileName, found, results) == 0 && !found) {
      fileFlag = false;
      removalsMayHaveRun_.erase(fileName);
      return 0;
    }
    if (!existsWatch.unanswered())
      results << CLogMsg::ERR << "Failed call to remove() using fileName '" << fileName << "'.\n";
    return code;
  }
  if (report) reportRemoval("OE0532", code, watch, results);
  if (report && code == 0) failExistsIfDenied(fileSystem, watch, results);
  const uint32_t status = finish(code, "OE0532", watch, false, Codes::kRemoveFailed,
                                 "Failed call to remove() using fileName '" + fileName + "'.\n",
                                 results);
  if (code == 0 || !refusedByFileSystem(watch)) return status;
  return unlessMountAway(
      fileSystem, fileName, Miss::removeRefused,
      [&] { return removeFile(fileSystem, fileName, fileFlag, results, false) == 0; }, status,
      results);
}

uint32_t FileUtility::copyFile(FileSystemInterface& fileSystem, const std::string& source,
                               const std::string& destination, bool destinationAbsent,
                               CResultsString& results) {
  const CommunicationWatch watch;
  const uint32_t code = fileSystem.copy(source, destination, results);
  if (code == 0 || !refusedByFileSystem(watch) || !checksAway(fileSystem)) return code;
  // A copy that met the mount away reached a file system without the source and made nothing;
  // a destination that was not there before and is now was made by the refused copy itself.
  // Only a destination the FileManager says is not there leaves the refusal to the check.
  if (destinationAbsent) {
    const std::optional<bool> there = quietLook(fileSystem, destination);
    if (there == true)
      results << CLogMsg::INF << "The copy destination '" << destination
              << "' is there: the refused copy made it.\n";
    else if (!there)
      results << CLogMsg::INF << "The FileManager's exists() on the copy destination '"
              << destination << "' raised: the refusal is not taken for a mount that went.\n";
    if (there != false) return code;
  }
  return unlessMountAway(
      fileSystem, source, Miss::copyRefused,
      [&] {
        return fileSystem.copy(source, destination, results) == 0 &&
               copyShown(fileSystem, source, destination);
      },
      code, results);
}

std::optional<bool> FileUtility::quietLook(FileSystemInterface& fileSystem,
                                           const std::string& name) {
  return askQuietly(fileSystem, std::optional<bool>(), [&](CF::FileSystem_ptr held) {
    return std::optional<bool>(held->exists(name.c_str()));
  });
}

bool FileUtility::openedAs(FileInterface& file, const std::string& fileName) const {
  CResultsString unjudged;
  std::string name;
  if (file.fileName(name, unjudged) != 0) return false;
  if (name == fileName) return true;
  // Else the path the file system mounted at the mount point knows the file by.
  const std::string& mountPoint = awayMountPoint_;
  if (mountPoint.empty() || mountPoint == "/" || fileName.size() <= mountPoint.size() ||
      fileName.compare(0, mountPoint.size(), mountPoint) != 0 || fileName[mountPoint.size()] != '/')
    return false;
  return name == fileName.substr(mountPoint.size());
}

bool FileUtility::copyShown(FileSystemInterface& fileSystem, const std::string& source,
                            const std::string& destination) {
  return askQuietly(fileSystem, false, [&](CF::FileSystem_ptr held) {
    CF::FileSystem::FileInformationSequence_var from = held->list(source.c_str());
    CF::FileSystem::FileInformationSequence_var to = held->list(destination.c_str());
    return from->length() == 1 && to->length() == 1 && to[0].kind == CF::FileSystem::PLAIN &&
           to[0].size == from[0].size;
  });
}

uint32_t FileUtility::removeDirectory(FileSystemInterface& fileSystem,
                                      const std::string& directoryName, bool& directoryFlag,
                                      CResultsString& results, bool report) {
  if (!directoryFlag) return 0;
  results << CLogMsg::INF << "Remove the directory by calling rmdir() on the directoryName "
          << directoryName << ".\n";
  const CommunicationWatch watch;
  const uint32_t code = fileSystem.rmdir(directoryName, results);
  if (code == 0) directoryFlag = false;
  if (report) reportRemoval("OE0564", code, watch, results);
  if (report && code == 0) failExistsIfDenied(fileSystem, watch, results);
  return finish(code, "OE0564", watch, false, Codes::kRmdirFailed, "Failed call to rmdir().\n",
                results);
}
