/*
 * Reads an application's attributes and turns a component id into a usable object, with the remote
 * steps run through application_ so that they end as a status code and lines in results.
 * initializeInterface comes first: it stores the reference and sets up the Resource base on the
 * same object. The lookups build on each other: componentNamingContexts gives the element ids,
 * findApplicationComponentElementObject resolves the matching one in the naming service, and the
 * two factory lookups narrow that object and hand it to the wrapper passed in. A code of 0 means
 * success.
 */
#include "wrappers/ApplicationInterface.h"

#include "wrappers/ApplicationStatusTable.h"
#include "Core.h"
#include "PseudoWaveform.hh"
#include "wrappers/PwResourceFactoryInterface.h"
#include "wrappers/ResourceFactoryInterface.h"
#include "Utils/CallJudgement.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/NamingPathHelper.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = ApplicationStatusTable;

// The members are given by position, so their order must follow WrapperFamily. A nil reference
// ends in kInvalidParameter, a call before initialisation in kNotInitialized.
const WrapperFamily kFamily = {
    ApplicationStatusTable::family,
    RegisterFamily::first,
    {CLogMsg::DBG, "Overwriting previous instance of the ApplicationInterface.\n"},
    {{CLogMsg::DBG, "No Application object was provided for initializeInterface.\n"},
     {CLogMsg::DBG, nullptr}},
    Codes::kInvalidParameter,
    {CLogMsg::DBG, "ApplicationInterface initialized successfully.\n"},
    Codes::kNotInitialized,
    {CLogMsg::DBG, "ApplicationInterface is not initialized.\n"},
    CLogMsg::DBG,
    {0, nullptr},
    {0, nullptr},
    OutParameters::keep,
    Reinitialization::clearsFlag,
    HoldReference::beforeParts,
};

// The lines of the two sequences of component elements.
void printElements(const CF::Application::ComponentElementSequence& elements,
                   CResultsString& results) {
  // An empty sequence writes nothing; two elements are headed componentElement[0] and
  // componentElement[1].
  for (CORBA::ULong i = 0; i < elements.length(); ++i)
    results << "componentElement[" << i << "]\n"
            << "componentId = " << elements[i].componentId.in() << "\n"
            << "elementId = " << elements[i].elementId.in() << "\n";
}

}  // namespace

ApplicationInterface::ApplicationInterface() : application_(kFamily) {}

uint32_t ApplicationInterface::initializeInterface(CF::Application_var application,
                                                   CResultsString& results) {
  // object only borrows the reference: application still owns it and releases it on return. The
  // Resource base therefore gets a duplicate of its own, with no narrow needed because an
  // Application is a Resource.
  CF::Application_ptr object = application.in();
  return application_.initialize(object, results, {{nullptr, [&](CResultsString& r) {
                                                      return ResourceInterface::initializeInterface(
                                                          CF::Resource::_duplicate(object), r);
                                                    }}});
}

void ApplicationInterface::uninitialize(CResultsString results) {
  application_.uninitialize(results);
}

CF::Application_ptr ApplicationInterface::getApplication() const {
  return application_.duplicate();
}

uint32_t ApplicationInterface::name(std::string& name, CResultsString& results) {
  return application_.call(results).run([&] {
    // The String_var frees the returned string once its text is copied. If the call raises, the
    // assignment below is not reached and name keeps its old text.
    CORBA::String_var value = application_->name();
    name = value.in();
    results << "Application found is: '" << name << "'\n";
  });
}

uint32_t ApplicationInterface::profile(std::string& profile, CResultsString& results) {
  return application_.call(results).run([&] {
    CORBA::String_var value = application_->profile();
    profile = value.in();
    results << "profile is: '" << profile << "'\n";
  });
}

uint32_t ApplicationInterface::componentNamingContexts(
    CF::Application::ComponentElementSequence_out contexts, CResultsString& results) {
  return application_.call(results).trace("componentNamingContexts: \n").run([&] {
    // The sequence passes to the caller's _var, which frees it. Passing a _var as an out argument
    // empties it first, so after a failed call there is no sequence to read and the caller must
    // test the code before using it.
    contexts = application_->componentNamingContexts();
    printElements(*contexts.ptr(), results);
  });
}

uint32_t ApplicationInterface::componentProcessIds(
    CF::Application::ComponentProcessIdSequence_out processIds, CResultsString& results) {
  return application_.call(results).trace("componentProcessIds: \n").run([&] {
    processIds = application_->componentProcessIds();
    const CF::Application::ComponentProcessIdSequence& ids = *processIds.ptr();
    for (CORBA::ULong i = 0; i < ids.length(); ++i)
      results << "componentProcessId[" << i << "]\n"
              << "componentId = " << ids[i].componentId.in() << "\n"
              << "processId = " << ids[i].processId << "\n";
  });
}

uint32_t ApplicationInterface::componentDevices(CF::DeviceAssignmentSequence_out devices,
                                                CResultsString& results) {
  return application_.call(results).trace("componentDevices: \n").run([&] {
    devices = application_->componentDevices();
    const CF::DeviceAssignmentSequence& assignments = *devices.ptr();
    for (CORBA::ULong i = 0; i < assignments.length(); ++i)
      results << "componentDevice[" << i << "]\n"
              << "componentId = " << assignments[i].componentId.in() << "\n"
              << "assignedDeviceId = " << assignments[i].assignedDeviceId.in() << "\n";
  });
}

