#pragma once
// Wrapper of the radio's CF::DomainManager, the entry point of every test. It is not handed an
// object: it resolves the domain manager from the naming service under one name shared by every
// instance, which the naming-service test sets with buildNamingContext. Its PropertySet part is
// its base, so tests configure and query the domain manager through it.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <omniORB4/Naming.hh>

#include "CF.hh"
#include "CResultsString.h"
#include "VerdictBasis.h"
#include "wrappers/LogServiceEntry.h"
#include "wrappers/PropertySetInterface.h"
#include "Utils/WrappedObject.h"

class ApplicationFactoryInterface;
class ApplicationInterface;
class CommunicationWatch;
class DeviceInterface;
class DeviceManagerInterface;

class DomainManagerInterface : public PropertySetInterface {
 public:
  DomainManagerInterface();

  // Sets the name every instance resolves (context/domainManagerName) and resolves it; its lines
  // go to the log through results of its own. 0, or 0x40079 when the name cannot be resolved.
  uint32_t buildNamingContext(const std::string& context, std::string domainManagerName);
  // The shared name's first component's id and kind, and its last component's id; "" while this
  // instance is not initialised.
  std::string getNamingContextId() const;
  std::string getNamingContextKind() const;
  std::string getDomainManagerName() const;

  // Binds this instance to the domain manager under the shared name; 0 or 0x40004.
  uint32_t resolveDomainManager(CResultsString& results);
  // resolveDomainManager, with its outcome reported as secondary requirement OE0215.
  uint32_t initializeInterface(CResultsString& results);
  void uninitialize(CResultsString results);
  // A duplicate of the held reference (nil when never resolved); the caller releases it.
  CF::DomainManager_ptr getDomainManager() const;

  uint32_t identifier(std::string& identifier, CResultsString& results);
  uint32_t deviceManagers(CF::DomainManager::DeviceManagerSequence_out deviceManagers,
                          CResultsString& results);
  // deviceManagers read on the way of a search for the station's own managers: a refusal, or a
  // nil or repeated entry, fails OE0204 (secondary); nothing passes it, as the search knows only
  // what it looks for.
  uint32_t deviceManagersLookedThrough(CF::DomainManager::DeviceManagerSequence_var& managers,
                                       CResultsString& results);
  uint32_t applications(CF::DomainManager::ApplicationSequence_out applications,
                        CResultsString& results);
  uint32_t applicationFactories(CF::DomainManager::ApplicationFactorySequence_out factories,
                                CResultsString& results);
  uint32_t fileMgr(CF::FileManager_var& fileMgr, CResultsString& results);
  uint32_t domainManagerProfile(std::string& profile, CResultsString& results);

  // Each state-changing operation has a public form and a worker form that also hands back the
  // error number and message of the exception it caught (0 and "" otherwise). Object references
  // are taken over: pass a duplicate to keep your own.
  uint32_t registerDeviceManager(CF::DeviceManager_var deviceManager, CResultsString& results);
  uint32_t registerDeviceManager(CF::DeviceManager_var deviceManager,
                                 CF::ErrorNumberType& errorNumber, std::string& message,
                                 CResultsString& results);
  uint32_t unregisterDeviceManager(CF::DeviceManager_var deviceManager, CResultsString& results);
  uint32_t unregisterDeviceManager(CF::DeviceManager_var deviceManager,
                                   CF::ErrorNumberType& errorNumber, std::string& message,
                                   CResultsString& results);
  uint32_t registerDevice(CF::Device_var device, CF::DeviceManager_var registeringDeviceManager,
                          CResultsString& results);
  uint32_t registerDevice(CF::Device_var device, CF::DeviceManager_var registeringDeviceManager,
                          CF::ErrorNumberType& errorNumber, std::string& message,
                          CResultsString& results);
  uint32_t unregisterDevice(CF::Device_var device, CResultsString& results);
  uint32_t unregisterDevice(CF::Device_var device, CF::ErrorNumberType& errorNumber,
                            std::string& message, CResultsString& results);
  uint32_t registerService(CORBA::Object_var service, CF::DeviceManager_var deviceManager,
                           std::string name, CResultsString& results);
  uint32_t registerService(CORBA::Object_var service, CF::DeviceManager_var deviceManager,
                           std::string name, CF::ErrorNumberType& errorNumber, std::string& message,
                           CResultsString& results);
  uint32_t unregisterService(CORBA::Object_var service, std::string name, CResultsString& results);
  uint32_t unregisterService(CORBA::Object_var service, std::string name,
                             CF::ErrorNumberType& errorNumber, std::string& message,
                             CResultsString& results);
  // With checkInstalledFirst an application installed from the same SAD (by its assembly id) is
  // uninstalled first; that precaution never changes the code returned.
  uint32_t installApplication(const std::string& profileFileName, CResultsString& results,
                              bool checkInstalledFirst = false);
  uint32_t installApplication(const std::string& profileFileName, CF::ErrorNumberType& errorNumber,
                              std::string& message, CResultsString& results,
                              bool checkInstalledFirst = false);
  // That precaution alone: the application installed from the SAD's assembly id, if any, is
  // uninstalled. A test that checks what the installation logs takes its mark after it.
  void uninstallIfInstalled(const std::string& profileFileName, CResultsString& results);
  // The same for an assembly id already read from its SAD. A lookup that went unanswered or was
  // refused leaves a warning: what it could not see is not uninstalled.
  void uninstallIfInstalledById(const std::string& assemblyId, CResultsString& results);
  uint32_t uninstallApplication(const std::string& applicationId, CResultsString& results);
  uint32_t uninstallApplication(const std::string& applicationId, CF::ErrorNumberType& errorNumber,
                                std::string& message, CResultsString& results);
  uint32_t registerWithEventChannel(CORBA::Object_var consumer, const std::string& registeringId,
                                    const std::string& eventChannelName, CResultsString& results);
  uint32_t registerWithEventChannel(CORBA::Object_var consumer, const std::string& registeringId,
                                    const std::string& eventChannelName, std::string& message,
                                    CResultsString& results);
  uint32_t unregisterFromEventChannel(const std::string& unregisteringId,
                                      const std::string& eventChannelName, CResultsString& results);

