/*
 * Serves the pseudo waveform's assembly controller as a CORBA object that counts its calls, acts
 * on the configured operation mode and the switched-on faults, and passes on to an attached
 * Resource the properties its own store does not take. The constructor fills the store and serves
 * the uses port; activated must follow, because it supplies the object that naming, getPort and
 * the release work on. Calls leave flags and log lines behind under mutex_, and query turns them
 * into the creation report just before it reads the store. Calls to the Resource are made with
 * mutex_ released. releaseObject and terminate share one flag, so the teardown runs once.
 */
#include "waveform/AssemblyController_i.h"

#include <cctype>

#include "common/AnswerOrder.h"
#include "common/BestEffort.h"
#include "common/CallInterceptor.h"
#include "common/Faults.h"
#include "common/PropertyValue.h"
#include "common/Sequences.h"
#include "common/ServedObjects.h"
#include "log/ProducerLogLevel.h"
#include "waveform/LiveRegistry.h"
#include "waveform/PrfTestRun.h"
#include "waveform/PropertyIds.h"
#include "waveform/RequirementReport.h"
#include "waveform/WaveformIds.h"

namespace simradio::waveform {

using namespace property;
using PsuedoOperationMode::EPseudoOperationMode;

namespace {

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// The length is tested before values[0] is touched, so an empty list is simply no match. The value
// must also extract as a ULong; the right number in another type does not count.
bool isExactRunTestInput(CORBA::ULong testid, const CF::Properties& values) {
  CORBA::ULong value = 0;
  return testid == kRunTestId && values.length() == 1 &&
         std::string(values[0].id.in()) == kRunTestParam && (values[0].value >>= value) &&
         value == kRunTestParamValue;
}

// Bits of ASSEMBLYCONTROLLER_CREATE_STATE; all five make 31.
constexpr CORBA::ULong kCreateIdentified = 0x01, kCreateBound = 0x02, kCreateInitialized = 0x04,
                       kCreateConfigured = 0x08, kCreateConnected = 0x10;
// Bits of PW_SHUTDOWN_STATUS_VALUE; a proper release gives 0x19.
constexpr CORBA::ULong kShutdownReceived = 0x01, kShutdownPortsConnected = 0x04,
                       kShutdownPortsDisconnected = 0x08, kShutdownAfterCreate = 0x10;

// Holds plain pointers: the constructor adds the controller and the destructor removes it, which
// lets the static clientConnections reach them all.
LiveRegistry<AssemblyController_i> liveControllers;

}  // namespace

AssemblyController_i::AssemblyController_i(const ComponentLaunch& launch)
    : ResourceOperations(launch.identifier),
      launch_(launch),
      store_(launch.properties),
      hub_(std::make_shared<ShutdownReportHub>()),
      usesPort_(serve(launch.poa,
                      new UsesPort_i(acceptInterface("IDL:PseudoWaveform/AssemblyController:1.0"),
                                     nullptr, nullptr, kControllerUsesPortCapacity))),
      binding_(launch.orb, launch.namingContextIor, launch.nameBinding) {
  usesPort_.keep();
  CORBA::Any modeValue;
  modeValue <<= PsuedoOperationMode::PSEUDO_NORMAL_MODE;
  // Comes after the store was built from the launch's properties, so the controller starts in
  // normal mode whatever mode those carry.
  store_.set(kControllerMode, modeValue);
  // Gives each counter a number to answer with before its first call.
  for (const char* counter :
       {kConfigureCounter, kQueryCounter, kGetPortCounter, kRunTestCounter, kStartCounter,
        kStopCounter, kInitializeCounter, kReleaseObjectCounter, kDisconnectCounter,
        kExceptionCounter, kParameterCounter})
    store_.setULong(counter, 0);
  store_.setULong(kControllerProcessId, launch.processId);
  store_.set(kProducerLogLevel, ProducerLogLevel().toAny());
  note("created as " + launch.identifier);
  refreshCreateReport();
  // Registered last, so a walk over the registry meets no half-built controller, and a constructor
  // that throws earlier leaves no pointer behind.
  liveControllers.add(this);
}

void AssemblyController_i::activated(const sca::Activation& self) {
  self_ = self;
  CORBA::Object_var reference = self.reference();
  // Naming is called before the lock is taken, so a slow name service does not block other calls.
  // A failed bind is only recorded: the controller goes on unbound and OE0162 reports it.
  const bool bound = binding_.bind(reference);
  std::lock_guard<std::mutex> guard(mutex_);
  bound_ = bound;
  createLog_ += bound ? "bound as " + launch_.nameBinding + "\n" : "not bound in naming\n";
}

// Takes mutex_ itself, which is not recursive. Code that already holds the lock must append to
// createLog_ directly, as activated does.
void AssemblyController_i::note(const std::string& line) {
  std::lock_guard<std::mutex> guard(mutex_);
  createLog_ += line + "\n";
}

// Read afresh on every call, so a mode set through configure governs the very next operation.
EPseudoOperationMode AssemblyController_i::mode() const {
  CORBA::Any value;
  store_.read(kControllerMode, value);
  EPseudoOperationMode m = PsuedoOperationMode::PSEUDO_NORMAL_MODE;
  value >>= m;
  return m;
}

CF::UnknownProperties AssemblyController_i::unknownProperties(const CF::Properties& unknown) {
  return CF::UnknownProperties(Faults::on(fault::kPwUnknownPropertiesEmpty) ? CF::Properties()
                                                                            : unknown);
}

// Counts the exception, then throws it. The throw copies the static type E, so callers pass the
// concrete exception, not a base reference. The CORBA system exceptions in this file are thrown
// directly and stay out of the counter.
template <class E>
void AssemblyController_i::raise(const E& exception) {
  store_.increment(kExceptionCounter);
  throw exception;
}

std::shared_ptr<ShutdownReportHub> AssemblyController_i::attachResource(
    CF::Resource_ptr resource, const PropertyFile& properties) {
  // Built before the lock is taken, to keep the locked part short.
  auto definitions = std::make_shared<const PropertyStore>(properties);
  std::lock_guard<std::mutex> guard(mutex_);
  // The caller keeps its own reference; the duplicate belongs to resource_, which releases it when
  // another Resource replaces it.
  resource_ = CF::Resource::_duplicate(resource);
  resourceDefinitions_ = std::move(definitions);
  // A snapshot of this moment: an initialize that comes later does not turn OE0710-C130 true.
  initializedBeforeAttach_ = initializeCalls_ > 0;
  resourceAttached_ = true;
  resourceDetached_ = false;
  createLog_ += "Resource connected\n";
  return hub_;
}

// Hands out a shared copy, so a caller can go on using the definitions without the lock even if
// another Resource attaches meanwhile.
std::shared_ptr<const PropertyStore> AssemblyController_i::resourceDefinitions() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return resourceDefinitions_;
}

