/*
 * Puts the station's own servants, a file system and a test DeviceManager, at the service of a
 * radio's domain for installation tests, and takes them away again. The helper holds both
 * servants: the file system is made first because the DeviceManager is created over it, and the
 * DeviceManager goes first on the way out. The domain is reached through domainManager_, the copy
 * setDomainManagerInterface stores. A CommunicationWatch started just before a call gives the
 * basis for its verdict or clean-up warning. The remaining methods release and uninstall an
 * application and find its device, process and executable.
 */
#include "support/AppInstallUtilities.h"

#include <cstdlib>
#include <cstring>

#include "wrappers/ApplicationInterface.h"
#include "wrappers/ApplicationFactoryStatusTable.h"
#include "Core.h"
#include "wrappers/DeviceInterface.h"
#include "wrappers/DeviceManagerInterface.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "wrappers/FileManagerInterface.h"
#include "wrappers/FileManagerStatusTable.h"
#include "Kivo.hh"
#include "PiloCommon.h"
#include "support/MountLook.h"
#include "Utils/CallJudgement.h"
#include "Utils/Wait.h"
#include "XMLUtils/ProfilePath.h"
#include "XMLUtils/XMLUtilsInterface.h"

namespace {

using Codes = DomainManagerStatusTable;

// The verdict of the call whose wrapper returned status, from what the radio did with it since
// the watch began: an unanswered call judges nothing.
void secondary(CResultsString& results, const char* requirement, uint32_t status,
               const CommunicationWatch& watch) {
  CallJudgement::report(results, requirement, CallJudgement::returnVerdict(status, watch, results),
                        CLogMsg::SECONDARY_REQUIREMENT);
}

// The domain's FileManager, its read reported as OE0210: a domain that answers with no
// FileManager has not provided one.
uint32_t domainFileManager(DomainManagerInterface& domainManager, FileManagerInterface& fileManager,
                           CResultsString& results) {
  CF::FileManager_var reference;
  const CommunicationWatch readWatch;
  const uint32_t status = domainManager.fileMgr(reference, results);
  const bool provided = status == 0 && !CORBA::is_nil(reference.in());
  if (status == 0 && !provided)
    results << CLogMsg::ERR << "The DomainManager's fileMgr attribute is a nil FileManager.\n";
  // A read that returned is judged by the value it gave, so a nil reference fails it; a read that
  // did not return is judged by its status and by what the watch saw.
  CallJudgement::report(results, "OE0210",
                        status == 0 ? CallJudgement::valueVerdict(status, readWatch, provided)
                                    : CallJudgement::returnVerdict(status, readWatch, results),
                        CLogMsg::SECONDARY_REQUIREMENT);
  if (status != 0) return status;
  // The read returned: a nil answer fails the domain's FileManager, as the fileMgr test judges it.
  if (CORBA::is_nil(reference.in())) {
    results << CLogMsg::ERR << "The DomainManager's fileMgr attribute is a nil FileManager.\n";
    CallJudgement::report(results, "OE0219", CallJudgement::Verdict::Failed.restsOn(readWatch),
                          CLogMsg::SECONDARY_REQUIREMENT);
  }
  // The result from here on is the status of opening the wrapper on the reference, so a caller
  // sees zero only when both the read and the opening went well.
  return fileManager.initializeInterface(reference.in(), results);
}

// A mount point the table lists more than once fails OE0760 on the read: whichever client mounted
// what, one mount point holds one file system.
void judgeUniqueMountPoints(const CF::FileManager::MountSequence& mounts,
                            const CommunicationWatch& read, CResultsString& results) {
  // Each mount is compared with those after it, and the break leaves only the inner loop. A mount
  // point listed at 0, 1 and 2 gives two lines, for 0 with 1 and for 1 with 2, but the requirement
  // is reported once, after the loops.
  bool unique = true;
  for (CORBA::ULong i = 0; i < mounts.length(); ++i)
    for (CORBA::ULong j = i + 1; j < mounts.length(); ++j)
      if (std::strcmp(mounts[i].mountPoint.in(), mounts[j].mountPoint.in()) == 0) {
        results << CLogMsg::ERR << "The FileManager's mount table (getMounts) lists the mount point "
                << mounts[i].mountPoint.in() << " more than once.\n";
        unique = false;
        break;
      }
  // A table without duplicates reports nothing: this check can fail the requirement but never
  // passes it.
  if (!unique)
    CallJudgement::report(results, "OE0760", CallJudgement::Verdict::Failed.restsOn(read),
                          CLogMsg::SECONDARY_REQUIREMENT);
}

// A mount that returned is looked for in the mount table: the station's file system at its mount
// point, 0; kMountNotVerified, with an ERR line, when it is not there; getMounts' code, with a WRN
// line, when the table could not be read, which leaves the mount's own answer to judge.
uint32_t mountListed(FileManagerInterface& fileManager, CF::FileSystem_ptr mounted,
                     CResultsString& results) {
  CF::FileManager::MountSequence_var mounts;
  // Started right before getMounts, so that a duplicate found in the table is judged on this read
  // and not on the mount before it.
  const CommunicationWatch read;
  if (const uint32_t code = fileManager.getMounts(mounts.out(), results)) {
    results << CLogMsg::WRN << "The mount table could not be read after the mount at "
            << AppInstallUtilities::kMountPoint << " (getMounts): the mount is taken as made.\n";
    return code;
  }
  judgeUniqueMountPoints(mounts.in(), read, results);
  if (FileManagerInterface::lists(mounts.in(), AppInstallUtilities::kMountPoint, mounted)) return 0;
  results << CLogMsg::ERR << "The mount returned, but the FileManager lists no mount of the Kivo "
          << "FileSystem at " << AppInstallUtilities::kMountPoint << ".\n";
  return FileManagerStatusTable::kMountNotVerified;
}

// An unmount of the station's own mount that returned is held to the mount table read after it:
// an unmount answered but not carried out leaves the station's file system listed there. The
// table, whose other entries the station cannot judge, can fail the unmount but never pass it:
// the unmount passes on its own return. Mounts that cannot be read leave the unmount judged by
// its return, after a warning.
void judgeUnmounted(FileManagerInterface& fileManager, CF::FileSystem_ptr mounted,
                    const CommunicationWatch& unmount, CResultsString& results) {
  // Taken before the table is read, so a pass rests on the unmount alone. A failure rests on the
  // watch instead, which by then spans the read of the table that showed the mount still there.
  const VerdictBasis returned = unmount.calls();
  CF::FileManager::MountSequence_var mounts;
  const CommunicationWatch read;
  if (fileManager.getMounts(mounts.out(), results) != 0) {
    results << CLogMsg::WRN << "The mount table could not be read after the unmount of "
            << AppInstallUtilities::kMountPoint << " (getMounts): the unmount is taken as made.\n";
    CallJudgement::report(results, "OE0578", CallJudgement::Verdict::Passed.restsOn(returned),
                          CLogMsg::SECONDARY_REQUIREMENT);
    return;
  }
  judgeUniqueMountPoints(mounts.in(), read, results);
  const bool stillListed =
      FileManagerInterface::lists(mounts.in(), AppInstallUtilities::kMountPoint, mounted);
  if (stillListed)
    results << CLogMsg::ERR << "The unmount of " << AppInstallUtilities::kMountPoint
            << " returned, but the FileManager still lists the Kivo FileSystem there.\n";
  CallJudgement::report(results, "OE0578",
                        stillListed ? CallJudgement::Verdict::Failed.restsOn(unmount)
                                    : CallJudgement::Verdict::Passed.restsOn(returned),
                        CLogMsg::SECONDARY_REQUIREMENT);
}

bool contains(const std::string& text, const char* part) {
  return text.find(part) != std::string::npos;
}

// Grows the sequence by one and fills the new last element. Assigning a const char* makes the
// sequence keep a copy of its own, so name may go away afterwards.
void append(CF::StringSequence& files, const std::string& name) {
  const CORBA::ULong at = files.length();
  files.length(at + 1);
  files[at] = name.c_str();
}

// Appends the local file names of the profile at path; 0 or the reader's code.
// The local files `profile` names, each resolved against the profile itself: an SPD's SCD and
// PRF lie beside the SPD, wherever the SAD found it.
uint32_t appendLocalFiles(const std::string& profile, CF::StringSequence& files,
                          CResultsString& results) {
  XMLUtilsInterface xml;
  // Starts as an empty sequence, so the loop below has a list to walk even when the reader fails.
  // Its status is returned only after the loop, so the names it did give are appended all the
  // same.
  CF::StringSequence_var names = new CF::StringSequence;
  const uint32_t status = xml.getLocalFileNames(profile, names, results);
  for (CORBA::ULong i = 0; i < names->length(); ++i) {
    std::string path;
    // A path that is refused ends the work at once with its own code; the names appended before it
    // stay in files.
    if (const uint32_t refused = ProfilePath::resolveChecked(profile, names[i].in(), path, results))
      return refused;
    append(files, path);
  }
  return status;
}

}  // namespace

