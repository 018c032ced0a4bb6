#pragma once
#include <map>
#include <mutex>
#include <string>

#include "CBaseTest.h"

// The registry of every test the loaded libraries offer, keyed "library - test".
class CTestFactory {
 public:
  static CTestFactory* instance();
  virtual ~CTestFactory();

  // False, and a line in the error log, when the key is already registered (the first creator
  // stays).
  bool registerTest(const std::string& testName, TestCreator creator);
  // Throws std::runtime_error("Failed Test Lookup") for a key that is not registered, and
  // "Failed Test Creation" when its creator returns null.
  CBaseTest* createTest(const std::string& key);
  bool testNameCheck(const std::string& key);
  void clear();
  void setLibraryName(const std::string& name);
  std::string libraryName();

 private:
  CTestFactory() = default;

  std::mutex m_mutex;
  std::map<std::string, TestCreator> m_tests;
  std::string m_libraryName;
};
