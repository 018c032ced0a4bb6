// The connections a registering device manager's DCD describes: the DomainManager creates the
// event channels they name, ties the manager's ports to them, connects device ports once both
// devices are registered, and breaks every connection again (disconnectPort under the
// connection's id) when a device or the manager unregisters.
#include <filesystem>
#include <fstream>
#include <functional>

#include <COS/CosEventChannelAdmin.hh>

#include "RadioTestSupport.h"
#include "StationRegistrationData.h"

namespace radiotest {
namespace {

namespace fs = std::filesystem;

const std::string& kProfileDir = StationRegistrationData::kProfileDir;
const char* const kChannel = "KIVO_DEVMGR_EVENTS";
const char* const kFault = simradio::fault::kDcdConnectionsLeftOnUnregister;

// A uses port that records what the domain connects to it and can push to the consumers among them.
class RecordingPort : public POA_CF::Port {
 public:
  // The argument belongs to the caller, so a duplicate is kept. An id that is already there is
  // added again, so a domain that connects twice shows up as a double entry in ids().
  void connectPort(CORBA::Object_ptr connection, const char* connectionId) override {
    std::lock_guard<std::mutex> guard(lock_);
    connections_.emplace_back(connectionId, CORBA::Object::_duplicate(connection));
  }
  void disconnectPort(const char* connectionId) override {
    std::lock_guard<std::mutex> guard(lock_);
    // Removes all entries with this id; an unknown id is ignored without an exception.
    connections_.erase(std::remove_if(connections_.begin(), connections_.end(),
                                      [&](const auto& c) { return c.first == connectionId; }),
                       connections_.end());
  }
  // In the order of connecting, which the tests compare as well.
  std::vector<std::string> ids() {
    std::lock_guard<std::mutex> guard(lock_);
    std::vector<std::string> out;
    for (const auto& c : connections_) out.push_back(c.first);
    return out;
  }
  // The caller owns the result, which is nil if the id is not connected.
  CORBA::Object_ptr object(const std::string& id) {
    std::lock_guard<std::mutex> guard(lock_);
    for (const auto& c : connections_)
      if (c.first == id) return CORBA::Object::_duplicate(c.second.in());
    return CORBA::Object::_nil();
  }
  int push(const CORBA::Any& event) {
    // The targets are copied under the lock and called without it, so a consumer that connects or
    // disconnects in the middle of a push does not wait for a lock held by that push.
    std::vector<CORBA::Object_var> targets;
    {
      std::lock_guard<std::mutex> guard(lock_);
      for (const auto& c : connections_)
        targets.push_back(CORBA::Object::_duplicate(c.second.in()));
    }
    int delivered = 0;
    for (auto& target : targets) {
      CosEventComm::PushConsumer_var consumer = CosEventComm::PushConsumer::_narrow(target);
      // A connected object need not be a consumer, for example a plain port or a device; such a
      // one is passed over and not counted.
      if (CORBA::is_nil(consumer)) continue;
      consumer->push(event);
      ++delivered;
    }
    return delivered;
  }

 private:
  std::mutex lock_;
  std::vector<std::pair<std::string, CORBA::Object_var>> connections_;
};
using Port = Active<RecordingPort, CF::Port>;

// Answers getPort from a table of names.
template <class Base>
class Ported : public Base {
 public:
  template <class... Args>
  explicit Ported(std::string profile, Args&&... args)
      : Base(std::forward<Args>(args)...), profile_(std::move(profile)) {}
  // The table holds its own reference; adding a name a second time replaces the first object.
  void addPort(const std::string& name, CORBA::Object_ptr object) {
    ports_[name] = CORBA::Object::_duplicate(object);
  }
  CORBA::Object_ptr getPort(const char* name) override {
    auto found = ports_.find(name);
    if (found == ports_.end()) throw CF::PortSupplier::UnknownPort();
    return CORBA::Object::_duplicate(found->second.in());
  }
  // Answers the DeviceManager attribute of this name. It is not marked override because the
  // template also serves devices, whose interface has no such attribute. The caller frees the
  // string.
  char* deviceConfigurationProfile() { return CORBA::string_dup(profile_.c_str()); }

