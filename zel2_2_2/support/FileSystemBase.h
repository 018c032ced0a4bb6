#pragma once
// The base of the CF::FileSystem tests and of the FileManager tests' base: the file tests' tool
// kit and the procedures several FileSystem and FileManager tests share. Each procedure writes its
// lines, gives its verdicts, returns a FileSystem family code and undoes what it made.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "CF.hh"
#include "CResultsString.h"
#include "support/FileParameterTest.h"
#include "Utils/CallJudgement.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/RequirementVerdict.h"

class FileInterface;
class FileManagerInterface;
class FileSystemInterface;

class FileSystemBase : public FileParameterTest {
 public:
  // The file the copy onto an existing, different file uses.
  static constexpr const char* kCopyFileName = "/kivo_file_734";

  // The error number an InvalidFileName or FileException carried, against the expected one: 0
  // (a valid other number only warns), or 0x110033 / 0x110035 for one that is not set or not a
  // CF error number. returned is reset to CF_NOTSET.
  static uint32_t verifyInvalidFileNameErrorNumber(CF::ErrorNumberType expected,
                                                   CF::ErrorNumberType& returned,
                                                   CResultsString& results);
  static uint32_t verifyFileExceptionErrorNumber(CF::ErrorNumberType expected,
                                                 CF::ErrorNumberType& returned,
                                                 CResultsString& results);

  // open: a file opened read-write takes the test data, opened read-only reads it back and refuses
  // a write. Works in pathPrefix/kivo_testDirectory when usePrefix is set and pathPrefix is
  // neither empty nor "/", else in /kivo_testDirectory; judges OE0552, OE0555 (with OE0513),
  // OE0556, OE0737 and OE0761.
  uint32_t openTest(FileSystemInterface& fileSystem, const std::string& pathPrefix, bool usePrefix,
                    CResultsString& results);

  // Whether every call of the test so far was answered: a check whose call, or an earlier one,
  // met a communication failure (COMM_FAILURE, TRANSIENT, TIMEOUT, NO_RESPONSE) judges nothing.
  bool answers(CResultsString& results) const { return answered(watch_, results); }
  // What the calls of the test so far raised.
  const CommunicationWatch& watch() const { return watch_; }
  // The same since the watch began; an ERR line when not.
  static bool answered(const CommunicationWatch& watch, CResultsString& results);

  // What a call that has to raise one exception did.
  enum class ExpectedException {
    raised,      // the exception expected
    notRaised,   // a normal return or anything else, judged
    unanswered,  // the file system stopped answering: nothing is judged
    // our ORB refused the answer (an errorNumber beyond its type): the requirement on the error
    // number fails, the exception's kind is unknown
    valueRefused,
  };
  // Judges the status of a call that has to raise the exception `expected` names. checkCode:
  // PiloCommon::checkExpectedStatus's code, or the call's own status when unanswered. callWatch,
  // begun right before the call, tells an answer refused on receipt; without it such an answer is
  // judged as another exception.
  ExpectedException checkExpectedException(uint32_t expected, uint32_t status, uint32_t& checkCode,
                                           CResultsString& results,
                                           const CommunicationWatch* callWatch = nullptr) const;

  // Whether the FileManager takes the mount point off a path before it hands the path to the file
  // system mounted there, tried on its mounts in turn until one does not pass ("/", empty mount
  // points and the station's own file systems are passed over). verdict: PASSED, FAILED or
  // UNTESTED (as CLogMsg::EReqStatus) for the mounts tried; the caller's value when none was.
  // basis: the calls of the mounts that count, the creates and the looks below the mount points.
  uint32_t checkMountName(FileManagerInterface& fileManager, int& verdict, VerdictBasis& basis,
                          CResultsString& results);

