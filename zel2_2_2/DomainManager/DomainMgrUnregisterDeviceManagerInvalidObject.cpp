// "DomainManager unregisterDeviceManager InvalidObjectReference": unregisterDeviceManager of a nil
// reference raises InvalidObjectReference with a message of its own, and the domain manager logs
// the refusal as a FAILURE_ALARM.
#include "wrappers/DomainManagerStatusTable.h"
#include "DomainManager/NilReferenceTest.h"
#include "TestRegistrar.h"

namespace {

using Codes = DomainManagerStatusTable;

// Differs from a plain nil-reference test only in its constructor arguments; the sequence of steps
// is inherited from NilReferenceTest.
class DomainMgrUnregisterDeviceManagerInvalidObject : public NilReferenceTest {
 public:
  // Here a text for a missing exception message is supplied in the position after the verification
  // text. The second log keyword holds both spellings, "DeviceManager" and "Device Manager",
  // separated by a bar.
  DomainMgrUnregisterDeviceManagerInvalidObject()
      : NilReferenceTest({
            "Error retrieving LogService Present parameter.\n",
            "Unregistering a CORBA::nil() object as a DeviceManager.\n",
            [](DomainManagerInterface& domainManager, CF::ErrorNumberType& errorNumber,
               std::string& message, CResultsString& results) {
              // The lambda captures nothing: the domain manager and the outputs arrive as
              // parameters, so it can be built before the base class exists.
              return domainManager.unregisterDeviceManager(CF::DeviceManager::_nil(), errorNumber,
                                                           message, results);
            },
            "OE0284",
            Codes::kNilManagerUnregisterAccepted,
            Codes::kNilManagerUnregisterOtherException,
            nullptr,
            "Verifying that a component-dependent message was returned in the exception.\n",
            "No additional message contained in the InvalidObjectReference exception message.\n",
            "Verify that a FAILURE_ALARM was logged.\n",
            {"unregister", "DeviceManager|Device Manager"},
            "OE0278",
        }) {}
};

// OE0278 and OE0284 must stay in step with the ids given to the base constructor.
const TestRegistrar<DomainMgrUnregisterDeviceManagerInvalidObject> reg(
    "DomainManager unregisterDeviceManager InvalidObjectReference", {"OE0278", "OE0284"});

}  // namespace
