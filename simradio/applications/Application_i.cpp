/*
 * Answers for one deployed application: its attributes are built from the deployment record in
 * deployed_, and its control calls go to the assembly controller, which is looked up in that
 * record for each call. One mutex guards the record, the object's own reference and the two state
 * flags; operations on components and ports are called after it is let go, so a slow one does not
 * hold up the rest. Release is one-way: the first caller sets releasing_ and works on a copy,
 * after which component lookups fail. Fault switches bend single steps or answers on purpose.
 */
#include "applications/Application_i.h"
#include "common/AnswerOrder.h"

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "applications/ApplicationDeployer.h"
#include "applications/ProfileFiles.h"
#include "common/BestEffort.h"
#include "common/Faults.h"
#include "common/LateAnswer.h"
#include "common/Sequences.h"
#include "events/DomainEvents.h"
#include "waveform/WaveformIds.h"

namespace simradio {

namespace {

const uint16_t kFailureAlarm = 2;
const uint16_t kAdministrativeEvent = 8;
// A device identifier no radio registers.
const char* const kUnregisteredDeviceId = "DCE:5e0c2b1a-7f3d-4c9e-a6b8-2d4f1e0c9a77";
// A component identifier no SAD of the radio holds.
const char* const kUnknownComponentId = "DCE:00000000-0000-0000-0000-00000000beef";

// Cuts level 2 from a queried log level list, so {2, 8} goes back as {8}; other properties stay as
// they are.
void hideFailureAlarm(CF::Properties& properties) {
  for (CORBA::ULong i = 0; i < properties.length(); ++i) {
    const CosLwLog::LogLevelSequence* held = nullptr;
    if (std::string(properties[i].id.in()) != ProducerLogLevel::kPropertyId ||
        !(properties[i].value >>= held))
      continue;
    // The extracted sequence still belongs to the any, so the shorter list is finished before it
    // replaces the value held points into.
    CosLwLog::LogLevelSequence shown;
    for (CORBA::ULong j = 0; j < held->length(); ++j)
      if ((*held)[j] != kFailureAlarm) append(shown, (*held)[j]);
    properties[i].value <<= shown;
  }
}

}  // namespace

// Members are initialized in declaration order, deployed_ after name_ and log_, so the record is
// read before it is moved away. The context is kept by reference and must outlive the application.
Application_i::Application_i(const ApplicationContext& context,
                             std::shared_ptr<const ApplicationProfile> profile,
                             DeployedApplication deployed, Released released)
    : ResourceOperations(deployed.identifier),
      context_(context),
      profile_(std::move(profile)),
      name_(deployed.name),
      released_(std::move(released)),
      log_(context.log, deployed.identifier, deployed.name),
      deployed_(std::move(deployed)) {
  log_.lowerCaseIdUnder(fault::kAppLogProducerIdLowerCase);
}

PortableServer::POA_ptr Application_i::_default_POA() {
  return PortableServer::POA::_duplicate(context_.poa);
}

// Until this has run, self_ is nil and so is what reference() returns. _retn hands ownership of
// the new reference to self_.
void Application_i::activated(const sca::Activation& self) {
  CF::Application_var reference = self.reference<CF::Application>();
  std::lock_guard<std::mutex> guard(mutex_);
  self_ = reference._retn();
}

CF::Application_ptr Application_i::reference() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return CF::Application::_duplicate(self_);
}

// Raises OBJECT_NOT_EXIST once a release has begun, or when the component is absent or has no
// reference. The pointer leads into deployed_, so it is used only under the lock; the caller owns
// the narrowed reference.
CF::Resource_ptr Application_i::controller() const {
  std::lock_guard<std::mutex> guard(mutex_);
  const DeployedComponent* component = deployed_.component(deployed_.assemblyControllerId);
  if (!component || CORBA::is_nil(component->reference) || releasing_)
    throw CORBA::OBJECT_NOT_EXIST();
  return CF::Resource::_narrow(component->reference);
}

// ---- Attributes
// ----------------------------------------------------------------------------------