void AssemblyController_i::detachResource() {
  std::lock_guard<std::mutex> guard(mutex_);
  // Only the flag changes. resource_ and its definitions stay, so configure and query still try
  // the Resource, and a call that fails there ends as refused or unknown properties.
  resourceDetached_ = true;
}

void AssemblyController_i::start() {
  // Counted before the mode is looked at, so a start that raises StartError counts as well.
  store_.increment(kStartCounter);
  if (mode() == PsuedoOperationMode::PSEUDO_START_ERROR)
    raise(CF::Resource::StartError(
        Faults::on(fault::kPwStartErrorNumberNotSet) ? CF::CF_NOTSET : CF::CF_EXDEV,
        "PW StartError Exception"));
  std::lock_guard<std::mutex> guard(mutex_);
  // A start before the configuration with 2048 has arrived. The mark is not cleared again, so
  // OE0710-C131 stays false for this controller.
  if (!initConfigured_) startedDuringCreate_ = true;
}

void AssemblyController_i::stop() {
  store_.increment(kStopCounter);
  if (Faults::on(fault::kWfResourceStopError))
    raise(CF::Resource::StopError(CF::CF_EBUSY, "the assembly controller cannot stop"));
  if (mode() == PsuedoOperationMode::PSEUDO_STOP_ERROR)
    raise(CF::Resource::StopError(
        Faults::on(fault::kPwStopErrorNumberNotSet) ? CF::CF_NOTSET : CF::CF_EXDEV,
        "PW StopError Exception"));
}

