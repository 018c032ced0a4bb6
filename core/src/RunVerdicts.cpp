/*
 * Keeps one record for the whole process, guarded by a mutex, of what the current run has said
 * about its requirements. begin empties and opens the record, admit filters and records verdicts,
 * noteUntested adds reasons, and end closes and empties it again. judged and untestedReason
 * therefore have answers only between begin and end.
 */
#include "RunVerdicts.h"

#include <map>
#include <mutex>
#include <set>
#include <utility>

namespace {

struct State {
  std::mutex mutex;
  bool running = false;
  // The key includes the requirement type, so a secondary failure does not hold back a primary
  // pass of the same text.
  std::set<std::pair<int, std::string>> failed;
  std::set<std::string> judged;
  std::map<std::string, std::string> untested;
};

// A verdict may name a list ("OE0431, OE0432"), as the requirement map counts it.
void insertEach(std::set<std::string>& into, const std::string& requirements) {
  // For "OE0431, OE0432" the first name spans 0 to 6 and the next starts at 8. The last name has
  // no separator after it, so end is npos, substr takes the rest and the next search ends the
  // loop.
  for (std::size_t at = requirements.find_first_not_of(", \t"); at != std::string::npos;) {
    const std::size_t end = requirements.find_first_of(", \t", at);
    into.insert(requirements.substr(at, end - at));
    at = requirements.find_first_not_of(", \t", end);
  }
}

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
  s.judged.clear();
  s.untested.clear();
}

void end() {
  State& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.running = false;
  s.failed.clear();
  s.judged.clear();
  s.untested.clear();
}

bool admit(CLogMsg::EReqType type, const std::string& requirement, CLogMsg::EReqStatus status) {
  State& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (!s.running) return true;
  const auto key = std::make_pair(static_cast<int>(type), requirement);
  const bool primary = type == CLogMsg::PRIMARY_REQUIREMENT;
  if (status == CLogMsg::FAILED) {
    s.failed.insert(key);
    if (primary) insertEach(s.judged, requirement);
    return true;
  }
  // Other statuses go through unrecorded, so an UNTESTED does not make a requirement judged.
  if (status != CLogMsg::PASSED) return true;
  if (s.failed.count(key) != 0) return false;
  if (primary) insertEach(s.judged, requirement);
  return true;
}

bool judged(const std::string& requirement) {
  State& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.judged.count(requirement) != 0;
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