 private:
  std::string profile_;
  std::map<std::string, CORBA::Object_var> ports_;
};
using Manager = Active<Ported<FakeDeviceManager>, CF::DeviceManager>;
using Device = Active<Ported<PassiveDevice>, CF::Device>;

CORBA::Any text(const char* value) {
  CORBA::Any any;
  any <<= value;
  return any;
}

// Two devices of one manager whose DCD ties a uses port of A to B's provides port and to B itself.
const char* const kTwoDeviceDcd = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE deviceconfiguration SYSTEM "deviceconfiguration.2.2.2.dtd">
<deviceconfiguration id="DCE:dcdtest-manager" name="DcdTestManager">
  <devicemanagersoftpkg><localfile name="kivoValidDeviceManager.spd.xml"/></devicemanagersoftpkg>
  <connections>
    <connectinterface id="AtoB">
      <usesport><usesidentifier>out</usesidentifier><componentinstantiationref refid="DCE:dcdtest-A"/></usesport>
      <providesport><providesidentifier>in</providesidentifier><componentinstantiationref refid="DCE:dcdtest-B"/></providesport>
    </connectinterface>
    <connectinterface id="AtoBItself">
      <usesport><usesidentifier>out</usesidentifier><componentinstantiationref refid="DCE:dcdtest-A"/></usesport>
      <componentsupportedinterface><supportedidentifier>IDL:CF/Device:1.0</supportedidentifier><componentinstantiationref refid="DCE:dcdtest-B"/></componentsupportedinterface>
    </connectinterface>
  </connections>
  <domainmanager><namingservice name="DomainName/DomainManager"/></domainmanager>
</deviceconfiguration>
)";

class DomainDcdConnectionTest : public RadioTest {
 protected:
  void SetUp() override {
    RadioTest::SetUp();
    dm_ = domainManager();
    PortableServer::POA_var poa = clientPoa();
    station_ = std::make_unique<StationRegistrationData>(poa, "simdcd-");
    station_->add("dcdTestTwoDevices.dcd.xml", kTwoDeviceDcd);
  }
  void TearDown() override { station_.reset(); }

  static std::string profile(const std::string& file) {
    return "<profile filename=\"" + kProfileDir + file + "\" type=\"DCD\"/>";
  }
  // The station's valid test device manager, its two event ports answered by these servants.
  std::unique_ptr<Manager> stationManager(Port& supplier, Consumer& consumer) {
    // The manager holds only references to the two ports. The servants belong to the test and have
    // to outlive its use of the manager, which is why the tests declare them first.
    auto manager = std::make_unique<Manager>(profile("kivoValidDeviceManager.dcd.xml"),
                                             "DCE:12345678-3120-1000-8000-00A0C9E780D8",
                                             "KivoTestDeviceManager", station_->fileSystem());
    (*manager)->addPort("KIVO_DEVMGR_EVENTS_SUPPLIER", supplier.ref());
    (*manager)->addPort("KIVO_DEVMGR_CONSUMER", consumer.ref());
    return manager;
  }

