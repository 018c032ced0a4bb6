/*
 * Keeps the latest section-loop line for the whole process; SetLooping stores the text and raises
 * the changed flag under one lock, so a reader that sees the flag raised finds the text in place.
 */
#include "CSectionLoopingData.h"

CSectionLoopingData* CSectionLoopingData::GetInstance() {
  // Made on first use and not deleted, so it stays usable during static destruction.
  static CSectionLoopingData* instance = new CSectionLoopingData();
  return instance;
}

void CSectionLoopingData::Clear() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_text.clear();
}

void CSectionLoopingData::SetChanged(bool changed) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_changed = changed;
}

void CSectionLoopingData::SetLooping(const std::string& sectionName, uint32_t n, uint32_t m) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_text = "Section looping: " + sectionName + " " + std::to_string(n) + " of " +
           std::to_string(m) + "\n";
  m_changed = true;
}

bool CSectionLoopingData::IsChanged() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_changed;
}

std::string CSectionLoopingData::GetText() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_text;
}
