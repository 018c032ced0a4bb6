// The factory of an installed application answers the SAD's softwareassembly name as its name.
#include "wrappers/ApplicationFactoryStatusTable.h"
#include "support/TestAppFac.h"
#include "Core.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/TestTrace.h"

namespace {

const char* const kSadFile = "/kivoValidApplicationVax.sad.xml";

class ApplicationFactoryNameAttribute : public TestAppFac {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    // Starts as the error code, and only body replaces it. When checkParameterEnd returns false,
    // the code is logged and returned without the domain manager being touched.
    uint32_t status = kCoreTooManyParameters;
    if (!checkParameterEnd(params))
      LogErrorMessage(status, results);
    else
      status = body(results);
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return status;
  }

 private:
  uint32_t body(CResultsString& results) {
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    std::string sadName;
    std::string sadId;
    // The assignment inside the condition keeps the code for the return value. When it is nonzero
    // nothing is installed, and the check on the name is skipped as well.
    if ((testStatus = initializeDomainManager(results)) != 0) {
      results << CLogMsg::ERR << "The Domain Manager can NOT be found. \n"
              << "Consequently, this Test can NOT continue. \n";
    } else {
      // The SAD's name is read into testStatus while it is 0: its own failure is kept apart.
      const uint32_t installed =
          verifySADProfilePath(kSadFile, sadName, sadId, applicationFactory, results);
      if (installed != 0) {
        results << CLogMsg::ERR << "The Kivo Basic Application :  " << kSadFile
                << "can NOT be installed. Therefore, \nOE0153 can NOT be tested correctly. \n";
        // An earlier nonzero testStatus is kept, so the install code is used only when there is no
        // other. Either way the name check below does not run.
        if (testStatus == 0) testStatus = installed;
      }
    }
    if (testStatus == 0) {
      std::string name;
      // Constructed ahead of the name read, so that both the verdict from returnVerdict and the
      // Failed one below can rest on that call.
      const CommunicationWatch watch;
      testStatus = applicationFactory.name(name, results);
      results << CLogMsg::INF << "Verify the name attribute (" << name
              << ") matches the XML SoftwareAssembly name (" << sadName << ").\n";
      // A name the factory refuses to give fails as a wrong one does.
      CallJudgement::Verdict verdict = CallJudgement::returnVerdict(testStatus, watch, results);
      // The comparison is exact, so a difference in case alone is a mismatch. It needs testStatus
      // 0, because after a failed read the name is no answer to compare, and the read's code must
      // not be replaced by kNameMismatch.
      if (testStatus == 0 && name != sadName) {
        testStatus = ApplicationFactoryStatusTable::kNameMismatch;
        verdict = CallJudgement::Verdict::Failed.restsOn(watch);
      }
      CallJudgement::report(results, "OE0153", verdict);
    }
    if (testStatus != 0) LogErrorMessage(testStatus, results);
    // Reached after a failed install or check too. Its code is returned only when testStatus is 0,
    // so a clean-up failure never hides an earlier one.
    const uint32_t uninstalled = uninstallAndVerify(sadId, results);
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return testStatus != 0 ? testStatus : uninstalled;
  }
};

const TestRegistrar<ApplicationFactoryNameAttribute> reg("ApplicationFactory name Attribute",
                                                         {"OE0153"});

}  // namespace
