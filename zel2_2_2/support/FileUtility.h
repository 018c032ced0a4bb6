#pragma once
// The tool kit of every file test: finds the FileSystem under test from a device manager's
// identifier and a mount point, builds the test data, and performs the single logged steps the
// tests chain (make a directory, create, open, write and close a file, check with exists() that a
// file or directory is there or gone, remove them). Each step writes its lines, gives its
// secondary verdict when asked to, keeps the caller's step flags and turns a failure into a code
// of the FileSystem or File family.
//
// The flags let a test undo exactly what it made: closeFile, removeFile and removeDirectory do
// nothing for what their flag says was not made, so a test calls them on its way out whatever
// happened. A step that fails keeps the flags as they were (createFile and openFile excepted, as
// they say).
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "CF.hh"
#include "CLogMsg.h"
#include "Utils/CallJudgement.h"
#include "Utils/CommunicationWatch.h"
#include "VerdictBasis.h"

class CResultsString;
class FileInterface;
class FileSystemInterface;

class FileUtility {
 public:
  // What a test made, for it to undo: the working directory, the test file, the file open.
  struct StepFlags {
    bool directory = false;
    bool file = false;
    bool open = false;
  };

  // A test's result: the code of its first failing step; later failures are only logged.
  class FirstFailure {
   public:
    // Returns code.
    uint32_t keep(uint32_t code) {
      if (code_ == 0) code_ = code;
      return code;
    }
    uint32_t code() const { return code_; }
    bool failed() const { return code_ != 0; }

   private:
    uint32_t code_ = 0;
  };

  // The working directory of the file tests and the file a test makes in it.
  static constexpr const char* kTestDirectory = "/kivo_testDirectory";
  static constexpr const char* kTestFileName = "/kivo_fileName";
  // The length of the test data: octet n holds n.
  static constexpr CORBA::ULong kTestDataLength = 256;

  // Registers the FileSystem and then the File status family.
  FileUtility();
  virtual ~FileUtility();

  // identifier: a device manager's identifier or DCD path, or "Empty Param" for the domain's
  // FileManager; mountPoint: the mount of the FileSystem under a FileManager ("Empty Param": none).
  // 0, or 0x110007 after the search's own code was logged.
  uint32_t getFileSystem(FileSystemInterface& fileSystem, const std::string& identifier,
                         const std::string& mountPoint, CResultsString& results);
  // The search itself: the code of its first failing call.
  uint32_t locateFileSystem(FileSystemInterface& fileSystem, const std::string& identifier,
                            const std::string& mountPoint, CResultsString& results);

  static void fillTestData(CF::OctetSequence& data);

  // How a test names what an exception's error number may be.
  struct ErrorNumberTexts {
    const char* exceptionName;   // "FileException", "IOException", "InvalidFileName"
    const char* mismatchLead;    // WRN, before the received name
    const char* mismatchMiddle;  // WRN, between the received and the expected name
  };
  // The error number an exception carried: 0 for the expected one, and for another named one after
  // a warning; failureCode for one that is not set (CF_NOTSET) or has no name.
  static uint32_t checkErrorNumber(CF::ErrorNumberType received, CF::ErrorNumberType expected,
                                   const ErrorNumberTexts& texts, uint32_t failureCode,
                                   CResultsString& results);

  // An exception whose errorNumber our ORB refused on receipt: the radio sent a number beyond
  // CF::ErrorNumberType. Writes why the error number fails and gives failureCode back.
  static uint32_t errorNumberRefused(const char* exceptionName, uint32_t failureCode,
                                     CResultsString& results);

