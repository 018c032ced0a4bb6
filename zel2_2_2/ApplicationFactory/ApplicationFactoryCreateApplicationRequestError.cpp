// create with a device assignment that names no device raises CreateApplicationRequestError.
#include "ApplicationFactory/ApplicationFactoryCreateErrorTest.h"
#include "wrappers/ApplicationFactoryStatusTable.h"
#include "Core.h"
#include "PiloCommon.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "XMLUtils/XMLUtilsStatusTable.h"

namespace {

using Codes = ApplicationFactoryStatusTable;

// Used twice: the base installs the application from this file and buildArguments() reads the
// component ids from it, so the assignment names a component of the very application being
// created.
const char* const kSadFile = "/kivoValidApplicationVax.sad.xml";
const char* const kInvalidDevice = "Not a Valid Device Id";

class ApplicationFactoryCreateApplicationRequestError : public ApplicationFactoryCreateErrorTest {
 public:
  ApplicationFactoryCreateApplicationRequestError()
      : ApplicationFactoryCreateErrorTest("ApplicationFactory create CreateApplicationRequestError",
                                          "ApplicationFactoryCreateApplicationRequestError",
                                          kSadFile, false) {}

 protected:
  // Builds one assignment that is wrong in a single respect: the component exists in the SAD, the
  // device does not. A refusal can then be put down to the device id. A non-zero return, from the
  // parser or for a SAD without components, ends up in main and create is not called.
  uint32_t buildArguments(CF::Properties&, CF::DeviceAssignmentSequence& deviceAssignments,
                          CResultsString& results) override {
    XMLUtilsInterface xml;
    CF::StringSequence_var ids;
    if (const uint32_t code = xml.getComponentInstantiationIds(sadPath(kSadFile), ids, results))
      return code;
    // A SAD without a component has nothing to assign.
    if (ids->length() == 0) return kXmlZeroEntries;
    // The sequence starts empty, and an element may be indexed only once the length covers it.
    deviceAssignments.length(1);
    deviceAssignments[0].componentId = ids[0];
    deviceAssignments[0].assignedDeviceId = kInvalidDevice;
    results << CLogMsg::INF << "Create an application with an invalid Device sequence.\n"
            << "Application component is " << ids[0].in() << " assigned to device "
            << kInvalidDevice << ".\n";
    return 0;
  }

  // Splits the answers four ways: accepted, refused as expected, no verdict, and refused with
  // another exception. Only the expected refusal leaves main at 0, which the log search in the
  // base requires.
  void judge(Answer& answer, TestStatus& main, TestStatus&, CResultsString& results) override {
    // Acceptance is dealt with before any comparison of exceptions, as there is none to compare.
    // It has its own code, kBadAssignmentAccepted, to tell it from a refusal of the wrong kind.
    if (answer.status == 0) {
      results << CLogMsg::INF
              << "No exception.  Cleaning up by calling releaseObject on the application.\n";
      releaseCreated(answer, results);
      CallJudgement::report(results, "OE0196", CallJudgement::Verdict::Failed.restsOn(answer.call));
      main.push(Codes::kBadAssignmentAccepted);
      return;
    }
    PiloCommon::instance()->checkExpectedStatus(Codes::kCreateApplicationRequestError,
                                                answer.status, results);
    const CallJudgement::Verdict verdict = CallJudgement::refusalVerdict(
        Codes::kCreateApplicationRequestError, answer.status, answer.watch, results);
    // Nothing is pushed here, so main stays 0 and the base goes on to look for the FAILURE_ALARM.
    if (verdict == CallJudgement::Verdict::Passed) {
      CallJudgement::report(results, "OE0196", CallJudgement::Verdict::Passed.restsOn(answer.call));
      return;
    }
    // No OE0196 verdict is reported in this case; the run fails with the status create returned.
    if (verdict == CallJudgement::Verdict::None) {
      main.push(answer.status);
      return;
    }
    // Neither accepted, nor passed, nor without a verdict: what remains is a refusal with an
    // exception other than CreateApplicationRequestError.
    results << CLogMsg::INF << "Unexpected exception was thrown.\n";
    CallJudgement::report(results, "OE0196", CallJudgement::Verdict::Failed.restsOn(answer.call));
    main.push(Codes::kBadAssignmentOtherException);
  }

  // Written just before the log search, so it does not appear when that search is skipped.
  const char* logCheckLine() const override { return "Verify a FAILURE_ALARM was generated...\n"; }
};

const TestRegistrar<ApplicationFactoryCreateApplicationRequestError> reg(
    "ApplicationFactory create CreateApplicationRequestError",
    {"OE0187", "OE0196", "OE0259", "OE0259-C052", "OE0299"});

}  // namespace
