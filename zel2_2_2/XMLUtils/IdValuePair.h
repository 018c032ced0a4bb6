#pragma once
#include <string>

// Two strings: a query result {node name, node value}, a validation-list entry {file name,
// status}, or a struct-sequence cell {simpleref refid, value}.
struct IdValuePair {
  std::string id;
  std::string value;
};
