/*
 * Runs a pseudo device manager together with its file system, devices and services, all held in a
 * Generation that can be replaced as a whole. start builds one and binds it in the naming service;
 * establish registers it with a domain and, the first time, starts the components its DCD lists.
 * When a client shuts the manager down, recreate can put a fresh generation in place and retire
 * takes the old one apart. The node's mutex_ guards which generation is current, and each
 * generation's own mutex guards its stage and component lists. Registration and shutdown calls are
 * made with neither lock held, because they can come back into this code.
 */
#include "devices/PseudoDeviceManagerNode.h"

#include <filesystem>
#include <stdexcept>

#include "common/BestEffort.h"

#include "common/Faults.h"
#include "common/Sequences.h"
#include "common/ServedObjects.h"
#include "devices/PseudoComponentIds.h"
#include "devices/PseudoCompositeDevice_i.h"
#include "devices/PseudoDeviceManager_i.h"
#include "devices/PseudoDevice_i.h"
#include "devices/PseudoService_i.h"
#include "common/PropertyValue.h"
#include "events/DomainEventChannels.h"
#include "files/FileSystem_i.h"
#include "files/FileTree.h"

namespace fs = std::filesystem;

namespace simradio {

namespace {

constexpr CORBA::ULongLong kCapacity = 16ull * 1024 * 1024;
const char* const kDcdPath = "/dev/PseudoDevMgr.dcd.xml";
const char* const kOtherManagerFolder = "BasicDevMgr";
const char* const kOtherManagerDcdPath = "/dev/BasicDevMgr.dcd.xml";

// Copies only the regular files directly in the folder; subdirectories are left out. A missing
// source folder throws.
void copyFiles(const fs::path& from, const fs::path& to,
               fs::copy_options options = fs::copy_options::overwrite_existing) {
  fs::create_directories(to);
  for (const auto& entry : fs::directory_iterator(from))
    if (entry.is_regular_file())
      fs::copy_file(entry.path(), to / entry.path().filename(), options);
}

std::string iorOf(CORBA::Object_ptr object) {
  int argc = 0;
  // ORB_init is used here to get at the process's ORB, with no arguments for it to read.
  CORBA::ORB_var orb = CORBA::ORB_init(argc, nullptr);
  CORBA::String_var ior = orb->object_to_string(object);
  return ior.in();
}

// Empty text and text that does not convert to a ulong both give nothing, so the caller's setting
// stays unset instead of becoming 0.
std::optional<CORBA::ULong> number(const std::string& text) {
  if (text.empty()) return std::nullopt;
  auto any = PropertyValue::fromText("ulong", text);
  CORBA::ULong value = 0;
  if (!any || !(*any >>= value)) return std::nullopt;
  return value;
}

CosNaming::Name bindingName() {
  CosNaming::Name name;
  name.length(1);
  name[0].id = pseudo::kNamingName;
  name[0].kind = "";
  return name;
}

}  // namespace

// Everything that belongs to one life of the device manager. It is shared, so a call that is still
// working on a generation keeps it alive after the node has moved on to another.
struct PseudoDeviceManagerNode::Generation {
  std::string root;                 // the file system's sandbox on the host
  std::unique_ptr<FileTree> files;  // its files against those it started with
  sca::ActiveServant<FileSystem_i> fileSystem;
  // The manager and its devices are kept: a client's shutdown or release ends their objects, and
  // the node still asks them whether, and waits until, they are done.
  sca::ActiveServant<PseudoDeviceManager_i> manager;
  CF::DeviceManager_var reference;
  DeviceConfiguration config;

