#pragma once
// The base of the four capacity tests: allocateCapacity and deallocateCapacity must raise
// InvalidCapacity for a capacity the device does not know or one of the wrong type (the device
// UNLOCKED), and InvalidState for a valid capacity while the device is LOCKED. The capacities come
// from the allocation properties of the device's PRF; InvalidCapacity names exactly the capacities
// sent, in any order. Each test puts the adminState it found back (OE0387 secondary), and a
// capacity a faulty device granted is given back.
#include <cstdint>
#include <string>

#include "support/DeviceTestBase.h"
#include "Utils/RequirementVerdict.h"

class DeviceCapacityTest : public DeviceTestBase {
 protected:
  enum class Operation { Allocate, Deallocate };

  // requirement: OE0409 or OE0415 (OE0409 also judges the exception's message, OE0409-C098).
  uint32_t invalidCapacityTest(Operation operation, const std::string& deviceManagerId,
                               const std::string& deviceId, CResultsString& results);
  // requirement: OE0410 or OE0417.
  uint32_t invalidStateTest(Operation operation, const std::string& deviceManagerId,
                            const std::string& deviceId, CResultsString& results);

 private:
  uint32_t checkInvalidCapacity(Operation operation, const CF::Properties& capacities,
                                CResultsString& results);
  uint32_t checkInvalidState(Operation operation, const CF::Properties& capacities,
                             CResultsString& results);
  // The operation on the device; allocated is true only for an allocation granted. InvalidCapacity
  // fills invalid and message.
  uint32_t call(Operation operation, const CF::Properties& capacities, bool& allocated,
                CF::Properties& invalid, std::string& message, CResultsString& results);
  // Gives back what the device granted and puts the adminState back; the first failure's code.
  uint32_t restoreAndReturn(uint32_t status, PutBack& putBack, CResultsString& results);
  uint32_t giveBack(CResultsString& results);

  // What a faulty device granted instead of refusing, given back after the adminState is restored.
  CF::Properties granted_;
  // OE0409 or OE0415 over every capacity tried, and OE0409-C098 over every refusal's message.
  RequirementVerdict invalidCapacity_;
  RequirementVerdict message_;
};
