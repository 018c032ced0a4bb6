#pragma once
// What the tests that drive the running simradio over IIOP share: one radio per
// test program (reset before every test), a client ORB on loopback that also
// serves the test's own objects (device managers, devices, event consumers)
// for the radio to call back, and readers of the radio's log.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <COS/CosEventComm.hh>
#include <omniORB4/Naming.hh>

#include "CF.hh"
#include "CosLwLog.hh"
#include "EventRecorder.h"
#include "LoopbackOrb.h"
#include "ServantLifetime.h"
#include "StandardEvent.hh"
#include "common/FaultTable.h"
#include "common/ResourceOperations.h"
#include "launcher/RadioLauncher.h"

namespace radiotest {

// The name of the CORBA exception a call raised, "" when it returned.
inline std::string exceptionRaisedBy(const std::function<void()>& call) {
  try {
    call();
    return "";
  } catch (const CORBA::Exception& e) {
    return e._name();
  }
}

inline CORBA::ORB_ptr clientOrb() { return LoopbackOrb::instance().orb(); }

inline PortableServer::POA_ptr clientPoa() {
  return PortableServer::POA::_duplicate(LoopbackOrb::instance().rootPoa());
}

inline CosNaming::Name nameOf(const std::string& first, const std::string& second = std::string()) {
  CosNaming::Name name;
  name.length(second.empty() ? 1 : 2);
  name[0].id = CORBA::string_dup(first.c_str());
  if (!second.empty()) name[1].id = CORBA::string_dup(second.c_str());
  return name;
}

// A servant of the test, active in the client's root POA until deactivated, and kept whole for the
// holder's lifetime: a test still reads what it recorded after its object has gone.
template <class Servant, class Interface>
class Active {
 public:
  template <class... Args>
  explicit Active(Args&&... args)
      : servant_(sca::activate(PortableServer::POA_var(clientPoa()).in(),
                               new Servant(std::forward<Args>(args)...))),
        reference_(servant_.template reference<Interface>()) {
    servant_.keep();
  }
  void deactivate() { servant_.deactivate(); }
  typename Interface::_ptr_type ref() const { return reference_.in(); }
  Servant& operator*() const { return *servant_.get(); }
  Servant* operator->() const { return servant_.get(); }

 private:
  sca::ActiveServant<Servant> servant_;
  typename Interface::_var_type reference_;
};

using Consumer = Active<EventRecorder, CosEventComm::PushConsumer>;

// The parts of a device manager and a device that the DomainManager reads.
class FakeDeviceManager : public POA_CF::DeviceManager {
 public:
  FakeDeviceManager(std::string identifier, std::string label,
                    CF::FileSystem_ptr fileSys = CF::FileSystem::_nil())
      : identifier_(std::move(identifier)),
        label_(std::move(label)),
        fileSys_(CF::FileSystem::_duplicate(fileSys)) {}
  void configure(const CF::Properties&) override {}
  void query(CF::Properties&) override {}
  CORBA::Object_ptr getPort(const char*) override { throw CF::PortSupplier::UnknownPort(); }
  char* deviceConfigurationProfile() override { return CORBA::string_dup(""); }
  CF::FileSystem_ptr fileSys() override { return CF::FileSystem::_duplicate(fileSys_); }
  char* identifier() override { return CORBA::string_dup(identifier_.c_str()); }
  char* label() override { return CORBA::string_dup(label_.c_str()); }
  CF::DeviceSequence* registeredDevices() override { return new CF::DeviceSequence; }
  CF::DeviceManager::ServiceSequence* registeredServices() override {
    return new CF::DeviceManager::ServiceSequence;
  }
  void registerDevice(CF::Device_ptr) override {}
  void unregisterDevice(CF::Device_ptr) override {}
  void shutdown() override {}
  void registerService(CORBA::Object_ptr, const char*) override {}
  void unregisterService(CORBA::Object_ptr, const char*) override {}
  char* getComponentImplementationId(const char*) override { return CORBA::string_dup(""); }

