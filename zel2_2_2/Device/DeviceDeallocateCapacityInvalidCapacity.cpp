// deallocateCapacity must raise InvalidCapacity for a capacity the device does not know and for
// each of its PRF's allocation properties given a value of the wrong type.
#include "Device/DeviceCapacityTest.h"
#include "TestRegistrar.h"

namespace {

class DeviceDeallocateCapacityInvalidCapacity : public DeviceCapacityTest {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    std::string deviceManagerId;
    std::string deviceId;
    if (const uint32_t status = readDeviceParameters(params, deviceManagerId, deviceId,
                                                     "Unexpected parameters\n", results))
      return status;
    return invalidCapacityTest(Operation::Deallocate, deviceManagerId, deviceId, results);
  }
};

const TestRegistrar<DeviceDeallocateCapacityInvalidCapacity> reg(
    "Device deallocateCapacity InvalidCapacity", {"OE0415"});

}  // namespace
