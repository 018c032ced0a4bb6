// The application's componentProcessIds give the assembly controller and the ResourceFactory the
// process ids that the components themselves report.
#include <set>
#include <string>

#include "support/ApplicationBase.h"
#include "wrappers/ApplicationStatusTable.h"
#include "support/PseudoWaveform.h"
#include "Core.h"
#include "wrappers/PwResourceFactoryInterface.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"
#include "Utils/CommunicationWatch.h"

namespace {

namespace pw = pseudo_waveform;
using Codes = ApplicationStatusTable;

// The ids read, and the components' own reports that followed, since the watch began.
uint32_t fail(CResultsString& results, const CommunicationWatch& read) {
  CallJudgement::report(results, "OE0124", CallJudgement::Verdict::Failed.restsOn(read));
  return Codes::kProcessIdWrong;
}

class ApplicationComponentProcessIdsAttribute : public ApplicationBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    if (unexpectedParameters(params, results)) return kCoreTooManyParameters;
    if (const uint32_t code = findPseudoWaveform(application, results)) return code;
    results << CLogMsg::INF
            << "Call componentProcessIds() to retrieve the Application's componentProcessIds.\n";
    CF::Application::ComponentProcessIdSequence_var processes;
    const CommunicationWatch read;
    if (const uint32_t code = application.componentProcessIds(processes, results)) {
      LogErrorMessage(code, results);
      if (noAnswer(code, read)) return code;
      results << CLogMsg::ERR << "Failed call to componentProcessIds().\n";
      return fail(results, read);
    }
    results << CLogMsg::INF
            << "Verify that the componentProcessIds ComponentProcessIdSequence contains the "
               "componentinstantiation and process Id pairs for the PseudoWaveform's "
               "assemblycontroller and the ResourceFactory.\n";
    bool foundAssemblyController = false;
    bool foundResourceFactory = false;
    uint32_t result = 0;
    auto keep = [&result](uint32_t code) {
      if (result == 0) result = code;
    };
    std::set<std::string> listed;
    bool repeated = false;
    for (CORBA::ULong i = 0; i < processes->length(); ++i) {
      results << CLogMsg::DBG << "componentElement[" << i << "]\n";
      const std::string componentId = processes[i].componentId.in();
      const CORBA::ULong processId = static_cast<CORBA::ULong>(processes[i].processId);
      // One component, one process id: a second entry for it names a process of no component.
      if (!listed.insert(componentId).second) {
        results << CLogMsg::ERR << "componentProcessIds lists " << componentId
                << " more than once.\n";
        repeated = true;
        continue;
      }
      if (componentId == pw::kAssemblyControllerId) {
        foundAssemblyController = true;
        results << CLogMsg::DBG << "Found the componentId for the assemblycontroller.\n";
        keep(checkProcessId(application, pw::kProcessIdProperty, processId, read, results));
      } else if (componentId == pw::kResourceFactoryId) {
        foundResourceFactory = true;
        results << CLogMsg::DBG << "Found the componentId for the ResourceFactory.\n";
        PwResourceFactoryInterface factory;
        const CommunicationWatch lookup;
        const uint32_t found = application.findPwResourceFactory(factory, results);
        // The factory is found through the names componentNamingContexts gives: a lookup the
        // radio refused is that attribute's answer, not the process ids'. A handle the station
        // could not ready is no answer of the radio's.
        if (found == Codes::kComponentNotFound)
          notNamed(pw::kResourceFactoryId, lookup, results);
        else if (found != 0 && found != Codes::kPwResourceFactoryNotInitialized)
          readRefused("OE0123", found, lookup, results);
        keep(found != 0 ? found
                        : checkProcessId(factory, pw::kFactoryProcessIdProperty, processId, read,
                                         results));
      }
    }
    if (repeated) return fail(results, read);
    if (!foundAssemblyController) {
      results << CLogMsg::ERR << "Failed to find the componentId for the assemblycontroller.\n";
      return fail(results, read);
    }
    if (!foundResourceFactory) {
      results << CLogMsg::ERR << "Failed to find the componentId for the ResourceFactory.\n";
      return fail(results, read);
    }
    if (result == 0)
      CallJudgement::report(results, "OE0124", CallJudgement::Verdict::Passed.restsOn(read));
    return result;
  }

 private:
  // The component whose process id is listed has no entry of its own in the naming contexts it
  // is found through, though the SAD names it: the naming contexts fail (secondary).
  static void notNamed(const char* componentId, const CommunicationWatch& lookup,
                       CResultsString& results) {
    results << CLogMsg::ERR << "The Application's componentNamingContexts do not list its "
            << "component " << componentId << ".\n";
    CallJudgement::report(results, "OE0123", CallJudgement::Verdict::Failed.restsOn(lookup),
                          CLogMsg::SECONDARY_REQUIREMENT);
  }

  // A read the ids are compared with, refused: its own requirement fails (secondary) and the ids
  // stay unjudged; silence judges nothing.
  static void readRefused(const char* requirement, uint32_t code, const CommunicationWatch& watch,
                          CResultsString& results) {
    if (noAnswer(code, watch)) return;
    results << CLogMsg::ERR << "The process ids cannot be compared: the radio refused a read of "
            << "what they are compared with.\n";
    CallJudgement::report(results, requirement, CallJudgement::Verdict::Failed.restsOn(watch),
                          CLogMsg::SECONDARY_REQUIREMENT);
  }

  // The component's own process-id property against the application's.
  static uint32_t checkProcessId(PropertySetInterface& component, const std::string& propertyId,
                                 CORBA::ULong expected, const CommunicationWatch& read,
                                 CResultsString& results) {
    const char* name =
        propertyId == pw::kProcessIdProperty ? "assemblycontroller" : "ResourceFactory";
    CF::Properties query;
    query.length(1);
    query[0].id = propertyId.c_str();
    const CommunicationWatch queried;
    if (const uint32_t code = component.query(query, results)) {
      // The controller's own id comes through the application's query, which passes it on; the
      // factory answers its own query. Either refusal leaves the ids uncompared.
      readRefused(propertyId == pw::kProcessIdProperty ? "OE0127" : "OE0096", code, queried,
                  results);
      return code;
    }
    if (query.length() == 0) {
      results << CLogMsg::ERR << "Failed to return a processID for " << propertyId << ".\n";
      return fail(results, read);
    }
    // Another property, or one that is no unsigned long, is no process id.
    CORBA::ULong value = 0;
    if (std::string(query[0].id.in()) == propertyId && (query[0].value >>= value) &&
        value == expected) {
      results << CLogMsg::DBG << "Found the correct processId for the " << name << ".\n";
      return 0;
    }
    results << CLogMsg::ERR << "Invalid " << name << " processId.\n"
            << CLogMsg::DBG << "Queried processId:  " << value << "\n"
            << "Sequence processId:  " << expected << "\n";
    return fail(results, read);
  }
};

const TestRegistrar<ApplicationComponentProcessIdsAttribute> reg(
    "Application componentProcessIds Attribute", {"OE0124"});

}  // namespace
