// FileMgr's steps around the station's own file system: mount and unmount it on the FileManager
// under test, switch its mode and read its call counters.
#include <cstdlib>

#include "Core.h"
#include "wrappers/FileManagerStatusTable.h"
#include "FileManager/FileMgr.h"
#include "Utils/CallJudgement.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/ExceptionLadder.h"
#include "support/MountLook.h"

namespace {

using Codes = FileManagerStatusTable;

// The unmounts tried while a FileManager keeps listing a mount point it said it unmounted (it may
// also hold the point more than once).
const int kMaxUnmounts = 3;

}  // namespace

// Activates a new file system servant, takes its reference and mounts that on the FileManager
// under test. Both servant and fileSystem are handed to the caller, who needs them to switch the
// mode, read counters and unmount. A code other than 0 tells the caller that there is nothing to
// unmount, which is why a doubtful mount is taken back here.
uint32_t FileMgr::mountKivoFileSystem(const std::string& mountPoint, Servant& servant,
                                      CResultsString& results, CF::FileSystem_var& fileSystem) {
  try {
    servant = station::activate(new Kivo_FileSystem_i(std::getenv("KIVO_FS_DIRECTORY")));
    fileSystem = servant.reference<CF::FileSystem>();
  } catch (const CF::InvalidFileName&) {
    // The servant wrote why: KIVO_FS_DIRECTORY unset, missing or not absolute.
    results << CLogMsg::ERR << "The Kivo FileSystem could not be created.\n";
    LogErrorMessage(Codes::kNoKivoFileSystem, results);
    return Codes::kNoKivoFileSystem;
  } catch (...) {
    const uint32_t code = ExceptionLadder::handleCurrentException(results);
    LogErrorMessage(code, results);
    return code;
  }
  results << CLogMsg::DBG << "Mounting Kivo FileSystem with FileManager mount point " << mountPoint
          << "\n";
  const CommunicationWatch mounting;
  // The duplicate gives mount() a reference of its own, so that fileSystem keeps its one for a
  // second try and for the caller.
  uint32_t code =
      fileManager.mount(CF::FileSystem::_duplicate(fileSystem.in()), mountPoint, results);
  // A mount point left over from before is cleared once. The servant is passed as nullptr because
  // the unmount would otherwise deactivate the one just activated, which the second mount still
  // needs. The unmount's code is not looked at: if it failed, the second mount shows it.
  if (code == Codes::kMountPointAlreadyExists) {
    results << CLogMsg::INF
            << "Mount point already existed, unmount it and try to mount this FileSystem again.\n";
    unmountKivoFileSystem(mountPoint, nullptr, results);
    code = fileManager.mount(CF::FileSystem::_duplicate(fileSystem.in()), mountPoint, results);
  }
  if (code != 0) {
    LogErrorMessage(code, results);
    results << CLogMsg::ERR << "Mounting the Kivo FileSystem on the FileManager failed.\n";
    // A mount that was plainly refused made nothing, so the unmount is tried only if the code and
    // the watch leave it open whether the mount was carried out.
    if (CallJudgement::mayHaveRun(code, mounting)) takeBackMount(mountPoint, results);
  }
  return code;
}

// Calls unmount() on the CORBA object itself instead of through the wrapper, so the exceptions
// arrive here and can be told apart. Whatever happens is only logged; the caller keeps the code of
// its mount.
void FileMgr::takeBackMount(const std::string& mountPoint, CResultsString& results) {
  // A mount whose answer came too late, or that was refused after it was made, may be there all
  // the same, and its caller, told it failed, unmounts nothing. The unmount is no step of the
  // test: NonExistentMount means nothing was made.
  CF::FileManager_var held = fileManager.getFileManager();
  if (CORBA::is_nil(held.in())) return;
  try {
    held->unmount(mountPoint.c_str());
    results << CLogMsg::INF << "Unmounted " << mountPoint
            << ", mounted by the mount that did not return normally.\n";
  } catch (const CF::FileManager::NonExistentMount&) {
  } catch (const CORBA::Exception& raised) {
    // A radio that did not answer is noted as a communication failure, while one that answered
    // with an exception is only named in the warning. Both leave the mount in doubt.
    const bool silent = CommunicationWatch::isUnanswered(raised);
    if (silent) CommunicationWatch::note(raised);
    results << CLogMsg::WRN << mountPoint << " may be left mounted on the FileManager: "
            << (silent ? std::string("the radio no longer answers")
                       : std::string("the radio refused its unmount with ") + raised._name())
            << ".\n";
  }
}

