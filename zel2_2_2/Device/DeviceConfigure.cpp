// A device's configure takes a new PRODUCER_LOG_LEVEL, which query then answers; the levels it had
// are put back.
#include "support/DeviceTestBase.h"
#include "TestRegistrar.h"
#include "Utils/TestTrace.h"

namespace {

// Reads the two identifiers from the parameter string and returns the reader's status at once if
// it is non-zero. Otherwise it describes the check to runPropertySetCheck: the texts to log, two
// flags and a callback that runs device.configureTest. What runPropertySetCheck returns becomes
// the result of the test.
class DeviceConfigure : public DeviceTestBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    std::string deviceManagerId;
    std::string deviceId;
    if (const uint32_t status = readDeviceParameters(params, deviceManagerId, deviceId,
                                                     "Unexpected parameters in list\n", results))
      return status;
    return deviceConfigure(deviceManagerId, deviceId, results);
  }

  uint32_t deviceConfigure(const std::string& deviceManagerId, const std::string& deviceId,
                           CResultsString& results) {
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    // The callback leaves its string argument unnamed because configureTest needs only the
    // results.
    const uint32_t status = runPropertySetCheck(
        deviceManagerId, deviceId,
        {true,
         {"Testing the CF::Device configure operation.\n"},
         "Call configureTest from the PropertySet Interface.\n",
         false,
         [this](const std::string&, CResultsString& r) { return device.configureTest(r); }},
        results);
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return status;
  }
};

const TestRegistrar<DeviceConfigure> reg("Device configure", {"OE0091"});

}  // namespace