AppInstallUtilities::AppInstallUtilities() = default;

// With neither servant held, the destructor makes no call to the radio. Otherwise the
// DeviceManager is withdrawn before the file system it was created over. The codes of the radio
// calls are not passed on, since a destructor has nobody to return them to.
AppInstallUtilities::~AppInstallUtilities() {
  // A test that ended early may have left its servants on the radio; they go with the helper.
  if (!testDeviceManager_ && !fileSystemServant_) return;
  CResultsString results;
  retireTestDeviceManager(results);
  retireFileSystem(fileSystemServant_, results);
}

void AppInstallUtilities::setDomainManagerInterface(const DomainManagerInterface& domainManager) {
  domainManager_ = domainManager;
}

// The short form works on the helper's own servant and wrapper; the longer one lets a caller keep
// a file system of its own. Both use the same mount point and the same mountTaken_ flag.
uint32_t AppInstallUtilities::createKivoFileSystem(bool mount, CResultsString& results) {
  return createKivoFileSystem(mount, fileSystemServant_, kivoFileSystem_, results);
}

uint32_t AppInstallUtilities::createKivoFileSystem(bool mount,
                                                   station::Active<Kivo_FileSystem_i>& servant,
                                                   kivoFileSystemInterface& fileSystem,
                                                   CResultsString& results) {
  const char* root = std::getenv("KIVO_FS_DIRECTORY");
  // Held apart from servant until the activation has succeeded, so a failure below returns with
  // the caller's earlier file system still in place.
  station::Active<Kivo_FileSystem_i> created;
  try {
    created = station::activate(new Kivo_FileSystem_i(root));
  } catch (const CF::InvalidFileName&) {
    // The servant wrote why: KIVO_FS_DIRECTORY unset, missing or not absolute.
    return Codes::kNoKivoFileSystem;
  } catch (const CORBA::Exception& e) {
    results << CLogMsg::DBG << "The Kivo FileSystem could not be activated: " << e._name() << "\n";
    return Codes::kNoKivoFileSystem;
  }
  // The earlier file system is taken out of the mount table, if it is listed there, and
  // deactivated before the new one takes over its holder. This also frees the mount point for the
  // mount that follows.
  retireFileSystem(servant, results);
  servant = std::move(created);
  KivoFileSystem::FileSystem_var reference = servant.reference<KivoFileSystem::FileSystem>();
  results << CLogMsg::DBG << "Created Kivo FileSystem whose root starts at " << root << ".\n";
  if (CORBA::is_nil(reference.in())) return Codes::kNoCorbaObject;

  if (mount) {
    FileManagerInterface fileManager;
    if (const uint32_t status = domainFileManager(domainManager_, fileManager, results))
      return status;
    // Started after the FileManager was fetched, so the verdict on the mount does not take in the
    // read of the fileMgr attribute, which has a report of its own.
    const CommunicationWatch watch;
    // The mount is given a duplicate because reference is used again afterwards: for a second
    // attempt, for the comparison with the mount table and for the wrapper at the end.
    uint32_t status = fileManager.mount(KivoFileSystem::FileSystem::_duplicate(reference.in()),
                                        kMountPoint, results);
    // A mount point that is already taken leads to an unmount and one more attempt, each step made
    // only when the one before it returned zero. OE0573 is not reported on this path.
    if (status == FileManagerStatusTable::kMountPointAlreadyExists) {
      // A mount left by an earlier run: replaced.
      status = fileManager.unmount(kMountPoint, results);
      if (status == 0)
        status = fileManager.mount(KivoFileSystem::FileSystem::_duplicate(reference.in()),
                                   kMountPoint, results);
      if (status == 0) status = mountListed(fileManager, reference.in(), results);
    } else {
      // Worked out before mountListed makes its own call and replaces status, so it speaks of the
      // mount and nothing else.
      CallJudgement::Verdict verdict = CallJudgement::returnVerdict(status, watch, results);
      // The table, whose other entries the station cannot judge, can fail the mount but never
      // pass it: the mount passes on its own return.
      if (status == 0) {
        status = mountListed(fileManager, reference.in(), results);
        // Only a table that was read and lacks the mount turns the verdict into a failure. When
        // getMounts itself failed, its code is dropped and status goes back to zero, since the
        // mount did return.
        if (status == FileManagerStatusTable::kMountNotVerified)
          verdict = CallJudgement::Verdict::Failed.restsOn(watch);
        else
          status = 0;
      }
      CallJudgement::report(results, "OE0573", verdict, CLogMsg::SECONDARY_REQUIREMENT);
    }
    // Remembered for cleanupKivoFileSystem, which judges the unmount more strictly when a mount
    // was taken. After a failed mount the servant stays in its holder, so a later clean-up can
    // still retire it.
    mountTaken_ = status == 0;
    if (status != 0) return status;
  }
  // _retn hands the reference over to the wrapper and leaves the variable nil, so this must stay
  // the last use of it.
  fileSystem.initializeInterface(reference._retn(), results);
  return 0;
}

