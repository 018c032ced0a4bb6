/*
 * Maps test keys to creator functions and makes tests from them on request. Registration puts the
 * current library name in front of the test name, so setLibraryName() has to come before
 * registerTest(), and lookups need the full key.
 */
#include "CTestFactory.h"

#include <stdexcept>

#include "CErrLogger.h"

CTestFactory* CTestFactory::instance() {
  static CTestFactory* const factory = new CTestFactory();
  return factory;
}

CTestFactory::~CTestFactory() = default;

bool CTestFactory::registerTest(const std::string& testName, TestCreator creator) {
  std::string key;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Library "Lib" and test "T1" give "Lib - T1". The name is read under the same lock as the
    // insert, and later name changes leave existing keys alone.
    key = m_libraryName + " - " + testName;
    if (m_tests.emplace(key, creator).second) return true;
  }
  CErrLogger::instance()->writeRaw("Failed to insert " + key + "\n");
  return false;
}

CBaseTest* CTestFactory::createTest(const std::string& key) {
  TestCreator creator = nullptr;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_tests.find(key);
    if (found != m_tests.end()) creator = found->second;
  }
  if (!creator) throw std::runtime_error("Failed Test Lookup");
  // Runs outside the lock, so a creator may itself use the factory without deadlocking.
  CBaseTest* test = creator();
  // A creator that makes nothing is a failed creation, not a test to run.
  if (!test) throw std::runtime_error("Failed Test Creation");
  return test;
}

bool CTestFactory::testNameCheck(const std::string& key) {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_tests.count(key) != 0;
}

void CTestFactory::clear() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_tests.clear();
}

void CTestFactory::setLibraryName(const std::string& name) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_libraryName = name;
}

std::string CTestFactory::libraryName() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_libraryName;
}
