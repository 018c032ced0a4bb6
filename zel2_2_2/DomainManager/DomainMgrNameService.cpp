// Finds the radio's domain manager in the naming service under the unit's context and the name
// the operator gives, and checks the binding: a first component without kind, the DMD's domain
// name, and a naming tree that lists completely. The name it sets is the one every later
// DomainManager test resolves, so a test set runs it first.
#include "Core.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "DomainManager/TestDomainManager.h"
#include "CoreStatusCodes.h"
#include "TestRegistrar.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = DomainManagerStatusTable;

class DomainMgrNameService : public TestDomainManager {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    std::string domainManagerName;
    if (getStringParameter(domainManagerName, params) != 0) {
      LogErrorMessage(kCoreMissingParameter, results);
      return kCoreMissingParameter;
    }
    if (!checkParameterEnd(nullptr)) {
      LogErrorMessage(kCoreTooManyParameters, results);
      return kCoreTooManyParameters;
    }
    return domainMgrNameService(domainManagerName, results);
  }

  uint32_t domainMgrNameService(const std::string& domainManagerName, CResultsString& results) {
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    results << CLogMsg::DBG << "Enter DomainMgrNameService::domainMgrNameService.\n";
    const CommunicationWatch resolve;
    status = domainManager.buildNamingContext(OrbContext(), domainManagerName);
    if (status != 0 && resolve.unanswered()) {
      // The naming service did not answer: the binding is neither there nor missing.
      results << CLogMsg::ERR << "The naming service could not be reached; nothing is judged.\n";
    } else if (status != 0) {
      for (const char* requirement : {"OE0007", "OE0215", "OE0720", "OE0745", "OE0746"})
        results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, requirement, CLogMsg::FAILED);
      results << CLogMsg::ERR << "Could not find a DomainManager with the name "
              << domainManagerName << " in the naming context.  Check the name and try again.\n";
    } else {
      results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, "OE0215", CLogMsg::PASSED);
      results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, "OE0746", CLogMsg::PASSED);
      checkBinding(domainManagerName, results);
    }
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    results << CLogMsg::DBG << "Exit DomainMgrNameService::domainMgrNameService.\n";
    return status;
  }

 private:
  // The resolved binding's first component, its name against the DMD, then the whole tree.
  void checkBinding(const std::string& domainManagerName, CResultsString& results) {
    const std::string kind = domainManager.getNamingContextKind();
    results << CLogMsg::INF << "Domain Manager's Naming Context Id is \""
            << domainManager.getNamingContextId() << "\", kind is \"" << kind << "\"\n";
    if (!kind.empty()) {
      for (const char* requirement : {"OE0007", "OE0720", "OE0745"})
        results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, requirement, CLogMsg::FAILED);
      results << CLogMsg::ERR << "Name component kind is not null. It is " << kind << "\n";
      status = Codes::kNameComponentWithKind;
      return;
    }
    results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, "OE0720", CLogMsg::PASSED);
    results << CLogMsg::INF << "Extracting domain Name From DMD file.\n";
    std::string domainName;
    status = domainManager.findDomainNameInXML(domainName, results);
    if (status != 0) {
      // Core reports OE0745 and OE0007 UNTESTED: the DMD that would decide them was not read.
      results << CLogMsg::ERR << "Unable to extract domain Name From DMD file.\n";
      return;
    }
    results << CLogMsg::INF << "Obtained Domain Name \"" << domainName << "\" From DMD file.\n";
    results << CLogMsg::DBG << "Comparing \"" << domainManagerName << "\" to \"" << domainName
            << "\".\n";
    if (domainManagerName != domainName) {
      results << CLogMsg::DBG << "\"" << domainManagerName << "\" is not equal to \"" << domainName
              << "\"\n";
      results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, "OE0745", CLogMsg::FAILED);
      status = Codes::kNamingIdNotDmdName;
      return;
    }
    results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, "OE0745", CLogMsg::PASSED);
    const CommunicationWatch listing;
    status = domainManager.dumpNamingService(results);
    // A naming service that stopped answering while listed is no tree found wrong, nor right.
    if (listing.unanswered()) {
      if (status == 0) status = kCoreSystemException;
      return;
    }
    reportPrimary(results, "OE0007", status);
  }
};

const TestRegistrar<DomainMgrNameService> reg("DomainManager Naming Service Register",
                                              {"OE0007", "OE0215", "OE0720", "OE0745", "OE0746"});

}  // namespace
