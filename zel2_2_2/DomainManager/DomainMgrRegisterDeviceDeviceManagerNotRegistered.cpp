// "DomainManager registerDevice DeviceManagerNotRegistered": a valid device registered on behalf
// of a device manager the domain does not know is refused with DeviceManagerNotRegistered and
// logged as a FAILURE_ALARM.
#include "DomainManager/DeviceManagerNotRegisteredTest.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "TestRegistrar.h"

namespace {

using Codes = DomainManagerStatusTable;

class DomainMgrRegisterDeviceDeviceManagerNotRegistered : public DeviceManagerNotRegisteredTest {
 public:
  DomainMgrRegisterDeviceDeviceManagerNotRegistered()
      : DeviceManagerNotRegisteredTest(
            {
                "Create a valid DeviceManager but do not register it with the DomainManager.\n",
                nullptr,
                "Registering a valid Device with a DeviceManager that isn't registered with the "
                "DomainManager.\n",
                "",
                {"OE0256"},
                Codes::kUnregisteredManagerAccepted,
                Codes::kUnregisteredManagerOtherException,
                CLogMsg::INF,
                "Cleanup by unregistering the Device from the DomainManager.\n",
                "Verify a FAILURE_ALARM is logged.\n",
                {"register", "Device"},
                "OE0246",
            },
            RegisteringComponent::device()) {}
};

const TestRegistrar<DomainMgrRegisterDeviceDeviceManagerNotRegistered> reg(
    "DomainManager registerDevice DeviceManagerNotRegistered", {"OE0246", "OE0256"});

}  // namespace
