// The application's name is the one it was created under, "PseudoWaveform", exactly. An
// application the domain lists under another name is found by its profile, the pseudo waveform's
// SAD, so that a wrong name is judged rather than taken for a missing waveform.
#include "support/ApplicationBase.h"
#include "wrappers/ApplicationStatusTable.h"
#include "support/PseudoWaveform.h"
#include "Core.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"

namespace {

class ApplicationNameAttribute : public ApplicationBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    if (unexpectedParameters(params, results)) return kCoreTooManyParameters;
    if (const uint32_t code = findPseudoWaveform(application, results)) return code;
    results << CLogMsg::INF << "Call name() to retrieve the Application's name.\n";
    std::string name;
    const CommunicationWatch watch;
    uint32_t result = application.name(name, results);
    if (result != 0) {
      LogErrorMessage(result, results);
      // A radio that no longer answers has not shown a wrong name.
      if (noAnswer(result, watch)) return result;
      result = ApplicationStatusTable::kNameWrong;
    } else {
      results << CLogMsg::INF << "Verify that the name attribute is 'PseudoWaveform'.\n";
      if (name != pseudo_waveform::kApplicationName) {
        results << CLogMsg::ERR << "Failed to return the correct Application name.\n"
                << CLogMsg::DBG
                << "Expected Application name:  " << pseudo_waveform::kApplicationName << ".\n"
                << "Received Application name:  " << name << ".\n";
        result = ApplicationStatusTable::kNameWrong;
      } else {
        results << CLogMsg::DBG << "Application name verification was successful.\n";
      }
    }
    CallJudgement::report(results, "OE0122", CallJudgement::verdictOf(result == 0).restsOn(watch));
    return result;
  }
};

const TestRegistrar<ApplicationNameAttribute> reg("Application name Attribute", {"OE0122"});

}  // namespace