void AssemblyController_i::initialize() {
  store_.increment(kInitializeCounter);
  std::lock_guard<std::mutex> guard(mutex_);
  // A number and not a flag, because OE0163 asks for exactly one call: after a second one that
  // check fails while the initialized bit stays set.
  ++initializeCalls_;
  createLog_ += "initialize\n";
}

AssemblyController_i::~AssemblyController_i() { liveControllers.remove(this); }

std::vector<std::string> AssemblyController_i::clientConnections() {
  std::vector<std::string> ids;
  liveControllers.forEach([&](AssemblyController_i& controller) {
    std::lock_guard<std::mutex> controllerGuard(controller.mutex_);
    if (controller.released_) return;
    // clientIds_ keeps an id after its disconnect, so the hub's receivers decide which connections
    // still exist.
    for (const std::string& id : controller.clientIds_)
      if (controller.hub_->receivers().holds(id)) ids.push_back(id);
  });
  return ids;
}

void AssemblyController_i::releaseObject() {
  store_.increment(kReleaseObjectCounter);
  // Raised before released_ is set, so the controller stays fully alive and can be released once
  // the mode is changed back.
  if (mode() == PsuedoOperationMode::PSEUDO_RELEASE_ERROR) {
    CF::StringSequence messages;
    if (!Faults::on(fault::kPwReleaseErrorNoMessage)) {
      messages.length(1);
      messages[0] = kReleaseErrorMessage;
    }
    raise(CF::LifeCycle::ReleaseError(messages));
  }
  {
    // Testing and setting the flag under one lock lets a single caller through to the teardown; a
    // repeated release returns quietly unless a fault picks an exception. The lock ends with this
    // block because publishShutdownReport takes it again.
    std::lock_guard<std::mutex> guard(mutex_);
    if (released_) {
      if (Faults::on(fault::kWfResourceReleasedRaisesTransient))
        throw CORBA::TRANSIENT(0, CORBA::COMPLETED_NO);
      if (Faults::on(fault::kWfResourceReleasedRaisesObjectNotExist))
        throw CORBA::OBJECT_NOT_EXIST(0, CORBA::COMPLETED_NO);
      if (Faults::on(fault::kWfResourceReleasedRaisesBadInvOrder))
        throw CORBA::BAD_INV_ORDER(0, CORBA::COMPLETED_NO);
      return;
    }
    released_ = true;
  }
  // Under these faults the object stays bound and active, so a second release still reaches it and
  // can give the chosen answer.
  if (Faults::on(fault::kWfResourceReleasedStaysActive) ||
      Faults::on(fault::kWfResourceReleasedRaisesTransient) ||
      Faults::on(fault::kWfResourceReleasedRaisesObjectNotExist) ||
      Faults::on(fault::kWfResourceReleasedRaisesBadInvOrder))
    return;
  // The report goes out first, while the controller is still bound and active.
  if (mode() == PsuedoOperationMode::PSEUDO_SHUTDOWN_MODE) publishShutdownReport();
  binding_.unbind();
  usesPort_.deactivate();
  self_.deactivate();
}

void AssemblyController_i::terminate() {
  {
    // Does nothing after any release that set released_, including one that a fault left active.
    // Unlike releaseObject it neither counts the call nor publishes a report.
    std::lock_guard<std::mutex> guard(mutex_);
    if (released_) return;
    released_ = true;
  }
  binding_.unbind();
  usesPort_.deactivate();
  self_.deactivate();
}

