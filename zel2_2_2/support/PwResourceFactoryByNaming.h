#pragma once
// The pseudo waveform's ResourceFactory of an application, found by what the naming service holds.
// The element the application's componentNamingContexts gives the factory is tried first; when
// that name resolves to an object that is no ResourceFactory, the answer is charged (OE0123) with a
// line naming the element and what it resolved to, and the factory is looked for among the
// bindings of the domain's naming context: the one the application's answer names under any of
// its components, or else the only one the context holds. So a wrong pairing in that answer is
// the attribute's fault, not a sign that the creation left the factory unbound.
#include <cstdint>

#include "CF.hh"
#include "CResultsString.h"
#include "Utils/CallJudgement.h"
#include "wrappers/PwResourceFactoryInterface.h"

namespace PwResourceFactoryByNaming {

// contextsRead: the read of contexts, on which a charge of the answer rests.
uint32_t find(const CF::Application::ComponentElementSequence& contexts,
              const VerdictBasis& contextsRead, PwResourceFactoryInterface& factory,
              CResultsString& results);

}  // namespace PwResourceFactoryByNaming
