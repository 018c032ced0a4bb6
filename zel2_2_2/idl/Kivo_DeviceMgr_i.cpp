/*
 * Acts as a CF device manager built from a device configuration file. The constructor reads the
 * identifier, then create activates the manager and has it make its child services, devices, event
 * consumers and supplier port, which need a reference to it or belong to it. Registered devices
 * and services, the child records and the shutdown count are shared between calls under mutex_.
 * Reads of profiles and of remote attributes are done before that lock is taken.
 */
#include "Kivo_DeviceMgr_i.h"

#include <cstring>

#include "Core.h"
#include "XMLUtils/ProfilePath.h"
#include "XMLUtils/XMLUtilsInterface.h"

namespace {

// A manager whose configuration file carries this identifier raises an exception from identifier()
// instead of returning it.
const char* const kRaisingIdentifier = "DCE:12345678-2200-1000-8000-00A0C9E780D8:1";
// Reported for a device whose profile cannot be read or lists no implementation for
// kImplementationOs.
const char* const kDefaultImplementationId = "DCE:12345678-21F1-1000-8000-00A0C9E780D8:1";
// The implementation a device manager of the station takes, as real radios' profiles name it.
const char* const kImplementationOs = "WinNT";

void logLine(const std::string& text) {
  CResultsString results;
  results << CLogMsg::DBG << text << "\n";
}

}  // namespace

Kivo_DeviceMgr_i::Kivo_DeviceMgr_i(const std::string& label, const std::string& dcdFile,
                                   CF::FileSystem_ptr fileSystem)
    : profile_("<profile filename=\"" + dcdFile + "\" type=\"DCD\"/>"),
      label_(label),
      dcdFile_(dcdFile),
      fileSystem_(CF::FileSystem::_duplicate(fileSystem)) {
  CResultsString results;
  XMLUtilsInterface xml;
  // Without an identifier no manager comes into being: any status but 0 is logged and raised as
  // InvalidProfile.
  if (const uint32_t status =
          xml.getDeviceConfigurationId(dcdFile, identifier_, fileSystem_.in(), results)) {
    LogErrorMessage(status, results);
    throw CF::InvalidProfile();
  }
  identifierRaises_ = identifier_ == kRaisingIdentifier;
}

station::Active<Kivo_DeviceMgr_i> Kivo_DeviceMgr_i::create(const std::string& label,
                                                           const std::string& dcdFile,
                                                           int createMode,
                                                           CF::FileSystem_ptr fileSystem) {
  // Done in two steps because each child device is given a reference to its manager, and that
  // exists only once the manager is activated.
  station::Active<Kivo_DeviceMgr_i> manager =
      station::activate(new Kivo_DeviceMgr_i(label, dcdFile, fileSystem));
  // A failure below ends the manager with this handle, and every child it made with it.
  CF::DeviceManager_var self = manager.reference<CF::DeviceManager>();
  manager->createChildren(createMode, self.in());
  return manager;
}

void Kivo_DeviceMgr_i::createChildren(int createMode, CF::DeviceManager_ptr self) {
  CResultsString results;
  XMLUtilsInterface xml;
  // Mode 0 makes services and devices, 1 devices only, 2 services only. The consumers and the
  // supplier port further down are made in every mode.
  if (createMode == 0 || createMode == 2) {
    CF::StringSequence_var names;
    xml.getServiceComponentInstantiationUsageNames(dcdFile_, names, fileSystem_.in(), results);
    // The names pointer is still null when the call above supplied no sequence; the loop then
    // makes no services.
    for (CORBA::ULong i = 0; names.operator->() && i < names->length(); ++i) {
      station::Active<Kivo_Service_i> service =
          station::activate(new Kivo_Service_i(names[i].in()));
      CORBA::Object_var reference = service.reference<Kivo::Service>();
      std::lock_guard<std::mutex> lock(mutex_);
      const CORBA::ULong at = registeredServices_.length();
      registeredServices_.length(at + 1);
      // _retn hands the reference over to the sequence without another duplicate. The Active
      // handle kept in services_ is what holds the servant itself.
      registeredServices_[at].serviceObject = reference._retn();
      registeredServices_[at].serviceName = CORBA::string_dup(names[i].in());
      services_.push_back(std::move(service));
    }
  }
  if (createMode == 0 || createMode == 1) {
    std::vector<ComponentInstantiationInfo> devices;
    // A failed read drops whatever was already collected, so the manager starts without child
    // devices rather than with some of them.
    if (xml.getDCDDeviceComponentInstantiationInfo(dcdFile_, devices, fileSystem_.in(), results) !=
        0)
      devices.clear();
    for (const ComponentInstantiationInfo& placement : devices) {
      // A name that climbs above the root stays as it is, and the device's profile read fails.
      std::string spd = placement.componentFileName;
      ProfilePath::resolve(dcdFile_, placement.componentFileName, spd);
      const std::string implementationId = implementationIdOf(spd);
      station::Active<Kivo_Device_i> device;
      try {
        device = station::activate(new Kivo_Device_i(placement.usagename, spd, placement.id, self));
      } catch (const Kivo::KivoDeviceCreateException& e) {
        throw Kivo::KivoDeviceManagerCreateException(
            (std::string("Could not create child Device.  Message from the Device:  ") + e.msg.in())
                .c_str());
      }
      CF::Device_var reference = device.reference<Kivo::Device>();
      std::lock_guard<std::mutex> lock(mutex_);
      const CORBA::ULong at = registeredDevices_.length();
      registeredDevices_.length(at + 1);
      registeredDevices_[at] = reference._retn();
      // The record holds the device handle together with the two ids, so
      // getComponentImplementationId can answer without reading the profile again.
      childDevices_.push_back({std::move(device), placement.id, implementationId});
    }
  }
  odmConsumer_ = station::activate(new KivoEvent_PushConsumer_i());
  devMgrConsumer_ = station::activate(new KivoEvent_PushConsumer_i());
  ports_ = station::activate(new Kivo_DeviceMgrPorts_i());
  odmConsumerReference_ = odmConsumer_.reference<KivoEvent::PushConsumer>();
  devMgrConsumerReference_ = devMgrConsumer_.reference<KivoEvent::PushConsumer>();
  portsReference_ = ports_.reference<Kivo::DeviceMgrPorts>();
}

