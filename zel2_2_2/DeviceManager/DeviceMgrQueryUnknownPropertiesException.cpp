// query of a property the device manager does not know raises UnknownProperties naming that
// property alone.
#include "Core.h"
#include "wrappers/DeviceManagerStatusTable.h"
#include "DeviceManager/DeviceManagerTestBase.h"
#include "wrappers/PropertySetStatusTable.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = DeviceManagerStatusTable;

// Sends a query for one property and judges the refusal in two steps: first that the call raised
// UnknownProperties, then that the list carried by the exception matches the request. The request
// is kept unchanged after the call so that the second step can compare against it. A failure to
// read the id or to open the test ends the run with its own code before the query is sent.
class TestDeviceMgrQueryUnknownPropertiesException : public DeviceManagerTestBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    std::string deviceManagerId;
    const uint32_t code = readDeviceManagerId(params, deviceManagerId, kInputParameter, results);
    return code != 0 ? code : queryUnknown(deviceManagerId, results);
  }

 private:
  uint32_t queryUnknown(const std::string& deviceManagerId, CResultsString& results) {
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    uint32_t status = openTest(deviceManagerId, results);
    if (status == 0) {
      results << CLogMsg::INF << "Testing the CF::DeviceManager Query operation.\n"
              << "Callin query on the CF::DeviceManager with Unknown Properties.\n";
      CF::Properties request;
      // A new sequence is empty, so its length must be set before element 0 may be written.
      request.length(1);
      request[0].id = PropertySetInterface::kInvalidPropertyId;
      request[0].value <<= CORBA::ULong(1);
      CF::Properties unknown;
      // Started after openTest and just before the query, so that the verdict and the check of the
      // list rest on this call alone.
      const CommunicationWatch watch;
      const uint32_t code = deviceManager.query(request, unknown, results);
      if (code == PropertySetStatusTable::kUnknownProperties) {
        results << CLogMsg::INF << "UnknownProperties exception expected."
                << "\n";
        CallJudgement::report(
            results, "OE0098",
            CallJudgement::refusalVerdict(PropertySetStatusTable::kUnknownProperties, code, watch,
                                          results));
        // The exception's list must name the unknown id alone, with the value sent (OE0087).
        status = deviceManager.verifyInvalidProperties(request, unknown, results, watch.calls());
      } else {
        // A code of 0 lands here too: a query that returned normally did not refuse the id, so the
        // test still ends with kUnknownPropertiesNotThrown.
        LogErrorMessage(code, results);
        CallJudgement::report(
            results, "OE0098",
            CallJudgement::refusalVerdict(PropertySetStatusTable::kUnknownProperties, code, watch,
                                          results));
        status = Codes::kUnknownPropertiesNotThrown;
      }
    }
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return status;
  }
};

const TestRegistrar<TestDeviceMgrQueryUnknownPropertiesException> reg(
    "DeviceManager query UnknownProperties", {"OE0098"});

}  // namespace
