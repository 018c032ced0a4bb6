/*
 * Holds a CF::FileManager, initialises the FileSystem base with the same object, and adds the
 * mount operations and the search of the mount table. A FileManager can be handed in or fetched
 * from the DomainManager; either way take() stores it. The operations are guarded by the stored
 * reference, while isInitialized() also needs the base to have been initialised. getMounts is the
 * one place that reads the table, and the lookups built on it share isMountPoint, so they accept a
 * mount point listed without its leading slash. Some of them also report a requirement verdict,
 * which is separate from the code they return.
 */
#include "wrappers/FileManagerInterface.h"

#include <cstring>

#include "wrappers/DomainManagerInterface.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "wrappers/FileManagerStatusTable.h"
#include "Utils/CallJudgement.h"
#include "Utils/ExceptionOuts.h"
#include "Utils/RemoteCall.h"
#include "Utils/ResultsPrintUtils.h"

namespace {

using Codes = FileManagerStatusTable;

// The initialisation is the FileManager's own (it holds the reference before its part is
// initialised, and its operations look at the reference, not the flag); its texts are kept here
// with the rest of the family's.
const WrapperFamily kFamily = {
    FileManagerStatusTable::family,
    RegisterFamily::first,
    {CLogMsg::DBG,
     "A FileManager object was previously initialized, a new FileManager will now be initialized "
     "using the argument input.\n"},
    {{CLogMsg::INF, "The FileManager input was a nil object. \n"}, {CLogMsg::INF, nullptr}},
    Codes::kNilFileManager,
    {CLogMsg::INF, "FileManager initialized successfully.\n"},
    Codes::kNilFileManager,
    {CLogMsg::INF, "The FileManager is a nil object. \n"},
    CLogMsg::DBG,
    {0, nullptr},
    {0, nullptr},
    OutParameters::reset,
};

const char* const kPartFailed = "Unable to initialize FileManager's FileSystem.\n";

// A null text means that the family has no line for the case, so not even the level is written.
void write(const LevelledLine& line, CResultsString& results) {
  if (line.text) results << line.level << line.text;
}

// Every operation asks the reference, not the flag, whether it may call.
RemoteCall callOn(const CF::FileManager_var& fileManager, CResultsString& results) {
  // The second argument is worked out at each call, so a reference taken or dropped in between
  // counts at once. After a failed base initialisation the operations can therefore still be
  // called, although isInitialized() says false.
  return RemoteCall(kFamily, !CORBA::is_nil(fileManager.in()), results);
}

// For exceptions reported by repository id alone. Nothing is copied out, so the error number and
// message of a caller are not written by these rows.
template <class E>
ExceptionRow threw(uint32_t code, const char* line) {
  return on<E>(code, [line](const E& raised, CResultsString& results) {
    results << line << raised._rep_id() << "\n";
  });
}

}  // namespace

// Starts with a nil reference and registers no rows; initializeInterface does that later.
FileManagerInterface::FileManagerInterface() = default;

// A constructor has no code to return, so the outcome shows in results and in isInitialized().
// Success is written at DBG level, where initializeInterface uses the family's INF.
FileManagerInterface::FileManagerInterface(CF::FileManager_ptr fileManager,
                                           CResultsString& results) {
  kFamily.codes.registerRows();
  if (CORBA::is_nil(fileManager))
    write(kFamily.nilObject[0], results);
  else
    take(fileManager, CLogMsg::DBG, results);
}

// The lines go to a local object that the caller never sees; isInitialized() is the way to learn
// whether this worked.
FileManagerInterface::FileManagerInterface(CF::FileManager_ptr fileManager) {
  kFamily.codes.registerRows();
  if (CORBA::is_nil(fileManager)) return;
  CResultsString results;
  take(fileManager, CLogMsg::DBG, results);
}

uint32_t FileManagerInterface::initializeInterface(CF::FileManager_ptr fileManager,
                                                   CResultsString& results) {
  kFamily.codes.registerRows();
  // The old reference is dropped before the new one is looked at. Initialising again with nil
  // therefore leaves the wrapper empty and returns kNilFileManager; it does not fall back to the
  // earlier FileManager.
  if (!CORBA::is_nil(fileManager_.in())) {
    write(kFamily.overwriting, results);
    fileManager_ = CF::FileManager::_nil();
    initialized_ = false;
  }
  if (CORBA::is_nil(fileManager)) {
    write(kFamily.nilObject[0], results);
    return kFamily.nilObjectCode;
  }
  return take(fileManager, kFamily.initialized.level, results);
}