  // The steps; report: give the step's secondary verdicts. A mkdir that did not return normally
  // may have made the directory all the same: it is removed as removeIfMade removes it.
  uint32_t makeDirectory(FileSystemInterface& fileSystem, const std::string& directoryName,
                         bool& directoryFlag, CResultsString& results, bool report);
  // Sets the file and open flags once the radio made the file, also when the File it answered
  // cannot be used; the new File stays in fileReference. A nil File is kCreateReturnedNoFile;
  // with report it fails create (OE0547) and sets the file flag alone. A create that did not return normally
  // may have made the file all the same: it is removed as removeIfMade removes it.
  uint32_t createFile(FileSystemInterface& fileSystem, FileInterface& file,
                      const std::string& fileName, CF::File_var& fileReference, bool& fileFlag,
                      bool& openFlag, CResultsString& results, bool report);
  uint32_t createFile(FileSystemInterface& fileSystem, FileInterface& file,
                      const std::string& fileName, bool& fileFlag, bool& openFlag,
                      CResultsString& results, bool report);
  // A File the radio opened that fails the checks is closed again.
  uint32_t openFile(FileSystemInterface& fileSystem, FileInterface& file,
                    const std::string& fileName, const bool& readOnly, bool& openFlag,
                    CResultsString& results, bool report);
  // Fills data with the test data and writes it. report: a write that failed gives its verdict
  // (OE0516) at once; one that returned is judged by judgeWrite, once its file is closed.
  uint32_t writeFile(FileInterface& file, CF::OctetSequence& data, CResultsString& results,
                     bool report);
  // A write that returned, made by the caller itself: judgeWrite's verdict rests on it too.
  void noteWrite(const CommunicationWatch& watch) { writes_.add(watch.calls()); }
  // For a test whose requirement is exists' own: the checks take exists' answers as they are,
  // with no second look through list (a look before a step excepted: lookForDirectory).
  void judgeExistsItself() { existsJudged_ = true; }
  // Whether a second mkdir of name is refused with CF_EEXIST and a file can be made in it, unjudged:
  // a directory exists and list do not show is there all the same. Asked only when exists shows the
  // parent; what the mkdir or the file's create made is removed again; false when a call raised
  // anything else.
  static bool mkdirRefusedAsThere(FileSystemInterface& fileSystem, const std::string& name);
  // Whether list shows name as an entry of that kind, unjudged; none when list raised.
  static std::optional<bool> listShows(FileSystemInterface& fileSystem, const std::string& name,
                                       CF::FileSystem::FileType kind);
  // Whether name, which a look through exists did not show before a step that makes it, is there
  // all the same as list shows it (of that kind): the step then is not made. A miss below a mount
  // another client took away and brought back is put to the MountAwayCheck, which says so. A look
  // that failed (refused, or unanswered) missed nothing: a mount gone would have had it answered
  // false, so it is not put to the check, and the line says how the look failed.
  enum class Look { Answered, Refused, Unanswered };
  bool shownByList(FileSystemInterface& fileSystem, const std::string& name,
                   CF::FileSystem::FileType kind, Look look, CResultsString& results);
  // What a look of the station's own at a file gives: its sizeOf and the octets read back.
  struct HeldOctets {
    CORBA::ULongLong sizeOf = 0;
    CORBA::ULongLong readBack = 0;
    CF::OctetSequence octets;
    // Read again, every octet but the first at another place in the answers than the first time,
    // the file answered (readAgain), and answered the same octets (octetsAgree).
    bool readAgain = false;
    bool octetsAgree = false;
    // What the reads again answered, from the file's second octet to its end.
    CF::OctetSequence again;
  };
  // The look, unjudged, read in reads of expected + 1 octets until the file answers nothing more
  // (64 reads at most), then again from its second octet to the one before its last, then its last
  // octet (the read asking one more, and reaching one past expected octets too); none when the file could not be opened or a call raised (a
  // refused read again only leaves octetsAgree false).
  static std::optional<HeldOctets> lookAtHeld(FileSystemInterface& fileSystem,
                                              const std::string& fileName, CORBA::ULong expected);
  // What the writes to a closed file stored, judged by what the file holds: a File of its own,
  // opened read-only, asked its sizeOf() and read back whole, against the size the writes were to
  // give it (expected). OE0516 (of the type given) PASSED when the file holds expected; FAILED after
  // an ERR line when sizeOf and the read-back agree on another number of octets. held: that number,
  // or expected when the two disagree or the file cannot be looked at (the writes are then judged
  // by their answers: PASSED). The checks that read the file back judge what it holds, not what
  // was written. 0, the File family's kWriteFailed, or kTransient when the look went unanswered
  // (no verdict).
  uint32_t judgeWrite(FileSystemInterface& fileSystem, const std::string& fileName,
                      CORBA::ULong expected, CORBA::ULong& held, CLogMsg::EReqType type,
                      CResultsString& results);
  // What the reads of a judged write's file may be compared with.
  enum class ReadBack {
    written,      // the octets written, or fewer or more of them
    otherOctets,  // other octets than were written: a read has nothing of the station's own there
    disagreeing,  // reads of the same octets from different places answered them differently
  };
  // judgeWrite of data written whole to an empty file, its octets compared too: FAILED as well
  // when the file holds others, as reads of them from different places agree. An octet that only
  // a read from the file's start shows (its first) judges neither write nor read when it alone
  // differs: a WRN says so. data becomes what the reads answer when they show other octets than
  // were written (cut to the file's size when only that is told), for the checks after it to judge
  // the radio against; readBack, when given, says which of these the look found.
  uint32_t judgeWrite(FileSystemInterface& fileSystem, const std::string& fileName,
                      CF::OctetSequence& data, CLogMsg::EReqType type, CResultsString& results,
                      ReadBack* readBack = nullptr);
  uint32_t closeFile(FileSystemInterface& fileSystem, FileInterface& file, bool& openFlag,
                     CResultsString& results, bool report);
  // Their verdict (OE0538) is on the exists() call alone; a wrong answer is the step's code.
  uint32_t verifyFileExists(FileSystemInterface& fileSystem, const std::string& fileName,
                            CResultsString& results, bool report);
  uint32_t verifyFileRemoved(FileSystemInterface& fileSystem, const std::string& fileName,
                             CResultsString& results, bool report);
  uint32_t verifyDirectoryExists(FileSystemInterface& fileSystem, const std::string& directoryName,
                                 CResultsString& results, bool report);
  uint32_t verifyDirectoryRemoved(FileSystemInterface& fileSystem, const std::string& directoryName,
                                  CResultsString& results, bool report);
  // Whether name is there, as exists answers: a look before a step, for which either answer is
  // right, so a "no" writes no error. 0, or the step's code when the call failed.
  uint32_t lookFor(FileSystemInterface& fileSystem, const std::string& name, bool& found,
                   CResultsString& results, bool report);
  // The look before a step that needs a directory there: what exists shows is looked at again
  // through list, and a directory list shows gone is not there (exists failing, OE0538).
  uint32_t lookForDirectory(FileSystemInterface& fileSystem, const std::string& name, bool& found,
                            CResultsString& results, bool report);
  uint32_t removeFile(FileSystemInterface& fileSystem, const std::string& fileName, bool& fileFlag,
                      CResultsString& results, bool report);
  // copy() as the file system answers it, its refusal checked as a step's (MountAwayCheck); the
  // caller writes its lines and verdicts. destinationAbsent: the caller saw nothing at
  // destination before the copy.
  uint32_t copyFile(FileSystemInterface& fileSystem, const std::string& source,
                    const std::string& destination, bool destinationAbsent,
                    CResultsString& results);
  uint32_t removeDirectory(FileSystemInterface& fileSystem, const std::string& directoryName,
                           bool& directoryFlag, CResultsString& results, bool report);
  // Below a FileManager's mount point that another client unmounts and mounts again, one call may
  // reach the file system owning the path: a look answers that the name is not there, a create or
  // mkdir is refused (its parent is not there), a remove, an open or a copy is refused (its file
  // is not there). What a step met that way, for the check to tell.
  enum class Miss {
    file,
    directory,
    createRefused,
    mkdirRefused,
    removeRefused,
    openRefused,
    copyRefused
  };
  // Whether the mount went and came back while the call was made; again, for a refusal, makes the
  // call once more (unchecked, unreported) and tells whether it did its work. Asked once
  // for each such answer of a call made through the file system it is set for; when it answers
  // true the step goes on as if the call had found or made what it asked for.
  using MountAwayCheck = std::function<bool(const std::string& name, Miss miss,
                                            const std::function<bool()>& again,
                                            CResultsString& results)>;
  // The check set for its lifetime, for calls below mountPoint. Without one every answer is judged
  // as it came.
  class MountAwayWatch {
   public:
    MountAwayWatch(FileUtility& utility, const FileSystemInterface& through,
                   const std::string& mountPoint, MountAwayCheck check)
        : utility_(utility) {
      utility_.awayThrough_ = &through;
      utility_.awayMountPoint_ = mountPoint;
      utility_.awayCheck_ = std::move(check);
    }
    ~MountAwayWatch() {
      utility_.awayThrough_ = nullptr;
      utility_.awayMountPoint_.clear();
      utility_.awayCheck_ = nullptr;
    }
    MountAwayWatch(const MountAwayWatch&) = delete;
    MountAwayWatch& operator=(const MountAwayWatch&) = delete;

