/*
 * Implements both the pseudo device and the pseudo composite device, told apart by role_, and
 * records what is done to them in properties the station can query. A release runs through
 * releasing, leftAggregate, finishRelease and unregistered, each adding to releaseStatus_, until
 * report publishes the result and sends it to the consumers connected to the port. finishRelease
 * can put off the unregistering to the finisher_ thread, which cancelDelay hurries and
 * awaitRelease or the destructor waits for. mutex_ guards releaseStatus_ and the delay's state,
 * while countMutex_ guards the counters.
 */
#include "devices/PseudoDevice_i.h"

#include "PsuedoOperationMode.hh"
#include "PushPorts.hh"
#include "common/BestEffort.h"
#include "common/Faults.h"
#include "common/Sequences.h"
#include "devices/PseudoComponentIds.h"
#include "devices/PseudoEventChannelTests.h"

namespace simradio {

namespace {

const uint16_t kFailureAlarm = 2;

CORBA::Any ulong(CORBA::ULong value) {
  CORBA::Any any;
  any <<= value;
  return any;
}

std::string spdFileName(const std::string& profile) {
  // A path such as "/a/b.xml" gives "b.xml"; a name without a slash is returned whole.
  const auto slash = profile.find_last_of('/');
  return slash == std::string::npos ? profile : profile.substr(slash + 1);
}

}  // namespace

PseudoDevice_i::PseudoDevice_i(const DeviceSettings& settings, const DeviceContext& context,
                               const PseudoDeviceSetup& setup, Role role)
    : CompositeDevice_i(settings, context), setup_(setup), role_(role) {
  const bool composite = role_ == Role::CompositeDevice;
  const PseudoStartupStatus::Device self{composite ? pseudo::kCompositeDeviceId : pseudo::kDeviceId,
                                         composite ? "PseudoCompositeDevice" : "PseudoDevice",
                                         spdFileName(settings.softwareProfile)};
  properties_.set(pseudo::kStartupStatus,
                  ulong(PseudoStartupStatus::ofDevice(setup_.parameters, self)));
  // Priorities are not applied on the host: the device and its ORB threads
  // report the one they were given.
  properties_.set(pseudo::kStartupStackSize, ulong(setup_.stackSize.value_or(0)));
  // The one given priority fills both properties; without one, both report 0.
  properties_.set(pseudo::kStartupPriority, ulong(setup_.priority.value_or(0)));
  properties_.set(pseudo::kOrbThreadPriority, ulong(setup_.priority.value_or(0)));
  refreshCounts();
  // The port may be absent, in which case no connections are counted.
  if (DevicePort_i* kivoPort = port(pseudo::kPort))
    kivoPort->onConnect([this] {
      if (!Faults::on(fault::kPdPortConnectionNotCounted)) count(pseudo::kPortCounter);
    });
}

PseudoDevice_i::~PseudoDevice_i() {
  // The thread works on this object, so it must have ended before the members go. Cancelling first
  // keeps the join from lasting the whole unregister delay.
  cancelDelay();
  if (finisher_.joinable()) finisher_.join();
}

void PseudoDevice_i::count(const char* id) {
  // Reading and writing back are two steps on properties_, so the lock spans both; otherwise two
  // simultaneous calls could both read 4 and both store 5. A counter not yet set starts from 0.
  std::lock_guard<std::mutex> guard(countMutex_);
  CORBA::ULong value = 0;
  if (auto current = properties_.get(id)) *current >>= value;
  properties_.set(id, ulong(value + 1));
}

void PseudoDevice_i::refreshCounts() {
  // Copies the capacity still free into the property the station queries. It has to run after
  // every change of capacity, or the property goes stale.
  if (auto left = properties_.remaining(pseudo::kCountsCapacityId))
    properties_.set(pseudo::kCounts, *left);
}

void PseudoDevice_i::initialize() { count(pseudo::kInitializeCounter); }

// The operation mode is the station's switch, not a configuration of the
// device: it is taken apart from the other properties and not counted.
void PseudoDevice_i::configure(const CF::Properties& configProperties) {
  CF::Properties others;
  CF::Properties invalid;
  for (CORBA::ULong i = 0; i < configProperties.length(); ++i) {
    if (std::string(configProperties[i].id.in()) != pseudo::kOperationMode) {
      append(others, configProperties[i]);
      continue;
    }
    PsuedoOperationMode::EPseudoOperationMode mode;
    // The extraction succeeds only for an Any holding this enum type, so a plain number is invalid
    // here and leaves the current mode as it was.
    if (configProperties[i].value >>= mode)
      properties_.set(pseudo::kOperationMode, configProperties[i].value);
    else
      append(invalid, configProperties[i]);
  }
  // A request holding nothing but the operation mode ends up with no others and leaves the
  // configure counter alone. Any other request counts once, however many properties it has and
  // even if they are all refused.
  if (others.length() != 0) {
    count(pseudo::kConfigureCounter);
    try {
      properties_.configure(others);
    } catch (const CF::PropertySet::InvalidConfiguration& e) {
      for (CORBA::ULong i = 0; i < e.invalidProperties.length(); ++i)
        append(invalid, e.invalidProperties[i]);
    } catch (const CF::PropertySet::PartialConfiguration& e) {
      for (CORBA::ULong i = 0; i < e.invalidProperties.length(); ++i)
        append(invalid, e.invalidProperties[i]);
    }
  }
  if (invalid.length() == 0) return;
  log_.write(kFailureAlarm, "configure: some of the properties cannot be configured");
  // Compared with the whole request, not with the part properties_ saw: a valid mode beside two
  // refused properties gives 2 of 3 and so PartialConfiguration, while the two alone give
  // InvalidConfiguration.
  if (invalid.length() == configProperties.length())
    throw CF::PropertySet::InvalidConfiguration("none of the properties can be configured",
                                                invalid);
  throw CF::PropertySet::PartialConfiguration(invalid);
}

// The event-channel tests take no inputs. One PRF can declare
// PD_RUNTEST_RETURN_VALUE only once (it is an XML ID there), so the PRF lists
// test 4 and the three are answered here alike.
void PseudoDevice_i::runTest(CORBA::ULong testid, CF::Properties& testValues) {
  if (testid != pseudo::kIdmPushTest && testid != pseudo::kDisconnectObjectNotExistTest &&
      testid != pseudo::kPushDisconnectedTest) {
    properties_.runTest(testid, testValues);
    return;
  }
  // testValues is both input and output: it must arrive empty and leaves with the single return
  // value. A failed test is reported through that value and the log, not by an exception.
  if (testValues.length() != 0) throw CF::UnknownProperties(testValues);
  PseudoEventChannelTests tests(context_.poa, setup_.incomingChannel, setup_.deliveryWait);
  unsigned long outcome;
  if (testid == pseudo::kIdmPushTest)
    outcome = tests.pushReachesConsumer();
  else if (testid == pseudo::kDisconnectObjectNotExistTest)
    outcome = tests.secondDisconnectObjectNotExist();
  else
    outcome = tests.pushAfterDisconnectRefused();
  if (outcome != PseudoEventChannelTests::kPassed)
    log_.write(kFailureAlarm, "runTest " + std::to_string(testid) +
                                  ": the event channel test failed with " +
                                  std::to_string(outcome));
  testValues.length(1);
  testValues[0].id = pseudo::kRunTestReturnValue;
  testValues[0].value <<= static_cast<CORBA::ULong>(outcome);
}

CORBA::Boolean PseudoDevice_i::allocateCapacity(const CF::Properties& capacities) {
  const CORBA::Boolean granted = CompositeDevice_i::allocateCapacity(capacities);
  // Refreshed whether or not the request was granted; only an exception from the base class skips
  // it.
  refreshCounts();
  return granted;
}

void PseudoDevice_i::deallocateCapacity(const CF::Properties& capacities) {
  // With this fault on, neither the base class nor refreshCounts is called, so the published
  // counts stay as they were.
  if (Faults::on(fault::kPdDeallocateIgnored)) {
    refuseWhenLocked("deallocateCapacity");
    return;
  }
  CompositeDevice_i::deallocateCapacity(capacities);
  refreshCounts();
}

std::vector<std::string> PseudoDevice_i::modeHoldings() const {
  PsuedoOperationMode::EPseudoOperationMode mode = PsuedoOperationMode::PSEUDO_NORMAL_MODE;
  const std::optional<CORBA::Any> value = properties_.get(pseudo::kOperationMode);
  // A mode that is missing, unreadable or normal counts as nothing left behind. Otherwise a label
  // "X" with mode number 1 gives "operationMode=X:1".
  if (!value || !(*value >>= mode) || mode == PsuedoOperationMode::PSEUDO_NORMAL_MODE) return {};
  return {"operationMode=" + settings_.label + ":" + std::to_string(static_cast<int>(mode))};
}

void PseudoDevice_i::releaseObject() {
  // Counted before the base class starts the release, so that the report sent at its end already
  // includes this call.
  if (!Faults::on(fault::kPdReleaseNotCounted)) count(pseudo::kReleaseObjectCounter);
  CompositeDevice_i::releaseObject();
}

void PseudoDevice_i::releasing(CF::Device::AdminType before) {
  // Starts the status afresh by assignment, whereas the later steps only add bits; it must
  // therefore run before them or their bits are lost. The shutting-down bit depends on the state
  // before the release, the idle and locked bits on the state now.
  CORBA::ULong status = role_ == Role::CompositeDevice ? pseudo::shutdown::kCompositeDevice
                                                       : pseudo::shutdown::kDevice;
  if (before == CF::Device::UNLOCKED) status |= pseudo::shutdown::kShuttingDown;
  if (Device_i::usageState() == CF::Device::IDLE) status |= pseudo::shutdown::kIdle;
  if (currentAdminState() == CF::Device::LOCKED) status |= pseudo::shutdown::kLocked;
  std::lock_guard<std::mutex> guard(mutex_);
  releaseStatus_ = status;
}

void PseudoDevice_i::leftAggregate(bool removed) {
  std::lock_guard<std::mutex> guard(mutex_);
  if (removed) releaseStatus_ |= pseudo::shutdown::kRemovedFromAggregate;
}

void PseudoDevice_i::finishRelease(CF::Device_ptr self, CF::DeviceManager_ptr manager) {
  if (setup_.unregisterDelay.count() <= 0 || Faults::on(fault::kPdUnregisterAtOnce)) {
    CompositeDevice_i::finishRelease(self, manager);
    return;
  }
  // The caller's references are only borrowed for this call, so the thread gets duplicates of its
  // own.
  CF::Device_var device = CF::Device::_duplicate(self);
  CF::DeviceManager_var deviceManager = CF::DeviceManager::_duplicate(manager);
  // The node that started the device keeps its servant until this thread is done (awaitRelease).
  std::lock_guard<std::mutex> guard(mutex_);
  // Started with mutex_ held, so awaitRelease cannot look at finisher_ before the thread has been
  // stored there.
  finisher_ = std::thread([this, device, deviceManager] {
    {
      std::unique_lock<std::mutex> lock(mutex_);
      // Waiting gives up the mutex, and the predicate guards against spurious wake-ups. Cancelling
      // only shortens the delay: the release is finished either way, after the lock's scope has
      // closed, since unregistered takes the same mutex.
      cancelled_.wait_for(lock, setup_.unregisterDelay, [this] { return cancel_; });
    }
    CompositeDevice_i::finishRelease(device, deviceManager);
  });
}

void PseudoDevice_i::unregistered(bool done) {
  CORBA::ULong status;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    if (done) releaseStatus_ |= pseudo::shutdown::kUnregistered;
    status = releaseStatus_;
  }
  // Sent from a copy after the lock is gone, because report calls remote consumers and a slow one
  // would otherwise block everyone needing mutex_.
  report(status);
}

