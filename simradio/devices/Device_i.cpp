/*
 * Implements a CF device's administrative state, capacity calls, attributes and release on top of
 * ResourceOperations, a property store and a log writer. Changes of administrative state go out as
 * events through publish, and an aggregate's members follow through the lockMembers, unlockMembers
 * and releaseMembers hooks. mutex_ guards the states and references; methods copy what they need
 * under it and make outward calls after letting it go. activated and attach supply the references
 * that releaseObject later uses to leave the aggregate and the device manager before the objects
 * end. Many steps change their answer when a named fault is on.
 */
#include "devices/Device_i.h"
#include "common/AnswerOrder.h"

#include <cctype>
#include <thread>

#include "StandardEvent.hh"
#include "common/BestEffort.h"
#include "common/CallInterceptor.h"
#include "common/Faults.h"
#include "common/LateAnswer.h"
#include "common/Lateness.h"
#include "common/ServedObjects.h"

namespace simradio {

namespace {

const uint16_t kFailureAlarm = 2;
const uint16_t kAdministrativeEvent = 8;
// The GPP's identifier under gppIdentifierOtherToClients: a well-formed UUID no profile names.
const char* const kGppOtherIdentifier = "DCE:7c3e1a52-1d0b-4f6e-8a21-5b9d0c4e1209";

// Every value other than LOCKED and UNLOCKED maps to SHUTTING_DOWN, so a conversion never fails.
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

// properties_ is handed a pointer to the levels inside log_, so both work on the same set.
// startLevels_ keeps a copy of them as they stood at construction, the baseline that holdings()
// compares with.
Device_i::Device_i(const DeviceSettings& settings, const DeviceContext& context)
    : ResourceOperations(settings.identifier),
      settings_(settings),
      context_(context),
      log_(context.log, settings.identifier, settings.label),
      properties_(settings.prf, &log_.levels()),
      startLevels_(log_.levels().levels()) {
  auto addPort = [this](const std::string& name, const std::string& repoId) {
    // The device keeps its ports whole for as long as it lives; their objects end with its own.
    sca::ActiveServant<DevicePort_i> port =
        serve(context_.poa.in(), new DevicePort_i(context_.poa, name, repoId));
    port.keep();
    CORBA::Object_var reference = port.reference();
    offerPort(name, reference);
    ports_[name] = std::move(port);
  };
  // Provides ports get an empty repository id, so they accept an object of any type; uses ports
  // accept only the interface they name.
  for (const auto& name : settings_.providesPorts) addPort(name, "");
  for (const auto& [name, repoId] : settings_.usesPorts) addPort(name, repoId);
}

Device_i::~Device_i() = default;

PortableServer::POA_ptr Device_i::_default_POA() {
  return PortableServer::POA::_duplicate(context_.poa);
}

// The typed reference is obtained before the lock is taken, and _retn hands its ownership to self_
// without another duplicate.
void Device_i::activated(const sca::Activation& self) {
  CF::Device_var reference = self.reference<CF::Device>();
  std::lock_guard<std::mutex> guard(mutex_);
  activation_ = self;
  self_ = reference._retn();
}

// The activation is copied under mutex_ and the ports are ended under endLock_, one after the
// other, so the two locks are never nested here. The ports go first and the device's own object
// last.
void Device_i::endObjects() {
  sca::Activation self;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    self = activation_;
  }
  {
    std::lock_guard<std::mutex> guard(endLock_);
    for (auto& [name, port] : ports_) port.deactivate();
  }
  self.deactivate();
}

// The arguments remain the caller's, so the device stores its own duplicates. Either may be nil:
// releaseObject then skips the matching step, and a nil composite marks a device outside an
// aggregate.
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

// Moves the baseline together with the state, so that a device which begins LOCKED is not reported
// by holdings() as changed.
void Device_i::startLocked() {
  std::lock_guard<std::mutex> guard(mutex_);
  admin_ = startAdmin_ = CF::Device::LOCKED;
}

// Lists what differs from the device's starting condition, one "kind=label:value" text per
// difference; an empty list means nothing is left over. For a device labelled GPP that was locked
// after starting UNLOCKED, the entry is "adminState=GPP:LOCKED". A released device reports
// nothing.
std::vector<std::string> Device_i::holdings() {
  std::vector<std::string> out;
  const std::string who = settings_.label + ":";
  {
    std::lock_guard<std::mutex> guard(mutex_);
    if (released_) return out;
    if (admin_ != startAdmin_)
      out.push_back("adminState=" + who +
                    (admin_ == CF::Device::LOCKED     ? "LOCKED"
                     : admin_ == CF::Device::UNLOCKED ? "UNLOCKED"
                                                      : "SHUTTING_DOWN"));
    if (stopped_) out.push_back("stopped=" + who);
  }
  if (properties_.anyAllocated()) out.push_back("capacity=" + who + "allocated");
  const std::vector<uint16_t> levels = log_.levels().levels();
  if (levels != startLevels_) {
    std::string text;
    // Joins the levels with commas and no trailing one: levels 2 and 8 give "2,8".
    for (const uint16_t level : levels) text += (text.empty() ? "" : ",") + std::to_string(level);
    out.push_back("logLevels=" + who + text);
  }
  return out;
}

// The servant stays owned by ports_; an unknown name gives a null pointer, which the caller must
// check.
DevicePort_i* Device_i::port(const std::string& name) const {
  auto it = ports_.find(name);
  return it == ports_.end() ? nullptr : it->second.get();
}

// ---- states
// --------------------------------------------------------------------------------------

void Device_i::publish(CF::Device::AdminType from, CF::Device::AdminType to) {
  // Without an incoming channel a state change is simply not announced. Callers must not hold
  // mutex_, since the push below leaves the device.
  if (!context_.incoming || Faults::on(fault::kDeviceNoStateEvent)) return;
  if (holdsMembers() && Faults::on(fault::kCompositeNoStateEvent)) return;
  StandardEvent::StateChangeEventType event;
  event.producerId =
      (Faults::on(fault::kDeviceEventWrongProducer) ? settings_.label : settings_.identifier)
          .c_str();
  event.sourceId =
      (Faults::on(fault::kDeviceEventWrongSource) ? settings_.label : settings_.identifier).c_str();
  event.stateChangeCategory = Faults::on(fault::kDeviceEventWrongCategory)
                                  ? StandardEvent::OPERATIONAL_STATE_EVENT
                                  : StandardEvent::ADMINISTRATIVE_STATE_EVENT;
  event.stateChangeFrom = eventState(Faults::on(fault::kDeviceEventFromIsTo) ? to : from);
  event.stateChangeTo = eventState(to);
  CORBA::Any any;
  any <<= event;
  context_.incoming->push(any);
  if (Faults::on(fault::kDeviceStateEventsTwice)) context_.incoming->push(any);
}

CF::Device::AdminType Device_i::currentAdminState() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return admin_;
}

