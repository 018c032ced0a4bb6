// FileMgr's run of a test on every mount of the FileManager, and the directory steps such a test
// takes below each mount point.
#include <algorithm>
#include <vector>

#include "Core.h"
#include "CoreStatusCodes.h"
#include "HeldSecondaryVerdicts.h"
#include "FileManager/FileMgr.h"
#include "wrappers/DomainManagerInterface.h"
#include "wf/Utils/ZelUtils.h"

#include "Utils/RefusedStep.h"
#include "wrappers/FileSystemStatusTable.h"
#include "Utils/TestTrace.h"

bool FileMgr::wentDuringStep(const std::string& mountPoint, CF::FileSystem_ptr mounted,
                             const std::vector<std::string>& levelsMissing,
                             CResultsString& results) {
  CF::FileManager::MountSequence_var after;
  if (fileManager.getMounts(after.out(), results) != 0) {
    results << CLogMsg::WRN << "Whether " << mountPoint
            << " stayed mounted while the test ran below it is not known, as the FileManager's "
               "getMounts() did not return: it is taken as mounted.\n";
    return false;
  }
  if (!FileManagerInterface::lists(after.in(), mountPoint, mounted)) return true;
  // Listed again, it may still have gone and come back: a level the file system owning the path
  // now holds that it did not hold before was made by the step's mkdir while it was gone.
  return levelsMissingBelow(after.in(), mountPoint, results).size() < levelsMissing.size();
}

