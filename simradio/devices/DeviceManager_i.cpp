/*
 * Serves the CF DeviceManager interface: it records devices and services as they register, passes
 * registrations and unregistrations on to the DomainManager, and on shutdown releases the devices
 * and takes what is left out of the domain. The lists and references shared between calls are
 * guarded by mutex_, which is let go before calls to a device's operations or to the domain, so
 * that a call coming back in can take it. During shutdown the released devices are expected to
 * call unregisterDevice, which empties devices_ and wakes the waiting shutdown through changed_.
 * The fault switches bend single answers or steps.
 */
#include "devices/DeviceManager_i.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "PseudoDeviceMgr.hh"
#include "common/BestEffort.h"
#include "common/CallInterceptor.h"
#include "common/AnswerOrder.h"
#include "common/Faults.h"
#include "common/Lateness.h"
#include "common/ServedObjects.h"

namespace simradio {

namespace {

const uint16_t kFailureAlarm = 2;
const uint16_t kAdministrativeEvent = 8;
// Beside the pseudo device manager's DCD: the same DCD naming an SPD that does not exist.
const char* const kMissingSpdDcd = "DeviceManagerMissingSpd.dcd.xml";
const char* const kAbsoluteSpdDcd = "DeviceManagerAbsoluteSpd.dcd.xml";
const char* const kDescriptionFirstDcd = "DeviceManagerDescriptionFirst.dcd.xml";
// The radio's two device managers, by the names their DCDs give them.
// How long a registration takes to show in registeredDevices under devMgrDevicesListedLate.
constexpr std::chrono::milliseconds kDevicesListedLag{600};

const char* const kExecManagerLabel = "ExecDevMgr";
const char* const kBasicManagerLabel = "BasicDevMgr";
// The DCD ids of the two, as their DCDs give them.
const char* const kExecManagerDcdId = "DCE:7c3e1a52-1d0b-4f6e-8a21-5b9d0c4e1000";
const char* const kBasicManagerDcdId = "DCE:7c3e1a52-1d0b-4f6e-8a21-5b9d0c4e2000";

// The character goes through unsigned char because tolower and toupper are undefined for negative
// values. With tolower, "DCE:7C" becomes "dce:7c".
std::string withCase(std::string text, int (*change)(int)) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [change](unsigned char c) { return static_cast<char>(change(c)); });
  return text;
}

// The answer's last entry becomes its first again.
template <class Sequence>
void repeatFirst(Sequence& sequence) {
  // [A, B, C] becomes [A, B, A]; the length stays the same, and a sequence of one or none is left
  // alone.
  if (sequence.length() >= 2) sequence[sequence.length() - 1] = sequence[0];
}

}  // namespace

// Takes its own references to the POA and the file system, so the caller keeps and releases its
// own. The properties are built with a pointer to the log's levels, so the class must declare log_
// before properties_.
template <class Skeleton>
DeviceManagerServant<Skeleton>::DeviceManagerServant(const DeviceManagerSettings& settings,
                                                     PortableServer::POA_ptr poa,
                                                     CF::FileSystem_ptr fileSys,
                                                     std::shared_ptr<LogRecordStore> log)
    : settings_(settings),
      poa_(PortableServer::POA::_duplicate(poa)),
      fileSys_(CF::FileSystem::_duplicate(fileSys)),
      log_(std::move(log), settings.identifier, settings.label),
      properties_(settings.prf, &log_.levels()) {
  log_.lowerCaseIdUnder(fault::kDevMgrLogProducerIdLowerCase);
  // Activates one servant for each port and files it under its name; a later port of the same name
  // takes the earlier one's place. Provides ports come with an empty repoId because the settings
  // carry only their names.
  auto addPort = [this](const std::string& name, const std::string& repoId) {
    sca::ActiveServant<DevicePort_i> port = serve(poa_.in(), new DevicePort_i(poa_, name, repoId));
    port.keep();
    ports_[name] = std::move(port);
  };
  for (const auto& name : settings_.providesPorts) addPort(name, "");
  for (const auto& [name, repoId] : settings_.usesPorts) addPort(name, repoId);
}

// Makes implicit activation use the servant's own POA instead of the root POA. The caller releases
// the result, hence the duplicate.
template <class Skeleton>
PortableServer::POA_ptr DeviceManagerServant<Skeleton>::_default_POA() {
  return PortableServer::POA::_duplicate(poa_);
}

