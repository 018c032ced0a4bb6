// configure of a property the device manager does not know raises InvalidConfiguration; what the
// exception names is only warned about.
#include "Core.h"
#include "DeviceManager/DeviceManagerTestBase.h"
#include "wrappers/PropertySetStatusTable.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"

namespace {

using PropertyCodes = PropertySetStatusTable;

class TestDeviceMgrConfigureInvalidConfigurationException : public DeviceManagerTestBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    std::string deviceManagerId;
    const uint32_t code = readDeviceManagerId(params, deviceManagerId, kInputParameter, results);
    return code != 0 ? code : configureInvalid(deviceManagerId, results);
  }

 private:
  uint32_t configureInvalid(const std::string& deviceManagerId, CResultsString& results) {
    if (const uint32_t code = openTest(deviceManagerId, results)) return code;
    results << CLogMsg::INF
            << "Callin configure on the CF::DeviceManager with Invalid Properties.\n";
    CF::Properties invalidProperty;
    invalidProperty.length(1);
    invalidProperty[0].id = PropertySetInterface::kInvalidPropertyId;
    invalidProperty[0].value <<= CORBA::ULong(1);
    CF::Properties returned;
    std::string message;
    const CommunicationWatch watch;
    const uint32_t code = deviceManager.configure(invalidProperty, returned, message, results);
    if (code != PropertyCodes::kInvalidConfiguration) {
      const uint32_t status = code == 0 ? PropertyCodes::kInvalidConfigureAccepted
                                        : PropertyCodes::kInvalidConfigureWrongException;
      LogErrorMessage(status, results);
      CallJudgement::report(results, "OE0094",
                            CallJudgement::refusalVerdict(PropertyCodes::kInvalidConfiguration,
                                                          code, watch, results));
      return status;
    }
    results << CLogMsg::INF << "InvalidConfiguration exception received (and expected)."
            << "\n";
    CallJudgement::report(results, "OE0094",
                          CallJudgement::refusalVerdict(PropertyCodes::kInvalidConfiguration, code,
                                                        watch, results));
    warnAboutReturned(returned, results);
    return 0;
  }

  void warnAboutReturned(const CF::Properties& returned, CResultsString& results) {
    const char* const id = PropertySetInterface::kInvalidPropertyId;
    if (returned.length() == 0) {
      results << CLogMsg::WRN << "The invalid property that was returned is empty.\n";
      return;
    }
    CORBA::ULong value = 0;
    if (!(returned[0].value >>= value)) {
      results << CLogMsg::WRN << "Failed to extract value for " << id << ".\n";
      return;
    }
    if (std::string(returned[0].id.in()) == id && value == 1) {
      results << CLogMsg::INF << "Verified invalidProperties received."
              << "\n";
      return;
    }
    results << CLogMsg::WRN << "The invalid property that was returned is incorrect.\n"
            << "Expected ID " << id << "; Received " << returned[0].id.in() << ".\n"
            << "Expected value 1; Received " << value << ".\n";
  }
};

const TestRegistrar<TestDeviceMgrConfigureInvalidConfigurationException> reg(
    "DeviceManager configure InvalidConfiguration", {"OE0094"});

}  // namespace
