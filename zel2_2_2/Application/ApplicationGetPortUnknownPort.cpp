// getPort of a port the assembly controller refuses (its PSEUDO_UNKNOWN_PORT mode) comes back from
// the application as the controller's UnknownPort.
#include "Application/ApplicationExceptionTest.h"
#include "support/PseudoWaveform.h"
#include "Core.h"
#include "wrappers/PortSupplierStatusTable.h"
#include "TestRegistrar.h"

namespace {

namespace pw = pseudo_waveform;

class ApplicationGetPortUnknownPort : public ApplicationExceptionTest {
 public:
  ApplicationGetPortUnknownPort()
      : ApplicationExceptionTest(
            {pw::kGetPortCounter, true, PsuedoOperationMode::PSEUDO_UNKNOWN_PORT,
             PortSupplierStatusTable::kUnknownPort, "OE0150", "OE0151", "OE0151", false, false}) {}

 protected:
  uint32_t call(CResultsString& results) override {
    CORBA::Object_var port;
    return application.getPort(port, "KIVO_INVALID_PORT", results);
  }

  void beforeCall(CResultsString& results) override {
    results << CLogMsg::INF << "Call getPort() on the Application.\n";
  }
};

const TestRegistrar<ApplicationGetPortUnknownPort> reg("Application getPort UnknownPort",
                                                       {"OE0151"});

}  // namespace
