// "DomainManager unregisterDevice InvalidObjectReference": unregisterDevice of a nil reference
// raises InvalidObjectReference with a message of its own, and the domain manager logs the
// refusal as a FAILURE_ALARM.
#include "wrappers/DomainManagerStatusTable.h"
#include "DomainManager/NilReferenceTest.h"
#include "TestRegistrar.h"

namespace {

using Codes = DomainManagerStatusTable;

// The test's steps come from NilReferenceTest; this class adds only the constructor arguments that
// fit them to unregisterDevice.
class DomainMgrUnregisterDeviceInvalidObject : public NilReferenceTest {
 public:
  // The braced values are matched by position, so a text or code put in the wrong place can change
  // the test without a compile error.
  DomainMgrUnregisterDeviceInvalidObject()
      : NilReferenceTest({
            "Error retrieving LogService Present parameter.\n",
            "Unregistering a CORBA::nil() object as a Device.\n",
            [](DomainManagerInterface& domainManager, CF::ErrorNumberType& errorNumber,
               std::string& message, CResultsString& results) {
              // The nil is typed as a CF::Device to suit the operation. The error number and
              // message travel back through the reference parameters, the wrapper's code through
              // the return value.
              return domainManager.unregisterDevice(CF::Device::_nil(), errorNumber, message,
                                                    results);
            },
            "OE0296",
            Codes::kNilDeviceUnregisterAccepted,
            Codes::kNilDeviceUnregisterOtherException,
            nullptr,
            "Verify the exception contains a component-dependent message.\n",
            nullptr,
            "Verify a FAILURE_ALARM was logged.\n",
            {"unregister", "Device"},
            "OE0290",
        }) {}
};

// The two requirement ids listed here are the same ones handed to the base class above; change
// them together.
const TestRegistrar<DomainMgrUnregisterDeviceInvalidObject> reg(
    "DomainManager unregisterDevice InvalidObjectReference", {"OE0290", "OE0296"});

}  // namespace
