/*
 * Assembles a whole simulated radio in one process and takes it apart again. The constructor lays
 * out the files, reads the domain's profile from them, then builds log, file systems, event
 * channels and domain manager, binds their names and starts the device managers, each step using
 * what the earlier ones made. reset() brings the same servants back to the configured start state,
 * while restart() keeps files, names and log and restores the installed applications. Faults and
 * variations are process-wide switches read along the way, so they must be set before the steps
 * that look at them. holdings() reports the current state as sorted text lines.
 */
#include "domain/Radio.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <stdexcept>

#include "applications/ApplicationContext.h"
#include "common/ServedObjects.h"
#include "waveform/AssemblyController_i.h"
#include "waveform/UsesPort_i.h"
#include "waveform/WaveformIds.h"
#include "common/BestEffort.h"
#include "common/CallRules.h"
#include "common/Faults.h"
#include "common/Variations.h"
#include "devices/DeviceManagerNode.h"
#include "devices/Device_i.h"
#include "devices/PseudoDeviceManagerNode.h"
#include "domain/DomainManager_i.h"
#include "domain/DomainProfile.h"
#include "events/DomainEventChannels.h"
#include "events/EventChannelRegistrations.h"
#include "events/EventPublisher.h"
#include "events/OtherEventProducer.h"
#include "files/FileErrors.h"
#include "files/FileManager_i.h"
#include "files/FileSystem_i.h"
#include "files/FileTree.h"
#include "files/OtherFileClient.h"
#include "log/BusyProducer.h"
#include "log/LogRecordStore.h"
#include "log/LogService.h"
#include "naming/NamingService.h"

namespace fs = std::filesystem;