void AssemblyController_i::publishShutdownReport() {
  CORBA::ULong status = kShutdownReceived;
  bool portsDisconnected;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    // A controller that never had a Resource counts as disconnected too.
    portsDisconnected = !resourceAttached_ || resourceDetached_;
    if (initializeCalls_ > 0) status |= kShutdownAfterCreate;
  }
  // Exactly one of the two port bits is set. Received 0x01, disconnected 0x08 and initialized 0x10
  // give 0x19; with the Resource still connected it is 0x01 + 0x04 + 0x10 = 0x15.
  status |= portsDisconnected ? kShutdownPortsDisconnected : kShutdownPortsConnected;
  CF::Properties report;
  report.length(3);
  report[0].id = kComponentIdProperty;
  report[0].value <<= kAssemblyControllerId;
  report[1].id = kShutdownStatusProperty;
  report[1].value <<= status;
  report[2].id = kShutdownRequirementsProperty;
  report[2].value <<= makeRequirementReport({{"OE0131", true}, {"OE0132", portsDisconnected}});
  hub_->publish(report);
}

void AssemblyController_i::refreshCreateReport() {
  // Held to the end, so that the state, the text and the requirements all describe the same
  // moment.
  std::lock_guard<std::mutex> guard(mutex_);
  const bool identified = startsWith(launch_.identifier, kAssemblyControllerId);
  // Identified, bound and initialized give 1 + 2 + 4 = 7; the configuration adds 8 and a connected
  // Resource 16, which makes 31.
  CORBA::ULong state = 0;
  if (identified) state |= kCreateIdentified;
  if (bound_) state |= kCreateBound;
  if (initializeCalls_ > 0) state |= kCreateInitialized;
  if (initConfigured_) state |= kCreateConfigured;
  // What holds now: a Resource that was connected and no longer is counts as none.
  const bool resourceConnected = resourceAttached_ && !resourceDetached_;
  if (resourceConnected) state |= kCreateConnected;
  store_.setULong(kControllerCreateState, state);
  CORBA::Any text;
  text <<= createLog_.c_str();
  store_.set(kControllerCreateString, text);
  // The fault changes only the requirement checks; the connected bit in the state above still
  // tells the truth.
  const bool connected = resourceConnected && !Faults::on(fault::kPwResourceConnectionUnseen);
  std::vector<RequirementCheck> checks = {
      {"OE0161", identified},
      {"OE0161-C025", !launch_.nameBinding.empty() && !launch_.namingContextIor.empty()},
      {"OE0162", bound_},
      {"OE0163", initializeCalls_ == 1},
      {"OE0166", initConfigured_},
      {"OE0172", providesPortFetched_},
      {"OE0173", connected},
      {"OE0174", connected},
      {"OE0710", initializedBeforeConfigure_},
      {"OE0710-C131", !startedDuringCreate_},
  };
  // Whether initialize came before the Resource's connection shows only once one was made.
  if (resourceAttached_) checks.push_back({"OE0710-C130", initializedBeforeAttach_});
  CORBA::Any report;
  report <<= makeRequirementReport(checks);
  store_.set(kControllerCreateRequirements, report);
}

void AssemblyController_i::runTest(CORBA::ULong testid, CF::Properties& testValues) {
  store_.increment(kRunTestCounter);
  // Must come before the answer is written, since testValues is both input and output.
  if (isExactRunTestInput(testid, testValues) && !Faults::on(fault::kPwParameterNotCounted))
    store_.increment(kParameterCounter);
  const EPseudoOperationMode m = mode();
  if (Faults::on(fault::kWfRunTestLaterTestsTransient) && !launch_.properties.tests().empty() &&
      testid != launch_.properties.tests().front().id)
    throw CORBA::TRANSIENT(0, CORBA::COMPLETED_NO);
  const TestAnswer answer = answerTest(launch_.properties, testid, testValues);
  // An unknown test outranks unknown properties, whether the mode or the answer says so.
  // testValues is overwritten only when neither is raised.
  if (m == PsuedoOperationMode::PSEUDO_UNKNOWN_TEST || answer.kind == TestAnswer::UnknownTest)
    raise(CF::TestableObject::UnknownTest());
  if (m == PsuedoOperationMode::PSEUDO_UNKNOWN_PROPERTIES) raise(unknownProperties(testValues));
  if (answer.kind == TestAnswer::UnknownProperties) raise(CF::UnknownProperties(answer.properties));
  testValues = answer.properties;
}

