// registerDevice of a nil device raises InvalidObjectReference, logged as a FAILURE_ALARM.
#include "DeviceManager/DeviceMgrInvalidObjectReference.h"
#include "TestRegistrar.h"

namespace {

// Supplies the shared nil-object test with its registerDevice settings; the class below adds only
// a constructor that passes them to the base.
const TestDeviceMgrInvalidObjectReference::Member kMember = {
    "DeviceManager registerDevice InvalidObjectReference",
    "TestDeviceMgrRegisterDeviceInvalidObj",
    TestDeviceMgrInvalidObjectReference::Member::kRegisterDevice,
    "OE0488",
    "OE0487",
    {"register", "device"},
    "Call registerDevice() with a nil CORBA object.",
    true,
};

class TestDeviceMgrRegisterDeviceInvalidObj : public TestDeviceMgrInvalidObjectReference {
 public:
  TestDeviceMgrRegisterDeviceInvalidObj() : TestDeviceMgrInvalidObjectReference(kMember) {}
};

// Objects at namespace scope in one file are initialised in order of definition, so kMember must
// stay above this line, which reads its testName.
const TestRegistrar<TestDeviceMgrRegisterDeviceInvalidObj> reg(kMember.testName,
                                                               {"OE0487", "OE0488"});

}  // namespace