namespace simradio {

namespace {

// Large enough for any test's files, small enough that AVAILABLE_SPACE is a
// number a reader can check by hand.
constexpr CORBA::ULongLong kFileSystemCapacity = 256ull * 1024 * 1024;

const char* const kDmdFile = "DomainManager.dmd.xml";

// The busy radio's other log writer, and the device that starts LOCKED there.
const char* const kBusyProducerId = BusyProducer::kAntennaId;
const char* const kBusyProducerName = BusyProducer::kAntennaName;
const char* const kLockedWhenBusy = "FPGA";
// Under aggregateHoldsFpga: ExecDevMgr's aggregate and BasicDevMgr's device it takes in.
const char* const kAggregatingChassis = "Chassis";
const char* const kAggregatedFpga = "FPGA";
// Under the variation lockedDevices: BasicDevMgr's devices, which no waveform runs on.
const std::vector<std::string> kLockedWhenVaried = {"Antenna", "FPGA"};
// Under the variation otherLogSettings.
constexpr uint64_t kVariedLogMaxSize = 2 * 1024 * 1024;
constexpr std::chrono::milliseconds kOtherLogPeriod{300};

// Truncates to whole milliseconds but never goes below one, so a tiny scale cannot give a period
// of zero. 300 ms at scale 0.5 gives 150 ms; at 0.001 the product 0.3 truncates to 0 and is raised
// to 1 ms.
std::chrono::milliseconds scaled(std::chrono::milliseconds period, double scale) {
  return std::max(std::chrono::milliseconds(1),
                  std::chrono::milliseconds(static_cast<std::chrono::milliseconds::rep>(
                      static_cast<double>(period.count()) * scale)));
}

// Keeps the directory itself, because the file system servants stay rooted at its path across a
// reset.
void emptyDirectory(const fs::path& dir) {
  fs::create_directories(dir);
  for (const auto& entry : fs::directory_iterator(dir)) fs::remove_all(entry.path());
}

// Copies the regular files directly in the directory and skips subdirectories. Files already at
// the target are overwritten, which lets a later copy override an earlier one.
void copyFiles(const fs::path& from, const fs::path& to) {
  fs::create_directories(to);
  for (const auto& entry : fs::directory_iterator(from))
    if (entry.is_regular_file())
      fs::copy_file(entry.path(), to / entry.path().filename(),
                    fs::copy_options::overwrite_existing);
}

// Builds a name of one component, or of two when a second is given. The kinds stay empty, and a
// naming service compares id and kind together, so these names do not match a binding that has a
// kind.
CosNaming::Name nameOf(const std::string& first, const std::string& second = std::string()) {
  CosNaming::Name name;
  name.length(second.empty() ? 1 : 2);
  name[0].id = CORBA::string_dup(first.c_str());
  if (!second.empty()) name[1].id = CORBA::string_dup(second.c_str());
  return name;
}

}  // namespace

// An unknown fault or variation name throws here before any servant is made. The switches are set
// first because the file layout, the log settings and the channels below already depend on them.
Radio::Radio(CORBA::ORB_ptr orb, const Options& options)
    : orb_(CORBA::ORB::_duplicate(orb)),
      options_(options),
      dataFiles_(std::make_unique<FileTree>(
          (fs::path(options.stateDirectory) / "fs" / "data").string(), kDataMount)),
      rootFiles_(std::make_unique<FileTree>(
          (fs::path(options.stateDirectory) / "fs" / "root").string(), "")) {
  for (const auto& fault : options_.faults) {
    if (!Faults::isKnown(fault)) throw std::invalid_argument("unknown fault: " + fault);
    Faults::set(fault, true);
  }
  for (const auto& name : options_.variations) {
    if (!Variations::isKnown(name)) throw std::invalid_argument("unknown variation: " + name);
    Variations::set(name, true);
  }
  CORBA::Object_var object = orb_->resolve_initial_references("RootPOA");
  poa_ = PortableServer::POA::_narrow(object);
  PortableServer::POAManager_var manager = poa_->the_POAManager();
  // A new POA manager holds requests back until it is activated. This comes before the first
  // servant, since the constructor itself soon calls through references, as with the mounts.
  manager->activate();

  // Must precede the profile below, which is read from the copy laid out here.
  prepareFileSystems();
  const fs::path rootDir = fs::path(options_.stateDirectory) / "fs" / "root";
  // substr(1) drops the leading slash: an absolute right-hand operand would make the path operator
  // discard rootDir altogether.
  const DomainProfile profile = DomainProfile::fromFile(
      (rootDir / (std::string(kProfileDirectory).substr(1)) / kDmdFile).string());
  name_ = profile.name();

  naming_ = std::make_unique<NamingService>(orb_);
  // Without a log service log_ stays null, yet a store is still created, so the domain manager,
  // applications and devices get one to write to in either case.
  if (options_.withLog) {
    log_ = std::make_unique<LogService>(poa_, "Log", options_.busy);
    logStore_ = log_->store();
    if (Variations::on(variation::kOtherLogSettings))
      logStore_->startWith(kVariedLogMaxSize, LogRecordStore::FullAction::Halt);
  } else {
    logStore_ = std::make_shared<LogRecordStore>();
  }

  dataFs_ = serve(poa_.in(), new FileSystem_i(
                                 poa_, (fs::path(options_.stateDirectory) / "fs" / "data").string(),
                                 kFileSystemCapacity));
  rootFs_ = serve(poa_.in(), new FileSystem_i(poa_, rootDir.string(), kFileSystemCapacity));
  fileManager_ = serve(poa_.in(), new FileManager_i(poa_));
  fileManagerRef_ = fileManager_.reference<CF::FileManager>();
  CF::FileSystem_var dataRef = dataFs_.reference<CF::FileSystem>();
  CF::FileSystem_var rootRef = rootFs_.reference<CF::FileSystem>();
  // These two mounts last as long as the radio. reset() and restart() do not mount them again,
  // which is why unmountForeign() has to spare both.
  fileManagerRef_->mount(kDataMount, dataRef);
  fileManagerRef_->mount("/", rootRef);

  // With no events address both publishers stay null, but channels_ is still created, because the
  // registrations and bindNames() use it unconditionally. Under the missing-channel fault just
  // outgoing_ is null, so code that uses a publisher must test that one and not whether events are
  // on.
  if (!options_.eventsAddress.empty()) {
    channels_ = std::make_unique<DomainEventChannels>(orb_, options_.eventsAddress);
    if (!Faults::on(fault::kOdmChannelMissing)) {
      CosEventChannelAdmin::EventChannel_var outgoing =
          channels_->create(DomainEventChannels::kOutgoing);
      outgoing_ = std::make_shared<EventPublisher>(outgoing);
    }
    CosEventChannelAdmin::EventChannel_var incoming =
        channels_->create(DomainEventChannels::kIncoming);
    incoming_ = std::make_shared<EventPublisher>(incoming);
  } else {
    channels_ = std::make_unique<DomainEventChannels>(orb_, std::string());
  }
  registrations_ = std::make_unique<EventChannelRegistrations>(*channels_);

  DomainManager_i::Settings settings;
  settings.identifier = profile.identifier();
  settings.name = profile.name();
  settings.domain = options_.domain;
  settings.profileFileName = std::string(kProfileDirectory) + "/" + kDmdFile;
  domainManager_ = serve(poa_.in(), new DomainManager_i(settings, poa_, fileManagerRef_, logStore_,
                                                        outgoing_, *registrations_));
  domainManagerRef_ = domainManager_.reference<CF::DomainManager>();

  // The order matters: attachApplications() resolves the naming context that bindNames() creates,
  // and the device managers are started against a domain manager that already has its applications
  // attached.
  bindNames();
  attachApplications();
  startDeviceManagers();
  if (options_.busy && options_.withLog)
    busyProducer_ = std::make_unique<BusyProducer>(logStore_, kBusyProducerId, kBusyProducerName);
  applyVariations();
}

// Goes roughly backwards through the constructor: the background producers first, since they use
// the log store and the publishers, then applications, device managers and the domain manager's
// own state. The servants are deactivated last, so they can still be called during the earlier
// steps.
Radio::~Radio() {
  stopVariations();
  busyProducer_.reset();
  // Applications release their components and capacities while the devices still answer.
  domainManager_->releaseApplications();
  stopDeviceManagers();
  domainManager_->reset();
  if (registrations_) registrations_->disconnectAll();
  if (outgoing_) outgoing_->disconnect();
  if (incoming_) incoming_->disconnect();
  domainManager_.deactivate();
  fileManager_.deactivate();
  rootFs_.deactivate();
  dataFs_.deactivate();
}

// Lays out the root file system in layers, where a later copy replaces a file of the same name.
// Nothing is deleted here: on construction, files already in the state directory remain, while
// reset() empties both trees first.
void Radio::prepareFileSystems() {
  const fs::path base = fs::path(options_.stateDirectory) / "fs";
  fs::create_directories(base / "data");
  const fs::path root = base / "root";
  copyFiles(options_.dataDirectory, root / std::string(kProfileDirectory).substr(1));
  copyFiles(options_.dtdDirectory, root / std::string(kDtdDirectory).substr(1));
  if (!options_.waveformDirectory.empty()) {
    for (const auto& waveform : fs::directory_iterator(options_.waveformDirectory)) {
      if (!waveform.is_directory()) continue;
      const fs::path to =
          root / std::string(kWaveformDirectory).substr(1) / waveform.path().filename();
      // Order decides who wins: the waveform's own files, then the DTDs beside them, then the busy
      // folder, then the varied one. A file of the same name in the waveform, busy and varied
      // folders ends up as the varied one when both options are on.
      copyFiles(waveform.path(), to);
      copyFiles(options_.dtdDirectory, to);
      if (options_.busy && fs::is_directory(waveform.path() / kBusyFolder))
        copyFiles(waveform.path() / kBusyFolder, to);
      if (Variations::on(variation::kSadOverrides) &&
          fs::is_directory(waveform.path() / kVariedFolder))
        copyFiles(waveform.path() / kVariedFolder, to);
    }
  }
  // Marked after the last copy, so that the files laid out here belong to the start state.
  dataFiles_->markStart();
  rootFiles_->markStart();
}

// Reports just what differs from the start: an unlocked log with its starting full action and size
// yields an empty list. A size changed to 1048576 gives "logMaxSize=1048576".
std::vector<std::string> Radio::logHoldings() const {
  std::vector<std::string> out;
  if (logStore_->locked()) out.push_back("logAdministrativeState=LOCKED");
  if (logStore_->fullAction() != logStore_->startFullAction())
    out.push_back(logStore_->fullAction() == LogRecordStore::FullAction::Halt
                      ? "logFullAction=HALT"
                      : "logFullAction=WRAP");
  if (logStore_->maxSize() != logStore_->startMaxSize())
    out.push_back("logMaxSize=" + std::to_string(logStore_->maxSize()));
  return out;
}

// May be called repeatedly: it returns at once when an application of that name is running, and
// installs the profile only when no factory of that name exists yet.
void Radio::createResourceWaveform() {
  CF::DomainManager::ApplicationSequence_var running = domainManager_->applications();
  for (CORBA::ULong i = 0; i < running->length(); ++i) {
    CORBA::String_var name = running[i]->name();
    if (std::string(name.in()) == waveform::kResourceWaveformName) return;
  }
  // The sequence releases its references when the lambda ends, so the match is duplicated and the
  // caller's _var owns the result.
  auto findFactory = [&]() -> CF::ApplicationFactory_ptr {
    CF::DomainManager::ApplicationFactorySequence_var factories =
        domainManager_->applicationFactories();
    for (CORBA::ULong i = 0; i < factories->length(); ++i) {
      CORBA::String_var name = factories[i]->name();
      if (std::string(name.in()) == waveform::kResourceWaveformName)
        return CF::ApplicationFactory::_duplicate(factories[i]);
    }
    return CF::ApplicationFactory::_nil();
  };
  CF::ApplicationFactory_var factory = findFactory();
  if (CORBA::is_nil(factory)) {
    domainManager_->installApplication(waveform::kResourceWaveformProfile);
    // Looked up again because the installation is what should have added the factory; if it is
    // still missing, the check below throws.
    factory = findFactory();
  }
  if (CORBA::is_nil(factory)) throw std::runtime_error("the ResourceWaveform has no factory");
  // The _var releases only this reference at the end of the method; the application itself keeps
  // running.
  CF::Application_var application = factory->create(
      waveform::kResourceWaveformName, CF::Properties(), CF::DeviceAssignmentSequence());
}

// Runs at construction and again after the naming service's reset. It uses rebind for the objects,
// so a name left from before is replaced where bind would throw AlreadyBound.
void Radio::bindNames() {
  CosNaming::NamingContextExt_var root = naming_->root();
  try {
    CosNaming::NamingContext_var context = root->bind_new_context(nameOf(options_.domain));
  } catch (const CosNaming::NamingContext::AlreadyBound&) {
    // The domain's context is there from an earlier start.
  }
  std::string bound = name_;
  // Under this fault the name is bound in lower case, so a profile name "Radio_1" would be found
  // as "radio_1". The unsigned char parameter keeps tolower defined for bytes above 127.
  if (Faults::on(fault::kDmNameNotDmdName))
    std::transform(bound.begin(), bound.end(), bound.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  root->rebind(nameOf(options_.domain, bound), domainManagerRef_);
  bindFaultyNames(root);
  if (log_) {
    CosLwLog::Log_var log = log_->reference();
    root->rebind(nameOf(options_.domain, kLogName), log);
    ::LogService::Log_var scaLog = log_->scaReference();
    root->rebind(nameOf(options_.domain, "LogService"), scaLog);
  }
  channels_->bindAll(root, options_.domain);
  // The domain manager gets a null pointer when events are off, even though channels_ exists, so
  // it can tell the two cases apart.
  domainManager_->attachEventChannels(options_.eventsAddress.empty() ? nullptr : channels_.get(),
                                      root);
}

// Adds odd bindings next to the regular one, which is already in place. Each fault is independent,
// and several may be on together.
void Radio::bindFaultyNames(CosNaming::NamingContext_ptr root) {
  CosNaming::Name name = nameOf(options_.domain, name_);
  // A context with the same id but kind "ctx" is a different name to the naming service, so it
  // stands beside the plain domain context. The domain manager is bound inside it without a kind.
  if (Faults::on(fault::kDomainContextWithKind)) {
    CosNaming::Name context = nameOf(options_.domain);
    context[0].kind = CORBA::string_dup("ctx");
    CosNaming::NamingContext_var withKind = root->bind_new_context(context);
    withKind->rebind(nameOf(name_), domainManagerRef_);
  }
  if (Faults::on(fault::kBindingWithKind)) {
    name[1].kind = CORBA::string_dup("DomainManager");
    root->rebind(name, domainManagerRef_);
  }
  if (Faults::on(fault::kBindingWithEmptyName)) {
    name[1].id = CORBA::string_dup("");
    // Cleared explicitly because name is shared with the block above, which may have left a kind
    // in it.
    name[1].kind = CORBA::string_dup("");
    root->rebind(name, domainManagerRef_);
  }
}

// Needs bindNames() to have run: resolve throws when the domain's context is not bound. The
// context's outgoing publisher may be null.
void Radio::attachApplications() {
  CosNaming::NamingContextExt_var root = naming_->root();
  CORBA::Object_var object = root->resolve(nameOf(options_.domain));
  ApplicationContext context;
  context.orb = CORBA::ORB::_duplicate(orb_);
  // The same POA as the devices': the factories then start the waveform's
  // components in this process instead of loading their code onto a device.
  context.poa = PortableServer::POA::_duplicate(poa_);
  context.fileManager = CF::FileManager::_duplicate(fileManagerRef_);
  context.domain = options_.domain;
  context.domainContext = CosNaming::NamingContext::_narrow(object);
  context.log = logStore_;
  context.outgoing = outgoing_;
  domainManager_->attachApplications(std::move(context));
}

// Without a devices directory no node is started, not even the pseudo one, so nodes_ may be empty
// and pseudoNode_ null everywhere else.
void Radio::startDeviceManagers() {
  if (options_.devicesDirectory.empty()) return;
  const fs::path state = fs::path(options_.stateDirectory) / "devices";
  // ExecDevMgr goes first and BasicDevMgr second; aggregateFpgaInChassis() relies on this when it
  // takes the front and the back of nodes_.
  for (const bool executable : {true, false}) {
    NodeOptions node;
    node.name = executable ? "ExecDevMgr" : "BasicDevMgr";
    // One file system a FileManager, the other a plain FileSystem: clients meet both kinds.
    node.fileSysIsFileManager = executable;
    node.dataDirectory = options_.devicesDirectory;
    node.dtdDirectory = options_.dtdDirectory;
    node.stateDirectory = state.string();
    node.programDirectory = options_.programDirectory;
    node.context = DeviceContext{poa_, incoming_, logStore_};
    if (options_.busy && !executable) node.lockedAtStart = {kLockedWhenBusy};
    // Replaces the busy radio's list instead of adding to it. Nothing is lost, since the varied
    // list names FPGA as well: with both on, Antenna and FPGA start locked.
    if (Variations::on(variation::kLockedDevices) && !executable)
      node.lockedAtStart = kLockedWhenVaried;
    nodes_.push_back(std::make_unique<DeviceManagerNode>(node));
    nodes_.back()->start(domainManagerRef_);
  }
  // Both nodes must be running by now, as the aggregate and the device it takes in belong to
  // different ones.
  if (Faults::on(fault::kAggregateHoldsFpga)) aggregateFpgaInChassis();
  CosLwLog::Log_var log = log_ ? log_->reference() : CosLwLog::Log::_nil();
  CosNaming::NamingContextExt_var root = naming_->root();
  pseudoNode_ = PseudoDeviceManagerNode::startInRadio(
      poa_, domainManagerRef_, root, options_.eventsAddress.empty() ? nullptr : channels_.get(),
      incoming_, logStore_, log, options_.devicesDirectory, options_.dtdDirectory,
      (state / "pseudo").string());
}

// Does nothing when either device is absent from its node. Otherwise the link is made from both
// sides: the FPGA is attached with its own manager and the aggregate, then the aggregate adds the
// FPGA.
void Radio::aggregateFpgaInChassis() {
  Device_i* chassis = nodes_.front()->device(kAggregatingChassis);
  Device_i* fpga = nodes_.back()->device(kAggregatedFpga);
  if (!chassis || !fpga) return;
  CF::Device_var chassisRef = chassis->reference();
  CF::AggregateDevice_var aggregate = CF::AggregateDevice::_narrow(chassisRef);
  CF::DeviceManager_var basicManager = nodes_.back()->reference();
  fpga->attach(basicManager, aggregate);
  CF::Device_var fpgaRef = fpga->reference();
  // The radio's own doing, as the DCD's compositepartofdevice is.
  const Faults::Suspended own;
  aggregate->addDevice(fpgaRef);
}

// Stops in the reverse of the starting order: the pseudo node, then BasicDevMgr, then ExecDevMgr.
// A second call finds nothing left and does nothing, so the destructor may follow any reset.
void Radio::stopDeviceManagers() {
  if (pseudoNode_) pseudoNode_->stop();
  pseudoNode_.reset();
  for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) (*it)->stop();
  nodes_.clear();
}

// Gathers the state from every part as "key=value" lines, with the injected faults suspended so
// they do not distort the answer. The radio's own mounts and bindings are included; a caller
// looking for leftovers has to compare two lists.
std::vector<std::string> Radio::holdings() {
  const Faults::Suspended asItIs;
  std::vector<std::string> out = domainManager_->holdings();
  CF::FileManager::MountSequence_var mounts = fileManagerRef_->getMounts();
  // The mount of the other file client is left out, as the radio itself runs that client under a
  // variation.
  for (CORBA::ULong i = 0; i < mounts->length(); ++i)
    if (std::string(mounts[i].mountPoint.in()) != OtherFileClient::kMountPoint)
      out.push_back(std::string("mount=") + mounts[i].mountPoint.in());
  for (const auto& registration : registrations_->registrations())
    out.push_back("registration=" + registration);
  for (const auto& channel : channels_->names()) out.push_back("channel=" + channel);
  for (auto& held : logHoldings()) out.push_back(std::move(held));
  for (auto& held : dataFiles_->holdings()) out.push_back(std::move(held));
  for (auto& held : rootFiles_->holdings()) out.push_back(std::move(held));
  for (auto& node : nodes_)
    for (auto& held : node->holdings()) out.push_back(std::move(held));
  if (pseudoNode_) {
    for (auto& held : pseudoNode_->fileHoldings()) out.push_back(std::move(held));
    for (auto& held : pseudoNode_->modeHoldings()) out.push_back(std::move(held));
  }
  for (const auto& name : rootBindings()) out.push_back("binding=" + name);
  for (const auto& id : waveform::UsesPort_i::clientConnections()) out.push_back("portConnection=" + id);
  for (const auto& id : waveform::UsesPort_i::ownConnectionsDown())
    out.push_back("portDisconnected=" + id);
  for (const auto& id : waveform::AssemblyController_i::clientConnections())
    out.push_back("portConnection=" + id);
  // Sorting makes two lists comparable whatever order the parts reported in. Equal lines are kept,
  // so something held twice appears twice.
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<std::string> Radio::rootBindings() {
  std::vector<std::string> names;
  // A root a client destroyed lists nothing.
  bestEffort("listing the naming service's root", [&] {
    CosNaming::NamingContextExt_var root = naming_->root();
    CosNaming::BindingList_var bindings;
    CosNaming::BindingIterator_var rest;
    // Takes at most 1000 bindings; more would come through the iterator, which is not read but
    // must be destroyed to free it in the naming service.
    root->list(1000, bindings.out(), rest.out());
    for (CORBA::ULong i = 0; i < bindings->length(); ++i) {
      const CosNaming::NameComponent& component = bindings[i].binding_name[0];
      // Written as id, or id.kind when there is a kind: id "Dom" with kind "ctx" becomes
      // "Dom.ctx", so it stays distinct from the plain "Dom".
      std::string name = component.id.in();
      if (*component.kind.in()) name += std::string(".") + component.kind.in();
      names.push_back(name);
    }
    if (!CORBA::is_nil(rest)) rest->destroy();
  });
  return names;
}

void Radio::dieAfter(unsigned long calls) { domainManager_->dieAfter(calls); }

unsigned long Radio::domainManagerCalls() const { return domainManager_->calls(); }

CosNaming::NamingContext_ptr Radio::namingRoot() const { return naming_->root(); }

// Returns a duplicated reference that the caller must release; the radio keeps its own.
CF::DomainManager_ptr Radio::domainManager() const {
  return CF::DomainManager::_duplicate(domainManagerRef_);
}

// Walks a copy of the mount list, so unmounting does not disturb the loop. Each unmount is a
// separate best effort: one that fails does not keep the others from being tried.
void Radio::unmountForeign() {
  CF::FileManager::MountSequence_var mounts = fileManagerRef_->getMounts();
  for (CORBA::ULong i = 0; i < mounts->length(); ++i) {
    const std::string point = mounts[i].mountPoint.in();
    if (point == kDataMount || point == "/") continue;
    bestEffort("unmounting " + point, [&] { fileManagerRef_->unmount(point.c_str()); });
  }
}

// Brings the running helpers in line with the switches: starts what is on and missing, drops what
// is off, and leaves a running one untouched. Calling it again without a change therefore has no
// effect.
void Radio::applyVariations() {
  const bool logProducer = log_ && Variations::on(variation::kOtherLogProducer);
  if (logProducer && !otherLogProducer_)
    otherLogProducer_ = std::make_unique<BusyProducer>(
        logStore_, kBusyProducerId, kBusyProducerName,
        scaled(kOtherLogPeriod, options_.variationScale), true);
  if (!logProducer) otherLogProducer_.reset();
  // One publisher is enough, so the other pointer in the list may be null. With the outgoing
  // channel missing the list is null, then incoming_.
  const bool events = (outgoing_ || incoming_) && Variations::on(variation::kOtherEventProducers);
  if (events && !otherEvents_)
    otherEvents_ = std::make_unique<OtherEventProducer>(
        std::vector<std::shared_ptr<EventPublisher>>{outgoing_, incoming_},
        scaled(OtherEventProducer::kPeriod, options_.variationScale));
  if (!events) otherEvents_.reset();
  const bool fileClient = Variations::on(variation::kOtherFileClient);
  if (fileClient && !otherFileClient_)
    otherFileClient_ = std::make_unique<OtherFileClient>(
        poa_, fileManagerRef_, (fs::path(options_.stateDirectory) / "other-client").string(),
        scaled(OtherFileClient::kPeriod, options_.variationScale));
  if (!fileClient) otherFileClient_.reset();
}

void Radio::stopVariations() {
  otherFileClient_.reset();
  otherEvents_.reset();
  otherLogProducer_.reset();
}

// Throws before changing any switch when the name is unknown or acts at start; applyVariations()
// could not put the latter into effect on a running radio.
void Radio::vary(const std::string& name, bool on) {
  if (!Variations::isKnown(name)) throw std::invalid_argument("unknown variation " + name);
  if (Variations::atStart(name)) throw std::invalid_argument(name + " acts at start");
  Variations::set(name, on);
  applyVariations();
}

// Keeps the servants and their references and renews what they hold. The helpers stop first, as
// they would otherwise keep writing during the teardown. The faults and variations from the
// options are set again before the files are laid out and the nodes started, since both steps read
// them.
void Radio::reset() {
  stopVariations();
  CallRules::clear();
  Faults::clear();
  for (const auto& fault : options_.faults) Faults::set(fault, true);
  Variations::clear();
  for (const auto& name : options_.variations) Variations::set(name, true);
  registrations_->disconnectAll();
  channels_->destroyCreatedOnDemand();
  domainManager_->releaseApplications();
  stopDeviceManagers();
  domainManager_->reset();
  unmountForeign();
  // Open files are closed before their directories are emptied below.
  dataFs_->closeAllFiles();
  rootFs_->closeAllFiles();
  FileErrors::answerAgain();
  emptyDirectory(fs::path(options_.stateDirectory) / "fs" / "data");
  emptyDirectory(fs::path(options_.stateDirectory) / "fs" / "root");
  prepareFileSystems();
  if (log_) log_->reset();
  naming_->reset();
  // From here the constructor's order is repeated, because the naming service's reset calls for
  // the names to be bound again before the applications look up their context.
  bindNames();
  attachApplications();
  startDeviceManagers();
  applyVariations();
}

// Unlike reset(), leaves the file contents, log, name bindings, faults and variations as they are.
void Radio::restart() {
  // Read before the domain manager's reset, because the list is handed back to it afterwards.
  const std::vector<std::string> installed = domainManager_->installedProfiles();
  domainManager_->releaseApplications();
  stopDeviceManagers();
  domainManager_->reset();
  if (!Faults::on(fault::kFactoriesNotRestored)) domainManager_->restoreApplications(installed);
  // The mounts go with the device managers and clients that made them; a profile is read before,
  // as a radio keeps its installed profiles.
  unmountForeign();
  startDeviceManagers();
}

}  // namespace simradio