// Stores what later calls need of the servant's own object: self_ is the reference handed to the
// domain with each registration, activation_ is what shutdown ends. _retn passes ownership on, so
// no further duplicate is needed.
template <class Skeleton>
void DeviceManagerServant<Skeleton>::activated(const sca::Activation& self) {
  CF::DeviceManager_var reference = self.reference<CF::DeviceManager>();
  std::lock_guard<std::mutex> guard(mutex_);
  activation_ = self;
  self_ = reference._retn();
}

// Until this is called domainManager_ is nil, and registrations are recorded here without being
// forwarded.
template <class Skeleton>
void DeviceManagerServant<Skeleton>::setDomainManager(CF::DomainManager_ptr domainManager) {
  std::lock_guard<std::mutex> guard(mutex_);
  domainManager_ = CF::DomainManager::_duplicate(domainManager);
}

template <class Skeleton>
void DeviceManagerServant<Skeleton>::registered() {
  registered_ = true;
}

// The caller owns the returned reference, which is nil while no DomainManager has been set.
template <class Skeleton>
CF::DomainManager_ptr DeviceManagerServant<Skeleton>::domainManager() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return CF::DomainManager::_duplicate(domainManager_);
}

// Keeps a single callback, so a second call replaces the first. It runs as the last step of
// shutdown, with mutex_ free.
template <class Skeleton>
void DeviceManagerServant<Skeleton>::onShutdown(std::function<void()> done) {
  std::lock_guard<std::mutex> guard(mutex_);
  onShutdown_ = std::move(done);
}

// Turns true when shutdown begins, not when it ends: the flag is set before the first device is
// released.
template <class Skeleton>
bool DeviceManagerServant<Skeleton>::isShutDown() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return shutDown_;
}

// Does not return. Callers rely on that and go on to use the reference they have just checked
// without a return of their own.
template <class Skeleton>
void DeviceManagerServant<Skeleton>::refuse(const std::string& text) {
  alarm(text);
  throw CF::InvalidObjectReference(text.c_str());
}

// A component it never registered: InvalidObjectReference, as for a nil one.
template <class Skeleton>
void DeviceManagerServant<Skeleton>::refuseUnknown(const std::string& text) {
  // Unlike refuse, this may return, which is why both unregister methods have an explicit return
  // after calling it.
  if (Faults::on(fault::kDevMgrUnknownUnregisterAccepted)) return;
  if (Faults::on(fault::kDevMgrUnknownUnregisterNotLogged))
    throw CF::InvalidObjectReference(text.c_str());
  refuse(text);
}

template <class Skeleton>
void DeviceManagerServant<Skeleton>::alarm(const std::string& text) {
  if (!Faults::on(fault::kDevMgrNoFailureAlarmRecords)) log_.write(kFailureAlarm, text);
}

// ---- PropertySet, PortSupplier, attributes -----------------------------------------------------

template <class Skeleton>
void DeviceManagerServant<Skeleton>::configure(const CF::Properties& configProperties) {
  // Each failure is logged and then rethrown with a bare throw, so the client gets the original
  // exception with its list of invalid properties. A partial configuration counts as a failure for
  // the log too.
  try {
    properties_.configure(configProperties);
  } catch (const CF::PropertySet::InvalidConfiguration&) {
    alarm("configure: none of the properties can be configured");
    throw;
  } catch (const CF::PropertySet::PartialConfiguration&) {
    alarm("configure: some of the properties cannot be configured");
    throw;
  }
}

template <class Skeleton>
void DeviceManagerServant<Skeleton>::query(CF::Properties& configProperties) {
  const QueryAnswerOrder answerOrder(configProperties);
  try {
    properties_.query(configProperties);
  } catch (const CF::UnknownProperties&) {
    alarm("query: unknown properties");
    throw;
  }
}

template <class Skeleton>
CORBA::Object_ptr DeviceManagerServant<Skeleton>::getPort(const char* name) {
  // A null name is looked up as an empty one. The map is filled in the constructor and gets no new
  // entries later, so the lookup takes no lock.
  const std::string wanted = name ? name : "";
  auto port = ports_.find(wanted);
  if (port == ports_.end() && Faults::on(fault::kDevMgrUnknownPortServed) && !ports_.empty())
    port = ports_.begin();
  // A port that exists but is withheld by the fault falls through to the same alarm and
  // UnknownPort as one that does not exist.
  if (port != ports_.end() && !Faults::on(fault::kDevMgrPortNotServed)) {
    if (Faults::on(fault::kDevMgrPortNil)) return CORBA::Object::_nil();
    return port->second.reference();
  }
  alarm(std::string("getPort: the device manager has no port ") + wanted);
  throw CF::PortSupplier::UnknownPort();
}

