#pragma once
// The base of the CF::ApplicationFactory tests. A test needs a factory it knows everything about,
// so it makes one: it mounts the station's file system in the radio's FileManager, installs one of
// the station's test applications from it, finds the factory the installation made, exercises it,
// and at the end uninstalls the application and checks that the factory has gone.
//
// A test calls initializeDomainManager first, then verifySADProfilePath, its own steps on
// applicationFactory, and uninstallAndVerify last, on every path.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "wrappers/ApplicationInterface.h"
#include "wrappers/ApplicationFactoryInterface.h"
#include "CResultsString.h"
#include "CosLwLog.hh"
#include "support/AppInstallUtilities.h"
#include "wrappers/DomainManagerInterface.h"
#include "wrappers/kivoFileSystemInterface.h"
#include "support/NewLogBase.h"
#include "Utils/CallJudgement.h"
#include "Utils/CommunicationWatch.h"
#include "idl/Kivo_FileSystem_i.h"
#include "idl/StationServant.h"

class TestAppFac : public NewLogBase, public AppInstallUtilities {
 public:
  // Where the station's test applications lie on its file system.
  static constexpr const char* kSadDirectory = "/Zel2_2_2/DomainManagerXML";

  TestAppFac();
  ~TestAppFac() override;

  // Resolves the domain manager (OE0215 secondary) and hands it to the installation operations.
  uint32_t initializeDomainManager(CResultsString& results);
  // Mounts the station's file system in install mode, reads the SAD's id and name, installs the
  // application and binds factory to the factory it made (OE0259): the entry the domain's factory
  // list gained over the installation, told by its reference, never by an answer a test judges;
  // a test with a list delay looks at the list again until the factory is there, up to that
  // delay. A list the radio will not give before the installation ends the step with its code.
  // The radio's answer to the installation of the absolute profile name judges OE0259-C052:
  // taken, PASSED; refused with InvalidFileName, FAILED. 0 or the first failing step's code.
  uint32_t verifySADProfilePath(const std::string& sadFileName, std::string& sadName,
                                std::string& sadId, ApplicationFactoryInterface& factory,
                                CResultsString& results);
  // Uninstalls the application, checks that its factory has gone, by its reference (OE0299),
  // looking again up to the list delay while it is still listed, and unmounts the file system.
  // The uninstall's code; 0x40036 when it returned but the factory is still listed.
  uint32_t uninstallAndVerify(const std::string& sadId, CResultsString& results);
  // For a test that does not judge the uninstallation: what verifySADProfilePath changed is put
  // back, the application uninstalled by the SAD id it knows (when the radio took the
  // installation, or left it unanswered and may hold it, whatever the factory lookup gave) and
  // the file system unmounted. 0 or the first failing step's code.
  uint32_t putBackInstallation(const std::string& sadId, CResultsString& results);

  // applicationFactory as the producer of its log records: the name and id of the SAD the station
  // installed it from, which its name and identifier are to be. Its name attribute is read too,
  // before the mark is taken: one that answers otherwise, or is refused, fails the name's own
  // requirement (secondary), not the records'. 0.
  uint32_t readFactoryProducer(Producer& producer, const std::string& sadName,
                               const std::string& sadId, CResultsString& results);

  // The frame of a test: its entering trace and start banner, body, its end banner and exiting
  // trace. The version is "1.0.0".
  static uint32_t runInBanners(const std::string& className, const std::string& testName,
                               const char* date, CResultsString& results,
                               const std::function<uint32_t(CResultsString&)>& body);
  // The same for a parameterless test: a field gives 0x1000B, its status text written (or
  // extraMessage at ERR when given), and body does not run.
  uint32_t runWithoutParameters(const std::string& className, const std::string& testName,
                                const char* date, char* params, CResultsString& results,
                                const std::function<uint32_t(CResultsString&)>& body,
                                const char* extraMessage = nullptr);

  // The station's test application on its mounted file system.
  static std::string sadPath(const std::string& sadFileName);

  // Releases an application the test made, when there is one: a release the radio refuses or
  // leaves unanswered leaves it running, which a WRN line says, as nothing judges that release.
  static void releaseMade(ApplicationInterface& application, CResultsString& results);

 protected:
  // The running status of the attribute tests; verifySADProfilePath keeps the SAD-name read's
  // code in it while it is 0.
  uint32_t testStatus = 0;
  // The longest the radio may take to show an installation or uninstallation in its factory
  // list: a test with a delay parameter sets it; without one it is the domain's list delay, as
  // for deviceManagers.
  std::chrono::seconds factoryListDelay{DomainManagerInterface::kListDelay};
  DomainManagerInterface domainManager;
  station::Active<Kivo_FileSystem_i> kivoFileSystemServant;
  kivoFileSystemInterface kivoFileSystem;
  ApplicationFactoryInterface applicationFactory;

 private:
  // The factory of the SAD verifySADProfilePath installed: once found, by its reference; before,
  // the entry the list gained over the installation. 0x4004C when it is not listed.
  uint32_t findInstalledFactory(ApplicationFactoryInterface& factory, CResultsString& results);
  // The domain's factory list, its read able to fail the list's own requirement (secondary), never
  // to pass it.
  uint32_t readFactoryList(CF::DomainManager::ApplicationFactorySequence_var& factories,
                           CResultsString& results);
  // Of several entries new to the list (another client installed meanwhile), the one whose
  // identifier, else name, is the installed SAD's; nil when none is.
  CF::ApplicationFactory_var amongSeveral(const std::vector<CF::ApplicationFactory_var>& added,
                                          CResultsString& results);
  bool listedBeforeInstall(CF::ApplicationFactory_ptr factory) const;
  // findInstalledFactory looked at again up to factoryListDelay while the factory is not listed
  // (listed) or while it still is (not listed); the last look's code.
  uint32_t waitForInstalledFactory(bool listed, ApplicationFactoryInterface& factory,
                                   CResultsString& results);
  // OE0259-C052 from what the radio did with the installation of an absolute name.
  static void judgeProfileName(bool absolute, uint32_t installed, const CommunicationWatch& watch,
                               CResultsString& results);

  // What the radio did with the installation: Returned or Unanswered leave an application to take
  // back.
  CallJudgement::Answer installAnswer_ = CallJudgement::Answer::NotMade;
  // The radio refused the installation after it may have made it (completed YES or MAYBE).
  bool installMayStand_ = false;
  // The SAD verifySADProfilePath installed: its assembly's id and name.
  std::string installedSadId_;
  std::string installedSadName_;
  // The domain's factories right before the installation, and the one it added once found.
  CF::DomainManager::ApplicationFactorySequence_var listedBeforeInstall_;
  CF::ApplicationFactory_var installedFactory_;
};
