/*
 * Keeps, for each requirement, the list of tests registered for it, and lets a caller walk the
 * requirements with one cursor. The single instance is shared, and each access to the map or
 * cursor holds m_mutex. A walk calls resetCurrent and then getNext until it returns false; since
 * the cursor is shared, two walks at once would disturb each other.
 */
#include "CReqTestMap.h"

#include <stdexcept>

#include "Core.h"

CReqTestMap* CReqTestMap::instance() {
  static CReqTestMap* const map = new CReqTestMap();
  return map;
}

CReqTestMap::~CReqTestMap() = default;

bool CReqTestMap::NameLess::operator()(const std::string& a, const std::string& b) const {
  return compareNames(a, b) < 0;
}

void CReqTestMap::addPair(const std::string& requirement, const std::string& test) {
  std::lock_guard<std::mutex> lock(m_mutex);
  // An unknown requirement gets a new list; a repeated pair is stored and counted again.
  m_map[requirement].push_back(test);
}

int CReqTestMap::getCount() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return static_cast<int>(m_map.size());
}

void CReqTestMap::resetCurrent() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_cursor.reset(m_map);
}

bool CReqTestMap::getNext(std::string& requirement) {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_cursor.next(m_map, requirement);
}

int CReqTestMap::getNumTestNames(const std::string& requirement) {
  std::lock_guard<std::mutex> lock(m_mutex);
  const auto found = m_map.find(requirement);
  return found == m_map.end() ? 0 : static_cast<int>(found->second.size());
}

bool CReqTestMap::getTestName(const std::string& requirement, int index, std::string& test) {
  std::lock_guard<std::mutex> lock(m_mutex);
  const auto found = m_map.find(requirement);
  if (found == m_map.end()) return false;
  // An unknown requirement returns false, but a bad index for a known one throws.
  if (index < 0 || static_cast<std::size_t>(index) >= found->second.size())
    throw std::out_of_range("invalid vector<T> subscript");
  test = found->second[static_cast<std::size_t>(index)];
  return true;
}

void CReqTestMap::clear() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_map.clear();
  // The cursor is cleared with the map so that it keeps no place in removed entries.
  m_cursor.clear();
}
