/*
 * Runs one Resource from creation to release: its ports are offered at construction, a connection
 * on the controller port links it to the assembly controller, and its status properties are
 * recomputed before a query is answered. activated has to come before a connection, since the link
 * hands out the reference it stores. mutex_ guards the flags, the log and the controller
 * reference, and is let go before the controller is called or a report is published. Release takes
 * effect once: it reports if the mode asks for that, then ends the ports and the Resource's own
 * object.
 */
#include "waveform/Resource_i.h"
#include "common/AnswerOrder.h"

#include "common/Faults.h"
#include "common/ServedObjects.h"
#include "waveform/AssemblyController_i.h"
#include "waveform/PrfTestRun.h"
#include "waveform/PropertyIds.h"
#include "waveform/RequirementReport.h"
#include "waveform/WaveformIds.h"

namespace simradio::waveform {

using namespace property;

namespace {

// Bits of PW_CREATE_STATE; all five make 31.
constexpr CORBA::ULong kCreateByFactory = 0x01, kCreateInitialized = 0x02, kCreateConfigured = 0x04,
                       kCreateUsesConnected = 0x08, kCreateProvidesFetched = 0x10;
// Bits of PW_SHUTDOWN_STATUS_VALUE; a proper release gives 0x19.
constexpr CORBA::ULong kShutdownReceived = 0x01, kShutdownPortsConnected = 0x04,
                       kShutdownPortsDisconnected = 0x08, kShutdownAfterCreate = 0x10;

}  // namespace

// The callbacks capture this and use members declared after controllerPort_, so no connection may
// arrive before construction is done.
Resource_i::Resource_i(PortableServer::POA_ptr poa, std::string identifier,
                       const PropertyFile& properties, std::shared_ptr<ReportRoute> route)
    : ResourceOperations(std::move(identifier)),
      poa_(PortableServer::POA::_duplicate(poa)),
      route_(std::move(route)),
      properties_(properties),
      store_(properties),
      controllerPort_(serve(
          poa, new UsesPort_i(
                   acceptInterface("IDL:PseudoWaveform/AssemblyController:1.0"),
                   [this](CORBA::Object_ptr connection, const std::string&) {
                     controllerConnected(connection);
                   },
                   [this](CORBA::Object_ptr, const std::string&) { controllerDisconnected(); }))),
      stringPort_(serve(poa, new StringConsumer_i)) {
  controllerPort_.keep();
  stringPort_.keep();
  CORBA::Object_var controllerPort = controllerPort_.reference();
  offerPort(kResourceControllerPort, controllerPort);
  CORBA::Object_var stringPort = stringPort_.reference();
  offerPort(kResourceStringPort, stringPort);
  CORBA::Any modeValue;
  modeValue <<= PsuedoOperationMode::PSEUDO_NORMAL_MODE;
  store_.set(kResourceMode, modeValue);
  createLog_ = "created by its ResourceFactory as " + resourceIdentifier() + "\n";
  refreshStatus();
}

void Resource_i::activated(const sca::Activation& self) { self_ = self; }

PsuedoOperationMode::EPseudoOperationMode Resource_i::mode() const {
  CORBA::Any value;
  store_.read(kResourceMode, value);
  PsuedoOperationMode::EPseudoOperationMode m = PsuedoOperationMode::PSEUDO_NORMAL_MODE;
  value >>= m;
  return m;
}

void Resource_i::controllerConnected(CORBA::Object_ptr connection) {
  // The controller runs in the same process: share its report hub through its servant.
  CF::Resource_var self = self_.reference<CF::Resource>();
  std::shared_ptr<ShutdownReportHub> hub;
  const bool local = sca::useServant<AssemblyController_i>(
      poa_, connection, [&](AssemblyController_i& controller) {
        hub = controller.attachResource(self, properties_);
      });
  // With no such servant there is no link: the port may still count the connection, but
  // refreshStatus does not show the Resource as attached through it.
  if (!local) return;
  // Makes the hub known to the factory too, which shares route_.
  route_->attach(hub);
  std::lock_guard<std::mutex> guard(mutex_);
  controller_ = CORBA::Object::_duplicate(connection);
  createLog_ += "connected to the assembly controller\n";
}

void Resource_i::controllerDisconnected() {
  CORBA::Object_var controller;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    // Only the loss of the last connection undoes the link. _retn empties controller_, so a
    // repeated disconnect finds nil and detaches nothing.
    if (controllerPort_->connectionCount() == 0) controller = controller_._retn();
  }
  // A controller that ended meanwhile has made its report already: nothing left to tell it.
  if (!CORBA::is_nil(controller))
    sca::useServant<AssemblyController_i>(
        poa_, controller, [](AssemblyController_i& linked) { linked.detachResource(); });
}

