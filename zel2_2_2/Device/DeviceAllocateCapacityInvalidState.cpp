// A LOCKED device refuses allocateCapacity of a valid capacity with InvalidState.
#include "Device/DeviceCapacityTest.h"
#include "TestRegistrar.h"

namespace {

class DeviceAllocateCapacityInvalidState : public DeviceCapacityTest {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    std::string deviceManagerId;
    std::string deviceId;
    // A nonzero status is returned at once, so the device is neither looked up nor locked when the
    // parameters are unusable.
    if (const uint32_t status = readDeviceParameters(params, deviceManagerId, deviceId,
                                                     "Unexpected parameters\n", results))
      return status;
    return invalidStateTest(Operation::Allocate, deviceManagerId, deviceId, results);
  }
};

// OE0410 is the requirement checkInvalidState reports for Operation::Allocate; the same check made
// for Deallocate reports OE0417.
const TestRegistrar<DeviceAllocateCapacityInvalidState> reg("Device allocateCapacity InvalidState",
                                                            {"OE0410"});

}  // namespace
