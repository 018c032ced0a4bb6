// Each fault breaks one behaviour of its own part of the radio and leaves the others as they were:
// with the fault switched on (and the radio's Core Framework restarted under it, for the faults
// that act at start), a short check of every other part still passes on the running radio.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <COS/CosEventChannelAdmin.hh>

#include "RadioStationSupport.h"
#include "common/FaultTable.h"

namespace radiotest {
namespace {

using simradio::FaultGroup;

const char* const kStationMount = "/station";
const char* const kSad = "/station/Target2_2_2/PseudoWaveform/XML/PseudoWaveform.sad.xml";
const char* const kSadId = "DCE:12345678-1000-1000-8000-00A0C9E780D8";
const char* const kGppMemory = "DCE:7c3e1a52-1d0b-4f6e-8a21-5b9d0c4e1200-0002";

// One part's check: "" when the part behaves, else what went wrong. A fault of another part
// whose own behaviour the check cannot help meeting is named in `meets`.
struct PartCheck {
  FaultGroup group;
  const char* what;
  std::function<std::string(class RadioFaultIsolationTest&)> run;
  std::vector<std::string> meets;
};

class RadioFaultIsolationTest : public RadioTest, public ::testing::WithParamInterface<FaultGroup> {
 public:
  CF::DomainManager_ptr dm() { return dm_.in(); }
  CF::FileManager_ptr files() { return files_.in(); }
  CF::FileSystem_ptr station() { return station_.reference(); }
  static CosLwLog::Log_ptr logReference() { return log(); }
  static CosNaming::NamingContext_ptr namingRoot() { return naming(); }
  static std::string domainName() { return radio().domain(); }
  static CORBA::Object_ptr resolveInDomain(const std::string& name) { return resolve(name); }

 protected:
  void SetUp() override {
    RadioTest::SetUp();
    dm_ = domainManager();
    files_ = dm_->fileMgr();
  }

