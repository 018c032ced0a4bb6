// query with no ids answers every queriable property of the device manager's PRF with its PRF
// type, and a query of one property answers it.
#include "Core.h"
#include "wrappers/DeviceManagerStatusTable.h"
#include "DeviceManager/DeviceManagerTestBase.h"
#include "TestRegistrar.h"

namespace {

using Codes = DeviceManagerStatusTable;

// RunTest reads the device manager's id from the parameter text and hands it to queryAll, which
// opens the test, gets the path of the PRF file and passes that path to validateQueryProperties,
// whose code becomes the test's result. The steps stop at the first nonzero code, since each needs
// what the one before it obtained.
class TestDeviceMgrQuery : public DeviceManagerTestBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    std::string deviceManagerId;
    const uint32_t code = readDeviceManagerId(params, deviceManagerId, kInputParameter, results);
    return code != 0 ? code : queryAll(deviceManagerId, results);
  }

 private:
  uint32_t queryAll(const std::string& deviceManagerId, CResultsString& results) {
    if (const uint32_t code = openTest(deviceManagerId, results)) return code;
    results << CLogMsg::INF << "Testing the CF::DeviceManager Query operation.\n"
            << "Perform XML extractions using the DeviceManager's PRF profile.\n";
    std::string prfPath;
    // The code of a failed path lookup goes to the log, while the caller gets kTestAborted:
    // without the PRF there is nothing to hold the query's answer against.
    if (const uint32_t code = deviceManager.getPRFPathName(prfPath, results)) {
      LogErrorMessage(code, results);
      results << CLogMsg::ERR << "Failure extracting query properties from XML.\n";
      return Codes::kTestAborted;
    }
    results << CLogMsg::DBG << "DeviceManager's PRF file extracted successfully.\n";
    results << CLogMsg::INF << "Call validateQueryProperties from the PropertySet Interface.\n";
    return deviceManager.validateQueryProperties(prfPath, results);
  }
};

const TestRegistrar<TestDeviceMgrQuery> reg("DeviceManager query", {"OE0095", "OE0096", "OE0097"});

}  // namespace
