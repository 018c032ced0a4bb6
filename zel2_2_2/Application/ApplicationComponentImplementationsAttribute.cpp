// The application's componentImplementations pair the assembly controller and the ResourceFactory,
// and the Resource when it is listed, with the implementations their SPDs give.
#include <set>
#include <string>
#include <vector>

#include "support/ApplicationBase.h"
#include "wrappers/ApplicationStatusTable.h"
#include "support/PseudoWaveform.h"
#include "Core.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"
#include "Utils/CommunicationWatch.h"

namespace {

namespace pw = pseudo_waveform;
using Codes = ApplicationStatusTable;

// On the implementations read, since the watch began.
void report(CResultsString& results, bool passed, const CommunicationWatch& read) {
  CallJudgement::report(results, "OE0126", CallJudgement::verdictOf(passed).restsOn(read));
}

// RunTest locates the application, reads the whole sequence once and hands it to
// verifyImplementations, which judges it and gives the test its code. The one watch started in
// RunTest travels along, so a verdict reported deep in the walk still rests on that same read.
class ApplicationComponentImplementationsAttribute : public ApplicationBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    if (unexpectedParameters(params, results)) return kCoreTooManyParameters;
    // The attribute is read from `application`, so it has to be found first; a failure here
    // returns its own code and leaves OE0126 without a verdict.
    if (const uint32_t code = findPseudoWaveform(application, results)) return code;
    results << CLogMsg::INF
            << "Call componentImplementations() to retrieve the Application's "
               "componentImplementations.\n";
    CF::Application::ComponentElementSequence_var implementations;
    // Started before the call, so that the call itself falls within the watch.
    const CommunicationWatch read;
    if (const uint32_t code = application.componentImplementations(implementations, results)) {
      LogErrorMessage(code, results);
      // Silence ends the test with the call's own code and no verdict; a refusal that did arrive
      // fails OE0126.
      if (noAnswer(code, read)) return code;
      results << CLogMsg::ERR << "Failed call to componentImplementations().\n";
      report(results, false, read);
      return Codes::kImplementationWrong;
    }
    return verifyImplementations(implementations.in(), read, results);
  }

 private:
  // Repeats and wrong pairs are reported as they are met and the walk goes on, so one run can
  // report OE0126 as failed more than once. A missing component is judged after the walk, when the
  // whole list has been seen. The result is 0 when nothing failed.
  static uint32_t verifyImplementations(
      const CF::Application::ComponentElementSequence& implementations,
      const CommunicationWatch& read, CResultsString& results) {
    results << CLogMsg::INF
            << "Verify that the componentImplementations ComponentElementSequence contains the "
               "componentinstantiation and implementations ID pairs for the PseudoWaveform's "
               "assemblycontroller, Resource and ResourceFactory.\n";
    bool foundAssemblyController = false;
    bool foundResourceFactory = false;
    const struct {
      const char* id;
      const char* implementation;
      const char* pair;
      const char* invalid;
      // Null where absence is allowed: the Resource's pair is checked when it is listed, but no
      // flag demands that it be there.
      bool* found;
    } components[] = {
        {pw::kAssemblyControllerId, pw::kAssemblyControllerImplementation,
         "Found the componentId and elementId pair for the AssemblyController.\n",
         "Invalid assemblycontroller elementId.\n", &foundAssemblyController},
        {pw::kResourceId, pw::kResourceImplementation,
         "Found the componentId and elementId pair for the Resource.\n",
         "Invalid Resource elementId.\n", nullptr},
        {pw::kResourceFactoryId, pw::kResourceFactoryImplementation,
         "Found the componentId and elementId pair for the ResourceFactory.\n",
         "Invalid ResourceFactory elementId.\n", &foundResourceFactory},
    };
    uint32_t result = 0;
    // The entries that name no component of the SAD, for the line that says what was listed in
    // place of a missing one.
    std::vector<std::string> unknown;
    // Filled before the table is consulted, so a repeated id fails even when no row of the table
    // names it.
    std::set<std::string> listed;
    for (CORBA::ULong i = 0; i < implementations.length(); ++i) {
      results << CLogMsg::DBG << "componentElement[" << i << "]\n";
      const std::string componentId = implementations[i].componentId.in();
      const std::string elementId = implementations[i].elementId.in();
      // One component runs one implementation: a second entry for it pairs it once too often.
      if (!listed.insert(componentId).second) {
        results << CLogMsg::ERR << "componentImplementations lists " << componentId
                << " more than once.\n";
        report(results, false, read);
        result = Codes::kImplementationWrong;
        // The repeat is not compared with the table. For entries A, B, A the first A is judged
        // normally and the third entry is reported and skipped.
        continue;
      }
      bool known = false;
      for (const auto& component : components) {
        if (componentId != component.id) continue;
        // Listed, whatever it is paired with: a wrong pair is its own failure.
        known = true;
        if (component.found) *component.found = true;
        if (elementId == component.implementation) {
          results << CLogMsg::DBG << component.pair;
        } else {
          results << CLogMsg::ERR << component.invalid;
          results << CLogMsg::ERR << "componentImplementations pairs " << componentId << " with "
                  << elementId << ", not with the implementation id " << component.implementation
                  << " its SPD gives.\n";
          report(results, false, read);
          result = Codes::kImplementationWrong;
        }
      }
      if (!known) unknown.push_back(componentId);
    }
    // Ids the table does not name are logged here and nowhere else; on their own they leave the
    // result as it is.
    const auto missing = [&](const char* line) {
      results << CLogMsg::ERR << line;
      for (const std::string& componentId : unknown)
        results << CLogMsg::ERR << "componentImplementations lists " << componentId
                << ", which is no component of the PseudoWaveform's SAD.\n";
      report(results, false, read);
      return Codes::kImplementationWrong;
    };
    // An empty sequence ends here: the loop does not run and both flags stay false. When both
    // components are missing, the controller's line is the one logged, since this check returns
    // first.
    if (!foundAssemblyController)
      return missing("Failed to find the componentId for the assemblycontroller.\n");
    if (!foundResourceFactory)
      return missing("Failed to find the componentId for the ResourceFactory.\n");
    // The loop has already reported its own failures, so a pass is given when none was recorded;
    // otherwise one run would report both verdicts.
    if (result == 0) report(results, true, read);
    return result;
  }
};

// Constructed during static initialization, so nothing in this file calls it. The id listed is the
// one report() judges.
const TestRegistrar<ApplicationComponentImplementationsAttribute> reg(
    "Application componentImplementations Attribute", {"OE0126"});

}  // namespace
