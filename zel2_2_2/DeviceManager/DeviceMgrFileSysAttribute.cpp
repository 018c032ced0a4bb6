// The device manager's fileSys is a FileSystem, or a FileManager whose mount points begin with
// "/", are unique and carry no nil file system; every file system name its DCD declares is one of
// the mount points.
#include "Core.h"
#include "wrappers/DeviceManagerStatusTable.h"
#include "DeviceManager/DeviceManagerTestBase.h"
#include "wrappers/FileManagerInterface.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"
#include "Utils/ExceptionLadder.h"
#include "XMLUtils/XMLUtilsInterface.h"

namespace {

using Codes = DeviceManagerStatusTable;

// Compares the file systems the device manager's fileSys attribute shows with the names its DCD
// declares. The DCD names are read first, then the attribute; verifyMountPoints narrows it and
// collects the mount points, and matchDcdNames sets the two lists against each other. Each stage
// leaves the calls it made in one of three VerdictBasis members, and later verdicts rest on these,
// so the stages have to run in this order. A stage that cannot get its data ends the test before
// the comparison.
class TestDeviceMgrFileSysAttribute : public DeviceManagerTestBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    std::string deviceManagerId;
    const uint32_t code = readDeviceManagerId(params, deviceManagerId, kIdParameter, results);
    return code != 0 ? code : deviceMgrFileSysAttribute(deviceManagerId, results);
  }

  // Codes from finding the objects or the DCD path are returned as they come; a failed read of the
  // DCD's names or of fileSys is returned as a code of this table instead.
  uint32_t deviceMgrFileSysAttribute(const std::string& deviceManagerId, CResultsString& results) {
    results << CLogMsg::INF
            << "Obtaining necessary CF objects needed for DeviceManagers fileSys attribute test.\n";
    uint32_t code = findDeviceManagerTestObjects(deviceManagerId, results);
    if (code != 0) {
      LogErrorMessage(code, results);
      results << CLogMsg::ERR << "Test Objects were not found."
              << "\n";
      return code;
    }
    results << CLogMsg::INF
            << "Accessing the DCD file name from the deviceConfigurationProfile attribute.\n";
    std::string dcdPath;
    // Filled by ownDcdPath and made the first part of dcdRead_, so verdicts on the DCD's names
    // also rest on how its path was found.
    VerdictBasis dcdFound;
    if ((code = ownDcdPath(dcdPath, dcdFound, results)) != 0) {
      LogErrorMessage(code, results);
      return code;
    }
    results << CLogMsg::INF << "Accessing the filesystemnames element from DCD file.\n";
    // The var starts out owning an empty sequence, so its length can be asked even if the read
    // adds no names.
    CF::StringSequence_var dcdNames = new CF::StringSequence;
    XMLUtilsInterface xml;
    // The DCD's read has a watch of its own, apart from the one on fileSys, so a verdict can rest
    // on either set of calls.
    const CommunicationWatch dcdRead;
    if ((code = xml.getFileSystemNames(dcdPath, dcdNames, results)) != 0) {
      LogErrorMessage(code, results);
      results << CLogMsg::ERR
              << "Extracting filesystemnames from the CF::DeviceManagers "
                 "deviceConfigurationProfile returned an error.\n";
      return Codes::kXmlUtilityFailed;
    }
    dcdRead_ = dcdFound;
    // The DCD's content was read whole before its close: the close shows nothing of it.
    dcdRead_.add(dcdRead.calls().without("close"));
    results << CLogMsg::INF << "Accessing the fileSys attribute.\n";
    CF::FileSystem_var fileSystem;
    const CommunicationWatch watch;
    // Without the attribute no mount can be looked at, so OE0469 is judged from the failed call
    // itself and the test ends here.
    if ((code = deviceManager.fileSys(fileSystem, results)) != 0) {
      results << CLogMsg::ERR << "fileSys attribute failed on the CF::DeviceManager.\n";
      reportJudged(results, CLogMsg::PRIMARY_REQUIREMENT, "OE0469", code, watch);
      return Codes::kFileSysNil;
    }
    fileSysRead_ = watch.calls();
    results << CLogMsg::INF << "Verifing mount point names are valid.\n";
    CF::StringSequence_var mountNames = new CF::StringSequence;
    // Separates the two kinds of nonzero code verifyMountPoints returns: a finding about the
    // mounts (true) and a table that could not be read (false).
    bool judged = true;
    const uint32_t mounts = verifyMountPoints(fileSystem.in(), mountNames, judged, results);
    // A table that could not be had judges nothing (its code says why).
    if (!judged) return mounts;
    // With judged true, the one nonzero code besides kMountPointInvalid is kNarrowNil, for a mount
    // without a file system.
    if (mounts != 0 && mounts != Codes::kMountPointInvalid)
      return fileSystemUnusable(dcdNames->length() != 0, results);
    // Mount points of the wrong form fail their own requirements; the DCD is still matched.
    const uint32_t match = matchDcdNames(dcdNames.in(), mountNames.in(), results);
    // The mount points' own code goes before the comparison's. A mount "sd" that the DCD also
    // calls "sd" matches, yet the result is kMountPointInvalid.
    return mounts != 0 ? mounts : match;
  }

  // mountNames gets the mount points of a FileManager. 0; 0x50010 for mount points that do not
  // begin with "/" or repeat (OE0574, OE0760 FAILED); 0x5003A for a nil file system (OE0475
  // FAILED); a code with judged false when the table could not be read.
  uint32_t verifyMountPoints(CF::FileSystem_ptr fileSystem, CF::StringSequence_var& mountNames,
                             bool& judged, CResultsString& results) {
    // The fileSys read, and the radio's answer whether it is a FileManager.
    const CommunicationWatch narrowing;
    // A CF::FileManager is itself a CF::FileSystem, so the attribute may hold either; a nil result
    // here means a plain file system and is no error.
    CF::FileManager_var fileManager;
    try {
      fileManager = CF::FileManager::_narrow(fileSystem);
    } catch (...) {
      judged = false;
      return ExceptionLadder::handleCurrentException(results);
    }
    if (CORBA::is_nil(fileManager.in())) {
      results << CLogMsg::INF
              << "The fileSys attribute contains a FileSystem, not a FileManager.\n";
      // Added before passOneFileSystem, which rests its verdict on fileSysRead_.
      fileSysRead_.add(narrowing.calls());
      passOneFileSystem(results);
      // mountNames is still empty here. In matchDcdNames a DCD that declares no names then passes,
      // and one that declares some fails for having more names than mounts.
      return 0;
    }
    fileSysRead_.add(narrowing.calls());
    results << CLogMsg::INF << "The fileSys attribute is a FileManager\n";
    CallJudgement::report(results, "OE0476", CallJudgement::Verdict::Passed.restsOn(fileSysRead_));
    FileManagerInterface files(fileManager.in(), results);
    CF::FileManager::MountSequence_var mounts;
    const CommunicationWatch watch;
    const uint32_t code = files.getMounts(mounts.out(), results);
    CallJudgement::report(results, "OE0580", CallJudgement::returnVerdict(code, watch, results),
                          CLogMsg::SECONDARY_REQUIREMENT);
    if (code != 0) {
      judged = false;
      return code;
    }
    // Set only after getMounts succeeded; passOneFileSystem tells by it whether there was a mount
    // table.
    mountsRead_ = watch.calls();
    unsigned badNames = 0;
    unsigned duplicates = 0;
    bool nilFileSystem = false;
    // A CORBA sequence may be written by index only within its length, so the length is set first.
    // Badly formed names are stored as well, since they are still matched with the DCD.
    mountNames->length(mounts->length());
    for (CORBA::ULong i = 0; i < mounts->length(); ++i) {
      const std::string point = mounts[i].mountPoint.in();
      results << CLogMsg::DBG << "Mountpoint " << i << " = " << point << "\n";
      // Assigning a const char* to a string element copies it, so the name outlives point.
      mountNames[i] = point.c_str();
      if (point.empty() || point[0] != '/') {
        results << CLogMsg::ERR << "Mountpoint " << i << " " << point << " does not begin with /"
                << "\n";
        ++badNames;
      }
      // Looks at each pair once and counts pairs, not names: one name on mounts 0, 1 and 2 adds
      // three (0-1, 0-2, 1-2). The verdict asks only whether the count is zero.
      for (CORBA::ULong j = i + 1; j < mounts->length(); ++j)
        if (point == mounts[j].mountPoint.in()) {
          results << CLogMsg::ERR << "Mountpoint " << i << " " << point << "is not unique\n";
          ++duplicates;
        }
      // The loop goes on after a nil file system, so the names of the remaining mounts are still
      // checked for OE0574 and OE0760.
      if (CORBA::is_nil(mounts[i].fs.in())) {
        results << CLogMsg::ERR
                << "The DeviceManager's FileManager contains nil FileSystem objects\n";
        nilFileSystem = true;
      }
    }
    CallJudgement::report(results, "OE0574",
                          CallJudgement::verdictOf(badNames == 0).restsOn(mountsRead_));
    CallJudgement::report(results, "OE0760",
                          CallJudgement::verdictOf(duplicates == 0).restsOn(mountsRead_));
    // Comes after the two name verdicts, so these are reported in any case; the returned code,
    // though, is kNarrowNil even when names were bad too.
    if (nilFileSystem) {
      CallJudgement::report(results, "OE0475", CallJudgement::Verdict::Failed.restsOn(mountsRead_));
      return Codes::kNarrowNil;
    }
    passOneFileSystem(results);
    return badNames + duplicates != 0 ? Codes::kMountPointInvalid : 0;
  }

 private:
  // Reports OE0475 as passed for both good outcomes: a plain FileSystem, and a FileManager with no
  // nil file system among its mounts.
  void passOneFileSystem(CResultsString& results) {
    results << CLogMsg::INF << "The DeviceManager has only one FileSystem, so it passes "
            << "OE0475"
            << "\n";
    // A FileManager's mounts, or a single file system's own answer that it is none.
    CallJudgement::report(results, "OE0475",
                          CallJudgement::Verdict::Passed.restsOn(
                              mountsRead_.named() ? mountsRead_ : fileSysRead_));
  }

  // Reached when a mount carries a nil file system. OE0469 fails either way; OE0474 fails only if
  // the DCD declares names, as otherwise there is nothing that had to be mounted.
  uint32_t fileSystemUnusable(bool dcdNamesFileSystems, CResultsString& results) {
    CallJudgement::report(results, "OE0469",
                          CallJudgement::Verdict::Failed.restsOn(fileSysRead_).restsOn(mountsRead_));
    if (!dcdNamesFileSystems) {
      results << CLogMsg::WRN << "No fileSystemNames were found in the DeviceManager's DCD."
              << "\n"
              << "The deviceConfigurationProfile should be relative to this FileSystem.\n";
      return Codes::kMountPointInvalid;
    }
    CallJudgement::report(results, "OE0474",
                          CallJudgement::Verdict::Failed.restsOn(dcdRead_)
                              .restsOn(fileSysRead_)
                              .restsOn(mountsRead_));
    results << CLogMsg::INF << "The DeviceManager's fileSystemNames are not mounted.\n";
    return Codes::kFileSysNotDcd;
  }

  // Passes when each DCD name equals some mount point and there are at least as many mounts as
  // names. Names "/a", "/b" against mounts "/a", "/b", "/c" give two matches of two and pass with
  // a warning about the extra mount.
  uint32_t matchDcdNames(const CF::StringSequence& dcdNames, const CF::StringSequence& mountNames,
                         CResultsString& results) {
    results << CLogMsg::INF
            << "Verifing at a minimum, all of the filesystems specified in the DCD exist.\n";
    bool countsDiffer = false;
    if (mountNames.length() > dcdNames.length()) {
      results << CLogMsg::WRN
              << "The number of mounted fileSystems is greater than the number of fileSystemNames "
                 "from the DCD."
              << "\n";
    } else if (mountNames.length() < dcdNames.length()) {
      results << CLogMsg::ERR
              << "The number fileSystemNames from the DCD does not match the number of mounted "
                 "fileSystems."
              << "\n";
      // The match count alone would miss a repeated DCD name: "/a", "/a" against the single mount
      // "/a" gives two matches of two, and only this flag makes it fail.
      countsDiffer = true;
    }
    // The DCD's names, against the mounts as the fileSys shows them.
    VerdictBasis compared = dcdRead_;
    compared.add(fileSysRead_);
    compared.add(mountsRead_);
    CORBA::ULong matches = 0;
    for (CORBA::ULong i = 0; i < dcdNames.length(); ++i) {
      for (CORBA::ULong j = 0; j < mountNames.length(); ++j) {
        results << CLogMsg::DBG << "Comparing fileSystemName " << dcdNames[i].in()
                << " to mountPoint " << mountNames[j].in() << "\n";
        // One side has to be a std::string, or two char pointers would be compared instead of
        // their text.
        if (std::string(dcdNames[i].in()) != mountNames[j].in()) continue;
        results << CLogMsg::DBG << "fileSystemName matches mountpoint " << j << " "
                << mountNames[j].in() << "\n";
        ++matches;
        // One match per DCD name. Without the break, "/a" against mounts "/a", "/a" would count
        // two matches for one name and fail the equality below.
        break;
      }
    }
    if (dcdNames.length() == 0)
      results << CLogMsg::WRN << "No fileSystemNames were found in the DeviceManager's DCD."
              << "\n";
    // A DCD without names gets here with zero matches of zero and passes, after the warning above.
    if (matches == dcdNames.length() && !countsDiffer) {
      results << CLogMsg::INF << "All fileSystemNames from DCD match a mounted FileSystem name.\n";
      CallJudgement::report(results, "OE0474", CallJudgement::Verdict::Passed.restsOn(compared));
      CallJudgement::report(results, "OE0469", CallJudgement::Verdict::Passed.restsOn(compared));
      return 0;
    }
    results << CLogMsg::ERR
            << "Not all fileSystemNames from DCD match a mounted FileSystem name.\n";
    CallJudgement::report(results, "OE0474", CallJudgement::Verdict::Failed.restsOn(compared));
    return Codes::kFileSystemNamesNotMounted;
  }

  // The calls each comparison rests on: the DCD's read, the fileSys read with the answer whether
  // it is a FileManager, and the read of its mounts.
  VerdictBasis dcdRead_;
  // Grows in two steps: the read of the attribute, then the calls of the narrow.
  VerdictBasis fileSysRead_;
  // Stays unnamed when fileSys is a plain FileSystem, since getMounts is not called then.
  VerdictBasis mountsRead_;
};

// OE0580 is reported too, as a secondary requirement, but is not in this list.
const TestRegistrar<TestDeviceMgrFileSysAttribute> reg("DeviceManager fileSys Attribute",
                                                       {"OE0760", "OE0574", "OE0469", "OE0474",
                                                        "OE0475", "OE0476"});

}  // namespace