std::string Kivo_DeviceMgr_i::implementationIdOf(const std::string& spdFile) {
  CResultsString results;
  XMLUtilsInterface xml;
  std::vector<ImplementationElement> implementations;
  // The first implementation whose OS name matches wins. With entries for Linux, WinNT and WinNT
  // again, the id of the second entry is returned.
  if (xml.getImplementationElements(spdFile, implementations, fileSystem_.in(), results) == 0)
    for (const ImplementationElement& implementation : implementations)
      if (implementation.osName == kImplementationOs) return implementation.id;
  return kDefaultImplementationId;
}

Kivo_DeviceMgr_i::~Kivo_DeviceMgr_i() = default;

char* Kivo_DeviceMgr_i::deviceConfigurationProfile() {
  logLine("KivoDeviceMgr:  returning software profile of " + profile_);
  return CORBA::string_dup(profile_.c_str());
}

CF::FileSystem_ptr Kivo_DeviceMgr_i::fileSys() {
  logLine("KivoDeviceMgr:  returning fileSys");
  return CF::FileSystem::_duplicate(fileSystem_.in());
}

char* Kivo_DeviceMgr_i::identifier() {
  // Only this call raises; pushEvent reads identifier_ directly and still sends the identifier.
  if (identifierRaises_) throw CF::InvalidObjectReference("");
  logLine("KivoDeviceMgr:  returning identifier of " + identifier_);
  return CORBA::string_dup(identifier_.c_str());
}

char* Kivo_DeviceMgr_i::label() {
  logLine("KivoDeviceMgr:  returning label of " + label_);
  return CORBA::string_dup(label_.c_str());
}

CF::DeviceSequence* Kivo_DeviceMgr_i::registeredDevices() {
  std::lock_guard<std::mutex> lock(mutex_);
  // The copy duplicates each reference and belongs to the caller, so later registrations do not
  // change it.
  return new CF::DeviceSequence(registeredDevices_);
}

CF::DeviceManager::ServiceSequence* Kivo_DeviceMgr_i::registeredServices() {
  std::lock_guard<std::mutex> lock(mutex_);
  return new CF::DeviceManager::ServiceSequence(registeredServices_);
}

void Kivo_DeviceMgr_i::registerDevice(CF::Device_ptr registeringDevice) {
  logLine("KivoDeviceMgr:  registerDevice ");
  if (CORBA::is_nil(registeringDevice)) return;
  // Remote reads first, then the record under the lock.
  CORBA::String_var identifier = registeringDevice->identifier();
  CORBA::String_var profile = registeringDevice->softwareProfile();
  CResultsString results;
  XMLUtilsInterface xml;
  std::string spd;
  // A profile that names no file or cannot be read ends the call without an exception and without
  // a record.
  if (xml.getFileNameFromProfile(profile.in(), spd, results) != 0) return;
  std::vector<ImplementationElement> implementations;
  if (xml.getImplementationElements(spd, implementations, fileSystem_.in(), results) != 0) return;
  for (const ImplementationElement& implementation : implementations) {
    if (implementation.osName != kImplementationOs) continue;
    std::lock_guard<std::mutex> lock(mutex_);
    const CORBA::ULong at = registeredDevices_.length();
    registeredDevices_.length(at + 1);
    registeredDevices_[at] = CF::Device::_duplicate(registeringDevice);
    // The empty handle marks a device this manager does not own: it is listed and its
    // implementation id can be looked up, but setDeviceOperationalState passes it over. Its record
    // is keyed by the identifier the device itself reported.
    childDevices_.push_back({{}, identifier.in(), implementation.id});
    return;
  }
}

void Kivo_DeviceMgr_i::unregisterDevice(CF::Device_ptr) {
  logLine("KivoDeviceMgr:  unregisterDevice ");
}

