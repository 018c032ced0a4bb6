// A device answers its usageState, IDLE, ACTIVE or BUSY.
#include "Core.h"
#include "wrappers/DeviceStatusTable.h"
#include "support/DeviceTestBase.h"
#include "TestRegistrar.h"
#include "Utils/TestTrace.h"

namespace {

// Reads a device's usageState and judges the answer under OE0345. RunTest turns the operator's
// parameters into two identifiers, then hands them to deviceUsageStateAttribute, which supplies
// the read and the verification as callbacks to the shared checkStateAttribute.
class DeviceUsageStateAttribute : public DeviceTestBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    std::string deviceManagerId;
    std::string deviceId;
    // A nonzero status ends the test here, before any device is asked.
    if (const uint32_t status = readDeviceParameters(params, deviceManagerId, deviceId,
                                                     "Unexpected parameters\n", results))
      return status;
    return deviceUsageStateAttribute(deviceManagerId, deviceId, results);
  }

  uint32_t deviceUsageStateAttribute(const std::string& deviceManagerId,
                                     const std::string& deviceId, CResultsString& results) {
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    // Both lambdas share this variable by reference: the read must fill it before the
    // verification, which would otherwise judge the initial IDLE.
    CF::Device::UsageType state = CF::Device::IDLE;
    const uint32_t status =
        checkStateAttribute(deviceManagerId, deviceId,
                            {"usageState", "OE0345", DeviceStatusTable::kUsageStateReadFailed,
                             DeviceStatusTable::kUsageStateIncorrect,
                             [&](CResultsString& r) { return device.usageState(state, r); },
                             [&](CResultsString& r) { return verifyUsageState(state, r); }},
                            results);
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return status;
  }
};

// The acceptance table selects the test by this exact name, so the two strings must change
// together.
const TestRegistrar<DeviceUsageStateAttribute> reg("Device usageState Attribute", {"OE0345"});

}  // namespace