template <class Skeleton>
char* DeviceManagerServant<Skeleton>::deviceConfigurationProfile() {
  // The faults swap only the file name and keep the directory: for "/dev/N.dcd.xml" the last slash
  // is at index 4, so the first 5 characters, "/dev/", stay. Without a slash npos + 1 wraps to 0
  // and nothing is kept in front. The first fault that is on decides.
  std::string file = settings_.profileFileName;
  if (Faults::on(fault::kDevMgrDcdNamesMissingSpd))
    file = file.substr(0, file.find_last_of('/') + 1) + kMissingSpdDcd;
  else if (Faults::on(fault::kDevMgrDcdAbsoluteSpdNames))
    file = file.substr(0, file.find_last_of('/') + 1) + kAbsoluteSpdDcd;
  else if (Faults::on(fault::kDevMgrSpdDescriptionFirst))
    file = file.substr(0, file.find_last_of('/') + 1) + kDescriptionFirstDcd;
  if (Faults::on(fault::kDevMgrProfileBareFileName)) return CORBA::string_dup(file.c_str());
  // The normal answer is a profile element with the path in its filename attribute, not the bare
  // path.
  const std::string element = "<profile filename=\"" + file + "\" type=\"DCD\"/>";
  return CORBA::string_dup(element.c_str());
}

template <class Skeleton>
CF::FileSystem_ptr DeviceManagerServant<Skeleton>::fileSys() {
  if (Faults::on(fault::kDeviceManagerFileSysNil)) return CF::FileSystem::_nil();
  return CF::FileSystem::_duplicate(fileSys_);
}

template <class Skeleton>
char* DeviceManagerServant<Skeleton>::identifier() {
  if (Faults::on(fault::kDevMgrIdentifierNotDcdId))
    return CORBA::string_dup(withCase(settings_.identifier, ::tolower).c_str());
  // Only a client is told another's: the domain keeps its managers by what they answer it.
  if (Faults::on(fault::kDevMgrIdentifierOtherManager) && CallInterceptor::servingClient())
    return CORBA::string_dup(settings_.label == kExecManagerLabel ? kBasicManagerDcdId
                                                                  : kExecManagerDcdId);
  // The test for an empty identifier is needed because back() on an empty string is undefined.
  if (Faults::on(fault::kDevMgrIdentifierOtherId) && !settings_.identifier.empty()) {
    std::string other = settings_.identifier;
    // Changes the last character so that the result surely differs: an id ending in "1000" ends in
    // "1001", and any other last character becomes '0'.
    other.back() = other.back() == '0' ? '1' : '0';
    return CORBA::string_dup(other.c_str());
  }
  return CORBA::string_dup(settings_.identifier.c_str());
}

template <class Skeleton>
char* DeviceManagerServant<Skeleton>::label() {
  if (Faults::on(fault::kDevMgrLabelNotDcdName))
    return CORBA::string_dup(withCase(settings_.label, ::toupper).c_str());
  // Waits for registered(), so that the domain is given the real label while the manager is being
  // registered.
  if (Faults::on(fault::kDevMgrLabelOtherManager) && registered_)
    return CORBA::string_dup(settings_.label == kExecManagerLabel ? kBasicManagerLabel
                                                                  : kExecManagerLabel);
  return CORBA::string_dup(settings_.label.c_str());
}

