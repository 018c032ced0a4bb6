#include "CStatus.h"

#include <cstdio>

CStatus* CStatus::m_pInstance = nullptr;

CStatus* CStatus::instance() {
  // Families are added lazily from any thread; the table is made exactly once.
  static CStatus* const table = m_pInstance = new CStatus();
  return table;
}

CStatus::CStatus() {
  static const struct {
    uint32_t code;
    const char* text;
  } rows[] = {
      {0x0, "SUCCESS"},
      {0x1, "UNKNOWN ERROR"},
      {0x10000, "Start Misc Errors"},
      {0x10001, "An exception was thrown by TAO's ORB_init."},
      {0x10002, "An exception was thrown while setting up TAO's Root POA."},
      {0x10003, "An exception was thrown while resolving the Naming Service."},
      {0x10004, "The Naming Service object could not be resolved."},
      {0x10005, "The ORB has already been initialize and will not be reinitialized."},
      {0x10006, "Caught CORBA exception."},
      {0x10007, "Caught CORBA system exception."},
      {0x10008, "Caught CORBA user exception."},
      {0x10009, "An expected test parameter was missing from the test tree."},
      {0x1000A, "Attempted to run a test with a NULL test name in the test tree."},
      {0x1000B,
       "More parameters than expected where passed to the test.  Verify the parameters are correct "
       "for the test."},
      {0x1000C, "Memory allocation failed. Free some system memory."},
      {0x1000D,
       "The test name used in the test tree was not registered with the factory.  Verify test "
       "names are correct."},
      {0x1000E, "An exception that occured during test execution was not caught."},
      {0x1000F, "Caught an exception that contained an exception description."},
      {0x10010, "Caught an exception of an unknown type."},
      {0x10011, "Did not throw an exception when expecting one."},
      {0x10012, "Caught the wrong exception."},
      {0x10013, "Status received is not an exception."},
      {0x10014, "An exception occurred while deleting the test."},
      {0x10015, "The kinds of the two values are not matched."},
      {0x10016, "Unable to extract data from CORBA::Any."},
      {0x10017, "The two values are not equal."},
      {0x10018, "Found a invalid kind, unable to compare."},
      {0x10019, "The filename identified in the profile attribute does not exist."},
  };
  for (const auto& row : rows) m_texts.emplace(static_cast<int32_t>(row.code), row.text);
}

void CStatus::add(uint32_t code, const char* text) {
  bool added;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    added = m_texts.emplace(static_cast<int32_t>(code), text ? text : "").second;
  }
  if (!added) {
    std::printf("Invalid number 0x%08x\n", code);
    std::fflush(stdout);
  }
}

std::string CStatus::getText(uint32_t code) {
  const int32_t key = static_cast<int32_t>(code);
  std::lock_guard<std::mutex> lock(m_mutex);
  const auto found = m_texts.find(key);
  if (found != m_texts.end()) return found->second;
  return "Invalid Error Number: " + std::to_string(key);
}
