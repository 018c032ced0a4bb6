#pragma once

#include <string>
#include <vector>

// Every text added to the log since the last clear, in order, with a cursor to the next one not yet
// shown. An entry is whatever one add brought; it may hold several lines.
class CLogMsgs {
 public:
  virtual ~CLogMsgs() = default;

  void Add(const std::string& text);
  void Add(const char* text);
  // False at the end; otherwise copies the entry under the cursor and moves on.
  bool GetNext(std::string& entry);
  void Clear();
  // The document sets 0 to show every stored entry again.
  void SetCursor(int cursor);
  int GetCursor() const { return cursor_; }
  size_t Size() const { return entries_.size(); }
  // The entry at index (below Size()), whatever the cursor.
  const std::string& At(size_t index) const { return entries_[index]; }

 private:
  std::vector<std::string> entries_;
  int cursor_ = 0;
};
