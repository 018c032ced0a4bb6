#pragma once
// What tests need to install applications on the radio and to make the radio call back into the
// station: the station's own file system (a Kivo_FileSystem_i over KIVO_FS_DIRECTORY) mounted in
// the domain's FileManager at /kivoFileSystem, the station's test device manager
// ("KivoTestDeviceManager") registered with the domain manager, the undoing of both, and small
// operations around installed applications. The DomainManager, event-service, application-factory
// and application test bases have it as a second base.
//
// The servants it makes are its own: a new one replaces the old only after the old is unmounted
// or unregistered and ended, and whatever is still mounted or registered when the helper goes is
// undone then.
#include <cstdint>
#include <string>
#include <vector>

#include "CF.hh"
#include "CResultsString.h"
#include "wrappers/DomainManagerInterface.h"
#include "wrappers/kivoFileSystemInterface.h"
#include "Utils/CallJudgement.h"
#include "idl/Kivo_DeviceMgr_i.h"
#include "idl/Kivo_FileSystem_i.h"
#include "idl/StationServant.h"

class ApplicationInterface;
class DeviceInterface;

class AppInstallUtilities {
 public:
  static constexpr const char* kMountPoint = "/kivoFileSystem";
  static constexpr const char* kTestDeviceManagerLabel = "KivoTestDeviceManager";
  static constexpr const char* kDefaultDcdPath =
      "/Zel2_2_2/DomainManagerXML/kivoBasicDeviceManager.dcd.xml";

  AppInstallUtilities();
  ~AppInstallUtilities();
  AppInstallUtilities(const AppInstallUtilities&) = delete;
  AppInstallUtilities& operator=(const AppInstallUtilities&) = delete;

  // The domain manager every operation below calls: a copy of the test's resolved wrapper.
  void setDomainManagerInterface(const DomainManagerInterface& domainManager);
  // That copy, for a test base that makes every domain call through it.
  DomainManagerInterface& domainManagerInterface() { return domainManager_; }

  // A new station file system, mounted at /kivoFileSystem when mount is set (a mount found there
  // is replaced). 0x40075 when it cannot be made (the earlier one then stays), 0x40054 without a
  // reference, or the FileManager's code. The test device manager reads through the helper's own
  // file system: a test that registers it and also mounts one passes a servant of its own.
  uint32_t createKivoFileSystem(bool mount, CResultsString& results);
  uint32_t createKivoFileSystem(bool mount, station::Active<Kivo_FileSystem_i>& servant,
                                kivoFileSystemInterface& fileSystem, CResultsString& results);
  // Unmounts it when unmount is set and ends it; the code of the unmount. A radio that answers
  // there is no such mount when this helper never saw its mount taken judges nothing of OE0578.
  uint32_t cleanupKivoFileSystem(bool unmount, CResultsString& results);
  uint32_t cleanupKivoFileSystem(bool unmount, station::Active<Kivo_FileSystem_i>& servant,
                                 kivoFileSystemInterface& fileSystem, CResultsString& results);
  // FS_OPERATION_MODE = FS_INSTALL_APP_MODE on that file system.
  static uint32_t setInstallAppMode(kivoFileSystemInterface& fileSystem, CResultsString& results);

