// The application passes runTest on to its assembly controller with the caller's test and values,
// and answers what the controller answered.
#include "support/ApplicationBase.h"
#include "wrappers/ApplicationStatusTable.h"
#include "support/PseudoWaveform.h"
#include "Core.h"
#include "wrappers/ResourceStatusTable.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"

namespace {

namespace pw = pseudo_waveform;
using Codes = ApplicationStatusTable;

// Calls runTest once between two readings of the assembly controller's counters, and judges the
// call by how the counters moved and by the values that came back. The first reading and the
// switch to normal mode must come before the call, or there is no baseline to compare with. A step
// that fails before the call, a call without an answer or a failed second reading ends the test
// with no verdict. Otherwise one verdict on OE0127 covers the counters, the returned values and
// the call's own status.
class ApplicationRunTest : public ApplicationBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    return runWithoutParameters(params, results,
                                [this](CResultsString& r) { return applicationRunTest(r); });
  }

 private:
  uint32_t applicationRunTest(CResultsString& results) {
    uint32_t code = findPseudoWaveform(application, results);
    // The controller's counters read before the call; the call and the read after it below.
    const CommunicationWatch beforeRead;
    CORBA::ULong runTestBefore = 0;
    CORBA::ULong parameterBefore = 0;
    // Skipped when the application was not found, so a failure of either step arrives at the same
    // error exit below.
    if (code == 0)
      code = queryCounters(application, pw::kRunTestCounter, pw::kParameterCounter, runTestBefore,
                           parameterBefore, results);
    if (code != 0) {
      results << CLogMsg::ERR
              << "Could NOT retrieve/locate the PW Application within the Domain MGR's sequence.\n";
      return code;
    }
    results << CLogMsg::INF << "Kivo will change the Opearational Mode of the \n"
            << "Assembler Controller to NORMAL mode. \n";
    // Taken before the mode is changed, so the verdict's basis holds the counter reading but not
    // the mode call.
    const VerdictBasis counterBefore = beforeRead.calls();
    if ((code = setAssemblyControllerMode(application, PsuedoOperationMode::PSEUDO_NORMAL_MODE,
                                          results)) != 0) {
      results << CLogMsg::ERR << "Kivo was UNABLE to change the Opearational Mode of the \n"
              << "Assembler Controller to NORMAL mode. \n"
              << "CAN NO T continue with this Test Case. \n";
      return code;
    }

    const CORBA::ULong value = pw::kRunTestParamValue;
    results << CLogMsg::INF << "Call runTest() with testid = " << pw::kRunTestId
            << ", \n the testValues.id = " << pw::kRunTestParam
            << "and the testValues.value = " << value << ".\n";
    // The same sequence goes out as the argument and is read back as the answer: verifyTestValues
    // later inspects what the call left in it.
    CF::Properties values = runTestValues();
    CF::Properties invalid;
    // Spans both the call and the second counter reading, since the final verdict rests on the two
    // together.
    const CommunicationWatch watch;
    const uint32_t status = application.runTest(pw::kRunTestId, values, invalid, results);
    if (status != 0) {
      results << CLogMsg::ERR
              << "Kivo was UNABLE to CALL runTest with a Test ID of :" << pw::kRunTestId
              << "\nwith the Pseudo Waveform Test Value ID of : " << pw::kRunTestParam
              << "\n and in Test Value's value of : " << value << endl;
      LogErrorMessage(status, results);
      // Without an answer nothing can be judged, so the test ends here. A call that was answered
      // with an error goes on, because the counters can still show how far it got.
      if (noAnswer(status, watch)) return status;
    }
    CORBA::ULong runTestAfter = 0;
    CORBA::ULong parameterAfter = 0;
    if ((code = queryCounters(application, pw::kRunTestCounter, pw::kParameterCounter, runTestAfter,
                              parameterAfter, results)) != 0)
      return code;
    // Exactly one step is expected: a counter at 4 before the call must read 5 after it, so both 4
    // and 6 fail. Any other runTest made between the readings would upset this.
    const uint32_t runTestCheck =
        checkCounter(pw::kRunTestCounter, runTestAfter, runTestBefore + 1, results);
    const uint32_t parameterCheck =
        checkCounter(pw::kParameterCounter, parameterAfter, parameterBefore + 1, results);

    uint32_t result = 0;
    if (status == 0) {
      results << CLogMsg::INF << "If runTest() was successful, verify the returned testValues are "
              << "correct and the counters incremeted.\n";
      if (runTestCheck == 0 && parameterCheck == 0) {
        results << CLogMsg::DBG << "Both " << pw::kRunTestCounter << " and "
                << pw::kParameterCounter << " incremented correctly.\n";
        result = verifyTestValues(values, results);
      } else {
        result =
            checkCounterAndParameters(pw::kRunTestCounter, runTestCheck, parameterCheck, results);
      }
    } else {
      results << CLogMsg::INF << "If runTest() was not successful, use the counters to state the "
              << "potential reasons for the failure.\n";
      result =
          checkCounterAndParameters(pw::kRunTestCounter, runTestCheck, parameterCheck, results);
      // Counters that moved correctly must not turn a failed call into a pass, so a clean counter
      // check still ends as kRunTestFailed.
      if (result == 0) result = Codes::kRunTestFailed;
    }
    CallJudgement::report(
        results, "OE0127",
        CallJudgement::verdictOf(result == 0).restsOn(counterBefore).restsOn(watch));
    return result;
  }

  // The controller answers test 1 with exactly one value, PW_RUNTEST_RETURN_VALUE = 0xA0000000.
  static uint32_t verifyTestValues(const CF::Properties& values, CResultsString& results) {
    // The length is settled first because everything below reads values[0]; an empty sequence or
    // one with two values stops here.
    if (values.length() != 1) {
      results << CLogMsg::ERR << "The returned testValues has  an incorrect length.\n";
      return ResourceStatusTable::kTestValuesWrong;
    }
    CORBA::ULong value = 0;
    if (!(values[0].value >>= value)) {
      results << CLogMsg::ERR
              << "Unable to extract a ULong value from the testValues property sequence.\n";
      return ResourceStatusTable::kTestValueUnreadable;
    }
    // Id and value are checked independently, so an answer wrong in both has both mismatches
    // logged before the one code is returned.
    uint32_t result = 0;
    const std::string id = values[0].id.in();
    if (id != pw::kRunTestReturn) {
      results << CLogMsg::ERR << "The returned testValues are incorrect.\n"
              << CLogMsg::DBG << "Expected testValues id: " << pw::kRunTestReturn << "\n"
              << "Received testValues id: " << id << "\n";
      result = ResourceStatusTable::kTestValuesWrong;
    }
    // The expected 0xA0000000 is 2684354560, beyond a signed 32-bit integer, so the comparison and
    // the printed numbers stay unsigned.
    if (value != pw::kRunTestReturnValue) {
      results << CLogMsg::ERR << "The returned testValues are incorrect.\n"
              << "Expected testValues value: " << static_cast<CORBA::ULong>(pw::kRunTestReturnValue)
              << "\n"
              << "Received testValues value: " << value << "\n";
      result = ResourceStatusTable::kTestValuesWrong;
    }
    return result;
  }
};

// The id listed here is the one applicationRunTest reports; keep the two in step.
const TestRegistrar<ApplicationRunTest> reg("Application runTest", {"OE0127"});

}  // namespace
