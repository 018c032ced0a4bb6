#pragma once
// The one comparison of two property values the station makes: a value it sent or configured with
// the value the radio answers or names, each of the basic kinds and their sequences.
#include <cstdint>

#include <omniORB4/CORBA.h>

#include "Core.h"

namespace AnyValues {

// 0 equal; 0x10015 kinds differ, 0x10016 a value cannot be read, 0x10017 not equal (a NaN is
// equal to nothing), 0x10018 a kind it cannot compare. A difference is written as DBG lines.
uint32_t compare(const CORBA::Any& first, const CORBA::Any& second, CResultsString& results);

}  // namespace AnyValues
