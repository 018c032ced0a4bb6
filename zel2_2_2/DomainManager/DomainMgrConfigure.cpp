// The domain manager's configure takes a new PRODUCER_LOG_LEVEL, which query then answers; its DMD
// is read through the domain's file manager first.
#include "Core.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "DomainManager/TestDomainManager.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = DomainManagerStatusTable;

const char* const kTestName = "DomainManager configure";

class DomainMgrConfigure : public TestDomainManager {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    ZelUtils::printTestBanner("Start", kTestName, "1.0", "Oct 2008", results);
    uint32_t code = 0;
    if (!checkParameterEnd(params)) {
      results << "Unexpected parameters in list\n";
      code = kCoreTooManyParameters;
    } else {
      code = domainMgrConfigure(results);
    }
    ZelUtils::printTestBanner("End", kTestName, "1.0", "Oct 2008", results);
    return code;
  }

  uint32_t domainMgrConfigure(CResultsString& results) {
    if (initializeDomainManager(results) != 0) {
      LogErrorMessage(Codes::kNotInitialized, results);
      return Codes::kNotInitialized;
    }
    std::string dmdFileName;
    if (const uint32_t code = domainManager.getDMDFileName(dmdFileName, results)) {
      LogErrorMessage(code, results);
      return code;
    }
    std::string contents;
    const CommunicationWatch watch;
    const uint32_t read =
        domainManager.openFile(dmdFileName, contents, CF::FileSystem::_nil(), results);
    // A read that got no answer tells nothing of the file; the verdict rests on the FileManager's
    // fetch and the reads through it. The close after a whole read shows nothing of the content.
    if (read == 0 || !watch.unanswered())
      CallJudgement::report(
          results, "OE0212-C037",
          CallJudgement::verdictOf(read == 0).restsOn(watch.calls().without("close")));
    if (read != 0) {
      // Configure was never called: its requirement stays untested.
      LogErrorMessage(read, results);
      return read;
    }
    const uint32_t code = domainManager.configureTest(results);
    if (code != 0) LogErrorMessage(code, results);
    return code;
  }
};

const TestRegistrar<DomainMgrConfigure> reg(kTestName, {"OE0091", "OE0212-C037"});

}  // namespace