// Expects a reference that is not nil, which its callers check first. The caller keeps its own
// reference, since both the member and the base receive duplicates.
uint32_t FileManagerInterface::take(CF::FileManager_ptr fileManager, CLogMsg::ELevel successLevel,
                                    CResultsString& results) {
  fileManager_ = CF::FileManager::_duplicate(fileManager);
  // If the base fails, its code is returned unchanged and initialized_ is not set, but
  // fileManager_ stays held.
  const uint32_t code =
      FileSystemInterface::initializeInterface(CF::FileSystem::_duplicate(fileManager), results);
  if (code != 0) {
    results << CLogMsg::INF << kPartFailed;
    return code;
  }
  initialized_ = true;
  write({successLevel, kFamily.initialized.text}, results);
  return 0;
}

// Finds the FileManager through the domain. A DomainManager that cannot be initialised gives
// kNotInitialized of the DomainManager's family, a failed read gives the code of fileMgr, and
// otherwise the code comes from initialising with what was found.
uint32_t FileManagerInterface::initializeInterface(CResultsString& results) {
  DomainManagerInterface domainManager;
  CF::FileManager_var found;
  uint32_t code = 0;
  // Stays NotMade if the DomainManager could not be initialised, so that the warning further down
  // does not blame the radio for a read that never took place.
  CallJudgement::Answer answer = CallJudgement::Answer::NotMade;
  if (domainManager.initializeInterface(results) != 0) {
    results << CLogMsg::ERR << "The DomainManager interface class has not been initialized.\n";
    code = DomainManagerStatusTable::kNotInitialized;
  } else {
    results << CLogMsg::DBG << "Locating the FileManager object. \n";
    // Made before the read so that it spans it; the answer and the verdict are both worked out
    // from this watch and the code.
    const CommunicationWatch watch;
    code = domainManager.fileMgr(found, results);
    answer = CallJudgement::answerOf(code, watch);
    // A domain that answers with no FileManager has not provided one.
    const bool provided = code == 0 && !CORBA::is_nil(found.in());
    if (provided) results << CLogMsg::DBG << "FileManager found from DomainManager.\n";
    // A read that returned is judged by whether it delivered an object, any other by how it
    // failed. With code 0 and a nil reference the verdict is given on a value not provided, the
    // block below is skipped, and initializeInterface then returns kNilFileManager.
    CallJudgement::report(results, "SCA210",
                          code == 0 ? CallJudgement::valueVerdict(code, watch, provided)
                                    : CallJudgement::returnVerdict(code, watch, results),
                          CLogMsg::SECONDARY_REQUIREMENT);
  }
  if (code != 0) {
    // A caller that goes on without the domain's files (a look it passes over) must still leave
    // the operator the read the radio stopped at.
    results << CLogMsg::WRN << "Unable to find the FileManager";
    // The two additions separate a radio that gave no answer from one that answered with an
    // exception. NotMade and Returned add nothing, so the sentence just ends.
    if (answer == CallJudgement::Answer::Unanswered)
      results << ": the read of the DomainManager's fileMgr did not come back with an answer";
    else if (answer != CallJudgement::Answer::NotMade && answer != CallJudgement::Answer::Returned)
      results << ": the radio answered the read of the DomainManager's fileMgr with an exception";
    results << ". \n";
    return code;
  }
  // take() duplicates the reference, so found can release its own when this function ends.
  code = initializeInterface(found.in(), results);
  if (code != 0) results << CLogMsg::WRN << "Unable to initialize the FileManagerInterface. \n";
  return code;
}

// Clears the flag and the FileManager reference, after which the operations guarded by callOn
// report a nil FileManager.
void FileManagerInterface::uninitialize(CResultsString& results) {
  initialized_ = false;
  fileManager_ = CF::FileManager::_nil();
  results << CLogMsg::DBG << "Interface uninitialized.\n";
}