uint32_t AppInstallUtilities::cleanupKivoFileSystem(bool unmount, CResultsString& results) {
  return cleanupKivoFileSystem(unmount, fileSystemServant_, kivoFileSystem_, results);
}

// Returns the status of the work on the radio, which is zero when no unmount was asked for. The
// wrapper is closed and the servant deactivated whatever the radio answered, so nothing of the
// station stays active after a failure.
uint32_t AppInstallUtilities::cleanupKivoFileSystem(bool unmount,
                                                    station::Active<Kivo_FileSystem_i>& servant,
                                                    kivoFileSystemInterface& fileSystem,
                                                    CResultsString& results) {
  results << CLogMsg::DBG << "Attempting to cleanup the Kivo FileSystem.  Ignore any errors.\n";
  uint32_t status = 0;
  if (unmount) {
    FileManagerInterface fileManager;
    const CommunicationWatch reading;
    status = domainFileManager(domainManager_, fileManager, results);
    CallJudgement::warnCleanUpFailed(
        results, std::string("fileMgr of the DomainManager, read to unmount ") + kMountPoint,
        status, reading);
    // Without a FileManager there is nothing to unmount through: the unmount is skipped,
    // mountTaken_ keeps its value and the warning below tells that the mount may remain.
    if (status == 0) {
      // A mount never taken, or whose call went unanswered, may well not be there; one taken may
      // have been taken away since by the FileManager or another client.
      const bool listed =
          !mountTaken_ || MountLook::listedBeforeUnmount(fileManager, kMountPoint, results);
      // Started after the look at the mount table, so that only the unmount and what follows it
      // count for the verdict.
      const CommunicationWatch watch;
      status = fileManager.unmount(kMountPoint, results);
      // An answer that there is no such mount is accepted at once when none was taken. When one
      // was taken, goneAtUnmount has to agree, given whether the mount was still listed just
      // before.
      const bool gone = status == FileManagerStatusTable::kNonExistentMount &&
                        (!mountTaken_ || MountLook::goneAtUnmount(fileManager, kMountPoint,
                                                                  listed, "OE0578", results));
      // An unmount that returned for a mount taken here is checked against the table. One that
      // returned without such a mount is judged on its return alone, and so is a failure, unless
      // the mount counts as gone, for which this method reports nothing itself.
      if (status == 0 && mountTaken_) {
        const CF::FileSystem_var mine =
            servant ? servant.reference<CF::FileSystem>() : CF::FileSystem::_nil();
        judgeUnmounted(fileManager, mine.in(), watch, results);
      } else if (!gone) {
        secondary(results, "OE0578", status, watch);
      }
      // Cleared whatever the unmount answered, so a second clean-up treats the mount as one never
      // taken.
      mountTaken_ = false;
    }
    // The callers go on whatever this returns: what stays on the radio is said here. A radio
    // that answers there is no such mount has none left.
    if (status != 0 && status != FileManagerStatusTable::kNonExistentMount)
      results << CLogMsg::WRN << "The station's file system may stay mounted on the radio at "
              << kMountPoint << ": it could not be unmounted.\n";
  }
  // The wrapper is closed before the servant behind it is deactivated, so the wrapper is not left
  // open on an object that has ended.
  fileSystem.uninitialize(results);
  servant.deactivate();
  return status;
}