// Returns 0, kUnmountFailed or kKivoFileSystemNotUnmounted; the code of the call itself goes to
// the log. A servant that is passed is deactivated on every normal return, even after a failed
// unmount; nullptr leaves the servant to the caller.
uint32_t FileMgr::unmountKivoFileSystem(const std::string& mountPoint, Servant* servant,
                                        CResultsString& results) {
  // Has to be read before the unmount: afterwards a NonExistentMount could not be told apart as a
  // mount that was there and one that was not.
  const bool listedBefore = MountLook::listedBeforeUnmount(fileManager, mountPoint, results);
  results << CLogMsg::DBG << "Unmounting Kivo FileSystem from FileManager mount point "
          << mountPoint << "\n";
  const CommunicationWatch called;
  uint32_t code = fileManager.unmount(mountPoint, results);
  // Taken before the look at the mounts below makes a call of its own, so that a passed verdict
  // rests on the unmount alone.
  const VerdictBasis unmountCall = called.calls();
  // NonExistentMount is no failure if the look finds the mount gone: the aim is reached, so the
  // servant is released and 0 returned. Otherwise it is judged below like any other code.
  if (code == Codes::kNonExistentMount &&
      MountLook::goneAtUnmount(fileManager, mountPoint, listedBefore, "SCA578", results)) {
    if (servant) servant->deactivate();
    return 0;
  }
  // An unmount that returned while the FileManager still lists the mount did not unmount: its
  // verdict waits for the look after it. The look can fail the unmount but never pass it: one that
  // no longer lists the mount, or could not be read (said), leaves the unmount judged by its return.
  bool listed = code == 0 && unmountedStillListed(mountPoint, results);
  // SCA578 gets its verdict from the first unmount. The repeats below clean up and report none, so
  // a mount that goes away only at the second try stays failed.
  if (code == 0 && !listed)
    CallJudgement::report(results, "SCA578", CallJudgement::Verdict::Passed.restsOn(unmountCall),
                          CLogMsg::SECONDARY_REQUIREMENT);
  else
    FileUtility::reportCall(CLogMsg::SECONDARY_REQUIREMENT, "SCA578",
                            listed ? Codes::kKivoFileSystemNotUnmounted : code, called, results);
  // Counts from 1 because one unmount has been made: with kMaxUnmounts at 3, tries 1 and 2 allow
  // two more. A repeat that returns an error makes listed false and ends the loop, leaving its
  // code to the test below.
  for (int tries = 1; listed && tries < kMaxUnmounts; ++tries) {
    results << CLogMsg::WRN << "The FileManager still lists " << mountPoint
            << "; unmounting it again.\n";
    code = fileManager.unmount(mountPoint, results);
    listed = code == 0 && unmountedStillListed(mountPoint, results);
  }
  if (code != 0) {
    LogErrorMessage(code, results);
    LogErrorMessage(Codes::kUnmountFailed, results);
    results << CLogMsg::ERR << "Unmounting the Kivo FileSystem from the FileManager failed.\n";
    // NonExistentMount: nothing is mounted there any more.
    if (code != Codes::kNonExistentMount)
      results << CLogMsg::WRN << mountPoint << " may be left mounted on the FileManager.\n";
    code = Codes::kUnmountFailed;
  } else if (listed) {
    results << CLogMsg::ERR << "The FileManager keeps " << mountPoint << " mounted.\n";
    code = Codes::kKivoFileSystemNotUnmounted;
  }
  // Comes after the last unmount, since the FileManager may hold and call the file system until
  // then.
  if (servant) servant->deactivate();
  return code;
}

