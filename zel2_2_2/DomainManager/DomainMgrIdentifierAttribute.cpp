// The domain manager's identifier is not empty and is the id of its DMD.
#include "Core.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "DomainManager/TestDomainManager.h"
#include "PiloCommon.h"
#include "TestRegistrar.h"

namespace {

using Codes = DomainManagerStatusTable;

class DomainMgrIdentifierAttribute : public TestDomainManager {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    if (!checkParameterEnd(params)) {
      LogErrorMessage(kCoreTooManyParameters, results);
      return kCoreTooManyParameters;
    }
    return domainMgrIdentifierAttribute(results);
  }

  uint32_t domainMgrIdentifierAttribute(CResultsString& results) {
    if ((status = initializeDomainManager(results)) != 0) {
      status = Codes::kNotInitialized;
      LogErrorMessage(status, results);
      return status;
    }
    results << CLogMsg::INF << "Access the identifier attribute from the DomainManager.\n";
    std::string identifier;
    const CommunicationWatch reading;
    if ((status = domainManager.identifier(identifier, results)) != 0) {
      // A refused read fails the attribute; an unanswered one judges nothing.
      CallJudgement::report(results, "OE0213",
                            CallJudgement::returnVerdict(status, reading, results));
      return status;
    }
    const VerdictBasis answered = reading.calls();

    uint32_t verdict = 0;
    if (identifier.empty()) verdict = Codes::kIdentifierEmpty;
    CallJudgement::report(results, "OE0213",
                          CallJudgement::verdictOf(!identifier.empty()).restsOn(answered));
    std::string dmdIdentifier;
    const CommunicationWatch dmdReading;
    if ((status = domainManager.getDMDIdentifier(dmdIdentifier, results)) != 0) {
      LogErrorMessage(status, results);
    } else {
      results << CLogMsg::INF << "Verify the identifier attribute (" << identifier
              << ") is the same as the identifier in XML (" << dmdIdentifier << ").\n";
      const bool equal = identifier == dmdIdentifier;
      if (!equal) {
        verdict = Codes::kIdentifierMismatch;
        results << CLogMsg::ERR << "The DomainManager's identifier attribute answered \""
                << identifier << "\", not the id \"" << dmdIdentifier
                << "\" of the domainmanagerconfiguration in its DMD.\n";
      }
      // The attribute against the DMD's id, read through the domain's FileManager; the file's close
      // shows nothing of the id.
      CallJudgement::report(
          results, "OE0214",
          CallJudgement::verdictOf(equal).restsOn(answered).restsOn(
              dmdReading.calls().without("close")));
    }
    // Informational: SCA asks for a DCE UUID, but this test's requirements do not.
    PiloCommon::instance()->checkUUIDFormat(identifier.c_str(), results);
    if (verdict != 0) status = verdict;
    return status;
  }
};

const TestRegistrar<DomainMgrIdentifierAttribute> reg("DomainManager identifier Attribute",
                                                      {"OE0213", "OE0214"});

}  // namespace