CF::Application::ComponentElementSequence* Application_i::componentNamingContexts() {
  if (Faults::on(fault::kAppNamingContextsRaise)) throw CORBA::BAD_OPERATION();
  std::lock_guard<std::mutex> guard(mutex_);
  auto* out = new CF::Application::ComponentElementSequence;
  if (Faults::on(fault::kAppNamingContextsEmpty)) return out;
  for (const auto& c : deployed_.components) {
    // Components made by a factory have no binding and are left out. Domain radio1 and binding
    // modem give /radio1/modem, or /modem without the domain.
    if (c.nameBinding.empty()) continue;
    CF::Application::ComponentElementType& element = appendNew(*out);
    element.componentId = c.instantiationId.c_str();
    const std::string domain =
        Faults::on(fault::kAppNamingContextsOutsideDomain) ? "" : "/" + context_.domain;
    element.elementId = (domain + "/" + c.nameBinding).c_str();
  }
  // Shifts the element ids one place while the component ids stay, so a, b, c become b, c, a. The
  // first is saved because the loop overwrites it.
  if (Faults::on(fault::kAppNamingContextsRotated) && out->length() > 1) {
    const CORBA::String_var first = CORBA::string_dup((*out)[0].elementId.in());
    for (CORBA::ULong i = 0; i + 1 < out->length(); ++i)
      (*out)[i].elementId = CORBA::string_dup((*out)[i + 1].elementId.in());
    (*out)[out->length() - 1].elementId = first;
  }
  if (Faults::on(fault::kAppNamingContextsListedTwice) && out->length() != 0) {
    // Copied by value because growing the sequence can move its elements and leave a reference
    // dangling.
    const CF::Application::ComponentElementType first = (*out)[0];
    appendNew(*out) = first;
  }
  return out;
}

CF::Application::ComponentProcessIdSequence* Application_i::componentProcessIds() {
  std::lock_guard<std::mutex> guard(mutex_);
  auto* out = new CF::Application::ComponentProcessIdSequence;
  for (const auto& c : deployed_.components) {
    // Reports executed components only, so the list can be shorter than the one from
    // componentImplementations.
    if (!c.factoryId.empty()) continue;
    CF::Application::ComponentProcessIdType& process = appendNew(*out);
    process.componentId = c.instantiationId.c_str();
    process.processId = c.processId + (Faults::on(fault::kAppProcessIdsOffByOne) ? 1 : 0);
  }
  return out;
}

// The unregistered id takes precedence. The other two faults settle on the first domain device
// that the application neither runs on nor uses and that denies being an ExecutableDevice.
std::string Application_i::misplacedDevice() {
  if (Faults::on(fault::kAppDevicesOnUnregisteredDevice)) return kUnregisteredDeviceId;
  if (!(Faults::on(fault::kAppDevicesOnPlainDevice) ||
        Faults::on(fault::kAppDevicesExecutedOnPlainDevice)) ||
      !context_.view.devices)
    return "";
  std::set<std::string> used;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    for (const auto& c : deployed_.components) used.insert(c.deviceId);
    for (const auto& u : deployed_.usedDevices) used.insert(u.deviceId);
  }
  for (const DomainDevice& device : context_.view.devices()) {
    if (used.count(device.identifier) != 0) continue;
    // Starts as true so that a device which fails to answer is not taken for a plain one.
    bool executes = true;
    bestEffort("componentDevices: asking " + device.label + " whether it executes", [&] {
      executes = device.reference->_is_a("IDL:CF/ExecutableDevice:1.0");
    });
    if (!executes) return device.identifier;
  }
  return "";
}

CF::DeviceAssignmentSequence* Application_i::componentDevices() {
  // Has to come before the lock: misplacedDevice takes mutex_ itself, and one thread must not lock
  // a std::mutex twice.
  const std::string misplaced = misplacedDevice();
  std::lock_guard<std::mutex> guard(mutex_);
  auto* out = new CF::DeviceAssignmentSequence;
  auto add = [out](const std::string& component, const std::string& device) {
    CF::DeviceAssignmentType& assignment = appendNew(*out);
    assignment.componentId = component.c_str();
    assignment.assignedDeviceId = device.c_str();
  };
  const auto& components = deployed_.components;
  for (std::size_t i = 0; i < components.size(); ++i) {
    // A single component is both first and last, so the faults on the last entry need at least
    // two.
    const bool last = components.size() > 1 && i + 1 == components.size();
    std::string id = components[i].instantiationId;
    if (last && Faults::on(fault::kAppDevicesLastAsFirst)) id = components.front().instantiationId;
    if (last && Faults::on(fault::kAppDevicesLastIdLowerCase))
      for (char& c : id) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Under this fault the executed components move to the plain device, while those a factory
    // made keep the device they really run on.
    const bool keptOnItsDevice = Faults::on(fault::kAppDevicesExecutedOnPlainDevice) &&
                                 !components[i].factoryId.empty();
    add(id, misplaced.empty() || keptOnItsDevice ? components[i].deviceId : misplaced);
  }
  if (!Faults::on(fault::kAppDevicesOmitUsedDevices))
    for (const auto& used : deployed_.usedDevices) add(used.componentId, used.deviceId);
  // The unknown component is paired with a real device, so only its component id is wrong.
  if (Faults::on(fault::kAppDevicesUnknownComponent) && !components.empty())
    add(kUnknownComponentId, components.front().deviceId);
  return out;
}

