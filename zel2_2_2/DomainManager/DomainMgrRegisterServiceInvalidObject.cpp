// "DomainManager registerService InvalidObjectReference": registerService of a nil object, and of
// a valid service with a nil device manager, raises InvalidObjectReference with a message of its
// own, and the domain manager logs each refusal as a FAILURE_ALARM.
#include "wrappers/DomainManagerStatusTable.h"
#include "DomainManager/InvalidObjectRegistrationTest.h"
#include "TestRegistrar.h"

namespace {

using Codes = DomainManagerStatusTable;

class DomainMgrRegisterServiceInvalidObject : public InvalidObjectRegistrationTest {
 public:
  DomainMgrRegisterServiceInvalidObject()
      : InvalidObjectRegistrationTest(
            {
                true,
                "Create a valid DeviceManager and register it with the DomainManager.\n",
                {"Registering a CORBA::nil() object as a Service.\n",
                 "kivoInvalidService",
                 Codes::kNilServiceAccepted,
                 Codes::kNilServiceOtherException,
                 {"register", "Service"}},
                {"Registering a valid Service with a CORBA::_nil() as a parent DeviceManager.\n",
                 "kivoInvalidSeriveDM",
                 Codes::kNilParentServiceAccepted,
                 Codes::kNilParentServiceOtherException,
                 {"register", "Service"}},
                {"OE0310", "OE0325"},
                "Verifying the exception returned a component-dependent message.\n",
                false,
                "OE0317",
            },
            RegisteringComponent::service()) {}
};

const TestRegistrar<DomainMgrRegisterServiceInvalidObject> reg(
    "DomainManager registerService InvalidObjectReference", {"OE0310", "OE0317", "OE0325"});

}  // namespace
