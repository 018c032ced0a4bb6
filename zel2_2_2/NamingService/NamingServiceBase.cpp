/*
 * Gives naming-service tests their common tools: paired trace lines around a scope, a split of
 * CORBA system exceptions into silence and answers, and builders of CosNaming names.
 */
#include "NamingService/NamingServiceBase.h"

#include "CResultsString.h"
#include "wrappers/NamingServiceStatusTable.h"
#include "Utils/TestTrace.h"

NamingServiceBase::NamingServiceBase() { NamingServiceStatusTable::family.registerRows(); }

// Keeps the pointers and the results reference as given, so what they refer to must outlive the
// traced scope.
NamingServiceBase::Trace::Trace(const char* operation, const char* file, int line,
                                CResultsString& results, const char* exiting)
    : operation_(operation), file_(file), line_(line), results_(results), exiting_(exiting) {
  if (operation_) ZelUtils::traceEntering(operation_, file_, line_, results_);
  results_ << CLogMsg::DBG << "Entering >>> " << file_ << " @ " << line_ << "----\n";
}

NamingServiceBase::Trace::~Trace() {
  results_ << CLogMsg::DBG << exiting_ << file_ << " @ " << line_ << "----\n";
  if (operation_) ZelUtils::traceExiting(operation_, file_, line_, results_);
}

bool NamingServiceBase::isCommunicationFailure(const CORBA::SystemException& exception) {
  // _downcast yields null for any other type, so OBJECT_NOT_EXIST, for one, gives false.
  return CORBA::COMM_FAILURE::_downcast(&exception) || CORBA::TRANSIENT::_downcast(&exception) ||
         CORBA::TIMEOUT::_downcast(&exception) || CORBA::NO_RESPONSE::_downcast(&exception);
}

CosNaming::Name NamingServiceBase::nameOf(const std::string& id, const std::string& kind) {
  CosNaming::Name name;
  name.length(1);
  // Assigning a const char* copies the text, so the name does not depend on the caller's strings.
  name[0].id = id.c_str();
  name[0].kind = kind.c_str();
  return name;
}

CosNaming::Name NamingServiceBase::followedBy(const CosNaming::Name& name,
                                              const CosNaming::NameComponent& component) {
  CosNaming::Name longer = name;
  longer.length(name.length() + 1);
  // The old length is the new last index: a two-part name grows to three and takes the component
  // at 2.
  longer[name.length()] = component;
  return longer;
}
