// The domain manager's query with no ids answers at least every queriable property of its PRF,
// with the PRF's types, and a query of one property answers that property.
#include "Core.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "DomainManager/TestDomainManager.h"
#include "TestRegistrar.h"

namespace {

using Codes = DomainManagerStatusTable;

class DomainMgrQuery : public TestDomainManager {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    if (!checkParameterEnd(params)) {
      results << "Unexpected parameters in list\n";
      return kCoreTooManyParameters;
    }
    return domainMgrQuery(results);
  }

  uint32_t domainMgrQuery(CResultsString& results) {
    if (initializeDomainManager(results) != 0) {
      LogErrorMessage(Codes::kNotInitialized, results);
      return Codes::kNotInitialized;
    }
    results << CLogMsg::INF << "Testing the DomainManager Query operation.\n";
    std::string prfPath;
    if (const uint32_t code = domainManager.getPropertyFileName(prfPath, results)) {
      LogErrorMessage(code, results);
      return code;
    }
    const uint32_t code = domainManager.validateQueryProperties(prfPath, results);
    if (code != 0) LogErrorMessage(code, results);
    return code;
  }
};

const TestRegistrar<DomainMgrQuery> reg("DomainManager query", {"OE0095", "OE0096", "OE0097"});

}  // namespace
