// The domain manager's query of an id it does not know raises UnknownProperties naming that id.
#include "Core.h"
#include "DomainManager/TestDomainManager.h"
#include "TestRegistrar.h"
#include "wf/Utils/ZelUtils.h"

namespace {

const char* const kTestName = "DomainManager query UnknownProperties";
const char* const kClass = "DomainMgrQueryUnknownPropertiesException";

class DomainMgrQueryUnknownPropertiesException : public TestDomainManager {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    const std::string operation = std::string(kClass) + "::RunTest";
    ZelUtils::traceEntering(operation, __FILE__, __LINE__, results);
    ZelUtils::printTestBanner("Start", kTestName, "1.1.0", "Nov, 2007", results);
    uint32_t code = 0;
    if (!checkParameterEnd(params)) {
      results << "Unexpected parameters in list\n";
      code = kCoreTooManyParameters;
    } else {
      code = domainMgrQueryUnknownProperties(results);
    }
    ZelUtils::printTestBanner("End", kTestName, "1.1.0", "Nov, 2007", results);
    ZelUtils::traceExiting(operation, __FILE__, __LINE__, results);
    return code;
  }

  uint32_t domainMgrQueryUnknownProperties(CResultsString& results) {
    const std::string operation = std::string(kClass) + "::domainMgrQueryUnknownProperties";
    ZelUtils::traceEntering(operation, __FILE__, __LINE__, results);
    uint32_t code = initializeDomainManager(results);
    if (code != 0) {
      LogErrorMessage(code, results);
    } else {
      results << CLogMsg::INF << "\n"
              << "OE0098\n";
      code = domainManager.verifyQueryUnknownProperty(results, true);
      if (code != 0) LogErrorMessage(code, results);
    }
    ZelUtils::traceExiting(operation, __FILE__, __LINE__, results);
    return code;
  }
};

const TestRegistrar<DomainMgrQueryUnknownPropertiesException> reg(kTestName, {"OE0098"});

}  // namespace
