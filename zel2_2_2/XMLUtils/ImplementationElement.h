#pragma once
#include <string>

// One implementation of an SPD: its id and the name and version of its os element.
struct ImplementationElement {
  std::string id;
  std::string osName;
  std::string osVersion;
};
