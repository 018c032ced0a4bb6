#pragma once
#include <string>
#include <vector>

#include "XMLUtils/SimpleElement.h"

// One PRF struct with its member simples.
struct StructElement {
  std::string id;
  std::string name;
  std::string mode;
  std::string configurationKind = "configure";
  std::vector<SimpleElement> simples;
};
