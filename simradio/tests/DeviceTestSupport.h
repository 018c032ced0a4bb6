/*
 * Builds a complete domain for each test and tears it down again, so that a test acts as a client
 * of its devices through CORBA references. SetUp goes from the bottom up: log, file manager and
 * channels, then the DomainManager that uses them, then the recording channel with its publisher,
 * and last the two nodes, which register when started. Events travel from a device through the
 * publisher shared by both nodes into the recording channel, where takeStateChanges collects them.
 * The ORB and the fault switches belong to the process and not to the fixture, so faults are
 * cleared at both ends of a test.
 */
#pragma once
// What the device tests share: the radio's domain in this process (a
// DomainManager with its FileManager and log), an incoming event channel that
// records what devices push, and the two device managers of the radio started
// against them from the shipped profiles.
#include "SourceRoot.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include <COS/CosEventChannelAdmin.hh>

#include "CF.hh"
#include "LoopbackOrb.h"
#include "RecordingChannel.h"
#include "StandardEvent.hh"
#include "TempDirectory.h"
#include "common/Faults.h"
#include "devices/DeviceManagerNode.h"
#include "domain/DomainManager_i.h"
#include "events/DomainEventChannels.h"
#include "events/EventChannelRegistrations.h"
#include "files/FileManager_i.h"
#include "files/FileSystem_i.h"

namespace simradio::test {

// The pointer is only lent; whoever keeps it has to duplicate it, as startNode does.
inline PortableServer::POA_ptr devicePoa() { return LoopbackOrb::instance().rootPoa(); }

// canonical() throws if the directory does not exist, so a wrong source root shows up here and not
// later as a missing profile.
inline std::string sourceDirectory() {
  return std::filesystem::canonical((std::filesystem::path(KIVO_SOURCE_ROOT) / "simradio"))
      .string();
}

// A domain with the radio's two device managers registered in it.
class DeviceDomain : public ::testing::Test {
 protected:
  static constexpr const char* kDomain = "SimRadio";

  void SetUp() override {
    Faults::clear();
    PortableServer::POA_ptr poa = devicePoa();
    log_ = std::make_shared<LogRecordStore>();
    fileManager_ = sca::activate(poa, new FileManager_i(poa));
    fileManagerRef_ = fileManager_.reference<CF::FileManager>();
    channels_ = std::make_unique<DomainEventChannels>(LoopbackOrb::instance().orb(), std::string());
    registrations_ = std::make_unique<EventChannelRegistrations>(*channels_);
    DomainManager_i::Settings settings{"DCE:6b29fc40-ca47-1067-b31d-00dd010662da", "DomainManager",
                                       kDomain, "/domain/DomainManager.dmd.xml"};
    domainManager_ = sca::activate(
        poa, new DomainManager_i(settings, poa, fileManagerRef_, log_, nullptr, *registrations_));
    domainRef_ = domainManager_.reference<CF::DomainManager>();
    channel_ = sca::activate(poa, new RecordingChannel(poa));
    CosEventChannelAdmin::EventChannel_var channelRef =
        channel_.reference<CosEventChannelAdmin::EventChannel>();
    incoming_ = std::make_shared<EventPublisher>(channelRef);
    // Both kinds of file system are covered: this node's is a FileManager and the next one's a
    // plain FileSystem.
    exec_ = startNode("ExecDevMgr", true);
    basic_ = startNode("BasicDevMgr", false);
  }

  void TearDown() override {
    // The nodes go first, while the domain, the channel and the file manager they use are still
    // active. channels_ and registrations_ are left to the destructor and so outlast the
    // DomainManager built on them.
    basic_.reset();
    exec_.reset();
    incoming_.reset();
    domainManager_.deactivate();
    channel_.deactivate();
    fileManager_.deactivate();
    Faults::clear();
  }

