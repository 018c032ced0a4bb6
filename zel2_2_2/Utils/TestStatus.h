#pragma once
// The status word of a test step that keeps its history: every non-zero code pushed is logged as
// an error at once, and top() stays on the last failing step's code. A watched code is preceded
// in the log by the watch message, naming a likely cause next to the error.
#include <string>
#include <vector>

class TestStatus {
 public:
  // 0 is not recorded and writes nothing; returns code.
  int push(int code);
  // The last non-zero code pushed, 0 when none.
  int top() const;
  bool operator!=(int code) const { return code != top(); }
  // Appends the other's codes and watched codes and takes its watch message; returns the new top.
  int operator+=(TestStatus other);
  void watchCode(int code);
  void setWatchMessage(std::string text);

 private:
  std::vector<int> codes_;
  std::vector<int> watched_;
  std::string watchMessage_;
};

bool operator==(int code, TestStatus status);
bool operator!=(int code, TestStatus status);
