// Each SCA-compliant component of the application, asked through getPort for each port its SAD
// names for it, answers an object that is not nil.
#include "CResultsString.h"
#include "CoreStatusCodes.h"
#include "wrappers/ResourceInterface.h"
#include "wrappers/ResourceStatusTable.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/ExceptionLadder.h"
#include "wf/Utils/ObjectExistence.h"
#include "Utils/TraceScope.h"
#include "wf/ports/GetPortTest.h"

namespace {

class TestGetPort : public GetPortTest {
 public:
  TestGetPort() : GetPortTest("AP0089", "Feb 2007", " UNTESTED") {}

 private:
  uint32_t testPort(const ComponentPortRecord& record, ResourceInterface resource,
                    CResultsString& results) override {
    const TraceScope trace("TestGetPort::testValidPort", __FILE__, __LINE__, results);
    results << CLogMsg::INF << "----------------------------------------\n"
            << requirement << ": Step 2a-iii\n"
            << "----------------------------------------\n"
            << "Calling getPort() on port name: "
            << "'" << record.portName << "'\n";
    CORBA::Object_var port;
    const CommunicationWatch watch;
    const uint32_t status = resource.getPort(port, record.portName.c_str(), results);
    const std::string text = "'" + record.portName + "'";
    if (status != 0) {
      results << CLogMsg::ERR << "An error occurred while calling "
              << "getPort() with port name: "
              << "'" << record.portName << "'"
              << ".\n";
      // The SAD declares the port: any answer that refuses it is the component's own failure.
      recordOutcome(CallJudgement::returnVerdict(status, watch, results), text);
      return status;
    }
    results << CLogMsg::INF << "Verify object returned is a CORBA object...\n";
    if (const uint32_t nil = checkPortObject(port, record.portName, results)) {
      recordOutcome(nil == kCoreSystemException ? CallJudgement::Verdict::None
                                                : CallJudgement::Verdict::Failed.restsOn(watch),
                    text);
      return nil;
    }
    // The look at whether the port still exists can only fail it: a look refused or left
    // unanswered leaves the pass on getPort's answer, the latter with its status.
    const VerdictBasis answered = watch.calls();
    const uint32_t exists = checkPortExists(port.in(), record.portName, results);
    if (exists == ResourceStatusTable::kObjectNotExist)
      recordOutcome(CallJudgement::Verdict::Failed.restsOn(watch), text);
    else
      recordOutcome(CallJudgement::Verdict::Passed.restsOn(answered), text);
    return exists;
  }

  // The port's entry in the tally; no verdict records it untested.
  void recordOutcome(CallJudgement::Verdict verdict, const std::string& text) {
    if (verdict == CallJudgement::Verdict::Passed)
      tally.recordPassed(requirement, text + requirement + " PASSED", verdict.basis());
    else if (verdict == CallJudgement::Verdict::Failed)
      tally.recordFailed(requirement, text + requirement + " FAILED", verdict.basis());
    else
      tally.recordUntested(requirement, text + requirement + " UNTESTED");
  }

  // A reference to an object that has ended is no port: 0x90010. The code of a system exception
  // when the question went unanswered.
  static uint32_t checkPortExists(CORBA::Object_ptr port, const std::string& portName,
                                  CResultsString& results) {
    switch (ObjectExistence::ask(port, results)) {
      case ObjectExistence::Existence::Exists:
        return 0;
      case ObjectExistence::Existence::Gone:
        results << CLogMsg::ERR << "The returned object for port: '" << portName
                << "' no longer exists.\n";
        return ResourceStatusTable::kObjectNotExist;
      case ObjectExistence::Existence::Unanswered:
        break;
    }
    return kCoreSystemException;
  }

  static uint32_t checkPortObject(const CORBA::Object_var& port, const std::string& portName,
                                  CResultsString& results) {
    const TraceScope trace("TestGetPort::checkPortObject", __FILE__, __LINE__, results);
    std::string text = "The returned object for port: '" + portName + "'";
    try {
      if (!CORBA::is_nil(port.in())) {
        results << CLogMsg::INF << text << " is a CORBA object.\n";
        return 0;
      }
      results << CLogMsg::ERR << text << " is CORBA::Object::_nil().\n";
      return ResourceStatusTable::kGetPortNil;
    } catch (...) {
      return ExceptionLadder::handleCurrentException(results);
    }
  }
};

const TestRegistrar<TestGetPort> reg("getPort Valid CORBA Object", {"AP0089"});

}  // namespace
