#pragma once
// Every check a wrapper makes of a radio behaviour is shown both ways: its answer on the compliant
// simulated radio, then with the fault that breaks the behaviour switched on.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "StationHarness.h"

namespace wrappertest {

struct FaultCheck {
  const char* fault;
  std::function<uint32_t()> check;
  uint32_t compliant;
  uint32_t underFault;
};

// cleanUp runs after each run of a check, with every fault off, so that the next starts afresh and
// nothing is left on the radio.
inline void expectBothWays(
    StationHarness& harness, const std::vector<FaultCheck>& checks,
    const std::function<void()>& cleanUp = [] {}) {
  for (const FaultCheck& check : checks) {
    SCOPED_TRACE(check.fault);
    EXPECT_EQ(check.check(), check.compliant);
    cleanUp();
    harness.radio().setFault(check.fault, true);
    const uint32_t underFault = check.check();
    harness.radio().setFault(check.fault, false);
    EXPECT_EQ(underFault, check.underFault);
    cleanUp();
  }
}

}  // namespace wrappertest