template <class Skeleton>
CF::DeviceSequence* DeviceManagerServant<Skeleton>::registeredDevices() {
  std::lock_guard<std::mutex> guard(mutex_);
  // Each read takes the flag and clears it, so under the fault only the first read after an
  // unregistration fails and the next one is answered.
  const bool firstSinceUnregister = std::exchange(unregisteredSinceRead_, false);
  if (firstSinceUnregister && Faults::on(fault::kDevMgrDevicesUnansweredAfterUnregister))
    throw CORBA::TRANSIENT();
  CF::DeviceSequence_var result = new CF::DeviceSequence;
  const bool listedLate = Faults::on(fault::kDevMgrDevicesListedLate);
  const auto now = std::chrono::steady_clock::now();
  for (const DeviceEntry& entry : devices_) {
    // The age is taken from the steady clock, so setting the system clock has no effect.
    // Registering again renews registeredAt and starts the lag afresh.
    if (listedLate && now - entry.registeredAt < late(kDevicesListedLag)) continue;
    // The sequence grows entry by entry because entries still too young are left out and the final
    // length is not known beforehand.
    result->length(result->length() + 1);
    result[result->length() - 1] = CF::Device::_duplicate(entry.reference);
  }
  if (Faults::on(fault::kDevMgrDevicesOmitLast) && result->length() != 0)
    result->length(result->length() - 1);
  if (Faults::on(fault::kDevMgrDevicesFirstRepeated)) repeatFirst(result.inout());
  // The changes build on one another in this order. From [A, B, C] this one makes [A, B, C, A],
  // whereas the one above replaces the last entry and keeps the length.
  if (Faults::on(fault::kDevMgrDevicesListedTwice) && result->length() != 0) {
    result->length(result->length() + 1);
    result[result->length() - 1] = CF::Device::_duplicate(result[0]);
  }
  // An element added by a larger length starts out as a nil reference, so nothing has to be
  // assigned.
  if (Faults::on(fault::kDevMgrDevicesNilMember)) result->length(result->length() + 1);
  if (Faults::on(fault::kDevMgrDevicesListDead)) {
    // A reference made for no servant: every call on it raises OBJECT_NOT_EXIST.
    if (CORBA::is_nil(deadDevice_)) {
      CORBA::Object_var dead = poa_->create_reference(CF::Device::_PD_repoId);
      deadDevice_ = CF::Device::_narrow(dead.in());
    }
    result->length(result->length() + 1);
    result[result->length() - 1] = CF::Device::_duplicate(deadDevice_);
  }
  // Comes last so that it also covers the entries added above. _retn then hands the sequence to
  // the caller.
  inAnswerOrder(result.inout());
  return result._retn();
}

template <class Skeleton>
CF::DeviceManager::ServiceSequence* DeviceManagerServant<Skeleton>::registeredServices() {
  std::lock_guard<std::mutex> guard(mutex_);
  CF::DeviceManager::ServiceSequence_var result = new CF::DeviceManager::ServiceSequence;
  result->length(static_cast<CORBA::ULong>(services_.size()));
  for (CORBA::ULong i = 0; i < result->length(); ++i) {
    result[i].serviceObject = CORBA::Object::_duplicate(services_[i].reference);
    // Assigning a const char* copies the text; the numbered name below depends on that, since its
    // temporary string ends with the statement.
    result[i].serviceName = services_[i].name.c_str();
    if (Faults::on(fault::kDevMgrServicesNameNumbered))
      result[i].serviceName = (services_[i].name + "_1").c_str();
  }
  if (Faults::on(fault::kDevMgrServicesFirstRepeated)) repeatFirst(result.inout());
  // Only the object is swapped, not the name: A and B as services leave the first entry with A's
  // name and B's object.
  if (Faults::on(fault::kDevMgrServicesFirstHoldsNext) && result->length() > 1)
    result[0].serviceObject = CORBA::Object::_duplicate(result[1].serviceObject.in());
  // Reads devices_ as well, which the same mutex_ guards.
  if (Faults::on(fault::kDevMgrServicesFirstHoldsDevice) && result->length() != 0 &&
      !devices_.empty())
    result[0].serviceObject = CORBA::Object::_duplicate(devices_.front().reference.in());
  inAnswerOrder(result.inout());
  return result._retn();
}

template <class Skeleton>
char* DeviceManagerServant<Skeleton>::getComponentImplementationId(
    const char* componentInstantiationId) {
  if (Faults::on(fault::kDevMgrImplementationIdEmpty)) return CORBA::string_dup("");
  // The ids were gathered from the DCD when the settings were read. An unknown or null
  // instantiation id is answered with an empty string, not an exception.
  auto it =
      settings_.implementationIds.find(componentInstantiationId ? componentInstantiationId : "");
  if (it == settings_.implementationIds.end() &&
      Faults::on(fault::kDevMgrImplementationIdForUnknown))
    it = settings_.implementationIds.begin();
  return CORBA::string_dup(it == settings_.implementationIds.end() ? "" : it->second.c_str());
}

