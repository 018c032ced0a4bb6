#pragma once
// The headless run as a JUnit XML report, for the build systems that read one: a test suite per
// section, a test case per test run (named with its parameters), each requirement's verdict as a
// property. A test with a FAILED requirement has a failure naming those requirements, with the
// test's ERR lines and then every line it logged; a test without a verdict (a status but no
// FAILED, or not run) is skipped with its status and why.
#include <string>

#include "RunRecord.h"

class JUnitReport {
 public:
  static std::string Document(const RunRecord& record, const std::string& runName);
  // Throws KivoError when the file cannot be written (an old one then stays as it was).
  static void Write(const std::string& path, const RunRecord& record, const std::string& runName);
};