// Switches the file system behind the given wrapper, be it the helper's own or one the caller
// holds, with a single configure call that carries the mode as its only property.
uint32_t AppInstallUtilities::setInstallAppMode(kivoFileSystemInterface& fileSystem,
                                                CResultsString& results) {
  CF::Properties properties;
  properties.length(1);
  properties[0].id = "FS_OPERATION_MODE";
  properties[0].value <<= KivoFileSystem::FS_INSTALL_APP_MODE;
  return fileSystem.configure(properties, results);
}

uint32_t AppInstallUtilities::registerKivoTestDeviceManager(CF::DeviceManager_var& deviceManager,
                                                            bool doRegister,
                                                            const std::string& dcdPath,
                                                            CResultsString& results) {
  return registerKivoTestDeviceManager(deviceManager, doRegister, dcdPath, 0, results);
}

uint32_t AppInstallUtilities::registerKivoTestDeviceManager(CF::DeviceManager_var& deviceManager,
                                                            bool doRegister,
                                                            const std::string& dcdPath, int mode,
                                                            CResultsString& results) {
  const std::string dcd = dcdPath.empty() ? kDefaultDcdPath : dcdPath;
  // Reset before anything can fail, so that after an early return withdrawTestDeviceManager does
  // not act on the answer to an earlier registration.
  registration_ = CallJudgement::Answer::NotMade;
  registrationCalls_ = VerdictBasis();
  // The file system is created but not mounted: the DeviceManager gets it directly by reference.
  // This is why the matching clean-ups pass false for the unmount.
  const uint32_t created = createKivoFileSystem(false, results);
  CF::FileSystem_var fileSystem = kivoFileSystem_.getKivoFileSystem();
  uint32_t status = 0;
  if (created == 0) {
    // A manager from an earlier call is unregistered, if the domain still lists it, and
    // deactivated before a new one is made under the same label.
    retireTestDeviceManager(results);
    try {
      testDeviceManager_ =
          Kivo_DeviceMgr_i::create(kTestDeviceManagerLabel, dcd, mode, fileSystem.in());
    } catch (const Kivo::KivoDeviceManagerCreateException& e) {
      results << CLogMsg::ERR << "Message from DeviceManager: " << e.msg.in() << ".\n";
      status = Codes::kNoTestDeviceManager;
    } catch (const CORBA::Exception& e) {
      results << CLogMsg::DBG << "The KivoTestDeviceManager could not be made: " << e._name()
              << "\n";
      status = Codes::kNoTestDeviceManager;
    }
  }
  if (!testDeviceManager_) return Codes::kNoTestDeviceManager;
  if (status != 0) return status;

  deviceManager = testDeviceManager_.reference<CF::DeviceManager>();
  if (CORBA::is_nil(deviceManager.in())) return Codes::kNoCorbaObject;
  // The caller gets an active DeviceManager the domain has not been told of, and registration_
  // stays at NotMade, so withdrawing it later asks the domain nothing.
  if (!doRegister) return 0;

  // Its identifier is read from the DCD through the station's file system.
  DeviceManagerInterface registered;
  // Spans the lookup and also the unregistration that may follow it, so the message below can tell
  // a silent radio from one that refused, whichever of the two calls failed.
  const CommunicationWatch lookupWatch;
  status = domainManager_.findDeviceManager(dcd, registered,
                                            CF::FileSystem::_duplicate(fileSystem.in()), results);
  if (status == 0) {
    // Left by an earlier run under the same identifier: it goes first.
    results << CLogMsg::DBG << "A DeviceManager with the identifier of " << dcd
            << " is registered already; unregistering it.\n";
    status = domainManager_.unregisterDeviceManager(registered.getDeviceManager(), results);
    // A manager found and unregistered is recoded as not found, which is the one status that lets
    // the registration go ahead. A lookup that failed, or an unregistration that did, keeps its
    // own code and stops below.
    if (status == 0) status = Codes::kDeviceManagerNotFound;
  }
  if (status != Codes::kDeviceManagerNotFound) {
    // The code returned names the lookup; what the radio did with it is said here.
    const CallJudgement::Answer answer = CallJudgement::answerOf(status, lookupWatch);
    results << CLogMsg::ERR << "No DeviceManager registered under the identifier of " << dcd
            << " could be ruled out: "
            << (answer == CallJudgement::Answer::Unanswered
                    ? "the radio did not answer"
                    : answer == CallJudgement::Answer::NotMade ? "the station failed before the call"
                                                               : "the radio refused the call")
            << ".\n";
    LogErrorMessage(status, results);
    // The manager stays active in its holder although the registration was never tried;
    // registration_ is still NotMade, so a later withdrawal only deactivates it and cleans up the
    // file system.
    return Codes::kTestDeviceManagerLookupFailed;
  }
  // A new watch, so that the answer and the calls kept below belong to the registration and not to
  // the lookup before it.
  const CommunicationWatch watch;
  status = domainManager_.registerDeviceManager(CF::DeviceManager::_duplicate(deviceManager.in()),
                                                results);
  // Kept beside the status because a registration that failed or went unanswered may still have
  // been carried out. Any answer but NotMade makes withdrawTestDeviceManager look in the domain's
  // list.
  registration_ = CallJudgement::answerOf(status, watch);
  registrationCalls_ = watch.calls();
  return status;
}