CF::Application::ComponentElementSequence* Application_i::componentImplementations() {
  std::lock_guard<std::mutex> guard(mutex_);
  auto* out = new CF::Application::ComponentElementSequence;
  out->length(static_cast<CORBA::ULong>(deployed_.components.size()));
  for (CORBA::ULong i = 0; i < out->length(); ++i) {
    (*out)[i].componentId = deployed_.components[i].instantiationId.c_str();
    (*out)[i].elementId = Faults::on(fault::kAppImplementationIdsWrong)
                              ? deployed_.components[i].instantiationId.c_str()
                              : deployed_.components[i].implementationId.c_str();
  }
  return out;
}

char* Application_i::profile() {
  if (Faults::on(fault::kAppProfileNotImplemented)) throw CORBA::NO_IMPLEMENT(0, CORBA::COMPLETED_NO);
  std::string sad = profile_->sadPath;
  if (Faults::on(fault::kAppProfileNamesOtherSad) || Faults::on(fault::kAppProfileOtherSadXml)) {
    sad = context_.otherSadThan(profile_->sadPath);
  }
  // Under this fault the answer is the other SAD's XML itself. If the file cannot be read, xml
  // stays empty and the answer is an element naming that SAD.
  if (Faults::on(fault::kAppProfileOtherSadXml)) {
    std::string xml;
    bestEffort("reading " + sad + " for the profile", [&] {
      const Faults::Suspended own;
      xml = ProfileFiles(context_.fileManager.in()).read(sad);
    });
    if (!xml.empty()) return CORBA::string_dup(xml.c_str());
  }
  // Without a slash, npos + 1 wraps to 0 and the whole name is kept; apps/Modem.sad.xml becomes
  // Modem.sad.xml.
  if (Faults::on(fault::kAppProfileNamesFileOnly)) sad = sad.substr(sad.rfind('/') + 1);
  // The fault profiles lie beside the SAD, named after it.
  const std::string::size_type extension = sad.rfind(".sad.xml");
  // Modem.sad.xml becomes ModemUndeclaredUses.sad.xml; a path without the extension is left alone,
  // and the uses variant wins when both faults are on.
  if (extension != std::string::npos) {
    if (Faults::on(fault::kWfPortUndeclaredUses))
      sad.insert(extension, "UndeclaredUses");
    else if (Faults::on(fault::kWfPortUndeclaredProvides))
      sad.insert(extension, "UndeclaredProvides");
  }
  return CORBA::string_dup(("<profile filename=\"" + sad + "\" type=\"SAD\"/>").c_str());
}

char* Application_i::name() {
  if (Faults::on(fault::kAppNameNotImplemented)) throw CORBA::NO_IMPLEMENT(0, CORBA::COMPLETED_NO);
  if (Faults::on(fault::kAppNamedAfterSad))
    return CORBA::string_dup(profile_->assembly.name.c_str());
  if (Faults::on(fault::kAppNameNumbered)) return CORBA::string_dup((name_ + "_1").c_str());
  return CORBA::string_dup(name_.c_str());
}

char* Application_i::identifier() {
  if (Faults::on(fault::kAppIdentifierRaises)) throw CORBA::BAD_OPERATION();
  if (Faults::on(fault::kAppIdentifierLate)) answerLate();
  if (Faults::on(fault::kAppIdentifierIsSadId))
    return CORBA::string_dup(profile_->assembly.id.c_str());
  if (Faults::on(fault::kAppIdentifierLowerCase)) {
    const CORBA::String_var own = ResourceOperations::identifier();
    std::string lower = own.in();
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return CORBA::string_dup(lower.c_str());
  }
  return ResourceOperations::identifier();
}

// start and configure ask this first. start does so before it clears stopped_, so with the fault
// on a stopped application cannot be started again.
void Application_i::refuseWhileStopped() const {
  std::lock_guard<std::mutex> guard(mutex_);
  if (stopped_ && Faults::on(fault::kAppStoppedRefusesCalls)) throw CORBA::BAD_INV_ORDER();
}

// System exceptions are not caught here and reach the caller in either case. When a user exception
// is swallowed, the code after passOn carries on as if the call had succeeded.
template <class Call>
void Application_i::passOn(Call&& call) {
  try {
    call();
  } catch (const CORBA::UserException&) {
    if (!Faults::on(fault::kAppControllerExceptionsSwallowed)) throw;
  }
}

