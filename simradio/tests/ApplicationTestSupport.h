/*
 * Gives an ApplicationRegistry the surroundings it needs, then lets a test drive it and read back
 * the effects. The world's constructor fills the file system, naming context, log, channel and two
 * devices before it builds the registry, whose context reads the device and service lists through
 * callbacks. Registrations change those lists under a mutex and tell the registry only after the
 * lock is released. The device doubles run nothing: they keep counts, loaded names and process
 * ids, which tests compare with what the applications report. Teardown starts with the registry,
 * because its callbacks point into the world.
 */
#pragma once
// A domain for the application tests, in one process over loopback: the station's file system
// (a sandbox holding the test applications and the pseudo waveform's profiles) mounted in a
// FileManager at "/kivoFileSystem", the radio's naming service with the domain's context, a log,
// an event channel that keeps what is pushed to it, devices registered with the domain, and the
// ApplicationRegistry that the DomainManager delegates to. Devices are test doubles with the
// capacities and ports the applications use; a "station" device lives in a POA of its own, so
// that the radio treats it as a device of another process.
#include "SourceRoot.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <COS/CosEventChannelAdmin.hh>

#include "CF.hh"
#include "LoopbackNaming.h"
#include "LoopbackOrb.h"
#include "ServantLifetime.h"
#include "PropertyValues.h"
#include "RecordingChannel.h"
#include "StandardEvent.hh"
#include "TempDirectory.h"
#include "applications/ApplicationRegistry.h"
#include "common/Faults.h"
#include "common/ResourceOperations.h"
#include "events/DomainEvents.h"
#include "events/EventPublisher.h"
#include "files/FileManager_i.h"
#include "files/FileSystem_i.h"
#include "log/LogRecordStore.h"
#include "log/LogWriter.h"
#include "naming/NamingService.h"
#include "waveform/WaveformComponents.h"

namespace simradio::test {

namespace fs = std::filesystem;

inline const fs::path kSourceRoot = fs::path(KIVO_SOURCE_ROOT);
inline constexpr const char* kDomain = "AppTestDomain";
inline constexpr const char* kDomainManagerId = "DCE:0a0b0c0d-0000-4000-8000-0000000000dd";
inline constexpr const char* kDomainManagerName = "DomainManager";
inline constexpr const char* kPseudoCapacity = "DCE:12345678-0120-1000-8000-00A0C9E780D8";
// The first path element is the mount point and the rest is relative to the sandbox root, so a
// file copied to Zel2_2_2/DomainManagerXML in the sandbox is found under this prefix.
inline constexpr const char* kSadDir = "/kivoFileSystem/Zel2_2_2/DomainManagerXML/";
inline constexpr const char* kPseudoWaveformSad =
    "/kivoFileSystem/Target2_2_2/PseudoWaveform/XML/PseudoWaveform.sad.xml";

// ---- devices
// -------------------------------------------------------------------------------------

// A uses port that counts the connections made to it, as the PseudoDevice's PD_KIVO_PORT does.
class CountingPort : public POA_CF::Port {
 public:
  // A nil object is refused before anything is counted. Connecting again under an id already in
  // use replaces the stored reference but still raises the total: two connects as "a" give made()
  // 2 and open() 1.
  void connectPort(CORBA::Object_ptr connection, const char* id) override {
    if (CORBA::is_nil(connection)) throw CF::Port::InvalidPort(1, "nil");
    std::lock_guard<std::mutex> guard(mutex_);
    connections_[id] = CORBA::Object::_duplicate(connection);
    ++made_;
  }
  // Erases by id and leaves the running total alone, so after two connects under different ids and
  // one disconnect made() is 2 and open() is 1. An id that is not connected raises InvalidPort.
  void disconnectPort(const char* id) override {
    std::lock_guard<std::mutex> guard(mutex_);
    if (connections_.erase(id) == 0) throw CF::Port::InvalidPort(2, "unknown");
  }
  CORBA::ULong made() {
    std::lock_guard<std::mutex> guard(mutex_);
    return made_;
  }
  std::size_t open() {
    std::lock_guard<std::mutex> guard(mutex_);
    return connections_.size();
  }