// Undoes a registration that returned. The servants are deactivated even when the domain refuses
// or does not answer, and a failed unregistration takes precedence over a failed clean-up in the
// code returned.
uint32_t AppInstallUtilities::unregisterKivoTestDeviceManager(CF::DeviceManager_var& deviceManager,
                                                              CResultsString& results) {
  results << CLogMsg::DBG
          << "Attempting to unregister the Kivo Test DeviceManager.  Ignore any errors.\n";
  const CommunicationWatch watch;
  const uint32_t unregistered = domainManager_.unregisterDeviceManager(
      CF::DeviceManager::_duplicate(deviceManager.in()), results);
  // Only a call that returned is held to the domain's list; one that failed gets just the clean-up
  // warning below.
  if (unregistered == 0) judgeUnregistered(deviceManager.in(), watch, results);
  CallJudgement::warnCleanUpFailed(
      results, std::string("unregisterDeviceManager of the ") + kTestDeviceManagerLabel,
      unregistered, watch);
  testDeviceManager_.deactivate();
  const uint32_t cleaned = cleanupKivoFileSystem(false, results);
  return unregistered != 0 ? unregistered : cleaned;
}

void AppInstallUtilities::judgeUnregistered(CF::DeviceManager_ptr ours,
                                            const CommunicationWatch& unregistration,
                                            CResultsString& results) {
  // A return alone shows nothing of the registration gone: the domain's own list must lack it,
  // at once or within the delay a domain may take to update its lists.
  // The read that decides is the last: one before it that still listed the manager is a list the
  // domain had not yet updated, which a later read shows, and is said in a line of its own.
  VerdictBasis lastRead;
  bool read = false;
  bool kept = false;
  bool keptAtFirst = false;
  // The condition is met when the manager is no longer listed, or when the read failed: a failed
  // read is not tried again. Each round overwrites read, kept and lastRead, so after the wait they
  // describe the last read alone, while keptAtFirst stays set once any read has listed the
  // manager.
  Wait::until(DomainManagerInterface::kListDelay, [&] {
    CF::DomainManager::DeviceManagerSequence_var managers;
    const CommunicationWatch reading;
    read = domainManager_.deviceManagersLookedThrough(managers, results) == 0;
    // The list is looked at only after a good read, so a failed one leaves kept false; read must
    // therefore be checked before kept is taken to mean anything.
    kept = read && lists(managers.in(), ours, results);
    lastRead = reading.calls();
    if (kept) keptAtFirst = true;
    return !read || !kept;
  });
  // With reads that list the manager twice and then no more, keptAtFirst is true and kept is
  // false: this warning is written and the requirement still passes.
  if (read && !kept && keptAtFirst)
    results << CLogMsg::WRN << "The DomainManager's deviceManagers still listed the "
            << kTestDeviceManagerLabel << " after its unregisterDeviceManager returned; a later "
            << "read no longer did.\n";
  if (!read) {
    results << CLogMsg::WRN << "No verdict on the unregisterDeviceManager of the "
            << kTestDeviceManagerLabel
            << ": the DomainManager's deviceManagers, read to see it gone, gave no list.\n";
    return;
  }
  if (kept)
    results << CLogMsg::ERR << "The DomainManager still lists the " << kTestDeviceManagerLabel
            << " after its unregisterDeviceManager returned.\n";
  // The verdict rests on two things, the unregistration that returned and the read that showed its
  // effect, since neither decides the matter without the other.
  CallJudgement::report(results, "OE0273",
                        CallJudgement::verdictOf(!kept).restsOn(unregistration).restsOn(lastRead),
                        CLogMsg::SECONDARY_REQUIREMENT);
}