char* AssemblyController_i::identifier() {
  if (Faults::on(fault::kWfResourceIdentifierLowerCase)) {
    std::string lower = resourceIdentifier();
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return CORBA::string_dup(lower.c_str());
  }
  if (!Faults::on(fault::kWfResourceIdentifierBare)) return ResourceOperations::identifier();
  const std::string& full = resourceIdentifier();
  // Cuts off the last colon and what follows: "A:B:1" becomes "A:B". Without a colon rfind gives
  // npos and the whole identifier is returned. The caller owns the copy.
  return CORBA::string_dup(full.substr(0, full.rfind(':')).c_str());
}

// Sorts each property into one of three: stored here, forwarded to the Resource if only its
// definitions know the id, or refused. Accepted values stay set even when others are refused.
void AssemblyController_i::configure(const CF::Properties& configProperties) {
  store_.increment(kConfigureCounter);
  const std::shared_ptr<const PropertyStore> resourceDefinitions = this->resourceDefinitions();
  CF::Properties refused;
  CF::Properties forwarded;
  for (CORBA::ULong i = 0; i < configProperties.length(); ++i) {
    const CF::DataType& property = configProperties[i];
    const std::string id = property.id.in();
    if (store_.accepts(property)) {
      // Skipped without being refused, so the caller sees success while the level stays as it was.
      if (id == kProducerLogLevel && Faults::on(fault::kPwLogLevelsFixed)) continue;
      store_.set(id, property.value);
      if (id == kWriteOnly) {
        CORBA::ULong value = 0;
        property.value >>= value;
        std::lock_guard<std::mutex> guard(mutex_);
        // Follows the latest write: 2048 sets it, and any other value later clears it again.
        initConfigured_ = value == 2048;
        initializedBeforeConfigure_ = initializeCalls_ > 0;
        createLog_ += "configure " + id + " = " + std::to_string(value) + "\n";
      }
    } else if (resourceDefinitions && resourceDefinitions->knows(id)) {
      append(forwarded, property);
    } else {
      append(refused, property);
    }
  }
  if (forwarded.length() > 0) {
    CF::Resource_var resource;
    {
      std::lock_guard<std::mutex> guard(mutex_);
      // The duplicate keeps the reference valid for the remote call, which is made without the
      // lock.
      resource = CF::Resource::_duplicate(resource_);
    }
    try {
      // A nil reference takes the same way as an unreachable Resource: the last handler refuses
      // everything that was forwarded.
      if (CORBA::is_nil(resource)) throw CORBA::OBJECT_NOT_EXIST();
      resource->configure(forwarded);
    } catch (const CF::PropertySet::InvalidConfiguration& e) {
      // Only what the Resource rejected is added. With five properties, three of them forwarded
      // and one rejected there, refused holds one of five.
      for (CORBA::ULong i = 0; i < e.invalidProperties.length(); ++i)
        append(refused, e.invalidProperties[i]);
    } catch (const CF::PropertySet::PartialConfiguration& e) {
      for (CORBA::ULong i = 0; i < e.invalidProperties.length(); ++i)
        append(refused, e.invalidProperties[i]);
    } catch (const CORBA::SystemException&) {
      for (CORBA::ULong i = 0; i < forwarded.length(); ++i) append(refused, forwarded[i]);
    }
  }
  if (refused.length() > 0 && refused.length() < configProperties.length() &&
      Faults::on(fault::kPwPartialAsInvalid))
    raise(CF::PropertySet::InvalidConfiguration(kInvalidConfigurationMessage, refused));
  if (refused.length() > 0 && Faults::on(fault::kWfPropertyRefusalsSilent)) return;
  try {
    // The helper throws by itself and not through raise, so the handlers below do the counting.
    // The InvalidConfiguration handler must stand first, as UserException is its base and would
    // catch it.
    raiseConfigureOutcome(refused, configProperties.length());
  } catch (const CF::PropertySet::InvalidConfiguration& e) {
    store_.increment(kExceptionCounter);
    if (!Faults::on(fault::kPwInvalidConfigurationNoMessage)) throw;
    throw CF::PropertySet::InvalidConfiguration("", e.invalidProperties);
  } catch (const CORBA::UserException&) {
    store_.increment(kExceptionCounter);
    throw;
  }
}