 private:
  std::mutex mutex_;
  std::map<std::string, CORBA::Object_var> connections_;
  CORBA::ULong made_ = 0;
};

// An executable device with counted capacities. A station device grants every capacity while it
// is enabled, the way the station's own test device does; the others refuse capacities they do
// not have with InvalidCapacity.
class CountedCapacityDevice : public POA_CF::ExecutableDevice, public ResourceOperations {
 public:
  CountedCapacityDevice(PortableServer::POA_ptr poa, std::string id, std::string label,
                        bool station = false)
      : ResourceOperations(std::move(id)),
        label_(std::move(label)),
        station_(station),
        port_(sca::activate(poa, new CountingPort)) {
    port_.keep();
    CORBA::Object_var port = port_.reference();
    offerPort("PD_KIVO_PORT", port);
  }

  void setCapacity(const std::string& id, CORBA::ULong counts) { counts_[id] = counts; }
  // An id that was never given a capacity reads as 0.
  CORBA::ULong capacity(const std::string& id) {
    std::lock_guard<std::mutex> guard(mutex_);
    return counts_[id];
  }
  void setOperational(CF::Device::OperationalType state) {
    std::lock_guard<std::mutex> guard(mutex_);
    operational_ = state;
  }
  CountingPort& port() { return *port_; }
  // Returns a copy taken under the lock, with one entry per load call, so a file loaded twice is
  // listed twice.
  std::vector<std::string> loads() {
    std::lock_guard<std::mutex> guard(mutex_);
    return loads_;
  }
  std::vector<CORBA::ULong> running() {
    std::lock_guard<std::mutex> guard(mutex_);
    return running_;
  }

