// allocateCapacity must raise InvalidCapacity for a capacity the device does not know and for each
// of its PRF's allocation properties given a value of the wrong type, with a message saying why.
#include "Device/DeviceCapacityTest.h"
#include "TestRegistrar.h"

namespace {

class DeviceAllocateCapacityInvalidCapacity : public DeviceCapacityTest {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    std::string deviceManagerId;
    std::string deviceId;
    if (const uint32_t status = readDeviceParameters(params, deviceManagerId, deviceId,
                                                     "Unexpected parameters in list\n", results))
      return status;
    return invalidCapacityTest(Operation::Allocate, deviceManagerId, deviceId, results);
  }
};

const TestRegistrar<DeviceAllocateCapacityInvalidCapacity> reg(
    "Device allocateCapacity InvalidCapacity", {"OE0409", "OE0409-C098"});

}  // namespace
