// The device manager hands a service it starts from its DCD its own IOR and the service's name:
// the PseudoService records what it received in PS_STARTUP_STATUS.
#include "Core.h"
#include "wrappers/DeviceManagerStatusTable.h"
#include "DeviceManager/DeviceManagerTestBase.h"
#include "wrappers/PropertySetInterface.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"
#include "Utils/ExceptionLadder.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = DeviceManagerStatusTable;

// Finds one service among the device manager's registered services, queries a single status
// property from it and reads the answer as a bit mask. RunTest gets the device manager's id,
// checkService finds, narrows and queries the service, and judgeStartupStatus turns the bits into
// a status code and the OE0484 verdict. The calls watched during the query travel along with the
// answer, so that the verdict rests on them.
const char* const kServiceName = "PseudoService";
const char* const kStatusId = "PS_STARTUP_STATUS";
// Each parameter has one bit for received and, sixteen times higher, one for verified. 0x33 means
// both arrived and were verified; 0x13 means a verified IOR and a name that arrived but did not
// match.
constexpr CORBA::ULong kManagerReceived = 0x1;
constexpr CORBA::ULong kManagerValid = 0x10;
constexpr CORBA::ULong kNameReceived = 0x2;
constexpr CORBA::ULong kNameMatches = 0x20;

class TestDeviceMgrExecuteParametersService : public DeviceManagerTestBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    std::string deviceManagerId;
    const uint32_t code = readDeviceManagerId(params, deviceManagerId, kIdParameter, results);
    return code != 0 ? code : executeParametersForService(deviceManagerId, results);
  }

 private:
  uint32_t executeParametersForService(const std::string& deviceManagerId,
                                       CResultsString& results) {
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    // Held in a local so that the second trace is written for checkService's early returns too.
    const uint32_t status = checkService(deviceManagerId, results);
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return status;
  }

  uint32_t checkService(const std::string& deviceManagerId, CResultsString& results) {
    if (const uint32_t code = openTest(deviceManagerId, results)) return code;
    results << CLogMsg::INF
            << "Find the PseudoService in the DeviceManager's registeredServices.\n";
    CORBA::Object_var service;
    if (const uint32_t code = deviceManager.findService(kServiceName, service, results)) {
      LogErrorMessage(code, results);
      return Codes::kTestAborted;
    }
    results << CLogMsg::INF << "Narrow the PseudoService object to a CF::PropertySet interface.\n";
    CF::PropertySet_var propertySet;
    // _narrow may have to ask the remote object for its type, so it can raise a CORBA exception;
    // the handler turns it into the code returned.
    try {
      propertySet = CF::PropertySet::_narrow(service.in());
    } catch (...) {
      return ExceptionLadder::handleCurrentException(results);
    }
    // An object of another type narrows to nil without an exception, hence this check after the
    // try.
    if (CORBA::is_nil(propertySet.in())) {
      results << CLogMsg::ERR << "The PseudoService narrow returned nil object.\n";
      return Codes::kTestAborted;
    }
    results << CLogMsg::INF << "Prepare a query properties sequence for PS_PARAMETER_COUNTER.\n";
    CF::Properties request;
    // An empty sequence would ask a PropertySet for all its properties; one entry with an id asks
    // for that one alone.
    request.length(1);
    request[0].id = kStatusId;
    PropertySetInterface pseudoService;
    // _retn gives up the reference, so propertySet is nil from here on.
    pseudoService.initializeInterface(propertySet._retn(), results);
    results << CLogMsg::INF << "Call query() on the PseudoService object.\n";
    const CommunicationWatch watch;
    if (const uint32_t code = pseudoService.query(request, results)) {
      LogErrorMessage(code, results);
      results << CLogMsg::ERR << "The PseudoService query failed."
              << "\n";
      // Without an answer there is nothing to judge the name by: the failure counts for OE0096,
      // and OE0484 gets no verdict.
      CallJudgement::report(results, "OE0096", CallJudgement::returnVerdict(code, watch, results),
                            CLogMsg::SECONDARY_REQUIREMENT);
      return Codes::kTestAborted;
    }
    return judgeStartupStatus(request, watch.calls(), results);
  }

  uint32_t judgeStartupStatus(const CF::Properties& answer, const VerdictBasis& queried,
                              CResultsString& results) {
    results << CLogMsg::INF << "Verify the PseudoService Startup Status.\n";
    CORBA::ULong value = 0;
    bool extracted = false;
    // Stops at the first entry that has the id and holds an unsigned long; an entry with the id
    // but another type leaves extracted false.
    for (CORBA::ULong i = 0; i < answer.length() && !extracted; ++i)
      if (std::string(answer[i].id.in()) == kStatusId) extracted = bool(answer[i].value >>= value);
    // A status that cannot be read tells nothing of what the service received.
    if (!extracted) {
      results << CLogMsg::ERR << "Failed to extract " << kStatusId << " from the query results.\n"
              << "Check the ported code of the PseudoService for correctness.\n";
      return Codes::kPropertiesExtractionFailed;
    }
    uint32_t status = 0;
    // The verified bit counts only once the received bit is set: 0x10 alone is reported as not
    // received.
    if ((value & kManagerReceived) == 0) {
      results << CLogMsg::ERR << "DeviceManager IOR parameter was not received.\n";
      status = Codes::kManagerIorMissing;
    } else {
      results << CLogMsg::INF << "Received DeviceManager IOR parameter.\n";
      if ((value & kManagerValid) != 0) {
        results << CLogMsg::INF << "Verified DeviceManager IOR parameter.\n";
      } else {
        results << CLogMsg::ERR << "DeviceManager IOR parameter was Invalid.\n";
        status = Codes::kManagerIorInvalid;
      }
    }
    // OE0484 judges the service name alone; a failing IOR check stays the result.
    bool named = false;
    // status holds one code, and a failing name replaces the IOR's. An answer of 0 logs both
    // failures and returns kServiceNameMissing; 0x22 returns kManagerIorMissing although OE0484
    // passes.
    if ((value & kNameReceived) == 0) {
      results << CLogMsg::ERR << "Service Name parameter was not received.\n";
      status = Codes::kServiceNameMissing;
    } else {
      results << CLogMsg::INF << "Received Service Name parameter.\n";
      named = (value & kNameMatches) != 0;
      if (named) {
        results << CLogMsg::INF << "Verified Service Name parameter.\n";
      } else {
        results << CLogMsg::ERR << "Service Name parameter was Invalid.\n";
        status = Codes::kServiceNameInvalid;
      }
    }
    // A name that never arrived leaves named false and so fails OE0484 just as a wrong name does.
    CallJudgement::report(results, "OE0484", CallJudgement::verdictOf(named).restsOn(queried));
    return status;
  }
};

const TestRegistrar<TestDeviceMgrExecuteParametersService> reg(
    "DeviceManager Execute Parameters For Services", {"OE0484"});

}  // namespace
