#pragma once
#include <string>
#include <vector>

#include "XMLUtils/SimpleRefData.h"

// One SAD structref of a component instantiation: the members it values.
struct StructRefData {
  std::string mode;
  std::string kindtype;
  std::string id;
  std::vector<SimpleRefData> simpleRefs;
  std::vector<std::string> kindtypes;
};
