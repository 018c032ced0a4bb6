#include "support/PwResourceFactoryByNaming.h"

#include <string>
#include <vector>

#include "Core.h"
#include "support/ApplicationBase.h"
#include "wrappers/ApplicationInterface.h"
#include "wrappers/ApplicationStatusTable.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/ExceptionLadder.h"
#include "Utils/RefusedStep.h"

using Codes = ApplicationStatusTable;

namespace {

const CORBA::ULong kBindingsPerCall = 100;

// The factory the object is, or nil. code is left 0 when the narrow's question was answered.
PseudoWaveform::ResourceFactory_ptr asFactory(CORBA::Object_ptr object, uint32_t& code,
                                              CResultsString& results) {
  try {
    return PseudoWaveform::ResourceFactory::_narrow(object);
  } catch (...) {
    code = ExceptionLadder::handleCurrentException(results);
    return PseudoWaveform::ResourceFactory::_nil();
  }
}

// What an object that is no ResourceFactory is, as far as it tells: a Resource's identifier.
std::string describe(CORBA::Object_ptr object, CResultsString& results) {
  if (CORBA::is_nil(object)) return "a nil reference";
  try {
    CF::Resource_var resource = CF::Resource::_narrow(object);
    if (CORBA::is_nil(resource.in())) return "an object that is no CF::Resource";
    CORBA::String_var identifier = resource->identifier();
    return std::string("the Resource whose identifier is ") + identifier.in();
  } catch (...) {
    ExceptionLadder::handleCurrentException(results);
    return "an object that did not say what it is";
  }
}

struct Bound {
  std::string path;
  PseudoWaveform::ResourceFactory_var factory;
};

// The pseudo waveform factories bound directly in the domain's naming context.
uint32_t factoriesInDomainContext(std::vector<Bound>& bound, CResultsString& results) {
  const std::string domainPath = "/" + OrbContext();
  try {
    CosNaming::Name name;
    name.length(1);
    name[0].id = OrbContext().c_str();
    CORBA::Object_var object = NameServiceResolve(name);
    CosNaming::NamingContext_var context = CosNaming::NamingContext::_narrow(object.in());
    if (CORBA::is_nil(context.in())) return Codes::kPwResourceFactoryNotFound;
    CosNaming::BindingList_var bindings;
    CosNaming::BindingIterator_var iterator;
    context->list(kBindingsPerCall, bindings.out(), iterator.out());
    std::vector<CosNaming::Binding> all(bindings->length());
    for (CORBA::ULong i = 0; i < bindings->length(); ++i) all[i] = bindings[i];
    if (!CORBA::is_nil(iterator.in())) {
      CosNaming::BindingList_var more;
      while (iterator->next_n(kBindingsPerCall, more.out()))
        for (CORBA::ULong i = 0; i < more->length(); ++i) all.push_back(more[i]);
      iterator->destroy();
    }
    for (const CosNaming::Binding& binding : all) {
      if (binding.binding_type != CosNaming::nobject || binding.binding_name.length() != 1)
        continue;
      CORBA::Object_var found = context->resolve(binding.binding_name);
      uint32_t code = 0;
      const CommunicationWatch asked;
      PseudoWaveform::ResourceFactory_var factory = asFactory(found.in(), code, results);
      // A binding left behind by an object that is gone is no factory; a question left
      // unanswered leaves the search unfinished.
      if (code != 0 && asked.unanswered()) return code;
      if (code != 0 || CORBA::is_nil(factory.in())) continue;
      bound.push_back({domainPath + "/" + binding.binding_name[0].id.in(), factory});
    }
    return 0;
  } catch (...) {
    return ExceptionLadder::handleCurrentException(results);
  }
}

// Of the factories bound, the one the application's answer names under one of its components,
// or else the only one bound.
const Bound* theApplications(const std::vector<Bound>& bound,
                             const CF::Application::ComponentElementSequence& contexts) {
  const Bound* named = nullptr;
  unsigned namedCount = 0;
  for (const Bound& candidate : bound)
    for (CORBA::ULong i = 0; i < contexts.length(); ++i)
      if (candidate.path == contexts[i].elementId.in()) {
        named = &candidate;
        ++namedCount;
        break;
      }
  if (namedCount == 1) return named;
  if (namedCount == 0 && bound.size() == 1) return &bound.front();
  return nullptr;
}

}  // namespace

namespace PwResourceFactoryByNaming {

uint32_t find(const CF::Application::ComponentElementSequence& contexts,
              const VerdictBasis& contextsRead, PwResourceFactoryInterface& factory,
              CResultsString& results) {
  const char* const factoryId = ApplicationInterface::kPwResourceFactoryId;
  std::string elementId;
  for (CORBA::ULong i = 0; i < contexts.length() && elementId.empty(); ++i)
    if (factoryId == std::string(contexts[i].componentId.in()))
      elementId = contexts[i].elementId.in();
  if (elementId.empty()) {
    results << CLogMsg::INF << "Could not find '" << factoryId
            << "' in the application's componentNamingContext.\n";
    return Codes::kComponentNotFound;
  }
  CORBA::Object_var object;
  const CommunicationWatch resolving;
  uint32_t code = ApplicationBase::resolveElementId(elementId, object, results);
  // The naming service's NotFound is the creation's, judged where the binding is checked; a
  // system exception refuses the resolve, the naming service's own requirement, and leaves the
  // factory unreached.
  if (code != 0 && (resolving.raisedSystemException() || resolving.refusedOnReceipt()))
    CallJudgement::failRefusedStep(results, "OE0746", code, resolving);
  if (code != 0) return code;
  PseudoWaveform::ResourceFactory_var narrowed = asFactory(object.in(), code, results);
  if (code != 0) return code;
  if (CORBA::is_nil(narrowed.in())) {
    // The narrow's answer is the verdict's ground; the description only names the object.
    const VerdictBasis asked = resolving.calls();
    const std::string what = describe(object.in(), results);
    results << CLogMsg::ERR << "componentNamingContexts gives " << elementId
            << " for the ResourceFactory " << factoryId << "; that name resolves to " << what
            << ", which is no ResourceFactory.\n";
    CallJudgement::report(results, "OE0123",
                          CallJudgement::Verdict::Failed.restsOn(contextsRead).restsOn(asked),
                          CLogMsg::SECONDARY_REQUIREMENT);
    results << CLogMsg::INF << "Looking for the ResourceFactory among the bindings of the "
            << "domain's naming context.\n";
    std::vector<Bound> bound;
    if ((code = factoriesInDomainContext(bound, results)) != 0) return code;
    const Bound* own = theApplications(bound, contexts);
    if (own == nullptr) {
      results << CLogMsg::ERR << "The domain's naming context holds " << bound.size()
              << " PseudoWaveform ResourceFactories, none of them told apart as the "
                 "application's.\n";
      return Codes::kPwResourceFactoryNotFound;
    }
    results << CLogMsg::INF << "The ResourceFactory is bound as " << own->path << ".\n";
    narrowed = PseudoWaveform::ResourceFactory::_duplicate(own->factory.in());
  }
  if (factory.initializeInterface(narrowed._retn(), results) != 0) {
    results << CLogMsg::ERR << "Failed to initialize the PW Resource Factory Interface\n";
    return Codes::kPwResourceFactoryNotInitialized;
  }
  return 0;
}

}  // namespace PwResourceFactoryByNaming
