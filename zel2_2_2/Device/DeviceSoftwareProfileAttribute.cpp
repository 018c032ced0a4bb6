// A device's softwareProfile is a profile element naming an SPD that exists on its device
// manager's (or else the domain manager's) file system; the SPD and every SCA file it references
// follow the SCA DTDs; and the SPD's property file, its component descriptor and the device
// package descriptor the DCD gives the device all exist.
#include <string>

#include "Core.h"
#include "wrappers/DeviceStatusTable.h"
#include "support/DeviceTestBase.h"
#include "wrappers/DeviceManagerStatusTable.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "wrappers/FileSystemInterface.h"
#include "PiloCommon.h"
#include "TestRegistrar.h"
#include "Utils/ExceptionLadder.h"
#include "Utils/RefusedStep.h"
#include "Utils/TestStatus.h"
#include "XMLUtils/ProfilePath.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "Utils/TestTrace.h"
#include "support/DcdPlacement.h"

namespace {

using Codes = DeviceStatusTable;

const char* const kTestName = "Device softwareProfile Attribute";

// The path up to and including its last "/"; "" when it has none.
std::string directoryOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The file a profile names: an absolute name as it stands, a relative one beside the profile; ""
// for a name that climbs above the root.
std::string beside(const std::string& profile, const std::string& name) {
  std::string path;
  return ProfilePath::resolve(profile, name, path) ? path : std::string();
}

class DeviceSoftwareProfileAttribute : public DeviceTestBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    const char* const operation = "DeviceSoftwareProfileAttribute::RunTest";
    ZelUtils::traceEntering(operation, __FILE__, __LINE__, results);
    ZelUtils::printTestBanner("Start", kTestName, "1.0.0", "Feb, 2008", results);
    std::string deviceManagerId;
    std::string deviceId;
    uint32_t status = readDeviceIdentifiers(
        params, deviceManagerId, deviceId, "Error retrieving DeviceManager Identifier parameter \n",
        "Error retrieving Device Identifier parameter\n", results);
    if (status == 0) status = checkNoMoreParameters("Unexpected parameters\n", results);
    if (status == 0) status = deviceSoftwareProfileAttribute(deviceManagerId, deviceId, results);
    ZelUtils::printTestBanner("End", kTestName, "1.0.0", "Feb, 2008", results);
    ZelUtils::traceExiting(operation, __FILE__, __LINE__, results);
    return status;
  }

  uint32_t deviceSoftwareProfileAttribute(const std::string& deviceManagerId,
                                          const std::string& deviceId, CResultsString& results) {
    const char* const operation = "DeviceSoftwareProfileAttribute::deviceSoftwareProfileAttribute";
    ZelUtils::traceEntering(operation, __FILE__, __LINE__, results);
    TestStatus status;
    try {
      checkSoftwareProfile(deviceManagerId, deviceId, status, results);
    } catch (...) {
      status.push(ExceptionLadder::handleCurrentException(results));
    }
    if (status.top() != 0) LogErrorMessage(status.top(), results);
    ZelUtils::traceExiting(operation, __FILE__, __LINE__, results);
    return static_cast<uint32_t>(status.top());
  }

 private:
  void checkSoftwareProfile(const std::string& deviceManagerId, const std::string& deviceId,
                            TestStatus& status, CResultsString& results) {
    results << CLogMsg::INF << "Finding Test Objects.\n";
    const CommunicationWatch search;
    if (const uint32_t found = findTestObjects(deviceManagerId, deviceId, results)) {
      status.push(whyNotFound(found, deviceId, search, results));
      status.push(Codes::kTestAborted);
      return;
    }
    results << CLogMsg::INF << "Testing the Device softwareProfile Attribute.\n"
            << "Retrieve the Device's softwareProfile.\n";
    std::string profile;
    const CommunicationWatch readWatch;
    if (const auto read =
            static_cast<uint32_t>(status.push(device.softwareProfile(profile, results)))) {
      CallJudgement::report(results, "OE0401",
                            CallJudgement::returnVerdict(read, readWatch, results));
      status.push(Codes::kSoftwareProfileReadFailed);
      return;
    }
    const VerdictBasis profileRead = readWatch.calls();
    results << CLogMsg::DBG << "The Device's deviceSoftwareProfile attribute is " << profile
            << "\n";
    results << CLogMsg::INF << "Verify the Device's softwareProfile attribute...\n";

    const CommunicationWatch watch;
    CF::FileManager_var fileManager;
    const CommunicationWatch fileMgrWatch;
    const uint32_t fileMgrRead = domainManager.fileMgr(fileManager, results);
    // Needed only when the device manager's file system does not hold the SPD; the operator still
    // learns that the domain's could not be looked in.
    const CallJudgement::Answer fileMgrAnswer = CallJudgement::answerOf(fileMgrRead, fileMgrWatch);
    if (fileMgrAnswer != CallJudgement::Answer::Returned &&
        fileMgrAnswer != CallJudgement::Answer::NotMade)
      results << CLogMsg::WRN
              << "The DomainManager's fileMgr could not be read: the SPD is looked for on the "
                 "DeviceManager's file system only.\n";
    CF::FileSystem_var managerFileSystem;
    const CommunicationWatch fileSysWatch;
    const uint32_t fileSysRead = deviceManager.fileSys(managerFileSystem, results);
    // The SPD is looked for on the device manager's file system first: a refused read fails the
    // manager's attribute, and an SPD then not found on the domain's says nothing of the device.
    CallJudgement::failRefusedStep(results, "OE0469", fileSysRead, fileSysWatch);
    bool isProfileElement = false;
    std::string spdFileName;
    // The attribute is judged by the files it names as the radio's file systems hand them over.
    const CommunicationWatch checking;
    const uint32_t checked =
        checkProfileAttribute(profile, fileMgrRead, fileManager.in(), managerFileSystem.in(),
                              isProfileElement, spdFileName, results);
    // A file's close after its content was read shows nothing of the attribute.
    const VerdictBasis filesRead = checking.calls().without("close");
    // A file system that did not answer says nothing of the attribute.
    if (checked != 0 && watch.unanswered()) {
      results << CLogMsg::INF << "No verdict: the call did not come back with an answer.\n";
      status.push(checked);
      return;
    }
    if (checked != 0 && CallJudgement::answered(fileSysRead, fileSysWatch) && fileSysRead != 0) {
      results << CLogMsg::INF
              << "No verdict: the DeviceManager's file system, where the SPD is looked for first, "
                 "could not be read.\n";
      status.push(checked);
      return;
    }
    if (status.push(checked) != 0) {
      results << CLogMsg::ERR << "Error validating the Device softwareProfile attribute.\n";
      status.push(Codes::kNotAProfileElement);
    }
    // The SPD named must be the one the DCD places for the device the operator named: one that
    // exists and validates, but is another device's, is not the device's profile.
    VerdictBasis dcdRead;
    if (0 == status && isProfileElement) {
      const CommunicationWatch ownWatch;
      const uint32_t own = checkOwnSpd(deviceId, spdFileName, results);
      dcdRead = ownWatch.calls().without("close");
      if (own != 0 && ownWatch.unanswered()) {
        results << CLogMsg::INF << "No verdict: the call did not come back with an answer.\n";
        status.push(own);
        return;
      }
      // A read of the DCD the radio refused has failed its own requirement; without the DCD the
      // SPD named cannot be told the device's own.
      const CallJudgement::Answer ownAnswer = CallJudgement::answerOf(own, ownWatch);
      if (own != Codes::kSpdNotDevices && (ownAnswer == CallJudgement::Answer::Raised ||
                                           ownAnswer == CallJudgement::Answer::ValueRefused)) {
        results << CLogMsg::INF
                << "No verdict: the DCD that places the Device could not be read.\n";
        status.push(own);
        return;
      }
      // A DCD that cannot be looked into, or places no such device, leaves the SPD named as
      // likely another device's as the device's own.
      if (own != 0 && own != Codes::kSpdNotDevices) {
        results << CLogMsg::INF << "No verdict: the SPD named is not compared with the DCD.\n";
        status.push(own);
        return;
      }
      if (own == Codes::kSpdNotDevices) status.push(own);
    }
    CallJudgement::report(results, "OE0401",
                          CallJudgement::verdictOf(0 == status)
                              .restsOn(profileRead)
                              .restsOn(filesRead)
                              .restsOn(dcdRead));
    // The profile's XML itself, which SCA allows, names no files whose form and presence the two
    // other requirements are about. An SPD that is not the device's is still a profile file the
    // radio hands out, whose form is judged; the files it names are not the device's.
    const bool othersSpd = status.top() == Codes::kSpdNotDevices;
    if ((status.top() != 0 && !othersSpd) || !isProfileElement) return;

    results << CLogMsg::INF
            << "Verify the filename referenced by the profile element is valid XML for a SPD\n"
            << "and all XML files referenced by this file, are valid XML using the correct DTD.\n";
    FileSystemInterface files;
    if (status.push(files.initializeInterface(CF::FileSystem::_duplicate(profileFileSystem_),
                                              results)) != 0)
      return;
    if (status.push(PiloCommon::instance()->validateXMLFileAndReferences(
            spdFileName, SPD_FILE, profileFileSystem_.in(), results)) != 0)
      return;
    if (othersSpd) return;
    status.push(verifyDescriptors(profile, deviceId, files, results));
  }

  // The device manager's file system first, the domain manager's second; the one that holds the
  // SPD becomes the profile's file system. The domain's is needed only when the device manager's
  // does not hold it: a failed read of fileMgr (fileMgrRead) fails the check only then.
  uint32_t checkProfileAttribute(const std::string& profile, uint32_t fileMgrRead,
                                 CF::FileSystem_ptr domainFileSystem,
                                 CF::FileSystem_ptr managerFileSystem, bool& isProfileElement,
                                 std::string& spdFileName, CResultsString& results) {
    PiloCommon& common = *PiloCommon::instance();
    results << CLogMsg::DBG << "Checking to see if the software profile attribute: " << profile
            << " is valid from the DeviceManager's file system." << endl;
    if (!CORBA::is_nil(managerFileSystem) &&
        common.validateProfileAttribute(profile, SPD_FILE, managerFileSystem, isProfileElement,
                                        spdFileName, results) == 0) {
      results << CLogMsg::DBG
              << "The verification of the software profile attribute using the DeviceManager's "
                 "fileSystem was successful."
              << endl;
      profileFileSystem_ = CF::FileSystem::_duplicate(managerFileSystem);
      return 0;
    }
    results << CLogMsg::DBG
            << "The attempt to verify the Device's SoftwareProfile attribute using it's "
               "DeviceManager's FileSystem failed."
            << endl
            << "Checking to see if the software profile  attribute: " << profile
            << " is valid from the DomainManager's file system." << endl;
    uint32_t status = fileMgrRead;
    if (status == 0 && CORBA::is_nil(domainFileSystem))
      status = DomainManagerStatusTable::kFileMgrNil;
    if (status == 0)
      status = common.validateProfileAttribute(profile, SPD_FILE, domainFileSystem,
                                               isProfileElement, spdFileName, results);
    if (status != 0) {
      results << CLogMsg::ERR
              << "The verification of the software profile attribute could not be done with "
                 "either the DomainManager's or the DeviceManager's fileSystem."
              << endl;
      return status;
    }
    results << CLogMsg::DBG
            << "The verification of the software profile attribute using the DomainManager's "
               "fileSystem was successful."
            << endl;
    profileFileSystem_ = CF::FileSystem::_duplicate(domainFileSystem);
    return 0;
  }

  // 0x60046 when the SPD named is not the one the DCD places for the device the operator named
  // (another device's, its manager's, or one it places for no device); 0 when it is; otherwise the
  // code of what kept the two from being compared: a read refused or unanswered, a DCD that cannot
  // be looked into or places no such device (said in a line).
  uint32_t checkOwnSpd(const std::string& deviceId, const std::string& spdPath,
                       CResultsString& results) {
    std::string dcdProfile;
    const CommunicationWatch dcdProfileRead;
    if (const uint32_t code = deviceManager.deviceConfigurationProfile(dcdProfile, results)) {
      CallJudgement::failRefusedStep(results, "OE0470", code, dcdProfileRead);
      return code;
    }
    XMLUtilsInterface xml;
    std::string dcdPath;
    DcdPlacement placement;
    std::string placedName;
    const CommunicationWatch looking;
    uint32_t code = xml.getFileNameFromProfile(dcdProfile, dcdPath, results);
    if (code == 0)
      code = DcdPlacement::of(dcdPath, deviceId, profileFileSystem_.in(), placement, results);
    if (code == 0 && !placement.found) code = DeviceManagerStatusTable::kDevicesNotDcd;
    if (code == 0)
      code = placement.componentFile(dcdPath, profileFileSystem_.in(), placedName, results);
    if (code != 0) {
      const CallJudgement::Answer answer = CallJudgement::answerOf(code, looking);
      if (answer == CallJudgement::Answer::Returned || answer == CallJudgement::Answer::NotMade)
        results << CLogMsg::WRN << "The DCD the DeviceManager's deviceConfigurationProfile names ("
                << dcdProfile << ") "
                << (code == DeviceManagerStatusTable::kDevicesNotDcd
                        ? "places no Device " + deviceId
                        : std::string("could not be looked into"))
                << ": the SPD the Device names, " << spdPath
                << ", cannot be told the Device's own.\n";
      return code;
    }
    const std::string placed = placedName.empty() ? std::string() : beside(dcdPath, placedName);
    if (placed.empty() || placed == beside(dcdPath, spdPath)) return 0;
    results << CLogMsg::ERR << "The Device's softwareProfile names " << spdPath
            << ", but its DCD places " << placed << " for the Device " << deviceId << ".\n";
    return Codes::kSpdNotDevices;
  }

  // The PRF and SCD the SPD names, and the DPD the DCD gives the device's placement, exist.
  // Reports OE0626 on the walk, which ends at its first failure.
  uint32_t verifyDescriptors(const std::string& profile, const std::string& deviceId,
                             FileSystemInterface& files, CResultsString& results) {
    const char* const operation = "DeviceSoftwareProfileAttribute::verifyDescriptors";
    ZelUtils::traceEntering(operation, __FILE__, __LINE__, results);
    results << CLogMsg::INF << "Verify that all the required XML files are present...\n";
    int found = 0;
    const CommunicationWatch watch;
    const uint32_t status = walkDescriptors(profile, deviceId, files, found, results);
    // The walk ends at its first failure: when that was a call left unanswered, the file it was
    // about is neither found nor missing.
    if (status != 0 && watch.unanswered())
      results << CLogMsg::INF << "No verdict: the call did not come back with an answer.\n";
    else
      CallJudgement::report(results, "OE0626",
                            CallJudgement::verdictOf(status == 0 && found == 3)
                                .restsOn(watch.calls().without("close")));
    ZelUtils::traceExiting(operation, __FILE__, __LINE__, results);
    return status;
  }

  uint32_t walkDescriptors(const std::string& profile, const std::string& deviceId,
                           FileSystemInterface& files, int& found, CResultsString& results) {
    XMLUtilsInterface xml;
    const auto exists = [&](const std::string& path) {
      bool there = false;
      return files.exists(path, there, results) == 0 && there;
    };
    std::string spdPath;
    if (const uint32_t status = xml.getSPDFileNameFromProfileAttribute(profile, spdPath, results))
      return status;
    if (!exists(spdPath)) return Codes::kSpdMissing;
    results << CLogMsg::INF << "The Device contains a SPD file.\n";
    const std::string spdDirectory = directoryOf(spdPath);
    if (spdDirectory.empty()) return Codes::kSpdPathWithoutSeparator;

    std::string prfName;
    const uint32_t prfRead =
        xml.getSoftPkgPropertyfileLocalfile(spdPath, prfName, profileFileSystem_.in(), results);
    results << CLogMsg::INF << "PRF filename is " << prfName << endl;
    if (prfRead != 0) return Codes::kNoPrfReference;
    if (!exists(beside(spdPath, prfName))) return Codes::kPrfMissing;
    results << CLogMsg::INF << "The Device contains a PRF file.\n";
    ++found;

    std::string scdName;
    const uint32_t scdRead =
        xml.getSoftPkgDescriptorLocalfile(spdPath, scdName, profileFileSystem_.in(), results);
    results << CLogMsg::INF << "SCD filename is " << scdName << endl;
    if (scdRead != 0) return Codes::kNoScdReference;
    if (!exists(beside(spdPath, scdName))) return Codes::kScdMissing;
    results << CLogMsg::INF << "The Device contains a SCD file.\n";
    ++found;

    std::string dcdProfile;
    if (const uint32_t status = deviceManager.deviceConfigurationProfile(dcdProfile, results))
      return status;
    std::string dcdPath;
    if (const uint32_t status = xml.getFileNameFromProfile(dcdProfile, dcdPath, results))
      return status;
    if (directoryOf(dcdPath).empty()) return DeviceManagerStatusTable::kDcdPathWithoutSeparator;
    DcdPlacement placement;
    if (const uint32_t status =
            DcdPlacement::of(dcdPath, deviceId, profileFileSystem_.in(), placement, results))
      return status;
    if (placement.devicePackage.empty()) return Codes::kNoDpdReference;
    results << CLogMsg::DBG << "The DCD places the Device " << deviceId
            << " with the device package " << placement.devicePackage << ".\n";
    const std::string dpdPath = beside(dcdPath, placement.devicePackage);
    if (dpdPath.empty()) return Codes::kNoDpdReference;
    if (!exists(dpdPath)) return Codes::kDpdMissing;
    results << CLogMsg::INF << "The Device contains an DPD file.\n";
    ++found;
    return 0;
  }

  CF::FileSystem_var profileFileSystem_;
};

const TestRegistrar<DeviceSoftwareProfileAttribute> reg(kTestName, {"OE0401", "OE0588", "OE0626"});

}  // namespace