bool FileManagerInterface::isInitialized() const { return initialized_; }

CF::FileManager_ptr FileManagerInterface::getFileManager() const {
  return CF::FileManager::_duplicate(fileManager_.in());
}

// The code for a nil reference is particular to this operation, so a test can tell which call
// lacked its FileManager.
uint32_t FileManagerInterface::getMounts(CF::FileManager::MountSequence_out mounts,
                                         CResultsString& results) {
  return callOn(fileManager_, results)
      .notInitialized({CLogMsg::INF, "getMounts: FileManager pointer is null.\n"},
                      Codes::kGetMountsNoFileManager)
      .trace("Calling FileManager's getMounts\n")
      .run([&] {
        // The _var owns the table while it is being printed and would free it if anything threw.
        CF::FileManager::MountSequence_var answer = fileManager_->getMounts();
        results << "Found " << answer->length() << " mounted FileSystem(s).\n";
        for (CORBA::ULong i = 0; i < answer->length(); ++i)
          results << "MountPoint " << i + 1 << ") " << answer[i].mountPoint.in() << "\n";
        // _retn gives up ownership without freeing, so the caller now has to release the sequence.
        // Without it the table would be freed at the end of the lambda.
        mounts = answer._retn();
      });
}

namespace {

// A null results keeps the lookup silent, for callers that only want the comparison.
void takenAsAbsolute(const std::string& listed, CResultsString* results) {
  if (results)
    *results << CLogMsg::WRN << "The FileManager lists the mount point \"" << listed
             << "\" without its leading '/': it is taken as \"/" << listed << "\".\n";
}

}  // namespace

// Gives a listed name its leading slash: "sys" becomes "/sys" with a warning, and "/sys" comes
// back as it is. Null and empty both give an empty string, not "/", so a missing name is not
// mistaken for the root.
std::string FileManagerInterface::absoluteMountPoint(const char* listed,
                                                     CResultsString* results) {
  const std::string mountPoint = listed ? listed : "";
  if (mountPoint.empty() || mountPoint[0] == '/') return mountPoint;
  takenAsAbsolute(mountPoint, results);
  return "/" + mountPoint;
}

// Compares a name from the table with the one wanted. "sys" in the table matches a wanted "/sys"
// and is warned about, but "/sys" in the table does not match a wanted "sys": the tolerance is for
// the table only. An empty name matches nothing but an empty mountPoint, so it is not taken for
// "/".
bool FileManagerInterface::isMountPoint(const char* listed, const std::string& mountPoint,
                                        CResultsString* results) {
  const std::string name = listed ? listed : "";
  if (name == mountPoint) return true;
  if (name.empty() || "/" + name != mountPoint) return false;
  takenAsAbsolute(name, results);
  return true;
}

uint32_t FileManagerInterface::mount(CF::FileSystem_var fileSystem, const std::string& mountPoint,
                                     CResultsString& results) {
  ScratchOuts scratch;
  // fileSystem was passed by value, so moving it on hands over the reference without another
  // duplicate and release.
  return mount(std::move(fileSystem), mountPoint, scratch.errorNumber, scratch.message, results);
}

uint32_t FileManagerInterface::mount(CF::FileSystem_var fileSystem, const std::string& mountPoint,
                                     CF::ErrorNumberType& errorNumber, std::string& message,
                                     CResultsString& results) {
  // Of the three exceptions below, InvalidFileName is the one that carries a number and a message.
  // The rows for the other two write only their line.
  const ExceptionOuts outs(errorNumber, message);
  return callOn(fileManager_, results)
      .notInitialized({CLogMsg::INF, "mount: FileManager pointer is null.\n"},
                      Codes::kMountNoFileManager)
      .trace("Calling FileManager's mount with mountPoint " + mountPoint + "\n")
      .outs(outs)
      .run([&] { fileManager_->mount(mountPoint.c_str(), fileSystem.in()); },
           {threw<CF::FileManager::MountPointAlreadyExists>(
                Codes::kMountPointAlreadyExists,
                "FileManager mount threw MountPointAlreadyExists exception, id = "),
            threw<CF::FileManager::InvalidFileSystem>(
                Codes::kMountInvalidFileSystem,
                "FileManager mount threw InvalidFileSystem exception, id = "),
            on<CF::InvalidFileName>(
                Codes::kMountInvalidFileName,
                [outs](const CF::InvalidFileName& raised, CResultsString& lines) {
                  *outs.errorNumber = raised.errorNumber;
                  *outs.message = raised.msg.in();
                  // The id is written first at the level in force; the number and message follow
                  // at DBG.
                  lines << "FileManager mount threw InvalidFileName exception, id = "
                        << raised._rep_id() << "\n"
                        << CLogMsg::DBG << "Exception number: " << raised.errorNumber
                        << "\nException message: " << raised.msg.in() << "\n";
                })});
}

