// A device that belongs to an aggregate names it as its compositeDevice, a CF::AggregateDevice; a
// device that does not answers a nil one. The operator says which the device under test is.
#include "Core.h"
#include "wrappers/DeviceStatusTable.h"
#include "support/DeviceTestBase.h"
#include "TestRegistrar.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = DeviceStatusTable;

const char* const kTestName = "Device compositeDevice Attribute";

class DeviceCompositeDeviceAttribute : public DeviceTestBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    ZelUtils::traceEntering("DeviceCompositeDeviceAttribute::RunTest", __FILE__, __LINE__, results);
    ZelUtils::printTestBanner("Start", kTestName, "1.0.0", "Feb 2008", results);
    const uint32_t status = readParametersAndRun(params, results);
    ZelUtils::printTestBanner("End", kTestName, "1.0.0", "Feb 2008", results);
    ZelUtils::traceExiting("DeviceCompositeDeviceAttribute::RunTest", __FILE__, __LINE__, results);
    return status;
  }

  uint32_t readParametersAndRun(char* params, CResultsString& results) {
    std::string deviceManagerId;
    std::string deviceId;
    bool isParent = false;
    uint32_t status = getStringParameter(deviceManagerId, params);
    if (status != 0) {
      results << CLogMsg::ERR << "Error retrieving DeviceManager Identifier parameter." << endl;
      return status;
    }
    if ((status = getStringParameter(deviceId, nullptr)) != 0) {
      results << CLogMsg::ERR << "Error retrieving Device Identifier parameter." << endl;
      return status;
    }
    if ((status = getBoolParameter(isParent, nullptr)) != 0) {
      results << CLogMsg::ERR << "Error retrieving is_parent parameter." << endl;
      return status;
    }
    if (!checkParameterEnd(nullptr)) {
      results << CLogMsg::ERR << "Unexpected parameters." << endl;
      return kCoreTooManyParameters;
    }
    return deviceCompositeDeviceAttribute(deviceManagerId, deviceId, isParent, results);
  }

  uint32_t deviceCompositeDeviceAttribute(const std::string& deviceManagerId,
                                          const std::string& deviceId, bool isParent,
                                          CResultsString& results) {
    const char* const operation = "DeviceCompositeDeviceAttribute::deviceCompositeDeviceAttribute";
    ZelUtils::traceEntering(operation, __FILE__, __LINE__, results);
    const uint32_t status = judgeCompositeDevice(deviceManagerId, deviceId, isParent, results);
    ZelUtils::traceExiting(operation, __FILE__, __LINE__, results);
    return status;
  }

 private:
  uint32_t judgeCompositeDevice(const std::string& deviceManagerId, const std::string& deviceId,
                                bool isParent, CResultsString& results) {
    results << CLogMsg::INF << "Finding Device " << deviceId << "." << endl;
    if (findTestObjects(deviceManagerId, deviceId, results) != 0) return Codes::kTestAborted;

    results << CLogMsg::INF << "Retrieving the Device's compositeDevice attribute." << endl;
    CF::AggregateDevice_var composite;
    const CommunicationWatch watch;
    if (const uint32_t read = device.compositeDevice(composite, results)) {
      results << CLogMsg::ERR << "Error retrieving the composite device." << endl;
      // The read is judged by the requirement of the kind of device the operator named; an
      // attribute the device did not answer says nothing of what it would hold.
      CallJudgement::report(results, isParent ? "OE0404" : "OE0729",
                            CallJudgement::returnVerdict(read, watch, results));
      return Codes::kCompositeDeviceReadFailed;
    }

    if (!isParent) {
      results << CLogMsg::INF << "The user specified the device is Not a parent device."
              << " Checking that the compositeDevice attribute is nil." << endl;
      results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, "OE0404", CLogMsg::UNTESTED,
                        "not applicable: the operator says the device is in no aggregate");
      const bool nil = CORBA::is_nil(composite);
      if (nil)
        results << CLogMsg::INF << "The compositeDevice attribute is nil as expected." << endl;
      else
        results << CLogMsg::ERR << "The compositeDevice attribute is Not nil." << endl;
      report("OE0729", nil, watch, results);
      return nil ? 0 : Codes::kCompositeDeviceIncorrect;
    }

    results << CLogMsg::INF << "The user specified the device is a parent device."
            << " Trying to narrow the compositeDevice attribute to a CF::AggregateDevice." << endl;
    results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, "OE0729", CLogMsg::UNTESTED,
                      "not applicable: the operator says the device is in an aggregate");
    uint32_t status = 0;
    const CommunicationWatch narrowWatch;
    try {
      CF::AggregateDevice_var aggregate = CF::AggregateDevice::_narrow(composite.in());
      if (CORBA::is_nil(aggregate)) {
        results << CLogMsg::ERR << "Narrow to a CF::AggregateDevice failed (nil)." << endl;
        status = Codes::kCompositeDeviceNil;
      } else {
        results << CLogMsg::INF << "Narrow to a CF::AggregateDevice successful." << endl;
      }
    } catch (const CORBA::Exception&) {
      CommunicationWatch::noteRaised();
      results << CLogMsg::ERR << "Narrow to a CF::AggregateDevice failed (exception)." << endl;
      // An aggregate that did not answer the narrow is not known to be anything.
      if (!narrowWatch.unanswered()) report("OE0404", false, watch, results);
      return Codes::kCompositeNarrowFailed;
    }
    report("OE0404", status == 0, watch, results);
    return status;
  }

  // The attribute's read, and the aggregate's answer to the narrow when one was asked.
  static void report(const char* requirement, bool passed, const CommunicationWatch& read,
                     CResultsString& results) {
    CallJudgement::report(results, requirement, CallJudgement::verdictOf(passed).restsOn(read));
  }
};

const TestRegistrar<DeviceCompositeDeviceAttribute> reg(kTestName, {"OE0404", "OE0729"});

}  // namespace