  CF::DomainManager_var dm_;
  std::unique_ptr<StationRegistrationData> station_;
};

TEST_F(DomainDcdConnectionTest, TheStationDcdTiesTheManagersPortsToTheChannelItCreates) {
  for (const bool fault : {false, true}) {
    SCOPED_TRACE(fault ? "fault on" : "compliant");
    radio().reset();
    radio().setFault(kFault, fault);
    Port supplier;
    Consumer managerConsumer, probe;
    const auto station = stationManager(supplier, managerConsumer);
    const Manager& manager = *station;

    // Refused before the manager registers and accepted after it, the same call shows that
    // registration is what creates the channel.
    EXPECT_EQ("InvalidEventChannelName", exceptionRaisedBy([&] {
                dm_->registerWithEventChannel(probe.ref(), "probe", kChannel);
              }));
    dm_->registerDeviceManager(manager.ref());
    ASSERT_EQ("", exceptionRaisedBy(
                      [&] { dm_->registerWithEventChannel(probe.ref(), "probe", kChannel); }));
    CORBA::Object_var bound = resolve(kChannel);
    CosEventChannelAdmin::EventChannel_var channel =
        CosEventChannelAdmin::EventChannel::_narrow(bound);
    EXPECT_FALSE(CORBA::is_nil(channel)) << "the created channel is bound under the domain";

    // What the manager supplies reaches the channel's consumers, the manager's own consumer among
    // them.
    ASSERT_EQ(std::vector<std::string>{"KivoDevMgrEventsSupplier"}, supplier->ids());
    // push counts the supplier port's connections and not the receivers: the one connection is the
    // channel, which passes the event on to both consumers checked below.
    EXPECT_EQ(1, supplier->push(text("while registered")));
    for (EventRecorder* consumer : {&*probe, &*managerConsumer}) {
      auto event = consumer->next();
      // The text belongs to the Any inside event, so it is read while event is still in scope.
      const char* received = nullptr;
      ASSERT_TRUE(event && (*event >>= received));
      EXPECT_STREQ("while registered", received);
    }

    dm_->unregisterDeviceManager(manager.ref());
    // With the fault the supplier stays tied to the channel after its manager has left, and the
    // probe still hears it. Without it the port has no connection, so the push reaches 0 targets,
    // and the manager's consumer is told that it is disconnected.
    if (fault) {
      EXPECT_EQ(1u, supplier->ids().size());
      EXPECT_EQ(1, supplier->push(text("after unregistration")));
      EXPECT_TRUE(probe->next().has_value());
    } else {
      EXPECT_TRUE(supplier->ids().empty());
      EXPECT_EQ(0, supplier->push(text("after unregistration")));
      EXPECT_TRUE(managerConsumer->waitForDisconnect());
    }
    // The test made this registration itself, so it does not end with the manager's connections.
    dm_->unregisterFromEventChannel("probe", kChannel);
  }
}

TEST_F(DomainDcdConnectionTest,
       DevicePortsConnectOnceBothDevicesAreRegisteredAndBreakWhenOneLeaves) {
  for (const bool fault : {false, true}) {
    SCOPED_TRACE(fault ? "fault on" : "compliant");
    radio().reset();
    radio().setFault(kFault, fault);
    Port out, in;
    Manager manager(profile("dcdTestTwoDevices.dcd.xml"), "DCE:dcdtest-manager", "DcdTestManager",
                    station_->fileSystem());
    // These ids are the ones the DCD's refid attributes name; they are how the domain finds the
    // two ends of a connection.
    Device a("", "DCE:dcdtest-A", "DeviceA");
    Device b("", "DCE:dcdtest-B", "DeviceB");
    a->addPort("out", out.ref());
    b->addPort("in", in.ref());
    // In the order the DCD lists them, as the recorded ids are compared in order.
    const std::vector<std::string> both{"AtoB", "AtoBItself"};

    dm_->registerDeviceManager(manager.ref());
    dm_->registerDevice(a.ref(), manager.ref());
    EXPECT_TRUE(out->ids().empty()) << "B is not registered yet";
    dm_->registerDevice(b.ref(), manager.ref());
    ASSERT_EQ(both, out->ids());
    CORBA::Object_var toPort = out->object("AtoB");
    CORBA::Object_var toDevice = out->object("AtoBItself");
    // The first connection ends at the object B's getPort returns for "in", the second at B's own
    // reference.
    EXPECT_TRUE(toPort->_is_equivalent(in.ref()));
    EXPECT_TRUE(toDevice->_is_equivalent(b.ref()));

    dm_->unregisterDevice(b.ref());
    // Both connections end at B, so both are broken at A's port although A stays registered.
    EXPECT_EQ(fault ? both : std::vector<std::string>{}, out->ids());
    // Left out under the fault, where the old entries are still in the port and a new connection
    // would be added beside them.
    if (!fault) {
      dm_->registerDevice(b.ref(), manager.ref());
      EXPECT_EQ(both, out->ids()) << "a returning device is connected again";
    }
    dm_->unregisterDeviceManager(manager.ref());
    EXPECT_EQ(fault ? both : std::vector<std::string>{}, out->ids());
  }
}

// Each fault leaves one part of what the station's DCD asks for undone (or, for the channel's own
// fault, alters what it carries); the rest is made as on the compliant radio.
TEST_F(DomainDcdConnectionTest, EachFaultBreaksOnePartOfTheStationDcdsConnections) {
  // What a client can observe under one fault. consumerConnected and eventIntact are checked only
  // if the supplier is connected, because it takes a pushed event to show them; in the other rows
  // their values are not looked at.
  struct Row {
    const char* fault;
    bool channelMade, supplierConnected, consumerConnected, eventIntact;
  };
  const Row rows[] = {{"", true, true, true, true},
                      {simradio::fault::kDcdChannelNotCreated, false, false, false, false},
                      {simradio::fault::kDcdSupplierPortNotConnected, true, false, true, false},
                      {simradio::fault::kDcdConsumerPortNotConnected, true, true, false, true},
                      {simradio::fault::kChannelAltersEvents, true, true, true, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(*row.fault ? row.fault : "compliant");
    // The rows turn their own fault on and none off, so each relies on this reset to be rid of the
    // one before.
    radio().reset();
    if (*row.fault) radio().setFault(row.fault, true);
    Port supplier;
    Consumer managerConsumer, probe;
    const auto station = stationManager(supplier, managerConsumer);
    const Manager& manager = *station;
    dm_->registerDeviceManager(manager.ref());

    // Kept as a string because it is needed again at the end of the row: only a probe that was
    // registered may be unregistered.
    const std::string probed =
        exceptionRaisedBy([&] { dm_->registerWithEventChannel(probe.ref(), "probe", kChannel); });
    EXPECT_EQ(row.channelMade ? "" : "InvalidEventChannelName", probed);
    EXPECT_EQ(row.supplierConnected, !supplier->ids().empty());
    if (row.supplierConnected) {
      EXPECT_EQ(1, supplier->push(text("pushed")));
      auto atProbe = probe->next();
      ASSERT_TRUE(atProbe.has_value());
      const char* received = nullptr;
      // An event that no longer holds a string counts as altered too; the && keeps received from
      // being read in that case.
      EXPECT_EQ(row.eventIntact, (*atProbe >>= received) && std::string(received) == "pushed");
      // The short wait is for the row where nothing should arrive. By then the probe has already
      // received the same event, so half a second is enough to notice one that comes after all.
      auto atManager = row.consumerConnected
                           ? managerConsumer->next()
                           : managerConsumer->next(std::chrono::milliseconds(500));
      EXPECT_EQ(row.consumerConnected, atManager.has_value());
    }
    dm_->unregisterDeviceManager(manager.ref());
    if (probed.empty()) dm_->unregisterFromEventChannel("probe", kChannel);
  }
  // Takes off the last row's fault, which no further turn of the loop would clear.
  radio().reset();
}

}  // namespace
}  // namespace radiotest
