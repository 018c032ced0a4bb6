// Load kinds sent over IIOP to the radio's loadable devices: a kind of LoadType the device does not
// support is its own InvalidLoadKind (with the kind it read in its log); one outside LoadType its
// ORB refuses with MARSHAL before the device sees it, as any radio's ORB does.
#include "RadioStationSupport.h"
#include "RadioTestSupport.h"

namespace radiotest {
namespace {

class DeviceLoadKindTest : public RadioTest {};

std::string raised(CF::LoadableDevice_ptr device, CF::FileSystem_ptr fs, const char* file,
                   CORBA::ULong kind) {
  try {
    // The client side marshals the enum as the unsigned long it is on the wire, unchecked.
    device->load(fs, file, static_cast<CF::LoadableDevice::LoadType>(kind));
    return "";
  } catch (const CORBA::Exception& e) {
    return e._name();
  }
}

TEST_F(DeviceLoadKindTest, AnUnsupportedKindIsTheDevicesRefusalAndOneOutsideLoadTypeTheOrbs) {
  CF::DomainManager_var dm = domainManager();
  CF::DeviceManager_var exec = registeredManager(dm, "ExecDevMgr");
  ASSERT_FALSE(CORBA::is_nil(exec));
  CF::Device_var gpp = registeredDevice(exec, "GPP");
  CF::LoadableDevice_var device = CF::LoadableDevice::_narrow(gpp);
  ASSERT_FALSE(CORBA::is_nil(device));
  CF::FileSystem_var fs = dataFileSystem();

  const struct Case {
    CORBA::ULong kind;
    const char* expected;
  } cases[] = {
      {100, "MARSHAL"},
      {CF::LoadableDevice::EXECUTABLE + 1, "MARSHAL"},
      {0xFFFFFFFFu, "MARSHAL"},
      {CF::LoadableDevice::KERNEL_MODULE, "InvalidLoadKind"},
      {CF::LoadableDevice::SHARED_LIBRARY, "InvalidLoadKind"},
      // A supported kind gets past the kind check to the file name.
      {CF::LoadableDevice::EXECUTABLE, "InvalidFileName"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    const CosLwLog::RecordId mark = nextRecordId();
    EXPECT_EQ(c.expected, raised(device, fs, "not/absolute", c.kind));
    if (std::string(c.expected) != "InvalidLoadKind") continue;
    const std::string logged = "load kind " + std::to_string(c.kind) + " ";
    bool found = false;
    for (const auto& record : recordsSince(mark))
      found = found || containsIgnoringCase(record.logData.in(), logged);
    EXPECT_TRUE(found) << "the device read the kind as sent";
  }
}

}  // namespace
}  // namespace radiotest