  StationFiles station_;
  CF::DomainManager_var dm_;
  CF::FileManager_var files_;
};

// What a call raised, by name; a check's own failure text otherwise.
std::string failureOf(const std::function<std::string()>& check) {
  try {
    return check();
  } catch (const CORBA::Exception& e) {
    return std::string("raised ") + e._name();
  }
}

CF::OctetSequence octets(const std::string& text) {
  CF::OctetSequence data;
  data.length(static_cast<CORBA::ULong>(text.size()));
  for (CORBA::ULong i = 0; i < data.length(); ++i) data[i] = static_cast<CORBA::Octet>(text[i]);
  return data;
}

std::string filesWork(RadioFaultIsolationTest& t) {
  CF::File_var file = t.files()->create("/data/isolation");
  file->write(octets("abc"));
  file->setFilePointer(0);
  CF::OctetSequence_var data;
  file->read(data.out(), 3);
  file->close();
  const bool back = data->length() == 3 && data[2] == 'c';
  t.files()->remove("/data/isolation");
  if (!back) return "a file written through the FileManager does not read back";
  return t.files()->exists("/data/isolation") ? "a removed file still exists" : "";
}

std::string logWorks(RadioFaultIsolationTest&) {
  CosLwLog::Log_var log = RadioFaultIsolationTest::logReference();
  CosLwLog::LogTime future = {0x7FFFFFFF, 0};
  const CosLwLog::RecordId mark = log->get_record_id_from_time(future);
  CosLwLog::ProducerLogRecordSequence records;
  records.length(1);
  records[0].producerId = "Isolation";
  records[0].producerName = "Isolation";
  records[0].level = 8;
  records[0].logData = "isolation record";
  log->write_records(records);
  // write_records is oneway: the record lands a moment after the call returns.
  for (int attempt = 0; attempt < 500; ++attempt) {
    CosLwLog::RecordId from = mark;
    CORBA::ULong howMany = 1000;
    CosLwLog::LogRecordSequence_var read = log->retrieve_records(from, howMany);
    for (CORBA::ULong i = 0; i < read->length(); ++i)
      if (std::string(read[i].info.logData.in()) == "isolation record") return "";
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return "a record written is not read back";
}

std::string namingWorks(RadioFaultIsolationTest& t) {
  CosNaming::NamingContext_var root = RadioFaultIsolationTest::namingRoot();
  CosNaming::NamingContext_var context = root->bind_new_context(nameOf("IsolationContext"));
  context->bind(nameOf("DomainManager"), t.dm());
  CORBA::Object_var found = root->resolve(nameOf("IsolationContext", "DomainManager"));
  context->unbind(nameOf("DomainManager"));
  root->unbind(nameOf("IsolationContext"));
  context->destroy();
  return found->_is_equivalent(t.dm()) ? "" : "a bound name resolves to another object";
}

std::string domainWorks(RadioFaultIsolationTest& t) {
  DeviceManager manager("DCE:isolation-dm", "IsolationNode");
  t.dm()->registerDeviceManager(manager.ref());
  CF::DomainManager::DeviceManagerSequence_var managers = t.dm()->deviceManagers();
  bool listed = false;
  for (CORBA::ULong i = 0; i < managers->length(); ++i) {
    listed = listed || managers[i]->_is_equivalent(manager.ref());
    // Every registered manager's file system answers under its mount point.
    const std::string label = CORBA::String_var(managers[i]->label()).in();
    CF::FileSystem_var fileSys = managers[i]->fileSys();
    if (CORBA::is_nil(fileSys)) continue;
    const std::string mounted = "/" + RadioFaultIsolationTest::domainName() + "/" + label + "/*";
    CF::FileSystem::FileInformationSequence_var entries = t.files()->list(mounted.c_str());
    if (entries->length() == 0)
      return "the file system of " + label + " is not reachable at its mount point";
  }
  t.dm()->unregisterDeviceManager(manager.ref());
  return listed ? "" : "a registered device manager is not listed";
}

std::string eventsWork(RadioFaultIsolationTest& t) {
  Consumer consumer;
  t.dm()->registerWithEventChannel(consumer.ref(), "Isolation", "IDM_Channel");
  CORBA::Object_var object = RadioFaultIsolationTest::resolveInDomain("IDM_Channel");
  CosEventChannelAdmin::EventChannel_var channel =
      CosEventChannelAdmin::EventChannel::_narrow(object);
  CosEventChannelAdmin::SupplierAdmin_var admin = channel->for_suppliers();
  CosEventChannelAdmin::ProxyPushConsumer_var proxy = admin->obtain_push_consumer();
  proxy->connect_push_supplier(CosEventComm::PushSupplier::_nil());
  CORBA::Any marker;
  marker <<= CORBA::ULong(4711);
  proxy->push(marker);
  bool received = false;
  while (!received) {
    auto event = consumer->next();
    if (!event) break;
    CORBA::ULong value = 0;
    received = (*event >>= value) && value == 4711;
  }
  proxy->disconnect_push_consumer();
  t.dm()->unregisterFromEventChannel("Isolation", "IDM_Channel");
  return received ? "" : "an event pushed on IDM_Channel does not reach a registered consumer";
}

std::string devicesWork(RadioFaultIsolationTest& t) {
  CF::DeviceManager_var exec = registeredManager(t.dm(), "ExecDevMgr");
  CF::Device_var gpp = registeredDevice(exec, "GPP");
  if (CORBA::is_nil(gpp)) return "the GPP is not registered";
  const CF::Properties memory = props({{kGppMemory, any(CORBA::ULong(1024))}});
  if (!gpp->allocateCapacity(memory)) return "a capacity the GPP has is not granted";
  const bool busy = gpp->usageState() != CF::Device::IDLE;
  gpp->deallocateCapacity(memory);
  if (!busy) return "a device with capacity allocated is idle";
  return gpp->usageState() == CF::Device::IDLE ? "" : "a device given its capacity back is busy";
}

std::string applicationsWork(RadioFaultIsolationTest& t) {
  t.files()->mount(kStationMount, t.station());
  std::string failure = failureOf([&]() -> std::string {
    t.dm()->installApplication(kSad);
    CF::DomainManager::ApplicationFactorySequence_var factories = t.dm()->applicationFactories();
    if (factories->length() != 1) return "the installed application has no factory";
    CF::Application_var app =
        factories[0]->create("PseudoWaveform", CF::Properties(), CF::DeviceAssignmentSequence());
    app->start();
    app->stop();
    app->releaseObject();
    t.dm()->uninstallApplication(kSadId);
    return "";
  });
  t.files()->unmount(kStationMount);
  return failure;
}

const PartCheck kChecks[] = {
    {FaultGroup::Files, "files", filesWork, {}},
    // The log service is found by its name in the domain's naming context, resolved from the root.
    {FaultGroup::Log, "log", logWorks, {simradio::fault::kNamingCompoundResolveAnswersFirstContext}},
    {FaultGroup::Naming, "naming", namingWorks, {}},
    // The managers' file systems are reached through the FileManager, whose routing and root
    // listing these faults change.
    {FaultGroup::Domain,
     "domain",
     domainWorks,
     {simradio::fault::kForwardWithMountName, simradio::fault::kShortestPrefix,
      simradio::fault::kRootListEmpty}},
    // The consumer is registered through the DomainManager, whose refusals of an IDM_Channel
    // registration these faults are.
    {FaultGroup::Events,
     "events",
     eventsWork,
     {simradio::fault::kIdmRegistrationRefused, simradio::fault::kIdmRegistrationUnanswered,
      // The DomainManager is found by its name resolved from the root.
      simradio::fault::kNamingCompoundResolveAnswersFirstContext}},
    // The devices are reached through the domain's list of device managers.
    {FaultGroup::Devices,
     "devices",
     devicesWork,
     {simradio::fault::kDmDeviceManagersNotImplemented,
      simradio::fault::kDmDeviceManagersUnanswered,
      // The managers registered by the restart are listed a moment later.
      simradio::fault::kDmDeviceManagersListedLate}},
    // The pseudo waveform takes its capacity from the pseudo device, which is in the domain only
    // once its manager registered; its factory is found through the domain's attribute. Creating
    // it asks the devices for their states and connects to the pseudo device's port.
    {FaultGroup::Applications,
     "applications",
     applicationsWork,
     {simradio::fault::kPdmRegisterNothing, simradio::fault::kDmFactoriesNilMember,
      simradio::fault::kDmFactoriesListedTwice,
      simradio::fault::kDeviceStateReadsRefused, simradio::fault::kDevicePortNil,
      // A device whose states are out of range, or LOCKED from the start, takes no component.
      simradio::fault::kDeviceStatesOutOfRange, simradio::fault::kDevicesStartLocked,
      simradio::fault::kDevicesDisabled,
      // The waveform's own connection goes through the Resource's uses port.
      simradio::fault::kWfPortConnectRefused, simradio::fault::kWfPortGetPortNil,
      simradio::fault::kWfPortConnectInvObjRef, simradio::fault::kWfPortGetPortBadParam,
      simradio::fault::kWfPortGetPortGone,
      // The application passes stop on to its assembly controller, which this fault makes refuse.
      simradio::fault::kWfResourceStopError}},
};

TEST_P(RadioFaultIsolationTest, AFaultLeavesTheOtherPartsAsTheyWere) {
  for (const PartCheck& check : kChecks)
    ASSERT_EQ("", failureOf([&] { return check.run(*this); }))
        << "the compliant radio fails the " << check.what << " check";

  for (const simradio::FaultInfo& fault : simradio::kFaultTable) {
    if (fault.group != GetParam()) continue;
    SCOPED_TRACE(fault.name);
    radio().setFault(fault.name, true);
    EXPECT_EQ("ok", radio().command("restart")) << fault.name << " breaks the restart";
    for (const PartCheck& check : kChecks) {
      if (check.group == fault.group ||
          std::count(check.meets.begin(), check.meets.end(), std::string(fault.name)) != 0)
        continue;
      EXPECT_EQ("", failureOf([&] { return check.run(*this); }))
          << fault.name << " breaks the " << check.what << " check";
    }
    radio().reset();
  }
}

INSTANTIATE_TEST_SUITE_P(EachPart, RadioFaultIsolationTest,
                         ::testing::Values(FaultGroup::Files, FaultGroup::Log, FaultGroup::Naming,
                                           FaultGroup::Domain, FaultGroup::Events,
                                           FaultGroup::Devices, FaultGroup::Waveform,
                                           FaultGroup::Applications, FaultGroup::Pseudo),
                         [](const ::testing::TestParamInfo<FaultGroup>& info) {
                           return std::string(simradio::groupName(info.param));
                         });

}  // namespace
}  // namespace radiotest
