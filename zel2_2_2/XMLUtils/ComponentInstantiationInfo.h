#pragma once
#include <string>

// One componentinstantiation of a DCD: its id, the local file name of the component file its
// placement references (as the DCD writes it) and its usage name.
struct ComponentInstantiationInfo {
  std::string id;
  std::string componentFileName;
  std::string usagename;
};
