// registerService of a nil service raises InvalidObjectReference, logged as a FAILURE_ALARM.
#include "DeviceManager/DeviceMgrInvalidObjectReference.h"
#include "TestRegistrar.h"

namespace {

// Supplies the shared nil-object test with its registerService settings: the call to make, the
// requirement ids, the words for the log record and the line to print.
const TestDeviceMgrInvalidObjectReference::Member kMember = {
    "DeviceManager registerService InvalidObjectReference",
    "TestDeviceMgrRegisterServiceInvalidObj",
    TestDeviceMgrInvalidObjectReference::Member::kRegisterService,
    "OE0496",
    "OE0495",
    {"register", "service"},
    "Call registerService() with a nil CORBA object.",
    false,
};

class TestDeviceMgrRegisterServiceInvalidObj : public TestDeviceMgrInvalidObjectReference {
 public:
  TestDeviceMgrRegisterServiceInvalidObj() : TestDeviceMgrInvalidObjectReference(kMember) {}
};

// The two requirement ids repeat those in kMember, so a change to one place needs the same change
// in the other.
const TestRegistrar<TestDeviceMgrRegisterServiceInvalidObj> reg(kMember.testName,
                                                                {"OE0495", "OE0496"});

}  // namespace
