#pragma once
#include <string>
#include <vector>

#include "XMLUtils/IdValuePair.h"
#include "XMLUtils/SimpleRefData.h"

// One SAD structsequenceref of a component instantiation: its members' datatypes and its rows.
struct StructSeqRefData {
  std::string mode;
  std::string kindtype;
  std::vector<SimpleRefData> simpleRefs;
  std::string id;
  std::vector<std::string> kindtypes;
  std::vector<std::vector<IdValuePair>> structValues;
};