void Kivo_DeviceMgr_i::shutdown() {
  logLine("KivoDeviceMgr:  shutdown.");
  std::lock_guard<std::mutex> lock(mutex_);
  // The call is only counted; children and registrations stay as they are, and query reports the
  // count.
  ++shutdownCount_;
}

void Kivo_DeviceMgr_i::registerService(CORBA::Object_ptr, const char*) {
  logLine("KivoDeviceMgr:  registerService (not supported)");
}

void Kivo_DeviceMgr_i::unregisterService(CORBA::Object_ptr, const char*) {
  logLine("KivoDeviceMgr:  unregisterService (not supported)");
}

char* Kivo_DeviceMgr_i::getComponentImplementationId(const char* componentInstantiationId) {
  logLine(std::string("KivoDeviceMgr:  getCompentImplementationId for componentInstantiationId ") +
          componentInstantiationId);
  std::lock_guard<std::mutex> lock(mutex_);
  // The search runs to the end, so the last matching record wins: if a created child has
  // implementation A and a device registered later under the same id has B, the answer is B. An
  // unknown id gives an empty string.
  std::string found;
  for (const ChildDeviceRecord& record : childDevices_)
    if (record.instantiationId == componentInstantiationId) found = record.implementationId;
  return CORBA::string_dup(found.c_str());
}

// Logs each id and value and stores nothing, so a later query does not show what was configured.
void Kivo_DeviceMgr_i::configure(const CF::Properties& configProperties) {
  CResultsString results;
  results << CLogMsg::DBG;
  for (CORBA::ULong i = 0; i < configProperties.length(); ++i)
    results << "KivoDeviceMgr:  Config Property #" << i << "'s Id: " << configProperties[i].id.in()
            << " Value: " << configProperties[i].value << ".\n";
}

void Kivo_DeviceMgr_i::query(CF::Properties& configProperties) {
  CResultsString results;
  results << CLogMsg::DBG;
  for (CORBA::ULong i = 0; i < configProperties.length(); ++i) {
    results << "KivoDeviceMgr:  Query Property #" << i << "'s Id: " << configProperties[i].id.in()
            << ".\n";
    // The only property filled in here; any other id comes back with the value the caller passed.
    if (std::strcmp(configProperties[i].id.in(), "KIVO_DEVMGR_SHUTDOWN_COUNTER") == 0) {
      std::lock_guard<std::mutex> lock(mutex_);
      // The cast fixes the type placed in the Any, which a reader must match to extract the count.
      configProperties[i].value <<= static_cast<CORBA::ULong>(shutdownCount_);
    }
  }
}

CORBA::Object_ptr Kivo_DeviceMgr_i::getPort(const char* name) {
  logLine(std::string("KivoDeviceMgr:  getPort with name ") + name);
  const std::string port = name;
  // The three fixed names are tested first, so a service registered under one of them cannot be
  // reached here. Any other name is looked up among the services, where the first match wins, and
  // an unknown one gives a nil reference.
  if (port == "KIVO_ODM_CONSUMER") return CORBA::Object::_duplicate(odmConsumerReference_.in());
  if (port == "KIVO_DEVMGR_EVENTS_SUPPLIER") return CORBA::Object::_duplicate(portsReference_.in());
  if (port == "KIVO_DEVMGR_CONSUMER")
    return CORBA::Object::_duplicate(devMgrConsumerReference_.in());
  std::lock_guard<std::mutex> lock(mutex_);
  for (CORBA::ULong i = 0; i < registeredServices_.length(); ++i)
    if (port == registeredServices_[i].serviceName.in())
      return CORBA::Object::_duplicate(registeredServices_[i].serviceObject.in());
  return CORBA::Object::_nil();
}

void Kivo_DeviceMgr_i::pushEvent() {
  Kivo::KivoTestEvent event;
  // The string members take ownership of a char*, hence the string_dup copies.
  event.producerId = CORBA::string_dup(identifier_.c_str());
  event.sourceId = CORBA::string_dup(identifier_.c_str());
  event.sourceName = CORBA::string_dup(label_.c_str());
  event.sourceCategory = StandardEvent::DEVICE_MANAGER;
  CORBA::Any any;
  any <<= event;
  // Goes straight to the servant, not through its reference, so NotConnected or a consumer's
  // exception reaches the caller of pushEvent.
  ports_->push(any);
}

// Reads the consumer handed out as KIVO_DEVMGR_CONSUMER; events sent to KIVO_ODM_CONSUMER are not
// included. The call blocks for the consumer's whole wait.
KivoEvent::anySeq* Kivo_DeviceMgr_i::getEvents() { return devMgrConsumer_->getEvents(); }

KivoEvent::anySeq* Kivo_DeviceMgr_i::eventsBeyond(std::size_t count) {
  return devMgrConsumer_->eventsBeyond(count);
}

void Kivo_DeviceMgr_i::setDeviceOperationalState(const std::string& instantiationId,
                                                 CF::Device::OperationalType state) {
  std::lock_guard<std::mutex> lock(mutex_);
  for (ChildDeviceRecord& record : childDevices_)
    if (record.device && record.instantiationId == instantiationId) {
      record.device->setOperationalState(state);
      return;
    }
}
