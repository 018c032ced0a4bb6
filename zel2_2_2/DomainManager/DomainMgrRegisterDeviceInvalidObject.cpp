// "DomainManager registerDevice InvalidObjectReference": registerDevice of a nil device, and of a
// valid device with a nil device manager, raises InvalidObjectReference with a message of its own,
// and the domain manager logs each refusal as a FAILURE_ALARM.
#include "wrappers/DomainManagerStatusTable.h"
#include "DomainManager/InvalidObjectRegistrationTest.h"
#include "TestRegistrar.h"

namespace {

using Codes = DomainManagerStatusTable;

class DomainMgrRegisterDeviceInvalidObject : public InvalidObjectRegistrationTest {
 public:
  DomainMgrRegisterDeviceInvalidObject()
      : InvalidObjectRegistrationTest(
            {
                false,
                nullptr,
                {"Registering a CORBA::nil() object as a Device.\n",
                 "",
                 Codes::kNilDeviceAccepted,
                 Codes::kNilDeviceOtherException,
                 {"register", "Device"}},
                {"Registering a valid Device with a CORBA::_nil() as a parent DeviceManager.\n",
                 "",
                 Codes::kNilParentDeviceAccepted,
                 Codes::kNilParentDeviceOtherException,
                 {"registerDevice|register Device"}},
                {"OE0257", "OE0715"},
                "Verify the exception returned a component-dependent error message.\n",
                true,
                "OE0247",
            },
            RegisteringComponent::device()) {}
};

const TestRegistrar<DomainMgrRegisterDeviceInvalidObject> reg(
    "DomainManager registerDevice InvalidObjectReference", {"OE0247", "OE0257", "OE0715"});

}  // namespace