// ---- registration
// --------------------------------------------------------------------------------

template <class Skeleton>
void DeviceManagerServant<Skeleton>::registerDevice(CF::Device_ptr registeringDevice) {
  // The steps go from check to record to forwarding: a nil or unreachable device is refused before
  // the list changes, and the domain hears of a device only once it is listed here.
  if (CORBA::is_nil(registeringDevice)) {
    if (Faults::on(fault::kDevMgrNilAccepted)) return;
    refuse("registerDevice: refused a nil Device reference");
  }
  if (Faults::on(fault::kDevMgrRegisterDeviceUnanswered)) throw CORBA::TRANSIENT();
  if (Faults::on(fault::kDevMgrRegistrationsRefused)) refuse("registerDevice: refused a Device");
  DeviceEntry entry;
  // These are calls on the device itself and are made without mutex_; a slow device would
  // otherwise hold up every other call that needs the lock.
  try {
    CORBA::String_var id = registeringDevice->identifier();
    CORBA::String_var label = registeringDevice->label();
    entry.identifier = id.in();
    entry.label = label.in();
  } catch (const CORBA::SystemException&) {
    refuse("registerDevice: the Device cannot be reached");
  }
  entry.reference = CF::Device::_duplicate(registeringDevice);
  entry.registeredAt = std::chrono::steady_clock::now();
  CF::DeviceManager_var self;
  CF::DomainManager_var domain;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    // The identifier is the key. A device registering again replaces its entry in place, so the
    // list gets no duplicate and its position, which sets the order of release at shutdown, is
    // kept.
    bool replaced = false;
    for (auto& existing : devices_)
      if (existing.identifier == entry.identifier) {
        existing = entry;
        replaced = true;
      }
    if (!replaced) devices_.push_back(entry);
    // Copies taken under the lock, so that the call to the domain below can do without it.
    self = CF::DeviceManager::_duplicate(self_);
    domain = CF::DomainManager::_duplicate(domainManager_);
  }
  log_.write(kAdministrativeEvent,
             "registerDevice: registered Device " + entry.label + " (" + entry.identifier + ")");
  if (CORBA::is_nil(domain) || Faults::on(fault::kDevMgrRegistrationsNotForwarded)) return;
  // A refusal by the domain is only logged: the device stays in the list and the caller sees its
  // registration succeed.
  try {
    domain->registerDevice(registeringDevice, self);
  } catch (const CORBA::Exception& e) {
    alarm("registerDevice: the DomainManager refused Device " + entry.label + " (" + e._name() +
          ")");
  }
}

// Finds the entry by comparing references, not by asking the device for its identifier, so a
// device that is already going away can still be removed. One that is not listed goes to
// refuseUnknown.
template <class Skeleton>
void DeviceManagerServant<Skeleton>::unregisterDevice(CF::Device_ptr registeredDevice) {
  if (CORBA::is_nil(registeredDevice)) {
    if (Faults::on(fault::kDevMgrNilAccepted)) return;
    refuse("unregisterDevice: refused a nil Device reference");
  }
  std::string wantedId;
  DeviceEntry removed;
  bool found = false;
  CF::DomainManager_var domain;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    for (auto it = devices_.begin(); it != devices_.end(); ++it)
      if (it->reference->_is_equivalent(registeredDevice)) {
        // Copied before the erase, which invalidates the iterator; the log record and the call to
        // the domain need the label, the identifier and the fact that it was found.
        removed = *it;
        // Its own shutdown's bookkeeping is no answer to a client.
        if (shutDown_ || !Faults::on(fault::kDevMgrUnregisteredKept)) devices_.erase(it);
        unregisteredSinceRead_ = !shutDown_;
        found = true;
        break;
      }
    domain = CF::DomainManager::_duplicate(domainManager_);
  }
  if (!found) {
    refuseUnknown("unregisterDevice: the Device is not registered with this device manager");
    return;
  }
  // Wakes a shutdown waiting for the list to empty. The list was changed under mutex_, and the
  // wait tests it under the same lock, so the change cannot be missed.
  changed_.notify_all();
  log_.write(kAdministrativeEvent, "unregisterDevice: unregistered Device " + removed.label + " (" +
                                       removed.identifier + ")");
  if (CORBA::is_nil(domain)) return;
  bestEffort("unregisterDevice: unregistering Device " + removed.label + " from the domain", [&] {
    // Caught inside the step, so that a device the domain no longer knows does not count as a
    // failure of it.
    try {
      domain->unregisterDevice(registeredDevice);
    } catch (const CF::InvalidObjectReference&) {
      // The domain dropped it with an earlier unregistration of ours.
    }
  });
}

