#pragma once
#include <string>

// One connectinterface of a SAD between two component instantiations' ports.
struct SadConnectionRecord {
  std::string connectionId;
  std::string usesIdentifier;
  std::string providesIdentifier;
  std::string usesRefId;
  std::string providesRefId;
};
