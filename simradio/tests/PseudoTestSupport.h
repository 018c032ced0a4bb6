/*
 * Builds a whole domain in the test process before each test and takes it down afterwards. SetUp
 * activates the servants and keeps a reference to each, options() turns these into a node's
 * settings, and startNode() brings the node up; the helpers that go through the node work only
 * after that. A test that needs other settings, such as an event channel, changes the options
 * before it starts the node. The naming service is not the fixture's own, so SetUp resets it.
 */
#pragma once
// What the pseudo component tests share: the radio's domain in this process
// (a DomainManager with its FileManager and log, a naming service, an
// incoming event channel recording what devices push), the pseudo device
// manager node started against it, and the station's side: a file system and
// a string-message consumer of its own.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "DeviceTestSupport.h"
#include "LoopbackNaming.h"
#include "PropertyValues.h"
#include "PseudoDeviceMgr.hh"
#include "PsuedoOperationMode.hh"
#include "PushPorts.hh"
#include "devices/PseudoComponentIds.h"
#include "devices/PseudoDeviceManagerNode.h"
#include "naming/NamingService.h"

namespace simradio::test {

inline NamingService& pseudoNaming() { return loopbackNaming(); }

// The any must hold exactly a CORBA::ULong: a signed or shorter number is not converted and fails
// the test. The starting value is then returned, which no caller can mistake for a verdict of 0.
inline CORBA::ULong ulongOf(const CORBA::Any& value) {
  CORBA::ULong v = 0xFFFFFFFF;
  EXPECT_TRUE(value >>= v);
  return v;
}

// The station's end of PD_KIVO_PORT: keeps each message's properties.
class StationConsumer : public POA_PushPorts::StringSeqConsumer {
 public:
  // May run on an ORB thread while the test waits in await, so the list is touched only under the
  // mutex.
  void processStringMsg(const CF::StringSequence&, const CF::Properties& properties) override {
    std::lock_guard<std::mutex> guard(mutex_);
    received_.push_back(properties);
    arrived_.notify_all();
  }
  // The count is of all messages since the consumer was made, not of new ones: after two have
  // come, await(3) waits for the next. On timeout it returns what there is, so the caller must
  // check the size.
  std::vector<CF::Properties> await(std::size_t count,
                                    std::chrono::seconds wait = std::chrono::seconds(10)) {
    std::unique_lock<std::mutex> lock(mutex_);
    arrived_.wait_for(lock, wait, [&] { return received_.size() >= count; });
    return received_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::vector<CF::Properties> received_;
};

class PseudoDomain : public ::testing::Test {
 protected:
  void SetUp() override {
    Faults::clear();
    PortableServer::POA_ptr poa = devicePoa();
    pseudoNaming().reset();
    log_ = std::make_shared<LogRecordStore>();
    fileManager_ = sca::activate(poa, new FileManager_i(poa));
    fileManagerRef_ = fileManager_.reference<CF::FileManager>();
    channels_ = std::make_unique<DomainEventChannels>(LoopbackOrb::instance().orb(), std::string());
    registrations_ = std::make_unique<EventChannelRegistrations>(*channels_);
    DomainManager_i::Settings settings{"DCE:6b29fc40-ca47-1067-b31d-00dd010662da", "DomainManager",
                                       "SimRadio", "/domain/DomainManager.dmd.xml"};
    domainManager_ = sca::activate(
        poa, new DomainManager_i(settings, poa, fileManagerRef_, log_, nullptr, *registrations_));
    domainRef_ = domainManager_.reference<CF::DomainManager>();
    stationFs_ = sca::activate(poa, new FileSystem_i(poa, state_.path() + "/station", 1 << 20));
    stationFsRef_ = stationFs_.reference<CF::FileSystem>();
    consumer_ = sca::activate(poa, new StationConsumer);
    consumerRef_ = consumer_.reference<PushPorts::StringSeqConsumer>();
    // Stands in for the radio's log: any object can be the service the DCD calls "Log".
    logObject_ = CORBA::Object::_duplicate(fileManagerRef_);
  }

