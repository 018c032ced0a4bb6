// "DomainManager unregisterFromEventChannel NotConnected": unregistering an id that never
// registered with the incoming channel is refused with NotConnected.
#include "Core.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "DomainManager/TestDomainManager.h"
#include "TestRegistrar.h"

namespace {

using Codes = DomainManagerStatusTable;

class DomainMgrUnregisterEventChannelNotConnected : public TestDomainManager {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    return runBody(params, results, [this](CResultsString& r) {
      return refusedUnregistration(
          "KivoNotConnectToTheIDM", "IDM_Channel",
          "Attempting to unregister from the IDM_Channel while not registered.\n",
          Codes::kNotConnected, "OE0344", r);
    });
  }
};

const TestRegistrar<DomainMgrUnregisterEventChannelNotConnected> reg(
    "DomainManager unregisterFromEventChannel NotConnected", {"OE0344"});

}  // namespace
