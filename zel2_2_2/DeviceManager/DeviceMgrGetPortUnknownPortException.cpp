// getPort of a name no device manager declares raises UnknownPort.
#include "Core.h"
#include "wrappers/DeviceManagerStatusTable.h"
#include "DeviceManager/DeviceManagerTestBase.h"
#include "wrappers/PortSupplierStatusTable.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"

namespace {

using Codes = DeviceManagerStatusTable;

// The test relies on no port having this name: a device manager that declared it would answer
// normally and be judged as not refusing. The announcement in the test spells the name out by
// hand, so change both together.
const char* const kInvalidPort = "KIVO_INVALID_PORT";

class TestDeviceMgrGetPortUnknownPortException : public DeviceManagerTestBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    std::string deviceManagerId;
    const uint32_t code = readDeviceManagerId(params, deviceManagerId, kInputParameter, results);
    return code != 0 ? code : deviceMgrGetPortUnknownPort(deviceManagerId, results);
  }

  // Returns 0 only when getPort ended with kUnknownPort, a code from the port supplier's table
  // rather than the device manager's. Both outcomes report OE0090 through the same refusalVerdict
  // call; they differ in what is logged and returned.
  uint32_t deviceMgrGetPortUnknownPort(const std::string& deviceManagerId,
                                       CResultsString& results) {
    if (const uint32_t code = openTest(deviceManagerId, results)) return code;
    results << CLogMsg::INF << "Call getPort() using KIVO_INVALID_PORT as the port name input.\n";
    CORBA::Object_var port;
    // Started after openTest, so the verdict is drawn from the getPort call and not from the calls
    // that set the test up.
    const CommunicationWatch watch;
    const uint32_t code = deviceManager.getPort(port, kInvalidPort, results);
    results << CLogMsg::INF << "Verify the UnknownPort exception is raised.\n";
    if (code == PortSupplierStatusTable::kUnknownPort) {
      results << CLogMsg::INF << "UnknownPort exception expected."
              << "\n";
      CallJudgement::report(results, "OE0090",
                            CallJudgement::refusalVerdict(PortSupplierStatusTable::kUnknownPort,
                                                          code, watch, results));
      return 0;
    }
    // The code is 0 here when getPort answered instead of raising. It is therefore not passed on
    // as the result, where 0 would read as success.
    LogErrorMessage(code, results);
    CallJudgement::report(
        results, "OE0090",
        CallJudgement::refusalVerdict(PortSupplierStatusTable::kUnknownPort, code, watch, results));
    return Codes::kUnknownPropertiesNotThrown;
  }
};

const TestRegistrar<TestDeviceMgrGetPortUnknownPortException> reg(
    "DeviceManager getPort UnknownPort", {"OE0090"});

}  // namespace
