#pragma once
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "CKeyCursor.h"

// Requirement id -> tests paired with it, in arrival order (duplicates kept). Keys are ordered by
// compareNames, so "AP7" and "AP007" are one key.
class CReqTestMap {
 public:
  static CReqTestMap* instance();
  virtual ~CReqTestMap();

  void addPair(const std::string& requirement, const std::string& test);
  int getCount();
  void resetCurrent();
  bool getNext(std::string& requirement);
  int getNumTestNames(const std::string& requirement);
  // Throws std::out_of_range for an index at or past the count.
  bool getTestName(const std::string& requirement, int index, std::string& test);
  void clear();

 private:
  struct NameLess {
    bool operator()(const std::string& a, const std::string& b) const;
  };
  CReqTestMap() = default;

  std::mutex m_mutex;
  using Map = std::map<std::string, std::vector<std::string>, NameLess>;
  Map m_map;
  CKeyCursor<Map> m_cursor;
};
