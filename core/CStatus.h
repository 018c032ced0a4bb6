#pragma once
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

// The process-wide table of status texts. Codes at or above 0x80000000 are kept as negative keys.
class CStatus {
 public:
  static CStatus* instance();

  // A code already present keeps its first text; the attempt is written to standard output.
  void add(uint32_t code, const char* text);
  // "Invalid Error Number: " and the code in signed decimal for a code without a row.
  std::string getText(uint32_t code);

  static CStatus* m_pInstance;

 private:
  CStatus();
  CStatus(const CStatus&) = delete;
  CStatus& operator=(const CStatus&) = delete;

  std::mutex m_mutex;
  std::map<int32_t, std::string> m_texts;
};