   private:
    FileUtility& utility_;
  };

  // A close or a remove asked again after one that may have run (unanswered, refused after it ran,
  // or a removal exists could not confirm): the first may have done its work, so the second's
  // refusal ("already closed", "no such file") is no answer to judge. closeFile and removeFile
  // note their own; a test that removes a file itself notes it here.
  void noteRemovalMayHaveRun(const std::string& fileName) { removalsMayHaveRun_.insert(fileName); }

  // Closes a File the radio handed out that the test will not use: the radio must not be left
  // holding it open. Whatever the close answers is not judged.
  static void closeQuietly(CF::File_ptr file);

  // A requirement's verdict on a call: PASSED for 0, FAILED otherwise, and none when a call made
  // since watch began went unanswered (the radio no longer answers). A removal whose confirmation
  // exists answered with an exception gives none either, and fails exists (OE0538).
  // A call that reached a file system or File of the station's own only (no call of the watch
  // went to the radio) gives no verdict: its answer says nothing of the radio.
  static void reportCall(CLogMsg::EReqType type, const char* requirement, uint32_t code,
                         const CommunicationWatch& watch, CResultsString& results);
  // The verdict, unless no call of the watch reached the radio.
  static void reportOfRadio(CResultsString& results, const char* requirement,
                            const CallJudgement::Verdict& verdict, const CommunicationWatch& watch,
                            CLogMsg::EReqType type = CLogMsg::SECONDARY_REQUIREMENT);
  // reportCall for remove and rmdir, whose unconfirmed removals are said once a run: a file
  // system whose exists cannot confirm one removal cannot confirm the next.
  void reportRemoval(const char* requirement, uint32_t code, const CommunicationWatch& watch,
                     CResultsString& results);
  // exists answered for name what list contradicts: exists fails (OE0538, on existsCall) after an
  // ERR line when report, else a WRN line says so.
  static void existsAnsweredWrongly(const std::string& name, bool answered,
                                    const VerdictBasis& existsCall, const CommunicationWatch& watch,
                                    bool report, CResultsString& results);
  // A removal the file system's list showed done while exists still answered its target there
  // (FileSystemInterface::removalExistsDenied) fails exists (OE0538) on the exists calls of the
  // removal's watch.
  static void failExistsIfDenied(const FileSystemInterface& fileSystem,
                                 const CommunicationWatch& watch, CResultsString& results);
  // PiloCommon::checkExpectedStatus for a call that must raise: 0 when it raised the expected
  // exception, else the check's code. When the call went unanswered, or the radio's answer was
  // refused on receipt (its kind unknown), judged is false and the call's own code comes back: no
  // verdict may be given on the exception's kind then, and a refused answer fails the requirement
  // on its errorNumber (errorNumberRefused). watch began before the call.
  static uint32_t checkExpectedException(uint32_t expected, uint32_t received,
                                         const CommunicationWatch& watch, bool& judged,
                                         CResultsString& results);

