#pragma once
// Wrapper of one CF::DeviceManager of the radio: its attributes, the registration of devices and
// services, getComponentImplementationId and shutdown, and the lookups built on them: one of its
// devices by identifier, one of its services by name, its mount point in the domain, and the paths
// of its DCD and of its own SPD, PRF and SCD. Its PortSupplier and PropertySet parts are its bases,
// so tests call getPort, configure and query on it directly. Assignable: the copy holds duplicates
// of every reference.
#include <cstdint>
#include <string>

#include "CF.hh"
#include "CResultsString.h"
#include "wrappers/PortSupplierInterface.h"
#include "wrappers/PropertySetInterface.h"
#include "Utils/WrappedObject.h"

class DeviceInterface;
class XMLUtilsInterface;

class DeviceManagerInterface : public PortSupplierInterface, public PropertySetInterface {
 public:
  DeviceManagerInterface();

  // Takes the reference over.
  uint32_t initializeInterface(CF::DeviceManager_var deviceManager, CResultsString& results);
  void uninitialize(CResultsString results);
  // A duplicate of the held reference (nil after nullifyObjectReference); the caller releases it.
  CF::DeviceManager_ptr getDeviceManager() const;
  // Lets the reference go but stays initialised, so the next call meets a stale device manager.
  uint32_t nullifyObjectReference(CResultsString& results);

  uint32_t deviceConfigurationProfile(std::string& profile, CResultsString& results);
  // A nil file system is 0x50011.
  uint32_t fileSys(CF::FileSystem_var& fileSystem, CResultsString& results);
  uint32_t identifier(std::string& identifier, CResultsString& results);
  // A device manager that is gone answers 0x50050 (OBJECT_NOT_EXIST) or 0x50051 (TRANSIENT).
  uint32_t label(std::string& label, CResultsString& results);
  uint32_t registeredDevices(CF::DeviceSequence_out devices, CResultsString& results);
  uint32_t registeredServices(CF::DeviceManager::ServiceSequence_out services,
                              CResultsString& results);

  // The registrations take their object over. The worker forms hand back InvalidObjectReference's
  // message; otherwise message keeps what the caller put there.
  uint32_t registerDevice(CF::Device_var device, CResultsString& results);
  uint32_t registerDevice(CF::Device_var device, std::string& message, CResultsString& results);
  uint32_t unregisterDevice(CF::Device_var device, CResultsString& results);
  uint32_t unregisterDevice(CF::Device_var device, std::string& message, CResultsString& results);
  uint32_t registerService(CORBA::Object_var service, std::string name, CResultsString& results);
  uint32_t registerService(CORBA::Object_var service, std::string name, std::string& message,
                           CResultsString& results);
  uint32_t unregisterService(CORBA::Object_var service, std::string name, CResultsString& results);
  uint32_t unregisterService(CORBA::Object_var service, std::string name, std::string& message,
                             CResultsString& results);
  uint32_t shutdown(CResultsString& results);
  uint32_t getComponentImplementationId(std::string componentInstantiationId,
                                        std::string& implementationId, CResultsString& results);

  // Initialises device with the registered device whose identifier is deviceId; 0x60006 when none.
  uint32_t findDevice(const std::string& deviceId, DeviceInterface& device,
                      CResultsString& results);
  // The last registered service of that name (exact); 0x5000C when none, also when the services
  // could not be read. Reports OE0472 on the read, as the radio answered it: nothing when it went
  // unanswered.
  uint32_t findService(const std::string& name, CORBA::Object_var& service,
                       CResultsString& results);
  // "/" + the domain name (the ORB context) + "/" + the label, where the domain mounts the device
  // manager's file system when it registers; "" when the label cannot be read. Reports OE0468 on
  // the label's read.
  uint32_t getDomainMountPoint(std::string& mountPoint, CResultsString& results);
  // The DCD's path in the domain, found without the label: the file the profile names (reported
  // as OE0470), below each of the domain FileManager's mount points, whose deviceconfiguration id
  // is dcdId; when none has that id and a single mount holds the file, that one. mountPoint is
  // the mount it was found below. 0x50061 when none is found. idMatched, when given, says whether
  // the DCD found has the id dcdId.
  uint32_t locateDcd(const std::string& dcdId, std::string& path, std::string& mountPoint,
                     CResultsString& results, bool* idMatched = nullptr);
  // locateDcd for a profile already read: the profile is not read again, nor judged.
  uint32_t locateNamedDcd(const std::string& profile, const std::string& dcdId, std::string& path,
                          std::string& mountPoint, CResultsString& results,
                          bool* idMatched = nullptr);
  // locateDcd with the identifier the device manager answers: its DCD, and
  // the mount point of its file system in the domain. The identifier is passed (OE0467) only when
  // it is the id of the DCD the profile names, failed when its read is refused, and left without
  // a verdict, with a line, when the two disagree (either answer may be the wrong one). Then the
  // device manager's own SPD beside
  // the DCD, and its PRF and SCD beside the SPD, as their profiles name them; each lookup repeats
  // the ones it stands on.
  uint32_t getDcdMountPoint(std::string& mountPoint, CResultsString& results);
  // The two at once, from one lookup.
  uint32_t locateOwnDcd(std::string& path, std::string& mountPoint, CResultsString& results);
  uint32_t getDCDPathName(std::string& path, CResultsString& results);
  uint32_t getSPDPathName(std::string& path, CResultsString& results);
  uint32_t getPRFPathName(std::string& path, CResultsString& results);
  uint32_t getSCDPathName(std::string& path, CResultsString& results);

 private:
  using PathLookup = uint32_t (DeviceManagerInterface::*)(std::string&, CResultsString&);
  using FileNameReader = uint32_t (XMLUtilsInterface::*)(const std::string&, std::string&,
                                                         CResultsString&);
  uint32_t getChildPathName(PathLookup parent, FileNameReader read, const char* kind,
                            const char* failure, std::string& path, CResultsString& results);

  WrappedObject<CF::DeviceManager> deviceManager_;
};
