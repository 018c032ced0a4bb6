// A busy radio, compliant all the same: its Antenna writes to the domain's log about every half
// second, at the levels the station searches for and under its own id and name only; its FPGA
// starts LOCKED, and its holdings take that as the FPGA's start; its ResourceWaveform's SAD sets
// the controller's RW_ULONG to 20, not its PRF's 10, and the waveform answers 20.
#include <chrono>
#include <set>
#include <thread>

#include "RadioTestSupport.h"

namespace radiotest {
namespace {

class RadioBusyTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    clientOrb();
    simradio::RadioLauncher::Options options;
    options.busy = true;
    radio_ = new simradio::RadioLauncher(options);
  }
  static void TearDownTestSuite() {
    delete radio_;
    radio_ = nullptr;
  }

  static CORBA::Object_ptr resolve(const std::string& second) {
    CORBA::Object_var object = clientOrb()->string_to_object(radio_->namingAddress().c_str());
    CosNaming::NamingContext_var root = CosNaming::NamingContext::_narrow(object);
    return root->resolve(nameOf(radio_->domain(), second));
  }
  static CF::DomainManager_ptr domainManager() {
    CORBA::Object_var object = resolve("DomainManager");
    return CF::DomainManager::_narrow(object);
  }
  static CF::Device_ptr device(const std::string& label) {
    CF::DomainManager_var dm = domainManager();
    CF::DomainManager::DeviceManagerSequence_var managers = dm->deviceManagers();
    for (CORBA::ULong i = 0; i < managers->length(); ++i) {
      CF::DeviceSequence_var devices = managers[i]->registeredDevices();
      for (CORBA::ULong j = 0; j < devices->length(); ++j)
        if (label == CORBA::String_var(devices[j]->label()).in())
          return CF::Device::_duplicate(devices[j]);
    }
    return CF::Device::_nil();
  }

  static simradio::RadioLauncher* radio_;
};

simradio::RadioLauncher* RadioBusyTest::radio_ = nullptr;

TEST_F(RadioBusyTest, ItsAntennaWritesToTheLogUnderItsOwnNameOnly) {
  CORBA::Object_var object = resolve("Log");
  CosLwLog::Log_var log = CosLwLog::Log::_narrow(object);
  const CosLwLog::LogTime future = {0x7FFFFFFF, 0};
  const CosLwLog::RecordId mark = log->get_record_id_from_time(future);
  // Only the log is called meanwhile: every record since the mark is the other producer's.
  std::set<CORBA::UShort> levels;
  std::vector<CosLwLog::ProducerLogRecord> records;
  for (int wait = 0; wait < 100 && !(levels.count(CosLwLog::FAILURE_ALARM) &&
                                     levels.count(CosLwLog::ADMINISTRATIVE_EVENT));
       ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    CORBA::ULong howMany = 100;
    CosLwLog::RecordId from = mark;
    CosLwLog::LogRecordSequence_var got = log->retrieve_records(from, howMany);
    records.clear();
    for (CORBA::ULong i = 0; i < got->length(); ++i) {
      records.push_back(got[i].info);
      levels.insert(got[i].info.level);
    }
  }
  EXPECT_TRUE(levels.count(CosLwLog::FAILURE_ALARM));
  EXPECT_TRUE(levels.count(CosLwLog::ADMINISTRATIVE_EVENT));
  for (const auto& record : records) {
    EXPECT_STREQ("DCE:7c3e1a52-1d0b-4f6e-8a21-5b9d0c4e2101", record.producerId.in());
    EXPECT_STREQ("Antenna", record.producerName.in());
  }
}

TEST_F(RadioBusyTest, ItsFpgaStartsLockedAndALeftUnlockedOneIsHeld) {
  const std::vector<std::string> atStart = radio_->holdings();
  CF::Device_var fpga = device("FPGA");
  ASSERT_FALSE(CORBA::is_nil(fpga));
  EXPECT_EQ(CF::Device::LOCKED, fpga->adminState());
  EXPECT_EQ(CF::Device::UNLOCKED, CF::Device_var(device("GPP"))->adminState());

  fpga->adminState(CF::Device::UNLOCKED);
  std::vector<std::string> held = radio_->holdings();
  EXPECT_EQ(1, std::count(held.begin(), held.end(), "adminState=FPGA:UNLOCKED"));
  fpga->adminState(CF::Device::LOCKED);
  EXPECT_EQ(atStart, radio_->holdings());
  radio_->reset();
  EXPECT_EQ(CF::Device::LOCKED, CF::Device_var(device("FPGA"))->adminState());
}

TEST_F(RadioBusyTest, ItsWaveformsSadSetsAPropertyOtherThanItsPrfDefault) {
  ASSERT_EQ("ok", radio_->command("waveform"));
  CF::DomainManager_var dm = domainManager();
  CF::DomainManager::ApplicationSequence_var apps = dm->applications();
  ASSERT_EQ(1u, apps->length());
  CF::Properties asked;
  asked.length(1);
  asked[0].id = "RW_ULONG";
  apps[0]->query(asked);
  CORBA::ULong value = 0;
  ASSERT_TRUE(asked[0].value >>= value);
  EXPECT_EQ(20u, value);
}

}  // namespace
}  // namespace radiotest