void Device_i::setAdminStateQuietly(CF::Device::AdminType state) {
  std::lock_guard<std::mutex> guard(mutex_);
  admin_ = state;
}

// Under the two lag faults a read returns the previous state until shownAfter_ has passed. The
// member fault applies only to a device that has a composite; the other applies to each device.
CF::Device::AdminType Device_i::adminState() {
  refuseWhenReleased();
  if (Faults::on(fault::kDeviceAdminStateLate)) answerLate();
  const bool shownLate = Faults::on(fault::kDeviceAdminStateShownLate);
  const bool memberShownLate = Faults::on(fault::kMemberAdminStateShownLate);
  if (shownLate || memberShownLate) {
    std::lock_guard<std::mutex> guard(mutex_);
    if ((shownLate || !CORBA::is_nil(composite_)) &&
        std::chrono::steady_clock::now() < shownAfter_)
      return shownBefore_;
  }
  return currentAdminState();
}

// Setting LOCKED from UNLOCKED passes through SHUTTING_DOWN and sends two events, UNLOCKED to
// SHUTTING_DOWN and SHUTTING_DOWN to LOCKED; unlocking sends one. A request for SHUTTING_DOWN
// itself is dropped without an error unless a fault says otherwise.
void Device_i::adminState(CF::Device::AdminType state) {
  if (state == CF::Device::SHUTTING_DOWN && Faults::on(fault::kDeviceShuttingDownRefused))
    throw CORBA::BAD_PARAM();
  if (state == CF::Device::SHUTTING_DOWN && !Faults::on(fault::kDeviceShuttingDownAccepted)) return;
  if (Faults::on(fault::kDeviceAdminStateIgnored)) return;
  const CF::Device::AdminType from = currentAdminState();
  // Setting the state it already has sends no event, starts no lag and leaves the members alone.
  if (from == state) return;
  {
    // Noted on every change: the aggregate's own locking of a member is the radio's doing, under
    // no fault, and the member's reads show its lag all the same.
    std::lock_guard<std::mutex> guard(mutex_);
    shownBefore_ = from;
    shownAfter_ = std::chrono::steady_clock::now() + late(kAdminStateShownLate);
  }
  if (state != CF::Device::LOCKED) {
    // The state is stored before its event is sent and before any members are unlocked, so the
    // aggregate itself is already UNLOCKED when they follow.
    setAdminStateQuietly(state);
    publish(from, state);
    if (state == CF::Device::UNLOCKED) unlockMembers();
    return;
  }
  if (Faults::on(fault::kDeviceLockSkipsShuttingDown)) {
    setAdminStateQuietly(CF::Device::LOCKED);
    publish(from, CF::Device::LOCKED);
    return;
  }
  const bool reordered = Faults::on(fault::kDeviceLockEventsReordered);
  const bool membersLate = holdsMembers() && Faults::on(fault::kAggregateLocksMembersLate);
  setAdminStateQuietly(CF::Device::SHUTTING_DOWN);
  if (!reordered) publish(from, CF::Device::SHUTTING_DOWN);
  // Members are locked while the aggregate is still SHUTTING_DOWN, so it reaches LOCKED only after
  // this call has returned.
  if (!membersLate) lockMembers();
  setAdminStateQuietly(CF::Device::LOCKED);
  publish(CF::Device::SHUTTING_DOWN, CF::Device::LOCKED);
  if (membersLate) {
    // The sleep holds up the calling thread but not mutex_, so other calls can read or change the
    // state meanwhile.
    std::this_thread::sleep_for(late(kMembersLockedLate));
    // A client that gave up waiting may have unlocked it meanwhile: its members stay as they are.
    if (currentAdminState() == CF::Device::LOCKED) lockMembers();
  }
  // Under the reordering fault the first step is announced only now, after the event that reports
  // LOCKED.
  if (reordered) publish(from, CF::Device::SHUTTING_DOWN);
}

