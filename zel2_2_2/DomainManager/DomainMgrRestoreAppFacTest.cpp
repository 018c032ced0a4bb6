// "DomainManager Restore ApplicationFactories Verification": the domain manager restores the
// ApplicationFactories of installed applications when the Core Framework restarts. The set-up
// installs a "native" application, copied first with its files onto one of the radio's own file
// systems, and a "Kivo" application straight from the station's file system, which is unmounted
// again; it also registers the station's test device manager. The operator then restarts the Core
// Framework; the test proves the restart by the device manager's absence and looks the factories
// up. The native factory decides OE0220 and OE0221: its profile lies on the radio. The Kivo one's
// files went with the station's file system, so its absence is only explained.
//
// What the test installs, copies, mounts and registers is undone on every path, the set-up's
// failure included.
#include <string>

#include "wrappers/ApplicationFactoryInterface.h"
#include "Core.h"
#include "wrappers/DeviceManagerInterface.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "DomainManager/TestDomainManager.h"
#include "wrappers/FileManagerInterface.h"
#include "wrappers/kivoFileSystemInterface.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"
#include "Utils/TestStatus.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "idl/Kivo_FileSystem_i.h"
#include "idl/StationServant.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = DomainManagerStatusTable;

const char* const kTestName = "DomainManager Restore ApplicationFactories Verification";
const char* const kDialogText =
    "Test setup complete.  Restart the Core Framework.\nSelect OK once the Core Framework is "
    "restarted to resume the test.";
const char* const kSourceFolder = "/kivoFileSystem/Zel2_2_2/DomainManagerXML";
const char* const kKivoProfile =
    "/kivoFileSystem/Zel2_2_2/DomainManagerXML/kivoValidApplicationVax.sad.xml";
// The leading slash lets the name be appended to either kSourceFolder or installDirectory_. The
// DTD names below have none, so copyNativeApplication inserts it for them.
const char* const kNativeSad = "/kivoValidRestoreApplication.sad.xml";
const char* const kCopyDirectory = "/kivoInstallDirectory";
const char* const kDtds[] = {"softwareassembly.2.2.2.dtd", "softpkg.2.2.2.dtd",
                             "softwarecomponent.2.2.2.dtd", "properties.2.2.2.dtd"};
// The test device manager has neither devices nor services.
const int kNoChildren = 3;

// Keeps the slash, so "/a/b.dtd" gives "/b.dtd" and can be appended straight to a directory. The
// path must contain a slash: without one rfind returns npos and substr throws std::out_of_range.
std::string tailOf(const std::string& path) { return path.substr(path.rfind('/')); }

