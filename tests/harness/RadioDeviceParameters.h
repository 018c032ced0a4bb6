#pragma once
// The simulated radio's device managers and devices as the device tests' parameters name them:
// the identifiers its DCDs give, and the parameter text of a test set.
#include <initializer_list>
#include <string>

namespace acceptance {

inline const char* const kExecManager = "DCE:7c3e1a52-1d0b-4f6e-8a21-5b9d0c4e1000";
inline const char* const kBasicManager = "DCE:7c3e1a52-1d0b-4f6e-8a21-5b9d0c4e2000";
// ExecDevMgr's aggregate, the composite device the GPP belongs to.
inline const char* const kChassis = "DCE:7c3e1a52-1d0b-4f6e-8a21-5b9d0c4e1101";
// ExecDevMgr's ExecutableDevice, part of the Chassis.
inline const char* const kGpp = "DCE:7c3e1a52-1d0b-4f6e-8a21-5b9d0c4e1201";
// BasicDevMgr's LoadableDevice, part of no aggregate.
inline const char* const kFpga = "DCE:7c3e1a52-1d0b-4f6e-8a21-5b9d0c4e2201";
// The allocation properties of their PRFs that list the load types they take.
inline const char* const kGppLoadType = "DCE:7c3e1a52-1d0b-4f6e-8a21-5b9d0c4e1200-0001";
inline const char* const kFpgaLoadType = "DCE:7c3e1a52-1d0b-4f6e-8a21-5b9d0c4e2200-0001";

// "(a, b, c)".
inline std::string params(std::initializer_list<std::string> fields) {
  std::string text = "(";
  for (const auto& field : fields) text += (text.size() > 1 ? ", " : "") + field;
  return text + ")";
}

inline std::string gpp() { return params({kExecManager, kGpp}); }
inline std::string fpga() { return params({kBasicManager, kFpga}); }

}  // namespace acceptance
