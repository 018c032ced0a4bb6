// unregisterService of a nil service and of a service the device manager never registered raises
// InvalidObjectReference, each refusal logged as a FAILURE_ALARM.
#include "DeviceManager/DeviceMgrInvalidObjectReference.h"
#include "TestRegistrar.h"

namespace {

const TestDeviceMgrInvalidObjectReference::Member kMember = {
    "DeviceManager unregisterService InvalidObjectReference",
    "TestDeviceMgrUnregisterServiceInvalidObj",
    TestDeviceMgrInvalidObjectReference::Member::kUnregisterService,
    "OE0500",
    "OE0499",
    {"unregister", "service"},
    "Call unregisterService() with a nil CORBA object.",
    true,
};

class TestDeviceMgrUnregisterServiceInvalidObj : public TestDeviceMgrInvalidObjectReference {
 public:
  TestDeviceMgrUnregisterServiceInvalidObj() : TestDeviceMgrInvalidObjectReference(kMember) {}
};

const TestRegistrar<TestDeviceMgrUnregisterServiceInvalidObj> reg(kMember.testName,
                                                                  {"OE0499", "OE0500"});

}  // namespace