// ---- Forwarded to the assembly controller
// --------------------------------------------------------

void Application_i::start() {
  refuseWhileStopped();
  {
    // Cleared before the controller is called, so the application no longer counts as stopped even
    // if StartError follows.
    std::lock_guard<std::mutex> guard(mutex_);
    stopped_ = false;
  }
  if (Faults::on(fault::kAppStartNotForwarded)) return;
  CF::Resource_var c = controller();
  try {
    c->start();
  } catch (const CF::Resource::StartError&) {
    if (!Faults::on(fault::kAppStartErrorSwallowed)) throw;
  }
}

void Application_i::stop() {
  {
    std::lock_guard<std::mutex> guard(mutex_);
    stopped_ = true;
  }
  if (Faults::on(fault::kAppStopNotForwarded)) return;
  CF::Resource_var c = controller();
  passOn([&] { c->stop(); });
}

void Application_i::initialize() {
  // The factory initialized every component at create; an application has nothing more to do.
  if (!Faults::on(fault::kAppInitializeForwarded)) return;
  CF::Resource_var c = controller();
  c->initialize();
}

void Application_i::runTest(CORBA::ULong testid, CF::Properties& testValues) {
  if (Faults::on(fault::kAppRunTestRefusedItself)) throw CF::TestableObject::UnknownTest();
  CF::Resource_var c = controller();
  passOn([&] { c->runTest(testid, testValues); });
}

void Application_i::configure(const CF::Properties& configProperties) {
  refuseWhileStopped();
  CF::Resource_var c = controller();
  // This path and the next call the controller directly, so passOn's swallowing does not apply to
  // them. Here the exception lists the whole request: with three properties sent and one refused,
  // it names three.
  if (Faults::on(fault::kAppPartialListAltered)) {
    try {
      c->configure(configProperties);
    } catch (const CF::PropertySet::PartialConfiguration&) {
      throw CF::PropertySet::PartialConfiguration(configProperties);
    }
    return;
  }
  if (Faults::on(fault::kAppInvalidListRenamed)) {
    try {
      c->configure(configProperties);
    } catch (const CF::PropertySet::InvalidConfiguration& e) {
      // The caught exception is const, so a copy is changed; gain becomes APP_gain.
      CF::Properties renamed = e.invalidProperties;
      for (CORBA::ULong i = 0; i < renamed.length(); ++i)
        renamed[i].id = ("APP_" + std::string(renamed[i].id.in())).c_str();
      throw CF::PropertySet::InvalidConfiguration(e.msg, renamed);
    }
    return;
  }
  passOn([&] { c->configure(configProperties); });
}

void Application_i::query(CF::Properties& configProperties) {
  const QueryAnswerOrder answerOrder(configProperties);
  if (Faults::on(fault::kAppQueryUnanswered)) throw CORBA::TRANSIENT();
  CF::Resource_var c = controller();
  passOn([&] { c->query(configProperties); });
  if (Faults::on(fault::kAppFailureAlarmLevelHidden)) hideFailureAlarm(configProperties);
}

CORBA::Object_ptr Application_i::getPort(const char* name) {
  const std::string port = name ? name : "";
  // Empty means not found. The loop does not stop at a match, so of two external ports with one
  // identifier the later counts.
  std::string componentId;
  for (const auto& external : profile_->assembly.externalPorts)
    if (external.identifier == port) componentId = external.componentId;
  if (componentId.empty() && Faults::on(fault::kAppInternalPortServed))
    componentId = profile_->assembly.assemblyControllerId;
  if (componentId.empty()) throw CF::PortSupplier::UnknownPort();
  CF::PortSupplier_var supplier;
  {
    // Only the reference is taken under the lock. A release in progress, an absent component and a
    // nil reference all leave supplier nil and end in UnknownPort.
    std::lock_guard<std::mutex> guard(mutex_);
    const DeployedComponent* component = deployed_.component(componentId);
    if (component && !releasing_) supplier = CF::PortSupplier::_narrow(component->reference);
  }
  if (CORBA::is_nil(supplier)) throw CF::PortSupplier::UnknownPort();
  // Stays nil if passOn swallows the component's exception.
  CORBA::Object_var found = CORBA::Object::_nil();
  passOn([&] { found = supplier->getPort(port.c_str()); });
  return found._retn();
}

// ---- Services
// ------------------------------------------------------------------------------------

