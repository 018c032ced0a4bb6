#pragma once
// The one table of fault names the radio knows, with the behaviour each breaks.
// simradio/README.md repeats it for operators. Add a row when a servant gains a
// `Faults::on("...")` check.
namespace simradio {

struct FaultInfo {
  const char* name;
  const char* behaviour;
};

inline constexpr FaultInfo kFaultTable[] = {
    // files
    {"fileNameBasename", "File::fileName answers only the base name, not the path given to create/open"},
    // log
    // naming
    // domain
};

}  // namespace simradio