uint32_t FileManagerInterface::unmount(const std::string& mountPoint, CResultsString& results) {
  // A missing FileManager is reported before an empty mount point.
  if (!CORBA::is_nil(fileManager_.in()) && mountPoint.empty()) {
    // No remote call is made for an empty name. With a nil FileManager this block is passed over,
    // and the call below returns kUnmountNoFileManager even if the name is empty too.
    results << CLogMsg::INF
            << "Null parameter provided for FileSystem mountPoint.\nInternal Test Error!\n";
    return Codes::kUnmountEmptyMountPoint;
  }
  return callOn(fileManager_, results)
      .notInitialized({CLogMsg::INF, "unmount: FileManager pointer is null.\n"},
                      Codes::kUnmountNoFileManager)
      .trace("Calling FileManager's unmount with mountPoint " + mountPoint + "\n")
      .run([&] { fileManager_->unmount(mountPoint.c_str()); },
           {threw<CF::FileManager::NonExistentMount>(
               Codes::kNonExistentMount, "FileManager unmount NonExistentMount exception, id = ")});
}

// Reads the table and reports the OE0580 verdict for the read. The verdict and the code can
// differ: a table listing "/sys" twice is reported as failed, yet 0 is returned and the caller can
// still use the table.
uint32_t FileManagerInterface::getMountsReported(CF::FileManager::MountSequence_var& mounts,
                                                 CResultsString& results) {
  const CommunicationWatch watch;
  const uint32_t code = getMounts(mounts.out(), results);
  // A table no FileManager may answer fails its read, whatever the caller wanted of it.
  const bool amiss = code == 0 && tableAmiss(mounts.in(), results);
  CallJudgement::report(results, "OE0580",
                        amiss ? CallJudgement::Verdict::Failed.restsOn(watch)
                              : CallJudgement::returnVerdict(code, watch, results),
                        CLogMsg::SECONDARY_REQUIREMENT);
  return code;
}

// False has three meanings: not listed, no FileManager, or a table that could not be read. The
// last two write a line of their own, so results tells them apart.
bool FileManagerInterface::isMounted(const std::string& mountPoint, CResultsString& results) {
  CF::FileManager::MountSequence_var mounts;
  if (CORBA::is_nil(fileManager_.in())) {
    getMounts(mounts.out(), results);  // only its line: no FileManager, no call
    return false;
  }
  if (getMountsReported(mounts, results) != 0) {
    results << CLogMsg::WRN
            << "The FileManager's mounts could not be read (its getMounts() did not return): "
               "whether "
            << mountPoint << " is mounted is not known.\n";
    return false;
  }
  return lists(mounts.in(), mountPoint);
}

// Looks for a mount point listed twice, then for a nil FileSystem, and stops at the first finding,
// so one table gives at most one line. An empty table is not amiss.
bool FileManagerInterface::tableAmiss(const CF::FileManager::MountSequence& mounts,
                                      CResultsString& results) {
  // Starting j at i + 1 compares each pair once and no entry with itself: three entries give 0-1,
  // 0-2 and 1-2. Names are compared exactly as listed.
  for (CORBA::ULong i = 0; i < mounts.length(); ++i)
    for (CORBA::ULong j = i + 1; j < mounts.length(); ++j)
      if (std::strcmp(mounts[i].mountPoint.in(), mounts[j].mountPoint.in()) == 0) {
        results << CLogMsg::ERR << "The FileManager's mount table (getMounts) lists the mount "
                << "point " << mounts[i].mountPoint.in() << " more than once.\n";
        return true;
      }
  for (CORBA::ULong i = 0; i < mounts.length(); ++i)
    if (CORBA::is_nil(mounts[i].fs.in())) {
      results << CLogMsg::ERR << "The FileManager's mount table (getMounts) lists a nil "
              << "FileSystem at " << mounts[i].mountPoint.in() << ".\n";
      return true;
    }
  return false;
}