  std::mutex mutex;  // guards what follows
  // Idle until the first registration, Starting while the components are being made, Started
  // afterwards.
  Stage stage = Stage::Idle;
  std::vector<sca::ActiveServant<PseudoDevice_i>> devices;
  std::vector<sca::ActiveServant<PseudoService_i>> services;
  // The references stay here for registering again. A service the radio already runs appears only
  // among them, as this node has no servant for it.
  std::vector<CF::Device_var> deviceReferences;
  std::vector<std::pair<std::string, CORBA::Object_var>> serviceReferences;
};

PseudoDeviceManagerNode::PseudoDeviceManagerNode(const PseudoNodeOptions& options)
    : options_(options) {}

// After an explicit stop this does nothing more, since current_ is then empty.
PseudoDeviceManagerNode::~PseudoDeviceManagerNode() { stop(); }

std::unique_ptr<PseudoDeviceManagerNode> PseudoDeviceManagerNode::startInRadio(
    PortableServer::POA_ptr poa, CF::DomainManager_ptr domainManager,
    CosNaming::NamingContext_ptr namingRoot, const DomainEventChannels* channels,
    std::shared_ptr<EventPublisher> incoming, std::shared_ptr<LogRecordStore> log,
    CORBA::Object_ptr logService, const std::string& dataDirectory, const std::string& dtdDirectory,
    const std::string& stateDirectory) {
  PseudoNodeOptions options;
  options.dataDirectory = dataDirectory;
  options.dtdDirectory = dtdDirectory;
  options.stateDirectory = stateDirectory;
  // The options hold references of their own, hence the duplicates; the caller keeps its own
  // references.
  options.context.poa = PortableServer::POA::_duplicate(poa);
  options.context.incoming = std::move(incoming);
  options.context.log = std::move(log);
  if (channels) options.incomingChannel = channels->find(DomainEventChannels::kIncoming);
  options.namingContext = CosNaming::NamingContext::_duplicate(namingRoot);
  options.domainManager = CF::DomainManager::_duplicate(domainManager);
  if (!CORBA::is_nil(logService)) options.services["Log"] = CORBA::Object::_duplicate(logService);
  auto node = std::make_unique<PseudoDeviceManagerNode>(options);
  node->start();
  return node;
}

std::vector<std::string> PseudoDeviceManagerNode::fileHoldings() const {
  std::shared_ptr<Generation> current;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    // Only the pointer is taken under the lock. The copy keeps the generation alive through a
    // concurrent recreate or stop, and listing the files does not hold up the node.
    current = current_;
  }
  return current ? current->files->holdings() : std::vector<std::string>();
}

std::vector<std::string> PseudoDeviceManagerNode::modeHoldings() const {
  std::shared_ptr<Generation> current;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    current = current_;
  }
  std::vector<std::string> out;
  if (!current) return out;
  // The node's lock has been released by now, so the two locks are never nested here.
  std::lock_guard<std::mutex> guard(current->mutex);
  for (const auto& device : current->devices)
    for (auto& held : device->modeHoldings()) out.push_back(std::move(held));
  return out;
}

// The caller owns the returned reference, which is nil before start and after stop.
CF::DeviceManager_ptr PseudoDeviceManagerNode::reference() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return current_ ? CF::DeviceManager::_duplicate(current_->reference) : CF::DeviceManager::_nil();
}

// Builds a generation without making it current; start and recreate do that. The number gives each
// one a directory of its own, which matters because recreate builds the new one, say fs-2, while
// fs-1 is still in use.
std::shared_ptr<PseudoDeviceManagerNode::Generation> PseudoDeviceManagerNode::makeGeneration() {
  unsigned long number;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    number = ++made_;
  }
  auto generation = std::make_shared<Generation>();
  generation->root =
      (fs::path(options_.stateDirectory) / kFolder / ("fs-" + std::to_string(number))).string();
  // Files left in a directory of the same name must not mix with the new ones.
  fs::remove_all(generation->root);
  copyFiles(fs::path(options_.dataDirectory) / kFolder, fs::path(generation->root) / "dev");
  // Another manager's DCD with the files it names, beside the manager's own (which keep theirs).
  const bool otherDcd = Faults::on(fault::kDevMgrProfileOtherManagersDcd);
  if (otherDcd)
    copyFiles(fs::path(options_.dataDirectory) / kOtherManagerFolder,
              fs::path(generation->root) / "dev", fs::copy_options::skip_existing);
  copyFiles(options_.dtdDirectory, fs::path(generation->root) / "dtd");
  generation->files = std::make_unique<FileTree>(generation->root, std::string(kFolder) + ":");
  // Marked only after all the copying, so that the shipped files belong to the starting state.
  generation->files->markStart();
  // The same DCD by two paths: where it lies on the host, and its name inside the file system,
  // whose root is the sandbox.
  generation->config = DeviceFactory::read(generation->root + kDcdPath, kDcdPath);
  // Changed after the read, so the components still come from the manager's own DCD and only the
  // profile name differs.
  if (otherDcd) generation->config.manager.profileFileName = kOtherManagerDcdPath;

  PortableServer::POA_ptr poa = options_.context.poa.in();
  generation->fileSystem = serve(poa, new FileSystem_i(poa, generation->root, kCapacity));
  CF::FileSystem_var fileSys = generation->fileSystem.reference<CF::FileSystem>();
  // The manager is owned by the generation and holds the callbacks below. A shared pointer in them
  // would make the generation keep itself alive for good.
  std::weak_ptr<Generation> weak = generation;
  generation->manager = serve(
      poa, new PseudoDeviceManager_i(
               generation->config.manager, poa, fileSys, options_.context.log,
               [this, weak](CF::DomainManager_ptr domain) { return establish(weak, domain); }));
  generation->manager.keep();
  generation->reference = generation->manager.reference<CF::DeviceManager>();
  generation->manager->onShutdown([this, weak] {
    if (auto shutDownOne = weak.lock()) shutDown(shutDownOne);
  });
  return generation;
}

