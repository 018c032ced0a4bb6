// The radio's device managers and devices, driven through their CORBA
// references: registration with the domain, state changes and their events,
// capacities, properties and tests, ports, load/execute/terminate/unload of a
// program, shutdown, and the faults that break them.
#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "DeviceTestSupport.h"
#include "PropertyValues.h"
#include "devices/ExecutableDevice_i.h"

namespace simradio::test {
namespace {

// The program the ExecutableDevice tests start is this test binary under
// another name: it then only waits to be terminated.
const char* const kWaiterProgram = "simradio-test-waiter";

// Runs during static initialization, before main, so a process started under the waiter's name
// stops here and runs no test. The first NUL-terminated entry of cmdline is argv[0], and what
// follows its last slash is compared: ".../programs/simradio-test-waiter" matches. Without a
// slash, find_last_of gives npos, npos + 1 wraps to 0, and the whole name is compared.
const bool kRunsAsWaiter = [] {
  std::ifstream in("/proc/self/cmdline");
  std::string argv0;
  std::getline(in, argv0, '\0');
  if (argv0.substr(argv0.find_last_of('/') + 1) != kWaiterProgram) return false;
  // pause() returns after a handled signal, hence the loop: the process ends through a signal that
  // kills it, not by falling through into the tests.
  for (;;) ::pause();
}();

const char* const kGppId = "DCE:7c3e1a52-1d0b-4f6e-8a21-5b9d0c4e1201";
const char* const kMemory = "DCE:7c3e1a52-1d0b-4f6e-8a21-5b9d0c4e1200-0002";

using Transition = std::pair<StandardEvent::StateChangeType, StandardEvent::StateChangeType>;

// Picks the steps of one device out of a mixed batch, in the order they were recorded. The two
// expectations run before the filter, so a malformed event from another device fails the calling
// test as well.
std::vector<Transition> transitions(const std::vector<StandardEvent::StateChangeEventType>& events,
                                    const std::string& id) {
  std::vector<Transition> out;
  for (const auto& e : events) {
    EXPECT_EQ(std::string(e.producerId.in()), std::string(e.sourceId.in()));
    EXPECT_EQ(e.stateChangeCategory, StandardEvent::ADMINISTRATIVE_STATE_EVENT);
    if (id == e.sourceId.in()) out.emplace_back(e.stateChangeFrom, e.stateChangeTo);
  }
  return out;
}

using DeviceNodeTest = DeviceDomain;

TEST_F(DeviceNodeTest, DeviceManagersRegisterWithTheirDevicesAndMountTheirFileSystems) {
  CF::DomainManager::DeviceManagerSequence_var managers = domainRef_->deviceManagers();
  ASSERT_EQ(managers->length(), 2u);

  CF::DeviceManager_var exec = exec_->reference();
  CF::DeviceSequence_var devices = exec->registeredDevices();
  // The order of registration counts below: index 0 is the parent device and index 1 the GPP that
  // belongs to it.
  ASSERT_EQ(devices->length(), 2u);
  CORBA::String_var gppLabel = devices[1]->label();
  EXPECT_STREQ(gppLabel.in(), "GPP");
  CORBA::String_var implementation = exec->getComponentImplementationId(kGppId);
  EXPECT_STREQ(implementation.in(), "DCE:7c3e1a52-1d0b-4f6e-8a21-5b9d0c4e1200-0100");
  // An instantiation id the manager does not know is answered with an empty string, not with an
  // exception.
  CORBA::String_var none = exec->getComponentImplementationId("InvalidComponentInstantiationId");
  EXPECT_STREQ(none.in(), "");

  // One device manager's fileSys is a FileManager, the other's a plain FileSystem;
  // through the domain both show their DCD where the profile attribute says.
  CF::FileSystem_var execFs = exec->fileSys();
  CF::FileManager_var asManager = CF::FileManager::_narrow(execFs);
  EXPECT_FALSE(CORBA::is_nil(asManager));
  CF::DeviceManager_var basic = basic_->reference();
  CF::FileSystem_var basicFs = basic->fileSys();
  // Narrowing to a type the object does not have gives nil rather than an exception; the
  // assignment also releases the FileManager reference held so far.
  asManager = CF::FileManager::_narrow(basicFs);
  EXPECT_TRUE(CORBA::is_nil(asManager));
  // This path has the extra step /files, and the GPP's profile below starts with the same step:
  // appended to /SimRadio/ExecDevMgr, the profile's file name is a path in the domain's
  // FileManager.
  EXPECT_TRUE(fileManagerRef_->exists("/SimRadio/ExecDevMgr/files/dev/ExecDevMgr.dcd.xml"));
  EXPECT_TRUE(fileManagerRef_->exists("/SimRadio/BasicDevMgr/dev/BasicDevMgr.dcd.xml"));
  CORBA::String_var profile = devices[1]->softwareProfile();
  EXPECT_STREQ(profile.in(), "<profile filename=\"/files/dev/GPP.spd.xml\" type=\"SPD\"/>");

  // The member names its parent as its aggregate, and the parent lists it.
  CF::AggregateDevice_var aggregate = devices[1]->compositeDevice();
  ASSERT_FALSE(CORBA::is_nil(aggregate));
  CF::DeviceSequence_var members = aggregate->devices();
  ASSERT_EQ(members->length(), 1u);
  EXPECT_TRUE(members[0]->_is_equivalent(devices[1]));
  CF::AggregateDevice_var parentAggregate = devices[0]->compositeDevice();
  EXPECT_TRUE(CORBA::is_nil(parentAggregate));

  // Set last because it acts on a node that is already running: the manager that gave out its file
  // system above now answers nil.
  Faults::set(fault::kDeviceManagerFileSysNil, true);
  basicFs = basic->fileSys();
  EXPECT_TRUE(CORBA::is_nil(basicFs));
}

TEST_F(DeviceNodeTest, LockingPassesThroughShuttingDownAndLocksTheMembers) {
  CF::Device_var chassis = device(*exec_, "Chassis");
  CF::Device_var gpp = device(*exec_, "GPP");
  CORBA::String_var chassisId = chassis->identifier();

  chassis->adminState(CF::Device::LOCKED);
  EXPECT_EQ(chassis->adminState(), CF::Device::LOCKED);
  EXPECT_EQ(gpp->adminState(), CF::Device::LOCKED);
  // One batch holds the events of both devices, and taking it empties the recorder, so it is kept
  // here and filtered twice.
  const auto taken = takeStateChanges();
  EXPECT_EQ(transitions(taken, chassisId.in()),
            (std::vector<Transition>{{StandardEvent::UNLOCKED, StandardEvent::SHUTTING_DOWN},
                                     {StandardEvent::SHUTTING_DOWN, StandardEvent::LOCKED}}));
  EXPECT_EQ(transitions(taken, kGppId).size(), 2u);

  // A locked device ignores the command to shut down: its state stays LOCKED and no event is sent.
  chassis->adminState(CF::Device::SHUTTING_DOWN);
  EXPECT_EQ(chassis->adminState(), CF::Device::LOCKED);
  EXPECT_TRUE(takeStateChanges().empty());

  // Unlocking is a single step, with no state in between as there is on the way to LOCKED.
  chassis->adminState(CF::Device::UNLOCKED);
  EXPECT_EQ(transitions(takeStateChanges(), chassisId.in()),
            (std::vector<Transition>{{StandardEvent::LOCKED, StandardEvent::UNLOCKED}}));
}

// One row: the steps a client sees announced when it locks the GPP under this fault, and the state
// the GPP is in after an unlocked GPP is told to shut down.
struct StateFault {
  const char* fault;
  std::vector<Transition> onLock;
  CF::Device::AdminType afterShuttingDownCommand;
};

class DeviceStateFaultTest : public DeviceDomain,
                             public ::testing::WithParamInterface<StateFault> {};

TEST_P(DeviceStateFaultTest, EachFaultChangesWhatAClientSeesOfALock) {
  // The nodes were started in SetUp, so the fault must take effect on running devices. Each row
  // gets its own fixture, whose TearDown clears the fault again.
  Faults::set(GetParam().fault, true);
  CF::Device_var gpp = device(*exec_, "GPP");
  gpp->adminState(CF::Device::LOCKED);
  EXPECT_EQ(transitions(takeStateChanges(), kGppId), GetParam().onLock);
  // The shutdown command has to meet an unlocked device, since a locked one ignores it whatever
  // the fault. The events of this unlocking are taken and dropped.
  gpp->adminState(CF::Device::UNLOCKED);
  takeStateChanges();
  gpp->adminState(CF::Device::SHUTTING_DOWN);
  EXPECT_EQ(gpp->adminState(), GetParam().afterShuttingDownCommand);
}

// The first two faults change only what a lock announces, so the shutdown command still leaves the
// GPP UNLOCKED. The third leaves the lock's two steps as they are and lets the command take hold.
INSTANTIATE_TEST_SUITE_P(
    Faults, DeviceStateFaultTest,
    ::testing::Values(StateFault{fault::kDeviceNoStateEvent, {}, CF::Device::UNLOCKED},
                      StateFault{fault::kDeviceLockSkipsShuttingDown,
                                 {{StandardEvent::UNLOCKED, StandardEvent::LOCKED}},
                                 CF::Device::UNLOCKED},
                      StateFault{fault::kDeviceShuttingDownAccepted,
                                 {{StandardEvent::UNLOCKED, StandardEvent::SHUTTING_DOWN},
                                  {StandardEvent::SHUTTING_DOWN, StandardEvent::LOCKED}},
                                 CF::Device::SHUTTING_DOWN}));

TEST_F(DeviceNodeTest, CapacitiesAreGrantedCheckedAndGivenBack) {
  CF::Device_var gpp = device(*exec_, "GPP");
  try {
    gpp->allocateCapacity(props({{"KIVO_INVALID_PROPERTY", ulong(0)}}));
    FAIL() << "an unknown capacity was accepted";
  } catch (const CF::Device::InvalidCapacity& e) {
    EXPECT_STRNE(e.msg.in(), "");
    ASSERT_EQ(e.capacities.length(), 1u);
  }
  EXPECT_THROW(gpp->allocateCapacity(props({{kMemory, anyString("KIVO_string")}})),
               CF::Device::InvalidCapacity);

  // Running short is an ordinary answer, false, while InvalidCapacity is kept for requests that
  // make no sense. After 1048000 are granted a further 1000 do not fit, so the test needs a total
  // of at least 1048000 and less than 1049000.
  EXPECT_TRUE(gpp->allocateCapacity(props({{kMemory, ulong(1048000)}})));
  EXPECT_EQ(gpp->usageState(), CF::Device::ACTIVE);
  EXPECT_FALSE(gpp->allocateCapacity(props({{kMemory, ulong(1000)}})));
  gpp->deallocateCapacity(props({{kMemory, ulong(1048000)}}));
  EXPECT_EQ(gpp->usageState(), CF::Device::IDLE);
  // Everything was given back one line earlier, so even 1 is more than is allocated and is refused
  // instead of raising the free amount above the total.
  EXPECT_THROW(gpp->deallocateCapacity(props({{kMemory, ulong(1)}})), CF::Device::InvalidCapacity);

  // The state is checked before the amounts: giving back 1 with nothing allocated was
  // InvalidCapacity while unlocked and is InvalidState now.
  gpp->adminState(CF::Device::LOCKED);
  EXPECT_THROW(gpp->allocateCapacity(props({{kMemory, ulong(1)}})), CF::Device::InvalidState);
  EXPECT_THROW(gpp->deallocateCapacity(props({{kMemory, ulong(1)}})), CF::Device::InvalidState);

  Faults::set(fault::kDeviceInvalidCapacityAccepted, true);
  // Needed before the next request, which a locked device would answer with InvalidState without
  // coming to the fault.
  gpp->adminState(CF::Device::UNLOCKED);
  // Answered without InvalidCapacity, and still granted nothing.
  EXPECT_FALSE(gpp->allocateCapacity(props({{"KIVO_INVALID_PROPERTY", ulong(0)}})));
  EXPECT_EQ(gpp->usageState(), CF::Device::IDLE);
}

TEST_F(DeviceNodeTest, PropertiesFollowThePrf) {
  CF::Device_var gpp = device(*exec_, "GPP");
  CF::Properties all;
  // An empty sequence asks for all properties; query fills the sequence it is given.
  gpp->query(all);
  std::vector<std::string> ids;
  for (CORBA::ULong i = 0; i < all.length(); ++i) ids.emplace_back(all[i].id.in());
  // Every readable property a query may name: the allocation properties too, in PRF order.
  EXPECT_EQ(ids, (std::vector<std::string>{
                     "PRODUCER_LOG_LEVEL", kMemory, "DCE:7c3e1a52-1d0b-4f6e-8a21-5b9d0c4e1200-0003",
                     "DCE:7c3e1a52-1d0b-4f6e-8a21-5b9d0c4e1200-0001", "GPP_SAMPLE_RATE"}));

  // A known value in range takes effect beside two refused ones.
  CORBA::Any wrongType;
  // An Any carries the type along with the value, and extraction wants that exact type, so a
  // signed Long is not converted to another integer type on the way.
  wrongType <<= static_cast<CORBA::Long>(1);
  try {
    // The good value stands between the two bad ones, so it takes effect only if configure goes on
    // after a refusal. The refused ones come back in the order they were sent.
    gpp->configure(props({{"KIVO_INVALID_PROPERTY", ulong(1)},
                          {"GPP_SAMPLE_RATE", ulong(8000)},
                          {"PRODUCER_LOG_LEVEL", wrongType}}));
    FAIL() << "no PartialConfiguration";
  } catch (const CF::PropertySet::PartialConfiguration& e) {
    ASSERT_EQ(e.invalidProperties.length(), 2u);
    EXPECT_STREQ(e.invalidProperties[0].id.in(), "KIVO_INVALID_PROPERTY");
    EXPECT_STREQ(e.invalidProperties[1].id.in(), "PRODUCER_LOG_LEVEL");
  }
  // The id selects the property and the empty Any is the place for the answer.
  CF::Properties rate = props({{"GPP_SAMPLE_RATE", CORBA::Any()}});
  gpp->query(rate);
  CORBA::ULong value = 0;
  ASSERT_TRUE(rate[0].value >>= value);
  EXPECT_EQ(value, 8000u);
  // With its single property refused, nothing has been configured at all, which is
  // InvalidConfiguration; PartialConfiguration above meant that some of the values took effect.
  EXPECT_THROW(gpp->configure(props({{"GPP_SAMPLE_RATE", ulong(0)}})),
               CF::PropertySet::InvalidConfiguration);
  CF::Properties unknown = props({{"KIVO_INVALID_PROPERTY", ulong(1)}});
  EXPECT_THROW(gpp->query(unknown), CF::UnknownProperties);
}

TEST_F(DeviceNodeTest, RunTestChecksItsInputs) {
  CF::Device_var gpp = device(*exec_, "GPP");
  // The sequence goes both ways: it carries the inputs in and holds only the results afterwards,
  // so the level sent is gone and one result is left.
  CF::Properties values = props({{"GPP_TEST_LEVEL", ulong(5)}});
  gpp->runTest(1, values);
  ASSERT_EQ(values.length(), 1u);
  EXPECT_STREQ(values[0].id.in(), "GPP_TEST_RESULT");

  // Each row breaks one rule and names the single property the exception must list. The extra
  // property is sent beside a valid level, so that the level gives no second reason for refusal. A
  // level of 5 is accepted and 11 is out of range.
  struct Case {
    const char* what;
    CF::Properties values;
    const char* invalidId;
  } cases[] = {
      {"extra property", props({{"GPP_TEST_LEVEL", ulong(5)}, {"KIVO_INVALID_PROPERTY", ulong(0)}}),
       "KIVO_INVALID_PROPERTY"},
      {"missing input", CF::Properties(), "GPP_TEST_LEVEL"},
      {"out of range", props({{"GPP_TEST_LEVEL", ulong(11)}}), "GPP_TEST_LEVEL"},
      {"wrong type", props({{"GPP_TEST_LEVEL", anyString("5")}}), "GPP_TEST_LEVEL"},
  };
  // The reference is not const because runTest may write to the values passed to it.
  for (auto& c : cases) {
    try {
      gpp->runTest(1, c.values);
      ADD_FAILURE() << c.what << " accepted";
    } catch (const CF::UnknownProperties& e) {
      ASSERT_EQ(e.invalidProperties.length(), 1u) << c.what;
      EXPECT_STREQ(e.invalidProperties[0].id.in(), c.invalidId) << c.what;
    }
  }
  CF::Properties none;
  // Test 1 refuses the same empty list with UnknownProperties, so this exception speaks of the
  // test number and not of the inputs.
  EXPECT_THROW(gpp->runTest(52428, none), CF::TestableObject::UnknownTest);
}

TEST_F(DeviceNodeTest, PortsConnectOnceAndDisconnectOnce) {
  CF::Device_var gpp = device(*exec_, "GPP");
  CORBA::Object_var provides = gpp->getPort("GPP_CONTROL_PORT");
  EXPECT_FALSE(CORBA::is_nil(provides));
  CORBA::Object_var uses = gpp->getPort("GPP_STATUS_PORT");
  // Asserted, since narrowing an object of another type would give nil and the calls below need a
  // real port.
  ASSERT_TRUE(uses->_is_a("IDL:CF/Port:1.0"));
  EXPECT_THROW(gpp->getPort("KIVO_INVALID_PORT"), CF::PortSupplier::UnknownPort);

  CF::Port_var port = CF::Port::_narrow(uses);
  // The connection id is the key: "c1" is occupied until it is disconnected, and a second
  // disconnect no longer finds it. The nil object is offered under the unused id "c2", so the id
  // cannot be what is refused.
  port->connectPort(provides, "c1");
  EXPECT_THROW(port->connectPort(provides, "c1"), CF::Port::OccupiedPort);
  EXPECT_THROW(port->connectPort(CORBA::Object::_nil(), "c2"), CF::Port::InvalidPort);
  port->disconnectPort("c1");
  EXPECT_THROW(port->disconnectPort("c1"), CF::Port::InvalidPort);
}

TEST_F(DeviceNodeTest, ShutdownReleasesTheDevicesAndLeavesTheDomain) {
  CF::DeviceManager_var basic = basic_->reference();
  // Fetched before the shutdown, because device() asks the manager for its list and the manager is
  // gone afterwards.
  CF::Device_var antenna = device(*basic_, "Antenna");
  takeStateChanges();
  basic->shutdown();
  CF::DomainManager::DeviceManagerSequence_var managers = domainRef_->deviceManagers();
  EXPECT_EQ(managers->length(), 1u);
  // The client still holds both references; it is the objects behind them that no longer exist.
  EXPECT_THROW(basic->label(), CORBA::OBJECT_NOT_EXIST);
  EXPECT_THROW(antenna->label(), CORBA::OBJECT_NOT_EXIST);
  EXPECT_FALSE(fileManagerRef_->exists("/SimRadio/BasicDevMgr/dev/BasicDevMgr.dcd.xml"));
}

TEST_F(DeviceNodeTest, ReleasedMemberLeavesItsAggregateAndItsManager) {
  CF::Device_var chassis = device(*exec_, "Chassis");
  CF::Device_var gpp = device(*exec_, "GPP");
  takeStateChanges();
  gpp->releaseObject();
  // Releasing goes through the same two steps as locking, announced before the object disappears.
  EXPECT_EQ(transitions(takeStateChanges(), kGppId),
            (std::vector<Transition>{{StandardEvent::UNLOCKED, StandardEvent::SHUTTING_DOWN},
                                     {StandardEvent::SHUTTING_DOWN, StandardEvent::LOCKED}}));
  CF::AggregateDevice_var aggregate = CF::AggregateDevice::_narrow(chassis);
  CF::DeviceSequence_var members = aggregate->devices();
  EXPECT_EQ(members->length(), 0u);
  CF::DeviceManager_var exec = exec_->reference();
  CF::DeviceSequence_var registered = exec->registeredDevices();
  EXPECT_EQ(registered->length(), 1u);
  EXPECT_THROW(gpp->label(), CORBA::OBJECT_NOT_EXIST);
}

TEST_F(DeviceNodeTest, NilRegistrationsAreRefusedAndLogged) {
  CF::DeviceManager_var exec = exec_->reference();
  const auto before = log_->nextId();
  EXPECT_THROW(exec->registerDevice(CF::Device::_nil()), CF::InvalidObjectReference);
  EXPECT_THROW(exec->unregisterDevice(CF::Device::_nil()), CF::InvalidObjectReference);
  EXPECT_THROW(exec->registerService(CORBA::Object::_nil(), "x"), CF::InvalidObjectReference);
  // Exactly one log record for each of the three refusals. The unknown port is asked for after
  // this count, so the test says nothing about logging it.
  EXPECT_EQ(log_->nextId(), before + 3);
  EXPECT_THROW(exec->getPort("KIVO_INVALID_PORT"), CF::PortSupplier::UnknownPort);
}

// A file of the station's kind: loaded from a file system, executed by name.
class DeviceExecuteTest : public DeviceDomain {
 protected:
  void SetUp() override {
    // The link is made before the base class starts the nodes, which are given the programs
    // directory. The path is usable this early because state_ is set up with the fixture object.
    installTestProgram(kWaiterProgram);
    DeviceDomain::SetUp();
    source_ = sca::activate(devicePoa(),
                            new FileSystem_i(devicePoa(), state_.path() + "/station", 1 << 20));
    sourceRef_ = source_.reference<CF::FileSystem>();
    sourceRef_->mkdir("/target");
    // The file is no binary but the marker followed by a program's name. The next one has no
    // marker: it can be loaded too, and fails only when executed.
    put("/target/Waiter", std::string(ExecutableDevice_i::kMarker) + kWaiterProgram + "\n");
    put("/target/InvalidExecutable", "plain data\n");
    // device() hands over a reference of its own and _narrow returns another, so the temporary
    // _var is there to release the first.
    gpp_ = CF::ExecutableDevice::_narrow(CF::Device_var(device(*exec_, "GPP")));
  }
  void TearDown() override {
    source_.deactivate();
    DeviceDomain::TearDown();
  }
  void put(const char* name, const std::string& content) { putFile(sourceRef_, name, content); }
  // Signal 0 delivers nothing and only reports whether the process can be signalled. That includes
  // a zombie, so a killed child counts as alive until it has been waited for.
  static bool alive(pid_t pid) { return ::kill(pid, 0) == 0; }