// Takes back a registration that may have been carried out although its call did not return. The
// domain is asked first, and only a manager it lists is unregistered; the servant and its file
// system are cleaned up in each case.
uint32_t AppInstallUtilities::withdrawTestDeviceManager(CResultsString& results) {
  uint32_t status = 0;
  if (testDeviceManager_ && registration_ != CallJudgement::Answer::NotMade) {
    CF::DeviceManager_var ours = testDeviceManager_.reference<CF::DeviceManager>();
    CF::DomainManager::DeviceManagerSequence_var managers;
    const CommunicationWatch reading;
    status = domainManager_.deviceManagers(managers.out(), results);
    CallJudgement::warnCleanUpFailed(
        results,
        std::string("deviceManagers of the DomainManager, read to find "
                    "the ") +
            kTestDeviceManagerLabel + " still registered",
        status, reading);
    if (status == 0 && lists(managers.in(), ours.in(), results)) {
      results << CLogMsg::INF << "The DomainManager lists the " << kTestDeviceManagerLabel
              << " though its registration did not return; unregistering it.\n";
      const CommunicationWatch unregistering;
      status = domainManager_.unregisterDeviceManager(CF::DeviceManager::_duplicate(ours.in()),
                                                      results);
      CallJudgement::warnCleanUpFailed(
          results, std::string("unregisterDeviceManager of the ") + kTestDeviceManagerLabel, status,
          unregistering);
    }
  }
  testDeviceManager_.deactivate();
  const uint32_t cleaned = cleanupKivoFileSystem(false, results);
  // A failure at the domain, in the read or in the unregistration, comes before one of the
  // clean-up.
  return status != 0 ? status : cleaned;
}

// Gathers the SAD itself as the first entry, then the files it names, then those named by the SPDs
// and SCDs among them. On a failure files keeps what was gathered up to then.
uint32_t AppInstallUtilities::collectLocalFileNames(std::string sadPath, CF::StringSequence& files,
                                                    CResultsString& results) {
  append(files, sadPath);
  uint32_t status = appendLocalFiles(sadPath, files, results);
  // The SPDs the SAD names first, then the SCDs they name in turn.
  for (const char* followed : {".spd.xml", ".scd.xml"}) {
    // Fixed before the loop because the calls inside make files longer. With the SAD at 0 and two
    // SPDs at 1 and 2, the first pass walks these three and appends from 3 on; the second pass
    // then starts again from 0 over the longer list and follows the SCDs.
    const CORBA::ULong present = files.length();
    for (CORBA::ULong i = 0; i < present && status == 0; ++i) {
      // Copied because appendLocalFiles grows the sequence, which may move the elements while the
      // name is still in use.
      const std::string name = files[i].in();
      results << CLogMsg::DBG << "File #" << i << " " << name << ".\n";
      if (contains(name, followed)) status = appendLocalFiles(name, files, results);
    }
  }
  return status;
}