CF::Device::OperationalType Device_i::operationalState() {
  if (Faults::on(fault::kDeviceStateReadsRefused)) throw CORBA::NO_PERMISSION();
  // The ORB sends an enum as the number it holds; the reader's ORB is the one that refuses it.
  if (Faults::on(fault::kDeviceStatesOutOfRange))
    return static_cast<CF::Device::OperationalType>(2);
  return currentOperationalState();
}

// Used by refuseIn in place of operationalState(), so the faults that spoil a client's read do not
// disturb the device's own checks.
CF::Device::OperationalType Device_i::currentOperationalState() const {
  if (Faults::on(fault::kDevicesDisabled)) return CF::Device::DISABLED;
  std::lock_guard<std::mutex> guard(mutex_);
  return operational_;
}

CF::Device::UsageType Device_i::usageState() {
  if (Faults::on(fault::kDeviceStateReadsRefused)) throw CORBA::NO_PERMISSION();
  if (Faults::on(fault::kDeviceStatesOutOfRange)) return static_cast<CF::Device::UsageType>(3);
  // Exhaustion is tested first because an exhausted device would otherwise be reported as merely
  // ACTIVE.
  if (properties_.exhausted()) return CF::Device::BUSY;
  return properties_.anyAllocated() ? CF::Device::ACTIVE : CF::Device::IDLE;
}