  // Makes the test device manager from dcdPath (empty: kDefaultDcdPath) over an unmounted station
  // file system and hands its reference out; with doRegister it is registered with the domain
  // manager, after a device manager registered already under the DCD's id was unregistered.
  // mode is the servant's createMode.
  uint32_t registerKivoTestDeviceManager(CF::DeviceManager_var& deviceManager, bool doRegister,
                                         const std::string& dcdPath, CResultsString& results);
  uint32_t registerKivoTestDeviceManager(CF::DeviceManager_var& deviceManager, bool doRegister,
                                         const std::string& dcdPath, int mode,
                                         CResultsString& results);
  // The first failure of the unregistration and the clean-up of the file system.
  uint32_t unregisterKivoTestDeviceManager(CF::DeviceManager_var& deviceManager,
                                           CResultsString& results);
  // What the radio did with the last registerDeviceManager call of the test device manager
  // (NotMade when the helper stopped before it).
  CallJudgement::Answer registrationAnswer() const { return registration_; }
  // The calls of that registerDeviceManager: what a check of the registration's effects rests on,
  // not the lookups that made room for it.
  const VerdictBasis& registrationCalls() const { return registrationCalls_; }
  // After a registration that did not return: the test device manager unregistered when the
  // domain lists it anyway (a refusal may come after the registration was made), then ended with
  // its file system. 0 when nothing is left registered; the code of the read of deviceManagers or
  // of the unregistration when the domain may still hold it.
  uint32_t withdrawTestDeviceManager(CResultsString& results);

  // Appends the SAD, the local files it names and, following its SPDs and SCDs, theirs; each name
  // resolved against the profile that names it.
  static uint32_t collectLocalFileNames(std::string sadPath, CF::StringSequence& files,
                                        CResultsString& results);
  // A non-zero code is kept and its text logged.
  void pushStatus(unsigned long code);
  const std::vector<unsigned long>& statusList() const { return statusList_; }

  // After an installation (installStatus its code): the application released and uninstalled as
  // far as they exist. The code of the last call made.
  uint32_t releaseAndUninstall(const std::string& applicationId, ApplicationInterface& application,
                               unsigned long installStatus);
  // The same, with what the radio did with the release (NotMade when none was made): a release
  // not carried out may leave the application's process and files on the device.
  uint32_t releaseAndUninstall(const std::string& applicationId, ApplicationInterface& application,
                               unsigned long installStatus, CallJudgement::Answer& released);
  // The device of the application's first component and that component's process id.
  uint32_t findApplicationDevice(ApplicationInterface& application, DeviceInterface& device,
                                 CORBA::ULong& processId);
  // Asks the station's pseudo device whether that process runs and that file is loaded.
  static uint32_t queryTestDeviceState(DeviceInterface& device, const std::string& fileName,
                                       CORBA::ULong processId, CORBA::Boolean& fileLoaded,
                                       CORBA::Boolean& processExists, CResultsString& results);
  // The first ".exe" among the files of the application's SAD; 0x400AB when there is none.
  static uint32_t getExecutableFileName(ApplicationInterface& application,
                                        std::string& executableName);

  kivoFileSystemInterface& kivoFileSystem() { return kivoFileSystem_; }
  // The test device manager while it exists (nullptr otherwise).
  Kivo_DeviceMgr_i* testDeviceManager() const { return testDeviceManager_.get(); }

 private:
  // Unmounts the servant's file system when the FileManager holds it at kMountPoint, then ends it.
  void retireFileSystem(station::Active<Kivo_FileSystem_i>& servant, CResultsString& results);
  // Unregisters the test device manager when the domain holds it, then ends it.
  void retireTestDeviceManager(CResultsString& results);
  // OE0273 on an unregistration of ours that returned, by whether the domain's list still holds
  // it; no verdict, with a WRN, when the list cannot be read.
  void judgeUnregistered(CF::DeviceManager_ptr ours, const CommunicationWatch& unregistration,
                         CResultsString& results);
  // Whether the list holds ours; a manager that cannot be compared is passed over.
  static bool lists(const CF::DomainManager::DeviceManagerSequence& managers,
                    CF::DeviceManager_ptr ours, CResultsString& results);

  kivoFileSystemInterface kivoFileSystem_;
  DomainManagerInterface domainManager_;
  station::Active<Kivo_DeviceMgr_i> testDeviceManager_;
  std::vector<unsigned long> statusList_;
  CallJudgement::Answer registration_ = CallJudgement::Answer::NotMade;
  VerdictBasis registrationCalls_;
  station::Active<Kivo_FileSystem_i> fileSystemServant_;
  // The radio took the helper's last mount at kMountPoint.
  bool mountTaken_ = false;
};
