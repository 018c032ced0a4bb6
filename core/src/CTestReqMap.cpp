/*
 * Records which requirements each test covers and counts how often each one is used. Tests map to
 * lists of requirement entries, filled by addPair() and then read or counted by name or by
 * position. Callers walk the tests with resetCurrent() followed by repeated getNext() calls; the
 * walk has a single shared cursor, so two walks at once would disturb each other. The public
 * operations lock one mutex for their whole body.
 */
#include "CTestReqMap.h"

#include <stdexcept>

CTestReqMap* CTestReqMap::instance() {
  static CTestReqMap* const map = new CTestReqMap();
  return map;
}

CTestReqMap::~CTestReqMap() = default;

namespace {
// Expects the caller to hold the map's mutex, as the list could otherwise change between this
// check and the access.
void checkIndex(const std::vector<CReqUsage>& list, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size())
    throw std::out_of_range("invalid vector<T> subscript");
}
}  // namespace

void CTestReqMap::addPair(const std::string& requirement, const std::string& test) {
  std::lock_guard<std::mutex> lock(m_mutex);
  // Creates the test's list on first use. Repeated pairs are not merged; lookups by name then find
  // the first entry, while the others can be reached by index.
  m_map[test].emplace_back(requirement);
}

bool CTestReqMap::nameCheck(const std::string& test) {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_map.count(test) != 0;
}

int CTestReqMap::getCount() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return static_cast<int>(m_map.size());
}

void CTestReqMap::resetCurrent() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_cursor.reset(m_map);
}

bool CTestReqMap::getNext(std::string& test) {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_cursor.next(m_map, test);
}

int CTestReqMap::getNumReqNames(const std::string& test) {
  std::lock_guard<std::mutex> lock(m_mutex);
  const auto found = m_map.find(test);
  return found == m_map.end() ? 0 : static_cast<int>(found->second.size());
}

bool CTestReqMap::getUsageByName(const std::string& test, const std::string& requirement,
                                 int& usage) {
  std::lock_guard<std::mutex> lock(m_mutex);
  const auto found = m_map.find(test);
  if (found == m_map.end()) return false;
  for (const CReqUsage& entry : found->second) {
    if (entry.m_requirement == requirement) {
      usage = entry.m_usage;
      return true;
    }
  }
  return false;
}

// An unknown test returns false, but a bad index for a known test throws. Both outputs are left
// untouched in either case.
bool CTestReqMap::getUsageByIndex(const std::string& test, int index, std::string& requirement,
                                  int& usage) {
  std::lock_guard<std::mutex> lock(m_mutex);
  const auto found = m_map.find(test);
  if (found == m_map.end()) return false;
  checkIndex(found->second, index);
  const CReqUsage& entry = found->second[static_cast<std::size_t>(index)];
  requirement = entry.m_requirement;
  usage = entry.m_usage;
  return true;
}

bool CTestReqMap::incrUsageByName(const std::string& test, const std::string& requirementText) {
  std::string text;
  // Blanks are removed everywhere, not just at the ends, so "R1, R2" becomes "R1,R2" before it is
  // split.
  for (char c : requirementText) {
    if (c != ' ' && c != '\t') text += c;
  }
  std::lock_guard<std::mutex> lock(m_mutex);
  const auto found = m_map.find(test);
  if (found == m_map.end()) return false;
  bool allMatched = true;
  std::string::size_type start = 0;
  while (true) {
    const auto comma = text.find(',', start);
    const std::string piece =
        text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    bool matched = false;
    for (CReqUsage& entry : found->second) {
      if (!piece.empty() && entry.m_requirement == piece) {
        // Counted at once and not undone if a later piece fails: with only R1 listed, "R1,R9"
        // raises R1 and still returns false. An empty piece, as after the comma in "R1,", also
        // makes the result false.
        ++entry.m_usage;
        matched = true;
        break;
      }
    }
    allMatched = allMatched && matched;
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return allMatched;
}

bool CTestReqMap::incrUsageByIndex(const std::string& test, int index) {
  std::lock_guard<std::mutex> lock(m_mutex);
  const auto found = m_map.find(test);
  if (found == m_map.end()) return false;
  checkIndex(found->second, index);
  ++found->second[static_cast<std::size_t>(index)].m_usage;
  return true;
}

void CTestReqMap::resetUsage(const std::string& test) {
  std::lock_guard<std::mutex> lock(m_mutex);
  const auto found = m_map.find(test);
  if (found == m_map.end()) return;
  for (CReqUsage& entry : found->second) entry.m_usage = 0;
}

void CTestReqMap::resetAllUsage() {
  std::lock_guard<std::mutex> lock(m_mutex);
  for (auto& test : m_map) {
    for (CReqUsage& entry : test.second) entry.m_usage = 0;
  }
}

void CTestReqMap::clear() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_map.clear();
  // The cursor goes with the map, so that it keeps no position from the entries just removed.
  m_cursor.clear();
}