void Device_i::refuseUnlessUnlocked(const char* operation) {
  refuseIn(
      operation, [](CF::Device::AdminType admin) { return admin != CF::Device::UNLOCKED; },
      "not UNLOCKED");
}

// Looser than refuseUnlessUnlocked: a device in SHUTTING_DOWN takes no new allocations but can
// still have capacity returned to it.
void Device_i::refuseWhenLocked(const char* operation) {
  refuseIn(
      operation, [](CF::Device::AdminType admin) { return admin == CF::Device::LOCKED; }, "LOCKED");
}

// Logs and throws the same text, for example "allocateCapacity: the device is not UNLOCKED". The
// administrative reason wins when both apply. With the fault that lets a locked device serve, the
// operational check still counts, so a DISABLED device refuses either way. It takes mutex_ through
// the two getters, so the caller must not hold it.
void Device_i::refuseIn(const char* operation, bool (*refusedAdmin)(CF::Device::AdminType),
                        const char* adminText) {
  const CF::Device::AdminType admin = currentAdminState();
  const CF::Device::OperationalType operational = currentOperationalState();
  std::string text;
  if (refusedAdmin(admin) && !Faults::on(fault::kDeviceLockedServes))
    text = std::string(operation) + ": the device is " + adminText;
  else if (operational != CF::Device::ENABLED)
    text = std::string(operation) + ": the device is DISABLED";
  if (text.empty()) return;
  log_.write(kFailureAlarm, text);
  throw CF::Device::InvalidState(text.c_str());
}

// ---- attributes
// ----------------------------------------------------------------------------------

char* Device_i::label() {
  refuseWhenReleased();
  if (Faults::on(fault::kDeviceLabelLate)) answerLate();
  std::string label = settings_.label;
  if (Faults::on(fault::kDeviceLabelLowerCase))
    for (char& c : label) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return CORBA::string_dup(label.c_str());
}

// The label fault takes precedence over the GPP one. The string returned is a fresh copy that the
// caller must free, as with the other string attributes.
char* Device_i::identifier() {
  refuseWhenReleased();
  if (Faults::on(fault::kDeviceIdentifierIsLabel))
    return CORBA::string_dup(settings_.label.c_str());
  // Only a client is told the other UUID: the domain registered the GPP under its own.
  if (Faults::on(fault::kGppIdentifierOtherToClients) && settings_.label == "GPP" &&
      CallInterceptor::servingClient())
    return CORBA::string_dup(kGppOtherIdentifier);
  return ResourceOperations::identifier();
}

char* Device_i::softwareProfile() {
  if (Faults::on(fault::kDeviceSpdOfAggregate)) {
    CF::AggregateDevice_var composite;
    {
      std::lock_guard<std::mutex> guard(mutex_);
      composite = CF::AggregateDevice::_duplicate(composite_);
    }
    // When there is no composite, or it does not narrow to a device, the method falls through and
    // answers with the device's own SPD.
    CF::Device_var aggregate = CF::Device::_nil();
    // Lives until the end of this block, so it covers the narrowing and the call to the aggregate
    // but not the fault checks further down.
    const Faults::Suspended own;
    if (!CORBA::is_nil(composite)) aggregate = CF::Device::_narrow(composite.in());
    if (!CORBA::is_nil(aggregate)) return aggregate->softwareProfile();
  }
  // The faults name a file beside the device's own SPD.
  std::string spd = settings_.softwareProfile;
  // At most one replacement name is chosen, the first whose fault is on; empty keeps the
  // configured path.
  std::string other;
  if (Faults::on(fault::kDeviceSpdMissing))
    other = settings_.label + "Missing";
  else if (Faults::on(fault::kPrfListsEveryLoadType))
    other = settings_.label + "EveryLoadType";
  else if (Faults::on(fault::kDeviceSpdUndeclaredElement))
    other = "kivoInvalid" + settings_.label;
  else if (Faults::on(fault::kDeviceSpdNotPlaced))
    other = settings_.label + "Unplaced";
  else if (Faults::on(fault::kDeviceSpdOfManager))
    other = "DeviceManager";
  // Replaces only the file name: "/x/A.spd.xml" with other "AMissing" becomes
  // "/x/AMissing.spd.xml". Without a slash, find_last_of returns npos, adding 1 wraps it to 0, and
  // the new name stands alone.
  if (!other.empty()) spd = spd.substr(0, spd.find_last_of('/') + 1) + other + ".spd.xml";
  const std::string element = "<profile filename=\"" + spd + "\" type=\"SPD\"/>";
  return CORBA::string_dup(element.c_str());
}

