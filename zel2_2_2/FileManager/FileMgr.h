#pragma once
// The base of the FileManager tests. The FileManager under test is the domain's ("Empty Param") or
// a device manager's fileSys narrowed to a FileManager. Many tests mount a file system of the
// station's own on it (a Kivo_FileSystem_i over KIVO_FS_DIRECTORY), to see what the FileManager
// hands a mounted file system and to make that file system fail in a chosen way; the radio then
// calls the servant back on the ORB's thread while the test waits in its FileManager call.
//
// What a test mounts it unmounts on every path, and the servant goes with its handle.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "CF.hh"
#include "CResultsString.h"
#include "wrappers/FileManagerInterface.h"
#include "support/FileSystemBase.h"
#include "KivoFileSystem.hh"
#include "idl/Kivo_FileSystem_i.h"
#include "idl/StationServant.h"

class FileMgr : public FileSystemBase {
 public:
  FileMgr();
  ~FileMgr() override;

 protected:
  using Servant = station::Active<Kivo_FileSystem_i>;

  // The mount point of the station's file system in the FileManager tests.
  static constexpr const char* kMountPoint = "/kivo_mountPoint";
  // The message the station's file system puts into every InvalidFileName it raises.
  static constexpr const char* kKivoInvalidFileNameMessage =
      "The input caused the Kivo FileSystem to issue an InvalidFileName exception.";

  // The one parameter of a FileManager test: 0, the getter's code after missingMessage at ERR, or
  // 0x1000B after extraMessage at ERR (null: the code's text).
  uint32_t readIdentifier(char* params, std::string& identifier, const char* missingMessage,
                          const char* extraMessage, CResultsString& results);

  using IdentifierSteps =
      std::function<uint32_t(const std::string& identifier, CResultsString& results)>;
  // A whole test on its one parameter: the steps on the identifier read, or the parameter's code
  // (missing and extra as readIdentifier takes them); between the test's traces when it names
  // them ("FileManagerCopy::RunTest" in its sourceFile).
  uint32_t runOnIdentifier(char* params, const char* missing, const char* extra,
                           const IdentifierSteps& steps, CResultsString& results,
                           const char* traceName = nullptr, const char* sourceFile = nullptr);

  // Initialises fileManager on the FileManager under test: 0, the lookup's code, or 0x20008.
  uint32_t getFileManager(const std::string& identifier, CResultsString& results);
  // The same after the line most FileManager tests begin with.
  uint32_t obtainFileManager(const std::string& identifier, CResultsString& results);

  // A new station file system in servant, its reference in fileSystem, mounted at mountPoint; a
  // mount found there is unmounted and the mount tried once more. 0x20066 when the servant cannot
  // be made (KIVO_FS_DIRECTORY unset or unusable), or the mount's code.
  uint32_t mountKivoFileSystem(const std::string& mountPoint, Servant& servant,
                               CResultsString& results, CF::FileSystem_var& fileSystem);
  // The mount at mountPoint taken back, when a mount of it went unanswered or was refused after it
  // may have been made; what cannot be taken back is named in a WRN line. Nothing is judged.
  void takeBackMount(const std::string& mountPoint, CResultsString& results);
  // Unmounts mountPoint (secondary requirement SCA578), again while the FileManager still lists
  // it, and ends the servant when one is given. The unmount is judged against the mounts listed
  // right before and after it (MountLook): NonExistentMount for a mount gone by then is right, and
  // judges nothing. 0, 0x20052 when an unmount failed, or 0x20054 when the mount stays listed.
  uint32_t unmountKivoFileSystem(const std::string& mountPoint, Servant* servant,
                                 CResultsString& results);
  // The station's file system mounted at kMountPoint and set to the mode (modeName for the line
  // before); a mode that cannot be set writes its line, and the caller still unmounts.
  uint32_t mountInMode(KivoFileSystem::EFSOperationMode mode, const char* modeName,
                       Servant& servant, CF::FileSystem_var& fileSystem, bool& mounted,
                       CResultsString& results);
  // Sets the servant's FS_OPERATION_MODE by a call on the servant itself.
  uint32_t setKivoFileSystemMode(KivoFileSystem::EFSOperationMode mode, Servant& servant,
                                 CResultsString& results);
  // A call counter of the servant, read from the servant itself; the servant answers counters only
  // outside its normal modes. A counter that is no unsigned long is 0x2006D.
  uint32_t queryKivoFileSystemCounter(const std::string& counterName, Servant& servant,
                                      CORBA::ULong& count, CResultsString& results);
  // 0 when the counter now holds base + increment, else 0x2006D.
  uint32_t checkKivoFileSystemCounter(const std::string& counterName, CORBA::ULong base,
                                      CORBA::ULong increment, Servant& servant,
                                      CResultsString& results);
  // The first mount listed at mountPoint holds fileSystem: 0, the getMounts code, or 0x2001D.
  uint32_t verifymountKivoFS(const std::string& mountPoint, CF::FileSystem_var& fileSystem,
                             CResultsString& results,
                             bool* otherFileSystem = nullptr);

