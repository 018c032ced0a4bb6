// A LOCKED device refuses deallocateCapacity of a valid capacity with InvalidState.
#include "Device/DeviceCapacityTest.h"
#include "TestRegistrar.h"

namespace {

// Reads the DeviceManager and Device identifiers, then leaves the work to the shared
// invalidStateTest, which learns from Operation::Deallocate which capacity call to exercise.
class DeviceDeallocateCapacityInvalidState : public DeviceCapacityTest {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    std::string deviceManagerId;
    std::string deviceId;
    // A non-zero status ends the test here, before identifiers that were not read are used.
    if (const uint32_t status = readDeviceParameters(params, deviceManagerId, deviceId,
                                                     "Unexpected parameters\n", results))
      return status;
    return invalidStateTest(Operation::Deallocate, deviceManagerId, deviceId, results);
  }
};

const TestRegistrar<DeviceDeallocateCapacityInvalidState> reg(
    "Device deallocateCapacity InvalidState", {"OE0417"});

}  // namespace