  std::unique_ptr<DeviceManagerNode> startNode(const std::string& name, bool fileManager) {
    NodeOptions options;
    options.name = name;
    options.dataDirectory = sourceDirectory() + "/data/devices";
    options.dtdDirectory = sourceDirectory() + "/../zel2_2_2/XML/dtd/2_2_2";
    options.stateDirectory = state_.path();
    options.programDirectory = programDirectory();
    options.fileSysIsFileManager = fileManager;
    options.context.poa = PortableServer::POA::_duplicate(devicePoa());
    options.context.incoming = incoming_;
    options.context.log = log_;
    auto node = std::make_unique<DeviceManagerNode>(options);
    node->start(domainRef_);
    return node;
  }

  // installTestProgram puts its links in this same place and does not ask this method, so an
  // override that names another directory will not find them there.
  virtual std::string programDirectory() const { return state_.path() + "/programs"; }

  // A program the ExecutableDevice may start: this test binary under the program's name, which
  // tells it, once started, what to be.
  void installTestProgram(const std::string& name) {
    std::filesystem::create_directories(state_.path() + "/programs");
    // The link holds the resolved path, since /proc/self/exe itself means whichever process
    // follows it. Creating a link that exists throws, so a name can be installed once per fixture.
    std::filesystem::create_symlink(std::filesystem::read_symlink("/proc/self/exe"),
                                    state_.path() + "/programs/" + name);
  }

  static void putFile(CF::FileSystem_ptr fileSystem, const char* name, const std::string& content) {
    CF::File_var file = fileSystem->create(name);
    // The sequence borrows the string's buffer: with false as its last argument it neither copies
    // nor frees it. The content must therefore stay alive until write() returns.
    CF::OctetSequence data(
        static_cast<CORBA::ULong>(content.size()), static_cast<CORBA::ULong>(content.size()),
        reinterpret_cast<CORBA::Octet*>(const_cast<char*>(content.data())), false);
    file->write(data);
    file->close();
  }

  // The state changes the devices announced since the last call.
  std::vector<StandardEvent::StateChangeEventType> takeStateChanges() {
    std::vector<StandardEvent::StateChangeEventType> changes;
    for (const CORBA::Any& event : channel_->recorder().takeRest()) {
      const StandardEvent::StateChangeEventType* change;
      // Extraction fails for events of other types, which are dropped. On success the pointer
      // refers to memory owned by the Any, so the event is copied before the loop moves on.
      if (event >>= change) changes.push_back(*change);
    }
    return changes;
  }

  // The caller owns the reference returned and should put it in a _var. An unknown label marks the
  // test as failed but does not stop it: the caller goes on with nil.
  CF::Device_ptr device(DeviceManagerNode& node, const std::string& label) {
    CF::DeviceManager_var manager = node.reference();
    CF::DeviceSequence_var devices = manager->registeredDevices();
    for (CORBA::ULong i = 0; i < devices->length(); ++i) {
      CORBA::String_var l = devices[i]->label();
      if (label == l.in()) return CF::Device::_duplicate(devices[i]);
    }
    ADD_FAILURE() << "no device " << label;
    return CF::Device::_nil();
  }

  // Declared first and so destroyed last, after the nodes that keep their state in this directory.
  TempDirectory state_{"simradio-devices"};
  std::shared_ptr<LogRecordStore> log_;
  sca::ActiveServant<FileManager_i> fileManager_;
  CF::FileManager_var fileManagerRef_;
  std::unique_ptr<DomainEventChannels> channels_;
  std::unique_ptr<EventChannelRegistrations> registrations_;
  sca::ActiveServant<DomainManager_i> domainManager_;
  CF::DomainManager_var domainRef_;
  sca::ActiveServant<RecordingChannel> channel_;
  std::shared_ptr<EventPublisher> incoming_;
  std::unique_ptr<DeviceManagerNode> exec_;
  std::unique_ptr<DeviceManagerNode> basic_;
};

}  // namespace simradio::test
