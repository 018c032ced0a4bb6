// "DomainManager registerDeviceManager MountFileSystem": once the station's valid test device
// manager registers, the domain's FileManager holds its file system, the same object, at the
// device manager's mount point (OE0231). The device manager is unregistered on every path.
#include <string>

#include "Core.h"
#include "wrappers/DeviceManagerInterface.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "DomainManager/TestDomainManager.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = DomainManagerStatusTable;

const char* const kValidDcd = "/Zel2_2_2/DomainManagerXML/kivoValidDeviceManager.dcd.xml";

class DomainMgrRegisterDeviceManagerFileSystem : public TestDomainManager {
 public:
  uint32_t RunTest(char* /*params*/, CResultsString& results) override {
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    const uint32_t code = mountFileSystemTest(results);
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return code;
  }

  uint32_t mountFileSystemTest(CResultsString& results) {
    results << CLogMsg::DBG << "Finding DomainManager.\n";
    if ((status = initializeDomainManager(results)) != 0) {
      results << CLogMsg::ERR << "Kivo was unable to locate the Vask' Domain Manager.\n";
      return status;
    }
    results << CLogMsg::INF << "Kivo Located the DomainManager.\n"
            << "Creating Kivo Valid DeviceManager and registering it with the DomainManager.\n";
    CF::DeviceManager_var manager;
    status = registerKivoTestDeviceManager(manager, true, kValidDcd, 0, results);
    // The lookups that made room for the registration show nothing of the mount.
    registration_ = registrationCalls();
    const CallJudgement::Answer answer = registrationAnswer();
    if (status != 0) {
      results << CLogMsg::ERR
              << "Unable to create a valid DeviceManager and register it with the "
                 "DomainManager.\n";
      // A valid DeviceManager's registration the radio refused mounted nothing; one left
      // unanswered judges nothing.
      if (answer == CallJudgement::Answer::Raised || answer == CallJudgement::Answer::ValueRefused)
        reportPrimary(results, "OE0231", status, registration_);
    } else {
      results << CLogMsg::INF
              << "Successfully created a valid DeviceManager and register it with the "
                 "DomainManager.\n";
      status = checkMount(manager.in(), results);
    }
    // A registration that did not return may still have been made.
    const uint32_t teardown = answer == CallJudgement::Answer::Returned
                                  ? unregisterKivoTestDeviceManager(manager, results)
                                  : withdrawTestDeviceManager(results);
    if (teardown != 0 && status == 0)
      results << CLogMsg::WRN << "Kivo was unable to successfully teardown the Kivo created \n"
              << "KivoDeviceManager, and it's affiliated components. We \n"
              << "recommend the Vask is gracefully shutdown and powered back up\n"
              << "to ensure accurate test results.\n";
    return status;
  }

 private:
  // OE0231 on the file system found at the device manager's mount point; 0 or the code of what
  // failed.
  uint32_t checkMount(CF::DeviceManager_ptr manager, CResultsString& results) {
    DeviceManagerInterface registered;
    if (const uint32_t code =
            registered.initializeInterface(CF::DeviceManager::_duplicate(manager), results)) {
      results << CLogMsg::ERR
              << "Kivo was unable to initialize the intreface for Kivo Valid DeviceManager.\n";
      return code;
    }
    results << CLogMsg::INF << "Kivo initialized the intreface for Kivo Valid DeviceManager.\n"
            << "Getting the DeviceManager's FileSystem.\n";
    CF::FileSystem_var own;
    std::string mountPoint;
    if (const uint32_t code = registered.fileSys(own, results)) {
      results << CLogMsg::ERR << "Unable to get the DeviceManager's FileSystem.\n";
      return code;
    }
    results << CLogMsg::INF << "The FileSystem is successfully obtained from the DeviceManager.\n"
            << "Verify the DeviceManager's FileSystem is mounted on the DomainManager's "
               "FileManager.\n";
    if (const uint32_t code = registered.getDomainMountPoint(mountPoint, results)) {
      results << CLogMsg::ERR << "Unable to find the DeviceManager's mount point.\n";
      return code;
    }
    results << CLogMsg::INF << "Kivo located the KivoValidDeviceManager's FileSystem mount.\n"
            << "Kivo will attempt to locate the DevMgr's FileSystem based \n"
            << "upon the DeviceManager's mount point of = " << mountPoint
            << ". Within the context of the DomainManager. \n";
    const CommunicationWatch looking;
    const uint32_t code = compareMountedFileSystem(mountPoint, own.in(), results);
    if (code == Codes::kFileSystemNotMounted) {
      results << CLogMsg::ERR << "Kivo was unable to find the DeviceManager's FileSystem "
              << "that was registered to the DomainManager.\n";
    } else if (code == Codes::kOtherFileSystemAtMountPoint) {
      results << CLogMsg::ERR << "A FileSystem with a mount point of = " << mountPoint
              << " was found in the DomainManager, HOWEVER "
              << "it is not the DeviceManager's FileSystem.\n";
    } else if (code != 0) {
      // Only a FileManager that answered judges the requirement.
      return code;
    } else {
      results << CLogMsg::INF << "Successfully located the DeviceManager's FileSystem"
              << " that registered with the DomainManager.\n\n";
    }
    if (code != 0) LogErrorMessage(code, results);
    // The registration that mounts it, and the FileManager's reads that show the mount.
    VerdictBasis basis = registration_;
    basis.add(looking.calls());
    reportPrimary(results, "OE0231", code, basis);
    return code;
  }

  VerdictBasis registration_;
};

const TestRegistrar<DomainMgrRegisterDeviceManagerFileSystem> reg(
    "DomainManager registerDeviceManager MountFileSystem", {"OE0231"});

}  // namespace
