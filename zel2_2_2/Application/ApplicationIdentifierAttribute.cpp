// The application answers its identifier; SCA advises, but does not demand, the form of a UUID.
#include "Application/ApplicationBase.h"
#include "Application/ApplicationStatusTable.h"
#include "Core.h"
#include "PiloCommon.h"
#include "TestRegistrar.h"

namespace {

class ApplicationIdentifierAttribute : public ApplicationBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    if (unexpectedParameters(params, results)) return kCoreTooManyParameters;
    if (const uint32_t code = findPseudoWaveform(application, results)) return code;
    results << CLogMsg::INF << "Call identifier() to retrieve the Application's identifier.\n";
    std::string identifier;
    const CommunicationWatch watch;
    uint32_t result = application.identifier(identifier, results);
    if (result != 0) {
      LogErrorMessage(result, results);
      // A radio that no longer answers has not shown a wrong identifier.
      if (noAnswer(result, watch)) return result;
      result = ApplicationStatusTable::kIdentifierUnreadable;
    } else {
      PiloCommon::instance()->checkUUIDFormat(identifier.c_str(), results);
    }
    results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, "OE0101",
                      result != 0 ? CLogMsg::FAILED : CLogMsg::PASSED);
    return result;
  }
};

const TestRegistrar<ApplicationIdentifierAttribute> reg("Application identifier Attribute",
                                                        {"OE0101"});

}  // namespace
