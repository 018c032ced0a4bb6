// A device that belongs to an aggregate names it as its compositeDevice, a CF::AggregateDevice; a
// device that does not answers a nil one. The operator says which the device under test is.
#include "Core.h"
#include "Device/DcdMembers.h"
#include "wrappers/DeviceInterface.h"
#include "wrappers/DeviceStatusTable.h"
#include "support/DeviceTestBase.h"
#include "TestRegistrar.h"
#include "Utils/RefusedStep.h"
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
    const CommunicationWatch search;
    if (const uint32_t status = findTestObjects(deviceManagerId, deviceId, results)) {
      LogErrorMessage(whyNotFound(status, deviceId, search, results), results);
      return Codes::kTestAborted;
    }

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
    if (status != 0) {
      report("OE0404", false, watch, results);
      return status;
    }
    // The attribute's answer and the narrow that asked it what it is: the DCD's reads and the
    // look for the aggregate come after.
    const VerdictBasis answered = watch.calls();
    return judgeAgainstDcd(deviceId, composite.in(), answered, results);
  }

  // The answer is compared with the aggregate the DCD places the device in, found among its
  // manager's registered devices by identifier: what the device answers cannot also tell which
  // aggregate that is.
  uint32_t judgeAgainstDcd(const std::string& deviceId, CF::AggregateDevice_ptr composite,
                           const VerdictBasis& read, CResultsString& results) {
    const CommunicationWatch looked;
    std::string aggregateId;
    if (const uint32_t code =
            dcd_members::aggregateOf(deviceManager, deviceId, aggregateId, results)) {
      results << CLogMsg::WRN << "The DCD of the Device's DeviceManager (the file its "
              << "deviceConfigurationProfile names, on its fileSys) could not be read: "
              << "whether the compositeDevice is the aggregate it places the Device in is not "
                 "judged.\n";
      // A read the radio left unanswered keeps its code: the test could not judge.
      return looked.unanswered() ? code : 0;
    }
    // What the answer is compared with; a file's close after its content was read shows nothing.
    const VerdictBasis dcdRead = looked.calls().without("close");
    const CF::Device_var self = device.getDevice();
    if (aggregateId.empty()) {
      // An aggregate may name itself (allowed); any other aggregate is none the DCD gives it.
      const bool itself = composite->_is_equivalent(self.in());
      if (itself)
        results << CLogMsg::INF << "The DCD places the Device in no aggregate; it names itself, "
                << "the aggregate of its own members.\n";
      else
        results << CLogMsg::ERR << "The DCD places the Device in no aggregate, yet its "
                << "compositeDevice names one: it is not the aggregate the DCD places it in "
                   "(none).\n";
      judge(itself, read, dcdRead, looked, results);
      return itself ? 0 : Codes::kCompositeDeviceIncorrect;
    }
    results << CLogMsg::INF << "The DCD places the Device in the aggregate " << aggregateId
            << ".\n";
    DeviceInterface placed;
    CF::DeviceSequence_var registered;
    const CommunicationWatch listing;
    if (const uint32_t code = deviceManager.registeredDevices(registered.out(), results)) {
      CallJudgement::failRefusedStep(results, "OE0471", code, listing);
      return code;
    }
    // The aggregate the answer is compared with: the DCD names it, the list holds it, and its own
    // identifier, the search's last read, tells it. The identifiers the list's log line reads of
    // every entry are none of that.
    VerdictBasis aggregateFound = dcdRead;
    for (const RadioCall& call : listing.calls().calls)
      if (call.operation == "_get_registeredDevices") aggregateFound.add(call);
    // Each entry's identifier read refused fails that read's own requirement: the entry may be the
    // aggregate.
    bool unanswered = false;
    bool found = false;
    for (CORBA::ULong i = 0; i < registered->length() && !found; ++i) {
      DeviceInterface candidate;
      if (candidate.initializeInterface(CF::Device::_duplicate(registered[i]), results) != 0)
        continue;
      std::string identifier;
      const CommunicationWatch identifierRead;
      if (const uint32_t code = candidate.identifier(identifier, results)) {
        unanswered = unanswered || identifierRead.unanswered();
        CallJudgement::failRefusedStep(results, "OE0101", code, identifierRead);
        CallJudgement::warnPassedOver(results, "The search for the aggregate " + aggregateId,
                                      "identifier", code, identifierRead);
        continue;
      }
      if (identifier != aggregateId) continue;
      found = true;
      placed = candidate;
      aggregateFound.add(identifierRead.calls());
    }
    if (!found) {
      if (unanswered) return Codes::kNotFound;
      results << CLogMsg::WRN << "The aggregate " << aggregateId << " the DCD places the Device "
              << "in is not among its DeviceManager's registered devices (none answers that "
              << "identifier): the compositeDevice is not compared with it.\n";
      return Codes::kNotFound;
    }
    const CF::Device_var aggregate = placed.getDevice();
    if (composite->_is_equivalent(aggregate.in())) {
      results << CLogMsg::INF << "The compositeDevice is the aggregate " << aggregateId << ".\n";
      judge(true, read, aggregateFound, looked, results);
      return 0;
    }
    // A reference _is_equivalent does not match may still name the same object: it is asked.
    std::string answered;
    try {
      // An aggregate is served by a device, which answers its identifier.
      const CommunicationWatch asked;
      const CORBA::String_var identifier =
          CF::Device_var(CF::Device::_unchecked_narrow(composite))->identifier();
      VerdictBasis readAndAsked = read;
      readAndAsked.add(asked.calls());
      answered = std::string("the identifier ") + identifier.in();
      if (aggregateId == identifier.in()) {
        results << CLogMsg::INF << "The compositeDevice answers the identifier " << aggregateId
                << " of the aggregate the DCD places the Device in.\n";
        judge(true, readAndAsked, aggregateFound, looked, results);
        return 0;
      }
    } catch (const CORBA::Exception& raised) {
      CommunicationWatch::noteRaised();
      answered = std::string("no identifier (") + raised._name() + ")";
    }
    results << CLogMsg::ERR << "The compositeDevice is not the aggregate the DCD places it in: "
            << "the DCD names " << aggregateId << ", registered with the DeviceManager; the "
            << "reference the Device answered is not equivalent to it and answers " << answered
            << ".\n";
    judge(false, read, dcdRead, looked, results);
    return Codes::kCompositeDeviceIncorrect;
  }

  // A pass rests on the answer judged and what told the aggregate it was compared with: the look
  // for the aggregate reads every entry of the manager's list, and one that went unanswered takes
  // nothing from an aggregate found. A failure rests on the whole look.
  static void judge(bool passed, const VerdictBasis& read, const VerdictBasis& comparedWith,
                    const CommunicationWatch& looked, CResultsString& results) {
    CallJudgement::report(results, "OE0404",
                          passed
                              ? CallJudgement::Verdict::Passed.restsOn(read).restsOn(comparedWith)
                              : CallJudgement::Verdict::Failed.restsOn(read).restsOn(
                                    looked.calls().without("close")));
  }

  // The attribute's read, and the aggregate's answer to the narrow when one was asked.
  static void report(const char* requirement, bool passed, const CommunicationWatch& read,
                     CResultsString& results) {
    CallJudgement::report(results, requirement, CallJudgement::verdictOf(passed).restsOn(read));
  }
};

const TestRegistrar<DeviceCompositeDeviceAttribute> reg(kTestName, {"OE0404", "OE0729"});

}  // namespace
