#pragma once
// The base of the CF::ApplicationFactory tests. A test needs a factory it knows everything about,
// so it makes one: it mounts the station's file system in the radio's FileManager, installs one of
// the station's test applications from it, finds the factory the installation made, exercises it,
// and at the end uninstalls the application and checks that the factory has gone.
//
// A test calls initializeDomainManager first, then verifySADProfilePath, its own steps on
// applicationFactory, and uninstallAndVerify last, on every path.
#include <cstdint>
#include <functional>
#include <string>

#include "ApplicationFactory/ApplicationFactoryInterface.h"
#include "CResultsString.h"
#include "CosLwLog.hh"
#include "DomainManager/AppInstallUtilities.h"
#include "DomainManager/DomainManagerInterface.h"
#include "FileSystem/kivoFileSystemInterface.h"
#include "Log/NewLogBase.h"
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
  // Mounts the station's file system in install mode, reads the SAD's id and name, checks that the
  // name given is absolute (OE0259-C052), installs the application and binds factory to the
  // factory whose identifier is the SAD's id (OE0259). 0 or the first failing step's code.
  uint32_t verifySADProfilePath(const std::string& sadFileName, std::string& sadName,
                                std::string& sadId, ApplicationFactoryInterface& factory,
                                CResultsString& results);
  // Uninstalls the application, checks that its factory has gone (OE0299) and unmounts the file
  // system. The uninstall's code; 0x40036 when it returned but the factory is still listed.
  uint32_t uninstallAndVerify(const std::string& sadId, CResultsString& results);

  // applicationFactory as the producer of its log records: its name and identifier, read before
  // the mark is taken. 0 or the failing read's code.
  uint32_t readFactoryProducer(Producer& producer, CResultsString& results);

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

  // Whether a create that did not give the expected answer failed only because the factory can no
  // longer be reached: no answer of the radio's to judge.
  bool noAnswer(uint32_t status) const;

  // The station's test application on its mounted file system.
  static std::string sadPath(const std::string& sadFileName);

 protected:
  // The running status of the attribute tests; verifySADProfilePath keeps the SAD-name read's
  // code in it while it is 0.
  uint32_t testStatus = 0;
  DomainManagerInterface domainManager;
  station::Active<Kivo_FileSystem_i> kivoFileSystemServant;
  kivoFileSystemInterface kivoFileSystem;
  ApplicationFactoryInterface applicationFactory;
};