  // Copying fileName over itself raises InvalidFileName (OE0735): 0, or 0x11000B.
  uint32_t VerifyCopyException(FileSystemInterface& fileSystem, const std::string& fileName,
                               CResultsString& results);
  // The file holds exactly the expected octets, as a read shows; a mismatch fails the requirement
  // the copy is judged by and clears contentMatches, unless the copy's source, read alike, answers
  // the same octets (the reads' fault, not the copy's); it is cleared too when the file could not
  // be read, and stays set when only the close after the read failed. The size sizeOf answers is
  // judged against what the read gave, under sizeOf's own requirement (OE0520, secondary). basis:
  // the copy's calls, to which the read's are added; the requirement's verdict rests on them.
  // Whether a read of one octet from size on, the pointer set there, answers nothing: the open file
  // ends at size. Unjudged; false when a call raised.
  static bool endsAt(FileInterface& file, CORBA::ULong size, CResultsString& results);
  uint32_t compareSizeAndContent(FileSystemInterface& fileSystem, const std::string& fileName,
                                 const std::string& source, const CF::OctetSequence& expected,
                                 const char* requirement,
                                 bool& contentMatches, VerdictBasis& basis,
                                 CResultsString& results);
  // A file of test data copied onto an existing empty file of the same name in another directory
  // replaces it (OE0734 alone: a copy that cannot be read back tells nothing of it). Both files
  // are removed by name, and a directory it had to make. keptFile, when given, is set when a file
  // may stay in the directories (its removal refused, its create unanswered).
  uint32_t VerifyFileSystemCopyUnidenticalfiles(FileSystemInterface& fileSystem,
                                                const std::string& sourceDirectory,
                                                const std::string& destinationDirectory,
                                                CResultsString& results,
                                                bool* keptFile = nullptr);

 protected:
  using Body = std::function<uint32_t(const std::string& identifier, const std::string& mountPoint,
                                      CResultsString& results)>;
  // The common start of a FileSystem test: identifier and mountPoint read, the end of the list
  // checked, then the body with both.
  uint32_t runWithFileSystemParameters(char* params, CResultsString& results, const Body& body);

  // Gathers the primary verdicts of the procedures, each for the item (a mount point) they were
  // given for, instead of reporting them at once: a test that runs them once per item then reports
  // each requirement once (reportGathered). For one item the strongest verdict wins, whatever the
  // order: FAILED, then none, then PASSED. Off: report at once; what was gathered is dropped.
  void gatherVerdicts(bool on) {
    gathering_ = on;
    gathered_.clear();
  }
  void gatherFor(const std::string& item) { item_ = item; }
  // Every verdict gathered for the item dropped, as if it had never been judged.
  void forgetGathered(const std::string& item);
  // FAILED when an item failed, else none when an item had none, else PASSED when one passed;
  // resting on the calls of every item's checks.
  void reportGathered(const char* requirement, CResultsString& results) const;
  // Whether the file system is one of the station's own (a test's, left mounted on the radio). One
  // that cannot tell is taken as the radio's, with a warning in results when given.
  static bool isStationFileSystem(CF::FileSystem_ptr fileSystem, const std::string& mountPoint,
                                  CResultsString* results = nullptr);

  // What a look at the FileManager's mounts takes when they cannot be read: a check of another
  // client's mount takes it as still listed, a clean-up that asked it to go takes it as gone.
  enum class UnreadMounts { listed, gone };
  // Whether the FileManager still lists the file system at the mount point (FileManagerInterface::
  // lists; a nil mounted: any file system there). A getMounts that fails writes a warning naming
  // the mount point and gives what unread says. Another client may unmount what it mounted while a
  // check runs, and mount it again before the check ends: with levelsMissing (levelsMissingBelow
  // before the check), a mount listed again whose owning file system now holds one of those levels
  // went meanwhile, the check's mkdir having made the level there.
  static bool stillMounted(FileManagerInterface& fileManager, const std::string& mountPoint,
                           CF::FileSystem_ptr mounted, UnreadMounts unread,
                           CResultsString& results,
                           const std::vector<std::string>* levelsMissing = nullptr);
  // The levels of the mount point, deepest first, that the file system owning its path without the
  // mount does not hold: once another client unmounts it, a step's mkdir (which makes every missing
  // parent) makes them there. A level that file system cannot be asked about is taken as held.
  static std::vector<std::string> levelsMissingBelow(const CF::FileManager::MountSequence& mounts,
                                                     const std::string& mountPoint,
                                                     CResultsString& results);
  // What a step made below the mount point while the mount was gone, removed from the file system
  // owning the path (found in mounts) by the highest of levelsMissing with all it holds: that level
  // was not there before the step. Asked of that file system itself, as the FileManager may hand
  // the path to the mount again. Nothing is judged; a line says what went, or what may stay.
  static void removeMadeWhileGone(const CF::FileManager::MountSequence& mounts,
                                  const std::string& mountPoint,
                                  const std::vector<std::string>& levelsMissing,
                                  CResultsString& results);

