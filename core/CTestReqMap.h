#pragma once
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "CKeyCursor.h"
#include "CReqUsage.h"

// Test name -> its requirements with usage counts. Counts are raised from the worker and from the
// ORB's threads (servants report too), so every access is locked.
class CTestReqMap {
 public:
  static CTestReqMap* instance();
  virtual ~CTestReqMap();

  void addPair(const std::string& requirement, const std::string& test);
  bool nameCheck(const std::string& test);
  int getCount();
  void resetCurrent();
  bool getNext(std::string& test);
  int getNumReqNames(const std::string& test);
  bool getUsageByName(const std::string& test, const std::string& requirement, int& usage);
  // Index forms throw std::out_of_range for an index at or past the count.
  bool getUsageByIndex(const std::string& test, int index, std::string& requirement, int& usage);
  bool incrUsageByName(const std::string& test, const std::string& requirementText);
  bool incrUsageByIndex(const std::string& test, int index);
  void resetUsage(const std::string& test);
  void resetAllUsage();
  void clear();

 private:
  CTestReqMap() = default;

  std::mutex m_mutex;
  using Map = std::map<std::string, std::vector<CReqUsage>>;
  Map m_map;
  CKeyCursor<Map> m_cursor;
};
