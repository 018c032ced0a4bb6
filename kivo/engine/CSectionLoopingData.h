#pragma once
#include <cstdint>
#include <mutex>
#include <string>

// The "Section looping" text that the walk records and the runner posts before the next test.
class CSectionLoopingData {
 public:
  static CSectionLoopingData* GetInstance();

  void Clear();
  void SetChanged(bool changed);
  void SetLooping(const std::string& sectionName, uint32_t n, uint32_t m);
  bool IsChanged() const;
  std::string GetText() const;

 private:
  CSectionLoopingData() = default;

  mutable std::mutex m_mutex;
  bool m_changed = false;
  std::string m_text;
};
