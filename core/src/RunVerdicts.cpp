#include "RunVerdicts.h"

#include <mutex>
#include <set>
#include <utility>

namespace {

struct State {
  std::mutex mutex;
  bool running = false;
  std::set<std::pair<int, std::string>> failed;
};

State& state() {
  static State shared;
  return shared;
}

}  // namespace

namespace RunVerdicts {

void begin() {
  State& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.running = true;
  s.failed.clear();
}

void end() {
  State& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.running = false;
  s.failed.clear();
}

bool admit(CLogMsg::EReqType type, const std::string& requirement, CLogMsg::EReqStatus status) {
  State& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (!s.running) return true;
  const auto key = std::make_pair(static_cast<int>(type), requirement);
  if (status == CLogMsg::FAILED) {
    s.failed.insert(key);
    return true;
  }
  return status != CLogMsg::PASSED || s.failed.count(key) == 0;
}

}  // namespace RunVerdicts
