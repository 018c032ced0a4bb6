// The domain manager's query of an id it does not know raises UnknownProperties naming that id.
#include "Core.h"
#include "DomainManager/TestDomainManager.h"
#include "TestRegistrar.h"
#include "Utils/TestTrace.h"

namespace {

const char* const kTestName = "DomainManager query UnknownProperties";
const char* const kClass = "DomainMgrQueryUnknownPropertiesException";

class DomainMgrQueryUnknownPropertiesException : public TestDomainManager {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    // The lambda captures this so that the helper can run the member function with the stream it
    // hands over as out.
    return runWithoutParameters(kClass, kTestName, params, results, [this](CResultsString& out) {
      return domainMgrQueryUnknownProperties(out);
    });
  }

  // Returns the first nonzero code: a failed initialization is logged and returned as it is, and
  // the query is then not made.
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
    // Both branches meet here, so a failed initialization or query check is traced as leaving too.
    ZelUtils::traceExiting(operation, __FILE__, __LINE__, results);
    return code;
  }
};

// Constructed during static initialization; kTestName is a constant pointer to a literal, so it is
// already set by then.
const TestRegistrar<DomainMgrQueryUnknownPropertiesException> reg(kTestName, {"OE0098"});

}  // namespace