// With no connection the two counters are 0 and 1 and the list names the controller port; with two
// connections they are 2 and 0 and the list is empty.
void Resource_i::refreshStatus() {
  std::lock_guard<std::mutex> guard(mutex_);
  const CORBA::ULong connected = static_cast<CORBA::ULong>(controllerPort_->connectionCount());
  store_.setULong(kConnectedPortCounter, connected);
  store_.setULong(kUnconnectedPortCounter, connected == 0 ? 1 : 0);
  CF::StringSequence unconnected;
  if (connected == 0) {
    unconnected.length(1);
    unconnected[0] = kResourceControllerPort;
  }
  CORBA::Any list;
  list <<= unconnected;
  store_.set(kUnconnectedPortList, list);
  // What holds now: a connection broken since it was made is no connection.
  const bool attached = connected > 0 && !CORBA::is_nil(controller_.in());
  // Initialized and configured but not connected gives 1 + 2 + 4 = 7. The initialize bit needs at
  // least one call while OE0177 needs exactly one, so a second initialize keeps the bit and fails
  // the requirement.
  CORBA::ULong state = kCreateByFactory;
  if (initializeCalls_ > 0) state |= kCreateInitialized;
  if (configured_) state |= kCreateConfigured;
  if (attached) state |= kCreateUsesConnected;
  if (stringPortFetched_) state |= kCreateProvidesFetched;
  store_.setULong(kResourceCreateState, state);
  CORBA::Any text;
  text <<= createLog_.c_str();
  store_.set(kResourceCreateString, text);
  CORBA::Any report;
  report <<= makeRequirementReport({
      {"OE0176", resourceIdentifier().rfind(kResourceId, 0) == 0},
      {"OE0177", initializeCalls_ == 1},
      {"OE0178", configured_},
      {"OE0179", attached},
      {"OE0183", stringPortFetched_},
      {"OE0749", attached && initializeCalls_ > 0},
  });
  store_.set(kResourceCreateRequirements, report);
}

void Resource_i::initialize() {
  std::lock_guard<std::mutex> guard(mutex_);
  ++initializeCalls_;
  createLog_ += "initialize\n";
}

void Resource_i::releaseObject() { release(); }

bool Resource_i::released() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return released_;
}

void Resource_i::release() {
  {
    std::lock_guard<std::mutex> guard(mutex_);
    if (released_) return;
    // Set before the work starts, so a second caller returns at once even while the first is still
    // reporting.
    released_ = true;
  }
  // Outside the lock, since publishShutdownReport takes mutex_ itself.
  if (mode() == PsuedoOperationMode::PSEUDO_SHUTDOWN_MODE) publishShutdownReport();
  endObjects();
}

void Resource_i::publishShutdownReport() {
  std::shared_ptr<ShutdownReportHub> hub = route_->hub();
  if (!hub || Faults::on(fault::kPwResourceReportLost)) return;
  const CORBA::ULong connected = static_cast<CORBA::ULong>(controllerPort_->connectionCount());
  bool created;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    created = initializeCalls_ > 0;
  }
  // An initialized Resource with no connection gives 1 + 8 + 16 = 25, which is 0x19; one still
  // connected gives 1 + 4 + 16 = 21. A call of initialize stands for creation here, so without one
  // the 16 is missing.
  CORBA::ULong status = kShutdownReceived;
  status |= connected == 0 ? kShutdownPortsDisconnected : kShutdownPortsConnected;
  if (created) status |= kShutdownAfterCreate;
  CF::Properties report;
  report.length(4);
  report[0].id = kComponentIdProperty;
  report[0].value <<= kResourceId;
  report[1].id = kShutdownStatusProperty;
  report[1].value <<= status;
  report[2].id = kShutdownRequirementsProperty;
  report[2].value <<= makeRequirementReport(
      {{"OE0133", true}, {"OE0138", connected == 0}, {"OE0141", connected == 0}});
  report[3].id = kConnectedPortCounter;
  report[3].value <<= connected;
  hub->publish(report);
}

// Once, from the one release: the handles need no lock.
void Resource_i::endObjects() {
  controllerPort_.deactivate();
  stringPort_.deactivate();
  self_.deactivate();
}

void Resource_i::configure(const CF::Properties& configProperties) {
  const CF::Properties refused = store_.configure(configProperties);
  // One accepted property is enough; an empty or wholly refused request leaves the flag alone. It
  // is set first because raising the outcome may throw.
  if (refused.length() < configProperties.length()) {
    std::lock_guard<std::mutex> guard(mutex_);
    configured_ = true;
  }
  raiseConfigureOutcome(refused, configProperties.length());
}

void Resource_i::query(CF::Properties& configProperties) {
  const QueryAnswerOrder answerOrder(configProperties);
  refreshStatus();
  store_.query(configProperties);
}

CORBA::Object_ptr Resource_i::getPort(const char* name) {
  // Comes first, so that an exception from the base leaves the flag unset. port owns the reference
  // until _retn passes it to the caller.
  CORBA::Object_var port = ResourceOperations::getPort(name);
  if (std::string(name) == kResourceStringPort) {
    std::lock_guard<std::mutex> guard(mutex_);
    stringPortFetched_ = true;
  }
  return port._retn();
}

// The test is given the PRF the Resource was made with, not the values configured since.
void Resource_i::runTest(CORBA::ULong testid, CF::Properties& testValues) {
  runPrfTest(properties_, testid, testValues);
}

}  // namespace simradio::waveform
