#pragma once
#include <string>
#include <vector>

#include "XMLUtils/SimpleData.h"

// One PRF struct in the SAD property pipeline; it reaches the radio as one property whose value
// is the CF::Properties of its members.
struct StructData {
  std::string mode;      // "readwrite" when absent
  std::string kindtype;  // the first configurationkind's, "configure" when absent
  std::string id;
  bool kindtypeRead = false;
  std::vector<SimpleData> simples;
  std::vector<std::string> kindtypes;
};