// Services are keyed by name, and a null name counts as an empty one. A second registration under
// a name replaces the reference, while one object under two names makes two entries.
template <class Skeleton>
void DeviceManagerServant<Skeleton>::registerService(CORBA::Object_ptr registeringService,
                                                     const char* name) {
  if (CORBA::is_nil(registeringService)) {
    if (Faults::on(fault::kDevMgrNilAccepted)) return;
    refuse("registerService: refused a nil Service reference");
  }
  if (Faults::on(fault::kDevMgrRegistrationsRefused)) refuse("registerService: refused a Service");
  std::string serviceName = name ? name : "";
  // Changed before it is recorded and forwarded, so list, log and domain agree on "GPS_1" for
  // "GPS"; unregistering "GPS" then finds nothing.
  if (Faults::on(fault::kDevMgrServiceRegisteredUnderOtherName)) serviceName += "_1";
  CF::DeviceManager_var self;
  CF::DomainManager_var domain;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    bool replaced = false;
    for (auto& existing : services_)
      if (existing.name == serviceName) {
        existing.reference = CORBA::Object::_duplicate(registeringService);
        replaced = true;
      }
    if (!replaced)
      services_.push_back({serviceName, CORBA::Object::_duplicate(registeringService)});
    self = CF::DeviceManager::_duplicate(self_);
    domain = CF::DomainManager::_duplicate(domainManager_);
  }
  log_.write(kAdministrativeEvent, "registerService: registered Service " + serviceName);
  if (CORBA::is_nil(domain) || Faults::on(fault::kDevMgrRegistrationsNotForwarded)) return;
  // As with devices, a refusal by the domain leaves the service in the list and reaches only the
  // log.
  try {
    domain->registerService(registeringService, self, serviceName.c_str());
  } catch (const CORBA::Exception& e) {
    alarm("registerService: the DomainManager refused Service " + serviceName + " (" + e._name() +
          ")");
  }
}

// The name alone selects the entry. The reference is tested for nil and passed on to the domain as
// the caller gave it, without a comparison with the recorded one.
template <class Skeleton>
void DeviceManagerServant<Skeleton>::unregisterService(CORBA::Object_ptr unregisteringService,
                                                       const char* name) {
  if (CORBA::is_nil(unregisteringService)) {
    if (Faults::on(fault::kDevMgrNilAccepted)) return;
    refuse("unregisterService: refused a nil Service reference");
  }
  const std::string serviceName = name ? name : "";
  bool found = false;
  CF::DomainManager_var domain;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    for (auto it = services_.begin(); it != services_.end(); ++it)
      if (it->name == serviceName) {
        // shutdown does not wait for services to leave, so no notification follows this erase.
        if (shutDown_ || !Faults::on(fault::kDevMgrUnregisteredKept)) services_.erase(it);
        found = true;
        break;
      }
    domain = CF::DomainManager::_duplicate(domainManager_);
  }
  if (!found) {
    refuseUnknown("unregisterService: no Service is registered as " + serviceName);
    return;
  }
  log_.write(kAdministrativeEvent, "unregisterService: unregistered Service " + serviceName);
  if (CORBA::is_nil(domain)) return;
  bestEffort("unregisterService: unregistering Service " + serviceName + " from the domain",
             [&] { domain->unregisterService(unregisteringService, serviceName.c_str()); });
}

// ---- shutdown
// ------------------------------------------------------------------------------------

