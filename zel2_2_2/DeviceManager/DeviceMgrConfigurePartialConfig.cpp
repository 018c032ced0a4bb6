// configure of an id the device manager does not know, a valid PRODUCER_LOG_LEVEL and a second
// PRODUCER_LOG_LEVEL of another type raises PartialConfiguration naming exactly the two it refused,
// as sent, in any order, and keeps the valid levels; the levels held before are put back.
#include "Core.h"
#include "DeviceManager/DeviceManagerTestBase.h"
#include "TestRegistrar.h"

namespace {

const bool kListJudged = true;

class TestDeviceMgrConfigurePartialConfig : public DeviceManagerTestBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    std::string deviceManagerId;
    const uint32_t code = readDeviceManagerId(params, deviceManagerId, kInputParameter, results);
    return code != 0 ? code : configurePartial(deviceManagerId, results);
  }

 private:
  // The procedure judges OE0093 where its check ran; a step that could not be made leaves it
  // without a verdict.
  uint32_t configurePartial(const std::string& deviceManagerId, CResultsString& results) {
    results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, "OE0093-C007", CLogMsg::UNTESTED,
                      "this test has no check that judges it");
    if (const uint32_t code = openTest(deviceManagerId, results)) return code;
    results << CLogMsg::INF
            << "Testing the CF::DeviceManager configure PartialConfiguration exception.\n";
    return deviceManager.verifyConfigurePartialConfiguration(results, kListJudged);
  }
};

const TestRegistrar<TestDeviceMgrConfigurePartialConfig> reg(
    "DeviceManager configure PartialConfiguration", {"OE0093-C007", "OE0093"});

}  // namespace
