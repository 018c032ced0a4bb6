#pragma once
#include <cstdint>
#include <string>

// One requirement of a test and how often the running test reported it as primary.
class CReqUsage {
 public:
  explicit CReqUsage(const std::string& requirement) : m_requirement(requirement) {}
  virtual ~CReqUsage() = default;

  std::string m_requirement;
  int32_t m_usage = 0;
};
