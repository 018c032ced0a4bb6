// create of an application that no device of the radio can run raises CreateApplicationError with
// an error number of CF::ErrorNumberType.
#include "ApplicationFactory/ApplicationFactoryCreateErrorTest.h"
#include "wrappers/ApplicationFactoryStatusTable.h"
#include "Core.h"
#include "PiloCommon.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"
#include "Utils/PosixErrorUtils.h"

namespace {

using Codes = ApplicationFactoryStatusTable;

class ApplicationFactoryCreateApplicationError : public ApplicationFactoryCreateErrorTest {
 public:
  // With false as the last argument, the base registers no test device manager for this run and
  // has none to unregister.
  ApplicationFactoryCreateApplicationError()
      : ApplicationFactoryCreateErrorTest("ApplicationFactory create CreateApplicationError",
                                          "ApplicationFactoryCreateApplicationError",
                                          "/kivoValidApplicationC5x.sad.xml", false) {}

 protected:
  // Both sequences stay empty, so create gets neither configuration nor assignments: the refusal
  // has to come from the application, not from its arguments.
  uint32_t buildArguments(CF::Properties&, CF::DeviceAssignmentSequence&,
                          CResultsString& results) override {
    results << CLogMsg::INF << "Create the application.\n";
    return 0;
  }

  void judge(Answer& answer, TestStatus& main, TestStatus& contents,
             CResultsString& results) override {
    // Called for what it writes to results; the branches below go by the verdict instead.
    PiloCommon::instance()->checkExpectedStatus(Codes::kCreateApplicationError, answer.status,
                                                results);
    const CallJudgement::Verdict verdict = CallJudgement::refusalVerdict(
        Codes::kCreateApplicationError, answer.status, answer.watch, results);
    // Comes before the early returns below, so an application that create made by mistake is
    // released whatever the verdict.
    if (answer.status == 0) releaseCreated(answer, results);
    // Without a verdict nothing is reported for OE0197, and the status of create itself becomes
    // the failure.
    if (verdict == CallJudgement::Verdict::None) {
      main.push(answer.status);
      return;
    }
    CallJudgement::report(results, "OE0197", verdict);
    // A code in main also keeps the base from searching the log, which it does only while main is
    // 0.
    if (verdict == CallJudgement::Verdict::Failed) {
      main.push(Codes::kBadAssignmentOtherException);
      return;
    }
    results << CLogMsg::INF << "Verify a valid ErrorNumber was returned within the exception.\n";
    std::string name;
    // A number without a name goes into contents, not main, so the log search still runs and the
    // failure is added afterwards. If create sets no number, the CF_NOTSET that Answer starts with
    // is what gets looked up.
    const uint32_t code = PosixErrorUtils().getErrorName(answer.errorNumber, name);
    if (code == 0)
      results << CLogMsg::DBG << "The Error Number returned was:  " << name << "\n";
    else
      contents.push(code);
    CallJudgement::report(results, "OE0152",
                          CallJudgement::verdictOf(code == 0).restsOn(answer.call));
  }
};

const TestRegistrar<ApplicationFactoryCreateApplicationError> reg(
    "ApplicationFactory create CreateApplicationError",
    {"OE0152", "OE0187", "OE0197", "OE0259", "OE0259-C052", "OE0299"});

}  // namespace