  char* label() override { return CORBA::string_dup(label_.c_str()); }
  char* softwareProfile() override { return CORBA::string_dup(""); }
  // Does nothing because the world owns the servant; a release by a client must not take away a
  // device that tests still read.
  void releaseObject() override {}
  void configure(const CF::Properties&) override {}
  // Fills the caller's list in place and throws only after the loop, so the exception names all
  // the unknown ids together. A station device leaves a property it does not know as it came.
  // Reading the port's total takes the port's mutex while this one is held, which cannot deadlock
  // because the port never calls back into the device.
  void query(CF::Properties& p) override {
    std::lock_guard<std::mutex> guard(mutex_);
    CF::Properties unknown;
    for (CORBA::ULong i = 0; i < p.length(); ++i) {
      const std::string id = p[i].id.in();
      if (id == "PD_COUNTS")
        p[i].value <<= counts_[kPseudoCapacity];
      else if (id == "PD_PW_PORT_COUNTER")
        p[i].value <<= port_->made();
      else if (!station_) {
        unknown.length(unknown.length() + 1);
        unknown[unknown.length() - 1] = p[i];
      }
    }
    if (unknown.length() != 0) throw CF::UnknownProperties(unknown);
  }
  CF::Device::UsageType usageState() override { return CF::Device::IDLE; }
  CF::Device::AdminType adminState() override { return CF::Device::UNLOCKED; }
  void adminState(CF::Device::AdminType) override {}
  CF::Device::OperationalType operationalState() override {
    std::lock_guard<std::mutex> guard(mutex_);
    return operational_;
  }
  CF::AggregateDevice_ptr compositeDevice() override { return CF::AggregateDevice::_nil(); }
  // Grants all the requested capacities or none. With 1000 counts, a request for 400 leaves 600; a
  // following request for 700 returns false and 600 remain. An id without a count, or an amount
  // that is not an unsigned long, raises InvalidCapacity instead of returning false.
  CORBA::Boolean allocateCapacity(const CF::Properties& capacities) override {
    std::lock_guard<std::mutex> guard(mutex_);
    // No counting takes place here, so a disabled station device refuses whatever is asked and an
    // enabled one can be allocated any number of times.
    if (station_) return operational_ == CF::Device::ENABLED;
    // Subtraction works on a copy, so a refusal or exception halfway through the list leaves the
    // real counts untouched. An id listed twice is charged twice against the same copy.
    std::map<std::string, CORBA::ULong> left = counts_;
    for (CORBA::ULong i = 0; i < capacities.length(); ++i) {
      auto it = left.find(capacities[i].id.in());
      CORBA::ULong wanted = 0;
      if (it == left.end() || !(capacities[i].value >>= wanted))
        throw CF::Device::InvalidCapacity("unknown", capacities);
      if (wanted > it->second) return false;
      it->second -= wanted;
    }
    counts_ = left;
    return true;
  }
  // Adds the amounts back, so 600 left plus 400 returned is 1000 again. A value that is not an
  // unsigned long leaves the amount at 0 and changes nothing. Station devices return early because
  // their allocation subtracted nothing.
  void deallocateCapacity(const CF::Properties& capacities) override {
    std::lock_guard<std::mutex> guard(mutex_);
    if (station_) return;
    for (CORBA::ULong i = 0; i < capacities.length(); ++i) {
      CORBA::ULong given = 0;
      capacities[i].value >>= given;
      counts_[capacities[i].id.in()] += given;
    }
  }
  // Checks the load kind before it looks at the file, so a shared library is refused whether or
  // not it exists. The file system is asked before the mutex is taken, which keeps the lock from
  // being held across a CORBA call.
  void load(CF::FileSystem_ptr fileSystem, const char* name,
            CF::LoadableDevice::LoadType kind) override {
    if (kind != CF::LoadableDevice::EXECUTABLE) throw CF::LoadableDevice::InvalidLoadKind();
    if (!fileSystem->exists(name)) throw CF::InvalidFileName(CF::CF_ENOENT, name);
    std::lock_guard<std::mutex> guard(mutex_);
    loads_.push_back(name);
  }
  // Removes a single entry, so a file loaded twice needs two unloads. Unloading a name that is not
  // listed raises InvalidFileName.
  void unload(const char* name) override {
    std::lock_guard<std::mutex> guard(mutex_);
    auto it = std::find(loads_.begin(), loads_.end(), name);
    if (it == loads_.end()) throw CF::InvalidFileName(CF::CF_ENOENT, name);
    loads_.erase(it);
  }
  // Accepts only a name that load() has recorded, and ignores options and parameters. No process
  // starts: the first call answers 7001, the next 7002, and an id is not handed out again after
  // terminate().
  CF::ExecutableDevice::ProcessID_Type execute(const char* name, const CF::Properties&,
                                               const CF::Properties&) override {
    std::lock_guard<std::mutex> guard(mutex_);
    if (std::find(loads_.begin(), loads_.end(), name) == loads_.end())
      throw CF::InvalidFileName(CF::CF_ENOENT, name);
    running_.push_back(next_);
    return next_++;
  }
  // Forgets the process id but leaves the file loaded; unload() is a separate step. A second
  // terminate of the same id raises InvalidProcess.
  void terminate(CF::ExecutableDevice::ProcessID_Type pid) override {
    std::lock_guard<std::mutex> guard(mutex_);
    auto it = std::find(running_.begin(), running_.end(), pid);
    if (it == running_.end())
      throw CF::ExecutableDevice::InvalidProcess(CF::CF_ESRCH, "no such process");
    running_.erase(it);
  }

 private:
  const std::string label_;
  const bool station_;
  sca::ActiveServant<CountingPort> port_;
  std::mutex mutex_;
  std::map<std::string, CORBA::ULong> counts_;
  CF::Device::OperationalType operational_ = CF::Device::ENABLED;
  std::vector<std::string> loads_;
  std::vector<CORBA::ULong> running_;
  CORBA::ULong next_ = 7001;
};

// ---- the domain
// ----------------------------------------------------------------------------------

class ApplicationWorld {
 public:
  static constexpr const char* kGppId = "DCE:0a0b0c0d-0000-4000-8000-000000000601";
  static constexpr const char* kPseudoDeviceId = "DCE:12345678-0100-1000-8000-00A0C9E780D8";

