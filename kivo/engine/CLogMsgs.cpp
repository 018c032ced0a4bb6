/*
 * Reading moves only the cursor and entries stay stored, so SetCursor(0) replays them. A negative
 * cursor reads as the end, and null text is stored as an empty entry.
 */
#include "CLogMsgs.h"

void CLogMsgs::Add(const std::string& text) { entries_.push_back(text); }

void CLogMsgs::Add(const char* text) { entries_.emplace_back(text ? text : ""); }

bool CLogMsgs::GetNext(std::string& entry) {
  if (cursor_ < 0 || static_cast<size_t>(cursor_) >= entries_.size()) return false;
  entry = entries_[static_cast<size_t>(cursor_++)];
  return true;
}

void CLogMsgs::Clear() {
  entries_.clear();
  cursor_ = 0;
}

void CLogMsgs::SetCursor(int cursor) { cursor_ = cursor; }