  // Another client may unmount its mount and mount it again while a check runs below it: a call
  // that came meanwhile reached the file system owning the path. A sign of it: the file system
  // mounted at mountPoint (mounted) holds directory, which the FileManager did not find or could
  // not make a file in, and the FileManager finds it when asked again. Nothing is judged; an
  // unanswered look is counted as the check's. The caller confirms and says so (cameBackWarning).
  static bool wentAndCameBack(FileManagerInterface& fileManager, const std::string& mountPoint,
                              CF::FileSystem_ptr mounted, const std::string& directory,
                              CResultsString& results);
  // name: what the call missed or was refused; held: what the mounted file system holds of it.
  static void cameBackWarning(const std::string& name, const std::string& held,
                              FileUtility::Miss miss, const std::string& mountPoint,
                              CResultsString& results);
  // What a call through the FileManager below mountPoint missed (FileUtility::MountAwayCheck),
  // confirmed as the mount's going and coming back, and then said: a file or directory the
  // FileManager did not find is held by the mounted file system and found when asked again; a
  // refused create or mkdir is made when asked again, in a directory wentAndCameBack finds; a
  // refused remove or copy is made when asked again, of a file wentAndCameBack finds. A mkdir
  // refused for a directory that is there came after a look that missed it: the directory found
  // as a missed one is, and made again once removed, confirms it.
  static bool cameBackFor(FileManagerInterface& fileManager, const std::string& mountPoint,
                          CF::FileSystem_ptr mounted, const std::string& name,
                          FileUtility::Miss miss, const std::function<bool()>& again,
                          CResultsString& results);

  // A verdict kept as a status (PASSED, FAILED, anything else none), resting on basis.
  static CallJudgement::Verdict statusVerdict(int status, const VerdictBasis& basis);
  // A primary verdict, reported or gathered.
  void reportPrimary(const char* requirement, const CallJudgement::Verdict& verdict,
                     CResultsString& results);
  // Whether a check of the item being gathered gave requirement a verdict, PASSED or FAILED.
  bool judgedForItem(const char* requirement) const;
  // A primary verdict on a call: PASSED for 0, FAILED otherwise, none (untested when gathered)
  // when a call of the test went unanswered; resting on the calls the watch saw.
  void reportPrimaryCall(const char* requirement, uint32_t code, const CommunicationWatch& watch,
                         CResultsString& results);

 private:
  // Whether a failed call cannot be judged: a call of the test was left unanswered.
  bool lost(uint32_t code, CResultsString& results) const;

  struct OpenStates;
  struct MountNameCheck;
  uint32_t openTestSteps(FileSystemInterface& fileSystem, FileInterface& file,
                         const std::string& directory, const std::string& fileName,
                         FileUtility::StepFlags& flags, OpenStates& states,
                         CResultsString& results);
  uint32_t prepareOpenTest(FileSystemInterface& fileSystem, FileInterface& file,
                           const std::string& directory, const std::string& fileName,
                           FileUtility::StepFlags& flags, CResultsString& results);
  // cameBack: the mount went and came back while the check ran (wentAndCameBack).
  uint32_t checkMountName(FileManagerInterface& fileManager, const std::string& mountPoint,
                          CF::FileSystem_ptr mounted, int& verdict, VerdictBasis& basis,
                          bool& cameBack, CResultsString& results,
                          const CF::FileManager::MountSequence* mounts = nullptr,
                          std::string* heldAt = nullptr);
  // The mount point of the first other mount listed whose file system holds path, unjudged; empty
  // when none does or none answered.
  static std::string listedHolder(const CF::FileManager::MountSequence& mounts,
                                  CF::FileSystem_ptr mounted, const std::string& path);
  // What checkMountName made, removed by its name when made says it is there; report: give the
  // removal's verdict. Whether the removal step itself took it (or nothing was made).
  bool removeMade(FileManagerInterface& fileManager, const std::string& path, bool& made,
                  bool directory, bool report, CResultsString& results);
  // Each level of each mount point, as an empty directory below the root of the file system
  // mounted there.
  static void removeMountPointLevels(const CF::FileManager::MountSequence& mounts,
                                     CResultsString& results);
  // made: whether the source and the destination were made; createUnanswered: a create went
  // unanswered, and may have made its file.
  uint32_t copyOntoExisting(FileSystemInterface& fileSystem, const std::string& source,
                            const std::string& destination, bool (&made)[2],
                            bool& createUnanswered, CResultsString& results);

  bool gathering_ = false;
  // Per requirement, per item.
  std::map<std::string, std::map<std::string, RequirementVerdict>> gathered_;
  std::string item_;
  // A test is made and run on one thread: the watch sees every call it makes.
  const CommunicationWatch watch_;
};
