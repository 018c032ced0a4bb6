// "DomainManager registerService DeviceManagerNotRegistered": a service registered on behalf of a
// device manager the domain does not know is refused with DeviceManagerNotRegistered and logged as
// a FAILURE_ALARM.
#include "DomainManager/DeviceManagerNotRegisteredTest.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "TestRegistrar.h"

namespace {

using Codes = DomainManagerStatusTable;

// Supplies the data of one case to a sequence that the base class runs: messages, service name,
// requirement ids and status codes go into its parameter block, and
// RegisteringComponent::service() selects what is registered. Wording and codes are changed here,
// the steps themselves in the base class.
class DomainMgrRegisterServiceDeviceManagerNotRegistered : public DeviceManagerNotRegisteredTest {
 public:
  // The entries are matched by position, so their order must follow the base's parameter type. Of
  // the two codes, the accepted registration comes first and the other exception second.
  DomainMgrRegisterServiceDeviceManagerNotRegistered()
      : DeviceManagerNotRegisteredTest(
            {
                "Create a valid DeviceManager, but do not register it with the DomainManager.\n",
                "Create a new service.\n",
                "Registering a valid Service with a DeviceManager that isn't registered with the "
                "DomainManager.\n",
                "myKivoService",
                {"OE0311", "OE0324"},
                Codes::kUnregisteredManagerServiceAccepted,
                Codes::kUnregisteredManagerServiceOtherException,
                CLogMsg::DBG,
                "Attemption to cleanup by unregistering the service.\n",
                "Verify a FAILURE_ALARM was logged.\n",
                {"register", "Service"},
                "OE0317",
            },
            RegisteringComponent::service()) {}
};

// These ids are the ones given to the constructor, OE0317 included, and are kept in step with it.
const TestRegistrar<DomainMgrRegisterServiceDeviceManagerNotRegistered> reg(
    "DomainManager registerService DeviceManagerNotRegistered", {"OE0311", "OE0317", "OE0324"});

}  // namespace