  // What an earlier, aborted run of a test left at the names it makes its files and directories
  // at, removed before the test makes anything: each name goes with all it holds, without asking
  // exists, unless list answers that nothing is there. Only tried, and nothing judged. A line says
  // what was removed; a WRN line names what list still shows after the radio answered every call
  // of its removal: those names come back, for the step that makes one to judge nothing.
  static std::vector<std::string> clearLeftovers(FileSystemInterface& fileSystem,
                                                 const std::vector<std::string>& names,
                                                 CResultsString& results);
  // A test's working directory made afresh: what an earlier run left of it cleared, then made
  // (makeDirectory, report). A leftover the clearing could not remove leaves the mkdir that meets
  // it unjudged: kDirectoryStillExists after an ERR line, the test cannot start there.
  uint32_t makeWorkingDirectory(FileSystemInterface& fileSystem, const std::string& directory,
                                bool& directoryFlag, CResultsString& results, bool report);
  // makeWorkingDirectory, then verifyDirectoryExists, both reported. A directory exists finds
  // missing after mkdir returned, as list bears out, is mkdir's failure (OE0560 FAILED on those
  // calls, not PASSED): the flag is cleared, as there is nothing for rmdir to remove.
  uint32_t makeVerifiedWorkingDirectory(FileSystemInterface& fileSystem,
                                        const std::string& directory, bool& directoryFlag,
                                        CResultsString& results);
  // The same for a directory made by makeDirectory alone, with no clearing before it.
  uint32_t makeVerifiedDirectory(FileSystemInterface& fileSystem, const std::string& directory,
                                 bool& directoryFlag, CResultsString& results);
  // Removes the file or the directory at name with everything below it, by name: the entries list
  // shows below it (a file system mounted there is never entered), then rmdir, then remove.
  // Nothing is judged and no line written; an unanswered call ends the removal. True when
  // something was removed.
  static bool removeTree(FileSystemInterface& fileSystem, const std::string& name);
  // What a test's steps left in its working directory, removed by the directory's name at the
  // end of the test as removeTree removes it, unless a call of the clean-up (begun with cleanUp)
  // went unanswered: a warning then names the directory, and the radio is asked nothing more. A
  // warning also names it when list still shows it after a removal the radio refused, and names
  // the refusal when one of its calls was refused, whatever list shows after. True when something
  // was removed.
  static bool removeWhatIsLeft(FileSystemInterface& fileSystem, const std::string& directory,
                               const CommunicationWatch& cleanUp, CResultsString& results);
  // What a call that did not return normally (refused after it ran, or left unanswered by a radio
  // that may be only slow), or one whose work exists did not show, may have made at name all the
  // same, removed by its name as removeTree removes it, unjudged; a line says it went, and a WRN
  // names it when it may stay (the look or the removal unanswered, or the removal refused).
  static void removeIfMade(FileSystemInterface& fileSystem, const std::string& name,
                           CResultsString& results);
  // Whether list may show something at name: false only when list answers that nothing is there,
  // made as removeTree makes its calls. Nothing is judged.
  static bool mayHold(FileSystemInterface& fileSystem, const std::string& name);
  // The directory by rmdir alone, made as removeTree makes its calls: it goes only when it holds
  // nothing. A call of it refused with a system exception or left unanswered is named in a WRN.
  static bool removeEmptyDirectory(FileSystemInterface& fileSystem, const std::string& name,
                                   CResultsString& results);

