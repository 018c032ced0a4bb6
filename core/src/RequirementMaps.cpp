/*
 * Forwards free functions to two singleton maps, CReqTestMap looked up by requirement and
 * CTestReqMap looked up by test name, and orders names that contain numbers. addReqTestPair enters
 * each pair in both maps. After that, each map is counted, walked and cleared through its own
 * functions, and usage is counted only through the test-name map. compareNames at the end uses
 * neither map. It cuts matching pieces off the front of two names until a pair differs.
 */
#include <cctype>

#include "Core.h"

bool addReqTestPair(const std::string& requirement, const std::string& testName) {
  CReqTestMap::instance()->addPair(requirement, testName);
  CTestReqMap::instance()->addPair(requirement, testName);
  return true;
}

int reqTestGetCount() { return CReqTestMap::instance()->getCount(); }
void reqTestResetCurrent() { CReqTestMap::instance()->resetCurrent(); }
bool reqTestGetNext(std::string& requirement) {
  return CReqTestMap::instance()->getNext(requirement);
}
int reqTestGetNumTestNames(const std::string& requirement) {
  return CReqTestMap::instance()->getNumTestNames(requirement);
}
bool reqTestGetTestName(const std::string& requirement, int index, std::string& testName) {
  return CReqTestMap::instance()->getTestName(requirement, index, testName);
}
void reqTestClear() { CReqTestMap::instance()->clear(); }
bool reqTestNameCheck(const std::string& testName) {
  return CTestReqMap::instance()->nameCheck(testName);
}

int testReqGetCount() { return CTestReqMap::instance()->getCount(); }
void testReqResetCurrent() { CTestReqMap::instance()->resetCurrent(); }
bool testReqGetNext(std::string& testName) { return CTestReqMap::instance()->getNext(testName); }
int testReqGetNumReqNames(const std::string& testName) {
  return CTestReqMap::instance()->getNumReqNames(testName);
}
bool testReqGetUsageByName(const std::string& testName, const std::string& requirement,
                           int& usage) {
  return CTestReqMap::instance()->getUsageByName(testName, requirement, usage);
}
bool testReqGetUsageByIndex(const std::string& testName, int index, std::string& requirement,
                            int& usage) {
  return CTestReqMap::instance()->getUsageByIndex(testName, index, requirement, usage);
}
bool testReqIncrUsageByName(const std::string& testName, const std::string& requirementText) {
  return CTestReqMap::instance()->incrUsageByName(testName, requirementText);
}
bool testReqIncrUsageByIndex(const std::string& testName, int index) {
  return CTestReqMap::instance()->incrUsageByIndex(testName, index);
}
// Counts against the name last stored by setTestName, so that name has to be set before the test
// body reports a requirement.
bool testReqIncrUsageForCurrentTest(const std::string& requirementText) {
  return testReqIncrUsageByName(currentTestName(), requirementText);
}
void resetReqUsage(const std::string& testName) { CTestReqMap::instance()->resetUsage(testName); }
void resetAllReqUsage() { CTestReqMap::instance()->resetAllUsage(); }
void testReqClear() { CTestReqMap::instance()->clear(); }
// Clears the map looked up by test name; reqTestClear is the call for the other one.
void clearReqTestNames() { testReqClear(); }

namespace {
// std::string::compare promises only the sign of its result, so it is brought down to exactly -1,
// 0 or 1.
int plainCompare(const std::string& a, const std::string& b) {
  const int result = a.compare(b);
  return result < 0 ? -1 : result > 0 ? 1 : 0;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isCapital(char c) { return c >= 'A' && c <= 'Z'; }

// Cuts the leading run out of the caller's string, which is how the loop in compareNames moves
// forward. If the first character does not match, the run is empty and the text stays as it was.
std::string takeRun(std::string& text, bool (*in)(char)) {
  std::string::size_type n = 0;
  while (n < text.size() && in(text[n])) ++n;
  std::string run = text.substr(0, n);
  text.erase(0, n);
  return run;
}

// Decimal runs of any length: compare without converting, so no run is too long for an integer.
int compareNumbers(std::string a, std::string b) {
  // Leading zeros carry no value: "0431" becomes "431", and "000" becomes empty, which then equals
  // any other zero.
  a.erase(0, a.find_first_not_of('0') == std::string::npos ? a.size() : a.find_first_not_of('0'));
  b.erase(0, b.find_first_not_of('0') == std::string::npos ? b.size() : b.find_first_not_of('0'));
  // Without leading zeros the longer run is the larger number, so "10" beats "9" by 2 digits to 1.
  // Equal lengths can be compared as text.
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return plainCompare(a, b);
}
}  // namespace

// For "OE9" and "OE0431" the capital runs "OE" match and are cut off, then 9 is compared with 431
// and the result is -1. "AP1" and "AP01" compare as 0 although their texts differ.
int compareNames(const std::string& first, const std::string& second) {
  std::string a = first;
  std::string b = second;
  while (true) {
    // The name that runs out first sorts first, so "AP1" comes before "AP1.2"; two empty rests are
    // equal.
    if (a.empty() || b.empty()) return plainCompare(a, b);
    if (a[0] == '.' && b[0] == '.') {
      a.erase(0, 1);
      b.erase(0, 1);
    } else if (isDigit(a[0]) && isDigit(b[0])) {
      const int result = compareNumbers(takeRun(a, isDigit), takeRun(b, isDigit));
      if (result != 0) return result;
    } else if (isCapital(a[0]) && isCapital(b[0])) {
      const int result = plainCompare(takeRun(a, isCapital), takeRun(b, isCapital));
      if (result != 0) return result;
    } else {
      // Other characters, or two different kinds, end the piecewise comparison, and the rests are
      // compared as plain text: "a10" sorts before "a9".
      return plainCompare(a, b);
    }
  }
}