uint32_t FileMgr::runOnEveryMount(const std::string& identifier, const EveryMountTest& test,
                                  CResultsString& results) {
  ZelUtils::traceEntering(test.stepName, __FILE__, __LINE__, results);
  if (test.gettingLine) results << CLogMsg::INF << "Getting FileManager." << endl;
  FileUtility::FirstFailure result;
  if (result.keep(getFileManager(identifier, results)) != 0) {
    results << CLogMsg::ERR << "Failed to retrieve FileManager Interface." << endl;
    ZelUtils::traceExiting(test.stepName, __FILE__, __LINE__, results);
    return result.code();
  }
  results << CLogMsg::INF << "Getting list of mounted FileSystems." << endl;
  CF::FileManager::MountSequence_var mounts;
  const CommunicationWatch listing;
  if (result.keep(fileManager.getMounts(mounts.out(), results)) != 0) {
    results << CLogMsg::INF << "Failed to get mounts on FileSystems." << endl;
    ZelUtils::traceExiting(test.stepName, __FILE__, __LINE__, results);
    return result.code();
  }
  // The domain's table is the one whose mounts the station knows: each device manager's.
  mountTableKnown_ = false;
  if (identifier == ZelUtils::kEmptyParam) {
    DomainManagerInterface domainManager;
    if (domainManager.initializeInterface(results) == 0)
      mountTableKnown_ = domainManager.judgeMountTable(mounts.in(), listing, results);
  }

  gatherVerdicts(true);
  awayMountPoint_.clear();
  bool anyFailed = false;
  bool anyUntested = false;
  bool anyPassed = false;
  for (CORBA::ULong i = 0; i < mounts->length(); ++i) {
    const std::string listed = mounts[i].mountPoint.in();
    if (test.listMounts)
      results << CLogMsg::INF << "MountName # : " << i + 1 << " : " << listed << endl;
    if (listed.empty()) continue;
    if (isStationFileSystem(mounts[i].fs.in(), listed, &results)) {
      results << CLogMsg::INF << "Passing over " << listed
              << ": the file system mounted there is the station's own.\n";
      continue;
    }
    const std::string mountPoint =
        FileManagerInterface::absoluteMountPoint(listed.c_str(), &results);
    // Another client may have unmounted it since: paths below it would then reach the file system
    // that owns them now, and the step would make its directories there, under the mount's name.
    CF::FileManager::MountSequence_var current;
    if (result.keep(fileManager.getMounts(current.out(), results)) != 0) {
      results << CLogMsg::INF << "Failed to get mounts on FileSystems." << endl;
      anyUntested = true;
      break;
    }
    if (!FileManagerInterface::lists(current.in(), mountPoint, mounts[i].fs.in())) {
      results << CLogMsg::WRN << "Passing over " << mountPoint
              << ": the FileManager no longer lists it.\n";
      continue;
    }
    const std::vector<std::string> levelsMissing = levelsMissingBelow(current.in(), mountPoint, results);
    results << CLogMsg::INF << test.label << "mountPoint \"" << mountPoint << "\"." << endl;
    gatherFor(mountPoint);
    CLogMsg::EReqStatus verdict = CLogMsg::UNTESTED;
    const std::string prefix = mountPoint == "/" ? std::string() : mountPoint;
    // Sent once the mount is seen still there after the step.
    HeldSecondaryVerdicts stepVerdicts;
    stepMountPoint_ = mountPoint;
    stepFileSystem_ = CF::FileSystem::_duplicate(mounts[i].fs.in());
    stepMounts_ = new CF::FileManager::MountSequence(current.in());
    stepMountAway_ = false;
    stepJudged_ = VerdictBasis();
    stepUnjudged_ = VerdictBasis();
    uint32_t code = 0;
    // The mount's requirements are about what the FileManager did with the step's calls.
    const CommunicationWatch stepWatch;
    {
      const FileUtility::MountAwayWatch away(
          fileUtility, fileManager, mountPoint,
          [this](const std::string& name, FileUtility::Miss miss,
                 const std::function<bool()>& again, CResultsString& lines) {
            return missedWhileMountAway(name, miss, again, lines);
          });
      code = test.performTest(prefix, mountPoint, verdict, results);
    }
    // What the mount's verdict may rest on: the calls the step named, else all its calls, but the
    // clearing and the removal of its tree; taken before the looks after it at whether the mount
    // stayed, which judge nothing of the FileManager either.
    VerdictBasis stepCalls;
    for (const RadioCall& call : (stepJudged_.named() ? stepJudged_ : stepWatch.calls()).calls)
      if (std::find(stepUnjudged_.calls.begin(), stepUnjudged_.calls.end(), call) ==
          stepUnjudged_.calls.end())
        stepCalls.add(call);
    const bool lost = code != 0 && watch().unanswered();
    // A mount that went while its step ran says nothing of the FileManager: the step's later calls
    // reached another file system under the same paths.
    if (!lost && (stepMountAway_ ||
                  wentDuringStep(mountPoint, mounts[i].fs.in(), levelsMissing, results))) {
      forgetGathered(mountPoint);
      stepVerdicts.drop();
      results << CLogMsg::WRN << "Passing over " << mountPoint
              << ": the FileManager no longer lists it, or it went while the test ran below it; the "
                 "test's calls below it may have "
                 "reached the file system that was mounted there or the one that owns the path "
                 "now. What the test made on the file system that was mounted there may stay "
                 "on it.\n";
      removeMadeWhileGone(current.in(), mountPoint, levelsMissing, results);
      continue;
    }
    if (code != 0) {
      results << CLogMsg::ERR << "Failed for mount " << mountPoint << endl;
      // A step whose verdict stands judged its later checks under requirements of their own.
      if (lost && !test.verdictStands)
        verdict = CLogMsg::UNTESTED;
      else if (verdict == CLogMsg::PASSED && !test.verdictStands)
        verdict = CLogMsg::FAILED;
      result.keep(code);
    }
    const CallJudgement::Verdict mountVerdict = statusVerdict(verdict, stepCalls);
    for (const char* requirement : test.mountRequirements)
      reportPrimary(requirement, mountVerdict, results);
    anyFailed = anyFailed || verdict == CLogMsg::FAILED;
    anyUntested = anyUntested || verdict == CLogMsg::UNTESTED;
    anyPassed = anyPassed || verdict == CLogMsg::PASSED;
    // A radio that went away answers no further mount.
    if (lost) break;
  }
  for (const char* requirement : test.mountRequirements) reportGathered(requirement, results);
  for (const char* requirement : test.stepRequirements) reportGathered(requirement, results);
  gatherVerdicts(false);

  if (anyPassed && !anyFailed && !anyUntested && !watch().unanswered()) {
    int nameVerdict = CLogMsg::UNTESTED;
    VerdictBasis nameBasis;
    result.keep(checkMountName(fileManager, nameVerdict, nameBasis, results));
    CallJudgement::report(results, "OE0583", statusVerdict(nameVerdict, nameBasis));
  } else if (anyPassed && !anyFailed && !anyUntested && result.code() == 0) {
    // Only a call of a clean-up went unanswered, yet the radio may be gone: the mount-name check
    // is not made, and the run says it did not end whole.
    results << CLogMsg::ERR << "A call the radio left unanswered kept the test from checking the "
                               "mount names.\n";
    result.keep(kCoreSystemException);
  }
  ZelUtils::traceExiting(test.stepName, __FILE__, __LINE__, results);
  return result.code();
}

