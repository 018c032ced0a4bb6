#pragma once
#include <string>
#include <vector>

#include "XMLUtils/SimpleElement.h"

// One PRF test: its id, the values of the kind "test" simple of the same id, and its input and
// result simples.
struct TestElement {
  std::string id;
  std::vector<std::string> values;
  bool flag = false;
  std::vector<SimpleElement> inputValues;
  std::vector<SimpleElement> resultValues;
};
