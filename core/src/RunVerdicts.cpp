#include "RunVerdicts.h"

#include <map>
#include <mutex>
#include <set>
#include <utility>

namespace {

struct State {
  std::mutex mutex;
  bool running = false;
  std::set<std::pair<int, std::string>> failed;
  std::map<std::string, std::string> untested;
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
  s.untested.clear();
}

void end() {
  State& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.running = false;
  s.failed.clear();
  s.untested.clear();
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

void noteUntested(const std::string& requirement, const std::string& reason) {
  State& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (s.running && !reason.empty()) s.untested.emplace(requirement, reason);
}

std::string untestedReason(const std::string& requirement) {
  State& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  const auto found = s.untested.find(requirement);
  return found == s.untested.end() ? std::string() : found->second;
}

}  // namespace RunVerdicts