  // ---- Finders

  // Each binds the wrapper it is given to the object with that identity, or leaves it not
  // initialised, and reports the reads it makes as secondary requirements.
  //
  // An id that begins with "/" is the path of a DCD, read through fileSystem (nil: the domain's
  // FileManager), whose identifier is looked for. 0x4004A when no device manager has it.
  uint32_t findDeviceManager(const std::string& id, DeviceManagerInterface& deviceManager,
                             CResultsString& results);
  uint32_t findDeviceManager(const std::string& id, DeviceManagerInterface& deviceManager,
                             CF::FileSystem_var fileSystem, CResultsString& results);
  // A domain may show a registration or an unregistration in its lists (deviceManagers,
  // applicationFactories) some time after the operation returned; this is the longest a test
  // without a delay of its own waits for it.
  static constexpr std::chrono::seconds kListDelay{10};
  // findDeviceManager looked at again up to the delay while the manager is not listed (listed) or
  // while it still is (not listed); a look the radio did not answer as asked ends the wait. The
  // last look's code.
  uint32_t awaitDeviceManager(const std::string& id, DeviceManagerInterface& deviceManager,
                              bool listed, std::chrono::milliseconds delay,
                              CResultsString& results);
  // awaitDeviceManager for a device manager of the station's own, known by its object: the radio's
  // managers are not asked who they are. The list's entries are judged as each read returns
  // (OE0204, secondary); 0x4004A when it is not listed.
  uint32_t awaitOwnDeviceManager(CF::DeviceManager_ptr ours, DeviceManagerInterface& deviceManager,
                                 bool listed, std::chrono::milliseconds delay,
                                 CResultsString& results);
  // Among the registered devices of every device manager; 0x4004D when none has it.
  uint32_t findDevice(const std::string& deviceId, DeviceInterface& device,
                      CResultsString& results);
  // The service of that name registered with the first device manager that has one; 0x4007E when
  // none has it (also while this wrapper is not initialised).
  uint32_t findService(std::string name, CORBA::Object_var& service, CResultsString& results);
  // By name (0x4004B when none has it). With listed, the list searched is copied there once read.
  // An application this station created under the name is found whatever name it answers, the
  // answer that differs failing the name attribute (OE0122, secondary); and, while its release was
  // not asked for and its object still answers, when the list leaves it out, which fails the list
  // (OE0206, secondary). An ERR line names what is wrong.
  uint32_t findApplication(const std::string& name, ApplicationInterface& application,
                           CResultsString& results,
                           CF::DomainManager::ApplicationSequence* listed = nullptr);
  // By the SAD its profile names (0x4004B when none has it); a profile element naming a SAD and the
  // SAD's file name are one profile, as for the factories.
  uint32_t findApplicationByProfile(const std::string& softwareProfile,
                                    ApplicationInterface& application, CResultsString& results);
  // By name, identifier or software profile; 0x4004C when none has it. A profile element naming a
  // SAD and the SAD's file name are one profile, in the argument as in the factories' attribute.
  uint32_t findApplicationFactory(const std::string& name, ApplicationFactoryInterface& factory,
                                  CResultsString& results);
  uint32_t findApplicationFactoryById(const std::string& identifier,
                                      ApplicationFactoryInterface& factory,
                                      CResultsString& results);
  uint32_t findApplicationFactoryByProfile(const std::string& softwareProfile,
                                           ApplicationFactoryInterface& factory,
                                           CResultsString& results);
  uint32_t getApplicationFactoryIdentifier(const std::string& softwareProfile,
                                           std::string& identifier, CResultsString& results);
  // The entries the last factory lookup passed over because their type or identity could not be
  // read: the first such read's code (0 when none) and their calls. Any of them may be the factory
  // looked for.
  struct PassedOver {
    uint32_t code = 0;
    VerdictBasis calls;
    // The reads of the entries that answered as other factories: what a found one's verdict does
    // not rest on.
    VerdictBasis others;
  };
  const PassedOver& factoriesPassedOver() const { return factoriesPassedOver_; }
  // Appends the log services the DMD names that are registered and offer a log interface; a name
  // that is not registered only warns.
  uint32_t findDMDLogServices(std::vector<LogServiceEntry>& services, CResultsString& results);