void PseudoDeviceManagerNode::bind(CF::DeviceManager_ptr reference) {
  if (CORBA::is_nil(options_.namingContext)) return;
  // rebind replaces an existing binding, so recreate can move the name to the new manager without
  // a moment in which it is unbound.
  options_.namingContext->rebind(bindingName(), reference);
}

void PseudoDeviceManagerNode::start() {
  auto generation = makeGeneration();
  {
    std::lock_guard<std::mutex> guard(mutex_);
    stopping_ = false;
    // Set before the name is bound: shutDown acts only on the current generation, and a client may
    // shut the manager down as soon as it can find it.
    current_ = generation;
  }
  bind(generation->reference);
  if (options_.registerAtStart && !CORBA::is_nil(options_.domainManager))
    establish(generation, options_.domainManager);
}

void PseudoDeviceManagerNode::recreate() {
  // The new generation is complete and bound before the old one is retired. If building it throws,
  // the old one stays current.
  auto fresh = makeGeneration();
  std::shared_ptr<Generation> old;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    old = current_;
    current_ = fresh;
  }
  bind(fresh->reference);
  if (old) retire(old);
}

void PseudoDeviceManagerNode::stop() {
  std::shared_ptr<Generation> generation;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    // Must come before retire, which shuts the manager down and so can run the shutdown callback;
    // the flag keeps that callback from creating a new generation.
    stopping_ = true;
    generation.swap(current_);
  }
  if (!generation) return;
  retire(generation);
  if (CORBA::is_nil(options_.namingContext)) return;
  bestEffort("unbinding the pseudo device manager", [&] {
    try {
      options_.namingContext->unbind(bindingName());
    } catch (const CosNaming::NamingContext::NotFound&) {
      // Someone unbound it already.
    }
  });
}

// Runs inside the device manager's shutdown, once it has left the domain.
void PseudoDeviceManagerNode::shutDown(const std::shared_ptr<Generation>& generation) {
  bool again;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    // Only the shutdown of the current generation leads to a new one. When recreate retires the
    // old generation, current_ is already the fresh one, so a callback from the old manager
    // compares unequal and the chain ends.
    again = options_.recreateAfterShutdown && !stopping_ && current_ == generation;
  }
  // recreate locks mutex_ itself, so the lock above has to be released first.
  if (again) recreate();
}

void PseudoDeviceManagerNode::retire(const std::shared_ptr<Generation>& generation) {
  std::vector<sca::ActiveServant<PseudoDevice_i>> devices;
  std::vector<sca::ActiveServant<PseudoService_i>> services;
  {
    std::lock_guard<std::mutex> guard(generation->mutex);
    // The lists are emptied under the lock and worked on outside it, so the waits below block
    // nobody, and a second retire finds no devices or services left.
    devices.swap(generation->devices);
    services.swap(generation->services);
  }
  for (auto& device : devices) device->cancelDelay();
  // A client's shutdown may be what led here; the manager is then not shut down a second time.
  if (!generation->manager->isShutDown()) {
    bestEffort("shutting the pseudo device manager down", [&] {
      // The radio ending its own device manager is no answer to a client.
      const Faults::Suspended own;
      generation->reference->shutdown();
    });
  }
  // Each device is waited for before its objects end. The file system and its directory go last,
  // after the components.
  for (auto& device : devices) {
    device->awaitRelease();
    device->endObjects();
  }
  devices.clear();
  services.clear();
  generation->fileSystem.deactivate();
  std::error_code ignored;
  fs::remove_all(generation->root, ignored);
}

// ---- registration and the components ---------------------------------------------------------