  ApplicationWorld() : orb_(LoopbackOrb::instance()) {
    stage();
    stationFs_ = sca::activate(orb_.rootPoa(),
                               new FileSystem_i(orb_.rootPoa(), station_.string(), 64ull << 20));
    fileManager_ = sca::activate(orb_.rootPoa(), new FileManager_i(orb_.rootPoa()));
    CF::FileManager_var manager = fileManager_.reference<CF::FileManager>();
    CF::FileSystem_var station = stationFs_.reference<CF::FileSystem>();
    manager->mount("/kivoFileSystem", station);

    CosNaming::NamingContextExt_var root = naming().root();
    CosNaming::Name name;
    name.length(1);
    name[0].id = kDomain;
    // The destructor leaves this context bound, so a later world on the same naming service meets
    // AlreadyBound and takes over the existing context.
    try {
      domainContext_ = root->bind_new_context(name);
    } catch (const CosNaming::NamingContext::AlreadyBound&) {
      CORBA::Object_var object = root->resolve(name);
      domainContext_ = CosNaming::NamingContext::_narrow(object);
    }

    channel_ = sca::activate(orb_.rootPoa(), new RecordingChannel(orb_.rootPoa()));
    channel_.keep();
    CosEventChannelAdmin::EventChannel_var channel =
        channel_.reference<CosEventChannelAdmin::EventChannel>();
    publisher_ = std::make_shared<EventPublisher>(channel);
    log_ = std::make_shared<LogRecordStore>();
    domainLog_ = std::make_unique<LogWriter>(log_, kDomainManagerId, kDomainManagerName);
    domainEvents_ = std::make_unique<DomainEvents>(publisher_, kDomainManagerId);

    // This device is given no counts, so any capacity asked of it raises InvalidCapacity. Only the
    // pseudo device below has something to allocate.
    gpp_ = addDevice(orb_.rootPoa(), new CountedCapacityDevice(orb_.rootPoa(), kGppId, "GPP"));
    pseudoDevice_ = addDevice(
        orb_.rootPoa(), new CountedCapacityDevice(orb_.rootPoa(), kPseudoDeviceId, "PseudoDevice"));
    pseudoDevice_->setCapacity(kPseudoCapacity, 1000);

    ApplicationContext context;
    context.orb = CORBA::ORB::_duplicate(orb_.orb());
    context.poa = PortableServer::POA::_duplicate(orb_.rootPoa());
    context.fileManager = CF::FileManager::_duplicate(manager);
    context.domain = kDomain;
    context.domainContext = CosNaming::NamingContext::_duplicate(domainContext_);
    context.log = log_;
    context.outgoing = publisher_;
    // Returns a copy of the list as it is at the moment of the call, so devices added or removed
    // after construction are seen. It captures this, hence the registry must not outlive the
    // world.
    context.view.devices = [this] {
      std::lock_guard<std::mutex> guard(mutex_);
      return devices_;
    };
    context.view.services = [this] {
      std::lock_guard<std::mutex> guard(mutex_);
      return services_;
    };
    // Translates a service reference back to its registered name. The first equivalent entry wins,
    // and an object that is not in the list gives an empty string.
    context.components = std::make_shared<waveform::WaveformComponents>(
        orb_.orb(), orb_.rootPoa(), [this](CORBA::Object_ptr service) {
          std::lock_guard<std::mutex> guard(mutex_);
          for (const auto& s : services_)
            if (s.reference->_is_equivalent(service)) return s.name;
          return std::string();
        });
    // Built last, when the context is complete and the log writer and event objects passed to it
    // exist.
    registry_ =
        std::make_unique<ApplicationRegistry>(std::move(context), *domainLog_, *domainEvents_);
  }

