#include "devices/Device_i.h"

#include "StandardEvent.hh"
#include "common/Faults.h"

namespace simradio {

namespace {

const uint16_t kFailureAlarm = 2;
const uint16_t kAdministrativeEvent = 8;

StandardEvent::StateChangeType eventState(CF::Device::AdminType state) {
  switch (state) {
    case CF::Device::LOCKED:
      return StandardEvent::LOCKED;
    case CF::Device::UNLOCKED:
      return StandardEvent::UNLOCKED;
    default:
      return StandardEvent::SHUTTING_DOWN;
  }
}

}  // namespace

Device_i::Device_i(const DeviceSettings& settings, const DeviceContext& context)
    : settings_(settings),
      context_(context),
      log_(context.log, settings.identifier, settings.label),
      properties_(settings.prf, &log_.levels()) {
  for (const auto& name : settings_.providesPorts)
    ports_[name] = new DevicePort_i(context_.poa, name);
  for (const auto& [name, repoId] : settings_.usesPorts)
    ports_[name] = new DevicePort_i(context_.poa, name, repoId);
}

Device_i::~Device_i() = default;

PortableServer::POA_ptr Device_i::_default_POA() {
  return PortableServer::POA::_duplicate(context_.poa);
}

CF::Device_ptr Device_i::activate() {
  for (auto& [name, servant] : ports_) {
    PortableServer::ObjectId_var oid = context_.poa->activate_object(servant.in());
    portRefs_[name] = context_.poa->id_to_reference(oid.in());
  }
  PortableServer::ObjectId_var oid = context_.poa->activate_object(this);
  CORBA::Object_var object = context_.poa->id_to_reference(oid.in());
  CF::Device_var device = CF::Device::_narrow(object);
  std::lock_guard<std::mutex> guard(mutex_);
  self_ = CF::Device::_duplicate(device);
  return device._retn();
}

void Device_i::deactivate() {
  for (auto& [name, servant] : ports_) {
    try {
      PortableServer::ObjectId_var oid = context_.poa->servant_to_id(servant.in());
      context_.poa->deactivate_object(oid.in());
    } catch (const CORBA::Exception&) {
    }
  }
  try {
    PortableServer::ObjectId_var oid = context_.poa->servant_to_id(this);
    context_.poa->deactivate_object(oid.in());
  } catch (const CORBA::Exception&) {
  }
}

void Device_i::attach(CF::DeviceManager_ptr manager, CF::AggregateDevice_ptr composite) {
  std::lock_guard<std::mutex> guard(mutex_);
  manager_ = CF::DeviceManager::_duplicate(manager);
  composite_ = CF::AggregateDevice::_duplicate(composite);
}

bool Device_i::released() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return released_;
}

CF::Device_ptr Device_i::reference() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return CF::Device::_duplicate(self_);
}

DevicePort_i* Device_i::port(const std::string& name) const {
  auto it = ports_.find(name);
  return it == ports_.end() ? nullptr : it->second.in();
}

// ---- states
// --------------------------------------------------------------------------------------

void Device_i::publish(CF::Device::AdminType from, CF::Device::AdminType to) {
  if (!context_.incoming || Faults::on("deviceNoStateEvent")) return;
  StandardEvent::StateChangeEventType event;
  event.producerId = settings_.identifier.c_str();
  event.sourceId = settings_.identifier.c_str();
  event.stateChangeCategory = StandardEvent::ADMINISTRATIVE_STATE_EVENT;
  event.stateChangeFrom = eventState(from);
  event.stateChangeTo = eventState(to);
  CORBA::Any any;
  any <<= event;
  context_.incoming->push(any);
}

CF::Device::AdminType Device_i::currentAdminState() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return admin_;
}

void Device_i::setAdminStateQuietly(CF::Device::AdminType state) {
  std::lock_guard<std::mutex> guard(mutex_);
  admin_ = state;
}

CF::Device::AdminType Device_i::adminState() { return currentAdminState(); }

void Device_i::adminState(CF::Device::AdminType state) {
  if (state == CF::Device::SHUTTING_DOWN && !Faults::on("deviceShuttingDownAccepted")) return;
  const CF::Device::AdminType from = currentAdminState();
  if (from == state) return;
  if (state != CF::Device::LOCKED) {
    setAdminStateQuietly(state);
    publish(from, state);
    return;
  }
  if (Faults::on("deviceLockSkipsShuttingDown")) {
    setAdminStateQuietly(CF::Device::LOCKED);
    publish(from, CF::Device::LOCKED);
    return;
  }
  setAdminStateQuietly(CF::Device::SHUTTING_DOWN);
  publish(from, CF::Device::SHUTTING_DOWN);
  lockMembers();
  setAdminStateQuietly(CF::Device::LOCKED);
  publish(CF::Device::SHUTTING_DOWN, CF::Device::LOCKED);
}

CF::Device::OperationalType Device_i::operationalState() {
  std::lock_guard<std::mutex> guard(mutex_);
  return operational_;
}

CF::Device::UsageType Device_i::usageState() {
  if (properties_.exhausted()) return CF::Device::BUSY;
  return properties_.anyAllocated() ? CF::Device::ACTIVE : CF::Device::IDLE;
}