bool AssemblyController_i::queryReadsOnlyStatus(const CF::Properties& properties) const {
  // An empty list asks for all properties, so it counts as a real query.
  if (properties.length() == 0) return false;
  const std::shared_ptr<const PropertyStore> resourceDefinitions = this->resourceDefinitions();
  for (CORBA::ULong i = 0; i < properties.length(); ++i) {
    const std::string id = properties[i].id.in();
    if (!store_.isStatus(id) && !(resourceDefinitions && resourceDefinitions->isStatus(id)))
      return false;
  }
  return true;
}

void AssemblyController_i::query(CF::Properties& configProperties) {
  const QueryAnswerOrder answerOrder(configProperties);
  if (!queryReadsOnlyStatus(configProperties) || Faults::on(fault::kPwCountsStatusReads))
    store_.increment(kQueryCounter);
  // Has to run before any read from the store, or the answer would show the creation report of an
  // earlier query.
  refreshCreateReport();
  CF::Resource_var resource;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    resource = CF::Resource::_duplicate(resource_);
  }

  if (configProperties.length() == 0) {
    configProperties = store_.readAll();
    if (Faults::on(fault::kPwQueryAllOmitsOne) && configProperties.length() > 0)
      configProperties.length(configProperties.length() - 1);
    if (CORBA::is_nil(resource)) return;
    bestEffort("query: asking the waveform's resource for all its properties", [&] {
      CF::Properties resourceAll;
      resource->query(resourceAll);
      // The list grows only after the Resource has answered, so a failed call leaves the
      // controller's own properties intact. With 40 own and 12 more, the new ones take indexes 40
      // to 51.
      const CORBA::ULong own = configProperties.length();
      configProperties.length(own + resourceAll.length());
      for (CORBA::ULong i = 0; i < resourceAll.length(); ++i)
        configProperties[own + i] = resourceAll[i];
    });
    return;
  }

  const std::shared_ptr<const PropertyStore> resourceDefinitions = this->resourceDefinitions();
  CF::Properties unknown;
  CF::Properties forwarded;
  // Remembers where each forwarded property stood. If those at 1 and 3 are forwarded, this holds
  // {1, 3} and forwarded[1] is written back to index 3.
  std::vector<CORBA::ULong> forwardedAt;
  for (CORBA::ULong i = 0; i < configProperties.length(); ++i) {
    const std::string id = configProperties[i].id.in();
    if (store_.read(id, configProperties[i].value)) {
      if (id == "PW_KIVO_DOUBLE" && Faults::on(fault::kPwDoubleAnsweredAsFloat)) {
        CORBA::Double d = 0;
        configProperties[i].value >>= d;
        configProperties[i].value <<= static_cast<CORBA::Float>(d);
      }
      continue;
    }
    if (resourceDefinitions && resourceDefinitions->readable(id) && !CORBA::is_nil(resource)) {
      appendProperty(forwarded, id.c_str());
      forwardedAt.push_back(i);
      continue;
    }
    append(unknown, configProperties[i]);
  }
  if (forwarded.length() > 0) {
    try {
      resource->query(forwarded);
      // Bounded by both lengths because the Resource may return the sequence with another length.
      for (CORBA::ULong k = 0; k < forwarded.length() && k < forwardedAt.size(); ++k)
        configProperties[forwardedAt[k]].value = forwarded[k].value;
    } catch (const CORBA::Exception&) {
      // One failed call makes every forwarded property unknown, even if only one id was at fault.
      for (CORBA::ULong k : forwardedAt) {
        append(unknown, configProperties[k]);
      }
    }
  }
  if (unknown.length() > 0 && Faults::on(fault::kWfPropertyUnknownIgnored)) {
    CF::Properties known;
    for (CORBA::ULong i = 0; i < configProperties.length(); ++i) {
      bool isUnknown = false;
      for (CORBA::ULong k = 0; k < unknown.length(); ++k)
        isUnknown = isUnknown || std::string(unknown[k].id.in()) == configProperties[i].id.in();
      if (!isUnknown) append(known, configProperties[i]);
    }
    configProperties = known;
    return;
  }
  // One unknown id fails the whole query; the values already filled in are not returned.
  if (unknown.length() > 0) raise(unknownProperties(unknown));
}

