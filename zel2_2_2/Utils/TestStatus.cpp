/*
 * Keeps a step's failures in codes_, from which top() and the comparisons are answered; the
 * watched codes only decide whether push() writes a warning first.
 */
#include "Utils/TestStatus.h"

#include <algorithm>

#include "Core.h"

int TestStatus::push(int code) {
  if (code == 0) return 0;
  // Its lines reach the log as they complete; the test's own results are not written.
  CResultsString results;
  // Written ahead of LogErrorMessage so that the warning precedes its error; while no message is
  // set, a watched code logs its error alone.
  if (!watchMessage_.empty() && std::find(watched_.begin(), watched_.end(), code) != watched_.end())
    results << CLogMsg::WRN << watchMessage_ << endl;
  codes_.push_back(code);
  LogErrorMessage(static_cast<uint32_t>(code), results);
  return code;
}

int TestStatus::top() const { return codes_.empty() ? 0 : codes_.back(); }

// Codes are appended without push(), so nothing is logged a second time. Adding {5, 7} to {3}
// makes top() 7; adding an empty status leaves it 3, yet still replaces the watch message.
int TestStatus::operator+=(TestStatus other) {
  codes_.insert(codes_.end(), other.codes_.begin(), other.codes_.end());
  watched_.insert(watched_.end(), other.watched_.begin(), other.watched_.end());
  watchMessage_ = std::move(other.watchMessage_);
  return top();
}

void TestStatus::watchCode(int code) { watched_.push_back(code); }

void TestStatus::setWatchMessage(std::string text) { watchMessage_ = std::move(text); }

bool operator==(int code, TestStatus status) { return code == status.top(); }

bool operator!=(int code, TestStatus status) { return code != status.top(); }
