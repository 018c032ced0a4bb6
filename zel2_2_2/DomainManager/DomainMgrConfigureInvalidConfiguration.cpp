// The domain manager's configure refuses, with InvalidConfiguration, a list of which it can take
// nothing: an id it does not know and one of its configurable properties with a value of another
// type. The exception names exactly those two, in any order.
#include "Core.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "DomainManager/TestDomainManager.h"
#include "TestRegistrar.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = DomainManagerStatusTable;

const char* const kTestName = "DomainManager configure InvalidConfiguration";
const char* const kClass = "DomainMgrConfigureInvalidConfiguration";
const bool kListJudged = true;

class DomainMgrConfigureInvalidConfiguration : public TestDomainManager {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    return runWithoutParameters(kClass, kTestName, params, results, [this](CResultsString& out) {
      return domainMgrConfigureInvalidConfiguration(out);
    });
  }

  uint32_t domainMgrConfigureInvalidConfiguration(CResultsString& results) {
    const std::string operation = std::string(kClass) + "::domainMgrConfigureInvalidConfiguration";
    ZelUtils::traceEntering(operation, __FILE__, __LINE__, results);
    const uint32_t code = check(results);
    ZelUtils::traceExiting(operation, __FILE__, __LINE__, results);
    return code;
  }

 private:
  uint32_t check(CResultsString& results) {
    if (initializeDomainManager(results) != 0) {
      LogErrorMessage(Codes::kNotInitialized, results);
      return Codes::kNotInitialized;
    }
    results << CLogMsg::INF << "Testing the DomainManager Configure operation.\n";
    std::string prfPath;
    if (const uint32_t code = domainManager.getPropertyFileName(prfPath, results)) {
      LogErrorMessage(code, results);
      return code;
    }
    results << CLogMsg::INF
            << "Call configureInvalidConfiguration from the PropertySet Interface.\n";
    const uint32_t code =
        domainManager.configureInvalidConfiguration(prfPath, results, kListJudged);
    if (code != 0) LogErrorMessage(code, results);
    return code;
  }
};

const TestRegistrar<DomainMgrConfigureInvalidConfiguration> reg(kTestName, {"OE0094"});

}  // namespace
