/*
 * Gives log messages their common part: a level, a creation time and a sequence number, and the
 * text prefix built from them. Derived messages put their own text after getMsgText's prefix, such
 * as "(12:34:56:007) ERR: ". The sequence counter and the time switch are shared by the whole
 * process and atomic.
 */
#include "CLogMsg.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace {
// Messages are made on the worker and on the ORB's threads at once.
std::atomic<int32_t> g_sequence{0};
std::atomic<bool> g_showTime{true};

std::string localTimeStamp() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  // The part of the second that to_time_t's whole seconds cannot carry.
  const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[32];
  const std::size_t n = std::strftime(text, sizeof text, "%H:%M:%S", &local);
  std::snprintf(text + n, sizeof text - n, ":%03d", static_cast<int>(millis));
  return text;
}
}  // namespace

CLogMsg::CLogMsg(ELevel level)
    : m_level(level), m_timeStamp(localTimeStamp()), m_sequenceNumber(++g_sequence) {}

CLogMsg::~CLogMsg() = default;

std::string CLogMsg::getMsgText() const {
  std::string text;
  // The switch is read when the text is built, so it also affects messages made earlier.
  if (g_showTime) text = "(" + m_timeStamp + ") ";
  text += levelName(m_level);
  text += ": ";
  return text;
}

void CLogMsg::setShowTime(bool on) { g_showTime = on; }
bool CLogMsg::showTime() { return g_showTime; }

const char* CLogMsg::levelName(ELevel level) {
  static const char* const names[] = {"SYS", "REQ", "FSD", "DBG", "INF", "WRN", "EXP", "ERR"};
  // The table is indexed by the level's value, so its order must follow the enum from SYS to ERR.
  return level >= SYS && level <= ERR ? names[level] : "";
}

const char* CLogMsg::reqTypeName(EReqType type) {
  return type == PRIMARY_REQUIREMENT     ? "PRIMARY_REQUIREMENT"
         : type == SECONDARY_REQUIREMENT ? "SECONDARY_REQUIREMENT"
                                         : "";
}

const char* CLogMsg::reqStatusName(EReqStatus status) {
  switch (status) {
    case PASSED:
      return "PASSED";
    case FAILED:
      return "FAILED";
    case UNTESTED:
      return "UNTESTED";
  }
  return "";
}