 private:
  std::string identifier_, label_;
  CF::FileSystem_var fileSys_;
};
using DeviceManager = Active<FakeDeviceManager, CF::DeviceManager>;

// A device that only answers what the DomainManager reads of it: idle, unlocked and enabled, and
// granting every capacity.
class PassiveDevice : public POA_CF::Device, public simradio::ResourceOperations {
 public:
  PassiveDevice(std::string identifier, std::string label)
      : ResourceOperations(std::move(identifier)), label_(std::move(label)) {}
  void configure(const CF::Properties&) override {}
  void query(CF::Properties&) override {}
  void releaseObject() override {}
  CF::Device::UsageType usageState() override { return CF::Device::IDLE; }
  CF::Device::AdminType adminState() override { return CF::Device::UNLOCKED; }
  void adminState(CF::Device::AdminType) override {}
  CF::Device::OperationalType operationalState() override { return CF::Device::ENABLED; }
  char* softwareProfile() override { return CORBA::string_dup(""); }
  char* label() override { return CORBA::string_dup(label_.c_str()); }
  CF::AggregateDevice_ptr compositeDevice() override { return CF::AggregateDevice::_nil(); }
  CORBA::Boolean allocateCapacity(const CF::Properties&) override { return true; }
  void deallocateCapacity(const CF::Properties&) override {}

 private:
  std::string label_;
};
using Device = Active<PassiveDevice, CF::Device>;

inline bool containsIgnoringCase(const std::string& text, const std::string& word) {
  auto lower = [](std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
  };
  return lower(text).find(lower(word)) != std::string::npos;
}

// One radio for the whole test program, back to its start state before every test.
class RadioTest : public ::testing::Test {
 public:
  static constexpr uint16_t kFailureAlarm = 2;
  static constexpr uint16_t kAdministrativeEvent = 8;

  static void TearDownTestSuite() {
    delete radio_;
    radio_ = nullptr;
  }

 protected:
  // Started by the first test rather than in SetUpTestSuite: a radio that cannot
  // start then fails that test instead of silently skipping the suite.
  void SetUp() override {
    clientOrb();
    if (!radio_) radio_ = new simradio::RadioLauncher();
    radio().reset();
  }

  static simradio::RadioLauncher& radio() { return *radio_; }

  static CosNaming::NamingContext_ptr naming() {
    CORBA::Object_var object = clientOrb()->string_to_object(radio().namingAddress().c_str());
    return CosNaming::NamingContext::_narrow(object);
  }
  static CORBA::Object_ptr resolve(const std::string& second) {
    CosNaming::NamingContext_var root = naming();
    return root->resolve(nameOf(radio().domain(), second));
  }
  static CF::DomainManager_ptr domainManager() {
    CORBA::Object_var object = resolve("DomainManager");
    return CF::DomainManager::_narrow(object);
  }
  static CosLwLog::Log_ptr log() {
    CORBA::Object_var object = resolve("Log");
    return CosLwLog::Log::_narrow(object);
  }

  static CosLwLog::RecordId nextRecordId() {
    CosLwLog::Log_var l = log();
    CosLwLog::LogTime future = {0x7FFFFFFF, 0};
    return l->get_record_id_from_time(future);
  }
  static std::vector<CosLwLog::ProducerLogRecord> recordsSince(CosLwLog::RecordId mark) {
    CosLwLog::Log_var l = log();
    CORBA::ULong howMany = 1000;
    CosLwLog::LogRecordSequence_var records = l->retrieve_records(mark, howMany);
    std::vector<CosLwLog::ProducerLogRecord> result;
    for (CORBA::ULong i = 0; i < records->length(); ++i) result.push_back(records[i].info);
    return result;
  }
  // A record of the DomainManager at that level whose data holds every word
  // ("a|b": either), as the station's log checks read them.
  static bool domainRecord(CosLwLog::RecordId mark, uint16_t level,
                           const std::vector<std::string>& words) {
    CF::DomainManager_var dm = domainManager();
    CORBA::String_var id = dm->identifier();
    for (const auto& record : recordsSince(mark)) {
      if (record.level != level || std::string(record.producerId.in()) != id.in()) continue;
      if (std::string(record.producerName.in()).empty()) continue;
      bool all = true;
      for (const auto& word : words) {
        bool any = false;
        std::string rest = word;
        for (size_t bar; !any;) {
          bar = rest.find('|');
          any = containsIgnoringCase(record.logData.in(), rest.substr(0, bar));
          if (bar == std::string::npos) break;
          rest.erase(0, bar + 1);
        }
        all = all && any;
      }
      if (all) return true;
    }
    return false;
  }

  static CF::FileSystem_ptr dataFileSystem() {
    CF::DomainManager_var dm = domainManager();
    CF::FileManager_var fm = dm->fileMgr();
    CF::FileManager::MountSequence_var mounts = fm->getMounts();
    for (CORBA::ULong i = 0; i < mounts->length(); ++i)
      if (std::string(mounts[i].mountPoint.in()) == "/data")
        return CF::FileSystem::_duplicate(mounts[i].fs);
    return CF::FileSystem::_nil();
  }

 private:
  static inline simradio::RadioLauncher* radio_ = nullptr;
};

}  // namespace radiotest