// Tells from a fresh getMounts() whether the mount point is still there. False also stands for a
// list that could not be read, so it is no proof that the mount is gone.
bool FileMgr::unmountedStillListed(const std::string& mountPoint, CResultsString& results) {
  CF::FileManager::MountSequence_var mounts;
  const CommunicationWatch read;
  if (fileManager.getMounts(mounts.out(), results) != 0) {
    results << CLogMsg::WRN
            << "The FileManager's mounts could not be read (its getMounts() did not return): "
            << mountPoint << " may be left mounted.\n";
    return false;
  }
  // A table with something amiss is reported against OE0580 but does not change the answer, which
  // depends only on whether the mount point is listed.
  if (FileManagerInterface::tableAmiss(mounts.in(), results))
    FileUtility::reportOfRadio(results, "OE0580", CallJudgement::Verdict::Failed.restsOn(read),
                               read);
  return FileManagerInterface::lists(mounts.in(), mountPoint);
}

// The return value and mounted answer different questions. A code other than 0 with mounted true
// means that the mount stands but its mode was not set, and the caller still has to unmount it.
uint32_t FileMgr::mountInMode(KivoFileSystem::EFSOperationMode mode, const char* modeName,
                              Servant& servant, CF::FileSystem_var& fileSystem, bool& mounted,
                              CResultsString& results) {
  results << CLogMsg::INF << "Mount a Kivo FileSystem on the FileManager under test.\n";
  uint32_t code = mountKivoFileSystem(kMountPoint, servant, results, fileSystem);
  // Set before the mode is configured, so that a failure there cannot hide the mount from the
  // caller.
  mounted = code == 0;
  if (code != 0) return code;
  results << CLogMsg::INF << "Configure the Kivo FileSystem to " << modeName << " mode.\n";
  // The mode alone takes effect; modeName goes no further than the log.
  if ((code = setKivoFileSystemMode(mode, servant, results)) != 0)
    results << CLogMsg::ERR << "Failed to configure the Kivo FileSystem.\n";
  return code;
}

// Configures the servant directly, not through the FileManager, so the radio has no part in the
// switch. An empty servant handle is answered with a code, as there is nothing to call.
uint32_t FileMgr::setKivoFileSystemMode(KivoFileSystem::EFSOperationMode mode, Servant& servant,
                                        CResultsString& results) {
  CF::Properties properties;
  properties.length(1);
  properties[0].id = "FS_OPERATION_MODE";
  properties[0].value <<= mode;
  if (!servant) {
    results << CLogMsg::ERR
            << "Internal Error - Unable to configure Kivo FileSystem, NULL FileSystem object "
               "received.\n";
    LogErrorMessage(Codes::kNullKivoFileSystem, results);
    return Codes::kNullKivoFileSystem;
  }
  results << CLogMsg::DBG
          << "Calling the Kivo FileSystem configure() to set the its operational mode.\n";
  try {
    servant->configure(properties);
    return 0;
  } catch (...) {
    const uint32_t code = ExceptionLadder::handleCurrentException(results);
    LogErrorMessage(code, results);
    return code;
  }
}