// Zero is success and is not recorded, so statusList_ holds failures only, in the order they came.
void AppInstallUtilities::pushStatus(unsigned long code) {
  if (code == 0) return;
  statusList_.push_back(code);
  CResultsString results;
  LogErrorMessage(code, results);
}

// For callers that have no use for how the radio answered the release.
uint32_t AppInstallUtilities::releaseAndUninstall(const std::string& applicationId,
                                                  ApplicationInterface& application,
                                                  unsigned long installStatus) {
  CallJudgement::Answer released = CallJudgement::Answer::NotMade;
  return releaseAndUninstall(applicationId, application, installStatus, released);
}

uint32_t AppInstallUtilities::releaseAndUninstall(const std::string& applicationId,
                                                  ApplicationInterface& application,
                                                  unsigned long installStatus,
                                                  CallJudgement::Answer& released) {
  // Set before the first return, so the caller finds NotMade whenever no release was called for:
  // after a refused installation as well as after a failed create.
  released = CallJudgement::Answer::NotMade;
  // Nothing was installed when the installation was refused.
  if (installStatus == Codes::kInvalidFileName || installStatus == Codes::kInvalidProfile) return 0;
  CResultsString results;
  uint32_t status = 0;
  // A failed create made no application.
  if (installStatus != ApplicationFactoryStatusTable::kCreateApplicationError) {
    results << CLogMsg::INF << "Releasing the application object.\n";
    const CommunicationWatch releasing;
    status = application.releaseObject(results);
    released = CallJudgement::answerOf(status, releasing);
    // The line names the call: the radio may still run what it was to release.
    if (status != 0)
      results << CLogMsg::WRN << "Unable to release the application object: its releaseObject "
              << "failed.\n";
  }
  // Reached after a failed release too. From here status is that of the uninstallation, so a
  // failed release reaches the caller only through released and the warning.
  results << CLogMsg::INF << "Uninstall application id " << applicationId << ".\n";
  PiloCommon::instance()->sleep(500);
  status = domainManager_.uninstallApplication(applicationId, results);
  if (status != 0)
    results << CLogMsg::WRN << "Unable to uninstall application: uninstallApplication of "
            << applicationId << " failed.\n";
  return status;
}

// Takes the first device assignment and the first process id the application lists. Both lists
// must have an entry before index 0 is read; processId is written only once the device has been
// found.
uint32_t AppInstallUtilities::findApplicationDevice(ApplicationInterface& application,
                                                    DeviceInterface& device,
                                                    CORBA::ULong& processId) {
  CResultsString results;
  CF::DeviceAssignmentSequence_var devices;
  if (const uint32_t status = application.componentDevices(devices.out(), results)) return status;
  CF::Application::ComponentProcessIdSequence_var processIds;
  if (const uint32_t status = application.componentProcessIds(processIds.out(), results))
    return status;
  if (devices->length() == 0 || processIds->length() == 0) {
    results << CLogMsg::ERR << "The application names no device or process of its components.\n";
    return Codes::kDeviceNotFound;
  }
  if (const uint32_t status =
          domainManager_.findDevice(devices[0].assignedDeviceId.in(), device, results))
    return status;
  processId = processIds[0].processId;
  return 0;
}

uint32_t AppInstallUtilities::queryTestDeviceState(
    DeviceInterface& device, const std::string& fileName, CORBA::ULong processId,
    CORBA::Boolean& fileLoaded, CORBA::Boolean& processExists, CResultsString& results) {
  // Each property goes out holding the question and comes back holding the answer under the same
  // index: the process id at 0 and the file name at 1 are each replaced by a boolean.
  CF::Properties properties;
  properties.length(2);
  properties[0].id = "KIVO_TEST_DEVICE_PROCESS_EXISTS";
  properties[0].value <<= processId;
  properties[1].id = "KIVO_TEST_DEVICE_FILE_LOADED";
  properties[1].value <<= fileName.c_str();
  if (const uint32_t status = device.query(properties, results)) return status;
  // The length is tested first, so neither index is read from a shorter answer. A value of another
  // type fails its extraction and gives the same code. The caller should read the two flags only
  // when the method returns zero.
  if (properties.length() != 2 ||
      !(properties[0].value >>= CORBA::Any::to_boolean(processExists)) ||
      !(properties[1].value >>= CORBA::Any::to_boolean(fileLoaded)))
    return kCoreAnyExtractionFailed;
  results << CLogMsg::INF << "Process Exists returned " << static_cast<unsigned char>(processExists)
          << ".\n"
          << "Loaded File Exists returned " << static_cast<unsigned char>(fileLoaded) << ".\n";
  return 0;
}

