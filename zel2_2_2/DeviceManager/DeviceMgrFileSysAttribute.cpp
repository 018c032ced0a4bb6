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

class TestDeviceMgrFileSysAttribute : public DeviceManagerTestBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    std::string deviceManagerId;
    const uint32_t code = readDeviceManagerId(params, deviceManagerId, kIdParameter, results);
    return code != 0 ? code : deviceMgrFileSysAttribute(deviceManagerId, results);
  }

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
    deviceManager.getDCDPathName(dcdPath, results);
    results << CLogMsg::INF << "Accessing the filesystemnames element from DCD file.\n";
    CF::StringSequence_var dcdNames = new CF::StringSequence;
    XMLUtilsInterface xml;
    if ((code = xml.getFileSystemNames(dcdPath, dcdNames, results)) != 0) {
      LogErrorMessage(code, results);
      results << CLogMsg::ERR
              << "Extracting filesystemnames from the CF::DeviceManagers "
                 "deviceConfigurationProfile returned an error.\n";
      return Codes::kXmlUtilityFailed;
    }
    results << CLogMsg::INF << "Accessing the fileSys attribute.\n";
    CF::FileSystem_var fileSystem;
    const CommunicationWatch watch;
    if ((code = deviceManager.fileSys(fileSystem, results)) != 0) {
      results << CLogMsg::ERR << "fileSys attribute failed on the CF::DeviceManager.\n";
      reportJudged(results, CLogMsg::PRIMARY_REQUIREMENT, "OE0469", code, watch);
      return Codes::kFileSysNil;
    }
    results << CLogMsg::INF << "Verifing mount point names are valid.\n";
    CF::StringSequence_var mountNames = new CF::StringSequence;
    bool judged = true;
    const uint32_t mounts = verifyMountPoints(fileSystem.in(), mountNames, judged, results);
    // A table that could not be had judges nothing (its code says why).
    if (!judged) return mounts;
    if (mounts != 0 && mounts != Codes::kMountPointInvalid)
      return fileSystemUnusable(dcdNames->length() != 0, results);
    // Mount points of the wrong form fail their own requirements; the DCD is still matched.
    const uint32_t match = matchDcdNames(dcdNames.in(), mountNames.in(), results);
    return mounts != 0 ? mounts : match;
  }

  // mountNames gets the mount points of a FileManager. 0; 0x50010 for mount points that do not
  // begin with "/" or repeat (OE0574, OE0760 FAILED); 0x5003A for a nil file system (OE0475
  // FAILED); a code with judged false when the table could not be read.
  uint32_t verifyMountPoints(CF::FileSystem_ptr fileSystem, CF::StringSequence_var& mountNames,
                             bool& judged, CResultsString& results) {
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
      passOneFileSystem(results);
      return 0;
    }
    results << CLogMsg::INF << "The fileSys attribute is a FileManager\n";
    results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, "OE0476", CLogMsg::PASSED);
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
    unsigned badNames = 0;
    unsigned duplicates = 0;
    bool nilFileSystem = false;
    mountNames->length(mounts->length());
    for (CORBA::ULong i = 0; i < mounts->length(); ++i) {
      const std::string point = mounts[i].mountPoint.in();
      results << CLogMsg::DBG << "Mountpoint " << i << " = " << point << "\n";
      mountNames[i] = point.c_str();
      if (point.empty() || point[0] != '/') {
        results << CLogMsg::ERR << "Mountpoint " << i << " " << point << " does not begin with /"
                << "\n";
        ++badNames;
      }
      for (CORBA::ULong j = i + 1; j < mounts->length(); ++j)
        if (point == mounts[j].mountPoint.in()) {
          results << CLogMsg::ERR << "Mountpoint " << i << " " << point << "is not unique\n";
          ++duplicates;
        }
      if (CORBA::is_nil(mounts[i].fs.in())) {
        results << CLogMsg::ERR
                << "The DeviceManager's FileManager contains nil FileSystem objects\n";
        nilFileSystem = true;
      }
    }
    results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, "OE0574",
                      badNames != 0 ? CLogMsg::FAILED : CLogMsg::PASSED);
    results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, "OE0760",
                      duplicates != 0 ? CLogMsg::FAILED : CLogMsg::PASSED);
    if (nilFileSystem) {
      results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, "OE0475", CLogMsg::FAILED);
      return Codes::kNarrowNil;
    }
    passOneFileSystem(results);
    return badNames + duplicates != 0 ? Codes::kMountPointInvalid : 0;
  }

 private:
  void passOneFileSystem(CResultsString& results) {
    results << CLogMsg::INF << "The DeviceManager has only one FileSystem, so it passes "
            << "OE0475"
            << "\n";
    results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, "OE0475", CLogMsg::PASSED);
  }

  uint32_t fileSystemUnusable(bool dcdNamesFileSystems, CResultsString& results) {
    results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, "OE0469", CLogMsg::FAILED);
    if (!dcdNamesFileSystems) {
      results << CLogMsg::WRN << "No fileSystemNames were found in the DeviceManager's DCD."
              << "\n"
              << "The deviceConfigurationProfile should be relative to this FileSystem.\n";
      return Codes::kMountPointInvalid;
    }
    results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, "OE0474", CLogMsg::FAILED);
    results << CLogMsg::INF << "The DeviceManager's fileSystemNames are not mounted.\n";
    return Codes::kFileSysNotDcd;
  }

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
      countsDiffer = true;
    }
    CORBA::ULong matches = 0;
    for (CORBA::ULong i = 0; i < dcdNames.length(); ++i) {
      for (CORBA::ULong j = 0; j < mountNames.length(); ++j) {
        results << CLogMsg::DBG << "Comparing fileSystemName " << dcdNames[i].in()
                << " to mountPoint " << mountNames[j].in() << "\n";
        if (std::string(dcdNames[i].in()) != mountNames[j].in()) continue;
        results << CLogMsg::DBG << "fileSystemName matches mountpoint " << j << " "
                << mountNames[j].in() << "\n";
        ++matches;
        break;
      }
    }
    if (dcdNames.length() == 0)
      results << CLogMsg::WRN << "No fileSystemNames were found in the DeviceManager's DCD."
              << "\n";
    if (matches == dcdNames.length() && !countsDiffer) {
      results << CLogMsg::INF << "All fileSystemNames from DCD match a mounted FileSystem name.\n";
      results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, "OE0474", CLogMsg::PASSED);
      results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, "OE0469", CLogMsg::PASSED);
      return 0;
    }
    results << CLogMsg::ERR
            << "Not all fileSystemNames from DCD match a mounted FileSystem name.\n";
    results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, "OE0474", CLogMsg::FAILED);
    return Codes::kFileSystemNamesNotMounted;
  }
};

const TestRegistrar<TestDeviceMgrFileSysAttribute> reg("DeviceManager fileSys Attribute",
                                                       {"OE0760", "OE0574", "OE0469", "OE0474",
                                                        "OE0475", "OE0476"});

}  // namespace