// Sends one property with the counter's name as id and an empty value, which the servant's query()
// fills in. The count is meaningful only if 0 is returned.
uint32_t FileMgr::queryKivoFileSystemCounter(const std::string& counterName, Servant& servant,
                                             CORBA::ULong& count, CResultsString& results) {
  CF::Properties properties;
  properties.length(1);
  properties[0].id = counterName.c_str();
  if (!servant) {
    results << CLogMsg::ERR
            << "Internal Error - Unable to query Kivo FileSystem, NULL FileSystem object "
               "received.\n";
    return Codes::kNullKivoFileSystem;
  }
  try {
    servant->query(properties);
  } catch (...) {
    const uint32_t code = ExceptionLadder::handleCurrentException(results);
    LogErrorMessage(code, results);
    return code;
  }
  // The extraction fails if the value holds another type than an unsigned long, so a counter that
  // was not filled in is reported instead of being read as a number.
  if (properties.length() != 1 || !(properties[0].value >>= count)) {
    results << CLogMsg::ERR << "The Kivo FileSystem call counter " << counterName
            << " did not come back as an unsigned long.\n";
    return Codes::kUnexpectedCounterValue;
  }
  results << CLogMsg::DBG << "The Kivo FileSystem call counter " << counterName
          << " returned: " << count << ".\n";
  return 0;
}

// Checks that a counter has grown by exactly increment since base was read. With base 4 and
// increment 1, a retrieved 5 gives 0, while 4 or 6 gives kUnexpectedCounterValue.
uint32_t FileMgr::checkKivoFileSystemCounter(const std::string& counterName, CORBA::ULong base,
                                             CORBA::ULong increment, Servant& servant,
                                             CResultsString& results) {
  if (!servant) {
    results << CLogMsg::DBG << "FileSystem was null.\n";
    return Codes::kNullKivoFileSystem;
  }
  CORBA::ULong retrieved = 0;
  const uint32_t code = queryKivoFileSystemCounter(counterName, servant, retrieved, results);
  results << CLogMsg::DBG
          << "Attempted to retrieve the stored value in the FS counter: " << counterName << ".\n"
          << "The base count is: " << base << ".  The retrieved counter value is : " << retrieved
          << ".\n";
  // A wrong count outranks the query's code. That code is still returned if the numbers agree, so
  // a failed query that left retrieved at 0 does not pass where base + increment is 0.
  return retrieved != base + increment ? Codes::kUnexpectedCounterValue : code;
}

// The first entry with the mount point decides. An absent mount and one with another file system
// both give kMountNotVerified; otherFileSystem, which may be null, tells them apart. It is set to
// true but not reset, so the caller has to start it at false.
uint32_t FileMgr::verifymountKivoFS(const std::string& mountPoint, CF::FileSystem_var& fileSystem,
                                    CResultsString& results, bool* otherFileSystem) {
  results << CLogMsg::INF
          << "FileMgr::verifymountKivoFS:  Call getMounts() and verify Kivo FileSystem has been "
             "successfully mounted.\n";
  CF::FileManager::MountSequence_var mounts;
  const CommunicationWatch listing;
  if (const uint32_t code = fileManager.getMounts(mounts.out(), results)) return code;
  for (CORBA::ULong i = 0; i < mounts->length(); ++i) {
    if (!FileManagerInterface::isMountPoint(mounts[i].mountPoint.in(), mountPoint, &results))
      continue;
    // Compares the object references, since the right mount point alone does not show that the
    // station's file system is behind it.
    if (fileSystem->_is_equivalent(mounts[i].fs.in())) {
      results << CLogMsg::INF
              << "FileMgr::verifymountKivoFS:  Found the Kivo FileSystem and it contains the "
                 "correct object.\n";
      return 0;
    }
    // The station mounted its own file system there: another one listed is getMounts' fault.
    results << CLogMsg::ERR
            << "FileMgr::verifymountKivoFS:  Found the Kivo FileSystem, but it contains the "
               "wrong object.\n"
            << "getMounts() listed " << mountPoint
            << " with another FileSystem than the Kivo FileSystem the test mounted there.\n";
    CallJudgement::report(results, "OE0580", CallJudgement::Verdict::Failed.restsOn(listing),
                          CLogMsg::SECONDARY_REQUIREMENT);
    if (otherFileSystem != nullptr) *otherFileSystem = true;
    return Codes::kMountNotVerified;
  }
  results << CLogMsg::ERR << "FileMgr::verifymountKivoFS:  Did not find the Kivo FileSystem.\n";
  return Codes::kMountNotVerified;
}