// Goes from the application's profile to the path of its SAD, from there to the files gathered by
// collectLocalFileNames, and takes the first whose name contains .exe. When several do, the order
// of gathering decides; when none does, executableName is left as it was.
uint32_t AppInstallUtilities::getExecutableFileName(ApplicationInterface& application,
                                                    std::string& executableName) {
  CResultsString results;
  std::string profile;
  if (const uint32_t status = application.profile(profile, results)) return status;
  XMLUtilsInterface xml;
  std::string sadPath;
  if (const uint32_t status = xml.getFileNameFromProfile(profile, sadPath, results)) return status;
  CF::StringSequence files;
  if (const uint32_t status = collectLocalFileNames(sadPath, files, results)) return status;
  for (CORBA::ULong i = 0; i < files.length(); ++i) {
    if (!contains(files[i].in(), ".exe")) continue;
    executableName = files[i].in();
    return 0;
  }
  return Codes::kNoExecutableFileName;
}

// Unlike the clean-up, this does not go by mountTaken_ but by the mount table, and it reports no
// verdict on the unmount: a failure there only gives a warning. An empty holder is left alone.
void AppInstallUtilities::retireFileSystem(station::Active<Kivo_FileSystem_i>& servant,
                                           CResultsString& results) {
  if (!servant) return;
  CORBA::Object_var ours = servant.reference();
  FileManagerInterface fileManager;
  CF::FileManager::MountSequence_var mounts;
  const std::string purpose =
      std::string(", read to unmount the Kivo FileSystem from ") + kMountPoint;
  const CommunicationWatch reading;
  uint32_t status = domainFileManager(domainManager_, fileManager, results);
  CallJudgement::warnCleanUpFailed(results, "fileMgr of the DomainManager" + purpose, status,
                                   reading);
  if (status == 0) {
    const CommunicationWatch listing;
    status = fileManager.getMounts(mounts.out(), results);
    CallJudgement::warnCleanUpFailed(
        results, "getMounts of the DomainManager's FileManager" + purpose, status, listing);
  }
  if (status == 0) {
    for (CORBA::ULong i = 0; i < mounts->length(); ++i) {
      // Both the mount point and the object must match before anything is unmounted, so a file
      // system that someone else has mounted at the same place stays there.
      if (std::string(mounts[i].mountPoint.in()) != kMountPoint) continue;
      // The comparison can raise a CORBA exception, for instance for an object that can no longer
      // be reached. Such an entry is passed over and the rest of the table is still looked
      // through.
      try {
        if (!mounts[i].fs->_is_equivalent(ours.in())) continue;
      } catch (const CORBA::Exception& e) {
        results << CLogMsg::DBG << "The mount at " << kMountPoint
                << " could not be compared with the Kivo FileSystem: " << e._name() << "\n";
        continue;
      }
      const CommunicationWatch unmounting;
      CallJudgement::warnCleanUpFailed(
          results, std::string("unmount of the Kivo FileSystem at ") + kMountPoint,
          fileManager.unmount(kMountPoint, results), unmounting);
    }
  }
  // Done even when the table could not be read or the unmount failed, so the servant does not
  // outlive the call on the station's side.
  servant.deactivate();
}

// Looks in the domain's list whatever registration_ says, so it also finds a manager whose
// registration was not seen to return. The servant is deactivated last, when the domain has been
// asked to let go of it.
void AppInstallUtilities::retireTestDeviceManager(CResultsString& results) {
  if (!testDeviceManager_) return;
  CF::DeviceManager_var ours = testDeviceManager_.reference<CF::DeviceManager>();
  CF::DomainManager::DeviceManagerSequence_var managers;
  const CommunicationWatch reading;
  const uint32_t read = domainManager_.deviceManagers(managers.out(), results);
  CallJudgement::warnCleanUpFailed(results,
                                   std::string("deviceManagers of the DomainManager, read to find "
                                               "the ") +
                                       kTestDeviceManagerLabel + " still registered",
                                   read, reading);
  if (read == 0 && lists(managers.in(), ours.in(), results)) {
    const CommunicationWatch unregistering;
    CallJudgement::warnCleanUpFailed(
        results, std::string("unregisterDeviceManager of the ") + kTestDeviceManagerLabel,
        domainManager_.unregisterDeviceManager(CF::DeviceManager::_duplicate(ours.in()), results),
        unregistering);
  }
  testDeviceManager_.deactivate();
}

// Compares object references and not identifiers, so another manager under the same identifier is
// not taken for ours. An entry that cannot be compared counts as a different one and the search
// goes on; an empty list gives false.
bool AppInstallUtilities::lists(const CF::DomainManager::DeviceManagerSequence& managers,
                                CF::DeviceManager_ptr ours, CResultsString& results) {
  for (CORBA::ULong i = 0; i < managers.length(); ++i) {
    try {
      if (managers[i]->_is_equivalent(ours)) return true;
    } catch (const CORBA::Exception& e) {
      results << CLogMsg::DBG << "A registered DeviceManager could not be compared: " << e._name()
              << "\n";
    }
  }
  return false;
}
