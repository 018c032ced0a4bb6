#pragma once
#include <string>

// One port of one component that a getPort test asks for: the component as the application's
// naming contexts give it, and the port identifier the SAD names for it.
struct ComponentPortRecord {
  std::string componentId;
  std::string portName;
};