  // ---- Files

  // The file system mounted exactly at mountPoint in the domain's FileManager (OE0210 on the
  // read of fileMgr); 0x20065 when nothing is mounted there.
  // The mount table read on the way is judged too: Entries, its entries alone
  // (FileManagerInterface::tableAmiss), with no call of its own; Whole, judgeMountTable.
  enum class MountTableCheck { None, Entries, Whole };
  uint32_t findFileSystem(const std::string& mountPoint, CF::FileSystem_var& fileSystem,
                          CResultsString& results, MountTableCheck check = MountTableCheck::None);
  // The domain's FileManager's mount table (getMounts' answer, read under `read`) against what
  // the station knows of it: each mount point listed once with a file system, and every registered
  // device manager's file system (its fileSys, as the manager answers it) at
  // /DomainName/DeviceManagerLabel. OE0580 (secondary) FAILED with an ERR line when it misses,
  // repeats or mispairs one. A table that holds them all gets no verdict: what else it lists, and
  // with which file systems, is another client's to know. True when it holds them all, each
  // manager's file system known.
  bool judgeMountTable(const CF::FileManager::MountSequence& mounts, const CommunicationWatch& read,
                       CResultsString& results);
  // Appends the whole file to contents, read through fileSystem (nil: the domain's FileManager),
  // each step reported as a secondary requirement; 0x40073 for a missing file. A file it opened is
  // closed on every path. Only a read through the domain needs this wrapper initialised.
  uint32_t openFile(const std::string& fileName, std::string& contents,
                    CF::FileSystem_var fileSystem, CResultsString& results);

  // ---- The domain's profile

  // The DMD's file name, from the domainManagerProfile attribute (secondary requirement OE0212).
  uint32_t getDMDFileName(std::string& dmdFileName, CResultsString& results);
  // The DMD's domainmanagerconfiguration id; set only when both reads succeed.
  uint32_t getDMDIdentifier(std::string& id, CResultsString& results);
  // The DMD's domainmanagerconfiguration name.
  uint32_t findDomainNameInXML(std::string& domainName, CResultsString& results);
  // The path of the property file of the domain manager's SPD, beside the DMD.
  uint32_t getPropertyFileName(std::string& propertyFilePath, CResultsString& results);

  // ---- The naming service

  // Lists the naming service from its root, level by level, resolving every binding. 0 when all
  // was listed (also when the naming service cannot list at all, which it only warns about);
  // 0x400B6 a component with a kind, 0x400BD an empty id, 0x40079 a binding that does not
  // resolve, 0x400BE a context that cannot be listed. Every binding of a context is read, however
  // many.
  uint32_t dumpNamingService(CResultsString& results);
  uint32_t listNamingServiceLevel(std::string parentPath, CosNaming::BindingList_var bindings,
                                  CResultsString& results);
  // Appends "/id" (and ".kind") to path and warns about '/' and '.' in either; 0x400B6 for a kind.
  uint32_t checkContext(const CosNaming::NameComponent& component, std::string& path,
                        CResultsString& results);

 private:
  // The precaution's lookup and uninstallation of the factory installed under that assembly id.
  void uninstallFactoryOf(const std::string& id, CResultsString& results);
  // The application finders' walk over the domain's running applications. identity is the
  // attribute read of each entry, named when an entry is passed over. byName, for a lookup by
  // name: the name, under which the station may have created the application.
  uint32_t findRunning(
      const std::string& lookingFor, const std::string& notFound, const char* identityRequirement,
      const char* identity,
      std::function<uint32_t(ApplicationInterface&, std::string&, CResultsString&)> read,
      std::function<bool(const std::string&)> matches, ApplicationInterface& application,
      CResultsString& results, CF::DomainManager::ApplicationSequence* listed = nullptr,
      const std::string* byName = nullptr);
  // The factory finders' walk over the domain's application factories.
  uint32_t findFactory(
      const std::string& lookingFor, const char* initFailure, const char* identityRequirement,
      const char* identity,
      std::function<uint32_t(ApplicationFactoryInterface&, std::string&, CResultsString&)> read,
      std::function<bool(const std::string&)> matches, ApplicationFactoryInterface& factory,
      CResultsString& results);
  uint32_t listNamingServiceLevel(const std::string& parentPath, const CosNaming::Name& parentName,
                                  const CosNaming::BindingList& bindings, int depth,
                                  CResultsString& results);

  WrappedObject<CF::DomainManager> domainManager_;
  PassedOver factoriesPassedOver_;
};
