#pragma once
#include <string>
#include <vector>

#include "XMLUtils/IdValuePair.h"

// One PRF structsequence: a row per structvalue, each row its {simpleref refid, value} cells.
struct StructSequenceElement {
  std::string id;
  std::string structRefId;
  std::string name;
  std::string mode;
  std::string configurationKind = "configure";
  std::vector<std::vector<IdValuePair>> structValues;
};
