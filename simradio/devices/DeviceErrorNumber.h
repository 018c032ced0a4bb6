#pragma once
// The errorNumber a device's exceptions carry. The fault sends a number beyond ErrorNumberType:
// this ORB writes an enum as the number it holds, and the reader's ORB is the one that refuses it.
#include "CF.hh"
#include "common/FaultTable.h"
#include "common/Faults.h"

namespace simradio {

inline CF::ErrorNumberType deviceErrorNumber(CF::ErrorNumberType number) {
  return Faults::on(fault::kDeviceErrorNumberOutOfRange) ? static_cast<CF::ErrorNumberType>(44)
                                                         : number;
}

}  // namespace simradio
