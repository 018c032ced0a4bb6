#pragma once
// An element as the test-set writer lays it out: attributes keep the order in which they were
// added, which is the order the file format gives.
#include <string>
#include <utility>
#include <vector>

struct XmlElement {
  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<XmlElement> children;

  void Add(const std::string& attribute, const std::string& value) {
    attributes.emplace_back(attribute, value);
  }
};
