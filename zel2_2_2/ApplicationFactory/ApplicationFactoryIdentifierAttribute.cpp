// The factory of an installed application answers the SAD's softwareassembly id as its identifier.
// The factory is found by the SAD it was installed from, not by the identifier judged here.
#include "wrappers/ApplicationFactoryStatusTable.h"
#include "support/TestAppFac.h"
#include "Core.h"
#include "PiloCommon.h"
#include "TestRegistrar.h"

namespace {

// Passed to both runWithoutParameters and the registrar, so the run and the registration carry the
// same text.
const char* const kTestName = "ApplicationFactory identifier Attribute";

class ApplicationFactoryIdentifierAttribute : public TestAppFac {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    return runWithoutParameters("ApplicationFactoryIdentifierAttribute", kTestName, "June, 2008",
                                params, results, [this](CResultsString& r) { return body(r); });
  }

 private:
  uint32_t body(CResultsString& results) {
    std::string sadName;
    std::string sadId;
    // testStatus is an inherited member, so this assignment also replaces whatever it held before.
    // From here on, a step runs only while it is 0.
    testStatus = initializeDomainManager(results);
    if (testStatus == 0)
      testStatus = verifySADProfilePath("/kivoValidApplicationVax.sad.xml", sadName, sadId,
                                        applicationFactory, results);
    if (testStatus == 0) {
      std::string identifier;
      // Constructed before the read, so the verdicts below rest on that call.
      const CommunicationWatch watch;
      testStatus = applicationFactory.identifier(identifier, results);
      results << CLogMsg::INF << "Verify the identifier attribute (" << identifier
              << ") matches the XML SoftwareAssembly identifier (" << sadId << ").\n";
      CallJudgement::Verdict verdict = CallJudgement::returnVerdict(testStatus, watch, results);
      // The two ids are compared only once the read itself has passed; otherwise the verdict from
      // returnVerdict stands and no mismatch code covers the read's own.
      if (verdict == CallJudgement::Verdict::Passed) {
        verdict = CallJudgement::verdictOf(identifier == sadId).restsOn(watch);
        if (identifier != sadId) testStatus = ApplicationFactoryStatusTable::kIdentifierMismatch;
      }
      for (const char* requirement : {"OE0155", "OE0156"})
        CallJudgement::report(results, requirement, verdict);
      // The format check runs whatever the verdict was, and nothing it returns goes into
      // testStatus.
      PiloCommon::instance()->checkUUIDFormat(identifier.c_str(), results);
    }
    if (testStatus != 0) LogErrorMessage(testStatus, results);
    const uint32_t uninstalled = uninstallAndVerify(sadId, results);
    // The first failure wins: with testStatus 0 and a nonzero uninstall code, the uninstall code
    // is returned; with both nonzero, testStatus is.
    return testStatus != 0 ? testStatus : uninstalled;
  }
};

const TestRegistrar<ApplicationFactoryIdentifierAttribute> reg(kTestName,
                                                               {"OE0155", "OE0156", "OE0259",
                                                                "OE0259-C052", "OE0299"});

}  // namespace