// A device in an aggregate answers with that aggregate, one outside with nil, unless a fault is
// on. The references are duplicated under the lock because attach may replace them at any time;
// _retn then passes ownership to the caller.
CF::AggregateDevice_ptr Device_i::compositeDevice() {
  CF::AggregateDevice_var composite;
  CF::Device_var self;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    composite = CF::AggregateDevice::_duplicate(composite_);
    self = CF::Device::_duplicate(self_);
  }
  if (!CORBA::is_nil(composite) && Faults::on(fault::kCompositeNamesUnheldAggregate)) {
    // An aggregate's reference whose object no servant holds: only its type is right.
    PortableServer::POA_var poa = _default_POA();
    CORBA::Object_var unheld = poa->create_reference(CF::AggregateDevice::_PD_repoId);
    return CF::AggregateDevice::_unchecked_narrow(unheld.in());
  }
  if (!CORBA::is_nil(composite))
    return Faults::on(fault::kDeviceCompositeNil) ? CF::AggregateDevice::_nil() : composite._retn();
  const bool namesItself = holdsMembers() ? Faults::on(fault::kCompositeNamesItself)
                                          : Faults::on(fault::kStandaloneCompositeSelf);
  // The unchecked narrow asks the object nothing, so a standalone device can be handed out typed
  // as an aggregate even though it is not one.
  if (namesItself) return CF::AggregateDevice::_unchecked_narrow(self.in());
  return CF::AggregateDevice::_nil();
}

CORBA::Object_ptr Device_i::getPort(const char* name) {
  if (Faults::on(fault::kDevicePortNil)) return CORBA::Object::_nil();
  return ResourceOperations::getPort(name);
}

// ---- capacities
// ----------------------------------------------------------------------------------

CORBA::Boolean Device_i::allocateCapacity(const CF::Properties& capacities) {
  // The state is checked before the capacities are looked at, so InvalidState wins over
  // InvalidCapacity.
  refuseUnlessUnlocked("allocateCapacity");
  try {
    return properties_.allocate(capacities);
  } catch (const CF::Device::InvalidCapacity& e) {
    log_.write(kFailureAlarm, std::string("allocateCapacity: ") + e.msg.in());
    // A bare throw passes on the original exception with its message and properties intact, after
    // the refusal has been logged.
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

void Device_i::runTest(CORBA::ULong testid, CF::Properties& testValues) {
  properties_.runTest(testid, testValues);
}

// The flag is copied so that properties_ does its work without mutex_ held. The refusal under the
// fault returns the whole request as invalid.
void Device_i::configure(const CF::Properties& configProperties) {
  bool stopped = false;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    stopped = stopped_;
  }
  if (stopped && Faults::on(fault::kDeviceStoppedConfigureRefused))
    throw CF::PropertySet::InvalidConfiguration("the device is stopped", configProperties);
  properties_.configure(configProperties);
}

// Starting and stopping only set a flag, so repeating either does no harm. The flag shows up in
// holdings() and matters to configure and query under their faults.
void Device_i::start() {
  std::lock_guard<std::mutex> guard(mutex_);
  stopped_ = false;
}

void Device_i::stop() {
  if (Faults::on(fault::kDeviceStopRefused))
    throw CF::Resource::StopError(CF::CF_EBUSY, "the device cannot be stopped now");
  std::lock_guard<std::mutex> guard(mutex_);
  stopped_ = true;
}

void Device_i::query(CF::Properties& configProperties) {
  // Built before the query can alter the sequence, and kept until the method returns.
  const QueryAnswerOrder answerOrder(configProperties);
  bool stopped = false;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    stopped = stopped_;
  }
  if (stopped && Faults::on(fault::kStoppedDeviceQueryLate)) answerLate();
  properties_.query(configProperties);
}

