// A device's query of an id it does not know raises UnknownProperties naming that id alone. The
// test pairs no requirement of its own; the check still reports OE0098 and, on the list, OE0087.
#include "support/DeviceTestBase.h"
#include "TestRegistrar.h"
#include "Utils/TestTrace.h"

namespace {

const bool kListJudged = true;

class TestDeviceQueryUnknownProperties : public DeviceTestBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    std::string deviceManagerId;
    std::string deviceId;
    if (const uint32_t status = readDeviceParameters(params, deviceManagerId, deviceId,
                                                     "Unexpected parameters in list\n", results))
      return status;
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    const uint32_t status =
        runPropertySetCheck(deviceManagerId, deviceId,
                            {false,
                             {"Testing the CF::Device query UnknownProperties exception.\n"},
                             "Call UnknownProperties from the PropertySet Interface.\n",
                             false,
                             [this](const std::string&, CResultsString& r) {
                               return device.verifyQueryUnknownProperty(r, kListJudged);
                             }},
                            results);
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return status;
  }
};

const TestRegistrar<TestDeviceQueryUnknownProperties> reg("Device query UnknownProperties", {});

}  // namespace
