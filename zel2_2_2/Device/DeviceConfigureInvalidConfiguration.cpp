// A device's configure of an unknown id and a configurable PRF property with a value of another
// type raises InvalidConfiguration naming exactly those two, in any order.
#include "support/DeviceTestBase.h"
#include "TestRegistrar.h"

namespace {

const bool kListJudged = true;

class DeviceConfigureInvalidConfiguration : public DeviceTestBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    std::string deviceManagerId;
    std::string deviceId;
    if (const uint32_t status = readDeviceParameters(params, deviceManagerId, deviceId,
                                                     "Unexpected parameters in list\n", results))
      return status;
    return runPropertySetCheck(
        deviceManagerId, deviceId,
        {true,
         {"Testing the Device configure InvalidConfiguration exception.\n",
          "Find the Device's property profile.\n"},
         "Call configureInvalidConfiguration from the PropertySet Interface.\n",
         true,
         [this](const std::string& prfPath, CResultsString& r) {
           return device.configureInvalidConfiguration(prfPath, r, kListJudged);
         }},
        results);
  }
};

const TestRegistrar<DeviceConfigureInvalidConfiguration> reg(
    "Device configure InvalidConfiguration", {"OE0094"});

}  // namespace
