// unregisterDevice of a nil device and of a device the device manager never registered raises
// InvalidObjectReference, each refusal logged as a FAILURE_ALARM.
#include "DeviceManager/DeviceMgrInvalidObjectReference.h"
#include "TestRegistrar.h"

namespace {

const TestDeviceMgrInvalidObjectReference::Member kMember = {
    "DeviceManager unregisterDevice InvalidObjectReference",
    "TestDeviceMgrUnregisterDeviceInvalidObj",
    TestDeviceMgrInvalidObjectReference::Member::kUnregisterDevice,
    "OE0492",
    "OE0491",
    {"unregister", "device"},
    "Call unregisterDevice() with a nil CORBA object.",
    true,
};

class TestDeviceMgrUnregisterDeviceInvalidObj : public TestDeviceMgrInvalidObjectReference {
 public:
  TestDeviceMgrUnregisterDeviceInvalidObj() : TestDeviceMgrInvalidObjectReference(kMember) {}
};

const TestRegistrar<TestDeviceMgrUnregisterDeviceInvalidObj> reg(kMember.testName,
                                                                 {"OE0491", "OE0492"});

}  // namespace