uint32_t ApplicationInterface::componentImplementations(
    CF::Application::ComponentElementSequence_out implementations, CResultsString& results) {
  return application_.call(results).trace("componentImplementations: \n").run([&] {
    implementations = application_->componentImplementations();
    printElements(*implementations.ptr(), results);
  });
}

uint32_t ApplicationInterface::findApplicationComponentElementObject(const std::string& componentId,
                                                                     CORBA::Object_var& object,
                                                                     CResultsString& results) {
  NamingPathHelper path("");
  CF::Application::ComponentElementSequence_var contexts;
  const uint32_t listed = componentNamingContexts(contexts.out(), results);
  if (listed != 0) return listed;
  results << CLogMsg::DBG
          << "Search the componentNamingContexts for a componentId = " << componentId << ".\n";
  // Points into contexts, so it is valid only while that sequence lives unchanged. Null after the
  // loop means that no element had the id.
  const char* elementId = nullptr;
  for (CORBA::ULong i = 0; i < contexts->length(); ++i) {
    // The whole id must match, letter case included: DCE:ab does not find DCE:AB. Of several
    // elements with the same id the first is taken, because the loop ends there.
    if (componentId != contexts[i].componentId.in()) continue;
    elementId = contexts[i].elementId.in();
    results << "Found the object's ComponentInstantiationId: " << componentId << "\n"
            << "Setting naming service bind name to : " << elementId << "\n";
    break;
  }
  results << "done with componentNamingContexts\n";
  if (elementId == nullptr) {
    results << CLogMsg::INF << "Could not find '" << componentId
            << "' in the application's componentNamingContext.\n";
    return Codes::kComponentNotFound;
  }
  path.setPath(elementId);
  CosNaming::Name name;
  path.getName(name);
  return application_.call(results)
      .trace(std::string("Resolving the object with the NamingService with a bind name = ") +
             elementId + ".\n")
      .run([&] { object = NameServiceResolve(name); });
}

uint32_t ApplicationInterface::findResourceFactory(const char* componentId,
                                                   ResourceFactoryInterface& factory,
                                                   CResultsString& results) {
  const char* const operation = "ApplicationInterface::findResourceFactory";
  CORBA::Object_var object;
  // A failure does not return here: the later steps test code instead, so that the exiting trace
  // is written after a failed lookup as well as after a good one.
  uint32_t code = findApplicationComponentElementObject(componentId, object, results);
  ZelUtils::traceEntering(operation, __FILE__, __LINE__, results);
  CF::ResourceFactory_var narrowed;
  if (code == 0)
    code = application_.call(results).trace("Narrowing Resource Factory\n").run([&] {
      // _narrow may have to ask the remote object for its type, which can raise, so it runs as a
      // wrapped call. An object of another type gives nil instead, which the check below turns
      // into kResourceFactoryNotFound.
      narrowed = CF::ResourceFactory::_narrow(object.in());
    });
  if (code == 0 && CORBA::is_nil(narrowed.in())) {
    results << CLogMsg::ERR << "Nil Resource Factory pointer\n";
    code = Codes::kResourceFactoryNotFound;
  }
  if (code == 0) {
    results << CLogMsg::DBG << "Initializing the Resource Factory Interface\n";
    // _retn hands the reference over and leaves narrowed nil, so it is not released twice.
    // Whatever code the factory wrapper gives, the caller sees kResourceFactoryNotInitialized.
    if (factory.initializeInterface(narrowed._retn(), results) != 0) {
      results << CLogMsg::ERR << "Failed to initialize the Resource Factory Interface\n";
      code = Codes::kResourceFactoryNotInitialized;
    }
  }
  ZelUtils::traceExiting(operation, __FILE__, __LINE__, results);
  return code;
}

uint32_t ApplicationInterface::findPwResourceFactory(PwResourceFactoryInterface& factory,
                                                     CResultsString& results) {
  CORBA::Object_var object;
  // The factory is found through the application's elements and the name they give it.
  const CommunicationWatch watch;
  // A component that is not listed or not resolved returns before any verdict, as does a narrow
  // that raises; OE0126 is judged only once the narrow has returned.
  uint32_t code = findApplicationComponentElementObject(kPwResourceFactoryId, object, results);
  if (code != 0) return code;
  PseudoWaveform::ResourceFactory_var narrowed;
  code = application_.call(results).trace("Narrowing PW Resource Factory\n").run([&] {
    narrowed = PseudoWaveform::ResourceFactory::_narrow(object.in());
  });
  if (code != 0) return code;
  if (CORBA::is_nil(narrowed.in())) {
    results << CLogMsg::ERR << "Nil PW Resource Factory pointer\n";
    code = Codes::kPwResourceFactoryNotFound;
  }
  // Judged true for a factory reference and false for nil, and written before the return below so
  // that a nil factory is reported too. A later failure to initialise the wrapper does not alter
  // this verdict.
  CallJudgement::report(results, "OE0126", CallJudgement::verdictOf(code == 0).restsOn(watch),
                        CLogMsg::SECONDARY_REQUIREMENT);
  if (code != 0) return code;
  results << CLogMsg::DBG << "Initializing the PW Resource Factory Interface\n";
  if (factory.initializeInterface(narrowed._retn(), results) != 0) {
    results << CLogMsg::ERR << "Failed to initialize the PW Resource Factory Interface\n";
    return Codes::kPwResourceFactoryNotInitialized;
  }
  return 0;
}
