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
  // it could bind itself; `startedByDevice` whether it runs as a process a device started.
  static LoadAndExecute::ReqReportSeq requirements(const std::vector<std::string>& arguments,
                                                   bool contextNarrows, bool bound,
                                                   bool startedByDevice);
  // Whether a process whose parent is `parent` is one a device started and still holds: the
  // device named its own process id (`announced`, from its environment; null when none did) and
  // that is the parent. A device may be process 1 itself; a module that lost its device, or that
  // no device started, has another parent or no announcement.
  static bool startedByDevice(long parent, const char* announced);
};

}  // namespace simradio
