// The application's componentNamingContexts name the assembly controller and the ResourceFactory
// under "/Domain/[contexts/]Name_unique", each such name resolves to a CF::Resource or a
// CF::ResourceFactory, and no component is listed twice.
#include <algorithm>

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

// The contexts read, and the resolves of their names that followed, since the watch began.
uint32_t fail(CResultsString& results, const CommunicationWatch& read) {
  CallJudgement::report(results, "OE0123", CallJudgement::Verdict::Failed.restsOn(read));
  return Codes::kNamingContextsWrong;
}

// RunTest walks the contexts and picks out the two components it must find, then sends each one's
// elementId through a check of its text and a check that it resolves. Both checks report their own
// failures through fail(), so RunTest has to report the pass alone.
class ApplicationComponentNamingContextsAttribute : public ApplicationBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    if (unexpectedParameters(params, results)) return kCoreTooManyParameters;
    if (const uint32_t code = findPseudoWaveform(application, results)) return code;
    results << CLogMsg::INF
            << "Call componentNamingContexts() to retrieve the Application's "
               "componentNamingContexts.\n";
    CF::Application::ComponentElementSequence_var contexts;
    // Handed on to both checks, so their verdicts rest on everything since this point, the later
    // resolves included.
    const CommunicationWatch read;
    if (const uint32_t code = application.componentNamingContexts(contexts, results)) {
      LogErrorMessage(code, results);
      if (noAnswer(code, read)) return code;
      return fail(results, read);
    }
    bool foundAssemblyController = false;
    bool foundResourceFactory = false;
    // Keeps the first nonzero code while the walk goes on, so a bad controller name does not hide
    // a bad factory name in the log.
    uint32_t result = 0;
    for (CORBA::ULong i = 0; i < contexts->length(); ++i) {
      results << CLogMsg::INF
              << "Verify that the componentNamingContexts attribute contains the "
                 "componentinstantiation for the PseudoWaveform's assembly controller and the "
                 "ResourceFactory.\n"
              << CLogMsg::DBG << "componentElement[" << i << "]\n";
      const std::string componentId = contexts[i].componentId.in();
      const std::string elementId = contexts[i].elementId.in();
      // Comes before the ids are matched, so a repeat of a component this test otherwise skips
      // fails too. It ends the walk at once, and later entries are not looked at.
      if (listsComponentAgain(contexts.in(), i, results)) return fail(results, read);
      const char* name = nullptr;
      if (componentId == pw::kAssemblyControllerId) {
        foundAssemblyController = true;
        results << CLogMsg::DBG << "Found the componentId for the assemblycontroller.\n";
        name = pw::kAssemblyControllerName;
      } else if (componentId == pw::kResourceFactoryId) {
        foundResourceFactory = true;
        results << CLogMsg::DBG << "Found the componentId for the ResourceFactory.\n";
        name = pw::kResourceFactoryName;
      } else {
        // Other components are neither required nor checked further.
        continue;
      }
      // The resolve is tried even when the format is wrong, so the log shows both outcomes. The
      // format's code wins when both fail; with a format of 0 the resolve's code is kept.
      const uint32_t format = verifyElementIdFormat(elementId, name, read, results);
      const uint32_t resolves = verifyElementIdResolves(elementId, name, read, results);
      if (result == 0) result = format != 0 ? format : resolves;
    }
    // An empty sequence arrives here with both flags false and fails on the controller.
    if (!foundAssemblyController) {
      results << CLogMsg::ERR << "Failed to find the componentId for the assemblycontroller.\n";
      return fail(results, read);
    }
    if (!foundResourceFactory) {
      results << CLogMsg::ERR << "Failed to find the componentId for the ResourceFactory.\n";
      return fail(results, read);
    }
    // A naming service that gave no answer leaves a nonzero code in `result` without a verdict of
    // its own; this test keeps that from turning into a pass.
    if (result == 0)
      CallJudgement::report(results, "OE0123", CallJudgement::Verdict::Passed.restsOn(read));
    return result;
  }

 private:
  // Reads the name from left to right: the path up to the last slash, the component name, an
  // underscore, then at least one more character. The first part not found fails the requirement
  // and ends the check.
  static uint32_t verifyElementIdFormat(const std::string& elementId, const std::string& name,
                                        const CommunicationWatch& read, CResultsString& results) {
    results << CLogMsg::INF
            << "Verify that each elementId is in the correct format: "
               "'/DomainName/[optional naming context sequence]', followed by something to make "
               "the elementID unique.\n"
            << CLogMsg::DBG << "elementId to verify format: " << elementId << ".\n";
    // The path must hold two slashes, one before the domain and one after it. "/Dom/AC_1" has its
    // last slash at 4, giving the prefix "/Dom/" and a count of 2; "/AC_1" gives "/" and a count
    // of 1, which fails.
    const std::size_t last = elementId.rfind('/');
    const std::string prefix = last == std::string::npos ? "" : elementId.substr(0, last + 1);
    if (last == std::string::npos || std::count(prefix.begin(), prefix.end(), '/') < 2) {
      results << CLogMsg::DBG << "Failed to find the domainName.\n";
      return fail(results, read);
    }
    results << CLogMsg::DBG << "Found the domainName: " << prefix << ".\n";
    // Searching after the last slash keeps a naming context that happens to contain the
    // component's name from being taken for it.
    const std::size_t at = elementId.find(name, last + 1);
    if (at == std::string::npos) {
      results << CLogMsg::DBG << "Failed to find the component name.\n";
      return fail(results, read);
    }
    // Starts past the name, so an underscore inside the name itself does not count as the
    // separator.
    const std::size_t underscore = elementId.find('_', at + name.size());
    if (underscore == std::string::npos) {
      results << CLogMsg::DBG << "Failed to find the underscore.\n";
      return fail(results, read);
    }
    // With the name "AC", "/Dom/AC_1" has its underscore at 7 and a size of 9, so one character is
    // left; "/Dom/AC_" has a size of 8 and fails.
    if (underscore + 1 >= elementId.size()) {
      results << CLogMsg::DBG << "Failed to find the unique portion of the elementId.\n";
      return fail(results, read);
    }
    results << CLogMsg::DBG << "ElementId passed verification.\n";
    return 0;
  }

  static uint32_t verifyElementIdResolves(const std::string& elementId, const std::string& name,
                                          const CommunicationWatch& read, CResultsString& results) {
    results << CLogMsg::INF
            << "Verify that each elementId can be resolved and narrowed to the correct object.\n"
            << CLogMsg::DBG << "elementId to verify format: " << elementId << ".\n"
            << "Resolving the object with the NamingService with a bind name = " << elementId
            << ".\n";
    CORBA::Object_var object;
    // Covers the resolve alone: whether this call was answered must not be settled by the earlier
    // read of the attribute. The verdict still rests on `read`.
    const CommunicationWatch watch;
    if (const uint32_t code = resolveElementId(elementId, object, results)) {
      results << CLogMsg::ERR << "Failed call to resolve the name " << elementId << ".\n";
      // A naming service that did not answer has not shown the name unbound.
      if (noAnswer(code, watch)) return code;
      return fail(results, read);
    }
    // `name` is a std::string here, so this compares text and not pointers.
    const bool controller = name == pw::kAssemblyControllerName;
    const char* kind = controller ? "CF::Resource" : "CF::ResourceFactory";
    results << CLogMsg::INF << "Verify the call returned an object that can be narrowed to a "
            << kind << " and is not nil.\n";
    // Narrowing may itself need a remote call and raise. That is logged differently from an object
    // of the wrong type, but both fall through to the same failure.
    try {
      // _narrow gives a new reference that the caller must release; the temporary _var does so
      // once the nil test is done.
      const bool narrowed =
          controller
              ? !CORBA::is_nil(CF::Resource_var(CF::Resource::_narrow(object)))
              : !CORBA::is_nil(CF::ResourceFactory_var(CF::ResourceFactory::_narrow(object)));
      if (narrowed) {
        results << CLogMsg::DBG << "The returned object is a " << kind << ".\n";
        return 0;
      }
      results << CLogMsg::ERR << "The returned object is not a " << kind << ".\n";
    } catch (const CORBA::Exception&) {
      results << CLogMsg::ERR << "Failed call to narrow the object therefore cannot verify the "
              << "object returned is a " << kind << ".\n";
    }
    return fail(results, read);
  }
};

const TestRegistrar<ApplicationComponentNamingContextsAttribute> reg(
    "Application componentNamingContexts Attribute", {"OE0123"});

}  // namespace
