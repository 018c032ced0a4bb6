#pragma once
#include <string>

#include "XMLUtils/SimpleDatatype.h"

// One PRF simple, or one member simple of a PRF struct, on its way through the SAD property
// pipeline: its datatype (from the first PRF that defines its id) and its value (from the last).
struct SimpleData : SimpleDatatype {
  std::string value;
  bool valueFound = false;
  bool rangeRead = false;
  bool kindtypeRead = false;
  bool actionRead = false;
};
