#pragma once
#include <vector>

#include "XMLUtils/SadResourceData.h"

// One resource factory of a SAD and the resources that name it.
struct SadResourceFactoryData : SadResourceData {
  std::vector<SadResourceData> resources;
};
