// A device's query with no ids answers every queriable property of its PRF with the PRF's type,
// and a query of one property answers that property.
#include "support/DeviceTestBase.h"
#include "TestRegistrar.h"

namespace {

class DeviceQuery : public DeviceTestBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    std::string deviceManagerId;
    std::string deviceId;
    if (const uint32_t status = readDeviceParameters(params, deviceManagerId, deviceId,
                                                     "Unexpected parameters in list\n", results))
      return status;
    return runPropertySetCheck(deviceManagerId, deviceId,
                               {false,
                                {"Perform XML extractions using the Device's PRF profile.\n"},
                                "Call validateQueryProperties from the PropertySet Interface.\n",
                                true,
                                [this](const std::string& prfPath, CResultsString& r) {
                                  return device.validateQueryProperties(prfPath, r);
                                }},
                               results);
  }
};

const TestRegistrar<DeviceQuery> reg("Device query", {"OE0095", "OE0096", "OE0097"});

}  // namespace