bool FileMgr::missedWhileMountAway(const std::string& name, FileUtility::Miss miss,
                                   const std::function<bool()>& again, CResultsString& results) {
  if (!awayMountPoint_.empty() && awayMountPoint_ != stepMountPoint_) return false;
  if (!cameBackFor(fileManager, stepMountPoint_, stepFileSystem_.in(), name, miss, again, results))
    return false;
  awayMountPoint_ = stepMountPoint_;
  stepMountAway_ = true;
  return true;
}

uint32_t FileMgr::prepareDirectory(const std::string& directory, bool& made, Preparation& stoppedAt,
                                   CResultsString& results, VerdictBasis* mkdirCalls) {
  {
    const CommunicationWatch clearing;
    FileUtility::clearLeftovers(fileManager, {directory}, results);
    stepUnjudged_.add(clearing.calls());
  }
  results << CLogMsg::INF << "Checking to see if directoryName \"" << directory
          << "\" already exists." << endl;
  bool found = false;
  const CommunicationWatch look;
  uint32_t code = fileManager.exists(directory, found, results);
  if (code != 0) {
    results << CLogMsg::ERR << "Call to exists() failed with the directoryName \"" << directory
            << "\".\n";
    // The look only leads to the step: its refusal fails exists, and the step is left unmade.
    CallJudgement::failRefusedStep(results, "OE0538", code, look);
    stoppedAt = Preparation::existsFailed;
    return code;
  }
  // What exists shows is looked at again through list, as after a removal: what the clearing
  // removed is not removed again, and the look that showed it there answered wrongly.
  if (found &&
      FileUtility::listShows(fileManager, directory, CF::FileSystem::DIRECTORY) == false) {
    FileUtility::existsAnsweredWrongly(directory, true, look.calls(), look, true, results);
    found = false;
  }
  if (found) {
    results << CLogMsg::INF << "Removing directoryName \"" << directory
            << "\" and all its files and sub-directories." << endl;
    if ((code = fileManager.removeRecursive(directory, true, results)) != 0) {
      stoppedAt = Preparation::removalFailed;
      if (watch().unanswered()) return code;
      results << CLogMsg::ERR << "What an earlier run left at \"" << directory
              << "\" could not be removed: the test cannot start on this mount point.\n";
      return FileSystemStatusTable::kDirectoryStillExists;
    }
  }
  // mkdir's answer passes it as soon as it returns; the look after it may show it wrong.
  HeldSecondaryVerdicts mkdirVerdicts;
  const CommunicationWatch making;
  code = fileUtility.makeDirectory(fileManager, directory, made, results, true);
  if (mkdirCalls) mkdirCalls->add(making.calls());
  if (code != 0) {
    stoppedAt = Preparation::mkdirFailed;
    return code;
  }
  const CommunicationWatch looking;
  code = fileUtility.verifyDirectoryExists(fileManager, directory, results, true);
  if (mkdirCalls) mkdirCalls->add(looking.calls());
  if (code == FileSystemStatusTable::kDirectoryMissing) {
    mkdirVerdicts.drop("OE0560");
    results << CLogMsg::ERR << "mkdir() returned, yet the directory '" << directory
            << "' is not there.\n";
    CallJudgement::report(results, "OE0560", CallJudgement::Verdict::Failed.restsOn(making),
                          CLogMsg::SECONDARY_REQUIREMENT);
    made = false;
  }
  if (code != 0) {
    stoppedAt = Preparation::verifyFailed;
    return code;
  }
  stoppedAt = Preparation::done;
  return 0;
}

void FileMgr::removeTestTree(const std::string& path, CResultsString& results,
                             const CommunicationWatch& cleanUp) {
  // Tried even after a step's call went unanswered: a late answer usually means a slow radio.
  const CommunicationWatch removal;
  if (FileUtility::removeWhatIsLeft(fileManager, path, cleanUp, results))
    results << CLogMsg::INF << "Removed " << path << " with all it held.\n";
  stepUnjudged_.add(removal.calls());
}
