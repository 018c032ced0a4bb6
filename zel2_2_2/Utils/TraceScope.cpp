/*
 * Ties the exit trace to the destructor, so an early return or an exception still closes the
 * entry. Only operation_ is copied: the file string and the results object must outlive the scope.
 */
#include "Utils/TraceScope.h"

#include "CResultsString.h"
#include "Utils/TestTrace.h"

TraceScope::TraceScope(std::string operation, const char* file, int line, CResultsString& results,
                       Form form)
    : operation_(std::move(operation)), file_(file), line_(line), results_(results), form_(form) {
  if (form_ == Form::Named)
    ZelUtils::traceEntering(operation_, file_, line_, results_);
  else
    results_ << CLogMsg::DBG << "Entering >>> " << file_ << " @ " << line_ << "\n";
}

TraceScope::~TraceScope() {
  if (form_ == Form::Named)
    ZelUtils::traceExiting(operation_, file_, line_, results_);
  else
    results_ << CLogMsg::DBG << "Exiting <<< " << file_ << " @ " << line_ << "\n";
}
