#pragma once
#include <string>
#include <vector>

#include "XMLUtils/SimpleDatatype.h"

// One PRF simplesequence in the SAD property pipeline.
struct SimpleSeqData : SimpleDatatype {
  std::vector<std::string> values;
  bool valueFound = false;
  bool rangeRead = false;
  bool kindtypeRead = false;
  bool actionRead = false;
};