// With a nil mounted, the name alone decides. Otherwise the first entry with that name must also
// refer to the same object, and its answer is final: later entries are not looked at.
bool FileManagerInterface::lists(const CF::FileManager::MountSequence& mounts,
                                 const std::string& mountPoint, CF::FileSystem_ptr mounted) {
  for (CORBA::ULong i = 0; i < mounts.length(); ++i) {
    if (!isMountPoint(mounts[i].mountPoint.in(), mountPoint)) continue;
    if (CORBA::is_nil(mounted)) return true;
    try {
      return mounts[i].fs->_is_equivalent(mounted);
    } catch (const CORBA::Exception&) {
      // If the comparison itself raises an exception, the object is neither confirmed nor ruled
      // out, and the matching name is left to count.
      return true;
    }
  }
  return false;
}

uint32_t FileManagerInterface::getFileSystem(const std::string& mountPoint,
                                             FileSystemInterface& fileSystem,
                                             CResultsString& results) {
  // The default judge is one the worker does not call, so on a successful read this form gives no
  // verdict on the table.
  return getFileSystem(mountPoint, fileSystem, MountTableJudge(), results);
}

// Finds the file system mounted at mountPoint and initialises the caller's wrapper with it. The
// code is 0 only if that initialisation succeeded too; if it failed, its code is returned.
uint32_t FileManagerInterface::getFileSystem(const std::string& mountPoint,
                                             FileSystemInterface& fileSystem,
                                             const MountTableJudge& judge,
                                             CResultsString& results) {
  results << CLogMsg::DBG << "Searching for the fileSystem associated with the mountPoint "
          << mountPoint << ".\n";
  // Checked before getMounts, which would answer a nil reference with kGetMountsNoFileManager;
  // this lookup returns the family's kNilFileManager instead.
  if (CORBA::is_nil(fileManager_.in())) {
    write(kFamily.notInitialized, results);
    return kFamily.notInitializedCode;
  }
  CF::FileManager::MountSequence_var mounts;
  const CommunicationWatch watch;
  const uint32_t code = getMounts(mounts.out(), results);
  // A refusal is judged here; what the table holds only by a judge that knows what it must hold.
  if (code != 0) {
    CallJudgement::report(results, "OE0580", CallJudgement::returnVerdict(code, watch, results),
                          CLogMsg::SECONDARY_REQUIREMENT);
    return code;
  }
  // at is declared outside the loop because its final value is the result. With "/", "/sys" and
  // "/log" listed, a search for "/sys" stops with at = 1 after printing entries 1 and 2. If
  // nothing matches, at ends equal to the length, which for an empty table is 0.
  CORBA::ULong at = 0;
  for (; at < mounts->length(); ++at) {
    results << CLogMsg::DBG << "FileManager mountPoint " << at + 1 << " is "
            << mounts[at].mountPoint.in() << ".\n";
    if (isMountPoint(mounts[at].mountPoint.in(), mountPoint, &results)) break;
  }
  // The judge sees the whole table, not just the entries up to the match, and it runs before the
  // missing case is handled, so it also judges a table that lacks the mount point.
  if (judge) judge(mounts.in(), watch);
  // The caller's wrapper may still hold a file system from an earlier lookup. Uninitialising it
  // keeps that one from being used as if it were mounted here.
  if (at == mounts->length()) {
    fileSystem.uninitialize(results);
    results << CLogMsg::INF << "Could not find a fileSystem associated with the mountPoint "
            << mountPoint << ".\n";
    results << CLogMsg::WRN << "getMounts() lists no file system at " << mountPoint
            << "; getMounts gets no verdict from it.\n";
    return Codes::kNoFileSystemFound;
  }
  // A wrapper that refused the mount's file system is no file system to hand over.
  return fileSystem.initializeInterface(CF::FileSystem::_duplicate(mounts[at].fs.in()), results);
}