void Device_i::refuseUnlessUnlocked(const char* operation) {
  refuseIn(
      operation, [](CF::Device::AdminType admin) { return admin != CF::Device::UNLOCKED; },
      "not UNLOCKED");
}

void Device_i::refuseWhenLocked(const char* operation) {
  refuseIn(
      operation, [](CF::Device::AdminType admin) { return admin == CF::Device::LOCKED; }, "LOCKED");
}

void Device_i::refuseIn(const char* operation, bool (*refusedAdmin)(CF::Device::AdminType),
                        const char* adminText) {
  CF::Device::AdminType admin;
  CF::Device::OperationalType operational;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    admin = admin_;
    operational = operational_;
  }
  std::string text;
  if (refusedAdmin(admin))
    text = std::string(operation) + ": the device is " + adminText;
  else if (operational != CF::Device::ENABLED)
    text = std::string(operation) + ": the device is DISABLED";
  if (text.empty()) return;
  log_.write(kFailureAlarm, text);
  throw CF::Device::InvalidState(text.c_str());
}

// ---- attributes
// ----------------------------------------------------------------------------------

char* Device_i::identifier() { return CORBA::string_dup(settings_.identifier.c_str()); }
char* Device_i::label() { return CORBA::string_dup(settings_.label.c_str()); }

char* Device_i::softwareProfile() {
  const std::string element =
      "<profile filename=\"" + settings_.softwareProfile + "\" type=\"SPD\"/>";
  return CORBA::string_dup(element.c_str());
}

CF::AggregateDevice_ptr Device_i::compositeDevice() {
  std::lock_guard<std::mutex> guard(mutex_);
  return CF::AggregateDevice::_duplicate(composite_);
}

// ---- capacities
// ----------------------------------------------------------------------------------

CORBA::Boolean Device_i::allocateCapacity(const CF::Properties& capacities) {
  refuseUnlessUnlocked("allocateCapacity");
  try {
    return properties_.allocate(capacities);
  } catch (const CF::Device::InvalidCapacity& e) {
    log_.write(kFailureAlarm, std::string("allocateCapacity: ") + e.msg.in());
    throw;
  }
}

void Device_i::deallocateCapacity(const CF::Properties& capacities) {
  refuseWhenLocked("deallocateCapacity");
  try {
    properties_.deallocate(capacities);
  } catch (const CF::Device::InvalidCapacity& e) {
    log_.write(kFailureAlarm, std::string("deallocateCapacity: ") + e.msg.in());
    throw;
  }
}

// ---- resource
// ------------------------------------------------------------------------------------

void Device_i::start() {
  std::lock_guard<std::mutex> guard(mutex_);
  started_ = true;
}

void Device_i::stop() {
  std::lock_guard<std::mutex> guard(mutex_);
  started_ = false;
}

void Device_i::initialize() {}

void Device_i::runTest(CORBA::ULong testid, CF::Properties& testValues) {
  properties_.runTest(testid, testValues);
}

void Device_i::configure(const CF::Properties& configProperties) {
  properties_.configure(configProperties);
}

void Device_i::query(CF::Properties& configProperties) { properties_.query(configProperties); }

CORBA::Object_ptr Device_i::getPort(const char* name) {
  auto it = portRefs_.find(name ? name : "");
  if (it == portRefs_.end()) throw CF::PortSupplier::UnknownPort();
  return CORBA::Object::_duplicate(it->second);
}

void Device_i::releaseObject() {
  CF::Device::AdminType before;
  CF::Device_var self;
  CF::DeviceManager_var manager;
  CF::AggregateDevice_var composite;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    if (released_) return;
    released_ = true;
    before = admin_;
    self = CF::Device::_duplicate(self_);
    manager = CF::DeviceManager::_duplicate(manager_);
    composite = CF::AggregateDevice::_duplicate(composite_);
  }
  if (before == CF::Device::UNLOCKED) {
    setAdminStateQuietly(CF::Device::SHUTTING_DOWN);
    publish(CF::Device::UNLOCKED, CF::Device::SHUTTING_DOWN);
  }
  releaseMembers();
  setAdminStateQuietly(CF::Device::LOCKED);
  if (before == CF::Device::UNLOCKED) publish(CF::Device::SHUTTING_DOWN, CF::Device::LOCKED);
  releasing(before);
  if (!CORBA::is_nil(composite)) {
    bool removed = false;
    try {
      composite->removeDevice(self);
      removed = true;
    } catch (const CORBA::Exception&) {
      // An aggregate that went first has nothing left to remove.
    }
    leftAggregate(removed);
  }
  finishRelease(self, manager);
}

void Device_i::finishRelease(CF::Device_ptr self, CF::DeviceManager_ptr manager) {
  beforeUnregister();
  bool unregisteredFromManager = false;
  if (!CORBA::is_nil(manager)) {
    try {
      manager->unregisterDevice(self);
      unregisteredFromManager = true;
    } catch (const CORBA::Exception&) {
    }
  }
  unregistered(unregisteredFromManager);
  log_.write(kAdministrativeEvent, "releaseObject: released device " + settings_.label);
  deactivate();
}

}  // namespace simradio