CORBA::ULong PseudoDeviceManagerNode::establish(const std::weak_ptr<Generation>& weak,
                                                CF::DomainManager_ptr domain) {
  // The manager's callback can outlive its generation; the caller then gets OBJECT_NOT_EXIST.
  auto generation = weak.lock();
  if (!generation) throw CORBA::OBJECT_NOT_EXIST();
  if (Faults::on(fault::kPdmRegisterNothing)) return 0;
  CF::DomainManager_var target =
      CF::DomainManager::_duplicate(CORBA::is_nil(domain) ? options_.domainManager.in() : domain);
  // Reached when neither the caller nor the options name a domain.
  if (CORBA::is_nil(target)) throw CORBA::BAD_INV_ORDER();
  // Set before registering, so the manager already has its domain should the domain call back
  // during the registration.
  generation->manager->setDomainManager(target);
  try {
    target->registerDeviceManager(generation->reference);
    generation->manager->registered();
  } catch (const CORBA::UserException&) {
    // registerPseudoDeviceManager declares no user exception.
    throw CORBA::BAD_INV_ORDER();
  }
  Stage stage;
  {
    std::lock_guard<std::mutex> guard(generation->mutex);
    stage = generation->stage;
    // Testing and changing the stage under one lock lets a single caller start the components. A
    // second call that arrives meanwhile sees Starting, starts nothing and returns the count
    // reached so far.
    if (stage == Stage::Idle) generation->stage = Stage::Starting;
  }
  if (stage == Stage::Idle) {
    // Called without the lock, because startDevice and startService take the same mutex, which is
    // not recursive.
    startComponents(*generation);
    std::lock_guard<std::mutex> guard(generation->mutex);
    generation->stage = Stage::Started;
  } else if (stage == Stage::Started) {
    reregister(*generation);
  }
  std::lock_guard<std::mutex> guard(generation->mutex);
  // Three devices and two services give 5.
  return static_cast<CORBA::ULong>(generation->deviceReferences.size() +
                                   generation->serviceReferences.size());
}

void PseudoDeviceManagerNode::startComponents(Generation& generation) {
  const std::string managerIor = iorOf(generation.reference);
  // The order of the configuration matters: a device with a parent needs that parent started
  // before it, or startDevice throws.
  for (const auto& component : generation.config.components) {
    if (component.kind == "PseudoDevice" || component.kind == "PseudoCompositeDevice")
      startDevice(generation, component, managerIor);
    else
      startService(generation, component, managerIor);
  }
}

// Collects the start parameters, makes the servant, ties it to its manager and parent, then
// registers, initializes and configures it, in that order. Under the fault switches single steps
// or parameters are left out.
void PseudoDeviceManagerNode::startDevice(Generation& generation, const PlacedComponent& component,
                                          const std::string& managerIor) {
  const DeviceSettings& settings = component.settings;
  PseudoDeviceSetup setup;
  setup.incomingChannel = options_.incomingChannel;
  setup.unregisterDelay = options_.unregisterDelay;
  setup.deliveryWait = options_.deliveryWait;
  if (!Faults::on(fault::kPdmNoExecuteOptions)) {
    setup.stackSize = number(component.stackSize);
    setup.priority = number(component.priority);
  }
  const bool executeParameters = !Faults::on(fault::kPdmNoExecuteParameters);
  if (executeParameters) {
    setup.parameters[PseudoStartupStatus::kDeviceManagerIor] = managerIor;
    setup.parameters[PseudoStartupStatus::kProfileName] = settings.softwareProfile;
    setup.parameters[PseudoStartupStatus::kDeviceId] = settings.identifier;
    setup.parameters[PseudoStartupStatus::kDeviceLabel] = settings.label;
  }

  // Execparams carry the PRF's value unless the instantiation gives its own;
  // the instantiation's configure properties are configured after initialize.
  CF::Properties configuration;
  // The PRF's values go in first, so that the instantiation's can overwrite them below.
  // PD_EXECPARAM_TEST is meant to arrive with the DCD's 3 and PD_EXECPARAM_DEFAULT with the PRF's
  // 2. Sequences and properties without a value are not passed.
  if (!Faults::on(fault::kPdmNoExecParams))
    for (const auto& p : settings.prf.properties())
      if (p.hasKind("execparam") && !p.sequence && !p.values.empty())
        setup.parameters[p.id] = p.values.front();
  // A property can be of both kinds and then goes both ways, as a start parameter in text form and
  // as a typed value for configure. An id the PRF does not define, or a configure value that does
  // not fit its type, is skipped.
  for (const auto& [id, value] : component.execParams) {
    const PropertyDefinition* p = settings.prf.find(id);
    if (!p) continue;
    if (p->hasKind("execparam") && !Faults::on(fault::kPdmNoExecParams))
      setup.parameters[id] = value;
    if (p->hasKind("configure")) {
      auto typed = PropertyValue::fromText(p->type, value);
      if (!typed) continue;
      appendProperty(configuration, id.c_str(), *typed);
    }
  }

  PseudoDevice_i* parent = nullptr;
  if (!component.parentId.empty()) {
    std::lock_guard<std::mutex> guard(generation.mutex);
    for (auto& device : generation.devices)
      if (device->id() == component.parentId) parent = device.get();
    // The named parent is not among the devices started so far.
    if (!parent) throw CORBA::INTERNAL();
  }
  CF::AggregateDevice_var aggregate;
  if (parent) {
    CF::Device_var parentReference = parent->reference();
    if (executeParameters)
      setup.parameters[PseudoStartupStatus::kCompositeDeviceIor] = iorOf(parentReference);
    // Stays nil for a device without a parent, and is passed to attach that way.
    aggregate = CF::AggregateDevice::_narrow(parentReference);
  }

  PseudoDevice_i* made = component.kind == "PseudoCompositeDevice"
                             ? new PseudoCompositeDevice_i(settings, options_.context, setup)
                             : new PseudoDevice_i(settings, options_.context, setup);
  sca::ActiveServant<PseudoDevice_i> device = serve(options_.context.poa.in(), made);
  device.keep();
  // Done before the device is registered or initialized, so it knows its manager and aggregate
  // when the first calls arrive.
  device->attach(generation.reference, aggregate);
  CF::Device_var reference = device.reference<CF::Device>();
  if (parent) parent->addDevice(reference);
  {
    std::lock_guard<std::mutex> guard(generation.mutex);
    // The servant moves into the list here, so device must not be used afterwards; the calls below
    // go through the reference taken earlier.
    generation.devices.push_back(std::move(device));
    generation.deviceReferences.push_back(CF::Device::_duplicate(reference));
  }
  {
    // The radio registering its own components is no answer to a client.
    const Faults::Suspended own;
    generation.reference->registerDevice(reference);
  }
  // The suspension ended with the block above, so faults apply again to initialize and configure.
  reference->initialize();
  if (configuration.length() != 0 && !Faults::on(fault::kPdmNoConfigure))
    reference->configure(configuration);
}

