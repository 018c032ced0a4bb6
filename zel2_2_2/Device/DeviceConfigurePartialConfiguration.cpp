// A device's configure of an unknown id, a valid PRODUCER_LOG_LEVEL and one of another type raises
// PartialConfiguration naming exactly the two it refused, in any order, and keeps the valid levels.
#include "support/DeviceTestBase.h"
#include "TestRegistrar.h"

namespace {

const bool kListJudged = true;

class DeviceConfigurePartialConfiguration : public DeviceTestBase {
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
         {"Testing the Device configure PartialConfiguration exception.\n"},
         "Call configure PartialConfiguration from the PropertySet Interface.\n",
         false,
         [this](const std::string&, CResultsString& r) {
           return device.verifyConfigurePartialConfiguration(r, kListJudged);
         }},
        results);
  }
};

const TestRegistrar<DeviceConfigurePartialConfiguration> reg(
    "Device configure PartialConfiguration", {"OE0093"});

}  // namespace
