// "DomainManager unregisterService InvalidObjectReference": unregisterService of a nil reference
// raises InvalidObjectReference with a message of its own, and the domain manager logs the
// refusal as a FAILURE_ALARM.
#include "wrappers/DomainManagerStatusTable.h"
#include "DomainManager/NilReferenceTest.h"
#include "TestRegistrar.h"

namespace {

using Codes = DomainManagerStatusTable;

// Supplies NilReferenceTest with the call, texts, codes and keywords for unregisterService and
// leaves the running of the test to it.
class DomainMgrUnregisterServiceInvalidObject : public NilReferenceTest {
 public:
  // The order of the braced values is their meaning: the two nullptr entries hold the places of
  // optional texts and cannot simply be dropped.
  DomainMgrUnregisterServiceInvalidObject()
      : NilReferenceTest({
            "Error retrieving LogService Present parameter.\n",
            "UnregisterService  with a CORBA::nil() object.\n",
            [](DomainManagerInterface& domainManager, CF::ErrorNumberType& errorNumber,
               std::string& message, CResultsString& results) {
              // The nil is a plain CORBA::Object, and the operation also takes a service name, so
              // a fixed one goes with it.
              return domainManager.unregisterService(CORBA::Object::_nil(), "kivoNILService",
                                                     errorNumber, message, results);
            },
            "OE0336",
            Codes::kNilServiceUnregisterAccepted,
            Codes::kNilServiceUnregisterOtherException,
            nullptr,
            "Verify the exception contains a component-dependent message.\n",
            nullptr,
            "Verify a FAILURE_ALARM was logged.\n",
            {"unregister", "Service"},
            "OE0330",
        }) {}
};

// Both ids also appear in the constructor arguments, where the verdicts get them; keep the lists
// equal.
const TestRegistrar<DomainMgrUnregisterServiceInvalidObject> reg(
    "DomainManager unregisterService InvalidObjectReference", {"OE0330", "OE0336"});

}  // namespace