// A PseudoService is created here; for any other kind the component's label is looked up among the
// radio's own services.
void PseudoDeviceManagerNode::startService(Generation& generation, const PlacedComponent& component,
                                           const std::string& managerIor) {
  const std::string& name = component.settings.label;
  CORBA::Object_var object;
  if (component.kind == "PseudoService") {
    ExecParameters parameters;
    if (!Faults::on(fault::kPdmNoExecuteParameters)) {
      parameters[PseudoStartupStatus::kDeviceManagerIor] = managerIor;
      // Under the fault the service is told its name with "_" added, while the registration below
      // still uses the plain name, so the two disagree.
      parameters[PseudoStartupStatus::kServiceName] =
          Faults::on(fault::kPdmWrongServiceName) ? name + "_" : name;
    }
    sca::ActiveServant<PseudoService_i> service =
        serve(options_.context.poa.in(), new PseudoService_i(options_.context.poa, parameters));
    object = service.reference();
    // This guard ends with the branch, before the same mutex is locked again below.
    std::lock_guard<std::mutex> guard(generation.mutex);
    generation.services.push_back(std::move(service));
  } else {
    auto radioService = options_.services.find(name);
    // A service the radio does not offer is passed over without an error, and is not counted by
    // establish either.
    if (radioService == options_.services.end()) return;
    object = CORBA::Object::_duplicate(radioService->second);
  }
  {
    std::lock_guard<std::mutex> guard(generation.mutex);
    generation.serviceReferences.emplace_back(name, CORBA::Object::_duplicate(object));
  }
  const Faults::Suspended own;
  generation.reference->registerService(object, name.c_str());
}

// A device manager registered again (its domain was reset) brings its
// components back into the domain with it.
CORBA::ULong PseudoDeviceManagerNode::reregister(Generation& generation) {
  // Duplicates are taken under the lock and registered outside it, so no registration call runs
  // while the mutex is held.
  std::vector<CF::Device_var> devices;
  std::vector<std::pair<std::string, CORBA::Object_var>> services;
  {
    std::lock_guard<std::mutex> guard(generation.mutex);
    for (auto& d : generation.deviceReferences) devices.push_back(CF::Device::_duplicate(d));
    for (auto& [name, object] : generation.serviceReferences)
      services.emplace_back(name, CORBA::Object::_duplicate(object));
  }
  const Faults::Suspended own;
  // Each registration has a bestEffort of its own, so that one failing does not keep the rest from
  // being tried.
  for (auto& device : devices)
    bestEffort("registering a pseudo device again",
               [&] { generation.reference->registerDevice(device); });
  for (auto& service : services)
    bestEffort("registering the pseudo service " + service.first + " again", [&] {
      generation.reference->registerService(service.second, service.first.c_str());
    });
  // Counts the components tried, whether or not their registration succeeded.
  return static_cast<CORBA::ULong>(devices.size() + services.size());
}

}  // namespace simradio