void PseudoDevice_i::report(CORBA::ULong status) {
  DevicePort_i* kivoPort = port(pseudo::kPort);
  // The list is taken once, so the message bit in the status and the consumers called below rest
  // on the same connections.
  const auto connections = kivoPort ? kivoPort->connections() : std::vector<CORBA::Object_var>();
  if (!connections.empty()) status |= pseudo::shutdown::kStringMessage;
  // Stored before any consumer is called, so the status can be queried even if no report gets
  // through.
  properties_.set(pseudo::kShutdownStatus, ulong(status));
  CORBA::ULong releases = 0;
  if (auto counter = properties_.get(pseudo::kReleaseObjectCounter)) *counter >>= releases;

  // Every value is an unsigned long: the station reads each one as such.
  CF::Properties properties;
  properties.length(3);
  properties[0].id =
      role_ == Role::CompositeDevice ? pseudo::kCompositeComponentId : pseudo::kDeviceComponentId;
  properties[0].value <<= static_cast<CORBA::ULong>(role_ == Role::CompositeDevice ? 0x200 : 0x100);
  properties[1].id = pseudo::kShutdownStatus;
  properties[1].value <<= status;
  properties[2].id = pseudo::kReleaseObjectCounter;
  properties[2].value <<= releases;
  CF::StringSequence message;
  message.length(2);
  message[0] =
      (settings_.label + " (" + settings_.identifier + ") was released by its device manager.\n")
          .c_str();
  message[1] = ("Shutdown status " + std::to_string(status) + ", releaseObject calls " +
                std::to_string(releases) + ".\n")
                   .c_str();
  for (const auto& connection : connections) {
    // A consumer that went away misses its report; the others still get theirs.
    bestEffort("reporting the release of " + settings_.label, [&] {
      // The unchecked narrow makes no remote type check; a wrong or dead consumer shows up in the
      // call itself, inside bestEffort.
      PushPorts::StringSeqConsumer_var consumer =
          PushPorts::StringSeqConsumer::_unchecked_narrow(connection);
      consumer->processStringMsg(message, properties);
    });
  }
}

void PseudoDevice_i::cancelDelay() {
  std::lock_guard<std::mutex> guard(mutex_);
  // Set under the mutex the waiting thread uses, so the wake-up cannot fall between its check and
  // its wait. The flag stays set, so a thread started later does not wait either.
  cancel_ = true;
  cancelled_.notify_all();
}

void PseudoDevice_i::awaitRelease() {
  std::thread finisher;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    // Moved out under the lock but joined without it, since the finisher needs mutex_ to end its
    // wait and to record the unregistering. This does not shorten the delay; cancelDelay has to be
    // called first for that.
    finisher.swap(finisher_);
  }
  if (finisher.joinable() && finisher.get_id() != std::this_thread::get_id())
    finisher.join();
  else if (finisher.joinable())
    finisher.detach();
}

}  // namespace simradio
