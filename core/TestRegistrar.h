#pragma once
// One line per test, at the end of its source file:
//   static const TestRegistrar<FileFileNameAttribute> reg("File fileName Attribute", {"OE0509"});
#include <initializer_list>
#include <string>
#include <vector>

#include "Core.h"

template <class Test>
class TestRegistrar {
 public:
  TestRegistrar(const std::string& testName, std::initializer_list<const char*> requirements)
      : m_registered(RegisterTest(testName, &TestRegistrar::create)) {
    for (const char* requirement : requirements) addReqTestPair(requirement, testName);
  }
  // For a test that names its requirements in its own table as well.
  TestRegistrar(const std::string& testName, const std::vector<std::string>& requirements)
      : m_registered(RegisterTest(testName, &TestRegistrar::create)) {
    for (const std::string& requirement : requirements) addReqTestPair(requirement, testName);
  }
  bool registered() const { return m_registered; }

 private:
  static CBaseTest* create() { return new Test(); }
  bool m_registered;
};