void Application_i::serviceRegistered(const std::string& service, CORBA::Object_ptr object) {
  // Works on copies: picks the matching connections under the lock, reconnects them without it,
  // then locks again to store the results by connection id.
  std::vector<MadeConnection> affected;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    if (releasing_) return;
    for (const auto& c : deployed_.connections)
      if (c.serviceName == service) affected.push_back(c);
  }
  for (auto& c : affected) {
    // The same connection id serves the new provider, so a live connection is taken down first.
    if (c.connected)
      bestEffort("reconnecting " + c.id + " to the service " + service + ": disconnecting it",
                 [&] { c.port->disconnectPort(c.id.c_str()); });
    // A failed attempt is recorded as not connected, and the next registration of the service
    // tries it again.
    c.connected = bestEffort("connecting " + c.id + " to the service " + service,
                             [&] { c.port->connectPort(object, c.id.c_str()); });
  }
  std::lock_guard<std::mutex> guard(mutex_);
  for (auto& c : deployed_.connections)
    for (const auto& done : affected)
      if (c.id == done.id) c.connected = done.connected;
}

void Application_i::serviceUnregistered(const std::string& service) {
  std::vector<MadeConnection> affected;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    if (releasing_) return;
    for (auto& c : deployed_.connections) {
      if (c.serviceName != service || !c.connected) continue;
      affected.push_back(c);
      // Cleared before the port is called, so the connection counts as down even if disconnectPort
      // fails.
      c.connected = false;
    }
  }
  for (auto& c : affected)
    bestEffort("disconnecting " + c.id + " from the unregistered service " + service,
               [&] { c.port->disconnectPort(c.id.c_str()); });
}

// ---- Release
// -------------------------------------------------------------------------------------

bool Application_i::takeForRelease(DeployedApplication& work) {
  std::lock_guard<std::mutex> guard(mutex_);
  // Tested and set under one lock, so of two simultaneous releases exactly one gets the record.
  // deployed_ is copied, not moved, which lets the attributes still answer meanwhile.
  if (releasing_) return false;
  releasing_ = true;
  work = deployed_;
  return true;
}

void Application_i::discard() {
  DeployedApplication work;
  if (!takeForRelease(work)) return;
  ApplicationDeployer(context_, *profile_).release(work);
}

// The order matters: the log level is read before the components go, the log record and event
// follow the undoing, the registry is told next, and ReleaseError comes last so that it cannot cut
// those steps short.
void Application_i::releaseObject() {
  DeployedApplication work;
  if (!takeForRelease(work)) throw CORBA::OBJECT_NOT_EXIST();
  // The application's PRODUCER_LOG_LEVEL is its assembly controller's; read it while it runs.
  const DeployedComponent* c = work.component(work.assemblyControllerId);
  // The component comes from the copy, since controller() raises once releasing_ is set. If the
  // query fails, fromAny is not reached and log_ keeps the levels it had.
  if (c && !Faults::on(fault::kAppReleaseRecordUnfiltered)) {
    bestEffort("releaseObject: reading the assembly controller's log level", [&] {
      CF::PropertySet_var controller = CF::PropertySet::_narrow(c->reference);
      CF::Properties level;
      level.length(1);
      level[0].id = ProducerLogLevel::kPropertyId;
      controller->query(level);
      log_.levels().fromAny(level[0].value);
    });
  }
  const auto releaseError = ApplicationDeployer(context_, *profile_).release(work);
  if (Faults::on(fault::kAppReleaseNotLogged)) {
    // Nothing is written.
  } else if (releaseError) {
    log_.write(kFailureAlarm, "releaseObject: the application " + name_ +
                                  " was released, but its assembly controller raised ReleaseError");
  } else {
    log_.write(kAdministrativeEvent, "releaseObject: released the application " + name_);
  }
  if (Faults::on(fault::kAppEventsMisdescribed))
    DomainEvents(context_.outgoing, profile_->assembly.id)
        .removed(profile_->assembly.id, profile_->assembly.name,
                 StandardEvent::APPLICATION_FACTORY);
  else
    DomainEvents(context_.outgoing, resourceIdentifier())
        .removed(resourceIdentifier(), name_, StandardEvent::APPLICATION);
  // The callback may be empty. Under the fault it gets false, so the registry drops the
  // application without ending its object.
  if (released_) released_(resourceIdentifier(), !Faults::on(fault::kAppStaysActive));
  if (releaseError && !Faults::on(fault::kAppControllerExceptionsSwallowed)) {
    CF::StringSequence messages;
    messages.length(static_cast<CORBA::ULong>(releaseError->size()));
    for (CORBA::ULong i = 0; i < messages.length(); ++i) messages[i] = (*releaseError)[i].c_str();
    throw CF::LifeCycle::ReleaseError(messages);
  }
}

}  // namespace simradio