template <class Skeleton>
void DeviceManagerServant<Skeleton>::shutdown() {
  if (Faults::on(fault::kDevMgrShutdownRefused)) throw CORBA::BAD_INV_ORDER();
  // A copy to walk through: each releaseObject below may lead to unregisterDevice, which erases
  // from devices_ during the loop.
  std::vector<DeviceEntry> devices;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    // Test and set happen under one lock, so of two simultaneous calls only one does the work. The
    // other returns at once, possibly before the first has finished.
    if (shutDown_) return;
    shutDown_ = true;
    devices = devices_;
  }
  log_.write(kAdministrativeEvent,
             "shutdown: releasing " + std::to_string(devices.size()) + " devices");
  // Members of an aggregate go with it; releasing the rest in reverse order
  // releases each parent before the devices it was started before.
  // A device whose object is gone already never unregisters: it is not waited for.
  std::vector<CF::Device_var> gone;
  // Devices registered as A, B, C are released as C, B, A. mutex_ is free here, since
  // unregisterDevice needs it.
  for (auto it = devices.rbegin(); it != devices.rend(); ++it) {
    bestEffort("shutdown: releasing Device " + it->label, [&] {
      // Notes the device as gone and then rethrows, so that bestEffort still learns that the
      // release failed.
      try {
        it->reference->releaseObject();
      } catch (const CORBA::OBJECT_NOT_EXIST&) {
        gone.push_back(CF::Device::_duplicate(it->reference));
        throw;
      } catch (const CORBA::TRANSIENT&) {
        gone.push_back(CF::Device::_duplicate(it->reference));
        throw;
      }
    });
  }
  std::vector<DeviceEntry> left;
  std::vector<ServiceEntry> services;
  CF::DomainManager_var domain;
  CF::DeviceManager_var self;
  {
    // A unique_lock, because the wait below has to give mutex_ up for unregisterDevice to get in.
    std::unique_lock<std::mutex> lock(mutex_);
    // Takes the gone devices out before the wait, since the list could not become empty with them
    // in it. They move to left because the domain still has to be told. The break is needed as the
    // erase ends the iterator.
    for (const auto& device : gone)
      for (auto it = devices_.begin(); it != devices_.end(); ++it)
        if (it->reference->_is_equivalent(device)) {
          left.push_back(*it);
          devices_.erase(it);
          break;
        }
    // Does not wait when the list is empty already. With three devices, one gone and two that
    // unregister, it ends with the second of these; otherwise it gives up after unregisterWait.
    changed_.wait_for(lock, settings_.unregisterWait, [this] { return devices_.empty(); });
    // Whatever has not unregistered in time joins the gone devices. As the list is cleared, a
    // device that calls unregisterDevice later is treated as unknown.
    left.insert(left.end(), devices_.begin(), devices_.end());
    devices_.clear();
    // Empties services_ in the same locked step, so each service is taken over exactly once.
    services.swap(services_);
    domain = CF::DomainManager::_duplicate(domainManager_);
    self = CF::DeviceManager::_duplicate(self_);
  }
  // Devices and services leave the domain before the device manager they belong to, which is
  // unregistered last.
  if (!CORBA::is_nil(domain)) {
    for (auto& device : left) {
      alarm("shutdown: Device " + device.label + " did not unregister; unregistering it");
      bestEffort("shutdown: unregistering Device " + device.label + " from the domain",
                 [&] { domain->unregisterDevice(device.reference); });
    }
    for (auto& service : services) {
      bestEffort("shutdown: unregistering Service " + service.name + " from the domain",
                 [&] { domain->unregisterService(service.reference, service.name.c_str()); });
    }
    if (!Faults::on(fault::kDevMgrShutdownStaysRegistered))
      bestEffort("shutdown: unregistering from the domain",
                 [&] { domain->unregisterDeviceManager(self); });
  }
  log_.write(kAdministrativeEvent,
             "shutdown: device manager " + settings_.label + " has shut down");
  std::function<void()> done;
  sca::Activation ownObject;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    // Both are copied under the lock and used after it, so that neither the deactivation nor the
    // callback runs with mutex_ held.
    done = onShutdown_;
    ownObject = activation_;
  }
  // By now the devices are released and the domain informed; the fault only keeps the ports and
  // the object alive and the callback from running.
  if (Faults::on(fault::kDevMgrShutdownStaysActive)) return;
  {
    std::lock_guard<std::mutex> guard(endLock_);
    for (auto& [name, port] : ports_) port.deactivate();
  }
  // Comes after the ports and the final log record because shutdown itself runs as a call on this
  // object.
  ownObject.deactivate();
  // Called with no lock held, so the callback may itself call isShutDown or onShutdown without a
  // deadlock.
  if (done) done();
}

// The member definitions are in this source file, so each skeleton in use has to be instantiated
// here; a further one without its own line would fail to link.
template class DeviceManagerServant<POA_CF::DeviceManager>;
template class DeviceManagerServant<POA_PseudoDeviceMgr::DeviceMgr>;

}  // namespace simradio