// Releases the device once: the flag is tested and set under one lock, so a second call returns at
// once, perhaps while the first is still at work. The lock is dropped before the members, the
// aggregate and the manager are called, since they may call back into this device.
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
  const bool reordered = Faults::on(fault::kDeviceLockEventsReordered);
  // Only a device that was UNLOCKED announces the two steps to LOCKED. One already LOCKED or
  // SHUTTING_DOWN ends LOCKED without an event.
  if (before == CF::Device::UNLOCKED) {
    setAdminStateQuietly(CF::Device::SHUTTING_DOWN);
    if (!reordered) publish(CF::Device::UNLOCKED, CF::Device::SHUTTING_DOWN);
  }
  // The members go while the aggregate is not yet reported as LOCKED, and before it leaves its own
  // composite and manager.
  releaseMembers();
  setAdminStateQuietly(CF::Device::LOCKED);
  if (before == CF::Device::UNLOCKED) {
    publish(CF::Device::SHUTTING_DOWN, CF::Device::LOCKED);
    if (reordered) publish(CF::Device::UNLOCKED, CF::Device::SHUTTING_DOWN);
  }
  releasing(before);
  // A failure to leave the aggregate does not stop the release; leftAggregate is told whether it
  // worked.
  if (!CORBA::is_nil(composite) && !Faults::on(fault::kReleasedDeviceStaysInAggregate)) {
    // An aggregate that went first has nothing left to remove.
    const bool removed = bestEffort("releaseObject: leaving the aggregate of " + settings_.label,
                                    [&] { composite->removeDevice(self); });
    leftAggregate(removed);
  }
  // Uses the references copied at the start, so a later attach cannot change which manager is
  // told.
  finishRelease(self, manager);
}

// Unregisters first and ends the objects last, so that the reference handed to the manager still
// has a live object during that call. The unregistered hook gets false when the manager is nil,
// the fault skips the call or the call fails.
void Device_i::finishRelease(CF::Device_ptr self, CF::DeviceManager_ptr manager) {
  beforeUnregister();
  bool unregisteredFromManager = false;
  if (!CORBA::is_nil(manager) && !Faults::on(fault::kReleasedDeviceStaysRegistered))
    unregisteredFromManager =
        bestEffort("releaseObject: unregistering " + settings_.label + " from its device manager",
                   [&] { manager->unregisterDevice(self); });
  unregistered(unregisteredFromManager);
  log_.write(kAdministrativeEvent, "releaseObject: released device " + settings_.label);
  // Under either fault the device and its ports stay active after release. With the second, the
  // calls that go through refuseWhenReleased raise OBJECT_NOT_EXIST themselves.
  if (!Faults::on(fault::kReleasedDeviceStaysActive) &&
      !Faults::on(fault::kReleasedDeviceRaisesObjectNotExist))
    endObjects();
}

// Does nothing unless its fault is on. It locks mutex_, which is not recursive, so callers run it
// before taking that lock.
void Device_i::refuseWhenReleased() const {
  if (!Faults::on(fault::kReleasedDeviceRaisesObjectNotExist)) return;
  std::lock_guard<std::mutex> guard(mutex_);
  if (released_) throw CORBA::OBJECT_NOT_EXIST();
}

}  // namespace simradio