 private:
  // mkdir as the caller makes it, then verifyDirectoryExists: makeVerifiedWorkingDirectory's
  // judgement.
  uint32_t verifiedMkdir(FileSystemInterface& fileSystem, const std::string& directory,
                         bool& directoryFlag, CResultsString& results,
                         const std::function<uint32_t()>& mkdir);
  // lookFor, and lookForDirectory when directory is true.
  uint32_t look(FileSystemInterface& fileSystem, const std::string& name, bool& found,
                CResultsString& results, bool report, bool directory);
  std::set<const FileInterface*> closesUnanswered_;
  bool existsJudged_ = false;
  std::set<std::string> removalsMayHaveRun_;

  enum class Expect { present, absent };
  struct ExistsCheck {
    const char* verifyLine;   // INF, before the name
    const char* failedCall;   // ERR, before the name
    const char* wrongAnswer;  // ERR, before the name
    const char* wrongAnswerEnd;
    uint32_t wrongAnswerCode;
    CF::FileSystem::FileType kind;  // of what is looked for
  };
  static void sayUnconfirmed(const char* requirement, const CommunicationWatch& watch,
                             CResultsString& results);
  // The step's check is of the operation before it (a mkdir, a remove), not of exists: an answer
  // of exists that says the step did not hold is first put to the MountAwayCheck (a miss of what
  // should be there), then looked at again through list (and, for a directory that should be
  // there and list leaves out, through a second mkdir refused with CF_EEXIST), and when that shows
  // the step held, exists' own requirement (OE0538) fails and the step holds (unless
  // judgeExistsItself).
  uint32_t verifyExistence(FileSystemInterface& fileSystem, const std::string& name,
                           const ExistsCheck& check, Expect expect, CResultsString& results,
                           bool report);

