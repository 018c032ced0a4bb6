#pragma once
// The load-and-execute module as a program an ExecutableDevice of the radio
// starts ("simradio-program: KivoLoadAndExecute"). Its arguments are the
// execute parameters as id, value pairs; it checks what it was given, binds
// its LoadAndExecute::LaE object as LAE_NAME_BINDING in the naming context
// LAE_NAMING_CONTEXT_IOR names, and serves it until it is terminated, when it
// unbinds itself again.
#include <string>
#include <vector>

#include "LoadAndExecute.hh"

namespace simradio {

class LoadAndExecuteProgram {
 public:
  static constexpr const char* kNameBinding = "LAE_NAME_BINDING";
  static constexpr const char* kNamingContextIor = "LAE_NAMING_CONTEXT_IOR";

  // Runs until SIGTERM or SIGINT; the process's exit status.
  static int run(int argc, char** argv);

  // The module's verdicts on what it was started with. `bound` says whether
  // it could bind itself.
  static LoadAndExecute::ReqReportSeq requirements(const std::vector<std::string>& arguments,
                                                   bool contextNarrows, bool bound);
};

}  // namespace simradio
