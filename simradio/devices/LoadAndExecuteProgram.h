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
  // The reference of the device the station asked to execute the module.
  static constexpr const char* kDeviceIor = "LAE_DEVICE_IOR";

  // Runs until SIGTERM or SIGINT; the process's exit status.
  static int run(int argc, char** argv);

  // The module's verdicts on what it was started with. `bound` says whether
  // it could bind itself; `startedByDevice` whether it runs as a process a device started, as it
  // stands when the verdicts are asked for.
  static LoadAndExecute::ReqReportSeq requirements(const std::vector<std::string>& arguments,
                                                   bool contextNarrows, bool bound,
                                                   bool startedByDevice);
  // Whether the module's parent is the process that serves the device's object: it holds the
  // socket that listens where the device's reference says the device is served. Unknown when the
  // station named no device, or no socket of this machine listens there.
  enum class ParentServesDevice { Unknown, Yes, No };

  // Whether a process whose parent is `parent`, and was `startParent` when it started, is one a
  // device started and still holds. A device of ours names its own process id (`announced`, from
  // its environment; null when none did) and must be that parent: it may be process 1 itself, in
  // a container. Without an announcement, as on any other radio, the parent must be the process
  // that serves the device's object: a module its device let go, or started detached, has been
  // handed on to init or to the nearest process that takes in orphans (a session manager, a
  // container's init), which, unlike the device, serves no device. Where that cannot be told, the
  // parent must be the one it started with and not init.
  static bool startedByDevice(long startParent, long parent, const char* announced,
                              ParentServesDevice servesDevice = ParentServesDevice::Unknown);
};

}  // namespace simradio