  // judgeWrite's judgement; written: what the writes were given, when the caller knows it. look:
  // what the look at the file gave; firstOctetUntold: only the first octet differs from what was
  // written, which no read from another place shows (no verdict).
  uint32_t judgeStored(FileSystemInterface& fileSystem, const std::string& fileName,
                       CORBA::ULong expected, const CF::OctetSequence* written,
                       std::optional<HeldOctets>& look, CLogMsg::EReqType type,
                       CResultsString& results, bool& firstOctetUntold);
  // Whether the file, read again from its second octet to the one before its last and then its
  // last, answers first's octets after the first; none when the seek or a read was refused.
  // Raises what an unanswered call raised.
  static std::optional<bool> otherReadsAgree(CF::File_ptr file, const CF::OctetSequence& first);

  // Whether a check is set for calls through fileSystem (and not running itself).
  bool checksAway(const FileSystemInterface& fileSystem) const {
    return awayCheck_ && &fileSystem == awayThrough_ && !checkingAway_;
  }
  // What exists answers for name through fileSystem, unjudged; none when it raised (an unanswered
  // look is counted as the caller's). A call made again is taken as done only when its work shows.
  static std::optional<bool> quietLook(FileSystemInterface& fileSystem, const std::string& name);
  static bool shownThere(FileSystemInterface& fileSystem, const std::string& name) {
    return quietLook(fileSystem, name) == true;
  }
  // Whether the File's fileName names fileName's file, unjudged: the file opened. A File names its
  // file by the path asked, or by its path on the file system mounted at the check's mount point.
  bool openedAs(FileInterface& file, const std::string& fileName) const;
  // Whether list shows destination as a file of source's size, unjudged: a copy made.
  static bool copyShown(FileSystemInterface& fileSystem, const std::string& source,
                        const std::string& destination);
  // Whether the mount went and came back: 0 then (a refusal made good by again), else code.
  uint32_t unlessMountAway(const FileSystemInterface& fileSystem, const std::string& name,
                           Miss miss, const std::function<bool()>& again, uint32_t code,
                           CResultsString& results);

  std::set<std::string> unconfirmedSaid_;
  // The writes that returned since the last judgeWrite: what it judges.
  VerdictBasis writes_;
  const FileSystemInterface* awayThrough_ = nullptr;
  std::string awayMountPoint_;
  MountAwayCheck awayCheck_;
  // The check's own calls again are never checked.
  bool checkingAway_ = false;
};