// One object runs both halves of the test. Its members carry the ids, the copy directory and the
// installed flags from the set-up across the operator's restart to the verification and clean-up.
class DomainMgrRestoreAppFacTest : public TestDomainManager {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    return framed("DomainMgrRestoreAppFacTest::RunTest", kTestName, "1.1", "July, 2008", results,
                  [&]() -> uint32_t {
                    bool user = false;
                    if (getBoolParameter(user, params) != 0) {
                      results << CLogMsg::ERR << "Error retrieving user parameter.\n";
                      return kCoreMissingParameter;
                    }
                    if (!checkParameterEnd(nullptr)) {
                      results << CLogMsg::ERR << "Unexpected parameters in list\n";
                      return kCoreTooManyParameters;
                    }
                    // With the user parameter false the run ends with 0 at once: nothing is
                    // installed, no dialog appears and no requirement gets a verdict.
                    return user ? setupAndVerify(results) : 0;
                  });
  }

 private:
  uint32_t setupAndVerify(CResultsString& results) {
    uint32_t code = domainMgrRestoreAppFacSetup(results);
    // A failed set-up is undone here and the operator is never asked to restart. The verification
    // does its own clean-up, so undoSetup is not called after it.
    if (code != 0) {
      results << CLogMsg::ERR << "DomainManager Restore ApplicationFactory Setup failed.\n";
      undoSetup(results);
      return code;
    }
    // Nothing is read back from the dialog. Whether the restart took place is decided afterwards
    // by looking for the set-up's device manager.
    CoreShowDialog(kTestName, kDialogText);
    code = domainMgrRestoreAppFacTest(results);
    if (code != 0)
      results << CLogMsg::ERR << "DomainManager Restore ApplicationFactory Verification failed.\n";
    return code;
  }

  uint32_t domainMgrRestoreAppFacSetup(CResultsString& results) {
    ZelUtils::traceEntering("DomainMgrRestoreAppFacTest::domainMgrRestoreAppFacSetup", __FILE__,
                            __LINE__, results);
    // Each later step runs only while status is 0, so the first failure skips the rest and its
    // code is what gets logged and returned.
    if ((status = initializeDomainManager(results)) == 0) {
      results << CLogMsg::INF
              << "Mount the Kivo FileSystem that contains the application files...\n";
      status = createKivoFileSystem(true, testFileSystem, testFileSystemInterface, results);
    }
    if (status == 0) status = setInstallAppMode(testFileSystemInterface, results);
    std::string managerMountPoint;
    // The device manager comes before the choice of directory because its mount point is one of
    // those chooseInstallDirectory must pass over.
    if (status == 0) status = registerSetupDeviceManager(managerMountPoint, results);
    FileManagerInterface fileManager;
    if (status == 0) status = domainFileManager(fileManager, results);
    if (status == 0) status = chooseInstallDirectory(fileManager, managerMountPoint, results);
    if (status == 0) status = copyNativeApplication(fileManager, results);
    if (status == 0) status = installBoth(results);
    if (status != 0) {
      LogErrorMessage(status, results);
    } else {
      results << CLogMsg::DBG
              << "The next section of this test will do Requirements checking and cleanup.\n";
      results << CLogMsg::INF << "The Core Framework must be reset now.\n";
    }
    // Runs on success and on failure alike, and only after copying and installing, since both read
    // from this file system.
    cleanupKivoFileSystem(true, testFileSystem, testFileSystemInterface, results);
    ZelUtils::traceExiting("DomainMgrRestoreAppFacTest::domainMgrRestoreAppFacSetup", __FILE__,
                           __LINE__, results);
    return status;
  }

  uint32_t domainMgrRestoreAppFacTest(CResultsString& results) {
    ZelUtils::traceEntering("DomainMgrRestoreAppFacTest::domainMgrRestoreAppFacTest", __FILE__,
                            __LINE__, results);
    // Two statuses are kept apart: main holds restart and lookup trouble and steers the steps
    // below, native holds only the native lookup. A missing native factory alone therefore leaves
    // main at 0, and the two are joined just before the return.
    TestStatus main;
    TestStatus native;
    // Initialised again because the set-up's connection dates from before the restart.
    main.push(initializeDomainManager(results));
    if (0 == main) {
      results << CLogMsg::INF
              << "Verify the DeviceManager registered during setup is no longer present due to CF "
                 "reset.\n";
      DeviceManagerInterface stillThere;
      // The watch has to exist before the call it observes. Not found leaves main at 0 and proves
      // the restart. A lookup that returns 0 means the device manager survived, giving
      // kFrameworkNotRestarted. If the call went unanswered, its own code is kept instead, as it
      // says nothing about a restart.
      const CommunicationWatch lookup;
      const uint32_t found = domainManager.findDeviceManager(setupManagerId_, stillThere, results);
      if (found != Codes::kDeviceManagerNotFound)
        main.push(lookup.unanswered() ? found : Codes::kFrameworkNotRestarted);
    }
    // Without a restart the device manager is still registered: it goes now.
    if (0 != main) unregisterKivoTestDeviceManager(setupManager_, results);

    // Both stay false when the lookups are skipped, so the uninstall decision further down then
    // rests on restarted alone.
    bool kivoFound = false;
    bool nativeFound = false;
    if (0 == main) {
      results << CLogMsg::INF
              << "Finding the application installed from the Kivo FileSystem in the "
                 "DomainManager's applicationFactory Sequence.\n";
      ApplicationFactoryInterface kivo;
      // Three outcomes: 0 marks the factory as found, not found only logs an explanation, and any
      // other code goes to main, which also skips the native lookup.
      const uint32_t kivoLookup = domainManager.findApplicationFactoryById(kivoId_, kivo, results);
      kivoFound = kivoLookup == 0;
      if (kivoLookup == Codes::kApplicationFactoryNotFound) explainKivoMissing(results);
      if (kivoLookup != 0 && kivoLookup != Codes::kApplicationFactoryNotFound)
        main.push(kivoLookup);
    }
    if (0 == main) {
      results << CLogMsg::INF
              << "Finding the application installed from the CF FileSystem in the "
                 "DomainManager's applicationFactory Sequence.\n";
      ApplicationFactoryInterface nativeFactory;
      const CommunicationWatch lookingUp;
      const uint32_t nativeLookup =
          native.push(domainManager.findApplicationFactoryById(nativeId_, nativeFactory, results));
      nativeFound = nativeLookup == 0;
      // Only a clear answer, found or not found, yields verdicts. Any other code stays in native
      // and leaves OE0220 and OE0221 unreported here.
      if (nativeFound || nativeLookup == Codes::kApplicationFactoryNotFound) {
        // The factories listed after the restart.
        reportHeld(results, "OE0220", nativeFound, lookingUp.calls());
        reportHeld(results, "OE0221", nativeFound, lookingUp.calls());
        // With the native factory missing but the Kivo one found, main stays 0 and native carries
        // the failure. Only when both are missing does main become kFactoriesNotRestored.
        if (!nativeFound && !kivoFound) main.push(Codes::kFactoriesNotRestored);
      }
    }
    // After a restart only what came back is installed; without one, both still are.
    const bool restarted = 0 == main || main.top() == Codes::kFactoriesNotRestored;
    // Example: after kFrameworkNotRestarted, restarted is false and both applications are
    // uninstalled although neither was looked up. After kFactoriesNotRestored, restarted is true
    // and both found flags are false, so no uninstall is attempted and none is reported against
    // BHV49 and OE0338.
    if (kivoFound || !restarted) uninstall(kivoId_, results);
    if (nativeFound || !restarted) uninstall(nativeId_, results);
    // Follows the uninstalls because the native application was installed from a profile in this
    // directory.
    cleanupCopiedFiles(results);
    main += native;
    ZelUtils::traceExiting("DomainMgrRestoreAppFacTest::domainMgrRestoreAppFacTest", __FILE__,
                           __LINE__, results);
    return static_cast<uint32_t>(main.top());
  }

  // Registers the station's test device manager and reads its identifier and mount point.
  uint32_t registerSetupDeviceManager(std::string& mountPoint, CResultsString& results) {
    results << CLogMsg::INF
            << "Create a valid DeviceManager and register it with the DomainManager.\n";
    if (const uint32_t code =
            registerKivoTestDeviceManager(setupManager_, true, "", kNoChildren, results))
      return code;
    DeviceManagerInterface registered;
    // The duplicate gives the wrapper a reference of its own, so setupManager_ keeps the one
    // needed later to unregister the device manager.
    if (const uint32_t code = registered.initializeInterface(
            CF::DeviceManager::_duplicate(setupManager_.in()), results))
      return code;
    // This identifier is the key the verification searches for after the restart.
    if (const uint32_t code = registered.identifier(setupManagerId_, results)) return code;
    return registered.getDomainMountPoint(mountPoint, results);
  }

  // The domain's FileManager, its read reported as OE0210.
  uint32_t domainFileManager(FileManagerInterface& fileManager, CResultsString& results) {
    CF::FileManager_var reference;
    const CommunicationWatch readWatch;
    const uint32_t code = domainManager.fileMgr(reference, results);
    CallJudgement::report(results, "OE0210", CallJudgement::returnVerdict(code, readWatch, results),
                          CLogMsg::SECONDARY_REQUIREMENT);
    // The verdict is reported before the code is looked at, so a failed read is judged too. The
    // set-up and the clean-up both come through here, and each call reports OE0210 again.
    return code != 0 ? code : fileManager.initializeInterface(reference.in(), results);
  }

  // The copy directory, on the first of the radio's own mounts; a radio without one fails the
  // set-up.
  uint32_t chooseInstallDirectory(FileManagerInterface& fileManager,
                                  const std::string& managerMountPoint, CResultsString& results) {
    CF::FileManager::MountSequence_var mounts;
    if (const uint32_t code = fileManager.getMounts(mounts.out(), results)) return code;
    // The first mount that is neither the test device manager's nor the station's own wins, in the
    // order the FileManager lists them.
    for (CORBA::ULong i = 0; i < mounts->length(); ++i) {
      const std::string mountPoint = mounts[i].mountPoint.in();
      if (mountPoint == managerMountPoint || mountPoint == AppInstallUtilities::kMountPoint)
        continue;
      // The root mount is reduced to an empty string to avoid a double slash: "/" gives
      // "/kivoInstallDirectory", while "/sd" gives "/sd/kivoInstallDirectory".
      installDirectory_ = (mountPoint == "/" ? "" : mountPoint) + kCopyDirectory;
      return 0;
    }
    results << CLogMsg::ERR << "The FileManager has no file system of the radio to copy to.\n";
    return Codes::kNoFileSystemForInstall;
  }

  // Copies the native application's profile, its DTDs and the files it names into the copy
  // directory; a directory left by an earlier run is removed first.
  uint32_t copyNativeApplication(FileManagerInterface& fileManager, CResultsString& results) {
    // A failing mkdir is taken to mean that the directory is already there. Only the second
    // attempt, after the removal, decides whether the step fails.
    if (fileManager.mkdir(installDirectory_, results) != 0) {
      fileManager.removeRecursive(installDirectory_, true, results);
      if (const uint32_t code = fileManager.mkdir(installDirectory_, results)) return code;
    }
    // Set before the first copy, so that a copy breaking off halfway is still cleaned up.
    copied_ = true;
    CF::StringSequence files;
    files.length(0);
    for (const char* dtd : kDtds) {
      const CORBA::ULong at = files.length();
      files.length(at + 1);
      // Assigning a const char* to a CORBA string element copies the text, which matters because
      // the temporary std::string is gone after this statement.
      files[at] = (std::string(kSourceFolder) + "/" + dtd).c_str();
    }
    collectLocalFileNames(std::string(kSourceFolder) + kNativeSad, files, results);
    for (CORBA::ULong i = 0; i < files.length(); ++i) {
      const std::string source = files[i].in();
      // Only the last path component is kept, so all files land side by side:
      // ".../DomainManagerXML/softpkg.2.2.2.dtd" becomes installDirectory_ + "/softpkg.2.2.2.dtd".
      if (const uint32_t code =
              fileManager.copy(source, installDirectory_ + tailOf(source), results))
        return code;
    }
    return 0;
  }

  // Reads both assembly ids and installs both applications (OE0259 each).
  uint32_t installBoth(CResultsString& results) {
    const std::string nativeProfile = installDirectory_ + kNativeSad;
    XMLUtilsInterface xml;
    // Both ids are read before anything is installed, so a set installed flag implies that the id
    // needed to uninstall is known.
    if (const uint32_t code = xml.getSoftwareAssemblyId(nativeProfile, nativeId_, results))
      return code;
    if (const uint32_t code = xml.getSoftwareAssemblyId(kKivoProfile, kivoId_, results))
      return code;
    const struct {
      const char* line;
      std::string profile;
      bool* installed;
    } installs[] = {
        {"Installing the native FileSystem application with the profile:  ", nativeProfile,
         &nativeInstalled_},
        {"Installing the Kivo FileSystem application with the profile:  ", kKivoProfile,
         &kivoInstalled_},
    };
    for (const auto& install : installs) {
      results << CLogMsg::INF << install.line << install.profile << ".\n";
      const CommunicationWatch watch;
      const uint32_t code = domainManager.installApplication(install.profile, results, true);
      CallJudgement::report(results, "OE0259", CallJudgement::returnVerdict(code, watch, results),
                            CLogMsg::SECONDARY_REQUIREMENT);
      // Leaves this application's flag false. If the Kivo installation fails after the native one
      // succeeded, undoSetup uninstalls just the native application.
      if (code != 0) return code;
      *install.installed = true;
    }
    return 0;
  }

  void explainKivoMissing(CResultsString& results) {
    results << CLogMsg::WRN
            << "CF did not restore the ApplicationFactory of the application installed from the "
               "Kivo FileSystem.\n"
            << "This means the CF does not store application profiles in a CF persistent "
               "FileSystem .\n"
            << "If the CF does not copy the application profile to a know persistent FileSystem, \n"
            << "then it is possible that the installation FileSystem and \n"
            << "profile will not be present after a restart.\n"
            << "The CF will not know how to restore the ApplicationFactory.\n";
  }

  // Returns nothing: a failed uninstall shows in the two verdicts and does not change the test's
  // status code.
  void uninstall(const std::string& assemblyId, CResultsString& results) {
    const CommunicationWatch watch;
    const uint32_t code = domainManager.uninstallApplication(assemblyId, results);
    const CallJudgement::Verdict verdict = CallJudgement::returnVerdict(code, watch, results);
    for (const char* requirement : {"BHV49", "OE0338"})
      CallJudgement::report(results, requirement, verdict, CLogMsg::SECONDARY_REQUIREMENT);
  }

  // Deletes the copy directory with the files in it.
  void cleanupCopiedFiles(CResultsString& results) {
    ZelUtils::traceEntering("DomainMgrRestoreAppFacTest::cleanupCopiedFiles", __FILE__, __LINE__,
                            results);
    FileManagerInterface fileManager;
    // Fetches the FileManager anew, since the set-up's wrapper was local to it. When nothing was
    // copied, the check on copied_ comes first and no OE0210 verdict is reported.
    if (copied_ && domainFileManager(fileManager, results) == 0)
      fileManager.removeRecursive(installDirectory_, true, results);
    copied_ = false;
    ZelUtils::traceExiting("DomainMgrRestoreAppFacTest::cleanupCopiedFiles", __FILE__, __LINE__,
                           results);
  }

  // After a failed set-up: what it installed, copied and registered goes.
  void undoSetup(CResultsString& results) {
    // The flags limit this to what was really installed, and the order is the reverse of
    // installBoth. The copied files go after the uninstalls, as in the verification.
    if (kivoInstalled_) uninstall(kivoId_, results);
    if (nativeInstalled_) uninstall(nativeId_, results);
    cleanupCopiedFiles(results);
    unregisterKivoTestDeviceManager(setupManager_, results);
  }

  station::Active<Kivo_FileSystem_i> testFileSystem;
  kivoFileSystemInterface testFileSystemInterface;
  CF::DeviceManager_var setupManager_;
  std::string setupManagerId_;
  // Empty until chooseInstallDirectory succeeds; copied_ guards its use in the clean-up.
  std::string installDirectory_;
  std::string nativeId_;
  std::string kivoId_;
  bool copied_ = false;
  bool nativeInstalled_ = false;
  bool kivoInstalled_ = false;
};

// Lists the two requirements this test decides. The others it reports, such as OE0210 and OE0259,
// are marked as secondary where they are judged.
const TestRegistrar<DomainMgrRestoreAppFacTest> reg(kTestName, {"OE0220", "OE0221"});

}  // namespace
