// The running radio's DomainManager refuses a device or a device manager whose profile is
// broken, reading it through the registering device manager's own file system: the station's
// broken device packages and its invalid DCD each raise CF::InvalidProfile with a FAILURE_ALARM
// record naming the file at fault, and the valid ones register.
#include <filesystem>
#include <functional>

#include "RadioTestSupport.h"
#include "StationRegistrationData.h"

namespace radiotest {
namespace {

namespace fs = std::filesystem;

// Offers the DomainManager devices and device managers that differ from ordinary ones in the
// profile they answer with. The paths in those profiles are looked up in the file system of the
// registering manager, which station_ provides, so a device needs a registered parent before its
// package can be read. A broken profile has to end in InvalidProfile and a failure alarm that
// names the culprit. At the end of both tests a fault turns the check off, and a profile refused
// before is then accepted.
const std::string& kProfileDir = StationRegistrationData::kProfileDir;

// A device whose softwareProfile is the string the test chose, either a bare path or a profile
// element. Everything else comes from PassiveDevice.
class ProfiledDevice : public PassiveDevice {
 public:
  ProfiledDevice(std::string id, std::string label, std::string profile)
      : PassiveDevice(std::move(id), std::move(label)), profile_(std::move(profile)) {}
  // The caller of a CORBA operation owns the returned string and frees it, so it gets a copy and
  // never the buffer of profile_.
  char* softwareProfile() override { return CORBA::string_dup(profile_.c_str()); }

 private:
  std::string profile_;
};
using Device = Active<ProfiledDevice, CF::Device>;

// Joins a profile of the test's choice with a file system that is passed on to the base class,
// since the profile can be read only through that file system.
class ProfiledManager : public FakeDeviceManager {
 public:
  ProfiledManager(std::string id, std::string label, CF::FileSystem_ptr fileSys,
                  std::string profile)
      : FakeDeviceManager(std::move(id), std::move(label), fileSys), profile_(std::move(profile)) {}
  char* deviceConfigurationProfile() override { return CORBA::string_dup(profile_.c_str()); }

 private:
  std::string profile_;
};
using Manager = Active<ProfiledManager, CF::DeviceManager>;

// The station's file system: a copy of its test data, served by the test as the station does.
class DomainProfileCheckTest : public RadioTest {
 protected:
  void SetUp() override {
    RadioTest::SetUp();
    dm_ = domainManager();
    PortableServer::POA_var poa = clientPoa();
    station_ = std::make_unique<StationRegistrationData>(poa, "simprof-");
  }
  void TearDown() override { station_.reset(); }

  // Fetches the list anew on every call, so the answer reflects the registration attempt just
  // made.
  bool listed(const std::string& managerId) {
    CF::DomainManager::DeviceManagerSequence_var managers = dm_->deviceManagers();
    for (CORBA::ULong i = 0; i < managers->length(); ++i)
      if (managerId == CORBA::String_var(managers[i]->identifier()).in()) return true;
    return false;
  }