CORBA::Object_ptr AssemblyController_i::goneUsesPort() const {
  sca::ActiveServant<UsesPort_i> port = serve(
      launch_.poa, new UsesPort_i(acceptInterface("IDL:PseudoWaveform/AssemblyController:1.0"),
                                  nullptr, nullptr, kControllerUsesPortCapacity));
  // Taken while the port is still active. The reference outlives the deactivation, and the caller
  // gets one whose object is gone.
  CORBA::Object_ptr reference = port.reference();
  port.deactivate();
  return reference;
}

CORBA::Object_ptr AssemblyController_i::getPort(const char* name) {
  store_.increment(kGetPortCounter);
  const std::string port = name;
  if (port == kKivoPort && !Faults::on(fault::kPwParameterNotCounted))
    store_.increment(kParameterCounter);
  // The mode outranks the name: even a port that exists is refused.
  if (mode() == PsuedoOperationMode::PSEUDO_UNKNOWN_PORT) raise(CF::PortSupplier::UnknownPort());
  if (port == kControllerUsesPort) {
    if (Faults::on(fault::kWfPortGetPortBadParam)) throw CORBA::BAD_PARAM(0, CORBA::COMPLETED_NO);
    if (Faults::on(fault::kWfPortGetPortGone)) return goneUsesPort();
    return Faults::on(fault::kWfPortGetPortNil) ? CORBA::Object::_nil() : usesPort_.reference();
  }
  if (port != kKivoPort && port != kControllerResourcePort && port != kXmlProvidesPort &&
      !Faults::on(fault::kWfPortUnknownPortServed))
    raise(CF::PortSupplier::UnknownPort());
  if (port == kXmlProvidesPort) {
    std::lock_guard<std::mutex> guard(mutex_);
    providesPortFetched_ = true;
  }
  // The controller itself stands behind all its provided ports, and behind unknown names when the
  // fault lets them through.
  return self_.reference();
}

void AssemblyController_i::connectPort(CORBA::Object_ptr connection, const char* connectionId) {
  try {
    hub_->receivers().connect(connection, connectionId);
  } catch (const CORBA::UserException&) {
    store_.increment(kExceptionCounter);
    throw;
  }
  if (CallInterceptor::servingClient()) {
    // Reached only if connect did not throw, so a refused connection leaves no id. Connections the
    // radio makes itself are left out of clientConnections.
    std::lock_guard<std::mutex> guard(mutex_);
    clientIds_.insert(connectionId);
  }
}

void AssemblyController_i::disconnectPort(const char* connectionId) {
  store_.increment(kDisconnectCounter);
  try {
    // The id stays in clientIds_; clientConnections drops it because the receivers no longer hold
    // it.
    hub_->receivers().disconnect(connectionId);
  } catch (const CORBA::UserException&) {
    store_.increment(kExceptionCounter);
    throw;
  }
}

}  // namespace simradio::waveform
