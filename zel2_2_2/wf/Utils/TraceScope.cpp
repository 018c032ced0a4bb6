/*
 * Writes the entry trace on construction and the exit trace on destruction, so each way out of a
 * scope, exceptions included, is traced.
 */
#include "wf/Utils/TraceScope.h"

#include "wf/Utils/ZelUtils.h"

TraceScope::TraceScope(std::string operation, const char* file, int line, CResultsString& results)
    : operation_(std::move(operation)), file_(file), line_(line), results_(results) {
  ZelUtils::traceEntering(operation_, file_, line_, results_);
}

TraceScope::~TraceScope() { ZelUtils::traceExiting(operation_, file_, line_, results_); }