  // The order matters: the registry goes while the lists and devices it can reach still exist, and
  // the device servants are let go before their POA is destroyed. The two true arguments make
  // destroy() etherealize objects and wait for requests in progress. Faults are cleared so that
  // none set by one test carries over to the next.
  ~ApplicationWorld() {
    registry_.reset();
    owned_.clear();
    if (!CORBA::is_nil(stationPoa_)) stationPoa_->destroy(true, true);
    fileManager_.deactivate();
    stationFs_.deactivate();
    publisher_->disconnect();
    channel_.deactivate();
    Faults::clear();
  }

  static NamingService& naming() { return loopbackNaming(); }

  ApplicationRegistry& registry() { return *registry_; }
  CountedCapacityDevice& gpp() { return *gpp_; }
  CountedCapacityDevice& pseudoDevice() { return *pseudoDevice_; }
  // The caller owns the returned reference. An unknown or removed id gives nil.
  CF::Device_ptr deviceReference(const std::string& id) {
    std::lock_guard<std::mutex> guard(mutex_);
    for (const auto& device : devices_)
      if (device.identifier == id) return CF::Device::_duplicate(device.reference);
    return CF::Device::_nil();
  }
  const fs::path& stationDirectory() const { return station_; }

  // A device of the station: served by a POA of its own, as if by another process.
  CountedCapacityDevice& addStationDevice(const std::string& id, const std::string& label) {
    // The first station device creates the POA and later ones share it. Using the root POA's
    // manager means both POAs are in the same state, with no separate activation; a new manager
    // would start out holding requests.
    if (CORBA::is_nil(stationPoa_)) {
      CORBA::PolicyList none;
      PortableServer::POAManager_var manager = orb_.rootPoa()->the_POAManager();
      stationPoa_ = orb_.rootPoa()->create_POA("AppTestStation", manager, none);
    }
    return *addDevice(stationPoa_, new CountedCapacityDevice(stationPoa_, id, label, true));
  }
  // Takes the device out of the domain's view only. The servant stays in owned_, so references
  // returned by addStationDevice(), gpp() or pseudoDevice() can still be read.
  void removeDevice(const std::string& id) {
    std::lock_guard<std::mutex> guard(mutex_);
    devices_.erase(std::remove_if(devices_.begin(), devices_.end(),
                                  [&id](const DomainDevice& d) { return d.identifier == id; }),
                   devices_.end());
  }
  // The list comes first so that a name lookup made while the registry connects applications
  // already finds the service. The inner scope ends the lock before the registry is called, since
  // its callbacks take the same non-recursive mutex.
  void registerService(const std::string& name, CORBA::Object_ptr service) {
    {
      std::lock_guard<std::mutex> guard(mutex_);
      services_.push_back({name, CORBA::Object::_duplicate(service)});
    }
    registry_->serviceRegistered(name, service);
  }
  // Drops every entry with that name before telling the registry, so a lookup made during the
  // notification no longer finds the service.
  void unregisterService(const std::string& name) {
    {
      std::lock_guard<std::mutex> guard(mutex_);
      services_.erase(std::remove_if(services_.begin(), services_.end(),
                                     [&name](const DomainService& s) { return s.name == name; }),
                      services_.end());
    }
    registry_->serviceUnregistered(name);
  }

  // Take the mark before the action under test and hand it to records(), which starts reading
  // there and keeps only exact matches of producer and level.
  uint64_t logMark() const { return log_->nextId(); }
  // The log data of the records written since the mark by that producer at that level.
  std::vector<std::string> records(uint64_t mark, const std::string& producerId,
                                   uint16_t level) const {
    uint64_t current = mark;
    uint32_t howMany = 100000;
    std::vector<std::string> out;
    for (const auto& r : log_->retrieve(current, howMany))
      if (r.info.producerId == producerId && r.info.level == level) out.push_back(r.info.logData);
    return out;
  }
  std::vector<CORBA::Any> events() { return channel_->recorder().events(); }

