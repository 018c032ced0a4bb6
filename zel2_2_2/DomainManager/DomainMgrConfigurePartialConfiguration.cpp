// The domain manager's configure takes the valid part of a list it can only partly take, and says
// so with PartialConfiguration: an id it does not know, a valid PRODUCER_LOG_LEVEL and a second
// PRODUCER_LOG_LEVEL of another type, which must not undo the first. The exception names exactly
// the unknown id and PRODUCER_LOG_LEVEL, in any order.
#include "Core.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "DomainManager/TestDomainManager.h"
#include "TestRegistrar.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = DomainManagerStatusTable;

const char* const kTestName = "DomainManager configure PartialConfiguration";
const char* const kClass = "DomainMgrConfigurePartialConfiguration";
const bool kListJudged = true;

class DomainMgrConfigurePartialConfiguration : public TestDomainManager {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    return runWithoutParameters(kClass, kTestName, params, results, [this](CResultsString& out) {
      return domainMgrConfigurePartialConfiguration(out);
    });
  }

  uint32_t domainMgrConfigurePartialConfiguration(CResultsString& results) {
    const std::string operation = std::string(kClass) + "::domainMgrConfigurePartialConfiguration";
    ZelUtils::traceEntering(operation, __FILE__, __LINE__, results);
    uint32_t code = Codes::kNotInitialized;
    if (initializeDomainManager(results) != 0) {
      LogErrorMessage(code, results);
    } else if ((code = domainManager.verifyConfigurePartialConfiguration(results, kListJudged)) !=
               0) {
      LogErrorMessage(code, results);
    }
    ZelUtils::traceExiting(operation, __FILE__, __LINE__, results);
    return code;
  }
};

const TestRegistrar<DomainMgrConfigurePartialConfiguration> reg(kTestName, {"OE0093"});

}  // namespace