  // The node goes first, while the domain manager and file manager it was given are still active.
  // A test may have reset it already or never started one; resetting an empty pointer does
  // nothing.
  void TearDown() override {
    node_.reset();
    domainManager_.deactivate();
    consumer_.deactivate();
    stationFs_.deactivate();
    fileManager_.deactivate();
    Faults::clear();
  }

  // Needs SetUp to have run. Each _duplicate gives the options a count of their own, so the
  // fixture's references stay valid when the options are gone.
  PseudoNodeOptions options() {
    PseudoNodeOptions o;
    o.dataDirectory = sourceDirectory() + "/data/devices";
    o.dtdDirectory = sourceDirectory() + "/../zel2_2_2/XML/dtd/2_2_2";
    o.stateDirectory = state_.path();
    o.context.poa = PortableServer::POA::_duplicate(devicePoa());
    o.context.log = log_;
    o.namingContext = pseudoNaming().root();
    o.domainManager = CF::DomainManager::_duplicate(domainRef_);
    o.services["Log"] = CORBA::Object::_duplicate(logObject_);
    o.unregisterDelay = std::chrono::milliseconds(300);
    o.deliveryWait = std::chrono::milliseconds(2000);
    return o;
  }

  // The new node is constructed before the assignment destroys an old one, so a test that starts
  // several in turn resets node_ in between.
  void startNode(PseudoNodeOptions o) {
    node_ = std::make_unique<PseudoDeviceManagerNode>(o);
    node_->start();
  }
  void startNode() { startNode(options()); }

  // The device manager the way the station finds it: by name in naming.
  PseudoDeviceMgr::DeviceMgr_ptr resolveManager() {
    CosNaming::Name name;
    name.length(1);
    name[0].id = pseudo::kNamingName;
    // Raises NotFound when the name is not bound; the narrowed reference belongs to the caller.
    CORBA::Object_var object = pseudoNaming().root()->resolve(name);
    return PseudoDeviceMgr::DeviceMgr::_narrow(object);
  }

  CF::Device_ptr pseudoDevice(const char* id) {
    CF::DeviceManager_var manager = node_->reference();
    CF::DeviceSequence_var devices = manager->registeredDevices();
    for (CORBA::ULong i = 0; i < devices->length(); ++i) {
      CORBA::String_var identifier = devices[i]->identifier();
      // The sequence releases its references on return, so the caller gets a duplicate to own.
      if (std::string(identifier.in()) == id) return CF::Device::_duplicate(devices[i]);
    }
    ADD_FAILURE() << "no device " << id;
    return CF::Device::_nil();
  }

  CORBA::Any queryOne(CF::PropertySet_ptr component, const char* id) {
    // One entry with an empty any asks for that property alone; the answer comes back in the same
    // list.
    CF::Properties p = props({{id, CORBA::Any()}});
    component->query(p);
    return p[0].value;
  }

  bool managerListed(const char* id) {
    CF::DomainManager::DeviceManagerSequence_var managers = domainRef_->deviceManagers();
    for (CORBA::ULong i = 0; i < managers->length(); ++i) {
      CORBA::String_var identifier = managers[i]->identifier();
      if (std::string(identifier.in()) == id) return true;
    }
    return false;
  }

  // Declared first and so destroyed last: the directory outlasts the file system and node that use
  // paths in it.
  TempDirectory state_{"simradio-devices"};
  std::shared_ptr<LogRecordStore> log_;
  sca::ActiveServant<FileManager_i> fileManager_;
  CF::FileManager_var fileManagerRef_;
  std::unique_ptr<DomainEventChannels> channels_;
  std::unique_ptr<EventChannelRegistrations> registrations_;
  sca::ActiveServant<DomainManager_i> domainManager_;
  CF::DomainManager_var domainRef_;
  sca::ActiveServant<FileSystem_i> stationFs_;
  CF::FileSystem_var stationFsRef_;
  sca::ActiveServant<StationConsumer> consumer_;
  PushPorts::StringSeqConsumer_var consumerRef_;
  CORBA::Object_var logObject_;
  std::unique_ptr<PseudoDeviceManagerNode> node_;
};

}  // namespace simradio::test
