// "DomainManager registerDeviceManager InvalidObjectReference": registerDeviceManager of a nil
// reference raises InvalidObjectReference with a message of its own, and the domain manager logs
// the refusal as a FAILURE_ALARM.
#include "wrappers/DomainManagerStatusTable.h"
#include "DomainManager/NilReferenceTest.h"
#include "TestRegistrar.h"

namespace {

using Codes = DomainManagerStatusTable;

class DomainMgrRegisterDeviceManagerInvalidObject : public NilReferenceTest {
 public:
  DomainMgrRegisterDeviceManagerInvalidObject()
      : NilReferenceTest({
            "Error retrieving logServicePresent parameter.\n",
            "Registering a CORBA::nil() object as a DeviceManager.\n",
            [](DomainManagerInterface& domainManager, CF::ErrorNumberType& errorNumber,
               std::string& message, CResultsString& results) {
              return domainManager.registerDeviceManager(CF::DeviceManager::_nil(), errorNumber,
                                                         message, results);
            },
            "OE0240",
            Codes::kNilDeviceManagerAccepted,
            Codes::kNilDeviceManagerOtherException,
            // Whatever the domain manager made of the nil reference, it is unregistered again.
            [](DomainManagerInterface& domainManager, CResultsString& results) {
              results << CLogMsg::DBG << "Attempting to unregisterDeviceManager to cleanup\n";
              domainManager.unregisterDeviceManager(CF::DeviceManager::_nil(), results);
            },
            "Verify the exception contains a component-dependent message.\n",
            nullptr,
            "Verify a FAILURE_ALARM was logged.\n",
            {"registerDeviceManager|register"},
            "OE0233",
        }) {}
};

const TestRegistrar<DomainMgrRegisterDeviceManagerInvalidObject> reg(
    "DomainManager registerDeviceManager InvalidObjectReference", {"OE0233", "OE0240"});

}  // namespace