  // A test that runs an operation of the FileManager below each of its mount points.
  struct EveryMountTest {
    const char* stepName;  // for the traces
    const char* label;     // INF, before each mount's name
    // Judged on each mount by its step's verdict, in the order they are reported.
    std::vector<const char*> mountRequirements;
    // Every requirement the steps judge besides, in the order they are reported.
    std::vector<const char*> stepRequirements;
    bool gettingLine;  // INF "Getting FileManager." first
    bool listMounts;   // INF "MountName # : " for every mount
    // The step on one mount, given its path prefix ("" for the root) and mount point. It sets the
    // mount's verdict; a failing code turns a PASSED into FAILED, and UNTESTED stays.
    std::function<uint32_t(const std::string& prefix, const std::string& mountPoint,
                           CLogMsg::EReqStatus& verdict, CResultsString& results)>
        performTest;
    // The verdict the step set stands whatever code it returns: its later checks judge
    // requirements of their own, and their failure is not the mount's.
    bool verdictStands = false;
  };
  // Locates the FileManager, runs the step on each of its mounts (an unnamed one and the station's
  // own file systems passed over), reports each requirement once for all the mounts (FAILED when
  // one failed) and, when every mount passed, whether the FileManager takes the mount point off
  // the paths it hands on (OE0583). The first failing code.
  uint32_t runOnEveryMount(const std::string& identifier, const EveryMountTest& test,
                           CResultsString& results);
  // A step that names the calls its mount's verdict judged: those the watch saw. Without them the
  // mount's requirements rest on every call of the step.
  void judgedInStep(const CommunicationWatch& watch) { stepJudged_.add(watch.calls()); }
  void judgedInStep(const VerdictBasis& calls) { stepJudged_.add(calls); }

  // Where prepareDirectory stopped.
  enum class Preparation { done, existsFailed, removalFailed, mkdirFailed, verifyFailed };
  // A test's directory made afresh through the FileManager: what an earlier run left of it
  // cleared, then removed with all it holds when exists finds it, then made (made is set) and
  // checked. The failing step's code; a leftover that cannot be removed stops at removalFailed
  // with kDirectoryStillExists, a failed precondition that leaves the test without a verdict.
  // mkdirCalls, when given, gets the calls of the mkdir and of the look after it.
  uint32_t prepareDirectory(const std::string& directory, bool& made, Preparation& stoppedAt,
                            CResultsString& results, VerdictBasis* mkdirCalls = nullptr);
  // A test tree removed by its name with all it holds, whatever exists or list say of it; nothing
  // is judged. Once a call of the clean-up (begun with cleanUp) went unanswered, the radio is asked
  // nothing more and a warning names the tree.
  void removeTestTree(const std::string& path, CResultsString& results,
                      const CommunicationWatch& cleanUp = CommunicationWatch());

  // One of the tests that mount the station's file system in FS_FILE_ERROR_MODE and make the
  // FileManager hand it an operation, which must come back as the file system's FileException.
  struct FileExceptionTest {
    const char* sourceFile;   // the test's own, for its traces
    const char* requirement;  // the operation's own
    // The operation on the FileManager below the mount point, its DBG line first; the error number
    // and message of a FileException copied out.
    std::function<uint32_t(CF::ErrorNumberType& errorNumber, std::string& message,
                           CResultsString& results)>
        call;
  };
  // The whole test: its parameter, traces and steps.
  uint32_t runFileExceptionTest(char* params, const FileExceptionTest& test,
                                CResultsString& results);

