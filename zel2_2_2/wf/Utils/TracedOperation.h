#pragma once
// "-> Entering <operation>" at construction and "<- Exiting <operation>" when it goes, both naming
// the file and the line the operation was entered at: an operation's traces on every way out.
#include <string>
#include <utility>

#include "wf/Utils/ZelUtils.h"

namespace ZelUtils {

class TracedOperation {
 public:
  TracedOperation(std::string operation, const char* file, int line, CResultsString& results)
      : operation_(std::move(operation)), file_(file), line_(line), results_(results) {
    traceEntering(operation_, file_, line_, results_);
  }
  ~TracedOperation() { traceExiting(operation_, file_, line_, results_); }
  TracedOperation(const TracedOperation&) = delete;
  TracedOperation& operator=(const TracedOperation&) = delete;

 private:
  std::string operation_;
  const char* file_;
  int line_;
  CResultsString& results_;
};

}  // namespace ZelUtils
