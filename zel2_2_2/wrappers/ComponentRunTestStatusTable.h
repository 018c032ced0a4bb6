#pragma once
// The component-runTest status family (module 0x8000, running numbers 0x40 to 0x52): the codes
// with which the tests that call runTest on a waveform's components end.
#include <cstdint>

#include "Utils/StatusFamily.h"

class ComponentRunTestStatusTable {
 public:
  static constexpr uint32_t kUnexpectedParameters = 0x80000043;
  static constexpr uint32_t kNoReference = 0x80000045;
  static constexpr uint32_t kNilReference = 0x80000046;
  static constexpr uint32_t kNarrowFailed = 0x80000047;
  static constexpr uint32_t kNoTestData = 0x80000048;
  static constexpr uint32_t kRunTestFailed = 0x80000049;
  static constexpr uint32_t kComplianceFailed = 0x8000004A;
  static constexpr uint32_t kNotTested = 0x8000004B;
  static constexpr uint32_t kNoTestableComponents = 0x8000004C;
  static constexpr uint32_t kNoModifiableData = 0x8000004F;
  static constexpr uint32_t kNoException = 0x80000050;
  static constexpr uint32_t kWrongException = 0x80000051;
  static constexpr uint32_t kExceptionWithoutData = 0x80000052;

  static const StatusFamily family;
};