  // Gives nil when no installed factory has the id. The match is duplicated because the sequence
  // releases its own references on return, and the String_var frees the string each identifier()
  // call allocates.
  CF::ApplicationFactory_var installedFactory(const std::string& id) {
    CF::DomainManager::ApplicationFactorySequence_var all = registry_->factories();
    for (CORBA::ULong i = 0; i < all->length(); ++i)
      if (std::string(CORBA::String_var(all[i]->identifier()).in()) == id)
        return CF::ApplicationFactory::_duplicate(all[i]);
    return CF::ApplicationFactory::_nil();
  }
  CORBA::ULong applicationCount() {
    CF::DomainManager::ApplicationSequence_var all = registry_->applications();
    return all->length();
  }

 private:
  // The station's share of the data: the test applications and the pseudo waveform's profiles.
  void stage() {
    // Everything is copied into the temporary directory, so tests that write or remove files leave
    // the source tree unchanged.
    const fs::path data = kSourceRoot / "simradio" / "data";
    fs::copy(data / "applications", station_, fs::copy_options::recursive);
    fs::create_directories(station_ / "Target2_2_2");
    fs::copy(data / "station" / "Target2_2_2", station_ / "Target2_2_2",
             fs::copy_options::recursive);
    // The waveform's SPDs name code files that its data does not carry yet; the radio insists
    // on them at installation.
    for (const char* code : {"PseudoWaveformAssemblyController", "PseudoWaveformResource",
                             "PseudoWaveformResourceFactory"}) {
      const fs::path file = station_ / "Target2_2_2/PseudoWaveform/XML" / code;
      // Writes only when the file is absent, so a code file the data does contain is used as it
      // is.
      if (!fs::exists(file)) std::ofstream(file) << "code of " << code << "\n";
    }
  }

  // Takes ownership of the raw pointer by activating it, then lists the device for the domain and
  // keeps the servant in owned_. The returned pointer stays good when that vector grows, because
  // only the holders move, not the servants.
  CountedCapacityDevice* addDevice(PortableServer::POA_ptr poa, CountedCapacityDevice* made) {
    sca::ActiveServant<CountedCapacityDevice> device = sca::activate(poa, made);
    device.keep();
    CF::Device_var reference = device.reference<CF::Device>();
    std::lock_guard<std::mutex> guard(mutex_);
    devices_.push_back({CORBA::String_var(made->identifier()).in(),
                        CORBA::String_var(made->label()).in(), reference});
    owned_.push_back(std::move(device));
    return made;
  }

  LoopbackOrb& orb_;
  // Must stay ahead of station_, which is initialised from its path; members are initialised in
  // declaration order.
  const TempDirectory stationDirectory_{"simradio-apps"};
  const fs::path station_{stationDirectory_.path()};
  sca::ActiveServant<FileSystem_i> stationFs_;
  sca::ActiveServant<FileManager_i> fileManager_;
  CosNaming::NamingContext_var domainContext_;
  sca::ActiveServant<RecordingChannel> channel_;
  std::shared_ptr<EventPublisher> publisher_;
  std::shared_ptr<LogRecordStore> log_;
  std::unique_ptr<LogWriter> domainLog_;
  std::unique_ptr<DomainEvents> domainEvents_;
  std::vector<sca::ActiveServant<CountedCapacityDevice>>
      owned_;  // kept: tests read them to the end
  PortableServer::POA_var stationPoa_;
  CountedCapacityDevice* gpp_ = nullptr;
  CountedCapacityDevice* pseudoDevice_ = nullptr;
  // Guards the device and service lists, which the registry's callbacks read while tests change
  // them.
  std::mutex mutex_;
  std::vector<DomainDevice> devices_;
  std::vector<DomainService> services_;
  std::unique_ptr<ApplicationRegistry> registry_;
};

}  // namespace simradio::test
