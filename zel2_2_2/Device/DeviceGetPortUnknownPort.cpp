// A device's getPort of a name it has no port of raises UnknownPort.
#include "Core.h"
#include "support/DeviceTestBase.h"
#include "wrappers/PortSupplierStatusTable.h"
#include "TestRegistrar.h"

namespace {

// Asks the device for a port under a made-up name and judges how it refuses. RunTest reads the two
// identifiers and checks that no parameters are left over; deviceGetPortUnknownPort then finds the
// device, makes the call and has judgeRefusal compare the status with the expected one. The test
// means something only while the device has no port of this name.
const char* const kInvalidPort = "KIVO_INVALID_PORT";

class DeviceGetPortUnknownPort : public DeviceTestBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    std::string deviceManagerId;
    std::string deviceId;
    if (const uint32_t status =
            readDeviceIdentifiers(params, deviceManagerId, deviceId,
                                  "Error retrieving DeviceManager Identifier parameter \n",
                                  "Error retrieving Device Identifier parameter. \n", results))
      return status;
    if (const uint32_t status = checkNoMoreParameters("Unexpected parameters in list\n", results))
      return status;
    return deviceGetPortUnknownPort(deviceManagerId, deviceId, results);
  }

  uint32_t deviceGetPortUnknownPort(const std::string& deviceManagerId, const std::string& deviceId,
                                    CResultsString& results) {
    results << CLogMsg::INF << "Finding Test Objects.\n";
    if (const uint32_t status = findDeviceOrAbort(deviceManagerId, deviceId, results))
      return status;
    results << CLogMsg::INF << "Call getport() using " << kInvalidPort
            << " as the port name input.\n";
    CORBA::Object_var port;
    const CommunicationWatch watch;
    // The watch above must exist before this call, since judgeRefusal weighs the status together
    // with what the watch observed.
    const uint32_t status = device.getPort(port, kInvalidPort, results);
    const Refusal refusal =
        judgeRefusal(PortSupplierStatusTable::kUnknownPort, status, watch, "OE0090", results);
    // Only an answer other than the expected refusal is logged as an error; in each case
    // refusal.status is what the caller gets.
    if (refusal.answeredOtherwise()) {
      LogErrorMessage(refusal.status, results);
      results << CLogMsg::ERR
              << "The call to getPort() failed to raise the UnknownPort exception.\n";
    }
    return refusal.status;
  }
};

const TestRegistrar<DeviceGetPortUnknownPort> reg("Device getPort UnknownPort", {"OE0090"});

}  // namespace