  // One of the tests that mount the station's file system in FS_INVALID_FILENAME_MODE and hand
  // the FileManager names holding each invalid character, and one that is not absolute.
  struct InvalidFileNameTest {
    const char* sourceFile;    // the test's own, for its traces; null: none
    const char* extraMessage;  // ERR, for a parameter too many
    const char* requirement;   // the operation's own
    uint32_t notRaised;        // the status of a name the operation did not refuse
    const char* pieces[2];     // the third and fourth pieces of the opening line
    bool directory;            // names are directory names
    bool withWildcards;        // the set holds '*' and '?'
    // The DBG line before the call for one invalid name (the mount point in front).
    std::function<std::string(const std::string& name)> callLine;
    // The operation with that name; the error number and message of an InvalidFileName copied
    // out, a File it handed back closed.
    std::function<uint32_t(const std::string& name, CF::ErrorNumberType& errorNumber,
                           std::string& message, CResultsString& results)>
        call;
    // The operation with a name that is not absolute, after its INF line.
    std::function<uint32_t(CF::ErrorNumberType& errorNumber, std::string& message,
                           CResultsString& results)>
        callNotAbsolute;
    const char* noneCaught;  // the summary line when every name was passed on
    bool listWildcards;      // the list test's patterns with a wildcard in a directory name
    // What a call with an invalid name makes on the radio when it returns instead of refusing,
    // by the name it was given (null: the operation makes nothing), and what the call with the
    // name that is not absolute makes then: each goes by its name after the call's verdict.
    std::function<std::vector<std::string>(const std::string& name)> makes = nullptr;
    std::vector<std::string> notAbsoluteMakes = {};
  };
  // The whole test: its parameter, traces and steps.
  uint32_t runInvalidFileNameTest(char* params, const InvalidFileNameTest& test,
                                  CResultsString& results);

  // Whether the FileManager lists the mount point: stillMounted on any file system there, taken
  // as gone when the mounts cannot be read. The listing is judged only where no client's doing
  // explains it: a mount point twice or a nil file system fails getMounts (OE0580, secondary).
  bool unmountedStillListed(const std::string& mountPoint, CResultsString& results);

  // The mounts the FileManager listed right before the running step of runOnEveryMount.
  const CF::FileManager::MountSequence& stepMounts() const { return stepMounts_.in(); }
  // Whether runOnEveryMount found the domain's mount table pairing every device manager's file
  // system with its mount point: the file systems it lists may be asked directly then.
  bool mountTableKnown() const { return mountTableKnown_; }

  // The FileManager under test; its FileSystemInterface part takes the file operations.
  FileManagerInterface fileManager;
  // The running status of the tests that keep it here.
  uint32_t status = 0;

 private:
  // Whether the mount at mountPoint (of the file system mounted) is gone after its step, or went
  // during it: a level of the mount point that was missing below it (levelsMissing, deepest
  // first) is now held by the file system owning the path. A FileManager that does not answer
  // getMounts leaves the step's verdicts as they are.
  bool wentDuringStep(const std::string& mountPoint, CF::FileSystem_ptr mounted,
                      const std::vector<std::string>& levelsMissing, CResultsString& results);
  uint32_t fileExceptionSteps(const std::string& identifier, const FileExceptionTest& test,
                              CResultsString& results);
  uint32_t invalidFileNameSteps(const std::string& identifier, const InvalidFileNameTest& test,
                                CResultsString& results);
  // The step's FileUtility::MountAwayCheck: what a call below the step's mount missed, taken as
  // the mount's going and coming back when cameBackFor confirms it; the step is then passed over
  // as a mount that went (no verdict). One mount point a run: a FileManager whose answers miss
  // below a second one as well is taken at its word.
  bool missedWhileMountAway(const std::string& name, FileUtility::Miss miss,
                            const std::function<bool()>& again, CResultsString& results);
  // What a call that should have been refused made, removed by the names it was given.
  void removeTaken(const std::vector<std::string>& names, CResultsString& results);

  // The mount the running step of runOnEveryMount is on, and whether the step found it away.
  std::string stepMountPoint_;
  CF::FileSystem_var stepFileSystem_;
  CF::FileManager::MountSequence_var stepMounts_ = new CF::FileManager::MountSequence;
  bool mountTableKnown_ = false;
  bool stepMountAway_ = false;
  // What judgedInStep named of the running step.
  VerdictBasis stepJudged_;
  // The calls of the running step that judge nothing of the FileManager: the clearing of what an
  // earlier run left and the removal of the test tree. A step that names no calls of its own is
  // judged by the others.
  VerdictBasis stepUnjudged_;
  // The one mount of the run passed over that way.
  std::string awayMountPoint_;
};
