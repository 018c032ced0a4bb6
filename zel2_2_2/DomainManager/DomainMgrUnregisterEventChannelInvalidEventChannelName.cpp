// "DomainManager unregisterFromEventChannel InvalidEventChannelName": unregistering from a channel
// the domain does not have is refused with InvalidEventChannelName.
#include "Core.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "DomainManager/TestDomainManager.h"
#include "TestRegistrar.h"

namespace {

using Codes = DomainManagerStatusTable;

// Holds no state of its own; the class only chooses the arguments for the inherited
// refusedUnregistration.
class DomainMgrUnregisterEventChannelInvalidEventChannelName : public TestDomainManager {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    // The lambda captures this to reach the inherited helper, and writes to the results it is
    // handed as r, not to the outer parameter.
    return runBody(params, results, [this](CResultsString& r) {
      // The channel name appears both as an argument and inside the logged text, so a change to
      // one needs the other.
      return refusedUnregistration("KivoTestInvalidChannel", "KIVO_BAD_EVENT_CHANNEL",
                                   "Attempting to Unregister with the KIVO_BAD_EVENT_CHANNEL "
                                   "Channel.\n",
                                   Codes::kInvalidEventChannelName, "OE0343", r);
    });
  }
};

const TestRegistrar<DomainMgrUnregisterEventChannelInvalidEventChannelName> reg(
    "DomainManager unregisterFromEventChannel InvalidEventChannelName", {"OE0343"});

}  // namespace
