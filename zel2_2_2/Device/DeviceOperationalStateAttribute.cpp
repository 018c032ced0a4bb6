// A device answers its operationalState, ENABLED or DISABLED.
#include "Core.h"
#include "wrappers/DeviceStatusTable.h"
#include "support/DeviceTestBase.h"
#include "TestRegistrar.h"
#include "Utils/TestTrace.h"

namespace {

// Runs one attribute check between a Start and an End banner. RunTest reads the parameters, then
// deviceOperationalStateAttribute hands checkStateAttribute the attribute's name, the requirement,
// two status codes and two callbacks, one to read the state and one to verify it.
const char* const kTestName = "Device operationalState Attribute";

class DeviceOperationalStateAttribute : public DeviceTestBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    ZelUtils::printTestBanner("Start", kTestName, "1.0", "Feb 2008", results);
    std::string deviceManagerId;
    std::string deviceId;
    uint32_t status = readDeviceIdentifiers(
        params, deviceManagerId, deviceId, "Error retrieving DeviceManager Identifier parameter \n",
        "Error retrieving Device Identifier parameter\n", results);
    // A failed step skips the later ones, but the End banner is still printed.
    if (status == 0) status = checkNoMoreParameters("Unexpected parameters\n", results);
    if (status == 0) status = deviceOperationalStateAttribute(deviceManagerId, deviceId, results);
    ZelUtils::printTestBanner("End", kTestName, "1.0", "Feb 2008", results);
    return status;
  }

  uint32_t deviceOperationalStateAttribute(const std::string& deviceManagerId,
                                           const std::string& deviceId, CResultsString& results) {
    const char* const operation =
        "DeviceOperationalStateAttribute::deviceOperationalStateAttribute";
    ZelUtils::traceEntering(operation, __FILE__, __LINE__, results);
    // Both callbacks share this variable, so the read must come before the verification: until
    // then it holds ENABLED, which the device has not answered.
    CF::Device::OperationalType state = CF::Device::ENABLED;
    // The callbacks capture locals by reference and must not be kept beyond this call.
    const uint32_t status = checkStateAttribute(
        deviceManagerId, deviceId,
        {"operationalState", "OE0395", DeviceStatusTable::kOperationalStateReadFailed,
         DeviceStatusTable::kOperationalStateIncorrect,
         [&](CResultsString& r) { return device.operationalState(state, r); },
         [&](CResultsString& r) { return verifyOperationalState(state, r); }},
        results);
    ZelUtils::traceExiting(operation, __FILE__, __LINE__, results);
    return status;
  }
};

const TestRegistrar<DeviceOperationalStateAttribute> reg(kTestName, {"OE0395"});

}  // namespace