  CF::DomainManager_var dm_;
  std::unique_ptr<StationRegistrationData> station_;
};

TEST_F(DomainProfileCheckTest, BrokenDevicePackagesAreRefusedWithTheFileAtFault) {
  // The parent's own profile is left empty and does not stop its registration; only the packages
  // of the devices below are under test.
  Manager parent("DCE:simprof-parent", "ProfileParent", station_->fileSystem(), "");
  dm_->registerDeviceManager(parent.ref());

  // The kind forms the name of the SPD and the device's label, while fileAtFault is what the
  // record has to mention. These can differ: kind SCD registers kivoInvalidDeviceSCD.spd.xml, but
  // the record must name kivoInvalidDeviceSCD.scd.xml. The rows SPDProfile and SPDNoAlloc look for
  // a word of the complaint in place of a file name.
  const struct Case {
    const char* kind;
    const char* fileAtFault;
  } cases[] = {
      {"SPD", "kivoInvalidDeviceSPD.spd.xml"},
      {"SCD", "kivoInvalidDeviceSCD.scd.xml"},
      {"PRF", "kivoInvalidDevicePRF.prf.xml"},
      {"DTD", "kivoInvalidDeviceDTD.dtd"},
      {"SPDProfile", "kivoUndeclaredElement"},
      {"SCDProfile", "kivoInvalidDeviceSCDProfile.scd.xml"},
      {"PRFProfile", "kivoInvalidDevicePRFProfile.prf.xml"},
      {"SPDNoAlloc", "allocation"},
      {"CODE", "kivoInvalidDeviceCODE.exe"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    const std::string spd = kProfileDir + "kivoInvalidDevice" + c.kind + ".spd.xml";
    // The identifier is the same in all rows; the label and path follow the kind, so CODE gives
    // InvalidCODETestDevice.
    Device device("DCE:12345678-22FA-1000-8000-00A0C9E780D8:1",
                  std::string("Invalid") + c.kind + "TestDevice", spd);
    const CosLwLog::RecordId mark = nextRecordId();
    EXPECT_EQ("InvalidProfile",
              exceptionRaisedBy([&] { dm_->registerDevice(device.ref(), parent.ref()); }));
    EXPECT_TRUE(domainRecord(mark, kFailureAlarm, {"register", "Device", c.fileAtFault}));
  }

  // Both forms of softwareProfile name the package: a path, and a profile element.
  for (const std::string& profile :
       {kProfileDir + "kivoValidDevice.spd.xml",
        "<profile filename=\"" + kProfileDir + "kivoValidDevice.spd.xml\" type=\"SPD\"/>"}) {
    SCOPED_TRACE(profile);
    Device valid("DCE:simprof-valid-device", "ValidTestDevice", profile);
    EXPECT_EQ("", exceptionRaisedBy([&] { dm_->registerDevice(valid.ref(), parent.ref()); }));
    // Unregistering frees the identifier, which the second form of the profile uses again.
    EXPECT_EQ("", exceptionRaisedBy([&] { dm_->unregisterDevice(valid.ref()); }));
  }

  // The table above saw this very package refused under the kind SPDNoAlloc. With the fault on it
  // registers without an exception.
  radio().setFault(simradio::fault::kDeviceProfileUnchecked, true);
  Device unchecked("DCE:simprof-unchecked", "Unchecked",
                   kProfileDir + "kivoInvalidDeviceSPDNoAlloc.spd.xml");
  EXPECT_EQ("", exceptionRaisedBy([&] { dm_->registerDevice(unchecked.ref(), parent.ref()); }));
}

TEST_F(DomainProfileCheckTest, ADeviceManagerWithABrokenDcdIsNotRegistered) {
  // One DCD exists and is invalid, the other is not in the file system at all. Both have to give
  // the same exception and a record with the name of the file.
  const struct Case {
    const char* what;
    std::string dcd;
    const char* fileAtFault;
  } cases[] = {
      {"invalid DCD", kProfileDir + "kivoInvalidProfileDeviceManager.dcd.xml",
       "kivoInvalidProfileDeviceManager"},
      {"missing DCD", kProfileDir + "kivoMissingDeviceManager.dcd.xml", "kivoMissingDeviceManager"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Manager manager("DCE:simprof-invalid-dm", "InvalidProfileDeviceManager", station_->fileSystem(),
                    "<profile filename=\"" + c.dcd + "\" type=\"DCD\"/>");
    const CosLwLog::RecordId mark = nextRecordId();
    EXPECT_EQ("InvalidProfile",
              exceptionRaisedBy([&] { dm_->registerDeviceManager(manager.ref()); }));
    EXPECT_TRUE(domainRecord(mark, kFailureAlarm,
                             {"register", "DeviceManager|Device Manager", c.fileAtFault}));
    // The refusal must leave no entry, which also keeps the identifier free for the second row.
    EXPECT_FALSE(listed("DCE:simprof-invalid-dm"));
  }

  // The invalid DCD from the first row, this time given as a bare path, now leads to a listed
  // manager.
  radio().setFault(simradio::fault::kDeviceManagerProfileUnchecked, true);
  Manager unchecked("DCE:simprof-unchecked-dm", "UncheckedDeviceManager", station_->fileSystem(),
                    kProfileDir + "kivoInvalidProfileDeviceManager.dcd.xml");
  EXPECT_EQ("", exceptionRaisedBy([&] { dm_->registerDeviceManager(unchecked.ref()); }));
  EXPECT_TRUE(listed("DCE:simprof-unchecked-dm"));
}

}  // namespace
}  // namespace radiotest