  sca::ActiveServant<FileSystem_i> source_;
  CF::FileSystem_var sourceRef_;
  CF::ExecutableDevice_var gpp_;
};

TEST_F(DeviceExecuteTest, LoadExecuteTerminateUnloadOfAProgramOfTheRadio) {
  CF::Properties options = props({{"PRIORITY", ulong(70)}, {"STACK_SIZE", ulong(250000)}});
  CF::Properties parameters = props({{"LAE_NAME_BINDING", anyString("LaE_host")}});
  gpp_->load(sourceRef_, "/target/Waiter", CF::LoadableDevice::EXECUTABLE);
  // A loaded file is known by the name it was loaded by, and by no other.
  EXPECT_THROW(gpp_->execute("Waiter", options, parameters), CF::InvalidFileName);
  const CF::ExecutableDevice::ProcessID_Type pid =
      gpp_->execute("/target/Waiter", options, parameters);
  // Asserted because kill() takes 0 and negative numbers for groups of processes, which would make
  // alive() meaningless.
  ASSERT_GT(pid, 0);
  EXPECT_TRUE(alive(pid));
  gpp_->terminate(pid);
  // Holds only if the process has been reaped by the time terminate returns.
  EXPECT_FALSE(alive(pid));
  EXPECT_THROW(gpp_->terminate(pid), CF::ExecutableDevice::InvalidProcess);

  // Loads are counted: this is the second one, so two unloads succeed and the third finds nothing.
  // The refused unload of "Waiter" takes nothing off the count.
  gpp_->load(sourceRef_, "/target/Waiter", CF::LoadableDevice::EXECUTABLE);
  EXPECT_THROW(gpp_->unload("Waiter"), CF::InvalidFileName);
  gpp_->unload("/target/Waiter");
  gpp_->unload("/target/Waiter");
  EXPECT_THROW(gpp_->unload("/target/Waiter"), CF::InvalidFileName);
  EXPECT_THROW(gpp_->execute("/target/Waiter", options, parameters), CF::InvalidFileName);
}

TEST_F(DeviceExecuteTest, RefusalsCarryWhatWasWrong) {
  // Loading does not look into the file; that it cannot be run shows only in execute, as
  // CF_ENOEXEC.
  gpp_->load(sourceRef_, "/target/InvalidExecutable", CF::LoadableDevice::EXECUTABLE);
  try {
    gpp_->execute("/target/InvalidExecutable", CF::Properties(), CF::Properties());
    FAIL() << "data was executed";
  } catch (const CF::ExecutableDevice::ExecuteFail& e) {
    EXPECT_EQ(e.errorNumber, CF::CF_ENOEXEC);
  }
  gpp_->load(sourceRef_, "/target/Waiter", CF::LoadableDevice::EXECUTABLE);
  EXPECT_THROW(gpp_->execute("/target/Waiter", props({{"KIVO_INVALID_STACK_SIZE_ID", ulong(0)}}),
                             CF::Properties()),
               CF::ExecutableDevice::InvalidOptions);
  try {
    gpp_->execute("/target/Waiter", CF::Properties(),
                  props({{"KIVO_INVALID_PARAMETER", ulong(0xF0000000)}}));
    FAIL() << "a parameter that is not a string was accepted";
  } catch (const CF::ExecutableDevice::InvalidParameters& e) {
    // The exception returns the offending parameter with its value unchanged, so the caller can
    // see which one was refused.
    ASSERT_EQ(e.invalidParms.length(), 1u);
    CORBA::ULong value = 0;
    EXPECT_TRUE(e.invalidParms[0].value >>= value);
    EXPECT_EQ(value, 0xF0000000u);
  }
  EXPECT_THROW(gpp_->execute("KivoDeviceTestInvalidFileName", CF::Properties(), CF::Properties()),
               CF::InvalidFileName);
  // As a signed 32-bit number this is -559038737, which is no process the device has started.
  EXPECT_THROW(gpp_->terminate(static_cast<CF::ExecutableDevice::ProcessID_Type>(0xDEADBEEF)),
               CF::ExecutableDevice::InvalidProcess);
  EXPECT_THROW(gpp_->load(sourceRef_, "/target/Missing", CF::LoadableDevice::EXECUTABLE),
               CF::InvalidFileName);
  EXPECT_THROW(gpp_->load(sourceRef_, "/target/Waiter", CF::LoadableDevice::SHARED_LIBRARY),
               CF::LoadableDevice::InvalidLoadKind);

  // An unlocked device would refuse the kind, the name and the process id below for reasons of
  // their own, so InvalidState shows that the state is checked first.
  gpp_->adminState(CF::Device::LOCKED);
  EXPECT_THROW(gpp_->load(sourceRef_, "/target/Waiter", CF::LoadableDevice::KERNEL_MODULE),
               CF::Device::InvalidState);
  EXPECT_THROW(gpp_->unload("NeverLoaded"), CF::Device::InvalidState);
  EXPECT_THROW(gpp_->execute("/target/Waiter", CF::Properties(), CF::Properties()),
               CF::Device::InvalidState);
  EXPECT_THROW(gpp_->terminate(1), CF::Device::InvalidState);

  gpp_->adminState(CF::Device::UNLOCKED);
  // With this fault an unload without a matching load passes silently, where the same device would
  // otherwise answer InvalidFileName.
  Faults::set(fault::kDeviceUnloadBeyondLoads, true);
  EXPECT_NO_THROW(gpp_->unload("NeverLoaded"));
}

}  // namespace
}  // namespace simradio::test
