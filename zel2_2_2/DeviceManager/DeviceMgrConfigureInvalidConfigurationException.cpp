// configure of a property the device manager does not know raises InvalidConfiguration naming that
// property alone, with the value sent.
#include "Core.h"
#include "DeviceManager/DeviceManagerTestBase.h"
#include "wrappers/PropertySetStatusTable.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"
#include "wrappers/RefusedProperties.h"

namespace {

using PropertyCodes = PropertySetStatusTable;

// Sends the device manager one property with an unknown identifier and sorts the answer into three
// outcomes: accepted, refused with some other code, or refused as expected. Only the last goes on
// to compare the returned list with the one sent. A parameter or lookup failure returns its own
// code before configure is called, so OE0094 then gets no verdict here.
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
    // A CORBA sequence starts empty, so its length must be set before element 0 is written.
    invalidProperty.length(1);
    invalidProperty[0].id = PropertySetInterface::kInvalidPropertyId;
    invalidProperty[0].value <<= CORBA::ULong(1);
    CF::Properties returned;
    std::string message;
    // Started after openTest, so the verdicts below rest on configure and not on the calls that
    // found the manager.
    const CommunicationWatch watch;
    const uint32_t code = deviceManager.configure(invalidProperty, returned, message, results);
    // The expected result is a non-zero code: 0 means configure accepted the property, which fails
    // the test just as a different exception does.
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
    // The list is the exception's content: a wrong one fails the refusal.
    const bool named = RefusedProperties::namedAsSent(returned, invalidProperty,
                                                      "InvalidConfiguration", results);
    // Reported before the return so that a matching and a wrong list both leave an OE0094 verdict.
    CallJudgement::report(results, "OE0094", CallJudgement::verdictOf(named).restsOn(watch));
    if (named) return 0;
    LogErrorMessage(PropertyCodes::kInvalidPropertiesWrong, results);
    return PropertyCodes::kInvalidPropertiesWrong;
  }
};

// Constructed during static initialization, which registers the test under this name; no other
// code here refers to reg.
const TestRegistrar<TestDeviceMgrConfigureInvalidConfigurationException> reg(
    "DeviceManager configure InvalidConfiguration", {"OE0094"});

}  // namespace
